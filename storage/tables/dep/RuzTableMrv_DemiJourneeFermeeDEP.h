#pragma once

// The stored form of the table "DEMIJOURNEEFERMEEDEP": the half-days the school is closed, copied
// as they are.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/dep/TableMrv_DemiJourneeFermeeDEP.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzDemiJourneeFermeeDEP {
  uint32_t Ident = 0;
  TDateTime Date = 0;
  TypeDemiJournee DemiJournee = Matin;
};
BOOST_DESCRIBE_STRUCT(TypeRuzDemiJourneeFermeeDEP, (), (Ident, Date, DemiJournee))

class TRuzDemiJourneeFermeeDEP
    : public TRuzXiMrvGenerique<TXiDemiJourneeFermeeDEP, TypeRuzDemiJourneeFermeeDEP> {
  CALVANE_CLASSE(TRuzDemiJourneeFermeeDEP, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzDemiJourneeFermeeDEP RuzDeTable(const TXiDemiJourneeFermeeDEP*);

}  // namespace calvane
