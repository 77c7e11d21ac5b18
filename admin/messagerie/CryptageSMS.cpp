/*
 * Encodes a byte string in place behind a four-byte marker, and decodes it again. Each byte is
 * XORed with the high half of a 16-bit state that starts at Graine and advances with each encoded
 * byte, so both directions need the same constants.
 */
#include "admin/messagerie/CryptageSMS.h"

namespace calvane {

namespace {

std::string Marqueur(uint32_t AMarqueur) {
  std::string marqueur(4, '\0');
  // Most significant byte first, whatever the machine: 0x01020304 gives 01 02 03 04.
  for (size_t i = 0; i < 4; ++i)
    marqueur[i] = static_cast<char>((AMarqueur >> (8 * (3 - i))) & 0xFF);
  return marqueur;
}

uint16_t EtatSuivant(uint16_t AEtat, uint8_t AOctetCrypte, const TypeConstantesCryptageSMS& AC) {
  // Unsigned 32-bit arithmetic: the constants are settings, and in int the product could overflow.
  const uint32_t produit = uint32_t{AC.Multiplicateur} * (uint32_t{AEtat} + AOctetCrypte);
  // The subtraction wraps and the low 16 bits are kept: additive 10, multiplier 3, state 5 and
  // byte 2 give 10 - 21, hence 65525.
  return static_cast<uint16_t>(uint32_t{AC.Additif} - produit);
}

}  // namespace

void CrypterFlux(std::string& AFlux, const TypeConstantesCryptageSMS& AConstantes) {
  std::string sortie = Marqueur(AConstantes.Marqueur);
  sortie.reserve(4 + AFlux.size());
  uint16_t etat = AConstantes.Graine;
  for (const char octet : AFlux) {
    const auto crypte = static_cast<uint8_t>(static_cast<uint8_t>(octet) ^ (etat >> 8));
    sortie.push_back(static_cast<char>(crypte));
    // The state follows the encoded byte, not the plain one, since that is the byte DecrypterFlux
    // can read.
    etat = EtatSuivant(etat, crypte, AConstantes);
  }
  AFlux = std::move(sortie);
}

void DecrypterFlux(std::string& AFlux, const TypeConstantesCryptageSMS& AConstantes) {
  // A stream that is too short or has another marker throws with AFlux unchanged; a marker alone
  // decodes to an empty string.
  if (AFlux.size() < 4 || AFlux.compare(0, 4, Marqueur(AConstantes.Marqueur)) != 0)
    throw EMauvaisFormat();
  std::string sortie;
  sortie.reserve(AFlux.size() - 4);
  uint16_t etat = AConstantes.Graine;
  for (size_t i = 4; i < AFlux.size(); ++i) {
    const auto crypte = static_cast<uint8_t>(AFlux[i]);
    sortie.push_back(static_cast<char>(crypte ^ (etat >> 8)));
    etat = EtatSuivant(etat, crypte, AConstantes);
  }
  AFlux = std::move(sortie);
}

}  // namespace calvane
