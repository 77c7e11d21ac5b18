/*
 * Draws, stores and reloads an RSA key pair, and enciphers or deciphers short messages with it.
 * Numbers live in memory as little-endian word arrays, while the key generator and the file use
 * big-endian bytes, so two helpers convert at that border. ChargerOuCreer reads the file if it can
 * and otherwise calls Generer and saves the result; a file that is read but incomplete raises
 * instead of being replaced.
 */
#include "application/telechargement/CleCacheRuzBase.h"

#include <sstream>

#include "foundation/texte/Hexa.h"
#include "http/rsa/ChiffrementRsa.h"
#include "platform/crypto/GenerationRsa.h"
#include "platform/erreurs/Exception.h"
#include "platform/fichiers/Arborescence.h"
#include "platform/fichiers/FichierPrive.h"

namespace calvane {

namespace {

using TNombre = std::array<uint32_t, TCleCacheRuzBase::KMots>;
// 4 x 64 = 256 bytes, the width of the modulus and of an enciphered block.
constexpr size_t kOctets = 4 * TCleCacheRuzBase::KMots;

// Index i counts from the least significant byte, the last of the input. The bytes 01 00 01 give i
// = 0 and i = 2 a value of 1, so word 0 becomes 0x00010001 = 65537. Short input leaves the high
// words at zero; bytes beyond the 256 lowest are ignored.
TNombre DepuisGrandBoutiste(const std::vector<uint8_t>& AOctets) {
  TNombre nombre{};
  for (size_t i = 0; i < AOctets.size() && i < kOctets; ++i) {
    const size_t rang = AOctets.size() - 1 - i;
    nombre[i / 4] |= static_cast<uint32_t>(AOctets[rang]) << (8 * (i % 4));
  }
  return nombre;
}

// The result has a fixed width: 65537 comes out as 253 zero bytes followed by 01 00 01.
// ChargerOuCreer depends on this, as it accepts only full-length lines.
std::vector<uint8_t> EnGrandBoutiste(const TNombre& ANombre) {
  std::vector<uint8_t> octets(kOctets);
  for (size_t i = 0; i < octets.size(); ++i)
    octets[octets.size() - 1 - i] = static_cast<uint8_t>(ANombre[i / 4] >> (8 * (i % 4)));
  return octets;
}

}  // namespace

TCleCacheRuzBase TCleCacheRuzBase::Generer() {
  std::vector<uint8_t> module, exposantPublic, exposantPrive;
  GenererPaireRsa(kOctets * 8, module, exposantPublic, exposantPrive);
  TCleCacheRuzBase cle;
  cle.Module = DepuisGrandBoutiste(module);
  cle.ExposantPublic = DepuisGrandBoutiste(exposantPublic);
  cle.ExposantPrive = DepuisGrandBoutiste(exposantPrive);
  return cle;
}

TCleCacheRuzBase TCleCacheRuzBase::ChargerOuCreer(const std::string& ANomFichier) {
  std::string contenu;
  if (LireFichier(ANomFichier, contenu)) {
    TCleCacheRuzBase cle;
    std::istringstream lignes(contenu);
    std::string ligne;
    // One bit for each number found: N sets 1, E sets 2, D sets 4. Only 7 means that the three are
    // present; the order of the lines is free and a repeated letter keeps its last value.
    int lus = 0;
    while (std::getline(lignes, ligne)) {
      // A valid line is a letter, '=' and 512 hexadecimal digits, 514 characters in all. Other
      // lines are skipped here, and a number lost that way is caught by the test of lus.
      if (ligne.size() != 2 + 2 * kOctets || ligne[1] != '=') continue;
      std::vector<uint8_t> octets(kOctets);
      if (!HexaVersOctetsSansErreur(std::string_view(ligne).substr(2), octets.data(), kOctets))
        continue;
      if (ligne[0] == 'N') cle.Module = DepuisGrandBoutiste(octets), lus |= 1;
      if (ligne[0] == 'E') cle.ExposantPublic = DepuisGrandBoutiste(octets), lus |= 2;
      if (ligne[0] == 'D') cle.ExposantPrive = DepuisGrandBoutiste(octets), lus |= 4;
    }
    if (lus != 7) throw Exception("Clé du cache de la base illisible : " + ANomFichier);
    return cle;
  }
  TCleCacheRuzBase cle = Generer();
  std::string texte;
  for (const auto& [nom, nombre] :
       {std::pair{'N', &cle.Module}, {'E', &cle.ExposantPublic}, {'D', &cle.ExposantPrive}}) {
    const std::vector<uint8_t> octets = EnGrandBoutiste(*nombre);
    texte += nom;
    texte += '=';
    texte += HexaDepuisOctets(octets.data(), octets.size());
    texte += '\n';
  }
  // A name without '/' lies in the current folder, so there is nothing to create.
  if (const size_t barre = ANomFichier.find_last_of('/'); barre != std::string::npos)
    arborescence::CreerDossiers(ANomFichier.substr(0, barre));
  // The new pair is returned only once stored: used without being saved, it would leave blocks
  // that no later start could decipher.
  if (!EcrireFichierPrive(ANomFichier, texte))
    throw Exception("Écriture de la clé du cache de la base impossible : " + ANomFichier);
  return cle;
}

std::vector<uint8_t> TCleCacheRuzBase::Chiffrer(const std::vector<uint8_t>& AMessage) const {
  return ChiffrerRsa(AMessage, ExposantPublic.data(), KMots, Module.data());
}

bool TCleCacheRuzBase::Dechiffrer(const std::vector<uint8_t>& ABloc,
                                  std::vector<uint8_t>& AMessage) const {
  // The size is checked before the RSA call, so a block of another length is an ordinary refusal.
  if (ABloc.size() != kOctets) return false;
  return EssayerDechiffrerRsa(ABloc, ExposantPrive.data(), Module.data(), AMessage, KMots);
}

}  // namespace calvane
