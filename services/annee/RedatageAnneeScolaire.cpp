/*
 * Brings the dated rows of a base back inside the school year once its dates have changed. The new
 * bounds are read from the year block, which must therefore hold them before these functions run;
 * what depends on the old year comes in as a parameter. Rows are found by reading the tables, but
 * changed or deleted through the services, and a step whose table or service the base lacks is
 * skipped. Depending on the kind of row, one outside the year is deleted, moved to the first day
 * or trimmed to the bound it crosses.
 */
#include "services/annee/RedatageAnneeScolaire.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/cahierdetexte/ServiceMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/stages/Requetes_Stage.h"
#include "schooldata/stages/TableMrv_DatesSession.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/ServiceSessionConseil.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "services/interfaces/absences/ServiceAbsenceInternat.h"
#include "services/interfaces/competences/ServiceEvaluation.h"
#include "services/interfaces/eleves/ServicePassageInfirmerie.h"
#include "services/interfaces/rencontres/ServiceSessionRencontre.h"
#include "services/interfaces/stages/ServiceStage.h"
#include "services/interfaces/viescolaire/ServiceDispense.h"
#include "storage/tables/absences/ServiceAbsenceRepas.h"
#include "storage/tables/cahierdetexte/ServiceTravailAFaire.h"
#include "storage/tables/notation/ServiceDevoir.h"

