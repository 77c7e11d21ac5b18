#include "schooldata/competences/TableMrv_SousItem.h"

#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiSousItem::TXiSousItem(TXiCompetence& ACompetences) : FCompetences(ACompetences) {
  CreerIndex(false, {"NumeroCompetence"});
  CreerIndex(true, {"Libelle", "NumeroCompetence"});
  FIndexCode = CreerIndexFiltre({"Code"}, &TXiSousItem::PredicatIndexCode);
  FIndexCompetenceOrdre = CreerIndex(true, {"NumeroCompetence", "Ordre"});
  CreerIndex(true, {"IdSousItem"});
  CreerIndex(false, {"Ordre"});
}

void TXiSousItem::DeclarerReferencements() {
  DeclarerReferencement("NumeroCompetence", &FCompetences, true);
}

uint32_t TXiSousItem::ChercherParCode(const std::string& ACode) {
  if (ACode.empty()) return 0;
  TypeSousItem cle;
  cle.Code = ACode;
  return FIndexCode->ChercherNumero(cle);
}

uint32_t TXiSousItem::ChercherSousItem(uint32_t ACompetence, int32_t AOrdre) {
  TypeSousItem cle;
  cle.NumeroCompetence = ACompetence;
  cle.Ordre = AOrdre;
  return FIndexCompetenceOrdre->ChercherNumero(cle);
}

std::vector<uint32_t> TXiSousItem::ListerSousItemsDeLaCompetence(uint32_t ACompetence) {
  TypeSousItem cle;
  cle.NumeroCompetence = ACompetence;
  return FIndexCompetenceOrdre->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiSousItem::ListerSousItemsDuPilierEtDuPalier(uint32_t APilier,
                                                                     uint32_t APalier) {
  std::vector<uint32_t> sousItems;
  for (uint32_t competence : FCompetences.ListerCompetencesDuPilierEtDuPalier(APilier, APalier))
    for (uint32_t sousItem : ListerSousItemsDeLaCompetence(competence))
      sousItems.push_back(sousItem);
  return sousItems;
}

std::unique_ptr<TXiSousItem> TXiSousItem::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiSousItem>(TableDeBase<TXiCompetence>(ABase));
}

}  // namespace calvane
