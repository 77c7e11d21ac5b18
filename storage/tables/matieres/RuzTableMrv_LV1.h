#pragma once

// The stored form of the table "LV1": the first foreign languages.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/matieres/TableMrv_LV1.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzLV1 {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzLV1, (), (Ident, Libelle))

class TRuzLV1 : public TRuzXiMrvType<TXiLV1, TypeRuzLV1> {
  CALVANE_CLASSE(TRuzLV1, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzLV1& ARuz, TypeLV1& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeLV1& AArticle, TypeRuzLV1& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

struct TInstanciateurLV1 {
  static constexpr const char* kNomTable = "LV1";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
