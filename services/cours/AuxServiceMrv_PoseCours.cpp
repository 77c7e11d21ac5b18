/*
 * Places a course on the grid, moves it or takes it off, for a set of weeks, and keeps history,
 * occupancy cache, violations and cancellations in step. The three entry points at the end turn
 * their options into flags and call PoserCoursCourant, where the target state decides between
 * placing and unplacing. That procedure narrows the weeks, splits the course if needed, writes
 * history, clears the place, then has MettreAJourCoursPose write the row. A father's children go
 * back through PoserCoursCourant, so it is recursive. Rows are read again after each step that may
 * have changed them.
 */
#include "services/cours/AuxServiceMrv_PoseCours.h"

#include <boost/describe/enum.hpp>
#include <memory>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/cours/Requetes_Alternance.h"
#include "schooldata/cours/Requetes_CacheOccupation.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ImplServiceMrv_AccesCours_Direct.h"
#include "services/cours/InfosTransfertCours.h"
#include "services/cours/MrvCoursVolatils.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/ServiceMrv_Cours_Direct.h"
#include "services/cours/ServiceMrv_PlacementCours_Direct.h"
#include "services/cours/ServiceMrv_Substitut_Direct.h"
#include "services/cours/ServiceMrv_ViolationsCours.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "timetable/caches/CachesCalculMrv.h"
#include "timetable/contraintes/MrvCoursComplexe.h"
#include "timetable/superposition/UtilitaireMrv_AnalyseSuperposition.h"
#include "timetable/valeurs/MrvValPlaces.h"
#include "timetable/violations/MrvValeursPlacesAssouplies.h"

namespace calvane {

namespace {

// Flags of one run. Some come from the caller's options, others are added on the way down:
// dpAvecPere marks a child handled by its father's call, and dpAlternance is added just before the
// row is written.
enum TypeDrapeauPose : uint8_t {
  dpReorganiserFils,
  dpAvecPere,
  dpModeAutomatique,
  dpAlternanceFils,
  dpAlternance,
  dpConserverAmenagements,
  dpConserverAnnulations,
  dpConserverMemos,
  dpConserverSubstituts,
  dpEtudeGrossiere,
  dpFairePlaceVerrouilles,
  dpFairePlaceHistorique,
  dpDeposeAvantPose
};
BOOST_DESCRIBE_ENUM(TypeDrapeauPose, dpReorganiserFils, dpAvecPere, dpModeAutomatique,
                    dpAlternanceFils, dpAlternance, dpConserverAmenagements, dpConserverAnnulations,
                    dpConserverMemos, dpConserverSubstituts, dpEtudeGrossiere,
                    dpFairePlaceVerrouilles, dpFairePlaceHistorique, dpDeposeAvantPose)
using TypeDrapeauxPose = TEnsemble<TypeDrapeauPose>;

// Automatic mode has no option of its own name: cRespecterPropFixe alone switches it on. Without
// it the run counts as manual, which changes how weeks are widened, which courses are evicted and
// whether absences cancel the course.
TypeDrapeauxPose DrapeauxDePlacement(TypeOptionsPlacementCours AOptions) {
  TypeDrapeauxPose drapeaux;
  if (AOptions.Contient(cReorganiserSiFilsVolatiles)) drapeaux.Inclure(dpReorganiserFils);
  if (AOptions.Contient(cRespecterPropFixe)) drapeaux.Inclure(dpModeAutomatique);
  if (AOptions.Contient(cConserverTousAmenagements)) drapeaux.Inclure(dpConserverAmenagements);
  if (AOptions.Contient(cConserverAnnulationsPlace)) drapeaux.Inclure(dpConserverAnnulations);
  if (AOptions.Contient(cEtudeAnnulationsGrossiere)) drapeaux.Inclure(dpEtudeGrossiere);
  if (AOptions.Contient(cAutoriserFairePlaceVerrouilles)) drapeaux.Inclure(dpFairePlaceVerrouilles);
  if (AOptions.Contient(cAutoriserFairePlaceHistorique)) drapeaux.Inclure(dpFairePlaceHistorique);
  return drapeaux;
}

// One posing run: the base, its grid and the date range, shared by the procedures.
class TPoseCours {
 public:
  // A base that is not a TBaseXiMrv leaves FBase null; the steps that need it (making room,
  // violations, occupancy cache, alternation) are then skipped and the rows are still written.
  TPoseCours(TServiceAccesCoursDirect& AService, const TypeDateEffet& ADateEffet,
             TypeMeilleureDispositionsFilsVolatiles& ADispositions, uint32_t AMaxAgencements)
      : FService(AService),
        FBase(dynamic_cast<TBaseXiMrv*>(&AService.Base())),
        FCours(TableDeBase<TXiCours>(AService.Base())),
        FDateEffet(ADateEffet),
        FDispositions(ADispositions),
        FMaxAgencements(AMaxAgencements) {
    // Without grid parameters the count stays 0, so no place is below it: PoserCours then keeps
    // the course's present state and no arrangement of children is applied.
    if (const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(AService.Base()))
      FPlacesParSemaine = grille->GetPlacesParSemaine();
  }

