/*
 * Places courses on the timetable grid, takes them off it and changes the weeks they may occupy.
 * The methods check a request first, hand the placing or unplacing to PoserCours, PoserCoursFils
 * or DeposerCours, then put the dependent fields of the records right. A change of weeks runs in
 * stages: a check that computes the new weeks without writing, a step that unplaces a normal
 * course, rewrites its family, relations and substitutions and places it back through Placer, and
 * a last deletion of the courses left without weeks. Misuse by the caller throws, while an
 * ordinary refusal is returned as a code, filed by position for lists of courses. The violation
 * methods at the end work only in local commit mode.
 */
#include "services/cours/ImplServiceMrv_PlacementCours_Direct.h"

#include <algorithm>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/cours/Requetes_Alternance.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/AuxServiceMrv_PoseCours.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/ServiceMrv_AnnulationCours_Direct.h"
#include "services/cours/ServiceMrv_Cours_Direct.h"
#include "services/interfaces/cours/ServiceMemoCours.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/cours/ServiceRelationCoursSubstitut.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "timetable/superposition/UtilitaireMrv_AnalyseSuperposition.h"
#include "timetable/violations/MrvGestionViolation.h"
#include "timetable/violations/MrvValeursPlacesAssouplies.h"

namespace calvane {

namespace {

// Stands for "no former place" in MettreAJourViolations; a list of several courses must pass this
// value.
constexpr uint32_t cSansAnciennePlace = 0xFFFFFFFF;

}  // namespace

// Any period other than SemaineA and SemaineB gives the full domain, so intersecting with the
// result then removes nothing. The same neutral answer is given when the base has no year
// settings.
TypeDomaine TServicePlacementCoursDirect::SemainesDePeriode(TypeGenrePeriode APeriode) const {
  if (APeriode != SemaineA && APeriode != SemaineB) return TypeDomaine::Plein();
  const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(Base());
  return annee ? annee->GetDomaineFrequence(APeriode == SemaineA ? 1 : 2) : TypeDomaine::Plein();
}

// Zero when the base has no grid settings. Every place then counts as off the grid, and Placer
// throws for a course that is already placed.
uint32_t TServicePlacementCoursDirect::PlacesParSemaine() const {
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(Base());
  return grille ? grille->GetPlacesParSemaine() : 0;
}

// Rounds both bounds to week starts, so that the date cuts the weeks in the same way whatever the
// day of a course. A start in mid-week moves on to the next week and an end moves back to the
// start of its own: from a Wednesday of week 5 to a Thursday of week 9 becomes the starts of weeks
// 6 and 9. A bound of 0 is left alone, and so is a start already on the first day of its week.
TypeDateEffet TServicePlacementCoursDirect::AdapterDateEffetAuxSemaines(
    const TypeDateEffet& ADateEffet) const {
  TBaseXiMrv* base = BaseMrv();
  auto* places = base ? base->Requetes<TRequetesPlaces>() : nullptr;
  const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(Base());
  if (!places || !annee) return ADateEffet;
  TypeDateEffet adaptee = ADateEffet;
  int32_t semaine = 0;
  int32_t jour = 0;
  if (ADateEffet.DebutDateEffet != 0 &&
      places->SemaineEtJourDeDate(0, semaine, ADateEffet.DebutDateEffet, jour) &&
      ADateEffet.DebutDateEffet != annee->DateDebutSemaine(semaine))
    adaptee.DebutDateEffet = annee->DateDebutSemaine(semaine + 1);
  if (ADateEffet.FinDateEffet != 0 &&
      places->SemaineEtJourDeDate(1, semaine, ADateEffet.FinDateEffet, jour))
    adaptee.FinDateEffet = annee->DateDebutSemaine(semaine);
  return adaptee;
}

// Withdraws TISC_Regroupement from a father as soon as one child differs from it in duration or
// period. Placer and PoserFils call it after placing, since both values may just have changed. A
// father without children counts as conforming and keeps the option.
void TServicePlacementCoursDirect::CorrigerImpressionMonoBloc(uint32_t ACours) {
  TypeCours pere;
  LireCours(ACours, pere);
  if (pere.Parente != CoursPere || !pere.ImpressionMonoBloc.Contient(TISC_Regroupement)) return;
  const std::vector<uint32_t> fils = Cours().NumerosCoursFils(ACours);
  const bool conformes = std::all_of(fils.begin(), fils.end(), [&](uint32_t ANumero) {
    const TypeCours& enfant = Cours().Donnees(ANumero);
    return enfant.Duree == pere.Duree && enfant.Periode == pere.Periode;
  });
  if (conformes) return;
  pere.ImpressionMonoBloc.Exclure(TISC_Regroupement);
  DoModifierCours(ACours, pere);
}

// Blocking conditions are returned and refusals go to ARefus; the two are separate, so a caller
// has to look at both. When no requested week belongs to the course's potential weeks, nothing is
// done and both stay empty.
TypeObstaclesSuperposition TServicePlacementCoursDirect::Placer(
    const TypeDateEffet& ADateEffet, uint32_t ACours, uint32_t APlace, TypeGenrePeriode AQuinzaine,
    uint32_t ADuree, const TypeDomaine& ADomaine, const TypeDomaine& ADomaineSubstitutsProteges,
    TypeOptionsPlacementCours AOptionsPlacement, std::vector<uint32_t>& ACousinsGenants,
    uint32_t& AFractionne, TypeRefus& ARefus) {
  ACousinsGenants.clear();
  AFractionne = 0;
  ARefus = TypeRefus();
  TypeCours cours;
  LireCours(ACours, cours);
  if (cours.Parente == CoursFils)
    throw EArgumentInvalide("Utilisation de .Placer au lieu de .PlacerFils pour un fils");
  const TypeDomaine semaines = ADomaine * cours.DomainePotentiel;
  if (semaines.EstVide()) return {};
  const uint32_t placesParSemaine = PlacesParSemaine();
  // A place at or beyond the number of places in a week means off the grid. Only a course that is
  // not placed may be given one here; unplacing goes through Deposer.
  if (APlace >= placesParSemaine && cours.EstPlace())
    throw EArgumentInvalide("Utilisation de .Placer au lieu de .Deposer pour déposer un cours");
  if (APlace < placesParSemaine && AQuinzaine == SemaineQ)
    throw EArgumentInvalide("Placement d'un cours en SemaineQ");

  // One effective date can select different weeks at the old and the new place: a date on a
  // Wednesday falls after a Monday lesson but before a Thursday one of the same week. Such a move
  // is refused as ambiguous, unless the date allows itself to be adapted, in which case it is
  // rounded to whole weeks.
  TypeDateEffet dateEffet = ADateEffet;
  if (cours.EstPlace() &&
      !(DomaineDateEffetALaPlace(cours, Cours().PlaceReelle(cours), ADateEffet) ==
        DomaineDateEffetALaPlace(cours, APlace, ADateEffet))) {
    if (!ADateEffet.AdapterAmbiguites) {
      ARefus = TypeRefus{CODE_REFUS_DATE_EFFET_AMBIGUE};
      return {};
    }
    dateEffet = AdapterDateEffetAuxSemaines(ADateEffet);
  }

  TypeObstaclesSuperposition obstacles;
  // The end of the last child, counted from the start of the father, below which the father cannot
  // be shortened. With children at 0 and 2, each lasting 2, the end is 4: a father of 6 may go
  // down to 4, but 3 gives rasGenantsFreres. Starting at 1 lets a childless course take any
  // non-zero duration, and an ADuree of 0 skips the test.
  uint32_t finFils = 1;
  for (uint32_t fils : Cours().NumerosCoursFils(ACours)) {
    const TypeCours& enfant = Cours().Donnees(fils);
    finFils = std::max(finFils, enfant.Place + enfant.Duree);
  }
  if (ADuree != 0 && ADuree < cours.Duree && ADuree < finFils) obstacles.Inclure(rasGenantsFreres);
  // The requested weeks may all lie outside the wanted fortnight, for instance weeks of SemaineB
  // only for a placement in SemaineA. No week would then be left to place.
  if ((semaines * SemainesDePeriode(AQuinzaine)).EstVide()) obstacles.Inclure(rasDomaineCoursVide);
  if (!obstacles.Vide()) {
    ARefus = TypeRefus{CODE_REFUS_PLACEMENT_INVALIDE};
    return obstacles;
  }
  // Decided from the record as it was before the placement, because PoserCours may write the new
  // period into it.
  const bool recalculerAlternance = AQuinzaine != cours.Periode && cours.AlternanceAutomatique;

  return EnTransactionCours([&] {
    TypeResultatPlacement resultat;
    TypeMeilleureDispositionsFilsVolatiles dispositions;
    PoserCours(*this, dateEffet, ACours, resultat, dispositions, AOptionsPlacement,
               ADomaineSubstitutsProteges, ADuree, semaines, AQuinzaine, APlace,
               MaxAgencementsPereDesancres);
    ACousinsGenants = resultat.CousinsGenants;
    AFractionne = resultat.NumeroFractionne;
    ARefus = resultat.Refus;
    // Read again, since the placement may have rewritten the record and the copy taken at the
    // start would overwrite its changes.
    TypeCours place;
    LireCours(ACours, place);
    // A father keeps its children free to move only while their possible arrangements stay within
    // MaxAgencementsPereDesancres. Beyond that bound the flag is cleared.
    if (place.Parente == CoursPere && place.CoursFilsVolatiles && BaseMrv() &&
        TropDAgencementsFilsVolatils(*BaseMrv(), dateEffet, ACours, MaxAgencementsPereDesancres)) {
      place.CoursFilsVolatiles = false;
      DoModifierCours(ACours, place);
    }
    if (recalculerAlternance)
      if (TBaseXiMrv* base = BaseMrv())
        if (auto* alternances = base->Requetes<TRequetesAlternance>()) {
          // A further fresh read, so that the flag possibly cleared just above is kept. The record
          // is written only when the alternation really differs.
          TypeCours relu;
          LireCours(ACours, relu);
          const uint32_t alternance = alternances->AlternanceDeCours(relu);
          if (alternance != relu.NumeroAlternance) {
            relu.NumeroAlternance = alternance;
            DoModifierCours(ACours, relu);
          }
        }
    CorrigerImpressionMonoBloc(ACours);
    return resultat.ConditionsBloquantes;
  });
}

// Places a child at APlaceRelative, counted from the start of its father. A child of 2 in a father
// of 4 may start at 2, as 2 + 2 = 4, but starting at 3 throws. The weeks must also lie within the
// father's potential weeks.
TypeObstaclesSuperposition TServicePlacementCoursDirect::PoserFils(
    const TypeDateEffet& ADateEffet, uint32_t ACoursFils, uint32_t APlaceRelative,
    TypeGenrePeriode AQuinzaine, uint32_t ADuree, const TypeDomaine& ADomaine,
    TypeOptionsPlacementCours AOptions, std::vector<uint32_t>& ACousinsGenants) {
  ACousinsGenants.clear();
  TypeCours fils;
  LireCours(ACoursFils, fils);
  if (fils.Parente != CoursFils) throw EArgumentInvalide("PoserFils appelé sur cours non fils");
  TypeCours pere;
  LireCours(fils.NumeroCoursPere, pere);
  if (APlaceRelative + ADuree > pere.Duree)
    throw EArgumentInvalide("Pose d'un fils dépassant de son père");
  if (!(ADomaine <= pere.DomainePotentiel))
    throw EArgumentInvalide("Pose d'un fils sur domaine hors de celui de son père");
  TypeDomaine semaines = ADomaine;
  // Reached when the request leaves out some of the father's weeks. The weeks are first aligned on
  // the periods of the father's calendar, and these aligned weeks serve both for the split and for
  // placing the child.
  if (!(pere.DomainePotentiel <= semaines)) {
    // The father is split first, so that the weeks form a family of their own.
    semaines = PeriodesTouchees(semaines, pere.NumeroCalendrier);
    if (!ListeProxies().ProxyRecense(IServiceCoursDirect::IID)) return {};
    uint32_t cree = 0;
    if (!ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
             ->Fractionner(fils.NumeroCoursPere, semaines, cModeManuel, cree)
             .Vide())
      return {};
  }
  // The caller has chosen the child's exact place, so the option that reorganises free children is
  // removed whatever AOptions holds, and the one that keeps the lock is added.
  TypeOptionsPlacementCours options = AOptions;
  options.Exclure(cReorganiserSiFilsVolatiles);
  options.Inclure(cConserverVerrou);
  TypeResultatPlacement resultat;
  PoserCoursFils(*this, ADateEffet, ACoursFils, resultat, options, TypeDomaine(), semaines, ADuree,
                 AQuinzaine, APlaceRelative);
  ACousinsGenants = resultat.CousinsGenants;
  CorrigerImpressionMonoBloc(fils.NumeroCoursPere);
  return resultat.ConditionsBloquantes;
}

// Runs the checks for one course from the most general to the most specific and stops at the first
// that fails, filing its code at APosition. Nothing has been written by then, so the other courses
// of the list can go on.
void TServicePlacementCoursDirect::DeposerUnCours(const TypeDateEffet& ADateEffet,
                                                  uint32_t ANumeroCours, int32_t APosition,
                                                  const TypeDomaine& ADomaine,
                                                  const TypeDomaine& ADomaineSubstitutsProteges,
                                                  TypeOptionsDeposeCours AOptions,
                                                  TypeRefusMultiple& ARefus) {
  TypeCours cours;
  if (!LireCoursSiExistant(ANumeroCours, cours)) {
    AjouterRefus(ARefus, CODE_REFUS_COURS_INEXISTANT, APosition);
    return;
  }
  if (cours.Parente == CoursFils && !AOptions.Contient(cAutoriserDeposeFils)) {
    AjouterRefus(ARefus, CODE_REFUS_COURS_FILS, APosition);
    return;
  }
  // Only weeks where the course is actually placed count, and having none is a silent success.
  // Leaving here also matters for the next test, because an empty set of weeks would pass as
  // included in the closed ones.
  const TypeDomaine semaines = ADomaine * cours.DomaineCours;
  if (semaines.EstVide()) return;
  // With cAutoriserDeposeCloture the closed weeks are taken as empty, which switches off both
  // closure tests below.
  const TypeDomaine cloturees = AOptions.Contient(cAutoriserDeposeCloture)
                                    ? TypeDomaine()
                                    : DomaineClotureDuCalendrierDeCours(cours.NumeroCalendrier);
  // Refused only when every week concerned is closed; a partial overlap is dealt with further
  // down.
  if (semaines <= cloturees) {
    AjouterRefus(ARefus, CODE_REFUS_COURS_CLOTURE, APosition);
    return;
  }
  if (!AOptions.Contient(cAutoriserDeposeVerrouilles)) {
    if (cours.Etat == Impose) {
      AjouterRefus(ARefus, CODE_REFUS_COURS_VERROUILLE, APosition);
      return;
    }
    // A course that cannot be split cannot leave its open weeks while staying on its closed ones.
    // For weeks 10 to 20 with 10 to 12 closed, a divisible course goes on and an indivisible one
    // is refused.
    if (!cours.Fractionnable && !semaines.EstDisjoint(cloturees)) {
      AjouterRefus(ARefus, CODE_REFUS_COURS_FIXE_PARTIELLEMENT_CLOTURE, APosition);
      return;
    }
  }
  const TypeRefus refus =
      DeposerCours(*this, ADateEffet, ANumeroCours, AOptions, ADomaineSubstitutsProteges, ADomaine);
  const auto& annee = ParametresDeBase<TParametresAnnee>(Base());
  // Handles a father that could not be split to free a single fortnight. The second call to
  // Deposer does not carry cEtendreDeposeQuinzaineNonPlacee, so it cannot come back into this
  // branch and the recursion stops after one level.
  if (refus == TypeRefus{CODE_REFUS_FRACTIONNEMENT} &&
      AOptions.Contient(cEtendreDeposeQuinzaineNonPlacee) && cours.Parente == CoursPere &&
      (ADomaine <= annee.GetDomaineFrequence(1) || ADomaine <= annee.GetDomaineFrequence(2))) {
    // The father is taken off all its weeks instead; what that refuses concerns this
    // course, so it is reported at this course's position.
    for (const TypeItemRefusMultiple& item :
         Deposer(ADateEffet, {ANumeroCours}, cours.DomainePotentiel, TypeDomaine(),
                 TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles}))
      AjouterRefus(ARefus, item.CodeRefus, APosition);
    return;
  }
  AjouterRefusEnsemble(ARefus, refus, APosition);
}

