/*
 * Implements the relation between pupils and the services of a period, one row holding the
 * credits. Both searches fill a key record and hand it to the index built on the same columns.
 */
#include "schooldata/eleves/TableMrv_ECTSEleve.h"

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiECTSEleve::TXiECTSEleve(TXiEleve& AEleves, TXiRelationPeriodeNotationService& AServicesPeriode)
    : FEleves(AEleves), FServicesPeriode(AServicesPeriode) {
  // The pair is the key ChercherECTS relies on to get a single row; the index below leaves the
  // pupil out, so one service can list several.
  FIndexEleveService = CreerIndex(true, {"NumeroEleve", "NumeroRelationPeriodeNotationService"});
  FIndexService = CreerIndex(false, {"NumeroRelationPeriodeNotationService"});
}

void TXiECTSEleve::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroRelationPeriodeNotationService", &FServicesPeriode, false);
}

uint32_t TXiECTSEleve::ChercherECTS(uint32_t AEleve, uint32_t ARelationPeriodeNotationService) {
  TypeECTSEleve cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroRelationPeriodeNotationService = ARelationPeriodeNotationService;
  // The count passed matches the two columns of the index, both filled above.
  return FIndexEleveService->ChercherNumero(cle, 2);
}

std::vector<uint32_t> TXiECTSEleve::ECTSDeService(uint32_t ARelationPeriodeNotationService) {
  TypeECTSEleve cle;
  // NumeroEleve stays 0 here, which is harmless because FIndexService does not contain that
  // column.
  cle.NumeroRelationPeriodeNotationService = ARelationPeriodeNotationService;
  return FIndexService->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiECTSEleve> TXiECTSEleve::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiECTSEleve>(TableDeBase<TXiEleve>(ABase),
                                    TableDeBase<TXiRelationPeriodeNotationService>(ABase));
}

}  // namespace calvane
