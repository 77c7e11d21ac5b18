/*
 * Keeps a grid of one integer per place and week and rewrites as few weeks as it can. Setters and
 * increments write FValeurs and record the touched weeks in FSemainesEcrites, where bit s stands
 * for week s while the arrays are indexed from s - 1. InitialiserValeurs and Vider both go through
 * Reecrire, which uses that record to bring back to 0 what earlier writes left. A derived class
 * that writes FValeurs directly has to report its weeks through NoterSemainesEcrites, or a later
 * emptying would leave them standing.
 */
#include "timetable/domaines/ValeursHebdoParPlace.h"

#include <bit>
#include <limits>

#include "foundation/calcul/Mathematique.h"
#include "timetable/domaines/SemainesDuDomaine.h"

namespace calvane {

TValeursHebdoParPlace::TValeursHebdoParPlace(uint32_t ANbPlaces) : FValeurs(ANbPlaces) {
  Vider();
}

int32_t TValeursHebdoParPlace::GetValeur(int32_t ASemaine, uint32_t APlace) const {
  if (!SemaineValide(ASemaine) || APlace >= FValeurs.size()) return 0;
  return FValeurs[APlace][static_cast<size_t>(ASemaine - 1)];
}

void TValeursHebdoParPlace::SetValeur(int32_t ASemaine, uint32_t APlace, int32_t AVal) {
  if (!SemaineValide(ASemaine) || APlace >= FValeurs.size()) return;
  FValeurs[APlace][static_cast<size_t>(ASemaine - 1)] = AVal;
  // Recorded even when AVal is 0: an extra week here costs only a needless rewrite, while a
  // missing one would let an old value survive Vider.
  FSemainesEcrites |= uint64_t{1} << ASemaine;
}

void TValeursHebdoParPlace::SetValeurSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace,
                                                int32_t AVal) {
  if (APlace >= FValeurs.size()) return;
  TypeValeurIntParSemaine& valeurs = FValeurs[APlace];
  PourChaqueSemaineDuDomaine(
      ADomaine, [&](int32_t ASemaine) { valeurs[static_cast<size_t>(ASemaine - 1)] = AVal; });
  FSemainesEcrites |= ADomaine.Mot();
}

void TValeursHebdoParPlace::Reecrire(uint64_t AReecrites, int32_t AValeur,
                                     const TypeDomaine& ADomaine) {
  // AReecrites must hold each week that may be non-zero now, besides the weeks to fill, as the
  // short branch touches no other. A zero value fills nothing, hence the empty word.
  const uint64_t valeur = AValeur != 0 ? ADomaine.Mot() : 0;
  // Past a few weeks, whole places copied from one model beat a walk of the places per week.
  if (std::popcount(AReecrites) > 8) {
    TypeValeurIntParSemaine modele{};
    PourChaqueSemaineDuDomaine(TypeDomaine::DepuisMot(valeur), [&](int32_t ASemaine) {
      modele[static_cast<size_t>(ASemaine - 1)] = AValeur;
    });
    for (TypeValeurIntParSemaine& place : FValeurs) place = modele;
  } else {
    // mot &= mot - 1 drops the lowest set bit, so the loop runs once per week. With week 3 written
    // before and 5 asked on week 4, the word holds bits 3 and 4: week 3 gets 0 and week 4 gets 5.
    for (uint64_t mot = AReecrites; mot != 0; mot &= mot - 1) {
      const int32_t semaine = std::countr_zero(mot);
      const int32_t ecrite = (valeur >> semaine & 1) != 0 ? AValeur : 0;
      for (TypeValeurIntParSemaine& place : FValeurs)
        place[static_cast<size_t>(semaine - 1)] = ecrite;
    }
  }
  // Only the filled weeks can differ from 0 now, so the record shrinks to them.
  FSemainesEcrites = valeur;
}

void TValeursHebdoParPlace::InitialiserValeurs(int32_t AValeur, const TypeDomaine& ADomaine) {
  Reecrire(FSemainesEcrites | (AValeur != 0 ? ADomaine.Mot() : 0), AValeur, ADomaine);
}

void TValeursHebdoParPlace::Vider() {
  Reecrire(FSemainesEcrites, 0, TypeDomaine::Vide());
}

int32_t TValeursHebdoParPlace::IncrementSature(int32_t AValeur, int32_t AIncrement) {
  if (AIncrement == 0 || AValeur == kValeurMarquee) return AValeur;
  // Comparing with the limit minus the increment avoids an overflowing sum: for 2147483640 + 10
  // the bound is 2147483637, so the result is infinite.
  if (AIncrement > 0 && AValeur >= kValeurInfinie - AIncrement) return kValeurInfinie;
  // A sum that would land on the mark or below it stops one above, so an increment cannot create a
  // sticky value.
  if (AIncrement < 0 && AValeur <= kValeurMarquee - AIncrement) return kValeurMinimale;
  return AValeur + AIncrement;
}

void TValeursHebdoParPlace::IncrementerValeur(int32_t ASemaine, uint32_t APlace, int32_t AValeur) {
  if (!SemaineValide(ASemaine) || APlace >= FValeurs.size()) return;
  int32_t& valeur = FValeurs[APlace][static_cast<size_t>(ASemaine - 1)];
  valeur = IncrementSature(valeur, AValeur);
  FSemainesEcrites |= uint64_t{1} << ASemaine;
}

void TValeursHebdoParPlace::IncrementerValeur(const TypeDomaine& ADomaine, uint32_t APlace,
                                              int32_t AValeur) {
  if (AValeur == 0 || APlace >= FValeurs.size()) return;
  TypeValeurIntParSemaine& valeurs = FValeurs[APlace];
  PourChaqueSemaineDuDomaine(ADomaine, [&](int32_t ASemaine) {
    int32_t& valeur = valeurs[static_cast<size_t>(ASemaine - 1)];
    valeur = IncrementSature(valeur, AValeur);
  });
  FSemainesEcrites |= ADomaine.Mot();
}

int32_t TValeursHebdoParPlace::GetValeurMaxSurDomaine(const TypeDomaine& ADomaine,
                                                      uint32_t APlace) const {
  // Starts below the mark, so a set of marked weeks gives -2147483647 and stays distinct from an
  // empty set or an unknown place.
  int32_t maximum = std::numeric_limits<int32_t>::min();
  if (APlace >= FValeurs.size()) return maximum;
  const TypeValeurIntParSemaine& valeurs = FValeurs[APlace];
  for (uint64_t mot = ADomaine.Mot(); mot != 0; mot &= mot - 1) {
    const int32_t valeur = valeurs[static_cast<size_t>(std::countr_zero(mot) - 1)];
    if (valeur == kValeurInfinie) return kValeurInfinie;
    if (valeur > maximum) maximum = valeur;
  }
  return maximum;
}

int32_t TValeursHebdoParPlace::GetValeurMoyenneSurDomaine(const TypeDomaine& ADomaine,
                                                          uint32_t APlace) const {
  if (APlace >= FValeurs.size()) return 0;
  int32_t somme = 0;
  int32_t nombre = 0;
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    if (!ADomaine.Contient(semaine)) continue;
    TMethodesMathematique::IncrementerSansDebordement(
        somme, FValeurs[APlace][static_cast<size_t>(semaine - 1)]);
    ++nombre;
    if (somme == kValeurInfinie || somme == kValeurMarquee) break;
  }
  // Weeks holding 0 count too, and the division truncates toward zero: 3 and 4 give 7 / 2 = 3.
  return nombre == 0 ? 0 : somme / nombre;
}

}  // namespace calvane
