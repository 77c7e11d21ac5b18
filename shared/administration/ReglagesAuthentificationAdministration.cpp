/*
 * Holds one process-wide pair of values, the envelope key and the challenge marker, behind
 * accessor functions. The pair starts with the built-in values; the setters change one member, and
 * loading a file replaces both together after the whole text has been read. Changes belong to
 * start-up, before either value is used, because the two ends of the pipe must agree.
 */
#include "shared/administration/ReglagesAuthentificationAdministration.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

#include "foundation/objet/Guid.h"
#include "platform/dossiers/Dossiers.h"
#include "platform/erreurs/Exception.h"
#include "platform/fichiers/FichierPrive.h"

namespace calvane {

namespace {

// {2F6C0B84-9E1D-47A3-B852-6D04E9A1C3F5} in its binary layout.
constexpr TypeCleEnveloppeAdministration kCleEnveloppeIntegree = {
    0x84, 0x0B, 0x6C, 0x2F, 0x1D, 0x9E, 0xA3, 0x47, 0xB8, 0x52, 0x6D, 0x04, 0xE9, 0xA1, 0xC3, 0xF5};
constexpr uint32_t kMarqueurDefiIntegre = 0x51A7C0DE;

struct TReglagesAuthentificationAdministration {
  TypeCleEnveloppeAdministration Cle = kCleEnveloppeIntegree;
  uint32_t Marqueur = kMarqueurDefiIntegre;
};

// The local static is built on the first call, so the settings exist even if asked for during
// static initialisation.
TReglagesAuthentificationAdministration& Reglages() {
  static TReglagesAuthentificationAdministration reglages;
  return reglages;
}

}  // namespace

// The reference points into the shared settings, so it shows a later change of key; copy it to
// keep a value.
const TypeCleEnveloppeAdministration& CleEnveloppeAdministration() {
  return Reglages().Cle;
}

void DefinirCleEnveloppeAdministration(const TypeCleEnveloppeAdministration& ACle) {
  Reglages().Cle = ACle;
}

uint32_t MarqueurDefiAdministration() {
  return Reglages().Marqueur;
}

void DefinirMarqueurDefiAdministration(uint32_t AMarqueur) {
  Reglages().Marqueur = AMarqueur;
}

void RetablirReglagesAuthentificationAdministrationIntegres() {
  // A default-constructed record takes its member initialisers, which are the built-in values.
  Reglages() = {};
}

std::string FichierReglagesAuthentificationAdministration() {
  return DossierConfiguration() + "/" + std::string(KNomFichierReglagesAdministration);
}

void ChargerReglagesAuthentificationAdministration(const std::string& AFichier) {
  // A negative mode leaves the current settings in force. Any group or other permission bit is
  // refused: 0600 passes, 0640 leaves 040 under the mask and raises.
  const int mode = ModeFichier(AFichier);
  if (mode < 0) return;
  // A secret that other accounts may read would open every server of the machine to them.
  if ((mode & 0077) != 0)
    throw Exception("Le fichier \"" + AFichier + "\" est lisible par d'autres comptes");
  std::string texte;
  if (!LireFichier(AFichier, texte)) throw Exception("Lecture impossible de \"" + AFichier + "\"");
  // Work goes on in a copy of the current settings, so a file that gives only one value keeps the
  // other, and an exception leaves the shared pair untouched.
  TReglagesAuthentificationAdministration lus = Reglages();
  std::istringstream flux(texte);
  for (std::string ligne; std::getline(flux, ligne);) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    const size_t egal = ligne.find('=');
    if (ligne.empty() || ligne.front() == '#' || egal == std::string::npos) continue;
    // Nothing is trimmed around the first '=', so "MarqueurDefi = 1" yields a key ending in a
    // space and is ignored.
    const std::string cle = ligne.substr(0, egal), valeur = ligne.substr(egal + 1);
    if (cle == "CleEnveloppe") {
      try {
        lus.Cle = TGUID::Depuis(valeur).Octets();
      } catch (const std::invalid_argument&) {
        throw Exception("CleEnveloppe incorrecte : " + valeur);
      }
    } else if (cle == "MarqueurDefi") {
      uint32_t marqueur = 0;
      // The digits are read in base 16 without a prefix: "1F" gives 31, while "0x1F" stops at the
      // 'x' and raises, as does a value beyond 32 bits.
      const auto [fin, erreur] =
          std::from_chars(valeur.data(), valeur.data() + valeur.size(), marqueur, 16);
      if (erreur != std::errc() || fin != valeur.data() + valeur.size() || valeur.empty())
        throw Exception("MarqueurDefi incorrect : " + valeur);
      lus.Marqueur = marqueur;
    }
  }
  Reglages() = lus;
}

}  // namespace calvane
