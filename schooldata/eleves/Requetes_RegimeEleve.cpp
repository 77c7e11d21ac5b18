/*
 * Decides canteen registration for one day by a chain of tests that stops at the first refusal,
 * and for a period by repeating that test day by day until one succeeds.
 */
#include "schooldata/eleves/Requetes_RegimeEleve.h"

#include <cmath>
#include <iterator>

namespace calvane {

bool TRequetesRegimeEleve::EstInscritAuRepas(uint32_t AEleve, TypeGenreRepasEleve ARepas,
                                             TDateTime ADate) {
  if (!FEleves.ArticleExiste(AEleve)) return false;
  if (!FRegimes.ARepas(FEleves.NumeroRegimeEleve(AEleve), ARepas)) return false;
  const int32_t jour = FGrille.IndiceJourDeDate(ADate);
  const TypeEleve& eleve = FEleves.Donnees(AEleve);
  // The day index is used to read a fixed-size array, so an index outside it means no meal rather
  // than a read out of bounds.
  if (jour < 0 || jour >= static_cast<int32_t>(std::size(eleve.RegimeHebdomadaire))) return false;
  // Each day holds a set of meals as bits; only the bit of the requested meal is looked at.
  if ((eleve.RegimeHebdomadaire[jour] & RepasDe(ARepas)) == 0) return false;
  return FPlaces.JourOuvre(true, ADate);
}

bool TRequetesRegimeEleve::EstInscritAuRepasSurPeriode(uint32_t AEleve, TypeGenreRepasEleve ARepas,
                                                       TDateTime ADebut, TDateTime AFin) {
  // Rounding down to midnight keeps the last day in: from 3.6 to 5.2 the days 3, 4 and 5 are
  // tested, whereas stepping from 3.6 would stop at 4.6. An end before the start's day tests
  // nothing and gives false.
  for (TDateTime jour = std::floor(ADebut); jour <= AFin; jour += 1)
    if (EstInscritAuRepas(AEleve, ARepas, jour)) return true;
  return false;
}

}  // namespace calvane
