#pragma once

#include <string>
#include <string_view>

namespace orvo::ini {

// How a settings file stores its text. Files that start with a UTF-16 byte-order mark
// (what Windows Notepad saves as "Unicode") are read and written in UTF-16, as the
// Windows profile functions do; any other file is taken byte for byte.
enum class Encoding { Bytes, Utf16LittleEndian, Utf16BigEndian };

struct DecodedText {
    std::string text;  // UTF-8 for UTF-16 files (without the mark), else the bytes
    Encoding encoding = Encoding::Bytes;
};

DecodedText decodeFile(std::string_view bytes);
// The file's bytes for a text in an encoding: UTF-16 files get their mark back.
// Bytes that are not UTF-8 become U+FFFD in a UTF-16 file.
std::string encodeFile(std::string_view text, Encoding encoding);

}  // namespace orvo::ini
