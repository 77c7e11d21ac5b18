// The calendar periods after the school year moved or changed.

#include <set>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ServiceMrv_Cours_Direct.h"
#include "services/interfaces/calendrier/ServiceCalendrier.h"
#include "services/structure/ImplServiceMrv_PeriodeCalendrier.h"
#include "services/structure/ServiceMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/calendrier/ServiceAlternance.h"

namespace calvane {

namespace {

using TLiensAnnee = TXiRelationAlternancePeriodeCalendrierCalendrier;

// The calendars showing the period, a link without calendar left out.
std::vector<uint32_t> CalendriersMontrant(TBaseXi& ABase, uint32_t APeriode) {
  std::vector<uint32_t> calendriers =
      TableDeBase<TLiensAnnee>(ABase).CalendriersDePeriode(APeriode);
  // Zeros have to go before the list is tested or counted: a period whose only link names no
  // calendar must come out as shown nowhere, and one zero beside the weekly calendar must not
  // count as a second calendar.
  std::erase(calendriers, 0u);
  return calendriers;
}

TDomaineDynArray DomainesFrequencesDeLAnnee(const IParametresAnnee& AAnnee) {
  return {AAnnee.GetDomaineFrequence(H), AAnnee.GetDomaineFrequence(QZ1),
          AAnnee.GetDomaineFrequence(QZ2)};
}

// Both bounds are included, and a reversed range gives the empty set instead of an error: (37, 40)
// holds four weeks, (1, 0) none.
TypeDomaine SemainesEntre(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine domaine;
  if (APremiere <= ADerniere) domaine.AjouterIntervalle(APremiere, ADerniere);
  return domaine;
}

}  // namespace

// Answers whether the caller should move or cut the period's weeks. It is not a pure test: a
// period that the weekly calendar shares with others is detached from those others here, and the
// answer is still false because its weeks belong to the weekly calendar.
bool TServicePeriodeCalendrier::PeriodeSuitLAnnee(uint32_t APeriode,
                                                  uint32_t ACalendrierHebdomadaire) {
  auto& periodes = TableDeBase<TXiPeriodeCalendrier>(Base());
  // Existence is tested before any row is read, since the callers loop over period numbers while
  // deleting periods. The full-year period is excluded, so neither update cuts or deletes it.
  if (!periodes.ArticleExiste(APeriode) || APeriode == periodes.PeriodeAnneeComplete())
    return false;
  const std::vector<uint32_t> calendriers = CalendriersMontrant(Base(), APeriode);
  if (calendriers.empty()) return false;
  // A weekly calendar number of 0 means there is none, and then a period shown by at least one
  // calendar follows the year.
  if (ACalendrierHebdomadaire == 0 || std::find(calendriers.begin(), calendriers.end(),
                                                ACalendrierHebdomadaire) == calendriers.end())
    return true;
  if (calendriers.size() > 1) DetacherDesAutresCalendriers(APeriode, ACalendrierHebdomadaire);
  return false;
}

void TServicePeriodeCalendrier::DecalerPeriodeSurNouvelleAnnee(
    uint32_t APeriode, const TUtilitaireAnneeScolaire& AUtilitaire,
    uint32_t ACalendrierHebdomadaire) {
  auto& periodes = TableDeBase<TXiPeriodeCalendrier>(Base());
  if (!PeriodeSuitLAnnee(APeriode, ACalendrierHebdomadaire)) return;
  TypeDomaine semaines = periodes.Donnees(APeriode).DomainePeriode;
  // The shift is made on a local copy of the weeks. A period whose weeks cannot be shifted into
  // the new year is deleted, whereas an alternation in the same case keeps its weeks.
  if (AUtilitaire.DecalerDomaineSiPossible(semaines, true, false))
    ModifierDomaine(APeriode, semaines);
  else
    Supprimer(APeriode);
}

void TServicePeriodeCalendrier::DecalerAlternanceSurNouvelleAnnee(
    uint32_t AAlternance, const TUtilitaireAnneeScolaire& AUtilitaire,
    uint32_t ACalendrierHebdomadaire) {
  auto& alternances = TableDeBase<TXiAlternance>(Base());
  if (!alternances.ArticleExiste(AAlternance)) return;
  TypeDomaine semaines = alternances.Donnees(AAlternance).DomaineAlternance;
  // An empty set has nothing to move, and the full set covers the year wherever it starts.
  if (semaines.EstVide() || semaines == TypeDomaine::Plein()) return;
  // An alternation linked to the weekly calendar keeps its weeks and loses its links to other
  // calendars. The return below applies even when there was no other link to remove, so the shift
  // is never reached for it.
  if (ACalendrierHebdomadaire != 0) {
    auto& liens = TableDeBase<TLiensAnnee>(Base());
    const std::vector<uint32_t> hebdomadaires =
        liens.RelationsDAlternanceEtCalendrier(AAlternance, ACalendrierHebdomadaire);
    if (!hebdomadaires.empty()) {
      std::vector<uint32_t> ailleurs = liens.RelationsDAlternance(AAlternance);
      std::erase_if(ailleurs, [&](uint32_t ALien) {
        return std::find(hebdomadaires.begin(), hebdomadaires.end(), ALien) != hebdomadaires.end();
      });
      if (!ailleurs.empty())
        ServiceDe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(*this)->SupprimerTableau(
            ailleurs, OOT_AnnulerSiErreur);
      return;
    }
  }
  if (AUtilitaire.DecalerDomaineSiPossible(semaines, true, false))
    ServiceDe<IServiceAlternance>(*this)->ModifierDomaineAlternance(AAlternance, semaines);
}

// Empties calendars left with fewer than three periods in the list read below, keeping the
// full-year period. A list of the full-year period and one other loses that other; a list of three
// is left alone.
void TServicePeriodeCalendrier::DetacherPeriodesDesCalendriersPauvres(bool AHorsHebdomadaire) {
  auto& calendriers = TableDeBase<TXiCalendrier>(Base());
  auto& liens = TableDeBase<TLiensAnnee>(Base());
  // Read once before the loop: this is the one period that is never detached.
  const uint32_t annee = TableDeBase<TXiPeriodeCalendrier>(Base()).PeriodeAnneeComplete();
  const TRef<IServiceRelationAlternancePeriodeCalendrierCalendrier> service =
      ServiceDe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(*this);
  for (const uint32_t calendrier : calendriers.ListeNumeros()) {
    if (AHorsHebdomadaire && calendriers.Donnees(calendrier).ModeleCalendrier == Hebdomadaire)
      continue;
    const std::vector<uint32_t> periodes = liens.PeriodesDeCalendrier(calendrier, 2);
    if (periodes.size() >= 3) continue;
    for (const uint32_t periode : periodes)
      if (periode != annee) service->DetacherPeriodeCalendrierDuCalendrier(periode, calendrier);
  }
}

// Expects the year parameters to hold the new dates already; the old ones survive only in the two
// arguments. The weekly calendar is rebuilt, then periods and alternations are shifted, all in one
// transaction.
void TServicePeriodeCalendrier::MettreAJourSurModificationAnneeScolaireEnCours(
    TDateTime AAncienneDatedebutPremiereSemaine, TDateTime AAncienneDerniereDate) {
  const auto& annee = ParametresDeBase<TParametresAnnee>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    // Week numbers start at 1, hence the subtraction: a new first date falling in old week 3 gives
    // a shift of 2, and one in old week 1 gives 0.
    const int32_t decalage = TMethodesCalendrier::NumeroSemaine(annee.GetPremiereDate(),
                                                                AAncienneDatedebutPremiereSemaine) -
                             1;
    const int32_t ancienNombre = TMethodesCalendrier::NumeroSemaine(
        AAncienneDerniereDate, AAncienneDatedebutPremiereSemaine);
    // Counted from the old first week, like the two values above, so that the three numbers handed
    // to the shift tool share one numbering.
    const int32_t nouvelleDerniere = TMethodesCalendrier::NumeroSemaine(
        annee.GetDerniereDate(), AAncienneDatedebutPremiereSemaine);
    const uint32_t hebdo = TableDeBase<TXiCalendrier>(Base()).CalendrierDeModele(Hebdomadaire);
    if (hebdo != 0)
      ServiceDe<IServiceCalendrier>(*this)->ReinitialiserDeModele(
          Hebdomadaire, annee.GetDateDebutPremiereSemaine(), annee.GetDateFinDerniereSemaine(),
          DomainesFrequencesDeLAnnee(annee));
    const TUtilitaireAnneeScolaire utilitaire(true, ancienNombre, decalage, nouvelleDerniere);
    auto& periodes = TableDeBase<TXiPeriodeCalendrier>(Base());
    // The guard covers the alternations too: with a single period row or none, they keep their
    // weeks.
    if (periodes.NombreArticles() > 1) {
      for (const uint32_t periode : periodes.ListeNumeros())
        DecalerPeriodeSurNouvelleAnnee(periode, utilitaire, hebdo);
      for (const uint32_t alternance : TableDeBase<TXiAlternance>(Base()).ListeNumeros())
        DecalerAlternanceSurNouvelleAnnee(alternance, utilitaire, hebdo);
    }
    // Comes last because the shifts above delete and detach periods, which can bring a calendar
    // under three. With false, weekly calendars are thinned as well.
    DetacherPeriodesDesCalendriersPauvres(false);
    return {};
  });
}

