/*
 * Answers week-set questions by combining calendar, period, holiday and year data with set
 * operations. Closed weeks are worked out day by day, then cached behind a validity flag; the
 * open-week count and the closed-period tests read through that cache. Weeks of closed periods are
 * instead stored from outside by calendar rank and subtracted from the touched periods. The two
 * shifting methods are static and work on their arguments alone.
 */
#include "schooldata/calendrier/Requetes_Domaines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace calvane {

namespace {

constexpr int32_t kSemaines = 52;

// Dates are floating-point day counts, so a difference such as 6.9999 must round to 7; plain
// truncation would give 6 and shift the day by one.
int64_t Arrondi(double AValeur) {
  return static_cast<int64_t>(std::llround(AValeur));
}

}  // namespace

TRequetesDomaines::TRequetesDomaines(TXiCalendrier& ACalendriers, TXiPeriodeCalendrier& APeriodes,
                                     TXiRelationAlternancePeriodeCalendrierCalendrier& ARelations,
                                     TXiJourFerie& AJoursFeries, const IParametresAnnee& AAnnee,
                                     const IParametresGrille& AGrille)
    : FCalendriers(ACalendriers),
      FPeriodes(APeriodes),
      FRelations(ARelations),
      FJoursFeries(AJoursFeries),
      FAnnee(AAnnee),
      FGrille(AGrille) {}

void TRequetesDomaines::DomaineDesPeriodesTouchees(const TypeDomaine& ADomaine,
                                                   uint32_t ACalendrier, TypeDomaine& AResultat) {
  AResultat.Vider();
  const uint32_t annee = FPeriodes.PeriodeAnneeComplete();
  if (!ADomaine.EstVide()) {
    std::vector<uint32_t> periodes;
    if (ACalendrier == kSansCalendrier) {
      for (uint32_t periode : FPeriodes) periodes.push_back(periode);
    } else {
      periodes = FRelations.PeriodesDeCalendrier(ACalendrier, 2);
    }
    // A lone period is not tested against ADomaine: the answer here is the full set if the
    // whole-year period exists, and empty otherwise.
    if (periodes.size() == 1) {
      if (FPeriodes.ArticleExiste(annee)) AResultat = TypeDomaine::Plein();
    } else {
      for (uint32_t periode : periodes) {
        // The whole-year period would meet nearly any set and swallow the others, so it is left
        // out. A touched period counts with all its weeks: with periods 1-10 and 11-20, week 9
        // alone yields 1-10.
        if (periode == annee || !FPeriodes.ArticleExiste(periode)) continue;
        const TypeDomaine& semaines = FPeriodes.Donnees(periode).DomainePeriode;
        if (!semaines.EstDisjoint(ADomaine)) AResultat.AjouterDomaine(semaines);
      }
    }
  }
  // Covering the school year counts as covering everything, so the result widens to the full set.
  if (FAnnee.GetDomaineAnneeScolaire() <= AResultat) AResultat = TypeDomaine::Plein();
}

void TRequetesDomaines::DomaineDesPeriodesToucheesHorsCloture(uint32_t ACalendrier,
                                                              const TypeDomaine& ADomaine,
                                                              TypeDomaine& AResultat,
                                                              bool AAvecCloture) {
  TypeDomaine touchees;
  DomaineDesPeriodesTouchees(ADomaine, ACalendrier, touchees);
  TypeDomaine cloturees;
  if (AAvecCloture) {
    if (ACalendrier != kSansCalendrier) {
      cloturees = SemainesPeriodesCloturees(FCalendriers.Rang(ACalendrier));
    } else if (FCalendriers.ExisteCalendrier()) {
      // Without a chosen calendar, a week is closed only if it is closed for each one: 1-10 for
      // rank 1 and 8-20 for rank 2 leave 8-10 to subtract.
      cloturees = SemainesPeriodesCloturees(1);
      for (uint32_t rang = 2; rang <= FCalendriers.NombreArticles(); ++rang)
        cloturees.Intersecter(SemainesPeriodesCloturees(rang));
    }
  }
  AResultat = touchees - cloturees;
}

TypeDomaine TRequetesDomaines::SemainesPeriodesCloturees(uint32_t ARang) const {
  // The engine keeps three ranks: a calendar beyond them has no closed period.
  if (ARang >= FSemainesCloturees.size()) return {};
  return FSemainesCloturees[ARang];
}

