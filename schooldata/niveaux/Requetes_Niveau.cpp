#include "schooldata/niveaux/Requetes_Niveau.h"

namespace calvane {

uint8_t TRequetesNiveau::ComparaisonDeTexte(std::string_view ATexte) {
  if (ATexte == "=") return 2;
  if (ATexte == "+") return 1;
  if (ATexte == "-") return 3;
  return 0;
}

std::string TRequetesNiveau::TexteDeComparaison(uint8_t AComparaison) {
  switch (AComparaison) {
    case 1:
      return "+";
    case 2:
      return "=";
    case 3:
      return "-";
    default:
      return {};
  }
}

}  // namespace calvane
