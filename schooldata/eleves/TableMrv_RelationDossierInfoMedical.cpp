/*
 * Attaches medical items to medical files and finds the links by file, by item or by exact pair.
 * Each search fills a blank row as its key and picks the index whose leading fields are those it
 * knows. DossierAInfo adds to the pair search a check that both ends still exist, which the other
 * searches leave to their callers.
 */
#include "schooldata/eleves/TableMrv_RelationDossierInfoMedical.h"

#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_InfoMedicale.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationDossierInfoMedical::TXiRelationDossierInfoMedical(TXiDossierMedical& ADossiers,
                                                             TXiInfoMedicale& AInfos)
    : FDossiers(ADossiers), FInfos(AInfos) {
  // An item is attached at most once to a file.
  FIndexDossier = CreerIndex(true, {"NumeroDossierMedical", "NumeroInfoMedicale"});
  // The item leads here, so its links can be listed without knowing the file; within an item they
  // follow the file number.
  FIndexInfo = CreerIndex(false, {"NumeroInfoMedicale", "NumeroDossierMedical"});
  // Groups the rows by confidentiality before file and item. Its pointer is not kept, as no method
  // of this class reads it.
  CreerIndex(true, {"Confidentiel", "NumeroDossierMedical", "NumeroInfoMedicale"});
}

void TXiRelationDossierInfoMedical::DeclarerReferencements() {
  DeclarerReferencement("NumeroDossierMedical", &FDossiers, false);
  DeclarerReferencement("NumeroInfoMedicale", &FInfos, false);
}

uint32_t TXiRelationDossierInfoMedical::RelationDeDossierEtInfo(uint32_t ADossier, uint32_t AInfo) {
  TypeRelationDossierInfoMedical cle;
  cle.NumeroDossierMedical = ADossier;
  cle.NumeroInfoMedicale = AInfo;
  // Both leading fields are compared, so at most one row can answer.
  return FIndexDossier->ChercherNumero(cle, 2);
}

std::vector<uint32_t> TXiRelationDossierInfoMedical::RelationsDeDossier(uint32_t ADossier) {
  TypeRelationDossierInfoMedical cle;
  cle.NumeroDossierMedical = ADossier;
  // A count of 1 leaves the item out of the comparison and returns every link of the file.
  return FIndexDossier->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationDossierInfoMedical::RelationsDInfo(uint32_t AInfo) {
  TypeRelationDossierInfoMedical cle;
  cle.NumeroInfoMedicale = AInfo;
  return FIndexInfo->NumerosPourCle(cle, 1);
}

// The item comes before the file here, the reverse of RelationDeDossierEtInfo. Both are plain
// numbers, so a swap would compile unnoticed.
bool TXiRelationDossierInfoMedical::DossierAInfo(uint32_t AInfo, uint32_t ADossier) {
  // A stale row left by a deleted item or file joins nothing.
  return FInfos.ArticleExiste(AInfo) && FDossiers.ArticleExiste(ADossier) &&
         RelationDeDossierEtInfo(ADossier, AInfo) != 0;
}

std::unique_ptr<TXiRelationDossierInfoMedical> TXiRelationDossierInfoMedical::CreerDansBase(
    TBaseXi& ABase) {
  // The arguments follow the constructor's order, files then items.
  return CreerPossede<TXiRelationDossierInfoMedical>(TableDeBase<TXiDossierMedical>(ABase),
                                                     TableDeBase<TXiInfoMedicale>(ABase));
}

}  // namespace calvane
