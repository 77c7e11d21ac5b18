#pragma once

// The stored form of the table "COURSGENANTSESSION": the courses that clash
// with a council session.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/viescolaire/TableMrv_CoursGenantSession.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzCoursGenantSession {
  uint32_t Ident = 0;
  uint32_t IdentSession = 0;
  uint32_t IdentCours = 0;
  TypePrioriteCoursGenant Priorite = pcgObligatoire;
};
BOOST_DESCRIBE_STRUCT(TypeRuzCoursGenantSession, (), (Ident, IdentSession, IdentCours, Priorite))

class TRuzCoursGenantSession
    : public TRuzXiMrvType<TXiCoursGenantSession, TypeRuzCoursGenantSession> {
  CALVANE_CLASSE(TRuzCoursGenantSession, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzCoursGenantSession& ARuz, TypeCoursGenantSession& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeCoursGenantSession& AArticle, TypeRuzCoursGenantSession& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzCoursGenantSession RuzDeTable(const TXiCoursGenantSession*);

}  // namespace calvane