void TRequetesDomaines::SetSemainesPeriodesCloturees(uint32_t ARang, const TypeDomaine& ADomaine) {
  if (ARang < FSemainesCloturees.size()) FSemainesCloturees[ARang] = ADomaine;
}

// Keeps one byte per week with one bit per weekday still open, bit 0 being the first day of the
// week. Days are struck off for dates outside the year and for holidays, and a week whose byte
// reaches 0 is closed.
TypeDomaine TRequetesDomaines::CalculerSemainesFermees() const {
  const TDateTime debut = FAnnee.GetDateDebutPremiereSemaine();
  // A span of 363 days gives 363 / 7 + 1 = 52 weeks. Weeks past this count start at 0, so they
  // come out as closed.
  const int64_t nombreSemaines = Arrondi(FAnnee.GetDateFinDerniereSemaine() - debut) / 7 + 1;
  uint8_t ouvres = 0;
  for (int32_t jour = 0; jour < 7; ++jour)
    if (FGrille.GetJoursOuvres(jour)) ouvres |= static_cast<uint8_t>(1u << jour);
  std::array<uint8_t, kSemaines> jours{};
  for (int32_t semaine = 0; semaine < kSemaines; ++semaine)
    jours[static_cast<size_t>(semaine)] = semaine < nombreSemaines ? ouvres : 0;
  // Only the days of the 52 weeks count: a long range is cut to them.
  auto retirer = [&](TDateTime APremier, TDateTime ADernier) {
    // Offsets count days from the start of week 1: offset 9 is bit 2 of index 1, the third day of
    // week 2. A range wholly outside the 52 weeks leaves premier above dernier, and the loop does
    // not run.
    const int64_t premier = std::max<int64_t>(0, Arrondi(APremier - debut));
    const int64_t dernier = std::min<int64_t>(kSemaines * 7 - 1, Arrondi(ADernier - debut));
    for (int64_t k = premier; k <= dernier; ++k)
      jours[static_cast<size_t>(k / 7)] &= static_cast<uint8_t>(~(1u << (k % 7)));
  };
  retirer(debut, FAnnee.GetPremiereDate() - 1);
  retirer(FAnnee.GetDerniereDate() + 1, FAnnee.GetDateFinDerniereSemaine());
  for (uint32_t ferie : FJoursFeries) {
    const TypeJourFerie& jour = FJoursFeries.Donnees(ferie);
    retirer(jour.DateDebut, jour.DateFin);
  }
  TypeDomaine fermees;
  for (int32_t semaine = 0; semaine < kSemaines; ++semaine)
    if (jours[static_cast<size_t>(semaine)] == 0) fermees.AjouterSemaine(semaine + 1);
  return fermees;
}

void TRequetesDomaines::DomaineSemainesFermees(TypeDomaine& AResultat) {
  // Changes to holidays, open days or year dates are not noticed here; the stored set is served
  // until the flag is dropped or the set is refreshed.
  if (!FSemainesFermeesValides) {
    FSemainesFermees = CalculerSemainesFermees();
    FSemainesFermeesValides = true;
  }
  AResultat = FSemainesFermees;
}

void TRequetesDomaines::ActualiserDomaineSemainesFermees(TypeDomaine& AAncien,
                                                         TypeDomaine& ANouveau) {
  // The previous set is known only while the cache is valid; after ConsommerRecalcul it is
  // reported as empty, so ask for it before invalidating.
  AAncien = FSemainesFermeesValides ? FSemainesFermees : TypeDomaine();
  FSemainesFermees = CalculerSemainesFermees();
  FSemainesFermeesValides = true;
  ANouveau = FSemainesFermees;
}

bool TRequetesDomaines::ConsommerRecalcul() {
  const bool valide = FSemainesFermeesValides;
  FSemainesFermeesValides = false;
  return valide;
}

int32_t TRequetesDomaines::NombreSemainesOuvertes(const TypeDomaine& ADomaine) {
  TypeDomaine fermees;
  DomaineSemainesFermees(fermees);
  return (ADomaine - fermees).NombreSemaines();
}

