#pragma once

// The kinds of family link between a pupil and a guardian, with their code
// in the national pupil database.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeLienParente {
  uint32_t Ident = 0;
  std::string LibelleLong;
  std::string LibelleCourt;
  std::string CodeSconet;
};
BOOST_DESCRIBE_STRUCT(TypeLienParente, (), (Ident, LibelleLong, LibelleCourt, CodeSconet))

class TXiLienParente : public TXiMrv<TypeLienParente> {
  CALVANE_CLASSE(TXiLienParente, TXiMrv<TypeLienParente>)

 public:
  TXiLienParente();

  // 0 when no link bears that code.
  uint32_t LienDeCodeSconet(const std::string& ACode) {
    TypeLienParente cle;
    cle.CodeSconet = ACode;
    return FIndexCode->ChercherNumero(cle, 1);
  }

 private:
  TIndex* FIndexCode;
};

}  // namespace calvane
