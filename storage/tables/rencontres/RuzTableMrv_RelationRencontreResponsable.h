/*
 * Describes the stored record that links a meeting to a responsible person, and ties it to its
 * table class through the generic stored-table base.
 */
#pragma once

// The stored form of the table "RELATIONRENCONTRERESPONSABLE": the responsible
// persons who attend a meeting.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationRencontreResponsable {
  uint32_t Ident = 0;
  uint32_t IdentRencontre = 0;
  uint32_t IdentResponsable = 0;
};
// Lists the members in the order of their declaration; code that walks the description sees no
// others.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationRencontreResponsable, (),
                      (Ident, IdentRencontre, IdentResponsable))

class TRuzRelationRencontreResponsable
    : public TRuzXiMrvGenerique<TXiRelationRencontreResponsable,
                                TypeRuzRelationRencontreResponsable> {
  CALVANE_CLASSE(TRuzRelationRencontreResponsable, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// The pointer's type selects the overload, and the return type gives the stored form that goes
// with that table class.
TRuzRelationRencontreResponsable RuzDeTable(const TXiRelationRencontreResponsable*);

}  // namespace calvane
