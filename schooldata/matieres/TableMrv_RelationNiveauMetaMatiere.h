#pragma once

// The meta-subjects of a level, with their order and whether they are shown
// (neither is stored).

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeRelationNiveauMetaMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t Ordre = 0;
  bool EstAffiche = false;
};
BOOST_DESCRIBE_STRUCT(TypeRelationNiveauMetaMatiere, (),
                      (Ident, NumeroNiveau, NumeroMetaMatiere, Ordre, EstAffiche))

class TXiRelationNiveauMetaMatiere : public TXiMrv<TypeRelationNiveauMetaMatiere> {
  CALVANE_CLASSE(TXiRelationNiveauMetaMatiere, TXiMrv<TypeRelationNiveauMetaMatiere>)
};

void EnregistrerTableMrv_RelationNiveauMetaMatiere(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
