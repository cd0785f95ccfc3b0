// The INI reader, writer and file encodings on any bytes: no crash, no undefined
// behaviour, and the rules the program relies on hold.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>

#include "settings/IniEncoding.h"
#include "settings/IniText.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

// Names the writer can always add as they are: letters and digits only.
bool plainName(const std::string& name) {
    if (name.empty()) return false;
    for (unsigned char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// What a read gives for a value that was written: the value on one line, without the
// blanks around it (quotes of its own stay).
std::string readBack(const std::string& written) {
    std::string value = orvo::ini::singleLineValue(written);
    const auto first = value.find_first_not_of(" \t");
    value = first == std::string::npos
                ? ""
                : value.substr(first, value.find_last_not_of(" \t") - first + 1);
    return value.substr(0, orvo::ini::kMaxValueLength);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvo::ini;
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(64);
    const std::string key = input.ConsumeRandomLengthString(64);
    const std::string value = input.ConsumeRandomLengthString(600);
    const bool remove = input.ConsumeBool();
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    // Reading: the one-key read and the index of the whole text agree.
    const DecodedText decoded = decodeFile(bytes);
    const std::string& content = decoded.text;
    const std::string read = readValue(content, section, key);
    check(read.size() <= kMaxValueLength);
    check(Index(content).find(section, key) == read);

    // Writing, under any names; under the names the program uses (plain ones) a
    // value read back is what was written, and writing it again changes nothing.
    if (remove) {
        const std::string after = writeValue(content, section, key, std::nullopt);
        check(after.size() <= content.size());
    } else {
        const std::string after = writeValue(content, section, key, value);
        if (plainName(section) && plainName(key)) {
            check(readValue(after, section, key) == readBack(value));
            check(writeValue(after, section, key, value) == after);
        }
    }

    // A UTF-16 file keeps its text through a write back.
    if (decoded.encoding != Encoding::Bytes) {
        check(decodeFile(encodeFile(content, decoded.encoding)).text == content);
    }
    return 0;
}
