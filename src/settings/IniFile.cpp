#include "settings/IniFile.h"

#include "common/Procedure.h"
#include "platform/Platform.h"
#include "settings/IniEncoding.h"
#include "settings/IniText.h"

namespace orvo {

namespace {

// The last file read, kept while its stamp stays the same: a run of reads (the
// start-up reads every key) reads and splits the file once.
struct ReadCache {
    std::string path;
    std::optional<platform::FileStamp> stamp;  // none: read again next time
    std::optional<ini::Index> index;
};

ReadCache& readCache() {
    static ReadCache cache;
    return cache;
}

const ini::Index* indexOf(const std::string& file) {
    ReadCache& cache = readCache();
    const std::optional<platform::FileStamp> stamp = platform::fileStamp(file);
    if (!stamp) return nullptr;
    if (cache.index && cache.path == file && cache.stamp == stamp) return &*cache.index;
    cache.index.reset();
    const std::optional<std::string> content = platform::readFile(file);
    if (!content) return nullptr;
    cache.path = file;
    // A file that changed while it was read is read again next time.
    cache.stamp = platform::fileStamp(file) == stamp ? stamp : std::nullopt;
    cache.index.emplace(ini::decodeFile(*content).text);
    return &*cache.index;
}

}  // namespace

bool fIniFileReadable(const std::string& file) {
    bool readable = false;
    Procedure{"fIniFileReadable", kModule1}.run([&] { readable = indexOf(file) != nullptr; });
    return readable;
}

std::string fGetINISetting(const std::string& section, const std::string& key,
                           const std::string& file) {
    std::string value;
    Procedure{"fGetINISetting", kModule1}.run([&] {
        if (const ini::Index* index = indexOf(file)) value = index->find(section, key);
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
        const ini::DecodedText before = ini::decodeFile(content.value_or(std::string{}));
        const std::string after =
            ini::writeValue(before.text, section, key, value, platform::nativeLineEnd());
        if (after != before.text || !content)
            platform::replaceFile(file, ini::encodeFile(after, before.encoding));
    });
}

std::optional<std::string> putINISettings(
    const std::string& section, const std::vector<std::pair<std::string, std::string>>& keys,
    const std::string& file) {
    std::optional<std::string> failure;
    const bool completed = Procedure{"putINISettings", kModule1}.run([&] {
        platform::FileLock lock(file);
        const std::optional<std::string> content = platform::readFile(file);
        if (!content && !platform::isMissing(file)) {
            failure = "it cannot be read";
            return;
        }
        const ini::DecodedText before = ini::decodeFile(content.value_or(std::string{}));
        std::string after = before.text;
        for (const auto& [key, value] : keys)
            after = ini::writeValue(after, section, key, value, platform::nativeLineEnd());
        if (after == before.text && content) return;
        std::string why;
        if (!platform::replaceFile(file, ini::encodeFile(after, before.encoding), &why))
            failure = why;
    });
    if (!completed && !failure) failure = "an unexpected error";
    return failure;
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
