#include "schooldata/professeurs/TableMrv_RelationProfNiveau.h"

#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationProfNiveau::DeclarerReferencements() {
  DeclarerReferencement("NumeroProf", &FProfesseurs, false);
  DeclarerReferencement("NumeroNiveau", &FNiveaux, false);
}

void EnregistrerTableMrv_RelationProfNiveau(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationProfNiveau>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationProfNiveau>(TableDeBase<TXiProfesseur>(ABase),
                                               TableDeBase<TXiNiveau>(ABase));
  });
}

}  // namespace calvane
