/*
 * Holds connection tokens in a map and judges by their age whether they still count. Creation
 * draws a pair of texts: the identification text is presented to verify the token, the
 * authentication text to consume it. Expired rows leave the map only when creating, verifying or
 * consuming purges it, so lookups by the other methods test the age themselves. The methods for
 * spaces convert to and from the short form and rely on the general ones.
 */
#include "sessions/authentification/GestionJetonConnexionUtilisateur.h"

#include <cmath>
#include <string_view>

#include "platform/aleatoire/OctetsAleatoires.h"

namespace calvane {

namespace {

constexpr std::string_view KAlphabetJetonConnexion =
    "23456789abcdefghjkmnpqrstuvwxyzABCDEFGHJKMNPQRSTUVWXYZ";

// Characters drawn without bias: bytes beyond the last whole multiple of the alphabet's
// size are drawn again.
std::string TirerJetonConnexion(size_t ALongueur) {
  const size_t taille = KAlphabetJetonConnexion.size();
  // With 54 characters, 256 % 54 is 40 and the limit is 216: bytes 0 to 215 give each character
  // exactly four chances, and 216 to 255 are skipped.
  const unsigned limite = 256 - 256 % taille;
  std::string texte;
  // A round of 32 bytes may yield too few usable ones, hence the loop; the length test inside
  // ignores the bytes left over once the text is full.
  while (texte.size() < ALongueur) {
    uint8_t octets[32];
    RemplirOctetsAleatoires(octets, sizeof octets);
    for (uint8_t octet : octets)
      if (octet < limite && texte.size() < ALongueur)
        texte += KAlphabetJetonConnexion[octet % taille];
  }
  return texte;
}

}  // namespace

TGestionJetonconnexionUtilisateur::TGestionJetonconnexionUtilisateur(
    const THorlogeSessions& AHorloge)
    : FHorloge(AHorloge) {}

std::string TGestionJetonconnexionUtilisateur::TexteAleatoireJeton() {
  return TirerJetonConnexion(8) + TirerJetonConnexion(8);
}

int64_t TGestionJetonconnexionUtilisateur::AgeEnSecondes(
    const TypeJetonconnexionUtilisateur& AJeton) const {
  // Dates count in days, hence the 86400. The small addition offsets floating-point rounding: a
  // difference computed as 119.9999999 seconds counts as 120, not 119.
  return static_cast<int64_t>(
      std::floor((FHorloge.Maintenant() - AJeton.DateDeCreationDuJeton) * 86400.0 + 1e-6));
}

bool TGestionJetonconnexionUtilisateur::EstVivant(
    const TypeJetonconnexionUtilisateur& AJeton) const {
  // Strictly less: with a lifetime of 120, a token is live at 119 seconds and no longer at 120.
  return AgeEnSecondes(AJeton) < static_cast<int64_t>(FDureeDeVie);
}

uint32_t TGestionJetonconnexionUtilisateur::NumeroParIdentification(
    const std::string& ATexte) const {
  // An empty text must match nothing, even a row whose text is empty. The 0 returned is never a
  // row number, so callers may pass it straight to find().
  if (ATexte.empty()) return 0;
  for (const auto& [numero, jeton] : FJetons)
    if (jeton.JetonIdentification == ATexte) return numero;
  return 0;
}

uint32_t TGestionJetonconnexionUtilisateur::NumeroParAuthentification(
    const std::string& ATexte) const {
  if (ATexte.empty()) return 0;
  for (const auto& [numero, jeton] : FJetons)
    if (jeton.JetonAuthentification == ATexte) return numero;
  return 0;
}

// Removes only rows older than the lifetime: at exactly 120 seconds of 120, a token is no longer
// live but its row stays for now. The count of tokens may thus include dead ones.
void TGestionJetonconnexionUtilisateur::Purger() {
  std::erase_if(FJetons, [this](const auto& AEntree) {
    return AgeEnSecondes(AEntree.second) > static_cast<int64_t>(FDureeDeVie);
  });
}

bool TGestionJetonconnexionUtilisateur::CreerJeton(
    const TypeJetonconnexionUtilisateur& ADescription, std::string& AJetonIdentification,
    std::string& AJetonAuthentification) {
  // Done first, so that expired rows neither hold a number nor take part in the duplicate search
  // below.
  Purger();
  TypeJetonconnexionUtilisateur jeton = ADescription;
  // The texts, date and validity of the description are replaced; its other fields are kept as
  // given.
  jeton.JetonIdentification = TexteAleatoireJeton();
  jeton.JetonAuthentification = TexteAleatoireJeton();
  jeton.DateDeCreationDuJeton = FHorloge.Maintenant();
  jeton.IdentifiantValide = true;
  // Cleared before the duplicate test, so that a refusal returns two empty texts.
  AJetonIdentification.clear();
  AJetonAuthentification.clear();
  if (NumeroParIdentification(jeton.JetonIdentification) != 0) return false;
  // Takes the lowest free number: with rows 1 and 3 present, the new one is 2. A number kept after
  // its token has gone may therefore come to name another token.
  uint32_t numero = 1;
  while (FJetons.contains(numero)) ++numero;
  // Copied out before the row is moved into the map, which may leave its texts empty.
  AJetonIdentification = jeton.JetonIdentification;
  AJetonAuthentification = jeton.JetonAuthentification;
  FJetons.emplace(numero, std::move(jeton));
  return true;
}

bool TGestionJetonconnexionUtilisateur::InvaliderIdentifiant(uint32_t ANumero) {
  auto trouve = FJetons.find(ANumero);
  if (trouve == FJetons.end() || !EstVivant(trouve->second)) return false;
  // Only the identification text stops working; the row stays, and its authentication text can
  // still be consumed.
  trouve->second.IdentifiantValide = false;
  return true;
}

bool TGestionJetonconnexionUtilisateur::VerifierJeton(const std::string& AJetonIdentification,
                                                      TypeJetonconnexionUtilisateur& AJeton,
                                                      uint32_t& ANumero) {
  // Reset first, so that a refused text returns a default token dated now, and number 0.
  AJeton = TypeJetonconnexionUtilisateur{};
  AJeton.DateDeCreationDuJeton = FHorloge.Maintenant();
  ANumero = 0;
  bool resultat = false;
  if (EstJetonIdentificationValide(AJetonIdentification)) {
    ANumero = NumeroParIdentification(AJetonIdentification);
    // The validity test has just found this text, so the number exists and at() does not throw.
    AJeton = FJetons.at(ANumero);
    resultat = true;
    // The caller has its copy by now; for such a token, the number returned no longer names a row.
    if (AJeton.SeulementPourIdentification) FJetons.erase(ANumero);
  }
  Purger();
  return resultat;
}

bool TGestionJetonconnexionUtilisateur::ConsommerJeton(const std::string& AJetonAuthentification) {
  bool resultat = false;
  // An unknown or empty text gives 0, which no row bears, so the search ends at end().
  auto trouve = FJetons.find(NumeroParAuthentification(AJetonAuthentification));
  if (trouve != FJetons.end() && EstVivant(trouve->second)) {
    // Erased on success, so a second call with the same text fails.
    FJetons.erase(trouve);
    resultat = true;
  }
  Purger();
  return resultat;
}

std::string TGestionJetonconnexionUtilisateur::GetJetonAuthentification(uint32_t ANumero) {
  auto trouve = FJetons.find(ANumero);
  if (trouve == FJetons.end() || !EstVivant(trouve->second)) return TexteAleatoireJeton();
  return trouve->second.JetonAuthentification;
}

bool TGestionJetonconnexionUtilisateur::EstJetonIdentificationValide(
    const std::string& AJetonIdentification) {
  auto trouve = FJetons.find(NumeroParIdentification(AJetonIdentification));
  return trouve != FJetons.end() && EstVivant(trouve->second) && trouve->second.IdentifiantValide;
}

bool TGestionJetonconnexionUtilisateur::EstJetonValide(uint32_t ANumero) {
  auto trouve = FJetons.find(ANumero);
  return trouve != FJetons.end() && EstVivant(trouve->second);
}

bool TGestionJetonconnexionUtilisateur::CreerJetonEspace(
    const TypeMrvJetonConnexionUtilisateur& AJeton, std::string& AJetonIdentification,
    std::string& AJetonAuthentification) {
  // SeulementPourIdentification keeps its default of false, so verifying a token made here does
  // not remove it. The Authentifiant given is ignored, as a fresh text is drawn.
  TypeJetonconnexionUtilisateur description;
  description.NumeroUtilisateur = AJeton.NumeroArticleUtilisateur;
  description.GenreUtilisateur = AJeton.GenreUtilisateur;
  description.GenreEspace = AJeton.GenreEspace;
  description.ModaliteAcces = AJeton.ModaliteAcces;
  description.PageValide = AJeton.PageValide;
  description.IdentifiantCasEnAttente = AJeton.IdentifiantCasEnAttente;
  return CreerJeton(description, AJetonIdentification, AJetonAuthentification);
}

bool TGestionJetonconnexionUtilisateur::VerifierJetonEspace(
    const std::string& AJetonIdentification, TypeMrvJetonConnexionUtilisateur& AJeton,
    uint32_t& ANumero) {
  TypeJetonconnexionUtilisateur jeton;
  // The fields are copied whatever the result; on refusal they are defaults, among them PageValide
  // at true, so the caller must test the result first.
  bool resultat = VerifierJeton(AJetonIdentification, jeton, ANumero);
  AJeton.NumeroArticleUtilisateur = jeton.NumeroUtilisateur;
  AJeton.GenreUtilisateur = jeton.GenreUtilisateur;
  AJeton.GenreEspace = jeton.GenreEspace;
  AJeton.ModaliteAcces = jeton.ModaliteAcces;
  AJeton.Authentifiant = jeton.JetonAuthentification;
  AJeton.PageValide = jeton.PageValide;
  AJeton.IdentifiantCasEnAttente = jeton.IdentifiantCasEnAttente;
  return resultat;
}

uint32_t TGestionJetonconnexionUtilisateur::NumeroUtilisateurDuJeton(uint32_t ANumero) {
  auto trouve = FJetons.find(ANumero);
  return trouve != FJetons.end() && EstVivant(trouve->second) ? trouve->second.NumeroUtilisateur
                                                              : 0;
}

bool TGestionJetonconnexionUtilisateur::PrendreIdentifiantCasEnAttente(
    const std::string& AIdentifiantCas, TDateTime& AExpiration) {
  AExpiration = 0;
  if (AIdentifiantCas.empty()) return false;
  for (auto& [numero, jeton] : FJetons) {
    if (jeton.IdentifiantCasEnAttente != AIdentifiantCas || !EstVivant(jeton)) continue;
    // Emptied in place so that it is given only once; the token itself stays usable.
    jeton.IdentifiantCasEnAttente.clear();
    // Seconds brought back to days: 120 / 86400 adds about 0.00139 day to the creation date. The
    // lifetime is the one in force now, not at creation.
    AExpiration = jeton.DateDeCreationDuJeton + FDureeDeVie / 86400.0;
    return true;
  }
  return false;
}

}  // namespace calvane
