/*
 * Works out which start places of a course touch a range of occupied places, and in which weeks.
 * BornesDebuts first narrows the starts to an interval inside the day; CalculerDebuts then filters
 * the weeks of each start by exclusions and course mask, leaving the result in FDebuts and
 * FSemainesDebut, which the next call overwrites. SemainesDuDebut answers the same question for a
 * single start without touching those shared buffers.
 */
#include "timetable/valeurs/ValeursHebdoParPlacePlus.h"

#include <algorithm>

#include "timetable/masque/MrvMasqueCours.h"

namespace calvane {

// The buffers are sized for one day because a range is handled within the day of its first place;
// FSemainesParPosition is indexed by position in that day.
TValeursHebdoParPlacePlus::TValeursHebdoParPlacePlus(const TypeInfoGrilleCalcul& AInfoBase)
    : TValeursHebdoParPlace(AInfoBase.PlacesParSemaine), FInfoBase(AInfoBase) {
  FDebuts.reserve(AInfoBase.PlacesParJour);
  FSemainesDebut.reserve(AInfoBase.PlacesParJour);
  FSemainesParPosition.resize(AInfoBase.PlacesParJour);
}

// With 10 places per day, range 23 to 24 and duration 3, the day starts at 20, so the starts run
// from max(20, 21) = 21 to min(24, 27) = 24. A duration of 12 gives a last start of 18, below the
// first, hence false. The arithmetic is signed 64-bit because ADebut - ADuree + 1 can be negative
// near place 0.
bool TValeursHebdoParPlacePlus::BornesDebuts(uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                             uint32_t& APremier, uint32_t& ADernier) const {
  const uint32_t parJour = FInfoBase.PlacesParJour;
  if (parJour == 0 || AFin < ADebut || ADebut >= NombrePlaces()) return false;
  const int64_t premiereDuJour = static_cast<int64_t>(ADebut / parJour) * parJour;
  const int64_t premier =
      ADuree == 0 ? ADebut
                  : std::max<int64_t>(premiereDuJour, static_cast<int64_t>(ADebut) - ADuree + 1);
  const int64_t dernier =
      std::min<int64_t>(AFin, premiereDuJour + parJour - static_cast<int64_t>(ADuree));
  if (dernier < premier) return false;
  APremier = static_cast<uint32_t>(premier);
  ADernier = static_cast<uint32_t>(dernier);
  return true;
}

bool TValeursHebdoParPlacePlus::CalculerDebuts(uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                               const TMasqueCours* AMasque,
                                               const TTableauDomaine* AExclus,
                                               const TypeDomaine& ADomaine,
                                               TypeMasqueDePlage AModeMasque,
                                               bool AToujoursParDecalage) {
  FDebuts.clear();
  FSemainesDebut.clear();
  uint32_t premier = 0;
  uint32_t dernier = 0;
  if (!BornesDebuts(ADebut, AFin, ADuree, premier, dernier)) return false;
  const uint32_t parJour = FInfoBase.PlacesParJour;
  const uint32_t premiereDuJour = (ADebut / parJour) * parJour;
  const bool parDecalage = AMasque && (AFin != ADebut || AToujoursParDecalage);
  if (parDecalage) {
    for (uint32_t s = premier; s <= dernier; ++s) FSemainesParPosition[s - premiereDuJour].Vider();
    // A start cannot precede the day's first place, so an offset beyond AFin - premiereDuJour can
    // never land in the range, nor can one past the course's last place.
    const uint32_t dernierDecalage =
        std::min<uint32_t>(AFin - premiereDuJour, ADuree == 0 ? 0 : ADuree - 1);
    if (AModeMasque == mpUnionDecalages) {
      for (uint32_t s = premier; s <= dernier; ++s)
        for (uint32_t k = 0; k <= dernierDecalage; ++k)
          if (s + k >= ADebut && s + k <= AFin)
            FSemainesParPosition[s - premiereDuJour].AjouterDomaine(AMasque->GetDomaine(k) *
                                                                    ADomaine);
    } else {
      // Starts at or above limite are settled, so each start keeps the first offset with weeks
      // that reaches the range. For range 23 to 24, duration 3 and a day starting at 20, offset 0
      // serves 24 and 23, offset 1 serves 22, offset 2 serves 21. If offset 0 has no weeks, offset
      // 1 serves 23 and 22, and 24 stays empty.
      int64_t limite = static_cast<int64_t>(AFin) + 1;
      for (uint32_t k = 0; k <= dernierDecalage && limite > premiereDuJour; ++k) {
        const TypeDomaine semaines = AMasque->GetDomaine(k) * ADomaine;
        if (semaines.EstVide()) continue;
        const int64_t haut = std::min<int64_t>(static_cast<int64_t>(AFin) - k, limite - 1);
        const int64_t bas = std::max<int64_t>(static_cast<int64_t>(ADebut) - k, premiereDuJour);
        if (haut < bas) continue;
        for (int64_t s = haut; s >= bas; --s)
          FSemainesParPosition[static_cast<size_t>(s - premiereDuJour)] = semaines;
        limite = bas;
      }
    }
  }
  for (uint32_t s = premier; s <= dernier; ++s) {
    TypeDomaine semaines = ADomaine;
    if (AExclus && !FAvecSurdiagnostic && s - premiereDuJour < AExclus->GetCount())
      semaines.EnleverDomaine(AExclus->GetDomaine(s - premiereDuJour));
    // Without the offset walk the range is a single place, so s never exceeds ADebut and the
    // unsigned ADebut - s is the one offset that matters.
    if (parDecalage)
      semaines.Intersecter(FSemainesParPosition[s - premiereDuJour]);
    else if (AMasque)
      semaines.Intersecter(AMasque->GetDomaine(ADebut - s));
    // Starts left without weeks are dropped from both lists together, which keeps their indexes
    // paired.
    if (semaines.EstVide()) continue;
    FDebuts.push_back(s);
    FSemainesDebut.push_back(semaines);
  }
  return !FDebuts.empty();
}

// Must stay in step with CalculerDebuts: the bounds, exclusions and offset rule are repeated here,
// and a change to one alone would make the two disagree on a start.
TypeDomaine TValeursHebdoParPlacePlus::SemainesDuDebut(
    uint32_t APlace, uint32_t ADebut, uint32_t AFin, uint32_t ADuree, const TMasqueCours* AMasque,
    const TTableauDomaine* AExclus, const TypeDomaine& ADomaine, TypeMasqueDePlage AModeMasque,
    bool AToujoursParDecalage) const {
  uint32_t premier = 0;
  uint32_t dernier = 0;
  if (!BornesDebuts(ADebut, AFin, ADuree, premier, dernier) || APlace < premier || APlace > dernier)
    return {};
  const uint32_t premiereDuJour = (ADebut / FInfoBase.PlacesParJour) * FInfoBase.PlacesParJour;
  TypeDomaine semaines = ADomaine;
  if (AExclus && !FAvecSurdiagnostic && APlace - premiereDuJour < AExclus->GetCount())
    semaines.EnleverDomaine(AExclus->GetDomaine(APlace - premiereDuJour));
  if (AMasque && (AFin != ADebut || AToujoursParDecalage)) {
    // The offsets that bring the start's course into the range: all of them, or the first
    // whose mask weeks meet the operation's (the walk gives each start the first it meets).
    const uint32_t dernierDecalage =
        std::min<uint32_t>(AFin - premiereDuJour, ADuree == 0 ? 0 : ADuree - 1);
    TypeDomaine parDecalage;
    for (uint32_t k = 0; k <= dernierDecalage; ++k) {
      if (APlace + k < ADebut || APlace + k > AFin) continue;
      const TypeDomaine duDecalage = AMasque->GetDomaine(k) * ADomaine;
      parDecalage.AjouterDomaine(duDecalage);
      if (AModeMasque == mpPremierDecalage && !duDecalage.EstVide()) break;
    }
    semaines.Intersecter(parDecalage);
  } else if (AMasque) {
    semaines.Intersecter(AMasque->GetDomaine(ADebut - APlace));
  }
  return semaines;
}

}  // namespace calvane
