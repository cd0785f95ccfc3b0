#include "settings/IniFile.h"

#include <algorithm>
#include <cctype>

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

// Writes of the program's own that found the lock held by another copy: kept, the
// latest value of a key winning, read back by this copy, and written with its next
// write that has the lock (or by flushPendingINISettings).
struct PendingWrite {
    std::string file;
    std::string section;
    std::string key;
    std::optional<std::string> value;
};

std::vector<PendingWrite>& pendingWrites() {
    static std::vector<PendingWrite> writes;
    return writes;
}

bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

const PendingWrite* pendingWrite(const std::string& file, const std::string& section,
                                 const std::string& key) {
    for (const PendingWrite& write : pendingWrites())
        if (write.file == file && sameName(write.section, section) && sameName(write.key, key))
            return &write;
    return nullptr;
}

void keepPending(const std::string& file, const std::string& section, const std::string& key,
                 const std::optional<std::string>& value) {
    std::vector<PendingWrite>& writes = pendingWrites();
    std::erase_if(writes, [&](const PendingWrite& write) {
        return write.file == file && sameName(write.section, section) && sameName(write.key, key);
    });
    writes.push_back({file, section, key, value});
}

// The text with the file's pending writes made.
std::string withPendingWrites(const std::string& file, std::string text) {
    for (const PendingWrite& write : pendingWrites())
        if (write.file == file)
            text = ini::writeValue(text, write.section, write.key, write.value,
                                   platform::nativeLineEnd());
    return text;
}

void dropPendingWrites(const std::string& file) {
    std::erase_if(pendingWrites(), [&](const PendingWrite& write) { return write.file == file; });
}

// One read-modify-replace of the file under its lock: the pending writes, then `keys`.
// Gives the reason when it was not made.
std::optional<std::string> writeUnderLock(
    const std::string& section,
    const std::vector<std::pair<std::string, std::optional<std::string>>>& keys,
    const std::string& file) {
    platform::FileLock lock(file);
    if (lock.busy()) return std::string("another copy of the program is writing it");
    const std::optional<std::string> content = platform::readFile(file);
    // Only a missing file counts as empty: one that cannot be read is the user's and is
    // left as it is.
    if (!content && !platform::isMissing(file)) return std::string("it cannot be read");
    const ini::DecodedText before = ini::decodeFile(content.value_or(std::string{}));
    std::string after = withPendingWrites(file, before.text);
    for (const auto& [key, value] : keys)
        after = ini::writeValue(after, section, key, value, platform::nativeLineEnd());
    std::string why;
    if ((after != before.text || !content) &&
        !platform::replaceFile(file, ini::encodeFile(after, before.encoding), &why))
        return why;
    dropPendingWrites(file);
    return std::nullopt;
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
        if (const PendingWrite* pending = pendingWrite(file, section, key)) {
            value = pending->value.value_or(std::string{});
        } else if (const ini::Index* index = indexOf(file)) {
            value = index->find(section, key);
        }
    });
    return value;
}

void sPutINISetting(const std::string& section, const std::string& key,
                    const std::optional<std::string>& value, const std::string& file) {
    Procedure{"sPutINISetting", kModule1}.run([&] {
        if (file.empty() || key.empty()) return;
        platform::FileLock lock(file);
        if (lock.busy()) {
            keepPending(file, section, key, value);
            return;
        }
        const std::optional<std::string> content = platform::readFile(file);
        // Only a missing file counts as empty: one that cannot be read is the user's
        // and is left as it is, like any other refused write.
        if (!content && !platform::isMissing(file)) return;
        const ini::DecodedText before = ini::decodeFile(content.value_or(std::string{}));
        const std::string after = ini::writeValue(withPendingWrites(file, before.text), section,
                                                  key, value, platform::nativeLineEnd());
        if ((after == before.text && content) ||
            platform::replaceFile(file, ini::encodeFile(after, before.encoding)))
            dropPendingWrites(file);
    });
}

std::optional<std::string> putINISettings(
    const std::string& section, const std::vector<std::pair<std::string, std::string>>& keys,
    const std::string& file) {
    std::optional<std::string> failure;
    const bool completed = Procedure{"putINISettings", kModule1}.run([&] {
        std::vector<std::pair<std::string, std::optional<std::string>>> values;
        for (const auto& [key, value] : keys) values.emplace_back(key, value);
        failure = writeUnderLock(section, values, file);
    });
    if (!completed && !failure) failure = "an unexpected error";
    return failure;
}

bool flushPendingINISettings() {
    bool flushed = true;
    Procedure{"flushPendingINISettings", kModule1}.run([&] {
        std::vector<std::string> files;
        for (const PendingWrite& write : pendingWrites())
            if (std::find(files.begin(), files.end(), write.file) == files.end())
                files.push_back(write.file);
        for (const std::string& file : files) flushed = !writeUnderLock({}, {}, file) && flushed;
    });
    return flushed && pendingWrites().empty();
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
