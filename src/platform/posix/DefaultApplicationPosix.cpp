// Asking the desktop (through xdg-utils) whether it has an application for a file.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace orvo::platform {

namespace {

// What the command writes on its standard output, given at most `limit` to answer
// (then it is stopped); "" when it cannot be run.
std::string outputOf(const std::vector<std::string>& arguments, std::chrono::milliseconds limit) {
    // The pointers refer into `arguments`, which outlives the execvp call.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int out[2];
    // O_CLOEXEC keeps the read end out of the executed program. dup2 gives stdout a copy without
    // the flag.
    if (::pipe2(out, O_CLOEXEC) != 0) return {};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(out[0]);
        ::close(out[1]);
        return {};
    }
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        const int devNull = ::open("/dev/null", O_WRONLY);
        if (devNull >= 0) ::dup2(devNull, STDERR_FILENO);
        ::setpgid(0, 0);  // so a time-out stops the helpers it starts as well
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Each poll waits only for the time left, so the whole read stays within `limit`.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd fd{out[0], POLLIN, 0};
        if (left.count() <= 0 || ::poll(&fd, 1, static_cast<int>(left.count())) <= 0) {
            ::kill(-child, SIGKILL);
            ::kill(child, SIGKILL);
            text.clear();
            break;
        }
        char buffer[512];
        const ssize_t got = ::read(out[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        // A read of 0 is end of output.
        if (got <= 0) break;
        // Output is kept only up to about 4096 bytes, but reading goes on so the child does not
        // block on a full pipe.
        if (text.size() < 4096) text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(out[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A non-zero exit, a signal or a time-out gives "" even when some output came.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : std::string{};
}

std::string firstLine(const std::string& text) {
    // "text/plain \r\nmore" gives "text/plain".
    const std::string line = text.substr(0, text.find('\n'));
    const auto end = line.find_last_not_of(" \t\r");
    return end == std::string::npos ? std::string{} : line.substr(0, end + 1);
}

}  // namespace

bool hasDefaultApplication(const std::string& path) {
    using std::chrono_literals::operator""ms;
    const std::string type =
        firstLine(outputOf({"xdg-mime", "query", "filetype", resolvePath(path)}, 3000ms));
    if (type.empty()) return false;
    // The default query prints the handler's name. No line or a failing query means there is no
    // default application.
    return !firstLine(outputOf({"xdg-mime", "query", "default", type}, 3000ms)).empty();
}

}  // namespace orvo::platform