// Fits one period to a year that changed length. Going from 36 weeks to 30, a period 25-36 becomes
// 25-30 and a period 31-36 is deleted; going from 36 to 40, 25-36 becomes 25-40 while 10-20 keeps
// its weeks.
void TServicePeriodeCalendrier::AjusterPeriodeSurChangementAnnee(uint32_t APeriode,
                                                                 int32_t ANombreSemaines,
                                                                 int32_t AAncienNombreSemaines,
                                                                 uint32_t ACalendrierHebdomadaire) {
  auto& periodes = TableDeBase<TXiPeriodeCalendrier>(Base());
  if (!PeriodeSuitLAnnee(APeriode, ACalendrierHebdomadaire)) return;
  const TypeDomaine semaines = periodes.Donnees(APeriode).DomainePeriode;
  // Tested first, since cutting such a period would leave it with an empty week set.
  if (semaines.PremiereSemaine() > ANombreSemaines) {
    Supprimer(APeriode);
    return;
  }
  // A surviving period is reopened even when its weeks stay as they are.
  ModifierEstCloturee(APeriode, false);
  // The extension below is for a period that ended exactly with the old year; one that stopped
  // earlier does not grow.
  if (semaines.DerniereSemaine() > ANombreSemaines)
    ModifierDomaineAvecModificationAlternances(APeriode,
                                               semaines * SemainesEntre(1, ANombreSemaines));
  else if (semaines.DerniereSemaine() == AAncienNombreSemaines &&
           ANombreSemaines > AAncienNombreSemaines)
    ModifierDomaineAvecModificationAlternances(
        APeriode, semaines + SemainesEntre(AAncienNombreSemaines + 1, ANombreSemaines));
}

