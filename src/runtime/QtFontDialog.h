#pragma once

#include "common/FontDialog.h"

namespace orvo {

// The font dialog on Qt: screen fonts, opened on the record's font or the nearest
// installed one, with the effects group only when asked for.
class QtFontDialog : public FontDialogService {
  public:
    bool chooseFont(ChooseFontRecord& record) override;
};

}  // namespace orvo
