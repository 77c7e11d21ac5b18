/*
 * Keeps the table of holidays and carries each change into the rest of the timetable. The calls
 * that add or remove dates fill a TChangementFeries and pass it to ModifierDatesFerieesInterne,
 * which handles locked weeks, limits additions to the school year, edits and regroups the rows in
 * a transaction and, if asked, updates substitutes, frequencies and absences. VerifierPourAnnee
 * instead trims the rows to the year by itself. Dates are handled as whole days with both ends
 * included, and the set of holiday weeks is compared before and after to decide whether
 * frequencies must follow.
 */
#include "services/structure/ImplServiceMrv_JourFerie.h"

#include <algorithm>
#include <cmath>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/texte/Chaine.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/collections/AssociationCardinalDomaine.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/ServiceEtablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/absences/ServiceAbsenceInternat.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/substituts/VerrouFairePlace.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/absences/ServiceAbsenceRessource.h"
#include "storage/tables/absences/ServiceRetard.h"
#include "storage/tables/annee/ServiceParametresAnnee.h"
#include "storage/tables/calendrier/ServiceGestionFrequences.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "timetable/caches/NotifieurCSCache.h"

namespace calvane {

namespace {

constexpr int32_t kSemainesAnnee = 52;

TXiJourFerie& JoursFeries(TBaseXi& ABase) {
  return TableDeBase<TXiJourFerie>(ABase);
}

TDateTime Jour(TDateTime ADate) {
  return std::floor(ADate);
}

TypeIntervalDateTime Intervalle(TDateTime ADebut, TDateTime AFin) {
  return CreerIntervalle(Jour(ADebut), Jour(AFin));
}

// The locked weeks as runs of days, week 1 starting on the first day of the first week.
TTableauIntervalDateTime JoursVerrouilles(TBaseXi& ABase, const IParametresAnnee& AAnnee) {
  // Without a stored configuration nothing is locked and the list stays empty.
  TTableauIntervalDateTime jours;
  const auto* configuration = ParametresDeBaseSiPresent<TParametresConfiguration>(ABase);
  if (!configuration) return jours;
  const TypeDomaine& verrou = configuration->GetDomaineVerrouSemaines();
  const TDateTime debut = Jour(AAnnee.GetDateDebutPremiereSemaine());
  // Weeks are numbered from 1 and both ends are included. If the first week starts on day 100,
  // week 3 runs from 114 to 120.
  for (int32_t semaine = 1; semaine <= kSemainesAnnee; ++semaine)
    if (verrou.Contient(semaine))
      jours.push_back(CreerIntervalle(debut + (semaine - 1) * 7, debut + semaine * 7 - 1));
  return NormaliserIntervalles(jours);
}

// Null when the base is not a TBaseXiMrv. The two functions below then return an empty domain, so
// the weeks before and after a change compare as equal.
TRequetesDomaines* RequetesDomaines(TBaseXi& ABase) {
  auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
  return base ? base->Requetes<TRequetesDomaines>() : nullptr;
}

// The holiday weeks from the stored holidays and year dates, the cached ones refreshed.
TypeDomaine SemainesFerieesRecalculees(TBaseXi& ABase) {
  // The refresh gives both the old and the new weeks; the old ones are dropped because callers
  // keep their own copy from before the edit.
  TypeDomaine ancien, nouveau;
  if (auto* domaines = RequetesDomaines(ABase))
    domaines->ActualiserDomaineSemainesFermees(ancien, nouveau);
  return nouveau;
}

// Reads the holiday weeks without refreshing them, so it has to be called before the rows are
// edited to serve as the earlier state.
TypeDomaine SemainesFerieesActuelles(TBaseXi& ABase) {
  TypeDomaine semaines;
  if (auto* domaines = RequetesDomaines(ABase)) domaines->DomaineSemainesFermees(semaines);
  return semaines;
}

// Returns a separate list of numbers, which lets callers delete or modify rows while they walk it.
// Holidays with the same start keep the table's order.
std::vector<uint32_t> FeriesParDebut(TXiJourFerie& AFeries) {
  std::vector<uint32_t> numeros;
  for (const uint32_t numero : AFeries) numeros.push_back(numero);
  std::stable_sort(numeros.begin(), numeros.end(), [&](uint32_t AGauche, uint32_t ADroite) {
    return AFeries.Donnees(AGauche).DateDebut < AFeries.Donnees(ADroite).DateDebut;
  });
  return numeros;
}

void FixerDebutJourFerie(TXiJourFerie& AFeries, uint32_t AFerie, TDateTime ADate) {
  TypeJourFerie ferie = AFeries.Donnees(AFerie);
  ferie.DateDebut = ADate;
  AFeries.Modifier(AFerie, ferie);
}

void FixerFinJourFerie(TXiJourFerie& AFeries, uint32_t AFerie, TDateTime ADate) {
  TypeJourFerie ferie = AFeries.Donnees(AFerie);
  ferie.DateFin = ADate;
  AFeries.Modifier(AFerie, ferie);
}

// Sets only the dates; the other fields are those of NouvelArticle.
uint32_t CreerJourFerie(TXiJourFerie& AFeries, TDateTime ADebut, TDateTime AFin) {
  TypeJourFerie ferie = AFeries.NouvelArticle();
  ferie.DateDebut = ADebut;
  ferie.DateFin = AFin;
  return AFeries.Creer(ferie);
}

// Cuts the removed days out of every holiday they meet.
void RetirerJours(TXiJourFerie& AFeries, const TypeIntervalDateTime& ARetrait) {
  const TDateTime debut = ARetrait.DateDebut, fin = ARetrait.DateFin;
  for (const uint32_t numero : AFeries.JoursFeriesSurPeriode(debut, fin)) {
    // A copy, not a reference: the old end is still needed after the row has been shortened below.
    const TypeJourFerie ferie = AFeries.Donnees(numero);
    // Removing 10 to 12 deletes a holiday of 11 to 12 and turns one of 11 to 15 into 13 to 15.
    if (ferie.DateDebut >= debut) {
      if (ferie.DateFin <= fin)
        AFeries.Supprimer(numero);
      else
        FixerDebutJourFerie(AFeries, numero, fin + 1);
    } else {
      // Removing 10 to 12 from 5 to 20 leaves 5 to 9 in the existing row and puts 13 to 20 in a
      // new one. The shortening has to come first: ends are unique in the table, and the new row
      // takes over the end, 20, that the old row held until then.
      FixerFinJourFerie(AFeries, numero, debut - 1);
      if (ferie.DateFin > fin) CreerJourFerie(AFeries, fin + 1, ferie.DateFin);
    }
  }
}

// The added days become a holiday; the table keeps starts and ends unique, so the new row
// avoids the days where one already starts or ends and the grouping that follows merges them.
void AjouterJours(TXiJourFerie& AFeries, const TypeIntervalDateTime& AAjout) {
  // With 10 to 12 stored, adding 10 to 20 moves the first day to 11, since a holiday already
  // starts on 10. The row 11 to 20 is created and Regrouper then joins the two into 10 to 20.
  TDateTime premier = AAjout.DateDebut;
  while (premier <= AAjout.DateFin && AFeries.JourFerieDeDateDebut(premier) != 0) ++premier;
  TDateTime dernier = AAjout.DateFin;
  while (dernier >= AAjout.DateDebut && AFeries.JourFerieDeDateFin(dernier) != 0) --dernier;
  // When the two bounds cross, nothing is created and nothing is lost: the days skipped from the
  // left each start a holiday, those skipped from the right each end one, and together they cover
  // the whole addition.
  if (premier <= AAjout.DateFin && dernier >= AAjout.DateDebut && premier <= dernier)
    CreerJourFerie(AFeries, premier, dernier);
}

std::string NomOperation(std::string_view AOperation) {
  return "Opération non applicable : IServiceJourFerie." + std::string(AOperation);
}

// False both when the relation table is absent and when it is empty.
bool BaseASubstituts(TBaseXi& ABase) {
  auto* substituts = TableDeBaseSiPresente<TXiRelationCoursSubstitut>(ABase);
  return substituts && substituts->NombreArticles() != 0;
}

}  // namespace

void TServiceJourFerie::ModifierLibelle(uint32_t ANumeroJourFerie, const std::string& ALibelle) {
  TXiJourFerie& feries = JoursFeries(Base());
  TypeJourFerie ferie;
  feries.LireArticle(ANumeroJourFerie, ferie);
  ferie.Libelle = ALibelle;
  feries.Modifier(ANumeroJourFerie, ferie);
}

// Merges holidays that overlap or touch, walking them by start date. The row being extended is the
// earliest of its run and keeps its number; the later ones are absorbed and deleted.
void TServiceJourFerie::Regrouper() {
  TXiJourFerie& feries = JoursFeries(Base());
  uint32_t courant = 0;
  for (const uint32_t numero : FeriesParDebut(feries)) {
    const TypeJourFerie suivant = feries.Donnees(numero);
    // The + 1 joins neighbours as well as overlaps: 10 to 12 and 13 to 15 become 10 to 15, while
    // 10 to 12 and 14 to 15 stay apart. Zero means that no row has been kept yet.
    if (courant == 0 || suivant.DateDebut > feries.Donnees(courant).DateFin + 1) {
      courant = numero;
      continue;
    }
    TypeJourFerie garde = feries.Donnees(courant);
    // The absorbed row goes before the kept one is extended. The kept row often takes over its end
    // date, and the table does not accept two holidays ending on the same day.
    feries.Supprimer(numero);
    bool modifie = false;
    if (suivant.DateFin > garde.DateFin) {
      garde.DateFin = suivant.DateFin;
      modifie = true;
    }
    // The kept row's own label wins; if it has none, it takes the first one found among the rows
    // it absorbs.
    if (!suivant.Libelle.empty() && garde.Libelle.empty()) {
      garde.Libelle = suivant.Libelle;
      modifie = true;
    }
    // A holiday lying wholly inside the kept one and bringing no label causes no write.
    if (modifie) feries.Modifier(courant, garde);
  }
}

void TServiceJourFerie::AppliquerLibellesFeries(const std::vector<TypeVacanceScolaire>& ALibelles) {
  TXiJourFerie& feries = JoursFeries(Base());
  for (const uint32_t numero : FeriesParDebut(feries)) {
    const TypeJourFerie& ferie = feries.Donnees(numero);
    // The label is looked up for the whole span of the holiday, so this must run on rows already
    // regrouped. A period with no label leaves the stored one in place.
    const std::string libelle =
        GetLibelleDePeriode(ALibelles, CreerIntervalle(ferie.DateDebut, ferie.DateFin));
    if (!libelle.empty() && ChainesEgalesSansCasseNiAccents(libelle, ferie.Libelle) != 0)
      ModifierLibelle(numero, libelle);
  }
}

TServiceJourFerie::TEffetsFeries TServiceJourFerie::ModifierDatesFerieesInterne(
    const TChangementFeries& AChangement) {
  TEffetsFeries effets;
  const auto& annee = ParametresDeBase<TParametresAnnee>(Base());
  const TTableauIntervalDateTime verrouilles = JoursVerrouilles(Base(), annee);
  // Tells whether the request touches a locked week, by a removal or an addition. It is worked out
  // even when the change is forced, so that the caller can still be told.
  effets.Partiel =
      !IntersecterListesIntervalles(NormaliserIntervalles(AChangement.Retraits), verrouilles)
           .empty() ||
      !IntersecterListesIntervalles(NormaliserIntervalles(AChangement.Ajouts), verrouilles).empty();
  // Refused as a whole: no row has been touched, and the result carries only the partial flag.
  if (effets.Partiel && !AChangement.AccepterPartiel && !AChangement.Forcer) return effets;

  // Only additions are limited to the school year; removals may reach holidays lying outside it.
  const TTableauIntervalDateTime annees{
      Intervalle(annee.GetPremiereDate(), annee.GetDerniereDate())};
  TTableauIntervalDateTime ajouts =
      IntersecterListesIntervalles(NormaliserIntervalles(AChangement.Ajouts), annees);
  TTableauIntervalDateTime retraits = NormaliserIntervalles(AChangement.Retraits);
  // Unless forced, the locked days are cut out and the rest is applied. With 114 to 120 locked,
  // adding 110 to 125 adds 110 to 113 and 121 to 125.
  if (!AChangement.Forcer) {
    ajouts = SoustraireListesIntervalles(ajouts, verrouilles);
    retraits = SoustraireListesIntervalles(retraits, verrouilles);
  }
  // Must be read before the edit, because the recalculation made after it refreshes the cached
  // weeks.
  const TypeDomaine avant = SemainesFerieesActuelles(Base());
  // Held until the change is committed or rolled back.
  const TVerrouFairePlace verrou(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    TXiJourFerie& feries = JoursFeries(Base());
    // A day both removed and added stays a holiday. With 10 to 20 stored, removing 10 to 20 and
    // adding 15 to 30 cuts only 10 to 14, so the row survives as 15 to 20 with its label, and the
    // addition then extends it to 30 through the regrouping.
    for (const TypeIntervalDateTime& retrait : SoustraireListesIntervalles(retraits, ajouts))
      RetirerJours(feries, retrait);
    for (const TypeIntervalDateTime& ajout : ajouts) {
      AjouterJours(feries, ajout);
      // On a holiday no substitute is given and no course is cancelled for an absence or by hand.
      if (AChangement.Repercuter && AChangement.ConserverSubstituts && BaseASubstituts(Base()))
        GarderSubstitutsEnExceptionnels(ajout);
      else if (AChangement.Repercuter)
        ServiceDe<IServiceSubstitut>(*this)->SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(
            ajout.DateDebut, ajout.DateFin, {cacAbsence, cacManuelle});
    }
    // Regrouping comes first because labels are looked up by full period, and the holiday weeks
    // are then recalculated from the finished rows.
    Regrouper();
    if (!AChangement.Libelles.empty()) AppliquerLibellesFeries(AChangement.Libelles);
    const TypeDomaine apres = SemainesFerieesRecalculees(Base());
    // Weeks are compared, not rows, so a change of dates that leaves the set of holiday weeks as
    // it was reports false.
    effets.SemainesModifiees = !(apres == avant);
    if (AChangement.Repercuter)
      RepercuterFeries(avant, apres, !retraits.empty(), AChangement, effets);
    return {};
  });
  return effets;
}

