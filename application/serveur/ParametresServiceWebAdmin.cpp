/*
 * Keeps the console's two settings in memory and mirrors them to an XML section, loading once and
 * rewriting both at each change.
 */
#include "application/serveur/ParametresServiceWebAdmin.h"

#include "http/texte/XmlUtilitaire.h"

namespace calvane {

namespace {

// Any other spelling, "TRUE" or an empty text included, reads as false.
bool LireBooleen(const std::string& ATexte) {
  return ATexte == "1" || ATexte == "-1" || ATexte == "true" || ATexte == "True";
}

}  // namespace

TParametresServiceWebAdmin::TParametresServiceWebAdmin(
    TRef<IPersistanceParametresApplicatif> APersistance)
    : FPersistance(std::move(APersistance)) {
  Charger();
}

void TParametresServiceWebAdmin::SetAdministrable(bool AValeur) {
  FAdministrable = AValeur;
  Sauver();
}

void TParametresServiceWebAdmin::SetPortTCP(const std::string& AValeur) {
  FPortTCP = AValeur;
  Sauver();
}

void TParametresServiceWebAdmin::Charger() {
  // Without storage the object still works, holding its values in memory only.
  if (!FPersistance) return;
  TNoeudXml section;
  int32_t version = 0;
  bool depuisDefauts = false;
  // Leaving here keeps the initial values: not administrable, empty port.
  if (!FPersistance->ChercherElement(KSection, section, version, depuisDefauts) || !section) return;
  std::string texte;
  if (TXmlUtilitaire::GetNoeudTexte(texte, section, "ADMINISTRABLE"))
    FAdministrable = LireBooleen(texte);
  // Each node is optional; a missing one leaves its field unchanged.
  if (TXmlUtilitaire::GetNoeudTexte(texte, section, "PORTTCP")) FPortTCP = texte;
  if (depuisDefauts) Sauver();
}

void TParametresServiceWebAdmin::Sauver() {
  if (!FPersistance) return;
  TNoeudXml section;
  FPersistance->ObtenirElement(KSection, 1, section, true);
  if (!section) return;
  // Both values are written whichever setter ran, so the fields must already hold the loaded ones.
  TXmlUtilitaire::CreerNoeudTexte(section, "ADMINISTRABLE", FAdministrable ? "1" : "0");
  TXmlUtilitaire::CreerNoeudTexte(section, "PORTTCP", FPortTCP);
  FPersistance->Sauver();
}

}  // namespace calvane
