/*
 * Describes a stored link between a council and a lesson, both given by ident. The class only
 * inherits constructors, so the conversion of the two references is left entirely to
 * TRuzXiMrvGenerique.
 */
#pragma once

// The stored form of the table "RELATIONCONSEILCOURSMAINTENU".

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/viescolaire/TableMrv_RelationConseilCoursMaintenu.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationConseilCoursMaintenu {
  uint32_t Ident = 0;
  uint32_t IdentConseil = 0;
  uint32_t IdentCoursMaintenu = 0;
};
// A reference missing from this list cannot be seen through Boost.Describe.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationConseilCoursMaintenu, (),
                      (Ident, IdentConseil, IdentCoursMaintenu))

class TRuzRelationConseilCoursMaintenu
    : public TRuzXiMrvGenerique<TXiRelationConseilCoursMaintenu,
                                TypeRuzRelationConseilCoursMaintenu> {
  CALVANE_CLASSE(TRuzRelationConseilCoursMaintenu, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Ties the table type to its stored class through overload resolution.
TRuzRelationConseilCoursMaintenu RuzDeTable(const TXiRelationConseilCoursMaintenu*);

}  // namespace calvane