// Rebuilds both fortnights in three passes that only add weeks: new weeks at the start when the
// year moves later, new weeks at the end, then the old AR1 and AR2 weeks at their shifted numbers.
// With ADecalage = -2 old week 1 becomes 3, leaving 1 and 2 for the first pass.
void TRequetesDomaines::DecalerDomainesQuinzaines(int32_t ADecalage, const TypeDomaine& AFermees,
                                                  const TypeDomaine& AHebdo, const TypeDomaine& AQ1,
                                                  const TypeDomaine& AQ2, const TypeDomaine& AR1,
                                                  const TypeDomaine& AR2, TypeDomaine& AO1,
                                                  TypeDomaine& AO2) {
  AO1.Vider();
  AO2.Vider();
  const TypeDomaine ouvertes = TypeDomaine::Plein() - AFermees;
  const int32_t decalage = std::abs(ADecalage);
  // Whether the fortnight leading (or trailing) from week p1 / p2 still holds.
  auto valide = [&](int32_t AQuinzaine, int32_t AP1, int32_t AP2) {
    if (AQuinzaine == 1) return AR1.Contient(AP1) || (AR1.EstVide() && AR2 == AQ2);
    return AR2.Contient(AP2) || (AR2.EstVide() && AR1 == AQ1);
  };
  // Open weeks take turns: AAccepte(parity) tells whether the week goes to
  // the fortnight that the parity feeds.
  auto alterner = [&](int32_t ADebut, int32_t AFin, const int32_t(&ACibles)[2], auto AAccepte) {
    int32_t parite = 0;
    for (int32_t semaine = ADebut; semaine <= AFin; ++semaine) {
      // A closed week does not use up a turn: with week 3 closed, weeks 1, 2 and 4 get parities 0,
      // 1 and 0.
      if (!ouvertes.Contient(semaine)) continue;
      if (AAccepte(parite, ACibles[parite]))
        (ACibles[parite] == 1 ? AO1 : AO2).AjouterSemaine(semaine);
      parite = 1 - parite;
    }
  };

  if (ADecalage <= 0) {
    const int32_t p1 = AQ1.PremiereSemaine();
    const int32_t p2 = AQ2.PremiereSemaine();
    int32_t tete;
    if (p1 != 0 && (p2 == 0 || p1 < p2))
      tete = 1;
    else if (p2 != 0)
      tete = 2;
    else
      tete = decalage % 2 + 1;
    if (valide(tete, p1, p2)) {
      const int32_t x = AHebdo.Contient(1) ? 0 : 1;
      // The order is picked so that the turns run on into old week 1. If that week belongs to
      // fortnight 1 and x is 0, a shift of 2 offers week 1 to fortnight 1 and week 2 to fortnight
      // 2, while a shift of 1 offers week 1 to fortnight 2.
      const int32_t cibles[2] = {(decalage + x) % 2 == tete - 1 ? 1 : 2,
                                 (decalage + x) % 2 == tete - 1 ? 2 : 1};
      alterner(1, std::min(decalage + x, kSemaines), cibles, [&](int32_t AParite, int32_t ACible) {
        const int32_t p = ACible == 1 ? p1 : p2;
        const bool dansReference = (ACible == 1 ? AR1 : AR2).Contient(p);
        return AParite == 0 ? (p == 0 || dansReference) : dansReference;
      });
    }
  }

  const int32_t derniere = AHebdo.DerniereSemaine();
  const int32_t derniereOuverte = ouvertes.DerniereSemaine();
  if (derniereOuverte >= derniere) {
    const int32_t d1 = AQ1.DerniereSemaine();
    const int32_t d2 = AQ2.DerniereSemaine();
    const int32_t queue = d1 != 0 && (d2 == 0 || d1 >= d2) ? 1 : 2;
    if (valide(queue, d1, d2)) {
      // The first new week goes to the fortnight that did not hold the last one. If the last
      // weekly week is 40, held by fortnight 1, and ADecalage is 2, filling starts at 39: 39 is
      // offered to fortnight 2 and 40 to fortnight 1.
      const int32_t cibles[2] = {queue == 1 ? 2 : 1, queue};
      alterner(std::max(0, derniere - ADecalage) + 1, std::min(derniereOuverte, kSemaines), cibles,
               [&](int32_t, int32_t ACible) {
                 return ACible == 1 ? (d1 == 0 || AR1.Contient(d1)) : (d2 == 0 || AR2.Contient(d2));
               });
    }
  }

  for (int32_t semaine = 1; semaine <= derniere; ++semaine) {
    const int32_t nouvelle = semaine - ADecalage;
    // Week 5 with a shift of 2 becomes 3; a week landing outside 1..52 or on a closed week is
    // dropped.
    if (nouvelle < 1 || nouvelle > kSemaines || !ouvertes.Contient(nouvelle)) continue;
    if (AR1.Contient(semaine)) AO1.AjouterSemaine(nouvelle);
    if (AR2.Contient(semaine)) AO2.AjouterSemaine(nouvelle);
  }
}

