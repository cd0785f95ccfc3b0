#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "common/FileDialog.h"
#include "common/FontDialog.h"
#include "common/SystemTheme.h"

namespace orvo::test {

// Records file dialogs and answers with queued results (Cancel when none is queued).
class RecordingFileDialog : public FileDialogService {
  public:
    RecordingFileDialog() { setFileDialogService(this); }
    ~RecordingFileDialog() override { setFileDialogService(nullptr); }
    std::optional<OpenFileResult> getOpenFileName(const OpenFileRecord& record) override {
        requests.push_back(record);
        if (answers.empty()) return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::vector<OpenFileRecord> requests;
    std::deque<std::optional<OpenFileResult>> answers;
};

// Records font dialogs; answers with the queued choice: a face, a size in tenths and
// an italic flag, or Cancel when none is queued.
class RecordingFontDialog : public FontDialogService {
  public:
    struct Choice {
        std::string face;
        int tenths;
        bool italic = false;
    };
    RecordingFontDialog() { setFontDialogService(this); }
    ~RecordingFontDialog() override { setFontDialogService(nullptr); }
    bool chooseFont(ChooseFontRecord& record) override;
    std::vector<ChooseFontRecord> requests;
    std::vector<LogFont> fontsAsked;
    std::deque<Choice> answers;
};

// A desktop scheme that tests set as they like.
class FakeSystemTheme : public SystemThemeService {
  public:
    FakeSystemTheme() { setSystemThemeService(this); }
    ~FakeSystemTheme() override { setSystemThemeService(nullptr); }
    std::uint32_t buttonFaceColour() override { return face; }
    bool isThemeActive() override { return styled; }
    std::uint32_t face = 0xF0F0F0;
    bool styled = true;
};

}  // namespace orvo::test