// Works in two passes over the added days: substitutes in place become exceptional courses, then
// what remains attached to a course is deleted along with the cancellations. The order matters, as
// the deletion would otherwise take the substitutes meant to be kept.
void TServiceJourFerie::GarderSubstitutsEnExceptionnels(const TypeIntervalDateTime& AAjout) {
  auto& requetes = RequetesExigeesDeBaseMrv<TRequetesSubstituts>(Base());
  const TypeDomaine semaines = TMethodesDomaine::CreerDepuisDates(
      AAjout.DateDebut, AAjout.DateFin,
      ParametresDeBase<TParametresAnnee>(Base()).GetDateDebutPremiereSemaine());
  const TRef<IServiceSubstitut> substituts = ServiceDe<IServiceSubstitut>(*this);
  {
    // These lists describe the state before the transformation, so they are confined to this block
    // and queried again afterwards. Only the first is used; no kind of cancellation is requested.
    TAssociationCardinalDomaine enPlace, annulations, remplacants;
    requetes.CoursEtAnnulationsEntreDates(enPlace, annulations, semaines, {}, remplacants);
    substituts->TransformerCoursDeSubstitutionEnExceptionnels(enPlace);
  }
  // The substitutes and cancellations left under the holiday go, but not the exceptional
  // courses, which stand for no course: the same dates would list them too.
  TAssociationCardinalDomaine restants, annulations, remplacants;
  requetes.CoursEtAnnulationsEntreDates(restants, annulations, semaines, {cacAbsence, cacManuelle},
                                        remplacants);
  uint32_t numero = 0;
  TypeDomaine domaine;
  // The query returns replacements in a list of their own; they are added to the remaining courses
  // so that a single filter and a single deletion cover both.
  for (bool suite = remplacants.PremierePaire(numero, domaine); suite;
       suite = remplacants.PaireSuivante(numero, domaine))
    restants.AjouterDomaineClef(numero, domaine);
  auto& liens = TableDeBase<TXiRelationCoursSubstitut>(Base());
  // Having a row in the relation table is what marks a course as a substitute for another. Courses
  // without one, including those just made exceptional, are left out of the deletion.
  TAssociationCardinalDomaine supprimes;
  for (bool suite = restants.PremierePaire(numero, domaine); suite;
       suite = restants.PaireSuivante(numero, domaine))
    if (!liens.RelationsDeCoursSubstitut(numero).empty())
      supprimes.AjouterDomaineClef(numero, domaine);
  substituts->SupprimerCoursDeSubstitutionEtAnnulations(supprimes, annulations);
}

