#pragma once

// The stored form of the table "RELATIONRENCONTRERESPONSABLE": the responsible
// persons who attend a meeting.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationRencontreResponsable {
  uint32_t Ident = 0;
  uint32_t IdentRencontre = 0;
  uint32_t IdentResponsable = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationRencontreResponsable, (),
                      (Ident, IdentRencontre, IdentResponsable))

class TRuzRelationRencontreResponsable
    : public TRuzXiMrvType<TXiRelationRencontreResponsable, TypeRuzRelationRencontreResponsable> {
  CALVANE_CLASSE(TRuzRelationRencontreResponsable, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationRencontreResponsable& ARuz,
                      TypeRelationRencontreResponsable& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationRencontreResponsable& AArticle,
                      TypeRuzRelationRencontreResponsable& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzRelationRencontreResponsable RuzDeTable(const TXiRelationRencontreResponsable*);

}  // namespace calvane
