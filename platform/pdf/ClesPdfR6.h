#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/pdf/DocumentPdf.h"

namespace calvane {

// What a revision-6 protection (AES-256) writes in the encryption dictionary, and the file
// key that enciphers the strings and streams. Each derivation draws its own file key and salts.
struct TypeClesPdfR6 {
  std::array<uint8_t, 32> CleFichier{};
  std::array<uint8_t, 48> U{};
  std::array<uint8_t, 48> O{};
  std::array<uint8_t, 32> UE{};
  std::array<uint8_t, 32> OE{};
  std::array<uint8_t, 16> Perms{};
  int32_t P = 0;
  ~TypeClesPdfR6();
};

// The permissions of AProtection as the P entry: every right but printing (as asked) and the
// accessibility extraction.
int32_t PermissionsPdfR6(const TypeProtectionPdf& AProtection);

// The four password hashes of the protection and its file key, computed once each with
// contexts set up once. Raises EErreurPlateforme when the cipher library fails.
TypeClesPdfR6 DeriverClesPdfR6(const TypeProtectionPdf& AProtection);
// The keys of each protection, each one's own salts and file key, their hashes' rounds run
// together, eight hashes at a time, their digests side by side: four protections take less than
// three times what one takes.
std::vector<TypeClesPdfR6> DeriverClesPdfR6(const std::vector<TypeProtectionPdf>& AProtections);

// The password hash of revision 6 (the iterated SHA-2 and AES-128 rounds) of the password (its
// first 127 bytes), the 8-byte salt and, for the owner, the 48 bytes of U (empty otherwise).
// AChiffreEntrelace false: the cipher library's rounds and digests alone, as without the
// processor's AES, SHA and AVX2 instructions.
std::array<uint8_t, 32> HacherMotDePassePdfR6(std::string_view AMotDePasse, const uint8_t* ASel,
                                              std::string_view AU, bool AChiffreEntrelace = true);

// One password hash's inputs, as above.
struct TypeMotDePassePdfR6 {
  std::string_view MotDePasse;
  const uint8_t* Sel = nullptr;
  std::string_view U;
};
// The hashes of several passwords, their rounds side by side as a derivation runs them: each
// the same as hashed alone.
std::vector<std::array<uint8_t, 32>> HacherMotsDePassePdfR6(
    const std::vector<TypeMotDePassePdfR6>& AMotsDePasse, bool AChiffreEntrelace = true);

}  // namespace calvane