void TServiceJourFerie::RepercuterFeries(const TypeDomaine& AAvant, const TypeDomaine& AApres,
                                         bool ARetraits, const TChangementFeries& AChangement,
                                         TEffetsFeries& AEffets) {
  // Frequencies depend on the holiday weeks, so they are updated only when that set has changed.
  // The absence conversions below run in either case, because a single day can stop or resume
  // being worked without altering the set.
  if (!(AApres == AAvant)) {
    // The caches are notified before the frequencies are updated, so that this work does not
    // follow a notification still to come.
    Base()
        .Invocateurs()
        .InvocateurDe<INotifieurCSCache>()
        ->Invocateur<INotifieurCSCache>()
        ->ApresChamboulementBase();
    ServiceDe<IServiceGestionFrequences>(*this)->MajDomainesFrequencesApresModifSemainesFeriees(
        AAvant, AApres, AChangement.AlternancesFrequences, AChangement.SupprimerCoursVides,
        AEffets.CoursDepositionnes);
  }
  // The working days changed: the absence counts are computed again.
  ServiceDe<IServiceAbsenceEleve>(*this)->ConvertirSuivantJoursOuvresEtFeries(true);
  ServiceDe<IServiceRetard>(*this)->ConvertirSuivantJoursOuvresEtFeries();
  ServiceDe<IServiceAbsenceInternat>(*this)->ConvertirSuivantJoursOuvresEtFeries();
  // Days given back are worked again, and an absence covering them may now call for cancellations
  // that did not exist while they were holidays. The flag reflects the requested removals left
  // after the locked weeks are cut out, even if the same days are also added.
  if (ARetraits)
    ServiceDe<IServiceAbsenceRessource>(*this)->CreerLesAnnulationsCoursManquantesDues();
}

