#pragma once

// The meta-subjects tested by a school exam, with their test code and
// coefficient.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeRelationExamenScolaireMetaMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroExamenScolaire = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t Ordre = 0;
  std::string CodeEpreuve;
  uint16_t Coefficient = 0;
  bool Facultatif = false;
  bool NonCalculee = false;
};
BOOST_DESCRIBE_STRUCT(TypeRelationExamenScolaireMetaMatiere, (),
                      (Ident, NumeroExamenScolaire, NumeroMetaMatiere, Ordre, CodeEpreuve,
                       Coefficient, Facultatif, NonCalculee))

class TXiRelationExamenScolaireMetaMatiere : public TXiMrv<TypeRelationExamenScolaireMetaMatiere> {
  CALVANE_CLASSE(TXiRelationExamenScolaireMetaMatiere,
                 TXiMrv<TypeRelationExamenScolaireMetaMatiere>)
};

void EnregistrerTableMrv_RelationExamenScolaireMetaMatiere(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
