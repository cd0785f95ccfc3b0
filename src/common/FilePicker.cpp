/*
 * Opens the file-open dialog for a file target. selectFileTarget works out the starting folder
 * from the current path, fills the shared dialog record and calls obtainOpenFileName. That
 * function hands the record to the installed file-dialog service and copies the answer out only on
 * OK.
 */
#include "common/FilePicker.h"

#include "common/FileChecks.h"
#include "common/FileDialog.h"
#include "common/Procedure.h"
#include "common/TextFiles.h"
#include "platform/Platform.h"

namespace orvo {

namespace {

// Kept between calls and filled afresh by each selectFileTarget.
OpenFileRecord dialogRecord;

// maxFile below is set one less than this, to 255 characters.
constexpr int kBufferLength = 256;

}  // namespace

void selectFileTarget(const std::string& currentPath, std::string& chosen) {
    Procedure proc{"selectFileTarget", kModule1};
    std::string initialFolder;
    proc.step([&] {
        // With no current path the folder stays empty, which leaves the choice to the system.
        if (currentPath.empty()) return;
        const std::string path = platform::resolvePath(currentPath);
        // A file opens the dialog in its folder and a folder opens it in itself; a path that is
        // neither opens it in the program's folder.
        if (fFExists(path))
            initialFolder = fGetDirectory(path);
        else if (fDirExists(path))
            initialFolder = path;
        else
            initialFolder = platform::programFolder();
    });
    proc.step([&] {
        dialogRecord.title = "Select a File Target";
        dialogRecord.initialFolder = initialFolder;
        dialogRecord.filters = {{"Text Files", "*.txt"}, {"All Files", "*.*"}};
        // Index 2, counted from 1, selects "All Files".
        dialogRecord.filterIndex = 2;
        dialogRecord.file.clear();
        dialogRecord.maxFile = kBufferLength - 1;
        dialogRecord.fileMustExist = false;
    });
    std::string fileTitle;
    proc.step([&] { obtainOpenFileName(chosen, fileTitle); });
}

void obtainOpenFileName(std::string& file, std::string& fileTitle) {
    Procedure{"obtainOpenFileName", kModule1}.run([&] {
        // Reads dialogRecord as selectFileTarget last left it, so a call on its own reuses the
        // previous title, folder and filters.
        const auto result = fileDialogService().getOpenFileName(dialogRecord);
        if (!result) return;
        file = result->path;
        fileTitle = result->fileTitle;
    });
}

}  // namespace orvo
