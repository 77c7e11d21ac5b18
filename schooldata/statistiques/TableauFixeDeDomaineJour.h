#pragma once

#include <array>
#include <boost/describe.hpp>
#include <cstdint>

#include "foundation/temps/TypeDomaine.h"

namespace calvane {

// The days of each month (1..12) on which a web user connected to a space: the "Connexion"
// field of the web-user statistics rows.
struct TypeTableauFixeDeDomaineJour {
  using TypeTableauAnnuel = std::array<TypeDomaineJours, 12>;

  // The days of month AIndice + 1; empty outside 0..11.
  TypeDomaineJours GetValeur(int32_t AIndice) const;
  // Outside 0..11 nothing changes.
  void SetValeur(int32_t AIndice, const TypeDomaineJours& AValeur);

  TypeTableauAnnuel FValeurs{};
};
BOOST_DESCRIBE_STRUCT(TypeTableauFixeDeDomaineJour, (), (FValeurs))

}  // namespace calvane
