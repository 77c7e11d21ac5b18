#pragma once

// The stored form of the table "RELATIONGROUPECOMPOSANTE": the classes and
// class parts a group is made of. The component is a class for the kind
// Classe and a class part for every other kind.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationGroupeComposante {
  uint32_t Ident = 0;
  uint32_t IdentGroupe = 0;
  uint32_t IdentComposante = 0;
  TypeGenreRessource GenreComposante = Professeur;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationGroupeComposante, (),
                      (Ident, IdentGroupe, IdentComposante, GenreComposante))

class TRuzRelationGroupeComposante
    : public TRuzXiMrvType<TXiRelationGroupeComposante, TypeRuzRelationGroupeComposante> {
  CALVANE_CLASSE(TRuzRelationGroupeComposante, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationGroupeComposante& ARuz,
                      TypeRelationGroupeComposante& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationGroupeComposante& AArticle,
                      TypeRuzRelationGroupeComposante& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;

 private:
  TXiClientServeur_* TableDeComposante(TypeGenreRessource AGenre) const;
};

TRuzRelationGroupeComposante RuzDeTable(const TXiRelationGroupeComposante*);

}  // namespace calvane
