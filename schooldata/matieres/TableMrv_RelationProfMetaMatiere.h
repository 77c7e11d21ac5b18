#pragma once

// The meta-subjects a teacher grades at a level, with his averages, deviations
// and coefficients.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeRelationProfMetaMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t Moyennes = 0;
  uint32_t EcartsSup = 0;
  uint32_t EcartsInf = 0;
  uint32_t Coefficients = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationProfMetaMatiere, (),
                      (Ident, NumeroProfesseur, NumeroMetaMatiere, NumeroNiveau, Moyennes,
                       EcartsSup, EcartsInf, Coefficients))

class TXiRelationProfMetaMatiere : public TXiMrv<TypeRelationProfMetaMatiere> {
  CALVANE_CLASSE(TXiRelationProfMetaMatiere, TXiMrv<TypeRelationProfMetaMatiere>)
};

void EnregistrerTableMrv_RelationProfMetaMatiere(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
