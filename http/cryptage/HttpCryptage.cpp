/*
 * Makes and reads short enciphered texts in two ways. Gadget data is interleaved with random
 * letters and handed to the web cipher that the caller supplies, while calendar tokens and gadget
 * parameters are zero-filled decimal numbers put through AES as one 16-byte block and written in
 * hexadecimal. The calendar cipher is rebuilt from the given GUID at each call, but the two
 * parameter methods share one cipher held for the process. A reading method relies on the exact
 * layout of its writing method, so the two must change together.
 */
#include "http/cryptage/HttpCryptage.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Hexa.h"
#include "foundation/texte/Utf16.h"
#include "platform/aleatoire/OctetsAleatoires.h"
#include "platform/crypto/ChiffreurAES128.h"

namespace calvane {

namespace {

// Bytes 248 to 255 are drawn again, since they would favour the first eight letters. A byte of 200
// gives 200 % 62 = 14, the letter o.
char16_t LettreAleatoire() {
  // Rejection keeps the 62 letters equally likely.
  constexpr uint8_t KLimite = 248;  // 4 × 62
  uint8_t octet = 0;
  do RemplirOctetsAleatoires(&octet, 1);
  while (octet >= KLimite);
  return static_cast<char16_t>(THttpCryptage::KAlphabetAleas[octet % 62]);
}

// The first three fields go in low byte first, so a D1 of 0x7A3C5E91 gives 91 5E 3C 7A. Another
// order would make another key, and calendar links already given out could no longer be read.
TChiffreurAES128::TypeCle CleDuGuid(const TGUID& AGuid) {
  TChiffreurAES128::TypeCle cle{};
  for (int i = 0; i < 4; ++i) cle[i] = static_cast<uint8_t>(AGuid.D1 >> (8 * i));
  for (int i = 0; i < 2; ++i) cle[4 + i] = static_cast<uint8_t>(AGuid.D2 >> (8 * i));
  for (int i = 0; i < 2; ++i) cle[6 + i] = static_cast<uint8_t>(AGuid.D3 >> (8 * i));
  for (int i = 0; i < 8; ++i) cle[8 + i] = AGuid.D4[i];
  return cle;
}

// Longer text is cut at 16 bytes and shorter text is filled up with zero bytes, so the cipher gets
// exactly one block.
std::vector<uint8_t> SeizePremiersOctets(const std::string& ATexte) {
  std::vector<uint8_t> octets(16, 0);
  for (size_t i = 0; i < 16 && i < ATexte.size(); ++i) octets[i] = static_cast<uint8_t>(ATexte[i]);
  return octets;
}

std::string Chiffrer16(const TChiffreurAES128& AChiffreur, const std::string& AClair) {
  std::vector<uint8_t> chiffre = AChiffreur.ChiffrerPaddingMaison(SeizePremiersOctets(AClair));
  return HexaDepuisOctets(chiffre.data(), chiffre.size());
}

std::string Dechiffrer16(const TChiffreurAES128& AChiffreur, const std::string& AChiffre) {
  std::string hexa = AChiffre;
  // Raised to upper case first, so that a token reads the same in either case.
  for (char& c : hexa)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  std::vector<uint8_t> octets(16);
  HexaVersOctets(hexa, octets.data(), octets.size());
  std::vector<uint8_t> clair = AChiffreur.DechiffrerPaddingMaison(octets);
  return std::string(clair.begin(), clair.end());
}

// The text read is deciphered from a token that anyone may send: the conversion error names
// no part of it, so that an error reply cannot serve as a deciphering oracle for the key.
int64_t EntierDecimal(std::string_view ATexte) {
  int64_t valeur = 0;
  const char* debut = ATexte.data();
  const char* fin = debut + ATexte.size();
  // from_chars takes a minus sign but no plus sign, so a leading plus is skipped here.
  if (debut != fin && *debut == '+') ++debut;
  // The whole text must be consumed: a trailing space or zero byte leaves the position short of
  // the end and raises.
  auto [position, erreur] = std::from_chars(debut, fin, valeur);
  if (debut == fin || erreur != std::errc() || position != fin)
    throw EConvertError("Le texte déchiffré n'est pas une valeur entière correcte");
  return valeur;
}

// Both parameter methods must come through this one instance, or a token could not be read back. A
// local static is built once even when several threads arrive together.
const TChiffreurAES128& ChiffreurParametre() {
  // A key drawn for this run only.
  static const TChiffreurAES128 chiffreur(TypeModeAES::ECB);
  return chiffreur;
}

}  // namespace

std::string THttpCryptage::EncrypterDonneesGadget(const std::string& ADonnees,
                                                  const std::string& ACle,
                                                  const TCryptageInternetAbstrait& ACryptage) {
  std::u16string texte = Utf8VersUtf16(ADonnees);
  std::u16string etale;
  etale.reserve(texte.size() * 2);
  for (char16_t c : texte) {
    etale.push_back(c);
    etale.push_back(LettreAleatoire());
  }
  return ACryptage.FluxCrypteString(Utf16VersUtf8(etale), ACle);
}

std::string THttpCryptage::DecrypterDonneesGadget(const std::string& ADonnees,
                                                  const std::string& ACle,
                                                  const TCryptageInternetAbstrait& ACryptage) {
  size_t longueur = Utf8VersUtf16(ADonnees).size();
  // A length of 48 passes (48 - 32 = 16), while 32 and 40 are turned away before any deciphering.
  if (longueur <= 32 || (longueur - 32) % 16 != 0) return {};
  std::u16string clair = Utf8VersUtf16(ACryptage.TryFluxDecrypteString(ADonnees, ACle));
  std::u16string texte;
  texte.reserve(clair.size() / 2);
  // Keeps indexes 0, 2, 4 and so on, dropping the random letters between them; a failed
  // deciphering gives an empty text and so no turns.
  for (size_t i = 0; i + 1 < clair.size(); i += 2) texte.push_back(clair[i]);
  return Utf16VersUtf8(texte);
}

// For example "abc" with "XY" gives "aXbYcX". With an empty AAleas the text comes back unpadded.
std::string THttpCryptage::AjouterAleas(const std::string& AChaineEntree,
                                        const std::string& AAleas) {
  std::u16string entree = Utf8VersUtf16(AChaineEntree);
  std::u16string aleas = Utf8VersUtf16(AAleas);
  std::u16string sortie;
  size_t rang = 0;
  for (char16_t c : entree) {
    sortie.push_back(c);
    if (aleas.empty()) continue;
    sortie.push_back(aleas[rang]);
    rang = (rang + 1) % aleas.size();
  }
  return Utf16VersUtf8(sortie);
}

bool THttpCryptage::SupprimerAleas(const std::string& AChaineEntree, int32_t ALongeurAleas,
                                   std::string& AAleas, std::string& AChaineSortie) {
  // Cleared before the input is read, so AChaineSortie must not be the same string object as
  // AChaineEntree.
  AChaineSortie.clear();
  if (ALongeurAleas <= 0) return false;
  const size_t longueur = static_cast<size_t>(ALongeurAleas);
  std::u16string entree = Utf8VersUtf16(AChaineEntree);
  std::u16string aleas = Utf8VersUtf16(AAleas);
  std::u16string sortie;
  bool complet = true;
  for (size_t position = 1; position <= entree.size(); ++position) {
    char16_t c = entree[position - 1];
    if (position % 2 == 1) {
      sortie.push_back(c);
    } else if (aleas.size() < longueur) {
      aleas.push_back(c);
    } else {
      // Position counts from 1, so position / 2 is the rank of the padding character, brought back
      // into 1 to longueur. For a length of 2, position 4 gives 2 % 2 = 0, hence rank 2, and
      // position 6 gives 3 % 2 = 1, hence rank 1.
      size_t k = (position / 2) % longueur;
      if (k == 0) k = longueur;
      if (aleas[k - 1] != c) {
        complet = false;
        break;
      }
    }
  }
  AAleas = Utf16VersUtf8(aleas);
  AChaineSortie = Utf16VersUtf8(sortie);
  return complet;
}

std::string THttpCryptage::ChiffrementIcal(int64_t ANumeroRessource, uint8_t AGenreRessource,
                                           const TGUID& ACleCalendrier) {
  char clair[48];
  // Fourteen digits of number and two of kind fill the block: number 1234 of kind 5 gives
  // "0000000000123405". This layout needs a number from 0 up to 14 digits and a kind of at most
  // 99.
  std::snprintf(clair, sizeof clair, "%.14lld%.2d", static_cast<long long>(ANumeroRessource),
                static_cast<int>(AGenreRessource));
  return Chiffrer16(TChiffreurAES128(CleDuGuid(ACleCalendrier), TypeModeAES::ECB), clair);
}

void THttpCryptage::DeChiffrementICal(const std::string& AChiffre, const TGUID& ACleCalendrier,
                                      int64_t& ANumeroRessource, uint8_t& AGenreRessource) {
  if (AChiffre.size() != 32) throw Exception("Erreur de déchiffrement ICAL");
  std::string clair =
      Dechiffrer16(TChiffreurAES128(CleDuGuid(ACleCalendrier), TypeModeAES::ECB), AChiffre);
  // Cuts at 14, the width that ChiffrementIcal gives the number.
  int64_t numero = EntierDecimal(std::string_view(clair).substr(0, 14));
  int64_t genre = EntierDecimal(std::string_view(clair).substr(14));
  if (genre < 0 || genre > 255)
    throw EConvertError("Le texte déchiffré n'est pas un genre de ressource");
  // Assigned only once both values are accepted, so an exception leaves the caller's variables as
  // they were.
  ANumeroRessource = numero;
  AGenreRessource = static_cast<uint8_t>(genre);
}

std::string THttpCryptage::EncrypterParametreGadget(int64_t ANumeroRessource) {
  char clair[32];
  // The number alone takes the 16 digits, so 42 gives "0000000000000042".
  std::snprintf(clair, sizeof clair, "%.16lld", static_cast<long long>(ANumeroRessource));
  return Chiffrer16(ChiffreurParametre(), clair);
}

int64_t THttpCryptage::DecrypterParametreGadget(const std::string& AParametre) {
  // Two digits for each of the 16 bytes of the block.
  if (AParametre.size() != 32) throw Exception("Erreur de déchiffrement");
  return EntierDecimal(Dechiffrer16(ChiffreurParametre(), AParametre));
}

}  // namespace calvane
