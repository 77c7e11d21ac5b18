#pragma once

// The stored form of the table "RELATIONSALLES": the rooms of a room group.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationSalles {
  uint32_t Ident = 0;
  uint32_t IdentGroupe = 0;
  uint32_t IdentSalle = 0;
  uint32_t PrioriteSalle = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationSalles, (), (Ident, IdentGroupe, IdentSalle, PrioriteSalle))

class TRuzRelationSalles : public TRuzXiMrvType<TXiRelationSalles, TypeRuzRelationSalles> {
  CALVANE_CLASSE(TRuzRelationSalles, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationSalles& ARuz, TypeRelationSalles& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationSalles& AArticle, TypeRuzRelationSalles& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzRelationSalles RuzDeTable(const TXiRelationSalles*);

}  // namespace calvane
