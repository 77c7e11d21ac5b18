#pragma once

// The stored form of the table "RELATIONSALLES": the rooms of a room group.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationSalles {
  uint32_t Ident = 0;
  uint32_t IdentGroupe = 0;
  uint32_t IdentSalle = 0;
  uint32_t PrioriteSalle = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationSalles, (), (Ident, IdentGroupe, IdentSalle, PrioriteSalle))

class TRuzRelationSalles : public TRuzXiMrvGenerique<TXiRelationSalles, TypeRuzRelationSalles> {
  CALVANE_CLASSE(TRuzRelationSalles, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationSalles RuzDeTable(const TXiRelationSalles*);

}  // namespace calvane