// Unplaces the courses one by one in a single transaction. A refusal is filed at the index of the
// course in AListeCours and does not interrupt the loop.
TypeRefusMultiple TServicePlacementCoursDirect::Deposer(
    const TypeDateEffet& ADateEffet, const std::vector<uint32_t>& AListeCours,
    const TypeDomaine& ADomaine, const TypeDomaine& ADomaineSubstitutsProteges,
    TypeOptionsDeposeCours AOptionsDepose) {
  TypeRefusMultiple refus;
  if (AListeCours.empty() || ADomaine.EstVide()) return refus;
  EnTransactionCours([&] {
    for (size_t position = 0; position < AListeCours.size(); ++position)
      DeposerUnCours(ADateEffet, AListeCours[position], static_cast<int32_t>(position), ADomaine,
                     ADomaineSubstitutsProteges, AOptionsDepose, refus);
  });
  return refus;
}

// Computes the outcome of a change of weeks without writing anything: APotentiel receives the
// weeks the course may use afterwards and APlaces those it must be placed on. An empty APotentiel
// with CODE_REFUS_OK tells ModifierDomaine to delete the course, and an empty APlaces means that
// nothing has to be put back on the grid.
TypeCodeRefus TServicePlacementCoursDirect::VerifierModificationDomaine(
    const TypeDateEffet& ADateEffet, uint32_t ANumeroCours, const TypeCours& ACours,
    const TypeModificationDomaine& AModification, TypeDomaine& APotentiel, TypeDomaine& APlaces) {
  if (ACours.StatutCours != EnseignementNormal && !AModification.Ajout.EstVide())
    return CODE_REFUS_STATUS_COURS;
  TypeDomaine retrait = AModification.Retrait;
  // In this mode a locked course never loses weeks. A pure removal is refused, while a mixed
  // request keeps its added weeks and drops the removal.
  if (AModification.Mode == cModifDomaineToutesContraintes && ACours.Etat == Impose) {
    if (AModification.Ajout.EstVide()) return CODE_REFUS_COURS_VERROUILLE;
    retrait = TypeDomaine();
  }
  const uint32_t calendrier =
      AModification.Calendrier != 0 ? AModification.Calendrier : ACours.NumeroCalendrier;
  // With potential weeks 1 to 10, adding 11 and 12 and removing 1 and 2 gives 3 to 12.
  APotentiel = (ACours.DomainePotentiel + AModification.Ajout) - retrait;
  APlaces = TypeDomaine();
  // A child leaves its father only with it; siblings sharing its teacher are not looked up.
  if (ACours.Parente == CoursFils) return CODE_REFUS_COURS_FILS;
  switch (ACours.StatutCours) {
    case EnseignementRemplacement:
    case EnseignementAnnule:
    case EnseignementPermanence: {
      if (!AModification.Ajout.EstVide())
        throw EArgumentInvalide(
            "Mélange de cours normaux et substituts autorisé seulement pour diminuer domaine");
      // The three substitute statuses may only shrink, and not over weeks locked in the
      // configuration. They stay placed on all the weeks they keep and skip the superposition
      // analysis below.
      const TBaseXiMrv* base = BaseMrv();
      const TParametresConfiguration* configuration = base ? base->Blocs().Configuration : nullptr;
      if (configuration && !retrait.EstDisjoint(configuration->GetDomaineVerrouSemaines()))
        return CODE_REFUS_COURS_VERROUILLE;
      APlaces = APotentiel;
      return CODE_REFUS_OK;
    }
    case EnseignementHistorique:
      APlaces = APotentiel;
      return CODE_REFUS_OK;
    default:
      break;
  }
  // Normal courses follow the periods of their calendar, the new one if the request changes it, so
  // the result can differ from the plain sum and difference above.
  APotentiel = PeriodesTouchees(APotentiel, calendrier);
  if (APotentiel.EstVide() || !ACours.EstPlace()) return CODE_REFUS_OK;
  // A fortnightly course is placed only on its own half of the weeks: if SemaineA covers weeks 1
  // and 3 of a potential 1 to 4, only these two are analysed and placed again.
  APlaces = APotentiel * SemainesDePeriode(ACours.Periode);
  if (APlaces.EstVide()) return CODE_REFUS_OK;
  TBaseXiMrv* base = BaseMrv();
  if (!base) return CODE_REFUS_OK;
  // The new weeks are tested at the present place before any writing. Only the four kinds of
  // obstacle listed in the call cause a refusal; anything else in the way is left for the
  // placement itself to judge.
  TAnalyseurSuperposition analyseur(*base, ADateEffet, cAnalyseAvecSubstitutsZavAnnuel,
                                    cAnnulationsModeNormal);
  if (analyseur.GenantsExistent(
          ANumeroCours,
          CreerPlaceEtDuree(Cours().PlaceReelle(ACours), ACours.Duree, ACours.Periode, APlaces),
          {rasGenantsCollectifs, rasGenantsSimplesDontNormaux, rasGenantsSimplesDontHistoriques,
           rasJourFerie}))
    return CODE_REFUS_SUPERPOSITION;
  return CODE_REFUS_OK;
}

