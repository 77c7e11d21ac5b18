#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiContrainteMatiereClasse::TXiContrainteMatiereClasse(TXiClasse& AClasses, TXiMatiere& AMatieres)
    : FClasses(AClasses), FMatieres(AMatieres) {
  FIndexClasse = CreerIndex(false, {"NumeroClasse"});
}

void TXiContrainteMatiereClasse::DeclarerReferencements() {
  DeclarerReferencement("NumeroClasse", &FClasses, true);
  DeclarerReferencement("NumeroMatiere1", &FMatieres, false);
  DeclarerReferencement("NumeroMatiere2", &FMatieres, false);
}

std::vector<uint32_t> TXiContrainteMatiereClasse::ContraintesDeClasse(uint32_t ANumeroClasse) {
  TypeContrainteMatiereClasse cle;
  cle.NumeroClasse = ANumeroClasse;
  return FIndexClasse->NumerosPourCle(cle, 1);
}

void EnregistrerTableMrv_ContrainteMatiereClasse(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiContrainteMatiereClasse>([](TBaseXi& ABase) {
    return CreerPossede<TXiContrainteMatiereClasse>(TableDeBase<TXiClasse>(ABase),
                                                    TableDeBase<TXiMatiere>(ABase));
  });
}

}  // namespace calvane
