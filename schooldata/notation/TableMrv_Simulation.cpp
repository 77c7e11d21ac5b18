/*
 * Sets up the simulation table: one index on teacher then label, a declared reference to the
 * teachers, and creation from a base, which supplies the teacher table the object then refers to.
 */
#include "schooldata/notation/TableMrv_Simulation.h"

#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiSimulation::TXiSimulation(TXiProfesseur& AProfesseurs) : FProfesseurs(AProfesseurs) {
  // The teacher leads the index, so one teacher's simulations can be found on that field alone and
  // come out ordered by label.
  FIndexProfesseurLibelle = CreerIndex(true, {"NumeroProfesseur", "Libelle"});
}

void TXiSimulation::DeclarerReferencements() {
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, true);
}

std::unique_ptr<TXiSimulation> TXiSimulation::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiSimulation>(TableDeBase<TXiProfesseur>(ABase));
}

}  // namespace calvane
