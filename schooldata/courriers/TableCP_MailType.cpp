/*
 * Creates the index that keeps labels distinct within a category.
 */
#include "schooldata/courriers/TableCP_MailType.h"

namespace calvane {

TXiMailTypeCP::TXiMailTypeCP() {
  FIndexCategorieLibelle = CreerIndex(true, {"_Categorie", "Libelle"});
}

}  // namespace calvane
