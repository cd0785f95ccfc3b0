/*
 * Checks the classic error report. errorReportText joins number, description, procedure and unit
 * kind into one line. Procedure turns a raised error, or any other C++ exception, into such a
 * report shown in a message box.
 */
#include <gtest/gtest.h>

#include "common/Procedure.h"
#include "common/RuntimeError.h"
#include "support/RecordingMessageBox.h"

namespace orvo {
namespace {

TEST(ErrorReport, TextNamesNumberDescriptionProcedureAndUnit) {
    EXPECT_EQ(errorReportText(53, "File not found", "readSettingsFile", kModMain),
              "Error 53 (File not found) in procedure readSettingsFile of Module modMain");
    EXPECT_EQ(errorReportText(6, "Overflow", "Zoom", Unit{UnitKind::ClassModule, "cwPlanet"}),
              "Error 6 (Overflow) in procedure Zoom of Class Module cwPlanet");
    EXPECT_EQ(errorReportText(380, "Invalid property value", "Form_Load",
                              Unit{UnitKind::Form, "planetPrefs"}),
              "Error 380 (Invalid property value) in procedure Form_Load of Form planetPrefs");
}

TEST(ErrorReport, ClassicDescriptions) {
    EXPECT_EQ(errorDescription(6), "Overflow");
    EXPECT_EQ(errorDescription(13), "Type mismatch");
    EXPECT_EQ(errorDescription(53), "File not found");
    EXPECT_EQ(errorDescription(75), "Path/File access error");
    EXPECT_EQ(errorDescription(76), "Path not found");
    EXPECT_EQ(errorDescription(380), "Invalid property value");
}

TEST(Procedure, RunLeavesTheProcedureAfterOneReport) {
    test::RecordingMessageBox boxes;
    int reached = 0;
    // run stops the lambda at the first raise, returns false, and shows one OK box titled
    // kProgramTitle with no icon.
    const bool completed = Procedure{"doWork", kModMain}.run([&] {
        reached = 1;
        raiseError(kErrFileNotFound);
        reached = 2;
    });
    EXPECT_FALSE(completed);
    EXPECT_EQ(reached, 1);
    ASSERT_EQ(boxes.messages().size(), 1u);
    const MessageRequest& report = boxes.messages()[0];
    EXPECT_EQ(report.text, "Error 53 (File not found) in procedure doWork of Module modMain");
    EXPECT_EQ(report.buttons, MsgButtons::Ok);
    EXPECT_EQ(report.icon, MsgIcon::None);
    EXPECT_EQ(report.title, kProgramTitle);
}

TEST(Procedure, StepReportsAndCarriesOnWithTheNextStep) {
    test::RecordingMessageBox boxes;
    // Unlike run, each step's failure is reported and counted, and later steps still run.
    Procedure proc{"configureTimers", kModMain};
    bool second = false;
    proc.step([] { raiseError(kErrOverflow); });
    proc.step([&] { second = true; });
    EXPECT_TRUE(second);
    EXPECT_EQ(proc.errorCount(), 1);
    EXPECT_EQ(boxes.texts(),
              std::vector<std::string>{
                  "Error 6 (Overflow) in procedure configureTimers of Module modMain"});
}

TEST(Procedure, ForeignExceptionsBecomeClassicErrors) {
    test::RecordingMessageBox boxes;
    // bad_alloc maps to error 7 and any other exception to error 51.
    Procedure{"p", kModule1}.run([] { throw std::bad_alloc(); });
    Procedure{"p", kModule1}.run([] { throw std::logic_error("x"); });
    EXPECT_EQ(boxes.texts(), (std::vector<std::string>{
                                 "Error 7 (Out of memory) in procedure p of Module Module1",
                                 "Error 51 (Internal error) in procedure p of Module Module1"}));
}

TEST(Procedure, NoErrorNoMessage) {
    test::RecordingMessageBox boxes;
    EXPECT_TRUE((Procedure{"p", kModule1}.run([] {})));
    EXPECT_TRUE(boxes.messages().empty());
}

}  // namespace
}  // namespace orvo
