#pragma once

// The stored form of the table "RELATIONCOURSSERVICEGEP": the national
// teaching services of each timetable course.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/gep/TableMrv_RelationCoursServiceGEP.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationCoursServiceGEP {
  uint32_t Ident = 0;
  uint32_t IdentCoursZav = 0;
  uint32_t IdentServiceGEP = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationCoursServiceGEP, (), (Ident, IdentCoursZav, IdentServiceGEP))

class TRuzRelationCoursServiceGEP
    : public TRuzXiMrvType<TXiRelationCoursServiceGEP, TypeRuzRelationCoursServiceGEP> {
  CALVANE_CLASSE(TRuzRelationCoursServiceGEP, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationCoursServiceGEP& ARuz,
                      TypeRelationCoursServiceGEP& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationCoursServiceGEP& AArticle,
                      TypeRuzRelationCoursServiceGEP& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzRelationCoursServiceGEP RuzDeTable(const TXiRelationCoursServiceGEP*);

}  // namespace calvane
