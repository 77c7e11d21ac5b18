#pragma once

// What the loading code asks of the service of the links between classes
// and grading periods, found in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceRelationPeriodeNotationClasse : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{3AED1794-3E69-45DF-ACF8-5A4BFCA2D2FC}");
  // The link of the class to the grading period (0: the class's own link),
  // with the period's closing and publication dates.
  virtual void Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroClasse,
                     uint32_t& ANumeroCree) = 0;
};

}  // namespace calvane
