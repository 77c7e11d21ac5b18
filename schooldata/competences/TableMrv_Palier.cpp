#include "schooldata/competences/TableMrv_Palier.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiPalier::TXiPalier() {
  // Label, code and order are not held unique: the referential's import
  // gives a stage the order of another before it moves the other away, and
  // callers make stages of one code. A look-up answers the lowest number.
  CreerIndex(false, {"Libelle"});
  FIndexCode = CreerIndex(false, {"Code"});
  FIndexOrdre = CreerIndex(false, {"Ordre"});
  FIndexIdLPC = CreerIndexFiltre({"IdLPC"}, &TXiPalier::PredicatIndexIdLPC);
}

uint32_t TXiPalier::ChercherParCode(const std::string& ACode) const {
  TypePalier cle;
  cle.Code = ACode;
  const std::vector<uint32_t> paliers = FIndexCode->NumerosPourCle(cle, 1);
  return paliers.empty() ? 0 : paliers.front();
}

uint32_t TXiPalier::ChercherParOrdre(int32_t AOrdre) const {
  TypePalier cle;
  cle.Ordre = AOrdre;
  const std::vector<uint32_t> paliers = FIndexOrdre->NumerosPourCle(cle, 1);
  return paliers.empty() ? 0 : paliers.front();
}

uint32_t TXiPalier::ChercherParIdLPC(const std::string& AIdLPC) const {
  if (AIdLPC.empty()) return 0;
  TypePalier cle;
  cle.IdLPC = AIdLPC;
  return FIndexIdLPC->ChercherNumero(cle);
}

void EnregistrerTableMrv_Palier(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiPalier>();
}

}  // namespace calvane
