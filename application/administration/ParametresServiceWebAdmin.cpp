#include "application/administration/ParametresServiceWebAdmin.h"

#include <charconv>

#include "foundation/formatage/XmlUtilitaire.h"

namespace calvane {

namespace {

constexpr std::string_view KSectionServiceWebAdmin = "PARAMETRESSERVICEWEBADMIN";
constexpr std::string_view KAdministrable = "ADMINISTRABLE";
constexpr std::string_view KPortTcp = "PORTTCP";

int64_t EntierOuZero(const std::string& ATexte) {
  int64_t valeur = 0;
  const auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), valeur);
  return erreur == std::errc() && fin == ATexte.data() + ATexte.size() ? valeur : 0;
}

}  // namespace

TParametresServiceWebAdmin::TParametresServiceWebAdmin(
    TRef<IPersistanceParametresApplicatif> AParametres)
    : FParametres(std::move(AParametres)) {
  if (!FParametres) return;
  TNoeudXml section;
  int32_t version = 0;
  bool depuisDefauts = false;
  if (!FParametres->ChercherElement(KSectionServiceWebAdmin, section, version, depuisDefauts) ||
      !section)
    return;
  std::string texte;
  if (TXmlUtilitaire::GetNoeudTexte(texte, section, KAdministrable))
    FAdministrable = EntierOuZero(texte) != 0;
  TXmlUtilitaire::GetNoeudTexte(FPortTcp, section, KPortTcp);
}

void TParametresServiceWebAdmin::SetPortTcp(const std::string& APortTcp) {
  FPortTcp = APortTcp;
  Sauver();
}

void TParametresServiceWebAdmin::SetAdministrable(bool AAdministrable) {
  FAdministrable = AAdministrable;
  Sauver();
}

void TParametresServiceWebAdmin::Sauver() {
  if (!FParametres) return;
  TNoeudXml section;
  FParametres->ObtenirElement(KSectionServiceWebAdmin, 1, section, true);
  if (!section) return;
  if (FAdministrable) TXmlUtilitaire::CreerNoeudTexte(section, KAdministrable, "1");
  TXmlUtilitaire::CreerNoeudTexte(section, KPortTcp, FPortTcp);
  FParametres->Sauver();
}

}  // namespace calvane
