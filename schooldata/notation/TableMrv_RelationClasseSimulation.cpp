#include "schooldata/notation/TableMrv_RelationClasseSimulation.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/TableMrv_Simulation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationClasseSimulation::DeclarerReferencements() {
  DeclarerReferencement("NumeroSimulation", &FSimulations, true);
  DeclarerReferencement("NumeroClasse", &FClasses, true);
}

std::unique_ptr<TXiRelationClasseSimulation> TXiRelationClasseSimulation::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationClasseSimulation>(TableDeBase<TXiSimulation>(ABase),
                                                   TableDeBase<TXiClasse>(ABase));
}

}  // namespace calvane
