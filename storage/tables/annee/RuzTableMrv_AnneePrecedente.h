#pragma once

// The stored form of the table "ANNEEPRECEDENTE", the school years before the
// current one: the row as it stands.

#include "schooldata/annee/TableMrv_AnneePrecedente.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

using TypeRuzAnneePrecedente = TypeAnneePrecedente;

class TRuzAnneePrecedente : public TRuzXiMrvGenerique<TXiAnneePrecedente, TypeRuzAnneePrecedente> {
  CALVANE_CLASSE(TRuzAnneePrecedente, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzAnneePrecedente RuzDeTable(const TXiAnneePrecedente*);

}  // namespace calvane
