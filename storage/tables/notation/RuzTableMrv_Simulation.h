#pragma once

// The stored form of the teachers' grading simulations ("SIMULATION") and of
// the classes they cover ("RELATIONCLASSESIMULATION"), from 20.0.0.0 in the
// first two products' bases and at any version in the others.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/TableMrv_RelationClasseSimulation.h"
#include "schooldata/notation/TableMrv_Simulation.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzSimulation {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t IdentProfesseur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSimulation, (), (Ident, Libelle, IdentProfesseur))

class TRuzSimulation : public TRuzXiMrvGenerique<TXiSimulation, TypeRuzSimulation> {
  CALVANE_CLASSE(TRuzSimulation, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzSimulation RuzDeTable(const TXiSimulation*);

struct TypeRuzRelationClasseSimulation {
  uint32_t Ident = 0;
  uint32_t IdentSimulation = 0;
  uint32_t IdentClasse = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationClasseSimulation, (), (Ident, IdentSimulation, IdentClasse))

class TRuzRelationClasseSimulation
    : public TRuzXiMrvGenerique<TXiRelationClasseSimulation, TypeRuzRelationClasseSimulation> {
  CALVANE_CLASSE(TRuzRelationClasseSimulation, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationClasseSimulation RuzDeTable(const TXiRelationClasseSimulation*);

}  // namespace calvane