// Carries out a change already accepted by VerifierModificationDomaine. The order counts: the
// course leaves the grid, its family and relations take the new weeks, and only then is it placed
// again. A refusal can come after several writes, so the caller must open a transaction first and
// roll it back on any code other than CODE_REFUS_OK.
TypeCodeRefus TServicePlacementCoursDirect::AppliquerModificationDomaine(
    const TypeDateEffet& ADateEffet, uint32_t ANumeroCours,
    const TypeModificationDomaine& AModification, const TypeDomaine& APotentiel,
    const TypeDomaine& APlaces) {
  TypeCours cours;
  LireCours(ANumeroCours, cours);
  // The weeks really lost, which may be fewer than those asked for. A course on weeks 1 to 10
  // asked to give up 8 to 12 loses 8 to 10, and the set is empty when the check dropped the
  // removal for a locked course.
  const TypeDomaine retrait = (cours.DomainePotentiel - APotentiel) * AModification.Retrait;
  const bool sansDepose = AModification.Mode == cModifDomainePourRemplacementImport ||
                          AModification.Mode == cModifDomainePourFractionnementSansDepose;
  TypeOptionsDeposeCours options{cAutoriserDeposeVerrouilles, cConserverMemosDepose};
  TypeDomaine proteges;
  if (sansDepose) {
    options.Inclure(cSubstitutsGarantisViables);
    options.Inclure(cAutoriserDeposeCloture);
  } else {
    // Substitutes are protected on every week the request does not touch: adding 11 and 12 and
    // removing 3 leaves only weeks 3, 11 and 12 unprotected.
    proteges = TypeDomaine::Plein() - (AModification.Ajout + AModification.Retrait);
  }
  // The place and the lock are noted before Deposer takes the course off the grid, since both are
  // needed to put it back at the end.
  const uint32_t placeReelle = Cours().PlaceReelle(cours);
  const bool etaitImpose = cours.Etat == Impose;
  // The entries written for the weeks that go are no longer the course's.
  if (!retrait.EstVide()) DetacherCahiersDeTexte(ANumeroCours, retrait);
  // A normal course is unplaced from all its weeks, not only the lost ones, and placed again later
  // on APlaces. Courses of another status stay on the grid throughout.
  if (cours.StatutCours == EnseignementNormal &&
      !Deposer(ADateEffet, {ANumeroCours}, TypeDomaine::Plein(), proteges, options).empty())
    return CODE_REFUS_PLACEMENT_INVALIDE;

  const std::vector<uint32_t> famille = Famille(ANumeroCours);
  // Every member of the family receives the same potential weeks, so a father and its children
  // cannot drift apart.
  for (uint32_t membre : famille) {
    TypeCours article;
    LireCours(membre, article);
    article.DomainePotentiel = APotentiel;
    if (AModification.Calendrier != 0) article.NumeroCalendrier = AModification.Calendrier;
    DoModifierCours(membre, article);
  }
  // The relations follow the new weeks, all of them at once.
  TypeOptionsModifRessource optionsRelations{cSansGererComposantes, cModificationCollective};
  if (AModification.Mode == cModifDomainePourFractionnementSansDepose)
    optionsRelations.Inclure(cConserverPereSansProf);
  const TRef<IServiceCours> facade = ServiceDirectDeFacade<IServiceCours>(ListeProxies());
  for (uint32_t membre : famille)
    for (uint32_t numero : Relations().NumerosDeCours(membre)) {
      // A change made to one relation earlier in these loops may have removed another, hence the
      // test before reading it.
      if (!Relations().ArticleExiste(numero)) continue;
      const TypeRelationCoursRessource& relation = Relations().Donnees(numero);
      // Each relation starts from its own weeks, not from the course's. A teacher present on weeks
      // 1 to 5 of a course of 1 to 10 that gains 11 and 12 and loses 9 and 10 ends with 1 to 5, 11
      // and 12.
      const TypeDomaine semaines = (relation.DomaineRelation + AModification.Ajout) - retrait;
      if (semaines == relation.DomaineRelation) continue;
      if (!facade->SetDomaineRelationCoursRessource(ADateEffet, numero, semaines, optionsRelations)
               .Vide())
        return CODE_REFUS_PLACEMENT_INVALIDE;
    }
  TBaseXiMrv* base = BaseMrv();
  auto* requetesCours = base ? base->Requetes<TRequetesCours>() : nullptr;
  auto* alternances = base ? base->Requetes<TRequetesAlternance>() : nullptr;
  auto* annulations = TableDeBaseSiPresente<TXiAnnulationCours>(Base());
  const TRef<IServiceAnnulationCoursDirect> serviceAnnulations =
      ListeProxies().ProxyRecense(IServiceAnnulationCoursDirect::IID)
          ? ServiceDirectDeFacade<IServiceAnnulationCoursDirect>(ListeProxies())
          : TRef<IServiceAnnulationCoursDirect>();
  // A second pass over the family, made once the relations have their new weeks. A member that
  // does not suit a new calendar makes the whole change fail.
  for (uint32_t membre : famille) {
    if (AModification.Calendrier != 0 && requetesCours &&
        !requetesCours->CompatibleAvecCalendrier(membre, AModification.Calendrier))
      return CODE_REFUS_CONDITIONS_SPECIFIQUES;
    TypeCours article;
    if (!LireCoursSiExistant(membre, article)) continue;
    TypeCours pere;
    // A child with the same period as its father copies the father's alternation; any other member
    // has its own computed. The value comes from the father's stored record, so it is the new one
    // only if the father was handled earlier in this loop.
    if (article.Parente == CoursFils && LireCoursSiExistant(article.NumeroCoursPere, pere) &&
        pere.Periode == article.Periode)
      article.NumeroAlternance = pere.NumeroAlternance;
    else if (alternances)
      article.NumeroAlternance = alternances->AlternanceDeCours(article);
    DoModifierCours(membre, article);
    // Cancellations lose the weeks the course has lost. The removed weeks are passed before the
    // added ones here, the reverse of this class's own ModifierDomaine.
    if (annulations && serviceAnnulations && !retrait.EstVide())
      for (uint32_t annulation : annulations->AnnulationsDeCours(membre))
        serviceAnnulations->ModifierDomaine(annulation, retrait, TypeDomaine());
  }
  if (!retrait.EstVide() && CoursExiste(ANumeroCours))
    RetirerSubstitutions(ANumeroCours, cours.StatutCours, retrait, AModification.Mode);

  if (!APlaces.EstVide()) {
    if (cours.StatutCours == EnseignementNormal) {
      TypeOptionsPlacementCours placement{cConserverVerrou};
      if (sansDepose) placement.Inclure(cConserverTousAmenagements);
      std::vector<uint32_t> cousins;
      uint32_t fractionne = 0;
      TypeRefus refus;
      // Put back at the place and in the period it had before; a duration of 0 asks for no
      // shortening.
      const TypeObstaclesSuperposition obstacles =
          Placer(ADateEffet, ANumeroCours, placeReelle, cours.Periode, 0, APlaces, proteges,
                 placement, cousins, fractionne, refus);
      if (!refus.Vide()) {
        for (TypeCodeRefus code : refus) return code;
      }
      // Obstacles alone make the change fail, but obstacles that come with cousins in the way are
      // accepted.
      if (!obstacles.Vide() && cousins.empty()) return CODE_REFUS_PLACEMENT_INVALIDE;
      // The lock noted at the start is set again once the course is back on the grid.
      if (etaitImpose)
        ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
            ->ModifierVerrou({ANumeroCours}, VerrouilleMemePlace);
    } else {
      // A course that never left the grid only needs its placed weeks aligned with its potential
      // ones. It is read again because the loops above have rewritten it.
      TypeCours article;
      LireCours(ANumeroCours, article);
      article.DomaineCours = article.DomainePotentiel;
      DoModifierCours(ANumeroCours, article);
    }
  }
  // Memos are corrected last, when the weeks of the family are final, and only for the members
  // that still exist.
  if (ListeProxies().ProxyRecense(IServiceMemoCours::IID)) {
    const TRef<IServiceMemoCours> memos = ListeProxies().GetProxyParInterface<IServiceMemoCours>();
    for (uint32_t membre : famille)
      if (CoursExiste(membre)) memos->CorrigerDomainesPourCours(membre);
  }
  return CODE_REFUS_OK;
}

