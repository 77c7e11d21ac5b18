#pragma once

// The stored form of the table "RELATIONRENCONTREMATIERE": the subjects of a
// meeting, derived and chosen by a user; both may be absent.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/rencontres/TableMrv_RelationRencontreMatiere.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationRencontreMatiere {
  uint32_t Ident = 0;
  uint32_t IdentRencontre = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentMatiereUtilisateur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationRencontreMatiere, (),
                      (Ident, IdentRencontre, IdentMatiere, IdentMatiereUtilisateur))

class TRuzRelationRencontreMatiere
    : public TRuzXiMrvType<TXiRelationRencontreMatiere, TypeRuzRelationRencontreMatiere> {
  CALVANE_CLASSE(TRuzRelationRencontreMatiere, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationRencontreMatiere& ARuz,
                      TypeRelationRencontreMatiere& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationRencontreMatiere& AArticle,
                      TypeRuzRelationRencontreMatiere& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzRelationRencontreMatiere RuzDeTable(const TXiRelationRencontreMatiere*);

}  // namespace calvane
