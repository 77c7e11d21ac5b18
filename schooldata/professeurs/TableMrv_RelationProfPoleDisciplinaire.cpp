#include "schooldata/professeurs/TableMrv_RelationProfPoleDisciplinaire.h"

#include "schooldata/matieres/TableMrv_PoleDisciplinaire.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationProfPoleDisciplinaire::DeclarerReferencements() {
  DeclarerReferencement("NumeroProf", &FProfesseurs, false);
  DeclarerReferencement("NumeroPole", &FPoleDisciplinaires, false);
}

void EnregistrerTableMrv_RelationProfPoleDisciplinaire(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationProfPoleDisciplinaire>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationProfPoleDisciplinaire>(TableDeBase<TXiProfesseur>(ABase),
                                                          TableDeBase<TXiPoleDisciplinaire>(ABase));
  });
}

}  // namespace calvane
