#include "schooldata/orientation/TableMrv_RelationSpecialiteOption.h"

#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationSpecialiteOption::DeclarerReferencements() {
  DeclarerReferencement("NumeroSpecialite", &FSpecialites, false);
  DeclarerReferencement("NumeroOption", &FOptions, false);
}

void EnregistrerTableMrv_RelationSpecialiteOption(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationSpecialiteOption>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationSpecialiteOption>(TableDeBase<TXiSpecialite>(ABase),
                                                     TableDeBase<TXiOption>(ABase));
  });
}

}  // namespace calvane
