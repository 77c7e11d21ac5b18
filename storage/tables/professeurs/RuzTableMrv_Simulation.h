/*
 * Declares the stored record of a simulation, its conversion class and the instantiator that adds
 * the table to a base under the name kNomTable.
 */
#pragma once

// The stored form of the table "SIMULATION": teachers' simulations.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/professeurs/TableMrv_Simulation.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzSimulation {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t IdentProfesseur = 0;
};
// Keep in step with the struct: generic code sees just the fields named here.
BOOST_DESCRIBE_STRUCT(TypeRuzSimulation, (), (Ident, Libelle, IdentProfesseur))

class TRuzSimulation : public TRuzXiMrvType<TXiSimulation, TypeRuzSimulation> {
  CALVANE_CLASSE(TRuzSimulation, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzSimulation& ARuz, TypeSimulation& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  // AMode matters in this direction: a deletion fills nothing.
  void ArticleVersRuz(const TypeSimulation& AArticle, TypeRuzSimulation& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurSimulation {
  // The name under which the base knows the table.
  static constexpr const char* kNomTable = "SIMULATION";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
