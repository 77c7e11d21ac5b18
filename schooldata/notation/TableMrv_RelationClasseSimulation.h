/*
 * Declares the row that links a simulation to a class, and the table that searches these rows in
 * both directions. The table holds the simulations and the classes by reference, so both must
 * outlive it. CreerDansBase finds them in the base and hands the new table to its caller as a
 * unique_ptr.
 */
#pragma once

// The classes a grading simulation covers.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiClasse;
class TXiSimulation;

struct TypeRelationClasseSimulation {
  uint32_t Ident = 0;
  uint32_t NumeroSimulation = 0;
  // May be 0, since a link can exist without a class.
  uint32_t NumeroClasse = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationClasseSimulation, (), (Ident, NumeroSimulation, NumeroClasse))
TReferences<TReference<&TypeRelationClasseSimulation::NumeroSimulation, TXiSimulation>,
            TReference<&TypeRelationClasseSimulation::NumeroClasse, TXiClasse>>
ReferencesArticle(const TypeRelationClasseSimulation*);

class TXiRelationClasseSimulation : public TXiMrv<TypeRelationClasseSimulation> {
  CALVANE_CLASSE(TXiRelationClasseSimulation, TXiMrv<TypeRelationClasseSimulation>)

 public:
  static std::unique_ptr<TXiRelationClasseSimulation> CreerDansBase(TBaseXi& ABase);
  // Keeps both tables for its whole life.
  // A class takes part in a simulation once.
  TXiRelationClasseSimulation(TXiSimulation& ASimulations, TXiClasse& AClasses);
  void DeclarerReferencements() override;

  std::vector<uint32_t> SimulationsDeClasse(uint32_t AClasse);
  // In class order.
  std::vector<uint32_t> RelationsDeSimulation(uint32_t ASimulation);
  std::vector<uint32_t> ClassesDeSimulation(uint32_t ASimulation);

 private:
  TXiSimulation& FSimulations;
  TXiClasse& FClasses;
  TIndex* FIndexClasse;
  // Has the simulation as its first field, which the searches by simulation alone rely on.
  TIndex* FIndexSimulation;
};

}  // namespace calvane