// Two ways out of a year change: keep the periods and fit them to the new length, or delete the
// calendars and then clear the references that classes and courses hold to them.
void TServicePeriodeCalendrier::MettreAJourSurChangementAnneeScolaire(
    bool AConserverLesPeriodes, uint32_t ANombreSemaines, uint32_t AAncienNombreSemaines,
    TDateTime ANouvellePremiereDate, TDateTime ANouvelleDerniereDate,
    const TDomaineDynArray& ADomainesFrequences) {
  EnTransaction([&]() -> TRef<IResultat> {
    auto& calendriers = TableDeBase<TXiCalendrier>(Base());
    if (AConserverLesPeriodes) {
      const uint32_t hebdo = calendriers.CalendrierDeModele(Hebdomadaire);
      // The cut moves the dates to whole weeks of the grid itself.
      if (hebdo != 0)
        ServiceDe<IServiceCalendrier>(*this)->ReinitialiserDeModele(
            Hebdomadaire, ANouvellePremiereDate, ANouvelleDerniereDate, ADomainesFrequences);
      auto& periodes = TableDeBase<TXiPeriodeCalendrier>(Base());
      if (periodes.NombreArticles() > 1)
        for (const uint32_t periode : periodes.ListeNumeros())
          AjusterPeriodeSurChangementAnnee(periode, static_cast<int32_t>(ANombreSemaines),
                                           static_cast<int32_t>(AAncienNombreSemaines), hebdo);
      // With true, calendars of the weekly model are left out of the thinning, unlike in the
      // update for a moved year.
      DetacherPeriodesDesCalendriersPauvres(true);
      return {};
    }
    const TRef<IServiceCalendrier> service = ServiceDe<IServiceCalendrier>(*this);
    // The row is tested again for each number, so a calendar that went away with an earlier
    // deletion is not deleted twice.
    for (const uint32_t calendrier : calendriers.ListeNumeros())
      if (calendriers.ArticleExiste(calendrier)) service->Supprimer(calendrier);
    auto& classes = TableDeBase<TXiClasse>(Base());
    std::vector<uint32_t> avecCalendrier;
    for (const uint32_t classe : classes.ListeNumeros())
      if (classes.Donnees(classe).NumeroCalendrierPreferentiel != 0)
        avecCalendrier.push_back(classe);
    // Only classes that had a preferred calendar are sent, and an error on one does not stop the
    // others.
    if (!avecCalendrier.empty())
      ServiceDe<IServiceClasse>(*this)->ModifierCalendrierPreferentielTableau(
          avecCalendrier, 0, OOT_ContinuerSiErreur);
    auto& cours = TableDeBase<TXiCours>(Base());
    // One course with a calendar is enough to trigger the replacement, which is asked once for
    // kTousCalendriers; the break prevents a second call. When no course names a calendar, the
    // service is not even looked up.
    for (const uint32_t numero : cours.ListeNumeros())
      if (cours.Donnees(numero).NumeroCalendrier != 0) {
        const TRef<IServiceCours> facade = ServiceDeBase<IServiceCours>(&Base());
        if (!facade) throw Exception("Service non recensé " + IServiceCours::IID.Texte());
        facade->RemplacerCalendrier(kTousCalendriers, 0);
        break;
      }
    return {};
  });
}

}  // namespace calvane
