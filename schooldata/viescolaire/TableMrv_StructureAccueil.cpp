/*
 * Sets up the table of host structures, which point by number to their contact details in another
 * table.
 */
#include "schooldata/viescolaire/TableMrv_StructureAccueil.h"

#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiStructureAccueil::TXiStructureAccueil(TXiCoordonnees& ACoordonnees)
    : FCoordonnees(ACoordonnees) {
  CreerIndex(true, {"Nom"});
  // Not unique, unlike the name, so several structures can share one row of contact details.
  CreerIndex(false, {"NumeroCoordonnees"});
}

void TXiStructureAccueil::DeclarerReferencements() {
  DeclarerReferencement("NumeroCoordonnees", &FCoordonnees, true);
}

std::unique_ptr<TXiStructureAccueil> TXiStructureAccueil::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiStructureAccueil>(TableDeBase<TXiCoordonnees>(ABase));
}

}  // namespace calvane
