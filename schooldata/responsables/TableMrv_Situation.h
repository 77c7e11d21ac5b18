/*
 * Declares a situation with its long and short labels and its Sconet code, and a table for it that
 * takes its behaviour from TXiListeSconet.
 */
#pragma once

// Family situations of the guardians.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/eleves/ListeSconet.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeSituation {
  uint32_t Ident = 0;
  std::string LibelleLong;
  std::string LibelleCourt;
  std::string CodeSconet;
};
BOOST_DESCRIBE_STRUCT(TypeSituation, (), (Ident, LibelleLong, LibelleCourt, CodeSconet))

class TXiSituation : public TXiListeSconet<TypeSituation> {
  CALVANE_CLASSE(TXiSituation, TXiMrv<TypeSituation>)
};

}  // namespace calvane
