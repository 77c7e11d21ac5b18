#include "schooldata/professeurs/TableMrv_RelationProfesseurEtablissementVS.h"

#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationProfesseurEtablissementVS::DeclarerReferencements() {
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, false);
  DeclarerReferencement("NumeroEtablissement", &FEtablissements, false);
}

void EnregistrerTableMrv_RelationProfesseurEtablissementVS(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationProfesseurEtablissementVS>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationProfesseurEtablissementVS>(TableDeBase<TXiProfesseur>(ABase),
                                                              TableDeBase<TXiEtablissement>(ABase));
  });
}

}  // namespace calvane
