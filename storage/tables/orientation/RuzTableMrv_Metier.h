#pragma once

// The stored form of the table "METIER": trades.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/orientation/TableMrv_Metier.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzMetier {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzMetier, (), (Ident, Libelle))

class TRuzMetier : public TRuzXiMrvType<TXiMetier, TypeRuzMetier> {
  CALVANE_CLASSE(TRuzMetier, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzMetier& ARuz, TypeMetier& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeMetier& AArticle, TypeRuzMetier& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurMetier {
  static constexpr const char* kNomTable = "METIER";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
