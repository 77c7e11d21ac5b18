#pragma once

// The stored form of the table "LIENPARENTE": the kinds of family link.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/responsables/TableMrv_LienParente.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzLienParente {
  uint32_t Ident = 0;
  std::string LibelleLong;
  std::string LibelleCourt;
  std::string CodeSconet;
};
BOOST_DESCRIBE_STRUCT(TypeRuzLienParente, (), (Ident, LibelleLong, LibelleCourt, CodeSconet))

class TRuzLienParente : public TRuzXiMrvType<TXiLienParente, TypeRuzLienParente> {
  CALVANE_CLASSE(TRuzLienParente, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzLienParente& ARuz, TypeLienParente& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeLienParente& AArticle, TypeRuzLienParente& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurLienParente {
  static constexpr const char* kNomTable = "LIENPARENTE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
