#pragma once

// The stored form of the table "RELATIONSESSIONRENCONTREPROFSALLE": the room of a
// teacher in a meeting session.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/rencontres/TableMrv_RelationSessionRencontreProfSalle.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationSessionRencontreProfSalle {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentSalle = 0;
  uint32_t IdentSessionRencontre = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationSessionRencontreProfSalle, (),
                      (Ident, IdentProfesseur, IdentSalle, IdentSessionRencontre))

class TRuzRelationSessionRencontreProfSalle
    : public TRuzXiMrvType<TXiRelationSessionRencontreProfSalle,
                           TypeRuzRelationSessionRencontreProfSalle> {
  CALVANE_CLASSE(TRuzRelationSessionRencontreProfSalle, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationSessionRencontreProfSalle& ARuz,
                      TypeRelationSessionRencontreProfSalle& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationSessionRencontreProfSalle& AArticle,
                      TypeRuzRelationSessionRencontreProfSalle& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzRelationSessionRencontreProfSalle RuzDeTable(const TXiRelationSessionRencontreProfSalle*);

}  // namespace calvane
