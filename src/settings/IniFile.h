#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvo {

// The value of a key in a section of an INI file, or "" when the file, section or
// key is missing.
std::string fGetINISetting(const std::string& section, const std::string& key,
                           const std::string& file);

// Writes one key; no value (std::nullopt) removes it, an empty text keeps it with an
// empty value. The file is replaced in one step and writers in other processes are
// serialised, so a failed write leaves the old file and no concurrent key is lost.
// A write the system refuses is not reported. A write that finds another process
// holding the file's lock too long is kept: this process reads it back, and it is
// written with the next write that has the lock.
void sPutINISetting(const std::string& section, const std::string& key,
                    const std::optional<std::string>& value, const std::string& file);

// Writes several keys in one replace of the file, under the lock as above; gives the
// reason when the file could not be written (nothing is written then), nothing when
// it was.
std::optional<std::string> putINISettings(
    const std::string& section, const std::vector<std::pair<std::string, std::string>>& keys,
    const std::string& file);

// Writes the kept writes (see sPutINISetting) where the lock can be had; true when none
// is left.
bool flushPendingINISettings();

// Whether the file can be read as a settings file; a file found readable stays
// cached for the reads that follow.
bool fIniFileReadable(const std::string& file);

// A shell special folder by CSIDL number, without a trailing separator; "" on failure.
std::string fSpecialFolder(int csidl);

// Writes a string value under a registry key (on Linux the user's Run key is the
// desktop's autostart entry).
void savestring(long rootKey, const std::string& subKey, const std::string& valueName,
                const std::string& data);

}  // namespace orvo
