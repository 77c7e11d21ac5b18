/*
 * Loads the remembered server from its parameter section on construction and writes it back when a
 * new one is given. The getters are served from fields, so the file is read once. Memoriser
 * updates the fields and the file together.
 */
#include "application/connexion/ImplStockageConnexionServeurPourMaj.h"

#include <algorithm>

namespace calvane {

namespace {

// A missing child gives an empty text, just like an empty one, so a partly filled section can
// still be read.
std::string TexteFils(const TNoeudXml& AElement, const char* ANom) {
  const TNoeudXml fils = AElement.SelectionnerNoeud(ANom);
  return fils ? fils.Texte() : std::string();
}

void EcrireFils(TNoeudXml& AElement, const char* ANom, const std::string& ATexte) {
  TNoeudXml fils = AElement.CreerElement(ANom);
  fils.AjouterFils(fils.CreerTexte(ATexte));
  AElement.AjouterFils(fils);
}

}  // namespace

TStockageConnexionServeurPourMaj::TStockageConnexionServeurPourMaj(
    TRef<IPersistanceParametresApplicatif> APersistance)
    : FPersistance(std::move(APersistance)) {
  TNoeudXml section;
  int32_t version = 0;
  bool depuisDefauts = false;
  // Values that come only from the defaults do not count as remembered: the flag stays false and
  // the address and port stay empty.
  if (!FPersistance->ChercherElement(kSection, section, version, depuisDefauts) || depuisDefauts)
    return;
  // The flag is compared in lower case, so "True" and "TRUE" are accepted; any other text, "1"
  // included, reads as false.
  std::string drapeau = TexteFils(section, "INFOSMEMORISEES");
  std::transform(drapeau.begin(), drapeau.end(), drapeau.begin(), [](unsigned char ACaractere) {
    return static_cast<char>(std::tolower(ACaractere));
  });
  FInfosMemorisees = drapeau == "true";
  FAdresse = TexteFils(section, "ADRESSESERVEUR");
  FPort = TexteFils(section, "PORTTCPSERVEUR");
}

void TStockageConnexionServeurPourMaj::Memoriser(const std::string& AAdresse,
                                                 const std::string& APort) {
  // The fields are set before the file is touched, so the getters already answer the new server if
  // the persistence throws.
  FAdresse = AAdresse;
  FPort = APort;
  FInfosMemorisees = true;
  TNoeudXml section;
  FPersistance->ObtenirElement(kSection, 1, section, true);
  EcrireFils(section, "INFOSMEMORISEES", "true");
  EcrireFils(section, "ADRESSESERVEUR", FAdresse);
  EcrireFils(section, "PORTTCPSERVEUR", FPort);
  // The section is changed in memory first; this call comes last so that the three values are
  // saved together.
  FPersistance->Sauver();
}

}  // namespace calvane
