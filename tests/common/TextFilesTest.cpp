/*
 * Checks fGetDirectory and LoadFileToTB. Box is a minimal TextHolder that just keeps its text, so
 * a test can read what the loader put into it.
 */
#include <gtest/gtest.h>

#include "common/TextFiles.h"
#include "support/RecordingMessageBox.h"
#include "support/TempDir.h"

namespace orvo {
namespace {

struct Box : TextHolder {
    std::string value;
    std::string text() const override { return value; }
    void setText(const std::string& text) override { value = text; }
};

TEST(FGetDirectory, TextBeforeTheLastSeparator) {
    // Either separator counts, and a separator at position 0 gives empty text rather than the
    // root.
    EXPECT_EQ(fGetDirectory("C:\\Tools\\run.bat"), "C:\\Tools");
    EXPECT_EQ(fGetDirectory("/home/user/run.sh"), "/home/user");
    EXPECT_EQ(fGetDirectory("run.bat"), "");
    EXPECT_EQ(fGetDirectory(""), "");
    EXPECT_EQ(fGetDirectory("/run.sh"), "");
}

TEST(LoadFileToTB, ReplacesOrAppendsTheWholeFile) {
    test::TempDir dir;
    test::writeFile(dir.file("about.txt"), "line one\nline two\n\xC3\xA9");
    Box box;
    box.value = "old ";
    // true appends to the existing text and false replaces it; the UTF-8 bytes pass through
    // unchanged.
    LoadFileToTB(box, dir.file("about.txt"), true);
    EXPECT_EQ(box.value, "old line one\nline two\n\xC3\xA9");
    LoadFileToTB(box, dir.file("about.txt"), false);
    EXPECT_EQ(box.value, "line one\nline two\n\xC3\xA9");
}

TEST(LoadFileToTB, FindsTheFileWhateverTheLetterCase) {
    test::TempDir dir;
    test::writeFile(dir.file("about.txt"), "text");
    Box box;
    // An upper-case path with a backslash separator still finds about.txt.
    LoadFileToTB(box, dir.path() + "\\ABOUT.TXT", false);
    EXPECT_EQ(box.value, "text");
}

TEST(LoadFileToTB, MissingFileLeavesTheBoxAndSaysNothing) {
    test::RecordingMessageBox boxes;
    test::TempDir dir;
    Box box;
    box.value = "kept";
    LoadFileToTB(box, dir.file("nothing.txt"), false);
    LoadFileToTB(box, dir.path(), false);  // a folder is not a text file
    EXPECT_EQ(box.value, "kept");
    EXPECT_TRUE(boxes.messages().empty());
}

}  // namespace
}  // namespace orvo