void TServicePlacementCoursDirect::RetirerSubstitutions(uint32_t ACours, TypeStatutCours AStatut,
                                                        const TypeDomaine& ARetrait,
                                                        TypeModeModifDomaine AMode) {
  auto* liens = TableDeBaseSiPresente<TXiRelationCoursSubstitut>(Base());
  if (!liens || !ListeProxies().ProxyRecense(IServiceRelationCoursSubstitut::IID)) return;
  const TRef<IServiceRelationCoursSubstitut> service =
      ListeProxies().GetProxyParInterface<IServiceRelationCoursSubstitut>();
  // EnseignementHistorique is not in this list, so a historical course follows the same path as a
  // normal one below.
  const bool substitut = AStatut == EnseignementRemplacement || AStatut == EnseignementAnnule ||
                         AStatut == EnseignementPermanence;
  if (substitut) {
    // A substitute stands for its normal courses only on the weeks it still has.
    if (AMode == cModifDomainePourFractionnementSansDepose) return;
    // Only the link between the substitute and its normal course shrinks. A link may have gone
    // while an earlier one was being changed, hence the existence test.
    for (uint32_t lien : liens->RelationsDeCoursSubstitut(ACours))
      if (liens->ArticleExiste(lien)) service->ModifierDomaine(lien, ARetrait, TypeDomaine());
    return;
  }
  // A normal course's substitutes go from the weeks it no longer has, unless the weeks are
  // handed to another piece of the same course that keeps them.
  if (AMode == cModifDomainePourRemplacementImport ||
      AMode == cModifDomainePourFractionnementSansDepose)
    return;
  service->EnleverSubstituts(ACours, ARetrait, 0);
}

