#pragma once

// The stored form of the table "RELATIONCOURSETIQUETTE": the label of a course on a week.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationCoursEtiquette {
  uint32_t Ident = 0;
  uint32_t IdentCours = 0;
  uint32_t IdentEtiquetteCours = 0;
  uint32_t Semaine = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationCoursEtiquette, (),
                      (Ident, IdentCours, IdentEtiquetteCours, Semaine))

class TRuzRelationCoursEtiquette
    : public TRuzXiMrvType<TXiRelationCoursEtiquette, TypeRuzRelationCoursEtiquette> {
  CALVANE_CLASSE(TRuzRelationCoursEtiquette, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationCoursEtiquette& ARuz,
                      TypeRelationCoursEtiquette& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationCoursEtiquette& AArticle,
                      TypeRuzRelationCoursEtiquette& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzRelationCoursEtiquette RuzDeTable(const TXiRelationCoursEtiquette*);

}  // namespace calvane
