#include "schooldata/contacts/TableMrv_Civilite.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiCivilite::TXiCivilite() {
  FIndexNom = CreerIndex(true, {"Nom"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiCivilite::PredicatIndexOrigine);
}

int32_t TXiCivilite::PredicatIndexOrigine(const TypeCivilite& ACivilite) const {
  return ACivilite.OrigineCreation == OCC_Utilisateur ? modeNonIndexe : modeUnique;
}

uint32_t TXiCivilite::CiviliteDeNom(const std::string& ANom) {
  TypeCivilite cle;
  cle.Nom = ANom;
  return FIndexNom->ChercherNumero(cle);
}

std::string TXiCivilite::NomDeCivilite(uint32_t ACivilite) const {
  TypeCivilite civilite;
  LireArticleSiExistant(ACivilite, civilite);
  return civilite.Nom;
}

}  // namespace calvane
