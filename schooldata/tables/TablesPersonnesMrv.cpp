/*
 * Passes one catalogue to the registration functions of the pupil, class, group and guardian
 * tables in turn; the order of the four calls is the order in which they register.
 */
#include "schooldata/tables/TablesPersonnesMrv.h"

#include "foundation/utilisateurs/XiServeurs.h"
#include "schooldata/classes/TablesMrvClasses.h"
#include "schooldata/eleves/TablesMrvEleves.h"
#include "schooldata/groupes/TablesMrvGroupes.h"
#include "schooldata/responsables/TablesMrvResponsables.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesPersonnesMrv(TCatalogueTablesMrv& ACatalogue) {
  EnregistrerTablesMrvEleves(ACatalogue);
  EnregistrerTablesMrvClasses(ACatalogue);
  EnregistrerTablesMrvGroupes(ACatalogue);
  EnregistrerTablesMrvResponsables(ACatalogue);
}

}  // namespace calvane
