#include "schooldata/competences/TableMrv_Palier.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiPalier::TXiPalier() {
  // Two stages never share a label, a code or an order: an exchange of
  // orders goes through a third, free one.
  CreerIndex(true, {"Libelle"});
  FIndexCode = CreerIndex(true, {"Code"});
  FIndexOrdre = CreerIndex(true, {"Ordre"});
  FIndexIdLPC = CreerIndexFiltre({"IdLPC"}, &TXiPalier::PredicatIndexIdLPC);
}

uint32_t TXiPalier::ChercherParCode(const std::string& ACode) const {
  TypePalier cle;
  cle.Code = ACode;
  return FIndexCode->ChercherNumero(cle, 1);
}

uint32_t TXiPalier::ChercherParOrdre(int32_t AOrdre) const {
  TypePalier cle;
  cle.Ordre = AOrdre;
  return FIndexOrdre->ChercherNumero(cle, 1);
}

uint32_t TXiPalier::ChercherParIdLPC(const std::string& AIdLPC) const {
  if (AIdLPC.empty()) return 0;
  TypePalier cle;
  cle.IdLPC = AIdLPC;
  return FIndexIdLPC->ChercherNumero(cle);
}

}  // namespace calvane
