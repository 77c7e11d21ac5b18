#pragma once

// The meta-subjects of a pupil, each through a subject or a service.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeRelationMetaMatiereEleve {
  uint32_t Ident = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroService = 0;
  uint32_t NumeroMatiere = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationMetaMatiereEleve, (),
                      (Ident, NumeroMetaMatiere, NumeroEleve, NumeroService, NumeroMatiere))

class TXiRelationMetaMatiereEleve : public TXiMrv<TypeRelationMetaMatiereEleve> {
  CALVANE_CLASSE(TXiRelationMetaMatiereEleve, TXiMrv<TypeRelationMetaMatiereEleve>)
};

void EnregistrerTableMrv_RelationMetaMatiereEleve(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
