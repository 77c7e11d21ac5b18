#pragma once

// The stored form of the teachers' grading simulations ("SIMULATION") and of
// the classes they cover ("RELATIONCLASSESIMULATION"), from 20.0.0.0 in the
// first two products' bases and at any version in the others.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/notation/TableMrv_RelationClasseSimulation.h"
#include "schooldata/notation/TableMrv_Simulation.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzSimulation {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t IdentProfesseur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSimulation, (), (Ident, Libelle, IdentProfesseur))

class TRuzSimulation : public TRuzXiMrvType<TXiSimulation, TypeRuzSimulation> {
  CALVANE_CLASSE(TRuzSimulation, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzSimulation& ARuz, TypeSimulation& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeSimulation& AArticle, TypeRuzSimulation& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzSimulation RuzDeTable(const TXiSimulation*);

struct TypeRuzRelationClasseSimulation {
  uint32_t Ident = 0;
  uint32_t IdentSimulation = 0;
  uint32_t IdentClasse = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationClasseSimulation, (), (Ident, IdentSimulation, IdentClasse))

class TRuzRelationClasseSimulation
    : public TRuzXiMrvType<TXiRelationClasseSimulation, TypeRuzRelationClasseSimulation> {
  CALVANE_CLASSE(TRuzRelationClasseSimulation, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationClasseSimulation& ARuz,
                      TypeRelationClasseSimulation& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationClasseSimulation& AArticle,
                      TypeRuzRelationClasseSimulation& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzRelationClasseSimulation RuzDeTable(const TXiRelationClasseSimulation*);

}  // namespace calvane
