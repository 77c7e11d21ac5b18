#pragma once

// The stored form of the table "MOTIFDESORTIE": the reasons for leaving the
// establishment, copied as they are.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/eleves/TableMrv_MotifDeSortie.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzMotifDeSortie {
  uint32_t Ident = 0;
  std::string LibelleLong;
  std::string LibelleCourt;
  std::string CodeSconet;
};
BOOST_DESCRIBE_STRUCT(TypeRuzMotifDeSortie, (), (Ident, LibelleLong, LibelleCourt, CodeSconet))

class TRuzMotifDeSortie : public TRuzXiMrvType<TXiMotifDeSortie, TypeRuzMotifDeSortie> {
  CALVANE_CLASSE(TRuzMotifDeSortie, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzMotifDeSortie& ARuz, TypeMotifDeSortie& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeMotifDeSortie& AArticle, TypeRuzMotifDeSortie& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurMotifDeSortie {
  static constexpr const char* kNomTable = "MOTIFDESORTIE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
