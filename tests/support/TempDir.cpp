/*
 * Makes a uniquely named folder under the system temporary folder and removes it with all its
 * contents on destruction; writeFile and readFile move whole files as raw bytes.
 */
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace orvo::test {

TempDir::TempDir() {
    std::random_device random;
    for (;;) {
        const auto candidate =
            std::filesystem::temp_directory_path() / ("orvo-test-" + std::to_string(random()));
        // create_directory returns false when the name is already taken, so another random name is
        // tried.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate.string();
            return;
        }
    }
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Give back write permission that a test took away, so everything can go.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    // Errors go into ignored instead of being thrown.
    std::filesystem::remove_all(path_, ignored);
}

void writeFile(const std::string& path, const std::string& content) {
    // The stream truncates an existing file before writing.
    std::ofstream(path, std::ios::binary) << content;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

}  // namespace orvo::test
