/*
 * Gives each test a private copy of the test resources as its program folder, and turns a request
 * to end the process into a thrown ProcessExit. Code under test runs through inEventLoop, which
 * starts the Qt loop, runs one action from a zero-delay timer and then leaves the loop. startUp,
 * endsTheProcess and the destructor all go through it, and startUp then waits for the preferences
 * form.
 */
#include "support/AppFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <filesystem>

#include "app/Lifecycle.h"
#include "app/modMain.h"
#include "common/Process.h"
#include "platform/Platform.h"
#include "prefs/PrefsForm.h"
#include "runtime/FormWindow.h"
#include "settings/Globals.h"
#include "settings/SettingsRecord.h"

namespace orvo::test {

AppFixture::AppFixture() {
    // The program member is built before this body runs, so its folder already exists to receive
    // the recursive copy.
    std::filesystem::copy(ORVO_TEST_RESOURCES_DIR, program.file("resources"),
                          std::filesystem::copy_options::recursive);
    platform::setProgramFolder(program.path());
    setEndProcessHandler([] { throw ProcessExit{}; });
}

AppFixture::~AppFixture() {
    inEventLoop([] { unloadAllForms(false); });
    setEndProcessHandler(nullptr);
    platform::setProgramFolder("");
}

void AppFixture::inEventLoop(const std::function<void()>& action) {
    // Capturing action by reference holds because exec below returns only after this lambda has
    // called exit.
    QTimer::singleShot(0, [&] {
        action();
        QCoreApplication::exit(0);  // quit() would close every window
    });
    QApplication::exec();
    // Deletions deferred during the loop happen here, after exec has returned.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void AppFixture::startUp(const std::string& commandLine) {
    gblCommandLine = commandLine;
    inEventLoop([] { main_routine(); });
    finishStartUp();
}

void AppFixture::finishStartUp() {
    // The hidden preferences window is built once the widget's first frame is shown.
    QElapsedTimer waited;
    waited.start();
    // Waits at most 5000 ms, letting events run in slices of up to 50 ms; a timeout ends the wait
    // without failing.
    while (!prefsFormLoaded() && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

bool AppFixture::endsTheProcess(const std::function<void()>& action) {
    bool ended = false;
    inEventLoop([&] {
        try {
            action();
        } catch (const ProcessExit&) {
            ended = true;
        }
    });
    return ended;
}

std::string AppFixture::settingsPath() const {
    return home.file(".config/Orvo/settings.ini");
}

std::string AppFixture::settingsText() const {
    return readFile(settingsPath());
}

void AppFixture::writeSettings(const std::string& text) {
    std::filesystem::create_directories(home.file(".config/Orvo"));
    writeFile(settingsPath(), text);
}

int AppFixture::formWindows() const {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<FormWindow*>(widget)) ++count;
    }
    return count;
}

int AppFixture::visibleFormWindows() const {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<FormWindow*>(widget) && widget->isVisible()) ++count;
    }
    return count;
}

}  // namespace orvo::test
