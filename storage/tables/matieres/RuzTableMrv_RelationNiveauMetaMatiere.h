#pragma once

// The stored form of the table "RELATIONNIVEAUMETAMATIERE": the meta-subjects of
// the levels. The order and the shown flag of a row are not stored.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationNiveauMetaMatiere {
  uint32_t Ident = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentMetaMatiere = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationNiveauMetaMatiere, (), (Ident, IdentNiveau, IdentMetaMatiere))

class TRuzRelationNiveauMetaMatiere
    : public TRuzXiMrvType<TXiRelationNiveauMetaMatiere, TypeRuzRelationNiveauMetaMatiere> {
  CALVANE_CLASSE(TRuzRelationNiveauMetaMatiere, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationNiveauMetaMatiere& ARuz,
                      TypeRelationNiveauMetaMatiere& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationNiveauMetaMatiere& AArticle,
                      TypeRuzRelationNiveauMetaMatiere& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzRelationNiveauMetaMatiere RuzDeTable(const TXiRelationNiveauMetaMatiere*);

}  // namespace calvane
