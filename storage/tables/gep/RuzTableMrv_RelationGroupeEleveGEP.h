#pragma once

// The stored form of the table "RELATIONGROUPEELEVEGEP".

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/gep/TableMrv_RelationGroupeEleveGEP.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationGroupeEleveGEP {
  uint32_t Ident = 0;
  uint32_t IdentEleveGEP = 0;
  uint32_t IdentGroupeGEP = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationGroupeEleveGEP, (), (Ident, IdentEleveGEP, IdentGroupeGEP))

class TRuzRelationGroupeEleveGEP
    : public TRuzXiMrvType<TXiRelationGroupeEleveGEP, TypeRuzRelationGroupeEleveGEP> {
  CALVANE_CLASSE(TRuzRelationGroupeEleveGEP, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationGroupeEleveGEP& ARuz,
                      TypeRelationGroupeEleveGEP& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationGroupeEleveGEP& AArticle,
                      TypeRuzRelationGroupeEleveGEP& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

struct TInstanciateurRelationGroupeEleveGEP {
  static constexpr const char* kNomTable = "RELATIONGROUPEELEVEGEP";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