namespace {

// Drops intervals whose end comes before their start, and compares them with their times before
// rounding. Thus 10.2 to 10.8 becomes the single day 10, while 10.8 to 10.2 is ignored.
TTableauIntervalDateTime EnJours(const std::vector<TypeIntervalDateTime>& AIntervalles) {
  TTableauIntervalDateTime jours;
  for (const TypeIntervalDateTime& intervalle : AIntervalles)
    if (intervalle.DateDebut <= intervalle.DateFin)
      jours.push_back(Intervalle(intervalle.DateDebut, intervalle.DateFin));
  return jours;
}

}  // namespace

void TServiceJourFerie::AjouterUnFerie(TDateTime ADatedebut, TDateTime ADatefin,
                                       bool ARepercuterSurAlternanceFrequences,
                                       bool ASupprimerCoursADomaineCoursVide,
                                       bool& ADesCoursDepositionnes) {
  ADesCoursDepositionnes = false;
  TChangementFeries changement;
  changement.Ajouts = EnJours({CreerIntervalle(ADatedebut, ADatefin)});
  changement.Repercuter = true;
  changement.AlternancesFrequences = ARepercuterSurAlternanceFrequences;
  changement.SupprimerCoursVides = ASupprimerCoursADomaineCoursVide;
  ADesCoursDepositionnes = ModifierDatesFerieesInterne(changement).CoursDepositionnes;
}

