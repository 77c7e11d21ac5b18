#pragma once

// The simulations of grading that teachers keep: a label and the teacher who
// owns it.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeSimulation {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t NumeroProfesseur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeSimulation, (), (Ident, Libelle, NumeroProfesseur))

class TXiSimulation : public TXiMrv<TypeSimulation> {
  CALVANE_CLASSE(TXiSimulation, TXiMrv<TypeSimulation>)
};

void EnregistrerTableMrv_Simulation(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
