#pragma once

// The stored form of the table "RELATIONETABLISSEMENTLV1": the first modern languages of an
// establishment.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/etablissements/TableMrv_RelationEtablissementLV1.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationEtablissementLV1 {
  uint32_t Ident = 0;
  uint32_t IdentEtablissement = 0;
  uint32_t IdentLV1 = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationEtablissementLV1, (), (Ident, IdentEtablissement, IdentLV1))

class TRuzRelationEtablissementLV1
    : public TRuzXiMrvType<TXiRelationEtablissementLV1, TypeRuzRelationEtablissementLV1> {
  CALVANE_CLASSE(TRuzRelationEtablissementLV1, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationEtablissementLV1& ARuz,
                      TypeRelationEtablissementLV1& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationEtablissementLV1& AArticle,
                      TypeRuzRelationEtablissementLV1& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

struct TInstanciateurRelationEtablissementLV1 {
  static constexpr const char* kNomTable = "RELATIONETABLISSEMENTLV1";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
