#pragma once

// The competence pillars assessed in a class at a stage.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeRelationClassePilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroPilierDeCompetence = 0;
  uint32_t NumeroPalier = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationClassePilierDeCompetence, (),
                      (Ident, NumeroClasse, NumeroPilierDeCompetence, NumeroPalier))

class TXiRelationClassePilierDeCompetence : public TXiMrv<TypeRelationClassePilierDeCompetence> {
  CALVANE_CLASSE(TXiRelationClassePilierDeCompetence, TXiMrv<TypeRelationClassePilierDeCompetence>)
};

void EnregistrerTableMrv_RelationClassePilierDeCompetence(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
