#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/RecordingDialogs.h"
#include "support/RecordingMessageBox.h"
#include "support/RecordingPopupMenu.h"
#include "support/RecordingShell.h"
#include "support/RecordingSound.h"
#include "support/ScopedHome.h"
#include "support/TempDir.h"

namespace orvo::test {

// A private HOME, a program folder with the pictures, recorders for message boxes
// and the shell, and an end of process that is only recorded.
class AppFixture : public testing::Test {
  protected:
    AppFixture();
    ~AppFixture() override;

    // Runs the whole start-up inside a running event loop, as a reload would.
    void startUp(const std::string& commandLine = "");
    // Lets the start-up's work after the first frame happen.
    void finishStartUp();
    // Runs `action` inside the event loop and lets deferred deletions happen.
    void inEventLoop(const std::function<void()>& action);
    // Runs `action`, which must end the process; true when it did.
    bool endsTheProcess(const std::function<void()>& action);
    std::string settingsPath() const;
    std::string settingsText() const;
    void writeSettings(const std::string& text);
    int visibleFormWindows() const;
    int formWindows() const;

    TempDir home;
    TempDir program;
    ScopedHome scopedHome{home.path()};
    RecordingMessageBox boxes;
    RecordingShell shell;
    RecordingSound sounds;
    RecordingFileDialog fileDialogs;
    RecordingFontDialog fontDialogs;
    FakeSystemTheme systemTheme;
    RecordingPopupMenu popupMenus;
};

}  // namespace orvo::test
