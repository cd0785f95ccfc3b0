#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvo {

// What the standard file-open dialog is opened with.
struct OpenFileRecord {
    std::string title;
    // Pairs of a filter's name and its pattern ("Text Files", "*.txt").
    std::vector<std::pair<std::string, std::string>> filters;
    int filterIndex = 1;        // the filter selected at first, counted from 1
    std::string initialFolder;  // "" for the system's choice
    std::string file;           // the starting file name
    int maxFile = 255;          // longest path the dialog may return
    bool fileMustExist = false;
};

struct OpenFileResult {
    std::string path;       // the chosen file's full path
    std::string fileTitle;  // its name alone
};

// The file-open dialog. Tests replace it so that no dialog ever waits for a user.
class FileDialogService {
  public:
    virtual ~FileDialogService() = default;
    // The chosen file, or nothing when the user cancels.
    virtual std::optional<OpenFileResult> getOpenFileName(const OpenFileRecord& record) = 0;
};

// The service in use; until one is installed, every dialog counts as cancelled.
FileDialogService& fileDialogService();
void setFileDialogService(FileDialogService* service);

}  // namespace orvo
