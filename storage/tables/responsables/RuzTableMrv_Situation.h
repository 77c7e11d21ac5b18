#pragma once

// The stored form of the table "SITUATION".

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/responsables/TableMrv_Situation.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzSituation {
  uint32_t Ident = 0;
  std::string LibelleLong;
  std::string LibelleCourt;
  std::string CodeSconet;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSituation, (), (Ident, LibelleLong, LibelleCourt, CodeSconet))

class TRuzSituation : public TRuzXiMrvType<TXiSituation, TypeRuzSituation> {
  CALVANE_CLASSE(TRuzSituation, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzSituation& ARuz, TypeSituation& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeSituation& AArticle, TypeRuzSituation& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurSituation {
  static constexpr const char* kNomTable = "SITUATION";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
