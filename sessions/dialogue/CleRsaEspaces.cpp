/*
 * Keeps the RSA key pair of the spaces in a text file, creating it when the file cannot be read,
 * and uses it to publish the public half and decipher base64 texts. In memory each number is an
 * array of 32-bit words, least significant first. Key generation and the file use big-endian
 * bytes, while publishing uses little-endian ones, so the helpers convert at each boundary.
 */
#include "sessions/dialogue/CleRsaEspaces.h"

#include <filesystem>
#include <sstream>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Hexa.h"
#include "http/navigateur/RSAPubliqueHttp.h"
#include "http/rsa/ChiffrementRsa.h"
#include "platform/crypto/GenerationRsa.h"
#include "platform/fichiers/FichierPrive.h"
#include "sessions/cryptage/Base64.h"

namespace calvane {

namespace {

using TNombre = std::array<uint32_t, TCleRsaEspaces::KMots>;

// The bytes 01 00 01 give 0x00010001, that is 65537, in word 0. A short input leaves the upper
// words at zero; bytes beyond the array's size, the most significant ones, are ignored.
TNombre DepuisGrandBoutiste(const std::vector<uint8_t>& AOctets) {
  TNombre nombre{};
  for (size_t i = 0; i < AOctets.size() && i < 4 * TCleRsaEspaces::KMots; ++i) {
    size_t rang = AOctets.size() - 1 - i;  // byte i from the least significant end
    nombre[i / 4] |= static_cast<uint32_t>(AOctets[rang]) << (8 * (i % 4));
  }
  return nombre;
}

// The width is fixed, with leading zeros for small numbers, because ChargerOuCreer accepts lines
// of one exact length.
std::vector<uint8_t> EnGrandBoutiste(const TNombre& ANombre) {
  std::vector<uint8_t> octets(4 * TCleRsaEspaces::KMots);
  for (size_t i = 0; i < octets.size(); ++i)
    octets[octets.size() - 1 - i] = static_cast<uint8_t>(ANombre[i / 4] >> (8 * (i % 4)));
  return octets;
}

std::array<uint8_t, 128> PetitBoutiste(const TNombre& ANombre) {
  std::array<uint8_t, 128> octets{};
  for (size_t i = 0; i < octets.size(); ++i)
    octets[i] = static_cast<uint8_t>(ANombre[i / 4] >> (8 * (i % 4)));
  return octets;
}

}  // namespace

TCleRsaEspaces TCleRsaEspaces::Generer() {
  std::vector<uint8_t> module, exposantPublic, exposantPrive;
  GenererPaireRsa(4 * KMots * 8, module, exposantPublic, exposantPrive);
  TCleRsaEspaces cle;
  cle.Module = DepuisGrandBoutiste(module);
  cle.ExposantPublic = DepuisGrandBoutiste(exposantPublic);
  cle.ExposantPrive = DepuisGrandBoutiste(exposantPrive);
  return cle;
}

TCleRsaEspaces TCleRsaEspaces::ChargerOuCreer(const std::string& ANomFichier) {
  std::string contenu;
  if (LireFichier(ANomFichier, contenu)) {
    TCleRsaEspaces cle;
    std::istringstream lignes(contenu);
    std::string ligne;
    // One bit per number found: N is 1, E is 2 and D is 4, so 7 means all three. Lines may come in
    // any order, and a repeated one replaces the earlier value.
    int lus = 0;
    while (std::getline(lignes, ligne)) {
      // A usable line is a letter, "=" and 256 digits for 128 bytes; others are skipped without
      // error.
      if (ligne.size() != 2 + 256 || ligne[1] != '=') continue;
      std::vector<uint8_t> octets(128);
      if (!HexaVersOctetsSansErreur(std::string_view(ligne).substr(2), octets.data(), 128))
        continue;
      if (ligne[0] == 'N') cle.Module = DepuisGrandBoutiste(octets), lus |= 1;
      if (ligne[0] == 'E') cle.ExposantPublic = DepuisGrandBoutiste(octets), lus |= 2;
      if (ligne[0] == 'D') cle.ExposantPrive = DepuisGrandBoutiste(octets), lus |= 4;
    }
    // A file that was read but is incomplete raises an exception rather than being overwritten
    // with a new pair, which could not decipher texts made for the old one.
    if (lus != 7) throw Exception("Clé RSA des espaces illisible : " + ANomFichier);
    return cle;
  }
  TCleRsaEspaces cle = Generer();
  std::string texte;
  auto ecrire = [&](char ANom, const TNombre& ANombre) {
    std::vector<uint8_t> octets = EnGrandBoutiste(ANombre);
    texte += ANom;
    texte += '=';
    texte += HexaDepuisOctets(octets.data(), octets.size());
    texte += '\n';
  };
  ecrire('N', cle.Module);
  ecrire('E', cle.ExposantPublic);
  ecrire('D', cle.ExposantPrive);
  std::error_code erreur;
  std::filesystem::path chemin(ANomFichier);
  // The error code is not examined: if the folder is still missing, the write below fails and
  // raises.
  if (chemin.has_parent_path()) std::filesystem::create_directories(chemin.parent_path(), erreur);
  if (!EcrireFichierPrive(ANomFichier, texte))
    throw Exception("Écriture de la clé RSA des espaces impossible : " + ANomFichier);
  return cle;
}

std::vector<uint8_t> TCleRsaEspaces::DechiffrerBase64(const std::string& ATexte) const {
  std::string octets;
  if (!DecoderBase64(ATexte, octets)) throw Exception("Erreur de déchiffrement.");
  std::vector<uint8_t> bloc =
      CadrerBlocRsa(std::vector<uint8_t>(octets.begin(), octets.end()), KMots);
  return DechiffrerRsa(bloc, ExposantPrive.data(), Module.data(), KMots);
}

void TCleRsaEspaces::Publier() const {
  TRSAPubliqueHttp::Initialiser(ModuleOctets(), ExposantPublicOctets());
}

std::array<uint8_t, 128> TCleRsaEspaces::ModuleOctets() const {
  return PetitBoutiste(Module);
}
std::array<uint8_t, 128> TCleRsaEspaces::ExposantPublicOctets() const {
  return PetitBoutiste(ExposantPublic);
}

}  // namespace calvane
