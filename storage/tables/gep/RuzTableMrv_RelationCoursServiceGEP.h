/*
 * Declares the stored row of a pure link, its own ident and those of a course and a service, with
 * the table class that handles it.
 */
#pragma once

// The stored form of the table "RELATIONCOURSSERVICEGEP": the national
// teaching services of each timetable course.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/gep/TableMrv_RelationCoursServiceGEP.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationCoursServiceGEP {
  uint32_t Ident = 0;
  uint32_t IdentCoursZav = 0;
  uint32_t IdentServiceGEP = 0;
};
// A reference added to the structure has to be added to this list, or code that walks the
// described members misses it.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationCoursServiceGEP, (), (Ident, IdentCoursZav, IdentServiceGEP))

class TRuzRelationCoursServiceGEP
    : public TRuzXiMrvGenerique<TXiRelationCoursServiceGEP, TypeRuzRelationCoursServiceGEP> {
  CALVANE_CLASSE(TRuzRelationCoursServiceGEP, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationCoursServiceGEP RuzDeTable(const TXiRelationCoursServiceGEP*);

}  // namespace calvane
