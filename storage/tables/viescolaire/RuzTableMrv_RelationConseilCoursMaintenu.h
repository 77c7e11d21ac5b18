#pragma once

// The stored form of the table "RELATIONCONSEILCOURSMAINTENU".

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/viescolaire/TableMrv_RelationConseilCoursMaintenu.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationConseilCoursMaintenu {
  uint32_t Ident = 0;
  uint32_t IdentConseil = 0;
  uint32_t IdentCoursMaintenu = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationConseilCoursMaintenu, (),
                      (Ident, IdentConseil, IdentCoursMaintenu))

class TRuzRelationConseilCoursMaintenu
    : public TRuzXiMrvType<TXiRelationConseilCoursMaintenu, TypeRuzRelationConseilCoursMaintenu> {
  CALVANE_CLASSE(TRuzRelationConseilCoursMaintenu, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationConseilCoursMaintenu& ARuz,
                      TypeRelationConseilCoursMaintenu& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationConseilCoursMaintenu& AArticle,
                      TypeRuzRelationConseilCoursMaintenu& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

struct TInstanciateurRelationConseilCoursMaintenu {
  static constexpr const char* kNomTable = "RELATIONCONSEILCOURSMAINTENU";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
