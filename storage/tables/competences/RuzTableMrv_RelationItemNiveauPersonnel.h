#pragma once

// The stored form of the table "RELATIONITEMNIVEAUPERSONNEL": staff members
// assessing the items of a level.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/competences/TableMrv_RelationItemNiveauPersonnel.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationItemNiveauPersonnel {
  uint32_t Ident = 0;
  uint32_t IdentPersonnel = 0;
  uint32_t IdentRelationItemNiveau = 0;
  uint32_t IdentClasse = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationItemNiveauPersonnel, (),
                      (Ident, IdentPersonnel, IdentRelationItemNiveau, IdentClasse))

class TRuzRelationItemNiveauPersonnel
    : public TRuzXiMrvType<TXiRelationItemNiveauPersonnel, TypeRuzRelationItemNiveauPersonnel> {
  CALVANE_CLASSE(TRuzRelationItemNiveauPersonnel, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationItemNiveauPersonnel& ARuz,
                      TypeRelationItemNiveauPersonnel& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationItemNiveauPersonnel& AArticle,
                      TypeRuzRelationItemNiveauPersonnel& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzRelationItemNiveauPersonnel RuzDeTable(const TXiRelationItemNiveauPersonnel*);

}  // namespace calvane
