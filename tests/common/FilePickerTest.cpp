/*
 * Checks selectFileTarget, which opens a file dialog through the recording double and puts the
 * chosen path in its out argument. The fixture makes a folder holding notes.txt and sets the
 * program folder, then resets it to empty when the test ends. pick wraps the call and returns
 * whatever ended up in that out argument.
 */
#include <gtest/gtest.h>

#include "common/FilePicker.h"
#include "platform/Platform.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingMessageBox.h"
#include "support/TempDir.h"

namespace orvo {
namespace {

class FilePickerTest : public testing::Test {
  protected:
    FilePickerTest() {
        test::writeFile(folder.file("notes.txt"), "x");
        platform::setProgramFolder(program.path());
    }
    ~FilePickerTest() override { platform::setProgramFolder(""); }
    std::string pick(const std::string& current) {
        std::string chosen;
        selectFileTarget(current, chosen);
        return chosen;
    }
    test::TempDir folder, program;
    test::RecordingFileDialog dialogs;
    test::RecordingMessageBox boxes;
};

TEST_F(FilePickerTest, OpensWhereThePathPoints) {
    pick(folder.file("notes.txt"));
    pick(folder.path());
    // A path whose folder does not exist falls back to the program folder, while an empty path
    // passes an empty folder.
    pick(folder.file("missing/nothing.txt"));
    pick("");
    ASSERT_EQ(dialogs.requests.size(), 4u);
    EXPECT_EQ(dialogs.requests[0].initialFolder, folder.path());
    EXPECT_EQ(dialogs.requests[1].initialFolder, folder.path());
    EXPECT_EQ(dialogs.requests[2].initialFolder, program.path());
    EXPECT_EQ(dialogs.requests[3].initialFolder, "");
    const OpenFileRecord& record = dialogs.requests[0];
    EXPECT_EQ(record.title, "Select a File Target");
    ASSERT_EQ(record.filters.size(), 2u);
    EXPECT_EQ(record.filters[0], (std::pair<std::string, std::string>{"Text Files", "*.txt"}));
    EXPECT_EQ(record.filters[1], (std::pair<std::string, std::string>{"All Files", "*.*"}));
    // Filter 2, "All Files", is the one preselected.
    EXPECT_EQ(record.filterIndex, 2);
    EXPECT_EQ(record.maxFile, 255);
    EXPECT_FALSE(record.fileMustExist);
    EXPECT_TRUE(boxes.messages().empty());
}

TEST_F(FilePickerTest, ReturnsTheChoiceUnchangedOrNothingOnCancel) {
    // Only one answer is queued, so the second pick gets none and behaves as a cancel.
    dialogs.answers.push_back(OpenFileResult{folder.file("new file.txt"), "new file.txt"});
    EXPECT_EQ(pick(""), folder.file("new file.txt"));
    EXPECT_EQ(pick(folder.file("notes.txt")), "");  // cancelled
    std::string file = "kept", title = "kept";
    // A cancelled dialog leaves both out arguments untouched.
    obtainOpenFileName(file, title);
    EXPECT_EQ(file, "kept");
    EXPECT_EQ(title, "kept");
}

}  // namespace
}  // namespace orvo
