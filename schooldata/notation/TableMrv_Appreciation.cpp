#include "schooldata/notation/TableMrv_Appreciation.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiAppreciation::TXiAppreciation(TXiEleve& AEleves, TXiClasse& AClasses, TXiService& AServices,
                                 TXiPeriodeNotation& APeriodes)
    : FEleves(AEleves), FClasses(AClasses), FServices(AServices), FPeriodes(APeriodes) {
  FIndexCle = CreerIndex(
      true, {"NumeroEleve", "NumeroClasse", "NumeroService", "NumeroPeriodeNotation", "Rang"});
  FIndexService = CreerIndex(false, {"NumeroService"});
  FIndexEleveService = CreerIndex(false, {"NumeroEleve", "NumeroService"});
  FIndexPeriode = CreerIndex(false, {"NumeroPeriodeNotation"});
  FIndexClasse = CreerIndex(false, {"NumeroClasse", "NumeroPeriodeNotation", "Rang"});
}

void TXiAppreciation::DeclarerReferencements() {
  DeclarerReferencement("NumeroClasse", &FClasses, false);
  DeclarerReferencement("NumeroEleve", &FEleves, true);
  DeclarerReferencement("NumeroPeriodeNotation", &FPeriodes, true);
  DeclarerReferencement("NumeroService", &FServices, true);
}

void EnregistrerTableMrv_Appreciation(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiAppreciation>([](TBaseXi& ABase) {
    return CreerPossede<TXiAppreciation>(
        TableDeBase<TXiEleve>(ABase), TableDeBase<TXiClasse>(ABase), TableDeBase<TXiService>(ABase),
        TableDeBase<TXiPeriodeNotation>(ABase));
  });
}

}  // namespace calvane
