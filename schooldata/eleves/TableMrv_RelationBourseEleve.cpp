/*
 * Registers the table of pupils' grants in the catalogue under its own type, with no other table
 * to supply.
 */
#include "schooldata/eleves/TableMrv_RelationBourseEleve.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationBourseEleve(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationBourseEleve>();
}

}  // namespace calvane
