#pragma once

// The stored form of the tree of progression folders
// ("RELATIONDOSSIERPROGRESSION"), from 20.0.0.0.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgression.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationDossierProgression {
  uint32_t Ident = 0;
  uint32_t IdentPere = 0;
  uint32_t IdentFils = 0;
  int32_t Ordre = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationDossierProgression, (), (Ident, IdentPere, IdentFils, Ordre))

class TRuzRelationDossierProgression
    : public TRuzXiMrvType<TXiRelationDossierProgression, TypeRuzRelationDossierProgression> {
  CALVANE_CLASSE(TRuzRelationDossierProgression, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationDossierProgression& ARuz,
                      TypeRelationDossierProgression& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationDossierProgression& AArticle,
                      TypeRuzRelationDossierProgression& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzRelationDossierProgression RuzDeTable(const TXiRelationDossierProgression*);

}  // namespace calvane
