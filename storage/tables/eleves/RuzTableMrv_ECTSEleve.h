/*
 * Describes the credits record: its own identifier, the pupil, the period-service relation and the
 * number of credits. Both references are held as identifiers, not as row numbers.
 */
#pragma once

// The stored form of pupils' ECTS credits ("ECTSELEVE").

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/eleves/TableMrv_ECTSEleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzECTSEleve {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentRelationPeriodeNotationService = 0;
  int32_t NbECTS = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzECTSEleve, (),
                      (Ident, IdentEleve, IdentRelationPeriodeNotationService, NbECTS))

class TRuzECTSEleve : public TRuzXiMrvGenerique<TXiECTSEleve, TypeRuzECTSEleve> {
  CALVANE_CLASSE(TRuzECTSEleve, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// The pointer type selects the overload, so decltype of a call gives the storage class without
// running anything.
TRuzECTSEleve RuzDeTable(const TXiECTSEleve*);

}  // namespace calvane
