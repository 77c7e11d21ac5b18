#include "application/connexion/ParametresConnexionClientRiche.h"

#include "foundation/formatage/XmlUtilitaire.h"

namespace calvane {

TParametresConnexionClientRiche::TParametresConnexionClientRiche(
    TRef<IPersistanceParametresApplicatif> APersistance)
    : FPersistance(std::move(APersistance)) {
  if (!FPersistance) return;
  TNoeudXml section;
  int32_t version = 0;
  bool depuisDefauts = false;
  if (!FPersistance->ChercherElement(kSection, section, version, depuisDefauts) || !section) return;
  TXmlUtilitaire::GetNoeudTexte(FDesignation, section, "DESIGNATION");
  TXmlUtilitaire::GetNoeudTexte(FAdresseExterne, section, "ADRESSEEXTERNE");
  TXmlUtilitaire::GetNoeudTexte(FPortExterne, section, "PORTEXTERNE");
}

void TParametresConnexionClientRiche::Ecrire() {
  if (!FPersistance) return;
  TNoeudXml section;
  FPersistance->ObtenirElement(kSection, 1, section, true);
  TXmlUtilitaire::CreerNoeudTexte(section, "DESIGNATION", FDesignation);
  TXmlUtilitaire::CreerNoeudTexte(section, "ADRESSEEXTERNE", FAdresseExterne);
  TXmlUtilitaire::CreerNoeudTexte(section, "PORTEXTERNE", FPortExterne);
  FPersistance->Sauver();
}

void TParametresConnexionClientRiche::SetDesignation(const std::string& AValeur) {
  FDesignation = AValeur;
  Ecrire();
}

void TParametresConnexionClientRiche::SetAdresseExterne(const std::string& AValeur) {
  FAdresseExterne = AValeur;
  Ecrire();
}

void TParametresConnexionClientRiche::SetPortExterne(const std::string& AValeur) {
  FPortExterne = AValeur;
  Ecrire();
}

}  // namespace calvane
