/*
 * Turns an e-mail category into its stored integer with a range check: CMM_Divers gives 4.
 */
#include "schooldata/courriers/TableMrv_MailType.h"

#include "schooldata/valeurs/OrdinalEnumere.h"

namespace calvane {

int32_t ValeurCategorie(TypeCategorieModeleMail ACategorie) {
  return OrdinalEnumereVerifie(ACategorie);
}

}  // namespace calvane
