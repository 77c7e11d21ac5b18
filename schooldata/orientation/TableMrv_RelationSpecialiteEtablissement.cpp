#include "schooldata/orientation/TableMrv_RelationSpecialiteEtablissement.h"

#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationSpecialiteEtablissement::DeclarerReferencements() {
  DeclarerReferencement("NumeroSpecialite", &FSpecialites, false);
  DeclarerReferencement("NumeroEtablissement", &FEtablissements, false);
}

void EnregistrerTableMrv_RelationSpecialiteEtablissement(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationSpecialiteEtablissement>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationSpecialiteEtablissement>(TableDeBase<TXiSpecialite>(ABase),
                                                            TableDeBase<TXiEtablissement>(ABase));
  });
}

}  // namespace calvane