// Changes the weeks, the calendar or both for a list of courses, in one outer transaction with an
// inner one per course. The added and removed weeks must not overlap, otherwise the result would
// depend on which is applied first.
TypeRefusMultiple TServicePlacementCoursDirect::ModifierDomaine(
    const TypeDateEffet& ADateEffet, const std::vector<uint32_t>& AListeCours,
    const TypeDomaine& ADomainePotentielAjoute, const TypeDomaine& ADomainePotentielEnleve,
    uint32_t ACalendrier, TypeModeModifDomaine AMode) {
  TypeRefusMultiple refus;
  if (AListeCours.empty() ||
      (ADomainePotentielAjoute.EstVide() && ADomainePotentielEnleve.EstVide() && ACalendrier == 0))
    return refus;
  if (!ADomainePotentielAjoute.EstDisjoint(ADomainePotentielEnleve))
    throw EArgumentInvalide("Modification domaine cours: domaines enlevé et ajouté non disjoints");
  if (ACalendrier != 0)
    TableDeBase<TXiCalendrier>(Base()).VerifierArticleExiste(ACalendrier, false);
  EnTransactionCours([&] {
    const TRef<IServiceCoursDirect> coursDirect =
        ListeProxies().ProxyRecense(IServiceCoursDirect::IID)
            ? ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
            : TRef<IServiceCoursDirect>();
    // Passing 1 takes the compacting lock and passing -1 gives it back, so the two calls must stay
    // paired.
    if (coursDirect) coursDirect->VerrouillerCompactage(1, {}, 0);
    const TRef<IServiceSubstitut> substitut =
        ListeProxies().ProxyRecense(IServiceSubstitut::IID)
            ? ServiceDirectDeFacade<IServiceSubstitut>(ListeProxies())
            : TRef<IServiceSubstitut>();
    if (substitut) substitut->VerrouillerMajAnnulationsPourFairePlace();
    // Releases both locks in the reverse order when the block ends, also when an exception leaves
    // it. It is declared after the two references it points into, so it is destroyed before them
    // and its raw pointers are still valid.
    struct TDeverrouillage {
      IServiceCoursDirect* CoursDirect;
      IServiceSubstitut* Substitut;
      ~TDeverrouillage() {
        if (Substitut) Substitut->DeverrouillerMajAnnulationsPourFairePlace();
        if (CoursDirect) CoursDirect->VerrouillerCompactage(-1, {}, 0);
      }
    } deverrouillage{coursDirect.get(), substitut.get()};

    std::vector<uint32_t> aSupprimer;
    int32_t position = 0;
    for (uint32_t numero : AListeCours) {
      TypeCours cours;
      if (!LireCoursSiExistant(numero, cours)) continue;
      // The rank counts only the courses found: with 12, 99 and 14 where 99 no longer exists, a
      // refusal for 14 is filed at 1.
      const int32_t rang = position++;
      TypeModificationDomaine modification{ADomainePotentielAjoute, ADomainePotentielEnleve,
                                           ACalendrier, AMode};
      if (cours.EstPlace() &&
          (cours.StatutCours == EnseignementRemplacement ||
           cours.StatutCours == EnseignementAnnule || cours.StatutCours == EnseignementPermanence ||
           cours.StatutCours == EnseignementHistorique)) {
        // Placed courses with these statuses change only on the weeks the effective date covers at
        // their place. If none remains the course is passed over without a refusal, even when a
        // calendar was given.
        const TypeDomaine effet =
            DomaineDateEffetALaPlace(cours, Cours().PlaceReelle(cours), ADateEffet);
        modification.Ajout = modification.Ajout * effet;
        modification.Retrait = modification.Retrait * effet;
        if (modification.Ajout.EstVide() && modification.Retrait.EstVide()) continue;
      }
      TypeDomaine potentiel;
      TypeDomaine places;
      const TypeCodeRefus code =
          VerifierModificationDomaine(ADateEffet, numero, cours, modification, potentiel, places);
      if (code != CODE_REFUS_OK) {
        AjouterRefus(refus, code, rang);
        continue;
      }
      // A course left without weeks is not modified. It is set aside and deleted with the others
      // after the loop.
      if (potentiel.EstVide()) {
        aSupprimer.push_back(numero);
        continue;
      }
      // An inner transaction for each course undoes the partial writes of a refused one and keeps
      // the changes already made to the others. An exception also rolls it back, then goes on to
      // the outer transaction.
      TRef<ITransactionBase> transaction;
      OuvrirTransaction(false, transaction);
      TypeCodeRefus applique = CODE_REFUS_OK;
      try {
        applique =
            AppliquerModificationDomaine(ADateEffet, numero, modification, potentiel, places);
      } catch (...) {
        if (transaction) transaction->Rollback();
        throw;
      }
      if (applique != CODE_REFUS_OK) {
        AjouterRefus(refus, applique, rang);
        if (transaction) transaction->Rollback();
      } else if (transaction) {
        transaction->Commit();
      }
    }
    if (!aSupprimer.empty() && coursDirect) {
      // Locked courses are deleted too, since losing all their weeks has already been accepted by
      // the check. In import replacement mode their substitutes are kept.
      TypeOptionsSuppressionCours options{cAutoriserSuppressionVerrouilles};
      if (AMode == cModifDomainePourRemplacementImport) options.Inclure(cConserverSubstituts);
      FusionnerRefusMultiple(refus, coursDirect->Supprimer(ADateEffet, aSupprimer, options));
    }
  });
  return refus;
}

