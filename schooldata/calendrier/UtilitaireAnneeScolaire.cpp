/*
 * Renumbers week sets when the school year's bounds move, working in the old numbering until each
 * week is finally reduced by the shift. Whole-year sets are settled first, then sets lying outside
 * the new year, and only the rest are rebuilt week by week. Results are capped at week 52 even
 * when the new year is longer.
 */
#include "schooldata/calendrier/UtilitaireAnneeScolaire.h"

#include <algorithm>
#include <cstdlib>

namespace calvane {

namespace {

constexpr int32_t kDerniereSemaineAnneeScolaire = 52;

TypeDomaine SemainesDe1A(int32_t ADerniere) {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(1, ADerniere);
  return domaine;
}

}  // namespace

TUtilitaireAnneeScolaire::TUtilitaireAnneeScolaire(bool APourDecalage, int32_t AAncienNbSemaines,
                                                   int32_t ADecalage,
                                                   int32_t ANouvelleDerniereSemaine)
    : FDecaler(APourDecalage),
      FAncienNbSemaines(AAncienNbSemaines),
      FNouvellePremiereSemaine(ADecalage + 1),
      FNouvelleDerniereSemaine(ANouvelleDerniereSemaine),
      FDecalage(ADecalage) {}

bool TUtilitaireAnneeScolaire::DecalerDomaineSiPossible(TypeDomaine& ADomaine,
                                                        bool ACompleterDomaine,
                                                        bool AAnneeCompleteSiAnneeScolaire) const {
  if (!FDecaler || ADomaine == TypeDomaine::Plein()) return true;
  const int32_t nombre = NouveauNombreSemaines();
  const int32_t plafond = std::min(kDerniereSemaineAnneeScolaire, nombre);
  // A set covering exactly the old year becomes the whole new year, whatever ACompleterDomaine
  // says.
  if (ADomaine == SemainesDe1A(FAncienNbSemaines)) {
    ADomaine = AAnneeCompleteSiAnneeScolaire ? TypeDomaine::Plein() : SemainesDe1A(plafond);
    return true;
  }
  const int32_t premiere = ADomaine.PremiereSemaine();
  const int32_t derniere = ADomaine.DerniereSemaine();
  if (derniere < FNouvellePremiereSemaine || premiere > FNouvelleDerniereSemaine) {
    ADomaine.Vider();
    return false;
  }
  TypeDomaine resultat;
  // With a shift of -2, old week 1 becomes week 3, so a set that began at week 1 also gains weeks
  // 1 and 2.
  if (ACompleterDomaine && FDecalage < 0 && premiere == 1)
    resultat.AjouterIntervalle(1, std::min(kDerniereSemaineAnneeScolaire, std::abs(FDecalage)));
  if (ACompleterDomaine && FNouvelleDerniereSemaine > FAncienNbSemaines &&
      derniere == FAncienNbSemaines) {
    // The old last week in the new numbering: with 52 old weeks, a shift of 2 and a new last week
    // of 54, weeks 50 to 52 are added.
    const int32_t gagnee = FAncienNbSemaines - FDecalage;
    if (gagnee > 0 && gagnee <= kDerniereSemaineAnneeScolaire)
      resultat.AjouterIntervalle(gagnee, plafond);
  }
  for (int32_t semaine = premiere; semaine <= derniere; ++semaine) {
    if (!ADomaine.Contient(semaine)) continue;
    const int32_t nouvelle = semaine - FDecalage;
    if (nouvelle > 0 && nouvelle <= nombre && nouvelle <= kDerniereSemaineAnneeScolaire)
      resultat.AjouterSemaine(nouvelle);
  }
  ADomaine = resultat;
  if (AAnneeCompleteSiAnneeScolaire && ADomaine == SemainesDe1A(plafond))
    ADomaine = TypeDomaine::Plein();
  return true;
}

}  // namespace calvane
