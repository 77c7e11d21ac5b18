/*
 * Gives the table of ready-made comments its one index, unique on the label.
 */
#include "schooldata/orientation/TableMrv_CommentaireOrientation.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiCommentaireOrientation::TXiCommentaireOrientation() {
  CreerIndex(true, {"Libelle"});
}

}  // namespace calvane