void TServiceJourFerie::AjouterUnFerieAvecModifAlternanceFrequencesSansRepercutionCours(
    TDateTime ADatedebut, TDateTime ADatefin, bool /*ASupprimerCoursADomaineCoursVide*/) {
  // Requests no knock-on updates, so only the holiday rows and the holiday weeks change; the last
  // argument has no effect.
  TChangementFeries changement;
  changement.Ajouts = EnJours({CreerIntervalle(ADatedebut, ADatefin)});
  ModifierDatesFerieesInterne(changement);
}

void TServiceJourFerie::ModifierLesDatesFeriees(
    const std::vector<TypeIntervalDateTime>& ADatesFerieesASupprimer,
    const std::vector<TypeIntervalDateTime>& ADatesFerieesAAjouter,
    bool AAccepterModifiPartiellesPourSemainesverrouillees, bool ARepercuterSurAlternanceFrequences,
    bool ASupprimerCoursADomaineCoursVide, bool AConserverSubstitutCommeExceptionnel,
    const std::vector<TypeVacanceScolaire>& ALibellesFeriees, bool& ADesCoursDepositionnes) {
  // Set before any work, so the caller does not read an old value if the change is refused or
  // fails.
  ADesCoursDepositionnes = false;
  TChangementFeries changement;
  changement.Retraits = EnJours(ADatesFerieesASupprimer);
  changement.Ajouts = EnJours(ADatesFerieesAAjouter);
  changement.AccepterPartiel = AAccepterModifiPartiellesPourSemainesverrouillees;
  changement.Repercuter = true;
  changement.AlternancesFrequences = ARepercuterSurAlternanceFrequences;
  changement.SupprimerCoursVides = ASupprimerCoursADomaineCoursVide;
  changement.ConserverSubstituts = AConserverSubstitutCommeExceptionnel;
  changement.Libelles = ALibellesFeriees;
  ADesCoursDepositionnes = ModifierDatesFerieesInterne(changement).CoursDepositionnes;
}

