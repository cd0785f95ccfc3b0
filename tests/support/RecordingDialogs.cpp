/*
 * Answers a font request from the queue of choices, writing the face, italic flag and size into
 * the caller's record.
 */
#include "support/RecordingDialogs.h"

#include <algorithm>

namespace orvo::test {

bool RecordingFontDialog::chooseFont(ChooseFontRecord& record) {
    requests.push_back(record);
    if (record.logFont) fontsAsked.push_back(*record.logFont);
    // A null logFont gives Cancel and leaves the queued answer for the next call.
    if (answers.empty() || !record.logFont) return false;
    const Choice choice = answers.front();
    answers.pop_front();
    record.logFont->faceName.fill(0);
    std::copy_n(choice.face.begin(), std::min<std::size_t>(choice.face.size(), 31),
                record.logFont->faceName.begin());
    record.logFont->italic = choice.italic ? 1 : 0;
    record.logFont->weight = 400;
    record.pointSize = choice.tenths;
    return true;
}

}  // namespace orvo::test
