#pragma once

// The stored form of the table "RELATIONCLASSEPP": the main teachers of each
// class.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationClassePP {
  uint32_t Ident = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentProfesseur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationClassePP, (), (Ident, IdentClasse, IdentProfesseur))

class TRuzRelationClassePP : public TRuzXiMrvType<TXiRelationClassePP, TypeRuzRelationClassePP> {
  CALVANE_CLASSE(TRuzRelationClassePP, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationClassePP& ARuz, TypeRelationClassePP& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationClassePP& AArticle, TypeRuzRelationClassePP& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurRelationClassePP {
  static constexpr const char* kNomTable = "RELATIONCLASSEPP";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
