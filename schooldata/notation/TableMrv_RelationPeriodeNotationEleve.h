#pragma once

// The mention and the comment of a pupil for a grading period.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeRelationPeriodeNotationEleve {
  uint32_t Ident = 0;
  uint32_t NumeroPeriodeNotation = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMention = 0;
  std::string Commentaire;
};
BOOST_DESCRIBE_STRUCT(TypeRelationPeriodeNotationEleve, (),
                      (Ident, NumeroPeriodeNotation, NumeroEleve, NumeroMention, Commentaire))

class TXiRelationPeriodeNotationEleve : public TXiMrv<TypeRelationPeriodeNotationEleve> {
  CALVANE_CLASSE(TXiRelationPeriodeNotationEleve, TXiMrv<TypeRelationPeriodeNotationEleve>)
};

void EnregistrerTableMrv_RelationPeriodeNotationEleve(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
