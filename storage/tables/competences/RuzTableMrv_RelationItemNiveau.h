#pragma once

// The stored form of the table "RELATIONITEMNIVEAU": competence items per level.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/competences/TableMrv_RelationItemNiveau.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationItemNiveau {
  uint32_t Ident = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentItem = 0;
  uint32_t IdentMatiereLVE = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationItemNiveau, (),
                      (Ident, IdentNiveau, IdentItem, IdentMatiereLVE))

class TRuzRelationItemNiveau
    : public TRuzXiMrvType<TXiRelationItemNiveau, TypeRuzRelationItemNiveau> {
  CALVANE_CLASSE(TRuzRelationItemNiveau, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationItemNiveau& ARuz, TypeRelationItemNiveau& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationItemNiveau& AArticle, TypeRuzRelationItemNiveau& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzRelationItemNiveau RuzDeTable(const TXiRelationItemNiveau*);

}  // namespace calvane
