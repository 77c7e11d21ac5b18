#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace calvane {

// The check values of the web client's files: a salted SHA-256 of their CRC-32, so that a file
// replaced without its declaration is noticed. The declaration files carry values computed with
// this salt.
class TProtectionCRCFichierRessource {
 public:
  TProtectionCRCFichierRessource() = delete;

  static constexpr std::string_view KSel = "5c1e9a47-03b2-4d8f-a6e1-7f29b0c4d318";

  // The CRC-32 written as an unsigned decimal number followed by the salt, hashed with SHA-256,
  // as 64 upper-case hexadecimal digits.
  static std::string CalculerCRC32Protege(uint32_t ACRC32);
  // Whether ADeclare is the check value of ACRC32. ADeclare must be exactly 64 characters of
  // "0123456789ABCDEF", else EConvertError "Valeur héxadécimale incorrecte".
  static bool ComparerCRC32Protege(std::string_view ADeclare, uint32_t ACRC32);
};

}  // namespace calvane