// Switches the upkeep of violations on or off, or rebuilds their indexes. It throws when the base
// has no violation manager or when that manager does not commit locally.
void TServicePlacementCoursDirect::ActiverViolations(TypeOptionViolation AAction) {
  TBaseXiMrv* base = BaseMrv();
  TGestionViolationsBase* gestion = base ? TGestionViolationsBase::De(*base) : nullptr;
  if (!gestion)
    throw EOperationNonApplicable("Violations non activables si G_Violations non définie");
  if (gestion->GetModeCommit() != cCommitLocal)
    throw EOperationNonApplicable("Violations non activables hors serveur ou mode exclusif");
  switch (AAction) {
    case cActiverViolations:
      gestion->Activer(true);
      break;
    case cDesactiverViolations:
      gestion->Activer(false);
      break;
    case cReconstruireViolations:
      gestion->ReconstruireXis();
      break;
  }
}

// Recomputes the violations of the given courses over the modified weeks. The state checks come
// before the test for empty input, so even a call with nothing to update throws while violations
// are inactive.
void TServicePlacementCoursDirect::MettreAJourViolations(const std::vector<uint32_t>& ACours,
                                                         const TypeDomaine& ADomaineModifie,
                                                         uint32_t AAnciennePlaceVraie,
                                                         TypeModeAuto AModeAutomatique) {
  const auto* parametres = ParametresDeBaseSiPresent<TParametresCalculateur>(Base());
  if (!parametres || !parametres->GetViolationsActives())
    throw EOperationNonApplicable("Tentative de mettre à jour violations non activées");
  // One former place can describe only one course, so a longer list is accepted only if each
  // course is updated where it stands.
  if (ACours.size() > 1 && AAnciennePlaceVraie != cSansAnciennePlace)
    throw EArgumentInvalide(
        "Màj violations pour plus d'un cours impose chacun mis à jour à sa place");
  TBaseXiMrv* base = BaseMrv();
  TGestionViolationsBase* gestion = base ? TGestionViolationsBase::De(*base) : nullptr;
  if (!gestion)
    throw EOperationNonApplicable("Violations non activables si G_Violations non définie");
  if (gestion->GetModeCommit() != cCommitLocal)
    throw EOperationNonApplicable("Màj violations impossible hors serveur ou mode exclusif");
  if (ADomaineModifie.EstVide() || ACours.empty()) return;
  TValeursPlacesAssouplies valeurs(*base, gestion->Assouplissements());
  // The single-course call is the one that can carry the former place, which the list call has no
  // argument for.
  if (ACours.size() == 1)
    gestion->MajViolationsCoursNumero(ACours.front(), ADomaineModifie, valeurs, AAnciennePlaceVraie,
                                      AModeAutomatique, false);
  else
    gestion->MajViolationsListeCours(ACours, ADomaineModifie, valeurs, AModeAutomatique);
}

// Registers the placement interface and ties the article numbers named "Cours" and "Calendrier" in
// its calls to their tables. The calendar table is looked up without being required, so its
// pointer may be null.
void TServicePlacementCoursDirect::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServicePlacementCoursDirect>(false, -1);
  const auto* calendriers = TableDeBaseSiPresente<TXiCalendrier>(Base());
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(),
                          NumerosArticlesServicePlacementCoursDirect(), RuzBase(),
                          {{"Cours", &Cours()}, {"Calendrier", calendriers}});
}

}  // namespace calvane
