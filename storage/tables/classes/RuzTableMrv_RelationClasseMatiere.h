#pragma once

// The stored form of the table "RELATIONCLASSEMATIERE".

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/classes/TableMrv_RelationClasseMatiere.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationClasseMatiere {
  uint32_t Ident = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentMatiere = 0;
  int32_t Poids = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationClasseMatiere, (), (Ident, IdentClasse, IdentMatiere, Poids))

class TRuzRelationClasseMatiere
    : public TRuzXiMrvType<TXiRelationClasseMatiere, TypeRuzRelationClasseMatiere> {
  CALVANE_CLASSE(TRuzRelationClasseMatiere, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationClasseMatiere& ARuz, TypeRelationClasseMatiere& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationClasseMatiere& AArticle, TypeRuzRelationClasseMatiere& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurRelationClasseMatiere {
  static constexpr const char* kNomTable = "RELATIONCLASSEMATIERE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
