#include "schooldata/courriers/TableMrv_MailType.h"

#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/valeurs/OrdinalEnumere.h"

namespace calvane {

int32_t ValeurCategorie(TypeCategorieModeleMail ACategorie) {
  return OrdinalEnumereVerifie(ACategorie);
}

void EnregistrerTableMrv_MailType(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiMailType>();
}

}  // namespace calvane
