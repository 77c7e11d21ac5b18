#pragma once

// The stored form of the grants ("BOURSE"), from 24.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/eleves/TableMrv_Bourse.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzBourse {
  uint32_t Ident = 0;
  std::string Code;
  std::string LibelleCourt;
  std::string LibelleLong;
  bool BourseNationale = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzBourse, (), (Ident, Code, LibelleCourt, LibelleLong, BourseNationale))

class TRuzBourse : public TRuzXiMrvType<TXiBourse, TypeRuzBourse> {
  CALVANE_CLASSE(TRuzBourse, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzBourse& ARuz, TypeBourse& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeBourse& AArticle, TypeRuzBourse& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurBourse {
  static constexpr const char* kNomTable = "BOURSE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
