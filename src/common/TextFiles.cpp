/*
 * Extracts the folder part of a path and loads text files into text holders. Each function runs
 * inside a Procedure, so an error is reported as coming from Module1 and the function still
 * returns normally.
 */
#include "common/TextFiles.h"

#include "common/Procedure.h"
#include "common/RuntimeError.h"
#include "platform/Platform.h"

namespace orvo {

std::string fGetDirectory(const std::string& path) {
    std::string folder;
    Procedure{"fGetDirectory", kModule1}.run([&] {
        const auto separator = path.find_last_of("\\/");
        // With no separator, folder stays empty; "C:\Tools\" gives "C:\Tools".
        if (separator != std::string::npos) folder = path.substr(0, separator);
    });
    return folder;
}

void LoadFileToTB(TextHolder& textBox, const std::string& path, bool append) {
    Procedure{"LoadFileToTB", kModule1}.run([&] {
        const std::string file = platform::resolvePath(path);
        if (path.empty() || !platform::isRegularFile(file)) return;
        const auto content = platform::readFile(file);
        if (!content) raiseError(kErrPathFileAccess);
        // Appending puts the file's text directly after the current text, with nothing between
        // them.
        textBox.setText(append ? textBox.text() + *content : *content);
    });
}

}  // namespace orvo
