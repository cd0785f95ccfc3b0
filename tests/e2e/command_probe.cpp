// A program the end-to-end tests name as the double-click command: it writes the
// arguments it was given, one per line, to a file beside itself (its own path + ".log"),
// so a test can read how the command line was split.
#include <cstdio>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>

#include <climits>
#endif

namespace {

std::string ownPath() {
#ifdef _WIN32
    char path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::string(path, length);
#else
    char path[PATH_MAX] = {};
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string{};
#endif
}

}  // namespace

int main(int argc, char** argv) {
    const std::string log = ownPath() + ".log";
    const std::string partial = log + ".partial";
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (!file) return 1;
    for (int i = 1; i < argc; ++i) std::fprintf(file, "%s\n", argv[i]);
    std::fclose(file);
    std::remove(log.c_str());
    return std::rename(partial.c_str(), log.c_str()) == 0 ? 0 : 1;
}
