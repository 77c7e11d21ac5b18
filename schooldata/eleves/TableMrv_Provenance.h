#pragma once

// Where incoming pupils come from.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/eleves/ListeSconet.h"

namespace calvane {

struct TypeProvenance {
  uint32_t Ident = 0;
  std::string LibelleLong;
  std::string LibelleCourt;
  std::string CodeSconet;
};
BOOST_DESCRIBE_STRUCT(TypeProvenance, (), (Ident, LibelleLong, LibelleCourt, CodeSconet))

class TXiProvenance : public TXiListeSconet<TypeProvenance> {
  CALVANE_CLASSE(TXiProvenance, TXiMrv<TypeProvenance>)
};

}  // namespace calvane
