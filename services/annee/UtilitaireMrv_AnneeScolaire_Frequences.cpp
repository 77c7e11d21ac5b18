/*
 * Finds the placed weekly courses that a change of fortnights or calendar periods may disturb, and
 * deletes or takes off the grid those that no longer fit. A change of fortnight sets is reduced to
 * the periods that gained a week, then to the calendars holding them, then to the courses of those
 * calendars. Each course is tried in a transaction that is rolled back, and only a failed trial
 * leads to a real change. A separate query picks the periods lying wholly in one fortnight or in
 * the closed weeks.
 */
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/annee/UtilitaireMrv_AnneeScolaire.h"
#include "services/annee/VerrousOperationBase.h"
#include "timetable/superposition/UtilitaireMrv_AnalyseSuperposition.h"

namespace calvane {

namespace {

// The calendars that hold one of the periods, each with the periods' weeks it holds.
struct TPeriodeDeCalendrier {
  uint32_t Calendrier;
  TypeDomaine Semaines;
};

std::vector<TPeriodeDeCalendrier> PeriodesDesCalendriers(TBaseXi& ABase,
                                                         const std::vector<uint32_t>& APeriodes) {
  std::vector<TPeriodeDeCalendrier> trouvees;
  const auto& periodes = TableDeBase<TXiPeriodeCalendrier>(ABase);
  const auto& liens = TableDeBase<TXiRelationAlternancePeriodeCalendrierCalendrier>(ABase);
  for (const uint32_t lien : liens.ListeNumeros()) {
    if (!liens.ArticleExiste(lien)) continue;
    const TypeRelationAlternancePeriodeCalendrierCalendrier& ligne = liens.Donnees(lien);
    for (const uint32_t periode : APeriodes)
      if (periode == ligne.NumeroPeriodeCalendrier && periodes.ArticleExiste(periode))
        trouvees.push_back({ligne.NumeroCalendrier, periodes.Donnees(periode).DomainePeriode});
  }
  return trouvees;
}

// Whether the course, taken off the grid, could be put back at its place: tried in a
// transaction that is always cancelled, so nothing of the trial stays.
bool ReplacableASaPlace(TBaseXiMrv& ABase, uint32_t ACours) {
  auto& cours = TableDeBase<TXiCours>(ABase);
  // The row is copied and its place read before the course is taken off, because the trial needs
  // the place it had.
  const TypeCours ligne = cours.Donnees(ACours);
  const uint32_t place = cours.PlaceReelle(ligne);
  TRef<ITransactionBase> transaction;
  ABase.CreerTransaction(false, transaction);
  bool replacable = false;
  try {
    DeposerCoursSurAnnee(ABase, ACours);
    TAnalyseurSuperposition analyseur(ABase, TypeDateEffet{}, cAnalyseContraignante,
                                      cAnnulationsModeMemePlace);
    const TypeObstaclesSuperposition bloquants{
        rasGenantsCollectifs,         rasGenantsFreres,
        rasGenantsSimplesDontNormaux, rasGenantsSimplesDontHistoriques,
        rasGenantsAvecResiduIllicite, rasHorsGrille};
    // The place is tested on all the course's potential weeks, not only on those of the periods
    // concerned.
    replacable = !analyseur.GenantsExistent(
        ACours, CreerPlaceEtDuree(place, ligne.Duree, ligne.Periode, ligne.DomainePotentiel),
        bloquants);
  } catch (...) {
    // Rolled back before the exception goes on, so a trial cut short does not leave the course off
    // the grid.
    if (transaction) transaction->Rollback();
    throw;
  }
  if (transaction) transaction->Rollback();
  return replacable;
}

}  // namespace

int32_t VerifierCoursSurChangementFrequences(TBaseXi& ABase,
                                             const TypeDomainesFrequences& AAnciennes,
                                             const TypeDomainesFrequences& ANouvelles,
                                             bool ASupprimerCoursDeDomaineVide) {
  // Only gained weeks count. If week 5 passes from the first fortnight to the second and week 6
  // the other way, the differences are 6 and 5, so both are kept; a week that merely leaves a
  // fortnight adds nothing.
  const TypeDomaine nouvellesQuinzaines =
      (ANouvelles[QZ1] - AAnciennes[QZ1]) + (ANouvelles[QZ2] - AAnciennes[QZ2]);
  std::vector<uint32_t> touchees;
  const auto& periodes = TableDeBase<TXiPeriodeCalendrier>(ABase);
  for (const uint32_t periode : periodes.ListeNumeros())
    if (periodes.ArticleExiste(periode) &&
        !(periodes.Donnees(periode).DomainePeriode * nouvellesQuinzaines).EstVide())
      touchees.push_back(periode);
  if (touchees.empty()) return 0;
  return VerifierPlacementCoursDesPeriodes(ABase, touchees, ASupprimerCoursDeDomaineVide);
}

std::vector<uint32_t> PeriodesDansQuinzainesOuFermees(TBaseXi& ABase) {
  const TypeDomainesFrequences frequences =
      ParametresDeBase<TParametresAnnee>(ABase).GetDomainesFrequences();
  TypeDomaine fermees;
  if (auto* base = dynamic_cast<TBaseXiMrv*>(&ABase))
    if (auto* domaines = base->Requetes<TRequetesDomaines>())
      domaines->DomaineSemainesFermees(fermees);
  std::vector<uint32_t> trouvees;
  const auto& periodes = TableDeBase<TXiPeriodeCalendrier>(ABase);
  for (const uint32_t periode : periodes.ListeNumeros()) {
    if (!periodes.ArticleExiste(periode)) continue;
    const TypeDomaine& semaines = periodes.Donnees(periode).DomainePeriode;
    // An empty period must be skipped: its differences below would be empty too, and it would pass
    // the tests.
    if (semaines.EstVide()) continue;
    // An empty difference means inclusion: weeks 2 and 4 minus a fortnight of 2, 4 and 6 leave
    // nothing.
    if ((semaines - frequences[QZ1]).EstVide() || (semaines - frequences[QZ2]).EstVide() ||
        (semaines - fermees).EstVide())
      trouvees.push_back(periode);
  }
  return trouvees;
}

int32_t VerifierPlacementCoursDesPeriodes(TBaseXi& ABase, const std::vector<uint32_t>& APeriodes,
                                          bool ASupprimerCoursDeDomaineVide) {
  auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
  if (!base || APeriodes.empty()) return 0;
  const std::vector<TPeriodeDeCalendrier> periodes = PeriodesDesCalendriers(ABase, APeriodes);
  auto& cours = TableDeBase<TXiCours>(ABase);
  // Collected first, because the second loop changes or deletes rows of the table walked here.
  std::vector<uint32_t> concernes;
  for (const uint32_t numero : cours.ListeNumeros()) {
    if (!cours.ArticleExiste(numero)) continue;
    const TypeCours& ligne = cours.Donnees(numero);
    if (ligne.StatutCours != EnseignementNormal || ligne.Parente == CoursFils ||
        !ligne.EstPlace() || ligne.Periode != SemaineAB)
      continue;
    // The whole period must lie in the potential weeks: weeks 10 to 12 do not concern a course on
    // 1 to 11. The break keeps a course matched by several periods from being listed and counted
    // twice.
    for (const TPeriodeDeCalendrier& periode : periodes)
      if (periode.Calendrier == ligne.NumeroCalendrier &&
          (periode.Semaines - ligne.DomainePotentiel).EstVide()) {
        concernes.push_back(numero);
        break;
      }
  }
  int32_t nombre = 0;
  // Real removals happen between trials, so the order counts: when two courses are only in each
  // other's way, the first is removed and the second then finds its place free.
  for (const uint32_t numero : concernes) {
    bool replacable = false;
    {
      // The trial runs as the long operations do: no make-room update, no stored violation.
      TVerrousOperationBase verrous(ABase, {.Compactage = false});
      replacable = ReplacableASaPlace(*base, numero);
      verrous.Rendre();
    }
    if (replacable) continue;
    if (ASupprimerCoursDeDomaineVide)
      SupprimerCoursSurAnnee(ABase, {numero}, true);
    else
      DeposerCoursSurAnnee(ABase, numero);
    ++nombre;
  }
  return nombre;
}

}  // namespace calvane
