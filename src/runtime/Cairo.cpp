/*
 * Keeps the library's root objects in one cache that is built on first use. New_c makes the
 * constructor object, Cairo takes the CairoObject it holds, and Create and addImagesToImageList
 * reach the image registry through Cairo. Each creation runs inside a Procedure named after its
 * accessor. An error raised there leaves the cache slot empty, so the accessor returns nullptr and
 * the next call tries again. WidgetForms records whether its own call to exec is running.
 */
#include "runtime/Cairo.h"

#include <QApplication>
#include <QThread>

#include "common/Procedure.h"
#include "common/RuntimeError.h"
#include "platform/Platform.h"
#include "runtime/WidgetForm.h"

namespace orvo {

namespace {

struct LibraryCache {
    std::unique_ptr<cConstructor> constructor;
    CairoObject* cairo = nullptr;
};

// A function-local static is built on the first call, so the cache exists before any accessor
// reads it, whatever order statics are set up in.
LibraryCache& cache() {
    static LibraryCache instance;
    return instance;
}

}  // namespace

std::unique_ptr<WidgetForm> WidgetForms::Create(int /*style*/, const std::string& caption,
                                                bool /*flag*/, int clientWidth, int clientHeight,
                                                bool /*flag2*/) {
    CairoObject* cairo = ::orvo::Cairo();
    if (!cairo) raiseError(kErrObjectNotSet);
    return std::make_unique<WidgetForm>(caption, clientWidth, clientHeight, cairo->ImageList());
}

bool WidgetForms::IsRunning() const {
    // A loop entered by anyone else (a test driving the start-up) counts as well.
    return running_ || QThread::currentThread()->loopLevel() > 0;
}

void WidgetForms::EnterMessageLoop(bool /*flag1*/, bool /*flag2*/) {
    // A call made while the loop already runs returns at once instead of starting a second loop;
    // running_ is cleared only when exec returns.
    if (running_) return;
    running_ = true;
    QApplication::exec();
    running_ = false;
}

cConstructor* New_c() {
    LibraryCache& library = cache();
    if (library.constructor) return library.constructor.get();
    Procedure{"New_c", kModule3}.run([&] {
        // Error 429 is raised when there is no application instance or it is only a
        // QCoreApplication, which cannot host widgets.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) raiseError(429);
        library.constructor = std::make_unique<cConstructor>();
    });
    return library.constructor.get();
}

CairoObject* Cairo() {
    LibraryCache& library = cache();
    if (library.cairo) return library.cairo;
    Procedure{"Cairo", kModule3}.run([&] {
        cConstructor* constructor = New_c();
        if (!constructor) raiseError(kErrObjectNotSet);
        // The CairoObject is a member of the constructor object, so this cached pointer stays
        // valid as long as library.constructor holds it.
        library.cairo = &constructor->Cairo();
    });
    return library.cairo;
}

void addImagesToImageList() {
    Procedure{"addImagesToImageList", kModule3}.run([] {
        const std::string folder = platform::programFolder();
        // Each AddImage asks Cairo again; if Cairo gives nullptr, kErrObjectNotSet is raised
        // inside the Procedure and no image is registered.
        auto images = [] {
            CairoObject* cairo = Cairo();
            if (!cairo) raiseError(kErrObjectNotSet);
            return &cairo->ImageList();
        };
        images()->AddImage("about", folder + "\\Resources\\images\\about.png");
        images()->AddImage("planet", folder + "\\Resources\\images\\Orvo.png");
    });
}

}  // namespace orvo
