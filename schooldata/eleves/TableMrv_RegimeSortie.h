#pragma once

// Exit regimes: what a pupil may do outside lessons. The one with the empty
// code stands for no particular rule and must stay.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeRegimeSortie {
  uint32_t Ident = 0;
  std::string Code;
  std::string Description;
};
BOOST_DESCRIBE_STRUCT(TypeRegimeSortie, (), (Ident, Code, Description))

class TXiRegimeSortie : public TXiMrv<TypeRegimeSortie> {
  CALVANE_CLASSE(TXiRegimeSortie, TXiMrv<TypeRegimeSortie>)

 public:
  TXiRegimeSortie();

  bool ArticleModifiable(uint32_t ANumero) override { return ANumero != RegimeSortieVide; }
  bool ArticleSupprimable(uint32_t ANumero) override { return ANumero != RegimeSortieVide; }
  void Vider() override {
    TXiMrv<TypeRegimeSortie>::Vider();
    RegimeSortieVide = 0;
  }
  void Assigner(const TXiRegimeSortie& AAutre) { RegimeSortieVide = AAutre.RegimeSortieVide; }

  uint32_t RegimeSortieDeCode(const std::string& ACode) {
    TypeRegimeSortie cle;
    cle.Code = ACode;
    return FIndexCode->ChercherNumero(cle);
  }

  // Set by the base's initial rows: the regime with the empty code.
  uint32_t RegimeSortieVide = 0;

 private:
  TIndex* FIndexCode;
};

}  // namespace calvane
