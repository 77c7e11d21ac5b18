#include "schooldata/ressources/ListeNumerosEtDomaines.h"

namespace calvane {

void TypeListeNumerosEtDomaines::Vider() {
  FItems.clear();
  FNbItems = 0;
}

void TypeListeNumerosEtDomaines::Ajouter(uint32_t ANumero, const TypeDomaine& ADomaine,
                                         int32_t ANbOccurrences) {
  if (FNbItems >= Capacite())
    FItems.resize(static_cast<size_t>(FNbItems + (FNbItems <= 29 ? 10 : 100)));
  FItems[static_cast<size_t>(FNbItems++)] = {ANumero, ADomaine, ANbOccurrences};
}

std::vector<TypeNumeroEtDomaine> TypeListeNumerosEtDomaines::VersTableau() const {
  return std::vector<TypeNumeroEtDomaine>(FItems.begin(), FItems.begin() + FNbItems);
}

}  // namespace calvane