  // One past the last valid place, and also the value that stands for "no place": with 40 places,
  // 0 to 39 are real and 40 means unplaced.
  uint32_t PlacesParSemaine() const { return FPlacesParSemaine; }

  // ADuree 0 keeps the course's own length. For a child, APlace is relative to its father; with
  // dpAvecPere the place and extraction flag passed in are ignored in favour of the child's own.
  void PoserCoursCourant(uint32_t ACours, TypeResultatPlacement& AResultat,
                         TypeDrapeauxPose ADrapeaux, const TypeDomaine& AProteges, uint32_t ADuree,
                         TypeDomaine ADomaine, TypeGenrePeriode AQuinzaine, uint32_t APlace,
                         bool AExtrait, TypeEtatCours AEtat);

 private:
  void MajViolations(uint32_t ACours, const TypeDomaine& ADomaine, bool APlacer,
                     uint32_t AAnciennePlace, TypeDrapeauxPose ADrapeaux);
  // Writes one course, or a father and its children, with no search for obstacles: room must have
  // been made before the call.
  void MettreAJourCoursPose(uint32_t ACours, TypeEtatCours AEtat, uint32_t APlace,
                            TypeGenrePeriode AQuinzaine, uint32_t ADuree,
                            const TypeDomaine& ADomaine, bool AExtrait, TypeDrapeauxPose ADrapeaux,
                            const TypeDomaine& AProteges);
  void EcrireCoursPose(uint32_t ACours, bool AExtrait, TypeEtatCours AEtat, uint32_t APlace,
                       uint32_t ADuree, TypeGenrePeriode AQuinzaine, const TypeDomaine& ASemaines,
                       TypeDrapeauxPose ADrapeaux);
  // False means a forbidding obstacle was found and nothing may be placed. True does not promise a
  // free place: what still stands there is listed in AResultat.CousinsGenants.
  bool FairePlaceCoursCourant(uint32_t ACours, TypeResultatPlacement& AResultat,
                              TypeDrapeauxPose ADrapeaux, TypeDomaine ADomaine,
                              TypeGenrePeriode AQuinzaine, uint32_t ADuree, uint32_t APlace);
  void VirerCoursPourFairePlace(uint32_t ACours, const TypeDomaine& ADomaine,
                                TypeDrapeauxPose ADrapeaux);
  void DeposerCoursVire(uint32_t ACours, const TypeDomaine& ADomaine, bool AExtrait);
  // The best arrangement of a father's volatile children at the place, computed once per
  // father and run; a base without its constraint set keeps the arrangement it has.
  void ReorganiserFils(uint32_t ACours, TypeGenrePeriode AQuinzaine, uint32_t APlace,
                       TypeDrapeauxPose ADrapeaux, const TypeDomaine& ADomaine);
  void DisposerLesFilsDeLaMeilleureFacon(TypeGenrePeriode AQuinzaine, uint32_t APlace);

  // Every week for both fortnights and for none.
  TypeDomaine Semaines(TypeGenrePeriode APeriode) const;
  TypeDomaine SemainesCloturees(uint32_t ACalendrier) const;
  TRef<IServiceCours> Facade() const;
  TRef<IServiceSubstitut> Substitut() const;

