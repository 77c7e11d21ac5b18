#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calvane {

// An IPv4 address. Only the strict dotted form (four decimal numbers from 0 to 255) is read:
// the shortened, octal and hexadecimal forms that some system conversions accept are not.
class TIPAddress {
 public:
  explicit TIPAddress(uint32_t AValeur) : FValeur(AValeur) {}

  // Blanks are removed first; any other text gives nothing.
  static std::optional<TIPAddress> Parse(std::string_view ATexte);
  static TIPAddress Any() { return TIPAddress(0); }
  static TIPAddress Loopback() { return TIPAddress(0x7F000001); }

  // The address as a number, first byte most significant.
  uint32_t Valeur() const { return FValeur; }
  bool IsLoopback() const { return (FValeur >> 24) == 127; }
  static std::string EnChaine(uint32_t AValeur);
  std::string EnChaine() const { return EnChaine(FValeur); }

  friend bool operator==(const TIPAddress&, const TIPAddress&) = default;

 private:
  uint32_t FValeur;
};

// A socket address as text.
struct TypeAdresseIP {
  std::string IP;
  std::string Port;
  bool IPV4 = true;
};

}  // namespace calvane
