#pragma once

// Reasons for leaving the establishment.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/eleves/ListeSconet.h"

namespace calvane {

struct TypeMotifDeSortie {
  uint32_t Ident = 0;
  std::string LibelleLong;
  std::string LibelleCourt;
  std::string CodeSconet;
};
BOOST_DESCRIBE_STRUCT(TypeMotifDeSortie, (), (Ident, LibelleLong, LibelleCourt, CodeSconet))

class TXiMotifDeSortie : public TXiListeSconet<TypeMotifDeSortie> {
  CALVANE_CLASSE(TXiMotifDeSortie, TXiMrv<TypeMotifDeSortie>)
};

}  // namespace calvane
