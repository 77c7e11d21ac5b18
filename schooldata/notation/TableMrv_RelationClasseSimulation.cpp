#include "schooldata/notation/TableMrv_RelationClasseSimulation.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/TableMrv_Simulation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationClasseSimulation::DeclarerReferencements() {
  DeclarerReferencement("NumeroSimulation", &FSimulations, true);
  DeclarerReferencement("NumeroClasse", &FClasses, true);
}

void EnregistrerTableMrv_RelationClasseSimulation(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationClasseSimulation>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationClasseSimulation>(TableDeBase<TXiSimulation>(ABase),
                                                     TableDeBase<TXiClasse>(ABase));
  });
}

}  // namespace calvane
