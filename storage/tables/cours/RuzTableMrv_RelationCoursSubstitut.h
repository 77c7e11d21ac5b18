#pragma once

// The stored form of the table "RELATIONCOURSSUBSTITUT": the course that
// replaces a normal course over some weeks.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationCoursSubstitut {
  uint32_t Ident = 0;
  uint32_t IdentCoursNormal = 0;
  uint32_t IdentCoursSubstitut = 0;
  TypeDomaine Domaine;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationCoursSubstitut, (),
                      (Ident, IdentCoursNormal, IdentCoursSubstitut, Domaine))

class TRuzRelationCoursSubstitut
    : public TRuzXiMrvType<TXiRelationCoursSubstitut, TypeRuzRelationCoursSubstitut> {
  CALVANE_CLASSE(TRuzRelationCoursSubstitut, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationCoursSubstitut& ARuz,
                      TypeRelationCoursSubstitut& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationCoursSubstitut& AArticle,
                      TypeRuzRelationCoursSubstitut& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzRelationCoursSubstitut RuzDeTable(const TXiRelationCoursSubstitut*);

}  // namespace calvane
