#pragma once

// The stored form of the families ("FAMILLE"): the row as it stands.

#include "schooldata/familles/TableMrv_Famille.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

using TypeRuzFamille = TypeFamille;

class TRuzFamille : public TRuzXiMrvGenerique<TXiFamille, TypeRuzFamille> {
  CALVANE_CLASSE(TRuzFamille, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzFamille RuzDeTable(const TXiFamille*);

}  // namespace calvane
