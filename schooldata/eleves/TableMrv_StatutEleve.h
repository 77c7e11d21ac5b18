/*
 * Declares the row of a pupil status, with a long label, a short label and a Sconet code, and its
 * table, built on the shared Sconet list.
 */
#pragma once

// Pupil statuses.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/eleves/ListeSconet.h"

namespace calvane {

struct TypeStatutEleve {
  uint32_t Ident = 0;
  std::string LibelleLong;
  std::string LibelleCourt;
  std::string CodeSconet;
};
BOOST_DESCRIBE_STRUCT(TypeStatutEleve, (), (Ident, LibelleLong, LibelleCourt, CodeSconet))

class TXiStatutEleve : public TXiListeSconet<TypeStatutEleve> {
  CALVANE_CLASSE(TXiStatutEleve, TXiMrv<TypeStatutEleve>)
};

}  // namespace calvane
