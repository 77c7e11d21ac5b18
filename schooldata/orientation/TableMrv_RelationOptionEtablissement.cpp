#include "schooldata/orientation/TableMrv_RelationOptionEtablissement.h"

#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteOption.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationOptionEtablissement::DeclarerReferencements() {
  DeclarerReferencement("NumeroRelationSpecialiteOption", &FRelationSpecialiteOptions, false);
  DeclarerReferencement("NumeroEtablissement", &FEtablissements, false);
}

void EnregistrerTableMrv_RelationOptionEtablissement(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationOptionEtablissement>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationOptionEtablissement>(
        TableDeBase<TXiRelationSpecialiteOption>(ABase), TableDeBase<TXiEtablissement>(ABase));
  });
}

}  // namespace calvane
