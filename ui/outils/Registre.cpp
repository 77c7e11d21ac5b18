#include "ui/outils/Registre.h"

namespace calvane {

void SauverPlacementFenetre(const QWidget* /*AForme*/, const std::vector<std::string>& /*AMots*/,
                            const std::string& /*ASuffixe*/) {}

bool RestaurerPlacementFenetre(QWidget* /*AForme*/, TPosition /*APosition*/,
                               const std::vector<std::string>& /*AMots*/,
                               const std::string& /*ASuffixe*/) {
  return false;
}

}  // namespace calvane
