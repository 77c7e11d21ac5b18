/*
 * Converts the base head and its short ANSI strings between raw bytes and fields, copying integers
 * in the machine's own byte order. The count is at byte 0, the flags at 4, the length at 8 and the
 * characters from 9.
 */
#include "storage/cadre/EntetesRuzFichier.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/texte/Encodages.h"

namespace calvane {

// With a maximum of 38, a length byte of 200 still reads 38 characters, so the caller must supply
// 39 bytes.
std::string LireChaineCourteAnsi(const uint8_t* AOctets, int32_t ALongueurMax) {
  const int32_t longueur = std::min<int32_t>(AOctets[0], ALongueurMax);
  return DecoderTexte(
      std::string_view(reinterpret_cast<const char*>(AOctets + 1), static_cast<size_t>(longueur)),
      TypeEncodage::Windows1252);
}

void TypeEnteteRuzBase::Ecrire(uint8_t (&AOctets)[kTaille]) const {
  std::memset(AOctets, 0, kTaille);
  std::memcpy(AOctets, &NombreRuzDonnees, 4);
  std::memcpy(AOctets + 4, &Flags, 4);
  std::string texte = EncoderTexte(IdentifiantBase, TypeEncodage::Windows1252);
  // Cut after encoding, because the limit counts ANSI bytes, not UTF-8 ones.
  if (texte.size() > kLongueurMaxIdentifiant) texte.resize(kLongueurMaxIdentifiant);
  AOctets[8] = static_cast<uint8_t>(texte.size());
  std::memcpy(AOctets + 9, texte.data(), texte.size());
}

TypeEnteteRuzBase TypeEnteteRuzBase::Lire(const uint8_t (&AOctets)[kTaille]) {
  TypeEnteteRuzBase entete;
  std::memcpy(&entete.NombreRuzDonnees, AOctets, 4);
  std::memcpy(&entete.Flags, AOctets + 4, 4);
  entete.IdentifiantBase = LireChaineCourteAnsi(AOctets + 8, kLongueurMaxIdentifiant);
  return entete;
}

}  // namespace calvane
