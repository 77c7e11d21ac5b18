#pragma once

// Professions of the guardians.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/eleves/ListeSconet.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeProfession {
  uint32_t Ident = 0;
  std::string LibelleLong;
  std::string LibelleCourt;
  std::string CodeSconet;
};
BOOST_DESCRIBE_STRUCT(TypeProfession, (), (Ident, LibelleLong, LibelleCourt, CodeSconet))

class TXiProfession : public TXiListeSconet<TypeProfession> {
  CALVANE_CLASSE(TXiProfession, TXiMrv<TypeProfession>)
};

}  // namespace calvane
