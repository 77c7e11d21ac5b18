#pragma once

// The levels of courses and teachers; the comparison signs of level rules.

#include <cstdint>
#include <string>
#include <string_view>

namespace calvane {

class TRequetesNiveau {
 public:
  // "=" 2, "+" 1, "-" 3, anything else 0.
  static uint8_t ComparaisonDeTexte(std::string_view ATexte);
  // The inverse; the empty text for any other value.
  static std::string TexteDeComparaison(uint8_t AComparaison);
};

}  // namespace calvane
