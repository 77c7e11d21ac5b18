#pragma once

// The stored form of the table "RELATIONCLASSESESSIONRENCONTRE": the classes invited to a meeting
// session.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/rencontres/TableMrv_RelationClasseSessionRencontre.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationClasseSessionRencontre {
  uint32_t Ident = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentSession = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationClasseSessionRencontre, (), (Ident, IdentClasse, IdentSession))

class TRuzRelationClasseSessionRencontre
    : public TRuzXiMrvType<TXiRelationClasseSessionRencontre,
                           TypeRuzRelationClasseSessionRencontre> {
  CALVANE_CLASSE(TRuzRelationClasseSessionRencontre, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationClasseSessionRencontre& ARuz,
                      TypeRelationClasseSessionRencontre& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationClasseSessionRencontre& AArticle,
                      TypeRuzRelationClasseSessionRencontre& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

struct TInstanciateurRelationClasseSessionRencontre {
  static constexpr const char* kNomTable = "RELATIONCLASSESESSIONRENCONTRE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
