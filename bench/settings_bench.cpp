// Figures for the settings file: the start-up's read of every key from a large file
// (just under the 4 MB a settings file may have), the settings timer's read of an
// unchanged file, and a Save's 34 writes while a stopped copy holds the lock.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "common/MessageBox.h"
#include "platform/Platform.h"
#include "settings/IniFile.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRecord.h"

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <class Action>
double medianMs(int runs, Action&& action) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        action();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return median(times);
}

}  // namespace

int main() {
    using namespace orvo;
    char folder[] = "/tmp/orvo-bench-XXXXXX";
    if (!::mkdtemp(folder)) return 1;
    const std::string file = std::string(folder) + "/settings.ini";
    {
        std::ofstream out(file);
        out << "[Software\\Orvo]\nfirstTimeRun=false\ngaugeSize=40\n";
        // Comment lines up to just under the size limit.
        const std::string filler = "; " + std::string(98, 'x') + "\n";
        while (static_cast<std::size_t>(out.tellp()) + filler.size() <
               platform::kMaxFileBytes - 1024)
            out << filler;
    }
    const char* section = "Software\\Orvo";

    const double startUp = medianMs(5, [&] {
        // Another version of the file each time, as at a start.
        sPutINISetting(section, "opacity", std::to_string(Clock::now().time_since_epoch().count()),
                       file);
        readSettingsFile(section, file);
    });
    const double timerRead = medianMs(101, [&] { (void)fGetINISetting(section, "unhide", file); });

    const pid_t holder = ::fork();
    if (holder == 0) {
        const platform::FileLock lock(file);
        ::raise(SIGSTOP);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(holder, &status, WUNTRACED);
    const double save = medianMs(3, [&] {
        for (int key = 0; key < 34; ++key)
            sPutINISetting(section, "k" + std::to_string(key), "1", file);
    });
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);

    std::printf("start-up read of every key, %.1f MB file: %.1f ms (median of 5)\n",
                static_cast<double>(platform::kMaxFileBytes) / (1 << 20), startUp);
    std::printf("settings timer read, file unchanged: %.3f ms (median of 101)\n", timerRead);
    std::printf("Save (34 writes) while a stopped copy holds the lock: %.0f ms (median of 3)\n",
                save);
    std::remove(file.c_str());
    std::remove((file + ".lock").c_str());
    ::rmdir(folder);
    return 0;
}
