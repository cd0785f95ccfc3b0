#pragma once

#include <string>

namespace orvo {

// Something that shows text, such as a text box.
class TextHolder {
  public:
    virtual ~TextHolder() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
};

// The folder part of a path: the text before its last separator, or "" when it
// has none. "C:\Tools\run.bat" gives "C:\Tools".
std::string fGetDirectory(const std::string& path);

// Fills the text box with the whole contents of a text file, or appends them. A
// missing file leaves the box as it is, silently; a read error is reported and the
// box keeps its text.
void LoadFileToTB(TextHolder& textBox, const std::string& path, bool append);

}  // namespace orvo
