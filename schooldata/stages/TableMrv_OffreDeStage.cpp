/*
 * Stores the internship offers that link a company, a kind and a subject of internship. Each
 * lookup fills one field of a blank key and matches it against the index that begins with that
 * field. The results are row numbers of offers, to be read from the table afterwards.
 */
#include "schooldata/stages/TableMrv_OffreDeStage.h"

#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiOffreDeStage::TXiOffreDeStage(TXiEntreprise& AEntreprises, TXiTypeDeStage& ATypesDeStage,
                                 TXiSujetDeStage& ASujetsDeStage)
    : FEntreprises(AEntreprises), FTypesDeStage(ATypesDeStage), FSujetsDeStage(ASujetsDeStage) {
  // The same two fields are indexed in both orders because a lookup can match only leading fields:
  // this one serves OffresDEntreprise, the next OffresDeTypeDeStage. The second field sorts the
  // offers found.
  FIndexEntreprise = CreerIndex(false, {"NumeroEntreprise", "NumeroTypeDeStage"});
  FIndexType = CreerIndex(false, {"NumeroTypeDeStage", "NumeroEntreprise"});
  FIndexSujet = CreerIndex(false, {"NumeroSujetDeStage"});
}

void TXiOffreDeStage::DeclarerReferencements() {
  DeclarerReferencement("NumeroEntreprise", &FEntreprises, false);
  DeclarerReferencement("NumeroSujetDeStage", &FSujetsDeStage, false);
  DeclarerReferencement("NumeroTypeDeStage", &FTypesDeStage, false);
}

std::vector<uint32_t> TXiOffreDeStage::OffresDEntreprise(uint32_t AEntreprise) {
  TypeOffreDeStage cle;
  cle.NumeroEntreprise = AEntreprise;
  // One field is matched, so the 0 left in NumeroTypeDeStage does not restrict the search.
  return FIndexEntreprise->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiOffreDeStage::OffresDeTypeDeStage(uint32_t ATypeDeStage) {
  TypeOffreDeStage cle;
  cle.NumeroTypeDeStage = ATypeDeStage;
  return FIndexType->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiOffreDeStage::OffresDeSujetDeStage(uint32_t ASujetDeStage) {
  TypeOffreDeStage cle;
  cle.NumeroSujetDeStage = ASujetDeStage;
  return FIndexSujet->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiOffreDeStage> TXiOffreDeStage::CreerDansBase(TBaseXi& ABase) {
  // The tables are passed in the constructor's order: companies, types, subjects.
  return CreerPossede<TXiOffreDeStage>(TableDeBase<TXiEntreprise>(ABase),
                                       TableDeBase<TXiTypeDeStage>(ABase),
                                       TableDeBase<TXiSujetDeStage>(ABase));
}

}  // namespace calvane
