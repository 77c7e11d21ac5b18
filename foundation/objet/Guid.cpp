/*
 * Converts a GUID between its fields, its text and its 16 stored bytes; a new one is drawn as
 * bytes, then read back as fields.
 */
#include "foundation/objet/Guid.h"

#include <cstdio>

#include "platform/aleatoire/OctetsAleatoires.h"

namespace calvane {

std::string TGUID::Texte() const {
  // 38 characters and the terminating zero.
  char tampon[39];
  std::snprintf(tampon, sizeof tampon, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", D1, D2,
                D3, D4[0], D4[1], D4[2], D4[3], D4[4], D4[5], D4[6], D4[7]);
  return tampon;
}

std::array<uint8_t, 16> TGUID::Octets() const {
  std::array<uint8_t, 16> o{};
  // Lowest byte first: a D1 of 0x12345678 is stored as 78 56 34 12.
  for (int i = 0; i < 4; ++i) o[i] = static_cast<uint8_t>(D1 >> (8 * i));
  o[4] = static_cast<uint8_t>(D2);
  o[5] = static_cast<uint8_t>(D2 >> 8);
  o[6] = static_cast<uint8_t>(D3);
  o[7] = static_cast<uint8_t>(D3 >> 8);
  for (int i = 0; i < 8; ++i) o[8 + i] = D4[i];
  return o;
}

TGUID TGUID::DepuisOctets(const uint8_t* AOctets) {
  TGUID g;
  // Widened before the shift, as a byte of 0x80 or more shifted by 24 would not fit a signed int.
  g.D1 = uint32_t{AOctets[0]} | uint32_t{AOctets[1]} << 8 | uint32_t{AOctets[2]} << 16 |
         uint32_t{AOctets[3]} << 24;
  g.D2 = static_cast<uint16_t>(AOctets[4] | AOctets[5] << 8);
  g.D3 = static_cast<uint16_t>(AOctets[6] | AOctets[7] << 8);
  for (int i = 0; i < 8; ++i) g.D4[i] = AOctets[8 + i];
  return g;
}

TGUID TGUID::Nouveau() {
  uint8_t o[16];
  RemplirOctetsAleatoires(o, sizeof o);
  // D3 is stored low byte first, so its high byte is o[7]: 0xAB becomes 0x4B.
  o[7] = static_cast<uint8_t>((o[7] & 0x0F) | 0x40);  // version 4, high nibble of Data3
  o[8] = static_cast<uint8_t>((o[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return DepuisOctets(o);
}

}  // namespace calvane
