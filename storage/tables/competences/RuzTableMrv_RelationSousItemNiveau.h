#pragma once

// The stored form of the table "RELATIONSOUSITEMNIVEAU": competence sub-items per
// level.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/competences/TableMrv_RelationSousItemNiveau.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationSousItemNiveau {
  uint32_t Ident = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentSousItem = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationSousItemNiveau, (), (Ident, IdentNiveau, IdentSousItem))

class TRuzRelationSousItemNiveau
    : public TRuzXiMrvType<TXiRelationSousItemNiveau, TypeRuzRelationSousItemNiveau> {
  CALVANE_CLASSE(TRuzRelationSousItemNiveau, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationSousItemNiveau& ARuz,
                      TypeRelationSousItemNiveau& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationSousItemNiveau& AArticle,
                      TypeRuzRelationSousItemNiveau& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzRelationSousItemNiveau RuzDeTable(const TXiRelationSousItemNiveau*);

}  // namespace calvane
