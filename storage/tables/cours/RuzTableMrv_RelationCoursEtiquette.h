/*
 * Defines the flat record for a course label link and binds it to its table class.
 */
#pragma once

// The stored form of the table "RELATIONCOURSETIQUETTE": the label of a course on a week.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationCoursEtiquette {
  uint32_t Ident = 0;
  // Refers to the course by Ident; the table row holds a course number instead, so the two must
  // not be mixed.
  uint32_t IdentCours = 0;
  uint32_t IdentEtiquetteCours = 0;
  uint32_t Semaine = 0;
};
// Code that walks the record's description sees only the members named here, so a new field must
// be added to this list as well.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationCoursEtiquette, (),
                      (Ident, IdentCours, IdentEtiquetteCours, Semaine))

class TRuzRelationCoursEtiquette
    : public TRuzXiMrvGenerique<TXiRelationCoursEtiquette, TypeRuzRelationCoursEtiquette> {
  CALVANE_CLASSE(TRuzRelationCoursEtiquette, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Ties the table class to its stored form through the overload's return type.
TRuzRelationCoursEtiquette RuzDeTable(const TXiRelationCoursEtiquette*);

}  // namespace calvane
