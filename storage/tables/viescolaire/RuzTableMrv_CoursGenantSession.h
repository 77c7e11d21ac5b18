#pragma once

// The stored form of the table "COURSGENANTSESSION": the courses that clash
// with a council session.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/viescolaire/TableMrv_CoursGenantSession.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzCoursGenantSession {
  uint32_t Ident = 0;
  uint32_t IdentSession = 0;
  uint32_t IdentCours = 0;
  TypePrioriteCoursGenant Priorite = pcgObligatoire;
};
BOOST_DESCRIBE_STRUCT(TypeRuzCoursGenantSession, (), (Ident, IdentSession, IdentCours, Priorite))

class TRuzCoursGenantSession
    : public TRuzXiMrvGenerique<TXiCoursGenantSession, TypeRuzCoursGenantSession> {
  CALVANE_CLASSE(TRuzCoursGenantSession, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzCoursGenantSession RuzDeTable(const TXiCoursGenantSession*);

}  // namespace calvane
