#pragma once

// The fixed heads of a base image, as they are read: the 4-byte file head and
// the 48-byte base head.

#include <cstdint>
#include <string>

namespace calvane {

// The first four bytes of a base image, read and written raw.
struct TypeEnteteRuzFichier {
  uint16_t Signature = 0;
  uint8_t VersionFichier = 0;
  uint8_t SousVersionFichier = 0;
};

// The 48-byte base head: the number of DATA blocks, the base's flags and its
// identifier as a short string (a length byte, then at most 38 characters in
// the ANSI code page, the rest zeros), then a filler byte.
struct TypeEnteteRuzBase {
  static constexpr int32_t kTaille = 48;
  static constexpr int32_t kLongueurMaxIdentifiant = 38;
  int32_t NombreRuzDonnees = 0;
  uint32_t Flags = 0;
  // Held as UTF-8; the short string is made when the head is written.
  std::string IdentifiantBase;

  void Ecrire(uint8_t (&AOctets)[kTaille]) const;
  static TypeEnteteRuzBase Lire(const uint8_t (&AOctets)[kTaille]);
};

// A short string in the ANSI code page: a length byte then the characters;
// at most ALongueurMax of them are taken, whatever the length byte says.
std::string LireChaineCourteAnsi(const uint8_t* AOctets, int32_t ALongueurMax);

}  // namespace calvane