void TServiceJourFerie::ModifierLesDatesFerieesSansRepercutionBase(
    const std::vector<TypeIntervalDateTime>& ADatesFerieesASupprimer,
    const std::vector<TypeIntervalDateTime>& ADatesFerieesAAjouter,
    bool AForcerSemainesVerrouillees, bool& AModifPartiellePourSemainesVerrouillees,
    bool& ASemainesFerieesModifiees) {
  AModifPartiellePourSemainesVerrouillees = false;
  ASemainesFerieesModifiees = false;
  TChangementFeries changement;
  changement.Retraits = EnJours(ADatesFerieesASupprimer);
  changement.Ajouts = EnJours(ADatesFerieesAAjouter);
  changement.Forcer = AForcerSemainesVerrouillees;
  // Partial changes are accepted, so the early refusal cannot happen here. Locked weeks are
  // skipped, or changed too when forced, and in both cases the first output says whether the
  // request touched them.
  changement.AccepterPartiel = true;
  const TEffetsFeries effets = ModifierDatesFerieesInterne(changement);
  AModifPartiellePourSemainesVerrouillees = effets.Partiel;
  ASemainesFerieesModifiees = effets.SemainesModifiees;
}

void TServiceJourFerie::ModifierAnneeScolaireEtFeriesDeLAcademie(
    const std::string& ANomAcademie, TDateTime ADateDebut, TDateTime ADateFin,
    const std::vector<TypeIntervalDateTime>& ADatesFerieesASupprimer,
    const std::vector<TypeIntervalDateTime>& ADatesFerieesAAjouter,
    bool AAccepterModifiPartiellesPourSemainesverrouillees, bool ARepercuterSurAlternanceFrequences,
    bool ASupprimerCoursADomaineCoursVide, bool AConserverSubstitutCommeExceptionnel,
    const std::vector<TypeVacanceScolaire>& ALibellesFeriees, bool& ADesCoursDepositionnes,
    std::vector<TypePartiesAvecDatesDEleve>& AElevesEnErreur) {
  ADesCoursDepositionnes = false;
  AElevesEnErreur.clear();
  // Academy, year dates and holidays form one change; the holiday step makes its own EnTransaction
  // call inside this one.
  EnTransaction([&]() -> TRef<IResultat> {
    if (!ANomAcademie.empty())
      if (auto* etablissements = TableDeBaseSiPresente<TXiEtablissementBase>(Base())) {
        // Numbers are collected before the service is called, so the table is not being walked
        // while the service may write to it. Rows whose establishment number is zero are skipped,
        // and an empty academy name skips the whole step.
        std::vector<uint32_t> numeros;
        for (const uint32_t ligne : *etablissements)
          if (const uint32_t numero = etablissements->Donnees(ligne).NumeroEtablissement)
            numeros.push_back(numero);
        if (!numeros.empty()) {
          const TRef<IServiceEtablissement> service = ServiceDe<IServiceEtablissement>(*this);
          for (const uint32_t numero : numeros) service->ModifierAcademie(numero, ANomAcademie);
        }
      }
    const auto& annee = ParametresDeBase<TParametresAnnee>(Base());
    // The year must be set before the holidays, because ModifierDatesFerieesInterne limits
    // additions to the year it finds stored. When both dates are already right the call is skipped
    // and the list of pupils in error stays empty.
    if (ADateDebut != annee.GetPremiereDate() || ADateFin != annee.GetDerniereDate())
      ServiceDe<IServiceParametresAnnee>(*this)->AffecterPremiereDateEtDerniere(
          ADateDebut, ADateFin, false, false, false, true, AElevesEnErreur);
    ModifierLesDatesFeriees(ADatesFerieesASupprimer, ADatesFerieesAAjouter,
                            AAccepterModifiPartiellesPourSemainesverrouillees,
                            ARepercuterSurAlternanceFrequences, ASupprimerCoursADomaineCoursVide,
                            AConserverSubstitutCommeExceptionnel, ALibellesFeriees,
                            ADesCoursDepositionnes);
    return {};
  });
}

