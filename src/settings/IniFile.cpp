#include "settings/IniFile.h"

#include "common/Procedure.h"
#include "platform/Platform.h"
#include "settings/IniText.h"

namespace orvo {

std::string fGetINISetting(const std::string& section, const std::string& key,
                           const std::string& file) {
    std::string value;
    Procedure{"fGetINISetting", kModule1}.run([&] {
        if (const auto content = platform::readFile(file)) {
            value = ini::readValue(*content, section, key);
        }
    });
    return value;
}

void sPutINISetting(const std::string& section, const std::string& key,
                    const std::optional<std::string>& value, const std::string& file) {
    Procedure{"sPutINISetting", kModule1}.run([&] {
        if (file.empty() || key.empty()) return;
        platform::FileLock lock(file);
        const std::optional<std::string> content = platform::readFile(file);
        // Only a missing file counts as empty: one that cannot be read is the user's
        // and is left as it is, like any other refused write.
        if (!content && !platform::isMissing(file)) return;
        const std::string before = content.value_or(std::string{});
        const std::string after = ini::writeValue(before, section, key, value);
        if (after != before || !content) platform::replaceFile(file, after);
    });
}

bool fFExists(const std::string& path) {
    bool exists = false;
    Procedure{"fFExists", kModule1}.run([&] { exists = platform::isRegularFile(path); });
    return exists;
}

bool fDirExists(const std::string& path) {
    bool exists = false;
    Procedure{"fDirExists", kModule1}.run(
        [&] { exists = platform::pathExists(path) && platform::isDirectory(path); });
    return exists;
}

std::string fSpecialFolder(int csidl) {
    std::string folder;
    Procedure{"fSpecialFolder", kModule1}.run([&] {
        folder = platform::specialFolder(csidl);
        if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    });
    return folder;
}

void savestring(long rootKey, const std::string& subKey, const std::string& valueName,
                const std::string& data) {
    Procedure{"savestring", kModule1}.run(
        [&] { platform::writeRegistryString(rootKey, subKey, valueName, data); });
}

}  // namespace orvo
