// Phrase text: UTF-8 inside the program, Windows-1252 bytes in the puzzle files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvoria::core {

// Whether every byte is below 0x80: such text reads the same in the code page and in UTF-8.
bool isAscii(std::string_view text);

// The code-page bytes for a UTF-8 text, or nothing when a character has no byte in the code page.
std::optional<std::string> toCp1252(std::string_view utf8);

// The UTF-8 text for code-page bytes. The five bytes the code page leaves undefined map to the
// control characters of the same number, so that every byte survives a round trip.
std::string fromCp1252(std::string_view bytes);
// The same, reusing the bytes' storage when they are plain ASCII.
std::string fromCp1252(std::string&& bytes);

// Upper case as the code page knows it: a-z and the accented letters that have a single-byte
// upper case. Every other character is left as it is.
std::string upperCase(std::string_view utf8);

// The text split into its characters, each one a UTF-8 sequence. A byte that does not start a
// valid sequence counts as one character of its own.
std::vector<std::string> characters(std::string_view utf8);

std::size_t characterCount(std::string_view utf8);

// Whether the text holds a control character: U+0000 to U+001F (a tab, a line break, ...),
// U+007F, or U+0080 to U+009F.
// The files can hold one, but a board cannot show it and an answer box cannot take it.
bool hasControlCharacter(std::string_view utf8);

// Whether the bytes are valid UTF-8: no stray, cut short, overlong or surrogate sequence.
bool isUtf8(std::string_view bytes);

}  // namespace talvoria::core