void TServiceJourFerie::VerifierPourAnnee(bool AMettreAJourFrequences,
                                          bool ASupprimerCoursADomaineCoursVide,
                                          const TypeDomaine& AAnciennesSemainesFeriees) {
  const auto& annee = ParametresDeBase<TParametresAnnee>(Base());
  const TDateTime premiere = Jour(annee.GetPremiereDate());
  const TDateTime derniere = Jour(annee.GetDerniereDate());
  TXiJourFerie& feries = JoursFeries(Base());
  for (const uint32_t numero : FeriesParDebut(feries)) {
    // A copy, since the row may be deleted or modified just below.
    const TypeJourFerie ferie = feries.Donnees(numero);
    // The comparisons are strict, so a holiday ending on the first day of the year or starting on
    // its last day is kept.
    if (ferie.DateFin < premiere || ferie.DateDebut > derniere)
      feries.Supprimer(numero);
    else if (ferie.DateDebut < premiere)
      FixerDebutJourFerie(feries, numero, premiere);
    else if (ferie.DateFin > derniere)
      FixerFinJourFerie(feries, numero, derniere);
  }
  if (!AMettreAJourFrequences) return;
  // The earlier weeks come from the caller, who has to read them before the year changes. If the
  // recalculated weeks are the same, the frequencies are left alone.
  const TypeDomaine nouvelles = SemainesFerieesRecalculees(Base());
  if (nouvelles == AAnciennesSemainesFeriees) return;
  // The update requires this output, but this method has no way to report it and drops it.
  bool deposition = false;
  ServiceDe<IServiceGestionFrequences>(*this)->MajDomainesFrequencesApresModifSemainesFeriees(
      AAnciennesSemainesFeriees, nouvelles, false, ASupprimerCoursADomaineCoursVide, deposition);
}

void TServiceJourFerie::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceJourFerie>(false, 10);
  // The holiday table is required; pupils and class parts are looked up as tables that the base
  // may not have.
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), NumerosArticlesServiceJourFerie(),
                          RuzBase(),
                          {{"JourFerie", &JoursFeries(Base())},
                           {"Eleve", TableDeBaseSiPresente<TXiEleve>(Base())},
                           {"PartieDeClasse", TableDeBaseSiPresente<TXiPartieDeClasse>(Base())}});
}

}  // namespace calvane
