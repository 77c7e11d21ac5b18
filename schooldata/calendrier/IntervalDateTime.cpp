/*
 * Tests, cuts and combines closed date intervals, and writes them as text. The list intersection
 * and subtraction first normalise both sides, because their single forward walks rely on sorted,
 * disjoint intervals. One day is a step of 1 in TDateTime, which is why neighbouring intervals are
 * found by subtracting 1. The texts take their words from resource strings that the start-up step
 * at the end declares.
 */
#include "schooldata/calendrier/IntervalDateTime.h"

#include <algorithm>
#include <cmath>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/formatage/UtilitaireFormatage.h"
#include "schooldata/calendrier/FormatDate.h"
#include "schooldata/calendrier/MethodesCalendrier.h"

namespace calvane {

TypeIntervalDateTime CreerIntervalle(TDateTime ADebut, TDateTime AFin) {
  return {ADebut, AFin};
}

bool DateDansIntervalle(TDateTime ADate, TDateTime ADebut, TDateTime AFin) {
  return ADebut <= ADate && ADate <= AFin;
}

bool IntervallesSeChevauchent(const TypeIntervalDateTime& AGauche,
                              const TypeIntervalDateTime& ADroite) {
  // Sharing a single end is enough: 1..5 and 5..9 overlap on day 5.
  return AGauche.DateDebut <= ADroite.DateFin && ADroite.DateDebut <= AGauche.DateFin;
}

TypeIntervalDateTime IntersectionIntervalles(const TypeIntervalDateTime& AGauche,
                                             const TypeIntervalDateTime& ADroite) {
  // For disjoint intervals this gives a start after its end, so callers test the overlap first.
  // 1..5 and 3..9 give 3..5.
  return {std::max(AGauche.DateDebut, ADroite.DateDebut),
          std::min(AGauche.DateFin, ADroite.DateFin)};
}

bool IntervalleChevaucheListe(const TypeIntervalDateTime& AIntervalle,
                              const TTableauIntervalDateTime& ATableau) {
  return std::any_of(ATableau.begin(), ATableau.end(), [&](const TypeIntervalDateTime& i) {
    return IntervallesSeChevauchent(AIntervalle, i);
  });
}

TypeDomaine DomaineDepuisIntervalles(const TTableauIntervalDateTime& ATableau,
                                     TDateTime APremierJour) {
  TypeDomaine domaine;
  // CreerDepuisDates gives an empty domain when either end falls outside weeks 1 to 52, so such an
  // interval adds nothing.
  for (const TypeIntervalDateTime& i : ATableau)
    domaine.AjouterDomaine(
        TMethodesDomaine::CreerDepuisDates(i.DateDebut, i.DateFin, APremierJour));
  return domaine;
}

int32_t NombreJoursIntervalles(const TTableauIntervalDateTime& ATableau) {
  int32_t total = 0;
  for (const TypeIntervalDateTime& i : ATableau)
    total += static_cast<int32_t>(std::trunc(i.DateFin - i.DateDebut));
  return total;
}

TTableauIntervalDateTime NormaliserIntervalles(const TTableauIntervalDateTime& ATableau) {
  if (ATableau.size() < 2) return ATableau;
  TTableauIntervalDateTime tries = ATableau;
  // The order looks at first dates alone; a stable sort keeps intervals with equal starts in their
  // given order.
  std::stable_sort(tries.begin(), tries.end());
  TTableauIntervalDateTime resultat;
  for (size_t i = 0; i < tries.size();) {
    TypeIntervalDateTime courant = tries[i++];
    // Max is needed because a later interval may end inside the current one. 1..3 and 4..6 merge
    // into 1..6, since 4 - 1 <= 3; 1..3 and 5..6 stay apart.
    while (i < tries.size() && tries[i].DateDebut - 1 <= courant.DateFin)
      courant.DateFin = std::max(courant.DateFin, tries[i++].DateFin);
    resultat.push_back(courant);
  }
  return resultat;
}

TTableauIntervalDateTime IntersecterListesIntervalles(const TTableauIntervalDateTime& AGauche,
                                                      const TTableauIntervalDateTime& ADroite) {
  if (AGauche.empty() || ADroite.empty()) return {};
  const TTableauIntervalDateTime a = NormaliserIntervalles(AGauche),
                                 b = NormaliserIntervalles(ADroite);
  TTableauIntervalDateTime resultat;
  size_t i = 0, j = 0;
  // Two cursors move through the lists together. With 1..10 against 1..3 and 5..8, the first
  // interval stays in place while both others are met, giving 1..3 and 5..8.
  while (i < a.size() && j < b.size()) {
    if (a[i].DateFin >= b[j].DateDebut && a[i].DateDebut <= b[j].DateFin)
      resultat.push_back(IntersectionIntervalles(a[i], b[j]));
    // The interval that ends first can meet nothing further on the other side, so its cursor
    // moves; on equal ends both move.
    const bool avancerA = a[i].DateFin <= b[j].DateFin;
    const bool avancerB = b[j].DateFin <= a[i].DateFin;
    if (avancerA) ++i;
    if (avancerB) ++j;
  }
  return NormaliserIntervalles(resultat);
}

TTableauIntervalDateTime SoustraireListesIntervalles(const TTableauIntervalDateTime& AGauche,
                                                     const TTableauIntervalDateTime& ADroite) {
  if (AGauche.empty() || ADroite.empty()) return AGauche;
  const TTableauIntervalDateTime a = NormaliserIntervalles(AGauche),
                                 b = NormaliserIntervalles(ADroite);
  TTableauIntervalDateTime morceaux;
  // Kept across the intervals of a, since one removed interval may reach into several of them.
  size_t j = 0;
  for (const TypeIntervalDateTime& courant : a) {
    TDateTime debut = courant.DateDebut;
    bool fait = false;
    while (!fait && j < b.size()) {
      const TypeIntervalDateTime& retire = b[j];
      // Nothing more is cut from this interval, and j stays put because this removed interval may
      // touch the next one.
      if (retire.DateDebut > courant.DateFin) {
        morceaux.push_back({debut, courant.DateFin});
        fait = true;
        break;
      }
      // The piece before the removed interval is kept. Taking 3..4 out of 1..10 pushes 1..2 and
      // resumes at 5.
      if (retire.DateDebut > courant.DateDebut)
        morceaux.push_back({debut, std::trunc(retire.DateDebut - 1)});
      else if (retire.DateDebut == courant.DateDebut)
        debut = retire.DateDebut + 1;
      if (retire.DateFin >= courant.DateFin)
        fait = true;
      else if (retire.DateFin > courant.DateDebut)
        debut = std::trunc(retire.DateFin + 1);
      // A removed interval that reaches the current end or beyond is kept for the next interval of
      // a.
      if (retire.DateFin < courant.DateFin) ++j;
    }
    // The removed list ran out first, so what is left of the interval is kept whole.
    if (!fait) morceaux.push_back({debut, courant.DateFin});
  }
  return NormaliserIntervalles(morceaux);
}

bool DateStrictementDansIntervalle(TDateTime ADate, TDateTime ADebut, TDateTime AFin) {
  return ADebut < ADate && ADate < AFin;
}

bool TableauxIntervallesEgaux(const TTableauIntervalDateTime& AGauche,
                              const TTableauIntervalDateTime& ADroite) {
  return AGauche == ADroite;
}

TTableauIntervalDateTime IntersectionsDeuxADeux(const TTableauIntervalDateTime& AGauche,
                                                const TTableauIntervalDateTime& ADroite) {
  TTableauIntervalDateTime resultat;
  for (const TypeIntervalDateTime& a : AGauche)
    for (const TypeIntervalDateTime& b : ADroite)
      if (IntervallesSeChevauchent(a, b)) resultat.push_back(IntersectionIntervalles(a, b));
  return resultat;
}

const TypeIntervalDateTime& TypeListeIntervalDatetime::operator[](int32_t APosition) const {
  // With three items, -1 reads position 2, while -4 becomes -1 and raises. The returned reference
  // points into FItems, so a later Append or Clear may invalidate it.
  const int32_t position = APosition < 0 ? APosition + Count() : APosition;
  if (position < 0 || position >= Count()) throw ERangeError("Range check error");
  return FItems[static_cast<size_t>(position)];
}

void TypeListeIntervalDatetime::Append(const TTableauIntervalDateTime& AIntervalles) {
  FItems.insert(FItems.end(), AIntervalles.begin(), AIntervalles.end());
}

void TypeListeIntervalDatetime::SortInPlace(
    const std::function<bool(const TypeIntervalDateTime&, const TypeIntervalDateTime&)>&
        AInferieur) {
  // An empty function selects the default order. std::sort is not stable, so intervals with equal
  // starts may change places.
  if (AInferieur)
    std::sort(FItems.begin(), FItems.end(), AInferieur);
  else
    std::sort(FItems.begin(), FItems.end());
}

std::string IntervalleEnTexte(const TypeIntervalDateTime& AIntervalle, bool AAvecAnnee) {
  const std::string format = TUtilitaireDate::GetFormatDateCourt(true, AAvecAnnee);
  const std::string debut = FormaterDate(format, AIntervalle.DateDebut);
  // Equal ends give the one-date form, without the "du ... au" pair.
  if (AIntervalle.DateDebut == AIntervalle.DateFin) return ChaineRessource(kRSLeDate) + " " + debut;
  return ChaineRessource(kRSDuDate) + " " + debut + " " + ChaineRessource(kRSAuDate) + " " +
         FormaterDate(format, AIntervalle.DateFin);
}

void EnregistrerIntervalDateTime() {
  // The last two words are used by the week-set texts of TMethodesDomaine::ToStrDate.
  static constexpr TChaineRessource kChaines[] = {kRSDuDate, kRSAuDate, kRSLeDate, kRSEntreLeDate,
                                                  kRSEtLeDate};
  DeclarerChainesRessources(kChaines);
}

}  // namespace calvane
