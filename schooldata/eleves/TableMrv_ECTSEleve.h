#pragma once

// The ECTS credits a pupil earned in a graded service of a period.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeECTSEleve {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroRelationPeriodeNotationService = 0;
  int32_t NbECTS = 0;
};
BOOST_DESCRIBE_STRUCT(TypeECTSEleve, (),
                      (Ident, NumeroEleve, NumeroRelationPeriodeNotationService, NbECTS))

class TXiECTSEleve : public TXiMrv<TypeECTSEleve> {
  CALVANE_CLASSE(TXiECTSEleve, TXiMrv<TypeECTSEleve>)
};

void EnregistrerTableMrv_ECTSEleve(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
