#pragma once

// The stored form of the table "RELATIONSOUSITEMNIVEAUPERSONNEL": staff members
// assessing the sub-items of a level.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/competences/TableMrv_RelationSousItemNiveauPersonnel.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationSousItemNiveauPersonnel {
  uint32_t Ident = 0;
  uint32_t IdentPersonnel = 0;
  uint32_t IdentRelationSousItemNiveau = 0;
  uint32_t IdentClasse = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationSousItemNiveauPersonnel, (),
                      (Ident, IdentPersonnel, IdentRelationSousItemNiveau, IdentClasse))

class TRuzRelationSousItemNiveauPersonnel
    : public TRuzXiMrvType<TXiRelationSousItemNiveauPersonnel,
                           TypeRuzRelationSousItemNiveauPersonnel> {
  CALVANE_CLASSE(TRuzRelationSousItemNiveauPersonnel, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationSousItemNiveauPersonnel& ARuz,
                      TypeRelationSousItemNiveauPersonnel& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationSousItemNiveauPersonnel& AArticle,
                      TypeRuzRelationSousItemNiveauPersonnel& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzRelationSousItemNiveauPersonnel RuzDeTable(const TXiRelationSousItemNiveauPersonnel*);

}  // namespace calvane
