#pragma once

// The stored form of the table "RAISONNONCOTISATIONMUTUELLE": the reasons
// for not paying the mutual fund, from bases 22 on.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/eleves/TableMrv_RaisonNonCotisationMutuelle.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRaisonNonCotisationMutuelle {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRaisonNonCotisationMutuelle, (), (Ident, Libelle))

class TRuzRaisonNonCotisationMutuelle
    : public TRuzXiMrvGenerique<TXiRaisonNonCotisationMutuelle,
                                TypeRuzRaisonNonCotisationMutuelle> {
  CALVANE_CLASSE(TRuzRaisonNonCotisationMutuelle, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRaisonNonCotisationMutuelle RuzDeTable(const TXiRaisonNonCotisationMutuelle*);

}  // namespace calvane
