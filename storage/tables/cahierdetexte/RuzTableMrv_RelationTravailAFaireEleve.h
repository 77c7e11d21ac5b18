#pragma once

// The stored form of the table "RELATIONTRAVAILAFAIREELEVE": the pupils a
// piece of homework is given to and when each one did it.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/cahierdetexte/TableMrv_RelationTravailAFaireEleve.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationTravailAFaireEleve {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentTravailAFaire = 0;
  TDateTime DateRealisation = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationTravailAFaireEleve, (),
                      (Ident, IdentEleve, IdentTravailAFaire, DateRealisation))

class TRuzRelationTravailAFaireEleve
    : public TRuzXiMrvGenerique<TXiRelationTravailAFaireEleve, TypeRuzRelationTravailAFaireEleve> {
  CALVANE_CLASSE(TRuzRelationTravailAFaireEleve, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationTravailAFaireEleve RuzDeTable(const TXiRelationTravailAFaireEleve*);

}  // namespace calvane
