/*
 * Stores the link between a class and a meeting session as three idents, and overrides no
 * conversion of its own, leaving that to the generic base.
 */
#pragma once

// The stored form of the table "RELATIONCLASSESESSIONRENCONTRE": the classes invited to a meeting
// session.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/rencontres/TableMrv_RelationClasseSessionRencontre.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationClasseSessionRencontre {
  uint32_t Ident = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentSession = 0;
};
// Boost.Describe exposes only the members listed here, so a new field must be added to this list
// as well.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationClasseSessionRencontre, (), (Ident, IdentClasse, IdentSession))

class TRuzRelationClasseSessionRencontre
    : public TRuzXiMrvGenerique<TXiRelationClasseSessionRencontre,
                                TypeRuzRelationClasseSessionRencontre> {
  CALVANE_CLASSE(TRuzRelationClasseSessionRencontre, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationClasseSessionRencontre RuzDeTable(const TXiRelationClasseSessionRencontre*);

}  // namespace calvane
