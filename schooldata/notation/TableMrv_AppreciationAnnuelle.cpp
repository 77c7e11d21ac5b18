#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiAppreciationAnnuelle::TXiAppreciationAnnuelle(TXiEleve& AEleves, TXiMetaMatiere& AMetaMatieres,
                                                 TXiNiveau& ANiveaux, TXiService& AServices)
    : FEleves(AEleves), FMetaMatieres(AMetaMatieres), FNiveaux(ANiveaux), FServices(AServices) {
  FIndexCle =
      CreerIndex(true, {"NumeroEleve", "NumeroNiveau", "NumeroMetaMatiere", "NumeroService"});
  FIndexEleveNiveauMetaMatiere =
      CreerIndex(false, {"NumeroEleve", "NumeroNiveau", "NumeroMetaMatiere"});
  FIndexService = CreerIndex(false, {"NumeroService"});
  FIndexEleveServiceMetaMatiere =
      CreerIndex(false, {"NumeroEleve", "NumeroService", "NumeroMetaMatiere"});
  FIndexMetaMatiere = CreerIndex(false, {"NumeroMetaMatiere"});
  FIndexNiveau = CreerIndex(false, {"NumeroNiveau"});
}

void TXiAppreciationAnnuelle::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroNiveau", &FNiveaux, false);
  DeclarerReferencement("NumeroMetaMatiere", &FMetaMatieres, true);
  DeclarerReferencement("NumeroService", &FServices, true);
}

std::vector<uint32_t> TXiAppreciationAnnuelle::ListerParEleveEtService(uint32_t AEleve,
                                                                       uint32_t AService) {
  TypeAppreciationAnnuelle cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroService = AService;
  return FIndexEleveServiceMetaMatiere->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiAppreciationAnnuelle::ListerParService(uint32_t AService) {
  TypeAppreciationAnnuelle cle;
  cle.NumeroService = AService;
  return FIndexService->NumerosPourCle(cle, 1);
}

void EnregistrerTableMrv_AppreciationAnnuelle(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiAppreciationAnnuelle>([](TBaseXi& ABase) {
    return CreerPossede<TXiAppreciationAnnuelle>(
        TableDeBase<TXiEleve>(ABase), TableDeBase<TXiMetaMatiere>(ABase),
        TableDeBase<TXiNiveau>(ABase), TableDeBase<TXiService>(ABase));
  });
}

}  // namespace calvane