namespace calvane {

namespace {

// The live rows of the table whose date, as ADate reads it, AGarder refuses.
template <class T, class D, class G>
std::vector<uint32_t> LignesA(T& ATable, D&& ADate, G&& AGarder) {
  // The numbers are gathered before anything changes, so a caller can delete or re-date the rows
  // without disturbing the walk over the table.
  std::vector<uint32_t> numeros;
  for (const uint32_t numero : ATable.ListeNumeros())
    if (ATable.ArticleExiste(numero) && !AGarder(ADate(ATable.Donnees(numero))))
      numeros.push_back(numero);
  return numeros;
}

// Rows dated before AAvant go through the service's array deletion.
template <class I, class T, class D>
void SupprimerAvant(TBaseXi& ABase, TDateTime AAvant, D&& ADate) {
  auto* table = TableDeBaseSiPresente<T>(ABase);
  const TRef<I> service = ServiceDeBase<I>(&ABase);
  if (!table || !service) return;
  // The time of day is dropped before comparing, so a row at 10:00 on the first day stays.
  const std::vector<uint32_t> numeros =
      LignesA(*table, ADate, [&](TDateTime AJour) { return std::floor(AJour) >= AAvant; });
  if (!numeros.empty()) service->SupprimerTableau(numeros, OOT_AnnulerSiErreur);
}

}  // namespace

// ADisjoint chooses the treatment. When set, assignments and evaluations outside the new year are
// deleted and the lesson books are left alone; otherwise early assignments and evaluations move to
// the first day and the lesson books shift by whole weeks. The deletions at the end depend only on
// where the new year starts.
void RedaterLignesDateesSurModificationAnnee(TBaseXi& ABase, bool ADisjoint,
                                             TDateTime AAncienDebutPremiereSemaine) {
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(ABase);
  const TDateTime premiere = std::floor(annee.GetPremiereDate());
  const TDateTime derniere = std::floor(annee.GetDerniereDate());
  const TDateTime debut = annee.GetDateDebutPremiereSemaine();
  // False when the year starts on or before the old week 1, as no row from that week on can then
  // precede it. It can be true with an unchanged first date: a year starting on a Wednesday in a
  // week that starts on Monday already satisfies it.
  const bool apresAncienDebut = premiere > AAncienDebutPremiereSemaine;

  auto* devoirs = TableDeBaseSiPresente<TXiDevoir>(ABase);
  const TRef<IServiceDevoir> serviceDevoirs = ServiceDeBase<IServiceDevoir>(&ABase);
  if (devoirs && serviceDevoirs) {
    const auto date = [](const TypeDevoir& ADevoir) { return ADevoir.DateDevoir; };
    if (ADisjoint) {
      // Both bounds belong to the year, compared as whole days: a row of the last day at 14:00 is
      // kept.
      const std::vector<uint32_t> hors = LignesA(*devoirs, date, [&](TDateTime AJour) {
        return std::floor(AJour) >= premiere && std::floor(AJour) <= derniere;
      });
      if (!hors.empty()) serviceDevoirs->SupprimerTableau(hors, OOT_ContinuerSiErreur);
    } else if (apresAncienDebut) {
      // Every assignment before the first day lands on that day, however early it was dated.
      for (const uint32_t numero :
           LignesA(*devoirs, date, [&](TDateTime AJour) { return std::floor(AJour) >= premiere; }))
        serviceDevoirs->ModifierDate(numero, premiere);
    }
  }

  auto* evaluations = TableDeBaseSiPresente<TXiEvaluation>(ABase);
  const TRef<IServiceEvaluation> serviceEvaluations = ServiceDeBase<IServiceEvaluation>(&ABase);
  if (evaluations && serviceEvaluations) {
    const auto date = [](const TypeEvaluation& AEvaluation) { return AEvaluation.DateValidation; };
    if (ADisjoint) {
      const std::vector<uint32_t> hors = LignesA(*evaluations, date, [&](TDateTime AJour) {
        return std::floor(AJour) >= premiere && std::floor(AJour) <= derniere;
      });
      if (!hors.empty()) serviceEvaluations->SupprimerTableau(hors, OOT_ContinuerSiErreur);
    } else if (apresAncienDebut) {
      const TDateTime ancienDebut = std::floor(AAncienDebutPremiereSemaine);
      // Unlike the assignments, only evaluations between the old week 1 and the new first day
      // move. With an old start on 1 September and a new first day on 8 September, 3 September
      // becomes 8 September while 20 August stays.
      for (const uint32_t numero : LignesA(*evaluations, date, [&](TDateTime AJour) {
             return std::floor(AJour) < ancienDebut || std::floor(AJour) >= premiere;
           }))
        serviceEvaluations->ModifierDateValidation(numero, premiere);
    }
  }

  auto* cahiers = TableDeBaseSiPresente<TXiCahierDeTexte>(ABase);
  const TRef<IServiceCahierDeTexte> serviceCahiers = ServiceDeBase<IServiceCahierDeTexte>(&ABase);
  if (!ADisjoint && cahiers && serviceCahiers) {
    // The shift in weeks, positive when the year now starts earlier: from an old start on 8
    // September to a new one on 1 September it is 7 / 7 = 1, and old week 3 is new week 4. A start
    // two weeks later gives -2.
    const auto decalage =
        static_cast<int32_t>((JoursEntiers(AAncienDebutPremiereSemaine) - JoursEntiers(debut)) / 7);
    std::vector<uint32_t> enEchec;
    for (const uint32_t numero : cahiers->ListeNumeros()) {
      if (!cahiers->ArticleExiste(numero)) continue;
      try {
        serviceCahiers->ModifierDomaineSurModificationPremierLundi(numero, decalage,
                                                                   annee.GetDomaineAnneeScolaire());
      } catch (const std::exception&) {
        // Another entry may stand in the way until it moved: one more try below.
        enEchec.push_back(numero);
      }
    }
    // This second try is not caught: an entry that fails again raises to the caller.
    for (const uint32_t numero : enEchec)
      serviceCahiers->ModifierDomaineSurModificationPremierLundi(numero, decalage,
                                                                 annee.GetDomaineAnneeScolaire());
  }

  // Meals are judged by their date, boarding absences by their start and infirmary visits by their
  // departure. A boarding absence that began before the first day is thus deleted even if it ends
  // after it.
  if (apresAncienDebut) {
    SupprimerAvant<IServiceAbsenceRepas, TXiAbsenceRepas>(
        ABase, premiere, [](const TypeAbsenceRepas& AAbsence) { return AAbsence.DateRepas; });
    SupprimerAvant<IServiceAbsenceInternat, TXiAbsenceInternat>(
        ABase, premiere, [](const TypeAbsenceInternat& AAbsence) { return AAbsence.DateDebut; });
    SupprimerAvant<IServicePassageInfirmerie, TXiPassageInfirmerie>(
        ABase, premiere,
        [](const TypePassageInfirmerie& APassage) { return APassage.HeureDepart; });
  }
}

// Exemptions wholly outside the year are deleted, and those crossing a bound are trimmed to it,
// unless the trimmed one would repeat another already in the table.
void RedaterDispensesHorsAnnee(TBaseXi& ABase) {
  auto* dispenses = TableDeBaseSiPresente<TXiDispense>(ABase);
  const TRef<IServiceDispense> service = ServiceDeBase<IServiceDispense>(&ABase);
  if (!dispenses || !service) return;
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(ABase);
  const TDateTime premiere = std::floor(annee.GetPremiereDate());
  const TDateTime derniere = std::floor(annee.GetDerniereDate());
  std::vector<uint32_t> numeros;
  for (const uint32_t numero : dispenses->ListeNumeros())
    if (dispenses->ArticleExiste(numero)) numeros.push_back(numero);
  // The order decides which of two trimmed exemptions survives. With a first day on 1 September,
  // 20 August to 30 September and 25 August to 30 September both shrink to 1 to 30 September; the
  // earlier one is handled first and keeps the place, the later one is deleted as its double.
  // Equal starts keep the table's order.
  std::stable_sort(numeros.begin(), numeros.end(), [&](uint32_t AGauche, uint32_t ADroite) {
    return dispenses->Donnees(AGauche).DateDebut < dispenses->Donnees(ADroite).DateDebut;
  });
  // Another exemption of the pupil and subject over the same days already stands there.
  const auto doublon = [&](uint32_t ANumero, const TypeDispense& ADispense) {
    // Reads the table as it stands at that moment, so exemptions already trimmed in this pass
    // count as well.
    for (const uint32_t autre : dispenses->ListeNumeros()) {
      if (autre == ANumero || !dispenses->ArticleExiste(autre)) continue;
      const TypeDispense& existante = dispenses->Donnees(autre);
      if (existante.NumeroEleve == ADispense.NumeroEleve &&
          existante.NumeroMatiere == ADispense.NumeroMatiere &&
          existante.DateDebut == ADispense.DateDebut && existante.DateFin == ADispense.DateFin)
        return true;
    }
    return false;
  };
  for (const uint32_t numero : numeros) {
    // A deletion earlier in the loop may have taken this row with it.
    if (!dispenses->ArticleExiste(numero)) continue;
    // A copy: the new bound is tried against the other rows before the service writes anything.
    TypeDispense dispense = dispenses->Donnees(numero);
    // Tested first, so what goes on to the trimming overlaps the year by at least one day.
    if (std::floor(dispense.DateFin) < premiere || std::floor(dispense.DateDebut) > derniere) {
      service->Supprimer(numero);
      continue;
    }
    if (std::floor(dispense.DateDebut) < premiere)
      dispense.DateDebut = premiere;
    else if (std::floor(dispense.DateFin) > derniere)
      dispense.DateFin = derniere;
    else
      continue;
    if (doublon(numero, dispense))
      service->Supprimer(numero);
    else
      service->Modifier(numero, dispense);
  }
}

// Meeting sessions are never trimmed: those the table reports as outside the two dates are deleted
// in one call.
void SupprimerSessionsRencontreHorsAnnee(TBaseXi& ABase) {
  auto* sessions = TableDeBaseSiPresente<TXiSessionRencontre>(ABase);
  const TRef<IServiceSessionRencontre> service = ServiceDeBase<IServiceSessionRencontre>(&ABase);
  if (!sessions || !service) return;
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(ABase);
  const TDateTime premiere = std::floor(annee.GetPremiereDate());
  const TDateTime derniere = std::floor(annee.GetDerniereDate());
  const std::vector<uint32_t> hors = sessions->SessionsHorsDates(premiere, derniere);
  if (!hors.empty()) service->SupprimerTableau(hors, OOT_ContinuerSiErreur);
}

// Council sessions wholly outside the year are deleted; one that crosses a bound is handed to the
// service with that bound replaced and its other date as stored.
void RedaterSessionsConseilHorsAnnee(TBaseXi& ABase) {
  auto* sessions = TableDeBaseSiPresente<TXiSessionConseil>(ABase);
  const TRef<IServiceSessionConseil> service = ServiceDeBase<IServiceSessionConseil>(&ABase);
  if (!sessions || !service) return;
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(ABase);
  const TDateTime premiere = std::floor(annee.GetPremiereDate());
  const TDateTime derniere = std::floor(annee.GetDerniereDate());
  const TypeListeCardinal numeros = sessions->ListeNumeros();
  // The list is taken once before the loop, hence the check that each row still exists when its
  // turn comes.
  for (const uint32_t numero : numeros) {
    if (!sessions->ArticleExiste(numero)) continue;
    // Copied because the calls below change or delete the row it comes from.
    const TypeSessionConseil session = sessions->Donnees(numero);
    // For a first day on 1 September, a session of 20 to 30 August goes, while one of 28 August to
    // 3 September is passed on as 1 to 3 September.
    if (std::floor(session.DateFin) < premiere || std::floor(session.DateDebut) > derniere)
      service->Supprimer(numero);
    else if (std::floor(session.DateDebut) < premiere)
      service->TraiterSurModificationPlageDates(numero, premiere, session.DateFin, true);
    else if (std::floor(session.DateFin) > derniere)
      service->TraiterSurModificationPlageDates(numero, session.DateDebut, derniere, true);
  }
}

// Passes every council session to the service in a single call, with the keep and unplace choices
// forwarded as given. The former first date has to come from the caller, as nothing here reads it
// from the base.
void TraiterSessionsConseilSurChangementAnnee(TBaseXi& ABase, bool AConserverLesConseils,
                                              bool ADepositionnerLesConseils,
                                              TDateTime AAnciennePremiereDate) {
  auto* sessions = TableDeBaseSiPresente<TXiSessionConseil>(ABase);
  const TRef<IServiceSessionConseil> service = ServiceDeBase<IServiceSessionConseil>(&ABase);
  if (!sessions || !service) return;
  const TypeListeCardinal numeros = sessions->ListeNumeros();
  const std::vector<uint32_t> toutes(numeros.begin(), numeros.end());
  // An empty table makes no call.
  if (!toutes.empty())
    service->TraiterTableauSurChangementAnneeScolaire(toutes, AConserverLesConseils,
                                                      ADepositionnerLesConseils,
                                                      AAnciennePremiereDate, OOT_AnnulerSiErreur);
}

// Homework dated before the first day or after the last is deleted, never moved; both bounds
// belong to the year.
void SupprimerTravauxHorsAnnee(TBaseXi& ABase) {
  auto* travaux = TableDeBaseSiPresente<TXiTravailAFaire>(ABase);
  const TRef<IServiceTravailAFaire> service = ServiceDeBase<IServiceTravailAFaire>(&ABase);
  if (!travaux || !service) return;
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(ABase);
  const TDateTime premiere = std::floor(annee.GetPremiereDate());
  const TDateTime derniere = std::floor(annee.GetDerniereDate());
  for (const uint32_t numero : LignesA(
           *travaux, [](const TypeTravailAFaire& ATravail) { return ATravail.Date; },
           [&](TDateTime AJour) {
             return std::floor(AJour) >= premiere && std::floor(AJour) <= derniere;
           }))
    service->Supprimer(numero, true);
}

namespace {

// The periods of an internship or session as stored; true when a bound of the year moved one.
template <class T>
bool PeriodesRecalees(T& ADates, const std::vector<uint32_t>& ANumeros, TDateTime APremiere,
                      TDateTime ADerniere, std::vector<TypeIntervalDateTime>& APeriodes) {
  // The caller reuses one vector from row to row, so the previous row's periods must go first.
  APeriodes.clear();
  for (const uint32_t numero : ANumeros)
    if (ADates.ArticleExiste(numero))
      APeriodes.push_back({ADates.Donnees(numero).DateDebut, ADates.Donnees(numero).DateFin});
  bool recalee = false;
  // At most one period is moved at this bound. In a year from 1 September to 5 July, 25 August to
  // 12 September becomes 1 to 12 September. A period that ends on or before the first day stays in
  // the list unchanged.
  for (TypeIntervalDateTime& periode : APeriodes)
    if (periode.DateDebut < APremiere && periode.DateFin > APremiere &&
        periode.DateFin <= ADerniere) {
      periode.DateDebut = APremiere;
      recalee = true;
      break;
    }
  // The same at the other end: 28 June to 12 July becomes 28 June to 5 July. The loop above only
  // moves a period that ends within the year, so this one never touches the same period again.
  for (TypeIntervalDateTime& periode : APeriodes)
    if (periode.DateFin > ADerniere && periode.DateDebut >= APremiere &&
        periode.DateDebut <= ADerniere) {
      periode.DateFin = ADerniere;
      recalee = true;
      break;
    }
  return recalee;
}

// The internships with a period across the first or the last date of the year; every one
// of them in a base without the internship queries.
std::vector<uint32_t> StagesCoupesParBornes(TBaseXi& ABase, TXiStage& AStages, TDateTime APremiere,
                                            TDateTime ADerniere) {
  // The queries only narrow the search; PeriodesRecalees still decides whether a period moves, so
  // falling back to the whole table gives more work, not a different rule.
  TRequetesStage* requetes = RequetesDeBaseMrv<TRequetesStage>(ABase);
  if (!requetes) {
    const TypeListeCardinal numeros = AStages.ListeNumeros();
    return {numeros.begin(), numeros.end()};
  }
  std::vector<uint32_t> coupes = requetes->StagesCommencantAvant(APremiere);
  const std::vector<uint32_t> apres = requetes->StagesFinissantApres(ADerniere);
  coupes.insert(coupes.end(), apres.begin(), apres.end());
  // An internship can appear in both lists, and std::unique drops only neighbouring repeats, hence
  // the sort: {4, 9} and {2, 9} give 2, 4, 9, each handled once.
  std::sort(coupes.begin(), coupes.end());
  coupes.erase(std::unique(coupes.begin(), coupes.end()), coupes.end());
  return coupes;
}

}  // namespace

// Internship sessions come first, then internships, each group skipped on its own when its service
// or one of its two tables is absent. The service is called only for a row with a period that a
// bound moved, and receives the full list of periods rather than just the moved one.
void RecalerStagesSurBornesAnnee(TBaseXi& ABase) {
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(ABase);
  const TDateTime premiere = std::floor(annee.GetPremiereDate());
  const TDateTime derniere = std::floor(annee.GetDerniereDate());
  std::vector<TypeIntervalDateTime> periodes;
  auto* sessions = TableDeBaseSiPresente<TXiSessionDeStage>(ABase);
  auto* datesSessions = TableDeBaseSiPresente<TXiDatesSession>(ABase);
  // Sessions have no query to narrow them, so each live one has its periods checked.
  if (const TRef<IServiceSessionDeStage> service = ServiceDeBase<IServiceSessionDeStage>(&ABase);
      service && sessions && datesSessions)
    for (const uint32_t numero : sessions->ListeNumeros())
      if (sessions->ArticleExiste(numero) &&
          PeriodesRecalees(*datesSessions, datesSessions->DatesDeSession(numero), premiere,
                           derniere, periodes))
        service->ModifierDates(numero, periodes);
  auto* stages = TableDeBaseSiPresente<TXiStage>(ABase);
  auto* datesStages = TableDeBaseSiPresente<TXiDatesStage>(ABase);
  if (const TRef<IServiceStage> service = ServiceDeBase<IServiceStage>(&ABase);
      service && stages && datesStages)
    for (const uint32_t numero : StagesCoupesParBornes(ABase, *stages, premiere, derniere))
      // Every period is given back: a reference date would keep the earlier ones twice.
      if (stages->ArticleExiste(numero) &&
          PeriodesRecalees(*datesStages, datesStages->DatesDeStage(numero), premiere, derniere,
                           periodes))
        service->ModifierDates(numero, periodes, 0);
}

}  // namespace calvane
