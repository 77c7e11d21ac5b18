#pragma once

// The stored form of the table "RELATIONITEMNIVEAUPROFESSEUR": teachers assessing
// the items of a level.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/competences/TableMrv_RelationItemNiveauProfesseur.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationItemNiveauProfesseur {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentRelationItemNiveau = 0;
  uint32_t IdentClasse = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationItemNiveauProfesseur, (),
                      (Ident, IdentProfesseur, IdentRelationItemNiveau, IdentClasse))

class TRuzRelationItemNiveauProfesseur
    : public TRuzXiMrvType<TXiRelationItemNiveauProfesseur, TypeRuzRelationItemNiveauProfesseur> {
  CALVANE_CLASSE(TRuzRelationItemNiveauProfesseur, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationItemNiveauProfesseur& ARuz,
                      TypeRelationItemNiveauProfesseur& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationItemNiveauProfesseur& AArticle,
                      TypeRuzRelationItemNiveauProfesseur& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzRelationItemNiveauProfesseur RuzDeTable(const TXiRelationItemNiveauProfesseur*);

}  // namespace calvane