  TServiceAccesCoursDirect& FService;
  TBaseXiMrv* FBase;
  TXiCours& FCours;
  TypeDateEffet FDateEffet;
  // Belongs to the caller, which can pass the same object to several placings of one father and so
  // have its arrangements searched for once.
  TypeMeilleureDispositionsFilsVolatiles& FDispositions;
  uint32_t FMaxAgencements;
  uint32_t FPlacesParSemaine = 0;
};

void TPoseCours::ReorganiserFils(uint32_t ACours, TypeGenrePeriode AQuinzaine, uint32_t APlace,
                                 TypeDrapeauxPose ADrapeaux, const TypeDomaine& ADomaine) {
  // The constraint set lives in the base's calculation caches, so both must be there before any
  // search for an arrangement.
  TMrvCachesCalcul* caches = FBase ? TMrvCachesCalcul::De(*FBase) : nullptr;
  if (!caches || !caches->JeuDeContraintesCours()) return;
  if (!EstDispositionsDuPere(FDispositions, ACours)) {
    TValeursPlaces* valeurs = caches->ValeursPlacesAssouplies();
    // Owns the values built when the caches hold none. It is declared outside the block so that
    // the raw pointer stays valid through the search below.
    std::unique_ptr<TValeursPlaces> locales;
    if (!valeurs) {
      locales = std::make_unique<TValeursPlaces>(
          ParametresDeBase<TParametresGrille>(*FBase).GetInfoGrilleCalcul());
      valeurs = locales.get();
    }
    MeilleuresDispositionsFilsVolatils(FService, FDateEffet, ACours, FDispositions,
                                       ADrapeaux.Contient(dpModeAutomatique), *valeurs, {}, nullptr,
                                       nullptr, false, ADomaine, FMaxAgencements);
  }
  DisposerLesFilsDeLaMeilleureFacon(AQuinzaine, APlace);
}

void TPoseCours::DisposerLesFilsDeLaMeilleureFacon(TypeGenrePeriode AQuinzaine, uint32_t APlace) {
  // A place outside the grid has no arrangement to look up; the children keep the relative places
  // they have.
  if (APlace >= FPlacesParSemaine) return;
  AppliquerAgencement(FService, FDateEffet, FDispositions.NumeroPere,
                      AgencementPourPlace(FDispositions, APlace, AQuinzaine));
}

TypeDomaine TPoseCours::Semaines(TypeGenrePeriode APeriode) const {
  if (APeriode != SemaineA && APeriode != SemaineB) return TypeDomaine::Plein();
  const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(FService.Base());
  // Fortnight A is read as frequency 1 and B as frequency 2. A base without year parameters cannot
  // tell them apart, so every week is returned.
  return annee ? annee->GetDomaineFrequence(APeriode == SemaineA ? 1 : 2) : TypeDomaine::Plein();
}

TypeDomaine TPoseCours::SemainesCloturees(uint32_t ACalendrier) const {
  return FService.DomaineClotureDuCalendrierDeCours(ACalendrier);
}

TRef<IServiceCours> TPoseCours::Facade() const {
  // An empty reference is a normal answer that callers test: without the facade, compaction is not
  // locked and evictions go through the direct placement service.
  if (!FService.ListeProxies().ProxyRecense(IServiceCours::IID)) return {};
  return ServiceDirectDeFacade<IServiceCours>(FService.ListeProxies());
}

TRef<IServiceSubstitut> TPoseCours::Substitut() const {
  // Looked up before it is asked for, as above; with an empty result, no cancellation is locked,
  // refreshed or made through this service.
  if (!FService.ListeProxies().ProxyRecense(IServiceSubstitut::IID)) return {};
  return ServiceDirectDeFacade<IServiceSubstitut>(FService.ListeProxies());
}

void TPoseCours::PoserCoursCourant(uint32_t ACours, TypeResultatPlacement& AResultat,
                                   TypeDrapeauxPose ADrapeaux, const TypeDomaine& AProteges,
                                   uint32_t ADuree, TypeDomaine ADomaine,
                                   TypeGenrePeriode AQuinzaine, uint32_t APlace, bool AExtrait,
                                   TypeEtatCours AEtat) {
  TypeCours cours;
  FService.LireCours(ACours, cours);
  if (ADuree == 0) ADuree = cours.Duree;
  const TRef<IServiceSubstitut> substitut = Substitut();
  if (substitut) substitut->VerrouillerMajAnnulationsPourFairePlace();
  // Releases the lock on every way out, early returns and exceptions included. The reference is
  // declared before this object and therefore destroyed after it, so the raw pointer is still
  // valid in the destructor. Each child's recursive call takes and releases the lock again inside
  // its father's.
  struct TDeverrouillage {
    IServiceSubstitut* Substitut;
    ~TDeverrouillage() {
      if (Substitut) Substitut->DeverrouillerMajAnnulationsPourFairePlace();
    }
  } deverrouillage{substitut.get()};

  // A child following its father keeps its own relative place and its own fortnight when the
  // father covers both or none: a father on AB leaves a child on B in B. A father on A alone
  // brings an AB child to A. The one special case is a father on Q with an AB child, which becomes
  // A.
  if (ADrapeaux.Contient(dpAvecPere)) {
    AExtrait = cours.EstExtrait;
    APlace = cours.Place;
    if (AQuinzaine != cours.Periode) {
      if (AQuinzaine == SemaineQ && cours.Periode == SemaineAB)
        AQuinzaine = SemaineA;
      else if (AQuinzaine == SemaineAB || AQuinzaine == SemaineQ)
        AQuinzaine = cours.Periode;
    }
  }
  // Adds the other fortnight's weeks where the course does not stand, so that they are not split
  // off as unchanged. If A is weeks 1 and 3 and B weeks 2 and 4, placing an unplaced course on 1
  // and 3 in A works on 1 to 4 and causes no split; MettreAJourCoursPose then keeps only 1 and 3.
  if (AQuinzaine == SemaineA || AQuinzaine == SemaineB) {
    const TypeDomaine calendrier =
        FService.PeriodesTouchees(TypeDomaine::Plein(), cours.NumeroCalendrier);
    const TypeDomaine autre = Semaines(AQuinzaine == SemaineA ? SemaineB : SemaineA);
    ADomaine.AjouterDomaine(calendrier * autre - cours.DomaineCours);
  }
  ADomaine = FService.PeriodesTouchees(ADomaine, cours.NumeroCalendrier);

  const bool estFils = cours.Parente == CoursFils;
  // A child unplaced on its own arrives with the "no place" value, and counts as an unplacing even
  // when its state is already an unplaced one.
  const bool deposer = !EstEtatPlace(AEtat) &&
                       (EstEtatPlace(cours.Etat) || (estFils && APlace >= FPlacesParSemaine));
  TypeDomaine aChanger;
  bool rapide = false;
  // A simple course that is unplaced and stays so occupies nothing: only its length or fortnight
  // can change, so the weeks need no narrowing and no room has to be made. If state, length and
  // fortnight are all the same, there is nothing to write.
  if (!EstEtatPlace(AEtat) && !EstEtatPlace(cours.Etat) && cours.Parente == CoursSimple) {
    if (cours.Etat == AEtat && cours.Duree == ADuree && cours.Periode == AQuinzaine) return;
    aChanger = ADomaine;
    rapide = true;
  }
  if (!rapide) {
    // aChanger serves the split and ADomaine the writing. For a course possible on weeks 1 to 10
    // and placed on 1 to 5, unplacing 4 to 8 gives aChanger 4 to 8 and ADomaine 4 and 5.
    aChanger = ADomaine * cours.DomainePotentiel;
    ADomaine = ADomaine * (deposer ? cours.DomaineCours : cours.DomainePotentiel);
    // No week left means nothing to do, except when unplacing a course that holds no week and has
    // none possible in its fortnight: its state must still be changed, so the run goes on.
    if (ADomaine.EstVide() && !(deposer && cours.DomaineCours.EstVide() &&
                                (cours.DomainePotentiel * Semaines(cours.Periode)).EstVide()))
      return;
    // When locked or historic courses may be moved, room is made here, so that a refusal comes
    // before the course is split or its history written. Otherwise the search is made further
    // down; the two conditions exclude each other. A child following its father is in neither, the
    // search having been made for the father.
    if (EstEtatPlace(AEtat) &&
        (ADrapeaux.Contient(dpFairePlaceVerrouilles) ||
         ADrapeaux.Contient(dpFairePlaceHistorique)) &&
        !ADrapeaux.Contient(dpAvecPere) &&
        !FairePlaceCoursCourant(ACours, AResultat, ADrapeaux, ADomaine, AQuinzaine, ADuree, APlace))
      return;
  }
  if (!estFils) {
    // The weeks to change become a course of their own, kept under this number.
    const TypeDomaine fraction = FService.PeriodesTouchees(aChanger, cours.NumeroCalendrier);
    // A split is needed only if some possible week lies outside the fraction: possible weeks 1 to
    // 10 with a fraction of 1 to 5 are split, with 1 to 12 they are not. A child never reaches
    // this test.
    if (!(cours.DomainePotentiel <= fraction)) {
      if (!FService.ListeProxies().ProxyRecense(IServiceCoursDirect::IID)) {
        AResultat.Refus.Inclure(CODE_REFUS_FRACTIONNEMENT);
        return;
      }
      AResultat.Refus =
          ServiceDirectDeFacade<IServiceCoursDirect>(FService.ListeProxies())
              ->Fractionner(ACours, fraction,
                            ADrapeaux.Contient(dpModeAutomatique) ? cModeAutomatique : cModeManuel,
                            AResultat.NumeroFractionne);
      if (!AResultat.Refus.Vide()) return;
    }
    // The split may have changed this course's row, so the copy read at the start can no longer be
    // relied on.
    FService.LireCours(ACours, cours);
  }
  // A change on the whole year leaves no past to keep.
  const bool annuel =
      FDateEffet.DebutDateEffet == 0 && FDateEffet.FinDateEffet == 0 && !FDateEffet.AvecOubli;
  if (!annuel && deposer) {
    FService.HistoriserStd(ACours, FDateEffet, ADomaine);
  } else if (!annuel) {
    // History takes a place on the grid, while a child's is relative: a child at 3 under a father
    // at 20 is recorded at 23. When a father is being placed its row is written before its
    // children's calls, so the new father place is the one added.
    uint32_t place = APlace;
    if (estFils) {
      TypeCours pere;
      if (FService.LireCoursSiExistant(cours.NumeroCoursPere, pere)) place += pere.Place;
    }
    FService.HistoriserStd(ACours, place, FDateEffet, ADomaine);
  }

  const TRef<IServiceCours> facade = Facade();
  // From here to the end, each way out must release the compaction lock by hand: the refusal, the
  // exception and the normal end all call the lambda. A return added in between must do the same.
  if (facade) facade->VerrouillerCompactage();
  const uint32_t pere = cours.NumeroCoursPere;
  auto deverrouillerCompactage = [&] {
    if (!facade) return;
    if (estFils)
      facade->DeverrouillerCompactage();
    else
      facade->DeverrouillerCompactage({pere});
  };
  try {
    if (EstEtatPlace(AEtat)) {
      if (!ADrapeaux.Contient(dpFairePlaceVerrouilles) &&
          !ADrapeaux.Contient(dpFairePlaceHistorique) && !ADrapeaux.Contient(dpAvecPere) &&
          !FairePlaceCoursCourant(ACours, AResultat, ADrapeaux, ADomaine, AQuinzaine, ADuree,
                                  APlace)) {
        deverrouillerCompactage();
        return;
      }
      // Making room may have unplaced this course or rearranged its children, so the row is read
      // again before its state is tested.
      FService.LireCours(ACours, cours);
      // A course that already has a place leaves it first, through a full unplacing. The old place
      // is thus withdrawn from the occupancy cache and the violations before the new one is
      // counted; writing straight over it would leave the old contributions behind.
      if (EstEtatPlace(cours.Etat)) {
        TypeDrapeauxPose avant = ADrapeaux;
        avant.Inclure(dpDeposeAvantPose);
        MettreAJourCoursPose(ACours, APoser, FPlacesParSemaine, AQuinzaine, ADuree,
                             ADomaine * cours.DomaineCours, AExtrait, avant, AProteges);
      }
      // Done after the old place is left and before the new one is written, because each child's
      // call takes its relative place from its own row.
      if (ADrapeaux.Contient(dpReorganiserFils) && cours.Parente == CoursPere &&
          cours.CoursFilsVolatiles)
        ReorganiserFils(ACours, AQuinzaine, APlace, ADrapeaux, ADomaine);
    }
    MettreAJourCoursPose(ACours, AEtat, APlace, AQuinzaine, ADuree, ADomaine, AExtrait, ADrapeaux,
                         AProteges);
    // A course put by hand where one of its resources is away does not take place there; a
    // father is cancelled through its children, and the automatic mode places around absences.
    if (EstEtatPlace(AEtat) && cours.Parente != CoursPere &&
        !ADrapeaux.Contient(dpModeAutomatique) && FBase &&
        FService.ListeProxies().ProxyRecense(IServiceSubstitutDirect::IID))
      AnnulerCoursPourAbsences(*FBase, FService.ListeProxies(), ACours,
                               FCours.PlaceEtDuree(ACours));
  } catch (...) {
    deverrouillerCompactage();
    throw;
  }
  deverrouillerCompactage();
  // Runs while the lock taken at the start is still held, and only when the work went through; the
  // refusals above leave before it.
  if (substitut) substitut->MettreAJourAnnulationsPourFairePlace(ADomaine);
}

void TPoseCours::MettreAJourCoursPose(uint32_t ACours, TypeEtatCours AEtat, uint32_t APlace,
                                      TypeGenrePeriode AQuinzaine, uint32_t ADuree,
                                      const TypeDomaine& ADomaine, bool AExtrait,
                                      TypeDrapeauxPose ADrapeaux, const TypeDomaine& AProteges) {
  TypeCours cours;
  FService.LireCours(ACours, cours);
  const bool estFils = cours.Parente == CoursFils;
  // A child's place is relative to its father and outlives the unplacing: "no place" is replaced
  // by the one it has, so it can come back to the same spot in the father.
  if (estFils && APlace == FPlacesParSemaine) APlace = cours.Place;
  // An unplaced course other than a child no longer belongs to one fortnight: A or B becomes Q,
  // while AB is kept.
  if (!estFils && !EstEtatPlace(AEtat) && AQuinzaine != SemaineAB) AQuinzaine = SemaineQ;
  if (!estFils && AQuinzaine != SemaineAB && cours.AlternanceAutomatique)
    ADrapeaux.Inclure(dpAlternance);
  const bool placer = EstEtatPlace(AEtat);
  // The weeks really occupied. Weeks 1 to 10 asked for, 1 to 6 possible and a fortnight A of odd
  // weeks give 1, 3 and 5. An unplaced course gets the empty domain.
  const TypeDomaine places =
      placer ? ADomaine * cours.DomainePotentiel * Semaines(AQuinzaine) : TypeDomaine();
  const TypeDomaine touchees = placer ? places : cours.DomaineCours;
  // Read before anything is written: once the row changes, the place to withdraw from the
  // violations is lost.
  const uint32_t anciennePlace = FCours.PlaceReelle(cours);
  TRequetesCacheOccupation* cache = FBase ? FBase->Requetes<TRequetesCacheOccupation>() : nullptr;
  // The cache is told of a removal while the row still describes the old place, and of an
  // addition, further down, once the row holds the new one.
  if (!placer && cache) cache->CoursEnleve(ACours, touchees);
  if (cours.Parente == CoursPere) {
    TypeDrapeauxPose pourFils = ADrapeaux;
    pourFils.Inclure(dpReorganiserFils);
    pourFils.Inclure(dpAvecPere);
    // Placing writes the father first, because the children's calls read its place to compute
    // theirs. Unplacing writes it last, so that the children leave while its row still holds the
    // old place.
    if (placer)
      EcrireCoursPose(ACours, AExtrait, AEtat, APlace, ADuree, AQuinzaine, places, ADrapeaux);
    for (uint32_t fils : FCours.NumerosCoursFils(ACours)) {
      // Each child reports into a result of its own, so the father's result is not overwritten.
      // The length 0 passed below lets each child keep its own.
      TypeResultatPlacement resultatFils;
      PoserCoursCourant(fils, resultatFils, pourFils, AProteges, 0, ADomaine, AQuinzaine, APlace,
                        AExtrait, AEtat);
    }
    if (!placer)
      EcrireCoursPose(ACours, AExtrait, AEtat, APlace, ADuree, AQuinzaine, places, ADrapeaux);
    MajViolations(ACours, ADomaine, placer, anciennePlace, ADrapeaux);
    return;
  }
  EcrireCoursPose(ACours, AExtrait, AEtat, APlace, ADuree, AQuinzaine, places, ADrapeaux);
  if (placer && cache) cache->CoursAjoute(ACours, touchees);
  MajViolations(ACours, ADomaine, placer, anciennePlace, ADrapeaux);
}

void TPoseCours::MajViolations(uint32_t ACours, const TypeDomaine& ADomaine, bool APlacer,
                               uint32_t AAnciennePlace, TypeDrapeauxPose ADrapeaux) {
  if (!FBase) return;
  // Placing passes the new place, unplacing the old one: either way the
  // contributions of the weeks are withdrawn before the new ones are counted.
  uint32_t place = AAnciennePlace;
  if (APlacer) {
    TypeCours ecrit;
    FService.LireCours(ACours, ecrit);
    // The row is read again because it has just been written. The minimum brings any place beyond
    // the grid down to the single "no place" value.
    place = std::min(FCours.PlaceReelle(ecrit), FPlacesParSemaine);
  }
  MajViolationsCours(*FBase, ACours, ADomaine, place,
                     ADrapeaux.Contient(dpModeAutomatique) ? cModeAutomatique : cModeManuel,
                     ADrapeaux.Contient(dpAvecPere));
}

void TPoseCours::EcrireCoursPose(uint32_t ACours, bool AExtrait, TypeEtatCours AEtat,
                                 uint32_t APlace, uint32_t ADuree, TypeGenrePeriode AQuinzaine,
                                 const TypeDomaine& ASemaines, TypeDrapeauxPose ADrapeaux) {
  TypeCours cours;
  FService.LireCours(ACours, cours);
  cours.EstExtrait = AExtrait;
  cours.Etat = AEtat;
  cours.Place = APlace;
  cours.Duree = ADuree;
  cours.Periode = AQuinzaine;
  cours.DomaineCours = ASemaines;
  cours.DerniereModif = FService.Horloge();
  cours.RaisonEchec = Indetermine;
  // Only adds to the choices: A brings S1, B brings S2, AB both, and Q leaves the set as it was.
  if (AQuinzaine == SemaineA || AQuinzaine == SemaineAB) cours.ChoixSemaine.Inclure(S1);
  if (AQuinzaine == SemaineB || AQuinzaine == SemaineAB) cours.ChoixSemaine.Inclure(S2);
  // Children and other courses answer to different flags, so a child following its father does not
  // have its alternation recomputed because of the father's. The number is worked out from the row
  // as filled in above, hence its position after the fortnight and weeks.
  const bool recalculer = cours.Parente == CoursFils ? ADrapeaux.Contient(dpAlternanceFils)
                                                     : ADrapeaux.Contient(dpAlternance);
  if (recalculer && FBase)
    if (auto* alternances = FBase->Requetes<TRequetesAlternance>())
      cours.NumeroAlternance = alternances->AlternanceDeCours(cours);
  FService.DoModifierCours(ACours, cours);
}

bool TPoseCours::FairePlaceCoursCourant(uint32_t ACours, TypeResultatPlacement& AResultat,
                                        TypeDrapeauxPose ADrapeaux, TypeDomaine ADomaine,
                                        TypeGenrePeriode AQuinzaine, uint32_t ADuree,
                                        uint32_t APlace) {
  TypeCours cours;
  if (!FBase || !FService.LireCoursSiExistant(ACours, cours) || AQuinzaine == SemaineQ) return true;
  // A manual placing looks for obstacles over the calendar periods touched; the automatic mode
  // keeps to the weeks it was given.
  if (!ADrapeaux.Contient(dpModeAutomatique))
    ADomaine = FService.PeriodesTouchees(ADomaine, cours.NumeroCalendrier);
  if (ADrapeaux.Contient(dpReorganiserFils) && cours.Parente == CoursPere &&
      cours.CoursFilsVolatiles) {
    // The children find their best arrangement first: what stands in the way is looked for
    // around that one.
    if (EstEtatPlace(cours.Etat)) DeposerCoursVire(ACours, ADomaine, false);
    ReorganiserFils(ACours, AQuinzaine, APlace, ADrapeaux, ADomaine);
    FService.LireCours(ACours, cours);
  }
  const TypeDomaine semaines = ADomaine * Semaines(AQuinzaine);
  TypePlaceEtDuree emplacement = CreerPlaceEtDuree(APlace, ADuree, AQuinzaine, semaines);
  TAnalyseurSuperposition analyseur(
      *FBase, FDateEffet, cAnalyseAvecSubstitutsZavAnnuel,
      ADrapeaux.Contient(dpEtudeGrossiere) ? cAnnulationsModeReentrant : cAnnulationsModeNormal);
  TypeObstaclesSuperposition arret{rasGenantsClotures, rasGenantsCollectifs, rasGenantsFreres,
                                   rasGenantsAvecResiduIllicite, rasHorsGrille};
  // Locked and historic courses forbid the place unless the matching option is given. With the
  // option they no longer stop the search and are treated as ordinary blocking courses, to be
  // evicted below.
  if (!ADrapeaux.Contient(dpFairePlaceVerrouilles)) arret.Inclure(rasGenantsVerrouillesRouges);
  if (!ADrapeaux.Contient(dpFairePlaceHistorique)) arret.Inclure(rasGenantsSimplesDontHistoriques);

  TypeObstaclesSuperposition obstacles;
  if (cours.Parente == CoursFils) {
    // The child is looked at where it would be: its row holds the place and length for the
    // search only.
    TypeCours pere;
    FService.LireCours(cours.NumeroCoursPere, pere);
    analyseur.SetPereEnPersonnalisation(cours.NumeroCoursPere);
    // A child already placed is searched for at its position on the grid: father at 20 and child
    // at 3 give 23.
    if (EstEtatPlace(cours.Etat)) emplacement.Place += pere.Place;
    TypeCours essai = cours;
    essai.Place = APlace;
    essai.Duree = ADuree;
    // The trial row goes straight to the table and must be put back whether the search succeeds or
    // throws; otherwise the child would keep a place it was never given.
    FCours.Modifier(ACours, essai);
    try {
      obstacles = analyseur.ChercherGenants(ACours, emplacement, arret);
    } catch (...) {
      FCours.Modifier(ACours, cours);
      throw;
    }
    FCours.Modifier(ACours, cours);
  } else {
    obstacles = analyseur.ChercherGenants(ACours, emplacement, arret);
  }
  // Obstacles outside the stop set do not refuse the place. When it is refused, all those found
  // are reported, not just the ones that stopped it.
  const bool libre = (obstacles * arret).Vide();
  if (!libre) {
    AResultat.ConditionsBloquantes += obstacles;
    return false;
  }
  const std::vector<uint32_t> genants = analyseur.GetListeGenantsSimples();
  AResultat.CousinsGenants = genants;
  const TRef<IServiceSubstitut> substitut = Substitut();
  for (uint32_t genant : genants) {
    TypeCours bloquant;
    // The list was drawn up before any eviction, so a course in it may have gone by the time its
    // turn comes.
    if (!FService.LireCoursSiExistant(genant, bloquant)) continue;
    if (bloquant.StatutCours == EnseignementNormal) {
      // Evicted through NumeroCoursPere because VirerCoursPourFairePlace ignores children: a
      // blocking child takes its whole father away.
      VirerCoursPourFairePlace(bloquant.NumeroCoursPere, semaines, ADrapeaux);
    } else if (ADrapeaux.Contient(dpConserverAmenagements) && substitut) {
      // The substitute stays: the course being placed is cancelled where they meet.
      const std::vector<uint32_t> annules = cours.Parente == CoursPere
                                                ? FCours.NumerosCoursFils(ACours)
                                                : std::vector<uint32_t>{ACours};
      // Only the weeks in common are cancelled: a course wanted on weeks 1 to 10 against a
      // substitute on 3 and 4 loses 3 and 4. For a father, the cancellation is made on each child.
      for (uint32_t annule : annules)
        substitut->AnnulerCours(annule, semaines * bloquant.DomaineCours, cacPourFairePlace, 0, {});
    }
  }
  std::vector<uint32_t> restants;
  for (uint32_t genant : genants)
    if (FService.CoursExiste(genant)) restants.push_back(genant);
  AResultat.CousinsGenants = restants;
  // The obstacles are reported if the search named no simple blocking course, or if some of those
  // named still exist. They are left out only when every named one has gone.
  if (genants.empty() || !restants.empty()) AResultat.ConditionsBloquantes += obstacles;
  return true;
}

void TPoseCours::VirerCoursPourFairePlace(uint32_t ACours, const TypeDomaine& ADomaine,
                                          TypeDrapeauxPose ADrapeaux) {
  TypeCours cours;
  // Nothing to evict if the course is missing or already off the grid, as when another blocking
  // child has already taken the same father away.
  if (!FService.LireCoursSiExistant(ACours, cours) || cours.Parente == CoursFils ||
      !EstEtatPlace(cours.Etat))
    return;
  const bool automatique = ADrapeaux.Contient(dpModeAutomatique);
  TypeDomaine semaines;
  // A manual run allowed to move locked courses takes closed weeks too. The automatic mode removes
  // an unsplittable course from all its possible weeks, since part of it cannot stay. Otherwise
  // closed weeks are spared: weeks 5 to 8 with a closure on 1 to 6 leave 7 and 8, as the
  // calendar's periods.
  if (ADrapeaux.Contient(dpFairePlaceVerrouilles) && !automatique)
    semaines = FService.PeriodesTouchees(ADomaine, cours.NumeroCalendrier);
  else if (automatique && !cours.Fractionnable)
    semaines = cours.DomainePotentiel;
  else
    semaines = FService.PeriodesTouchees(ADomaine - SemainesCloturees(cours.NumeroCalendrier),
                                         cours.NumeroCalendrier);
  if (!automatique) {
    // Marked before the unplacing, while the copy read above is still the current row. Written
    // afterwards, it would put the old place and state back.
    cours.Familles.Inclure(TServiceAccesCoursDirect::kFamillePlaceModifiee);
    FCours.Modifier(ACours, cours);
  }
  DeposerCoursVire(ACours, semaines, automatique);
}

void TPoseCours::DeposerCoursVire(uint32_t ACours, const TypeDomaine& ADomaine, bool AExtrait) {
  // Unplacing locked courses is always allowed here, because the stop set in
  // FairePlaceCoursCourant has already kept out those that may not be moved.
  TypeOptionsDeposeCours options{cAutoriserDeposeVerrouilles};
  if (AExtrait) options.Inclure(cExtraireCoursDepose);
  // Its refusals are not looked at: what stays in the way stays among the cousins. Through
  // the facade when the list holds one, so that the course's change is announced.
  if (const TRef<IServiceCours> facade = Facade())
    facade->Deposer(FDateEffet, ACours, ADomaine, options);
  else
    ServiceDirectDeFacade<IServicePlacementCoursDirect>(FService.ListeProxies())
        ->Deposer(FDateEffet, {ACours}, ADomaine, TypeDomaine(), options);
}

}  // namespace

void PoserCours(TServiceAccesCoursDirect& AService, const TypeDateEffet& ADateEffet,
                uint32_t ACours, TypeResultatPlacement& AResultat,
                TypeMeilleureDispositionsFilsVolatiles& ADispositions,
                TypeOptionsPlacementCours AOptions, const TypeDomaine& ADomaineSubstitutsProteges,
                uint32_t ADuree, const TypeDomaine& ADomaine, TypeGenrePeriode AQuinzaine,
                uint32_t APlace, uint32_t AMaxAgencements) {
  AResultat.Clear();
  TPoseCours pose(AService, ADateEffet, ADispositions, AMaxAgencements);
  TypeCours cours;
  AService.LireCours(ACours, cours);
  TypeEtatCours etat = cours.Etat;
  // A real place puts the course in state Pose, unless it already has a place and the caller asked
  // to keep its lock, in which case its state stays. A place beyond the grid leaves the state
  // unchanged.
  if (APlace < pose.PlacesParSemaine() &&
      !(AOptions.Contient(cConserverVerrou) && EstEtatPlace(cours.Etat)))
    etat = Pose;
  // Extraction is not undone by a later placing: once the row has the flag, it keeps it even
  // without the option.
  const bool extrait = AOptions.Contient(cExtraireCoursPlace) || cours.EstExtrait;
  pose.PoserCoursCourant(ACours, AResultat, DrapeauxDePlacement(AOptions),
                         ADomaineSubstitutsProteges, ADuree, ADomaine, AQuinzaine, APlace, extrait,
                         etat);
}

TypeRefus DeposerCours(TServiceAccesCoursDirect& AService, const TypeDateEffet& ADateEffet,
                       uint32_t ACours, TypeOptionsDeposeCours AOptions,
                       const TypeDomaine& ADomaineSubstitutsProteges, const TypeDomaine& ADomaine) {
  // Needed by the constructor only: arrangements are searched for when placing, and this call
  // always unplaces.
  TypeMeilleureDispositionsFilsVolatiles dispositions;
  TPoseCours pose(AService, ADateEffet, dispositions, kMaxAgencementsPereDesancresParDefaut);
  TypeCours cours;
  AService.LireCours(ACours, cours);
  TypeDrapeauxPose drapeaux;
  if (AOptions.Contient(cSubstitutsGarantisViables)) drapeaux.Inclure(dpConserverAmenagements);
  if (AOptions.Contient(cConserverAnnulationsDepose)) drapeaux.Inclure(dpConserverAnnulations);
  if (AOptions.Contient(cConserverMemosDepose)) drapeaux.Inclure(dpConserverMemos);
  if (AOptions.Contient(cSubstitutsGarantisViables_HACK)) drapeaux.Inclure(dpConserverSubstituts);
  const bool extrait = AOptions.Contient(cExtraireCoursDepose) || cours.EstExtrait;
  TypeResultatPlacement resultat;
  // Unplacing is a placing with the target state APoser and the "no place" value; length 0 and the
  // course's own fortnight leave the rest as it is.
  pose.PoserCoursCourant(ACours, resultat, drapeaux, ADomaineSubstitutsProteges, 0, ADomaine,
                         cours.Periode, pose.PlacesParSemaine(), extrait, APoser);
  return resultat.Refus;
}

void PoserCoursFils(TServiceAccesCoursDirect& AService, const TypeDateEffet& ADateEffet,
                    uint32_t ACoursFils, TypeResultatPlacement& AResultat,
                    TypeOptionsPlacementCours AOptions,
                    const TypeDomaine& ADomaineSubstitutsProteges, const TypeDomaine& ADomaine,
                    uint32_t ADuree, TypeGenrePeriode AQuinzaine, uint32_t APlaceRelative) {
  AResultat.Clear();
  TypeMeilleureDispositionsFilsVolatiles dispositions;
  TPoseCours pose(AService, ADateEffet, dispositions, kMaxAgencementsPereDesancresParDefaut);
  TypeCours fils;
  AService.LireCours(ACoursFils, fils);
  TypeDrapeauxPose drapeaux;
  // A child placed on its own has its alternation recomputed through this flag, as dpAlternance is
  // not looked at for children. No option sets the automatic mode here, so the placing follows the
  // manual rules, cancellation for absences included.
  if (fils.AlternanceAutomatique) drapeaux.Inclure(dpAlternanceFils);
  if (AOptions.Contient(cAutoriserFairePlaceVerrouilles)) drapeaux.Inclure(dpFairePlaceVerrouilles);
  if (AOptions.Contient(cAutoriserFairePlaceHistorique)) drapeaux.Inclure(dpFairePlaceHistorique);
  const bool extrait = AOptions.Contient(cExtraireCoursPlace) || fils.EstExtrait;
  // The child's present state is passed on: an unplaced child only has its relative place, length
  // and fortnight rewritten, and a placed one is moved within its father.
  pose.PoserCoursCourant(ACoursFils, AResultat, drapeaux, ADomaineSubstitutsProteges, ADuree,
                         ADomaine, AQuinzaine, APlaceRelative, extrait, fils.Etat);
}

}  // namespace calvane
