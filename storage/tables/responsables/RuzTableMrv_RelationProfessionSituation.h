#pragma once

// The stored form of the table "RELATIONPROFESSIONSITUATION".

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/responsables/TableMrv_RelationProfessionSituation.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationProfessionSituation {
  uint32_t Ident = 0;
  uint32_t IdentProfession = 0;
  uint32_t IdentSituation = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationProfessionSituation, (),
                      (Ident, IdentProfession, IdentSituation))

class TRuzRelationProfessionSituation
    : public TRuzXiMrvType<TXiRelationProfessionSituation, TypeRuzRelationProfessionSituation> {
  CALVANE_CLASSE(TRuzRelationProfessionSituation, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationProfessionSituation& ARuz,
                      TypeRelationProfessionSituation& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationProfessionSituation& AArticle,
                      TypeRuzRelationProfessionSituation& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

struct TInstanciateurRelationProfessionSituation {
  static constexpr const char* kNomTable = "RELATIONPROFESSIONSITUATION";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