void TRequetesDomaines::DecalerDomainesFrequences(int32_t ADecalage,
                                                  const TypeDomaine& ANouvellesSemainesFeriees,
                                                  const TypeDomaine& ASemainesA,
                                                  const TypeDomaine& ASemainesB,
                                                  TypeDomaine& ADecaleesA,
                                                  TypeDomaine& ADecaleesB) {
  // Both outputs are emptied before the inputs are read, so they must not be the same objects.
  // Unlike the fortnight version, no freed week is refilled.
  ADecaleesA.Vider();
  ADecaleesB.Vider();
  for (int32_t semaine = 1; semaine <= kSemaines; ++semaine) {
    const int32_t nouvelle = semaine - ADecalage;
    if (nouvelle < 1 || nouvelle > kSemaines || ANouvellesSemainesFeriees.Contient(nouvelle))
      continue;
    if (ASemainesA.Contient(semaine)) ADecaleesA.AjouterSemaine(nouvelle);
    if (ASemainesB.Contient(semaine)) ADecaleesB.AjouterSemaine(nouvelle);
  }
}

bool TRequetesDomaines::EstPeriodeDeQuinzaine(uint32_t APeriode) const {
  if (!FPeriodes.ArticleExiste(APeriode)) return false;
  const TypeDomaine& semaines = FPeriodes.Donnees(APeriode).DomainePeriode;
  // All the weeks must lie within one fortnight; a period spread over both fails.
  return semaines <= FAnnee.GetDomaineFrequence(QZ1) || semaines <= FAnnee.GetDomaineFrequence(QZ2);
}

std::vector<uint32_t> TRequetesDomaines::Periodes(uint32_t ACalendrier) {
  if (ACalendrier != kSansCalendrier) return FRelations.PeriodesDeCalendrier(ACalendrier, 2);
  std::vector<uint32_t> periodes;
  for (uint32_t periode : FPeriodes) periodes.push_back(periode);
  return periodes;
}

template <class Test>
bool TRequetesDomaines::PeriodesQui(TypeEnsembleCardinal& APeriodes, uint32_t ACalendrier,
                                    Test ATest) {
  APeriodes.Clear();
  for (uint32_t periode : Periodes(ACalendrier))
    if (ATest(periode)) APeriodes.Add(periode);
  return APeriodes.Count() > 0;
}

bool TRequetesDomaines::PeriodesDeQuinzaine(TypeEnsembleCardinal& APeriodes, uint32_t ACalendrier) {
  return PeriodesQui(APeriodes, ACalendrier,
                     [this](uint32_t APeriode) { return EstPeriodeDeQuinzaine(APeriode); });
}

void TRequetesDomaines::DomaineDesPeriodesDeQuinzaine(uint32_t ACalendrier,
                                                      TypeDomaine& AResultat) {
  TypeEnsembleCardinal periodes;
  PeriodesDeQuinzaine(periodes, ACalendrier);
  AResultat = FPeriodes.DomaineDesPeriodes(periodes.Items());
}

bool TRequetesDomaines::EstPeriodeEnSemainesFermees(uint32_t APeriode) {
  if (!FPeriodes.ArticleExiste(APeriode)) return false;
  TypeDomaine fermees;
  // This read may fill the cache, which is why the method is not const; when many periods are
  // filtered in a row, the weeks are computed once at most.
  DomaineSemainesFermees(fermees);
  return FPeriodes.Donnees(APeriode).DomainePeriode <= fermees;
}

bool TRequetesDomaines::PeriodesEnSemainesFermees(TypeEnsembleCardinal& APeriodes,
                                                  uint32_t ACalendrier) {
  return PeriodesQui(APeriodes, ACalendrier,
                     [this](uint32_t APeriode) { return EstPeriodeEnSemainesFermees(APeriode); });
}

}  // namespace calvane
