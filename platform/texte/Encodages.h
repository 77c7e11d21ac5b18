#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace calvane {

// The byte encodings that texts are read from and written to. Internally every
// text is UTF-8; bytes are held in std::string.
enum class TypeEncodage : uint8_t {
  UTF8,
  UTF16LE,
  UTF16BE,
  Windows1252,  // the ANSI code page of Western European systems
  ASCII,        // US-ASCII (code page 20127)
  OEM850,       // the DOS code page of Western Europe, still found in old table files
};

// The byte order mark of the encoding; empty for the single-byte encodings.
std::string_view Preambule(TypeEncodage AEncodage);

// Recognises a byte order mark at the start of the bytes: sets AEncodage and
// answers the mark's length, or answers 0 and leaves AEncodage alone.
size_t DetecterPreambule(std::string_view AOctets, TypeEncodage& AEncodage);

// Whether the encoding can write the code point.
bool EstRepresentable(char32_t APointDeCode, TypeEncodage AEncodage);

// UTF-8 text to the encoding's bytes (no byte order mark). A character that a
// single-byte encoding lacks is written as its letter without accent when that
// letter exists, otherwise as "?".
std::string EncoderTexte(std::string_view ATexte, TypeEncodage AEncodage);

// One Windows-1252 byte and its character; -1 for a character the code page lacks.
char16_t CaractereWindows1252(uint8_t AOctet);
int OctetWindows1252(char32_t APointDeCode);

// The encoding's bytes to UTF-8 text; invalid input becomes U+FFFD.
std::string DecoderTexte(std::string_view AOctets, TypeEncodage AEncodage);

}  // namespace calvane
