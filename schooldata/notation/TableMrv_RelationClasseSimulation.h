#pragma once

// The classes a grading simulation covers.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiClasse;
class TXiSimulation;

struct TypeRelationClasseSimulation {
  uint32_t Ident = 0;
  uint32_t NumeroSimulation = 0;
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
  TXiRelationClasseSimulation(TXiSimulation& ASimulations, TXiClasse& AClasses)
      : FSimulations(ASimulations), FClasses(AClasses) {}
  void DeclarerReferencements() override;

 private:
  TXiSimulation& FSimulations;
  TXiClasse& FClasses;
};

}  // namespace calvane
