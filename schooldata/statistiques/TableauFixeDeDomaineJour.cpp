/*
 * Reads and writes one month of a fixed twelve-month array of day sets, indexed from 0, so June is
 * index 5.
 */
#include "schooldata/statistiques/TableauFixeDeDomaineJour.h"

namespace calvane {

TypeDomaineJours TypeTableauFixeDeDomaineJour::GetValeur(int32_t AIndice) const {
  // The signed index is tested before the cast to size_t, which would turn -1 into a huge index.
  if (AIndice < 0 || AIndice >= static_cast<int32_t>(FValeurs.size())) return {};
  return FValeurs[static_cast<size_t>(AIndice)];
}

void TypeTableauFixeDeDomaineJour::SetValeur(int32_t AIndice, const TypeDomaineJours& AValeur) {
  if (AIndice < 0 || AIndice >= static_cast<int32_t>(FValeurs.size())) return;
  FValeurs[static_cast<size_t>(AIndice)] = AValeur;
}

}  // namespace calvane
