#pragma once

// The stored form of the table "RELATIONSOUSITEMNIVEAUPROFESSEUR": teachers
// assessing the sub-items of a level.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/competences/TableMrv_RelationSousItemNiveauProfesseur.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationSousItemNiveauProfesseur {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentRelationSousItemNiveau = 0;
  uint32_t IdentClasse = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationSousItemNiveauProfesseur, (),
                      (Ident, IdentProfesseur, IdentRelationSousItemNiveau, IdentClasse))

class TRuzRelationSousItemNiveauProfesseur
    : public TRuzXiMrvType<TXiRelationSousItemNiveauProfesseur,
                           TypeRuzRelationSousItemNiveauProfesseur> {
  CALVANE_CLASSE(TRuzRelationSousItemNiveauProfesseur, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationSousItemNiveauProfesseur& ARuz,
                      TypeRelationSousItemNiveauProfesseur& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationSousItemNiveauProfesseur& AArticle,
                      TypeRuzRelationSousItemNiveauProfesseur& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzRelationSousItemNiveauProfesseur RuzDeTable(const TXiRelationSousItemNiveauProfesseur*);

}  // namespace calvane
