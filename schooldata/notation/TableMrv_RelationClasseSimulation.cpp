/*
 * Stores the links between classes and grading simulations and searches them from either side. The
 * constructor builds one index per direction; a lookup fills the leading field of a key row and
 * asks the matching index for the rows that share it. The index answers with link row numbers,
 * which ClassesDeSimulation then turns into class numbers through Donnees.
 */
#include "schooldata/notation/TableMrv_RelationClasseSimulation.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/TableMrv_Simulation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationClasseSimulation::TXiRelationClasseSimulation(TXiSimulation& ASimulations,
                                                         TXiClasse& AClasses)
    : FSimulations(ASimulations), FClasses(AClasses) {
  FIndexClasse = CreerIndex(true, {"NumeroClasse", "NumeroSimulation"});
  FIndexSimulation = CreerIndex(false, {"NumeroSimulation", "NumeroClasse"});
}

void TXiRelationClasseSimulation::DeclarerReferencements() {
  DeclarerReferencement("NumeroSimulation", &FSimulations, false);
  // The simulation's service makes a link without a class.
  DeclarerReferencement("NumeroClasse", &FClasses, true);
}

// The numbers given are those of the link rows, in simulation order; Donnees gives the
// NumeroSimulation of each.
std::vector<uint32_t> TXiRelationClasseSimulation::SimulationsDeClasse(uint32_t AClasse) {
  TypeRelationClasseSimulation cle;
  cle.NumeroClasse = AClasse;
  return FIndexClasse->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationClasseSimulation::RelationsDeSimulation(uint32_t ASimulation) {
  TypeRelationClasseSimulation cle;
  cle.NumeroSimulation = ASimulation;
  return FIndexSimulation->NumerosPourCle(cle, 1);
}

// Keeps the order of RelationsDeSimulation; a link without a class puts a 0 in the list.
std::vector<uint32_t> TXiRelationClasseSimulation::ClassesDeSimulation(uint32_t ASimulation) {
  std::vector<uint32_t> classes;
  for (const uint32_t relation : RelationsDeSimulation(ASimulation))
    classes.push_back(Donnees(relation).NumeroClasse);
  return classes;
}

std::unique_ptr<TXiRelationClasseSimulation> TXiRelationClasseSimulation::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationClasseSimulation>(TableDeBase<TXiSimulation>(ABase),
                                                   TableDeBase<TXiClasse>(ABase));
}

}  // namespace calvane
