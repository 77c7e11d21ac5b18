/*
 * Evaluates one timetable course against the constraints and writes the outcome per place into a
 * TValeursPlaces. An entry point loads the course into the shared context, PreparerContexte turns
 * the mode into options, and AppliquerContraintes runs the initialisation and course levels, then
 * walks the course's resources in a fixed order. For a resource, a mask gives the weeks, the
 * relations of competing courses ("cousins") are gathered and filtered, then constraints and
 * possibly costs are applied. The context, the caches and the current rows of the tables are
 * shared state, so local guard objects undo them on exit, and the steps cannot be reordered
 * freely.
 */
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <span>
#include <string>
#include <utility>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/Requetes_JourFerie.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contraintes/MrvCoursComplexe.h"
#include "timetable/cousins/MrvRechercheCousins.h"
#include "timetable/diagnostics/MrvDiagnostic.h"
#include "timetable/domaines/MrvDomainesPourCalcul.h"
#include "timetable/evaluation/MrvEvaluerRessource.h"
#include "timetable/masque/MrvMasqueCours.h"
#include "timetable/traces/TraceCalculateur.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

namespace {

// What a child of an unplaced parent does not check: everything but the
// occupation of its resources by its siblings and the grid itself.
TypeDiagnostics DiagnosticsFilsDePereNonPlace() {
  TypeDiagnostics diagnostics;
  auto intervalle = [&](uint32_t ADebut, uint32_t AFin) {
    for (uint32_t diagnostic = ADebut; diagnostic <= AFin; ++diagnostic)
      diagnostics.Inclure(static_cast<TypeDiagnostic>(diagnostic));
  };
  // Both bounds are included. The numbers left out stay active: 3, 14, 37 to 39, 42 to 44, 46 to
  // 49, 51 to 53, 63, 64, 66 and whatever follows 72. They are cast straight to TypeDiagnostic, so
  // inserting or moving an enumerator shifts what is switched off here.
  intervalle(1, 2);
  intervalle(4, 13);
  intervalle(15, 36);
  intervalle(40, 41);
  intervalle(45, 45);
  intervalle(50, 50);
  intervalle(54, 62);
  intervalle(65, 65);
  intervalle(67, 72);
  return diagnostics;
}

// Two states count as unplaced, a failed course and one still to be placed. The test serves both
// for the parent of the evaluated course and for its cousins.
bool EstNonPlace(TypeEtatCours AEtat) {
  return AEtat == EnEchec || AEtat == APoser;
}

TypeTracesCalculateur TracesEvaluation() {
  TypeTracesCalculateur traces = 0;
  // Builds one bit mask from a run of enumerators, both ends included, so it depends on their
  // staying contiguous and in this order. The push and the pop of the course under test both call
  // it and thus use the same mask.
  for (uint32_t trace = tcEvaluationContraintes; trace <= tcEvaluationAppel; ++trace)
    traces |= Trace(static_cast<TypeTraceCalculateur>(trace));
  return traces;
}

// Times a scope: the profile starts in the constructor and stops in the destructor, even when an
// exception leaves the scope. When inactive it holds a null pointer and does nothing.
class TPassage {
 public:
  TPassage(TProfilCalcul* AProfil, bool AActif) : FProfil(AActif ? AProfil : nullptr) {
    if (FProfil) FProfil->Lancer();
  }
  ~TPassage() {
    if (FProfil) FProfil->Stopper();
  }
  // A copy would stop the same profile twice, hence no copying.
  TPassage(const TPassage&) = delete;
  TPassage& operator=(const TPassage&) = delete;

 private:
  TProfilCalcul* FProfil;
};

// The current rows of some tables, put back whatever happens.
class TCourantsRestaures {
 public:
  void Sauver(TXiCourant* AXi) {
    // The kind of a resource may have no table, or a table without a current row to manage; both
    // are passed over so callers need not test.
    if (!AXi || !AXi->GestionCourant()) return;
    AXi->GestionCourant()->Sauver();
    // Recorded after the save has succeeded, so the destructor restores just what was really
    // saved.
    FSauves.push_back(AXi->GestionCourant());
  }
  ~TCourantsRestaures() {
    // Last saved, first restored: if a table were saved twice, the row it had at the first save is
    // the one that remains.
    for (auto i = FSauves.rbegin(); i != FSauves.rend(); ++i) (*i)->Restaurer();
  }

 private:
  // Borrowed from the tables, which must outlive this object.
  std::vector<TGestionCourant_*> FSauves;
};

}  // namespace

// The base class takes ownership of the context, and its being a course context is what makes the
// cast in ContexteCours valid. AOptimPere stays a borrowed pointer and may be null, which is why
// its uses are guarded by a test.
TJeuDeContraintesCours::TJeuDeContraintesCours(
    TBaseXiMrv& ABase, TOptimisationsCoursPeres* AOptimPere,
    std::unique_ptr<TContexteContraintesCours> AContexteCours,
    const TypeDiagnostics& ADiagnosticsAEliminer)
    : TJeuDeContraintes(&ABase, std::move(AContexteCours), ADiagnosticsAEliminer),
      FBase(ABase),
      FCours(TableDeBase<TXiCours>(ABase)),
      FRelations(TableDeBase<TXiRelationCoursRessource>(ABase)),
      FOptimPere(AOptimPere),
      FProfilGeneral(std::make_unique<TProfilCalcul>(true, "application contraintes")),
      FProfilEvaluerRessource(std::make_unique<TProfilCalcul>(true, "éval ressources")),
      FProfilRechercheCousinsCours(
          std::make_unique<TProfilCalcul>(true, "recherche cousins de cours")),
      FProfilRechercheCousinsRessource(
          std::make_unique<TProfilCalcul>(true, "recherche cousins de ressource")),
      FProfilMasqueCours(std::make_unique<TProfilCalcul>(true, "création masque cours")) {
  // Manual is the starting mode, unless ForcerModeAutomatique is set, which wins over whatever a
  // caller asks for.
  FixerModeAutomatique(cModeManuel);
}

TJeuDeContraintesCours::~TJeuDeContraintesCours() = default;

TContexteContraintesCours& TJeuDeContraintesCours::ContexteCours() const {
  // The set is made with a course context, which it keeps.
  return static_cast<TContexteContraintesCours&>(Contexte());
}

// Called again at the start of each evaluation with the caller's mode, so a mode set by hand
// between two runs does not last into the next one.
void TJeuDeContraintesCours::FixerModeAutomatique(TypeModeAuto AModeAutomatique) {
  FEnModeAutomatique = ForcerModeAutomatique ? cModeAutomatique : AModeAutomatique;
}

void TJeuDeContraintesCours::InitialiserProfils() {
  TJeuDeContraintes::InitialiserProfils();
  for (TProfilCalcul* profil :
       {FProfilGeneral.get(), FProfilEvaluerRessource.get(), FProfilRechercheCousinsCours.get(),
        FProfilRechercheCousinsRessource.get(), FProfilMasqueCours.get()})
    profil->Initialiser();
}

// The general profile comes first and the four partial ones are indented under it, then the base
// class adds its own, the whole framed by two lines of dashes.
void TJeuDeContraintesCours::TracerProfils() {
  const std::string tirets(31, '-');
  Tracer(tirets);
  FProfilGeneral->TracerProfil("");
  for (TProfilCalcul* profil : {FProfilEvaluerRessource.get(), FProfilRechercheCousinsCours.get(),
                                FProfilRechercheCousinsRessource.get(), FProfilMasqueCours.get()})
    profil->TracerProfil("  ");
  TJeuDeContraintes::TracerProfils();
  Tracer(tirets);
}

bool TJeuDeContraintesCours::EstCoursPereHeterogene(uint32_t ANumeroCours) const {
  // Without a parent optimiser the answer comes from the row, so a course that does not exist is
  // answered false before its row is read.
  if (!FOptimPere && !FCours.ArticleExiste(ANumeroCours)) return false;
  return EstCoursPereHeterogene(ANumeroCours, FCours.Donnees(ANumeroCours));
}

// With an optimiser, anything it does not hold to be totally homogeneous is heterogeneous. Without
// one there is no such knowledge and a parent counts as heterogeneous from its kinship alone: its
// classes are then looked for in the children, and as a cousin it is dropped by EstCousinAExclure.
bool TJeuDeContraintesCours::EstCoursPereHeterogene(uint32_t ANumeroCours,
                                                    const TypeCours& ALigne) const {
  if (FOptimPere) return !FOptimPere->EstCoursTotalementHomogene(ANumeroCours);
  return ALigne.Parente == CoursPere;
}

// Costs are worked out for teachers, classes and class parts. Rooms are not among them, which
// EvaluerRessourceNumero relies on when it replaces the mask while going through the groups of a
// room.
bool TJeuDeContraintesCours::GenreEvalueEnCout(TypeGenreRessource AGenre) {
  return AGenre == Professeur || AGenre == Classe || AGenre == PartieDivision;
}

void TJeuDeContraintesCours::AppliquerContraintesCoursNumero(
    const TypeDateEffet& ADateEffet, uint32_t ANumeroCours, const TypeDomaine& ADomaineApplication,
    TypeModeEvaluationCours AModeEvaluation, TDiagnostics* AAvecDiagnostic,
    TDiagnostics* AAvecDiagAssoupli, const TypeDiagnostics& ADiagnosticsInactifs,
    TValeursPlaces& AValeursPlaces, TypeModeAuto AModeAutomatique) {
  // An empty list of cousins leaves the context with no list at all, so the weeks passed for them,
  // empty here, are not used.
  AppliquerContraintesCoursNumero(ADateEffet, ANumeroCours, ADomaineApplication, AModeEvaluation,
                                  AAvecDiagnostic, AAvecDiagAssoupli, ADiagnosticsInactifs,
                                  AValeursPlaces, std::vector<uint32_t>{}, TypeDomaine(),
                                  AModeAutomatique, nullptr);
}

void TJeuDeContraintesCours::AppliquerContraintesCoursNumero(
    const TypeDateEffet& ADateEffet, uint32_t ANumeroCours, const TypeDomaine& ADomaineApplication,
    TypeModeEvaluationCours AModeEvaluation, TDiagnostics* AAvecDiagnostic,
    TDiagnostics* AAvecDiagAssoupli, const TypeDiagnostics& ADiagnosticsInactifs,
    TValeursPlaces& AValeursPlaces, uint32_t ACousinAIgnorer,
    const TypeDomaine& ADomAnnulationCousin, TypeModeAuto AModeAutomatique,
    std::unique_ptr<TAssociationCardinalCardinal> ANbOccurrencesSallesNecessairesPrecalculees) {
  // A cousin number of 0 means none: it is wrapped in the list like another and dropped when the
  // list is copied for the context.
  AppliquerContraintesCoursNumero(ADateEffet, ANumeroCours, ADomaineApplication, AModeEvaluation,
                                  AAvecDiagnostic, AAvecDiagAssoupli, ADiagnosticsInactifs,
                                  AValeursPlaces, std::vector<uint32_t>{ACousinAIgnorer},
                                  ADomAnnulationCousin, AModeAutomatique,
                                  std::move(ANbOccurrencesSallesNecessairesPrecalculees));
}

// The other overloads end here. The order matters: course fields first, then the guard that closes
// the context, the parent optimisations, the options, the initialisation of the results, and last
// the run itself.
void TJeuDeContraintesCours::AppliquerContraintesCoursNumero(
    const TypeDateEffet& ADateEffet, uint32_t ANumeroCours, const TypeDomaine& ADomaineApplication,
    TypeModeEvaluationCours AModeEvaluation, TDiagnostics* AAvecDiagnostic,
    TDiagnostics* AAvecDiagAssoupli, const TypeDiagnostics& ADiagnosticsInactifs,
    TValeursPlaces& AValeursPlaces, const std::vector<uint32_t>& ACousinsAIgnorer,
    const TypeDomaine& ADomAnnulationCousin, TypeModeAuto AModeAutomatique,
    std::unique_ptr<TAssociationCardinalCardinal> ANbOccurrencesSallesNecessairesPrecalculees) {
  FixerModeAutomatique(AModeAutomatique);
  TContexteContraintesCours& contexte = ContexteCours();
  contexte.SetDateEffet(ADateEffet);
  // Raises "Article inexistant" for a missing course, before the context changes.
  TypeCours cours;
  FCours.LireArticle(ANumeroCours, cours);
  // No weeks given for the ignored cousins means they are ignored over the whole domain of the
  // run.
  const TypeDomaine domaineIgnorer =
      ADomAnnulationCousin.EstVide() ? ADomaineApplication : ADomAnnulationCousin;

  contexte.CoursAEvaluer.Numero = ANumeroCours;
  contexte.CoursAEvaluer.Duree = cours.Duree;
  contexte.CoursAEvaluer.NonUrgence = 0;
  contexte.CoursAEvaluerPlus.NumeroPere = cours.NumeroCoursPere;
  contexte.CoursAEvaluerPlus.Frequence = cours.Periode;
  contexte.CoursAEvaluerPlus.Parente = cours.Parente;
  bool plusieurs = false;
  auto* requetesCours = FBase.Requetes<TRequetesCours>();
  // The site is asked for over the weeks of the run, as it may depend on them; the row's own site
  // serves when the base has no course queries. The flag filled by the call is not used
  // afterwards.
  contexte.CoursAEvaluerPlus.Site =
      requetesCours ? requetesCours->SiteDeCours(ANumeroCours, ADomaineApplication, plusieurs)
                    : cours.NumeroSite;
  contexte.RessourceAEvaluer = {};

  // The context receives a bare pointer to this list. Being declared before the guard below, the
  // list is destroyed after it, so the pointer is back to null before the memory goes.
  std::unique_ptr<TTableauIndices> aIgnorer;
  if (!ACousinsAIgnorer.empty()) {
    aIgnorer = std::make_unique<TTableauIndices>();
    // Zeros are skipped, so a list holding just 0, as DiagnosticCoursAPlaceUnique passes, gives an
    // empty list and no cousin is ignored.
    for (uint32_t numero : ACousinsAIgnorer)
      if (numero != 0) aIgnorer->Ajouter(numero);
    contexte.NumerosCousinsAIgnorer = aIgnorer.get();
    contexte.DomaineCousinAIgnorer = domaineIgnorer;
  } else {
    contexte.NumerosCousinsAIgnorer = nullptr;
  }
  // Ownership moves to the context for the length of the run. While the table is there,
  // NbOccurrencesNecessaires answers for rooms from it instead of counting relations.
  contexte.NbOccurrencesSallesNecessairesPrecalculees =
      std::move(ANbOccurrencesSallesNecessairesPrecalculees);

  // The context is closed and the optimisations released however the run ends.
  struct TCloture {
    TJeuDeContraintesCours& Jeu;
    // Becomes true once the optimisations have been set, so that a failure while setting them does
    // not lead to their release.
    bool Optimise = false;
    ~TCloture() {
      if (Optimise) Jeu.FOptimPere->LibererOptimisationsCoursPeres();
      TContexteContraintesCours& contexte = Jeu.ContexteCours();
      contexte.FermerPlacesOuCousinGenant();
      contexte.FermerLecturesDuPassage();
      contexte.NumerosMatieresAEvaluer.Clear();
      contexte.NumerosCousinsAIgnorer = nullptr;
      contexte.NbOccurrencesSallesNecessairesPrecalculees.reset();
      contexte.CoursAEvaluerPlus.Masque = nullptr;
    }
  } cloture{*this};
  if (FOptimPere) {
    // The optimiser needs the option before it is set up for the course, and EstCousinAExclure
    // reads the same option during the run.
    FOptimPere->OptimiserCousinsPeresHomogenes = OptimiserCousinsPeresHomogenes;
    FOptimPere->FixerOptimisationsCoursPeres(ANumeroCours, ADomaineApplication);
    cloture.Optimise = true;
  }

  // Has to come before the results are initialised: the last argument given to Initialiser reads
  // the options that this call fills in.
  PreparerContexte(AModeEvaluation, AAvecDiagnostic, ADiagnosticsInactifs, AAvecDiagAssoupli);
  AValeursPlaces.Initialiser(
      &contexte, AAvecDiagnostic, AAvecDiagAssoupli, ADomaineApplication,
      AAvecDiagnostic && !contexte.OptionsEvaluation.Contient(oeAvecPermutations));
  AppliquerContraintes(ADomaineApplication, AValeursPlaces);
}

// Starts from empty options and builds them from the mode and from the diagnostics asked for. It
// expects the course fields of the context to be filled already, since the parent's state decides
// which diagnostics apply and whether a single place can be honoured.
void TJeuDeContraintesCours::PreparerContexte(TypeModeEvaluationCours AModeEvaluation,
                                              TDiagnostics* AAvecDiagnostic,
                                              const TypeDiagnostics& ADiagnosticsInactifs,
                                              TDiagnostics* AAvecDiagAssoupli) {
  TContexteContraintesCours& contexte = ContexteCours();
  // The pass number goes with each request for a teacher's mask, which ties the mask to the
  // current run.
  ++contexte.NumeroPassage;
  // Closed, like the blocking places opened further down, by the guard of the caller, which
  // already exists at this point and so acts even if the preparation fails.
  contexte.OuvrirLecturesDuPassage();
  contexte.OptionsEvaluation = {};
  contexte.RessourceAEvaluer.Numero = 0;
  contexte.RessourceARemplacer.Numero = 0;
  TypeDiagnostics inactifs = ADiagnosticsInactifs;
  contexte.CoursAEvaluerPlus.FilsDePereNonPlace = false;
  if (contexte.CoursAEvaluerPlus.Parente == CoursFils) {
    auto& cours = FCours;
    const uint32_t pere = contexte.CoursAEvaluerPlus.NumeroPere;
    // A parent that cannot be found does not count as unplaced, and the child is then evaluated as
    // an ordinary course.
    contexte.CoursAEvaluerPlus.FilsDePereNonPlace =
        cours.ArticleExiste(pere) && EstNonPlace(cours.Donnees(pere).Etat);
    if (contexte.CoursAEvaluerPlus.FilsDePereNonPlace)
      inactifs = inactifs + DiagnosticsFilsDePereNonPlace();
  }
  // Three sources add up: the caller's list, the diagnostics dropped for a child of an unplaced
  // parent, and those the set was built to eliminate.
  contexte.SetDiagnosticsInactifs(inactifs + DiagnosticsAEliminer());

  TypeOptionsEvaluation& options = contexte.OptionsEvaluation;
  if (AAvecDiagnostic || AAvecDiagAssoupli) options.Inclure(oeAvecDiagnostic);
  if (AModeEvaluation == meEvaluerCoursSolutionEchec) options.Inclure(oeAvecSolutionEchec);
  // The failure solution mode gets the best place option as well as its own, so it also goes
  // through the cost evaluation.
  if (AModeEvaluation == meEvaluerCoursMeilleurePlace ||
      AModeEvaluation == meEvaluerCoursSolutionEchec)
    options.Inclure(oeAvecMeilleurePlace);
  // A child of an unplaced parent does not get the single place option even in single place mode.
  // It falls to the other branch, where the place becomes one past the last: with 60 places a
  // week, numbered 0 to 59, the value is 60 and matches no real place.
  if (AModeEvaluation == meEvaluerCoursPlaceUnique &&
      !contexte.CoursAEvaluerPlus.FilsDePereNonPlace)
    options.Inclure(oeAvecPlaceUnique);
  else
    contexte.CoursAEvaluer.PlaceUnique = contexte.InfoBase.PlacesParSemaine;
  if (AModeEvaluation == meEvaluerCoursRessourcePossible)
    options.Inclure(oeAvecRessourceARemplacer);
  if (AModeEvaluation == meEvaluerCoursPermutations) options.Inclure(oeAvecPermutations);
  if (AModeEvaluation == meEvaluerSubstitutPlacesPossibles)
    options.Inclure(oeAvecPlacesGenantesForcees);

  contexte.OuvrirPlacesOuCousinGenant();
  contexte.NumerosMatieresAEvaluer.Clear();
  // The relaxed diagnostics are initialised here, while the ordinary ones are handed to the
  // results object by the caller.
  if (AAvecDiagAssoupli) AAvecDiagAssoupli->Initialiser(contexte.ContexteDiagnostics());
}

// Runs the levels that concern the course as a whole, then those of its resources, and validates
// the results on the context at the end. The preparation by PreparerContexte must have taken
// place.
void TJeuDeContraintesCours::AppliquerContraintes(const TypeDomaine& ADomaine,
                                                  TValeursPlaces& AValeursPlaces) {
  TContexteContraintesCours& contexte = ContexteCours();
  const uint32_t numero = contexte.CoursAEvaluer.Numero;
  TTracesCalculateur* traces =
      *kInterrupteurTracesCalculateur ? TTracesCalculateur::Instance() : nullptr;
  if (traces) traces->PushCoursEnTest(TracesEvaluation(), numero);
  // Runs at a single place are left out of the profiles, even when profiling is traced.
  const bool profiler =
      TraceActive(tcProfilage) && !contexte.OptionsEvaluation.Contient(oeAvecPlaceUnique);
  const bool meilleurePlace = contexte.OptionsEvaluation.Contient(oeAvecMeilleurePlace);
  // Everything the run sets up is undone however it ends.
  struct TFin {
    TJeuDeContraintesCours& Jeu;
    TTracesCalculateur* Traces;
    bool Profiler;
    bool MeilleurePlace;
    ~TFin() {
      // The holiday cache depends on the weeks of this run and the relation index on its course,
      // so neither may survive into the next evaluation.
      Jeu.FCacheJoursFeries.clear();
      Jeu.FRelationsCoursEvalue.Vider();
      if (MeilleurePlace) {
        // Its absence is also a signal: the cost steps test this pointer before doing anything.
        Jeu.FEvaluationRessource.reset();
        Jeu.FCoursIncompatiblesDejaTraites.Clear();
      }
      if (Profiler) {
        // Closing comes after stopping: the timer of the general profile is declared after this
        // guard and therefore destroyed before it.
        Jeu.FProfilGeneral->ClorePassage();
        Jeu.FProfilRechercheCousinsCours->ClorePassage();
        if (MeilleurePlace) Jeu.FProfilEvaluerRessource->ClorePassage();
      }
      if (Traces) Traces->PopCoursEnTest(TracesEvaluation());
    }
  } fin{*this, traces, profiler, meilleurePlace};
  const TPassage general(FProfilGeneral.get(), profiler);

  if (TraceActive(tcEvaluationAppel) || TraceActive(tcEvaluationContraintes)) {
    char ligne[512];
    // A long list of weeks or options is cut at the size of the buffer, which affects the trace
    // alone.
    std::snprintf(
        ligne, sizeof(ligne), "APPLICATION CONTRAINTES cours %u%s dom %s options %s %s ", numero,
        contexte.CoursAEvaluerPlus.Parente == CoursPere ? " (père)" : "",
        ADomaine.ToString().c_str(), contexte.StrOptionsEvaluation().c_str(),
        contexte.DiagnosticsInactifs().Vide() ? "tous diagnostics" : "diagnostics partiels");
    Tracer(ligne);
  }
  if (contexte.PourSubstitut()) {
    FDomainePourCache = ADomaine;
    // One entry per place of the week and one more, marked as computed with no weeks, for places
    // outside the week. With 60 places there are 61 entries, and entry 60 answers "never closed"
    // without a query.
    FCacheJoursFeries.assign(contexte.InfoBase.PlacesParSemaine + 1, {});
    FCacheJoursFeries.back().Calcule = true;
  }
  AppliquerNiveau(ncContrainteDInitialisation, AValeursPlaces, ADomaine);
  AppliquerNiveau(ncContrainteDeCours, AValeursPlaces, ADomaine);
  if (meilleurePlace) {
    const TPassage passage(FProfilEvaluerRessource.get(), profiler);
    FCoursIncompatiblesDejaTraites.Clear();
    // Created once with a neutral resource, teacher 0, and reset for each resource that has costs,
    // so the set-up over the weeks is shared by them.
    FEvaluationRessource = std::make_unique<TEvaluationRessource>(
        FBase, contexte.InfoBase.PlacesParSemaine, ADomaine, Professeur, 0, false,
        AValeursPlaces.PourNbRessources);
    if (SansCacheDepart) FEvaluationRessource->DesactiverCacheDepart();
  }
  // Lets the evaluation of a resource reach the results without passing them through each call. It
  // is meaningful during the loop below and set back to null after it.
  FValeursPlacesPourParcours = &AValeursPlaces;
  // By kind then number: the order of the costs and diagnostics is the same
  // in every build.
  const auto ressources = RessourcesDeCours(FBase, numero, ADomaine).EnOrdre();
  // A few resources ask the index no more often than one walk of the course's relations would.
  constexpr size_t kRessourcesPourUneLecture = 16;
  // With 17 resources or more the relations are read in one walk; with 16 or fewer the index stays
  // empty and NbOccurrencesNecessaires goes to the relation table, as its coverage test then
  // fails.
  if (ressources.size() > kRessourcesPourUneLecture)
    FRelationsCoursEvalue.Remplir(FRelations, numero);
  for (const auto& [ressource, semaines] : ressources)
    EvaluerRessource(ressource.Genre, ressource.Numero, semaines, ADomaine);
  FValeursPlacesPourParcours = nullptr;
  if (TraceActive(tcEvaluationContraintes))
    Tracer("FIN APPLICATION CONTRAINTES cours " + std::to_string(numero));
  AValeursPlaces.ValiderSurContexte();
}

// Decides which resource numbers are really evaluated for one resource of the course. Most go
// through unchanged, but a class of a heterogeneous parent may be replaced by its parts found in
// the children.
void TJeuDeContraintesCours::EvaluerRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                              const TypeDomaine& ADomaineRessource,
                                              const TypeDomaine& ADomaine) {
  TContexteContraintesCours& contexte = ContexteCours();
  const bool remplacer = contexte.OptionsEvaluation.Contient(oeAvecRessourceARemplacer);
  // When a resource is to be replaced, the weeks of the candidate do not narrow this test.
  // Otherwise a resource present in weeks 1 to 4 of a course evaluated in weeks 5 to 8 has nothing
  // in common with the run and is dropped.
  const TypeDomaine domaine = remplacer ? ADomaine : ADomaine * ADomaineRessource;
  // Groups act through their classes and parts.
  if (AGenre == Groupe || domaine.EstVide()) return;
  const uint32_t numeroCours = contexte.CoursAEvaluer.Numero;
  if (remplacer || AGenre != Classe || !EstCoursPereHeterogene(numeroCours)) {
    EvaluerRessourceNumero(AGenre, ANumero, ADomaineRessource, ADomaine);
    return;
  }
  // A class of a heterogeneous parent: its parts in the children, and the
  // class itself when a child has it or no part was found.
  auto& cours = FCours;
  auto& relations = FRelations;
  auto& parties = TableDeBase<TXiPartieDeClasse>(FBase);
  // A set, so a part shared by several children is evaluated once, and in the order of the
  // numbers, which keeps the results stable.
  std::set<uint32_t> partiesTrouvees;
  bool classeDansFils = false;
  for (uint32_t fils : cours.NumerosCoursFils(numeroCours))
    for (uint32_t relation : relations.NumerosDeCours(fils)) {
      const TypeRelationCoursRessource& lien = relations.Donnees(relation);
      // A child's relation counts only if it shares at least one week with the evaluated weeks of
      // the class.
      if ((lien.DomaineRelation * domaine).EstVide()) continue;
      if (lien.GenreRessource == Classe && lien.NumeroRessource == ANumero) classeDansFils = true;
      // Phantom parts are not kept. A class whose children have nothing but phantom parts thus has
      // no part found and is evaluated itself.
      if (lien.GenreRessource == PartieDivision &&
          parties.NumeroClasse(lien.NumeroRessource) == ANumero &&
          parties.Donnees(lien.NumeroRessource).Fantomitude == fPartieNonFantome)
        partiesTrouvees.insert(lien.NumeroRessource);
    }
  // Example with class 5: children holding its parts 11 and 12, then 12 again, give parts 11 and
  // 12 and not the class. If one more child holds class 5 itself, the class is evaluated first and
  // then both parts.
  if (partiesTrouvees.empty() || classeDansFils)
    EvaluerRessourceNumero(AGenre, ANumero, ADomaineRessource, ADomaine);
  // The parts are evaluated over the weeks of the class, not over those of their own relations in
  // the children.
  for (uint32_t partie : partiesTrouvees)
    EvaluerRessourceNumero(PartieDivision, partie, ADomaineRessource, ADomaine);
}

// The full evaluation of one resource: occurrences needed, mask, weeks, cousins, constraints,
// groups above a room, then costs. It leaves in the context the values the constraints read, so
// two resources cannot be interleaved.
void TJeuDeContraintesCours::EvaluerRessourceNumero(TypeGenreRessource AGenre, uint32_t ANumero,
                                                    const TypeDomaine& ADomaineRessource,
                                                    const TypeDomaine& ADomaine) {
  TContexteContraintesCours& contexte = ContexteCours();
  const TypeOptionsEvaluation& options = contexte.OptionsEvaluation;
  const bool remplacer = options.Contient(oeAvecRessourceARemplacer);
  const bool profiler = TraceActive(tcProfilage) && !options.Contient(oeAvecPlaceUnique);
  const TypeRessourceContexte aRemplacer = contexte.RessourceARemplacer;
  auto& cours = FCours;
  auto& liensSalles = TableDeBase<TXiRelationSalles>(FBase);
  const uint32_t numeroCours = contexte.CoursAEvaluer.Numero;
  const bool surUneSeulePlace = contexte.CoursAEvaluer.Duree == 1;

  contexte.RessourceAEvaluer = {AGenre, ANumero};
  // A first count over the weeks of the run. CalculerOccurrencesEtMatieres can later raise it but
  // does not lower it.
  contexte.NbOccurrencesRessourceNecessaires = NbOccurrencesNecessaires(AGenre, ANumero, ADomaine);
  contexte.IncrementNbSallesNecessaire = 0;
  // Concerns a candidate room that is a group containing the room to be replaced, the two being
  // different. Replacing room 8 of group 3 by group 3 adds one to the rooms needed.
  if (remplacer && !(aRemplacer.Genre == AGenre && aRemplacer.Numero == ANumero) &&
      AGenre == Salle && aRemplacer.Genre == Salle && aRemplacer.Numero != 0 &&
      liensSalles.EstDansGroupe(aRemplacer.Numero, ANumero))
    contexte.IncrementNbSallesNecessaire = 1;
  contexte.NumerosMatieresAEvaluer.Clear();

  auto creerMasque = [&](TypeGenreRessource AGenreApres, uint32_t ANumeroApres,
                         TypeGenreRessource AGenreAvant, uint32_t ANumeroAvant, uint32_t ACours) {
    const TPassage passage(FProfilMasqueCours.get(), profiler);
    // The constructor expects the number before, then the number after, and the kinds in the same
    // order, whereas this lambda takes what comes after first. Swapping them would compile as long
    // as the types match.
    return std::make_unique<TMasqueCours>(FBase, contexte.DateEffet(), ACours, ANumeroAvant,
                                          ANumeroApres, AGenreAvant, AGenreApres, surUneSeulePlace,
                                          ADomaine, &FRelationsCoursEvalue);
  };
  // A teacher alone has the mask of the candidates before him whose relations of the course
  // have the same weeks.
  const bool professeurSeul =
      AGenre == Professeur &&
      (!remplacer || (aRemplacer.Genre == Professeur && aRemplacer.Numero == ANumero));
  // Owns the mask when it is made here. A teacher's mask belongs to FMasqueProfesseur instead, so
  // the plain pointer below must not be freed.
  std::unique_ptr<TMasqueCours> propre;
  const TMasqueCours* masque =
      professeurSeul ? FMasqueProfesseur.Masque(FBase, contexte.DateEffet(), numeroCours, ANumero,
                                                surUneSeulePlace, ADomaine, &FRelationsCoursEvalue,
                                                contexte.NumeroPassage)
                     : nullptr;
  if (!masque) {
    propre = remplacer
                 ? creerMasque(AGenre, ANumero, aRemplacer.Genre, aRemplacer.Numero, numeroCours)
                 : creerMasque(AGenre, ANumero, AGenre, ANumero, numeroCours);
    masque = propre.get();
  }
  // The mask is freed and the context forgets it however the levels end.
  struct TOubliMasque {
    TContexteContraintesCours& Contexte;
    ~TOubliMasque() { Contexte.CoursAEvaluerPlus.Masque = nullptr; }
  } oubli{contexte};
  // No slot of the course concerns the resource: neither constraints nor costs are applied to it.
  if (masque->EstVide()) return;
  contexte.CoursAEvaluerPlus.Masque = masque;

  TypeDomaine domaine;
  for (uint32_t decalage = 0; decalage < masque->Duree(); ++decalage)
    domaine.AjouterDomaine(masque->GetDomaine(decalage) * ADomaineRessource);

  // A teacher's subjects and his cousins both walk every relation of his: read once for the two.
  std::vector<uint32_t> siennes;
  // Stays null for the other kinds, in which case the searches read the relations themselves.
  const std::vector<uint32_t>* lues = nullptr;
  if (AGenre == Professeur) {
    siennes = FRelations.NumerosDeRessource(AGenre, ANumero);
    lues = &siennes;
  }
  // Fills the subjects emptied above and completes the number of occurrences, both of which must
  // be ready before the constraints are applied.
  CalculerOccurrencesEtMatieres(domaine, lues);
  if (TraceActive(tcEvaluationContraintes) && contexte.NbOccurrencesRessourceNecessaires > 1) {
    char ligne[160];
    std::snprintf(ligne, sizeof(ligne), "   Occurrences nécessaire pour %s : %d",
                  NomRessourcePourTrace(AGenre, ANumero).c_str(),
                  contexte.NbOccurrencesRessourceNecessaires);
    Tracer(ligne);
  }
  const bool enCout =
      options.Contient(oeAvecMeilleurePlace) && GenreEvalueEnCout(AGenre) && FEvaluationRessource;
  // Must precede PreparerCousins, which adds the occupations of the cousins to it; resetting
  // afterwards would lose them and the costs would see a free resource.
  if (enCout) FEvaluationRessource->ReInitialiser(AGenre, ANumero);

  std::vector<uint32_t> cousins;
  {
    const TPassage parCours(FProfilRechercheCousinsCours.get(), profiler);
    const TPassage parRessource(FProfilRechercheCousinsRessource.get(), profiler);
    // A run at one place whose cousin constraints read that day's cousins alone, as a trial's
    // candidates are tried, does not look at the others.
    const bool jourEvalueSeul = options.Contient(oeAvecPlaceUnique) && !enCout &&
                                !CousinsDesAutresJoursLus(ncContrainteDeCousin, domaine);
    cousins = CousinsDeRessource(AGenre, ANumero, domaine, lues, jourEvalueSeul);
    PreparerCousins(cousins, domaine);
  }

  // The constraints work on the current rows of the course and resource tables. Saved here and
  // restored on leaving, the rows of the callers are not disturbed.
  TCourantsRestaures courants;
  courants.Sauver(&cours);
  TXiCourant* tableRessource = FBase.TableDeGenreRessource(AGenre);
  courants.Sauver(tableRessource);
  cours.Courant().Acceder(numeroCours);
  if (tableRessource && tableRessource->GestionCourant())
    tableRessource->GestionCourant()->Acceder(ANumero);
  // Applied with the evaluated course and the resource as current rows, both set just above.
  AppliquerContraintesRessource(*FValeursPlacesPourParcours, domaine, cousins);

  // A room also answers for the groups that contain it. For each group the context gets its own
  // count, mask and cousins, but just the level for groups of resources is applied, the others
  // having been run for the room itself.
  if (AGenre == Salle) {
    // Nearest group first; a cycle of room links gives no group at all.
    for (uint32_t groupe : liensSalles.GroupesAuDessus(ANumero)) {
      if (tableRessource && tableRessource->GestionCourant())
        tableRessource->GestionCourant()->Acceder(groupe);
      TTracesCalculateur* traces =
          *kInterrupteurTracesCalculateur ? TTracesCalculateur::Instance() : nullptr;
      if (traces) traces->PushRessourceEnTest(Trace(tcEvaluationContraintes), Salle, groupe);
      struct TDepile {
        TTracesCalculateur* Traces;
        ~TDepile() {
          if (Traces) Traces->PopRessourceEnTest(Trace(tcEvaluationContraintes));
        }
      } depile{traces};
      // Counted over the weeks kept for the room rather than those of the whole run.
      contexte.NbOccurrencesRessourceNecessaires = NbOccurrencesNecessaires(Salle, groupe, domaine);
      contexte.IncrementNbSallesNecessaire =
          remplacer && aRemplacer.Genre == Salle && aRemplacer.Numero != 0 &&
                  liensSalles.EstDansGroupe(aRemplacer.Numero, groupe)
              ? 1
              : 0;
      // The new mask is built before the previous one is released, and the context is pointed at
      // it right after, before anything reads it again.
      propre = creerMasque(Salle, groupe, Salle, remplacer ? aRemplacer.Numero : 0, numeroCours);
      masque = propre.get();
      contexte.CoursAEvaluerPlus.Masque = masque;
      const std::vector<uint32_t> cousinsGroupe = CousinsDeRessource(Salle, groupe, domaine);
      PreparerCousins(cousinsGroupe, domaine);
      if (TraceActive(tcEvaluationContraintes)) {
        char ligne[160];
        std::snprintf(ligne, sizeof(ligne),
                      "     Et pour le groupe de la salle évaluée, %s (%u), cousins ",
                      NomRessourcePourTrace(Salle, ANumero).c_str(), groupe);
        Tracer(ligne + TracerListeNumeros(cousinsGroupe) + " ");
      }
      AppliquerNiveauSurCousins(ncContrainteDeGroupeDeRessources, *FValeursPlacesPourParcours,
                                cousinsGroupe, domaine);
    }
    // The loop left the last group as the current row; the evaluated room takes its place again.
    if (tableRessource && tableRessource->GestionCourant())
      tableRessource->GestionCourant()->Acceder(ANumero);
  }

  // Costs come last, once the occupations of the cousins are known. Rooms have no cost, so the
  // mask used here is still that of the resource and not one of a group.
  if (enCout) {
    if (TraceActive(tcEvaluationContraintes)) Tracer("      Evaluation ressources");
    const TPassage passage(FProfilEvaluerRessource.get(), profiler);
    const uint32_t duree = contexte.CoursAEvaluer.Duree;
    // A child is costed with two masks, its own and its parent's for the same resource. For
    // another course the same mask stands in both positions.
    if (contexte.CoursAEvaluerPlus.Parente == CoursFils) {
      const std::unique_ptr<TMasqueCours> masquePere =
          creerMasque(AGenre, ANumero, AGenre, ANumero, contexte.CoursAEvaluerPlus.NumeroPere);
      // Makes the child the current course again once the parent's mask has been built and before
      // the costs are worked out.
      cours.Courant().Acceder(numeroCours);
      FEvaluationRessource->Appliquer(*FValeursPlacesPourParcours, contexte, masque,
                                      masquePere.get(), domaine, duree, false);
    } else {
      FEvaluationRessource->Appliquer(*FValeursPlacesPourParcours, contexte, masque, masque,
                                      domaine, duree, false);
    }
  }
}

// The highest number, over the weeks, of relations of the course that use the resource or one
// linked to it. Relations in weeks 1 to 2, 2 to 3 and 2 alone give 3 because of week 2; asked for
// weeks 1 and 3 only, they give 1.
int32_t TJeuDeContraintesCours::NbOccurrencesNecessaires(TypeGenreRessource AGenre,
                                                         uint32_t ANumero,
                                                         const TypeDomaine& ADomaine) {
  TContexteContraintesCours& contexte = ContexteCours();
  if (AGenre == Salle && contexte.NbOccurrencesSallesNecessairesPrecalculees) {
    const uint32_t nombre = contexte.NbOccurrencesSallesNecessairesPrecalculees->GetValeur(ANumero);
    // The default value of the table means the room was not recorded there, and it then needs one
    // occurrence.
    return nombre == contexte.NbOccurrencesSallesNecessairesPrecalculees->ValeurParDefaut()
               ? 1
               : static_cast<int32_t>(nombre);
  }
  // No weeks, no need: the answer is 0 and no first or last week is looked for.
  if (ADomaine.EstVide()) return 0;
  auto& relations = FRelations;
  auto* requetes = FBase.Requetes<TRequetesRessource>();
  std::vector<TypeDomaine> semainesLiees;
  // Only parts and rooms have others of their kind linked to them: for the other kinds the
  // resource's own relations of the course are all that count, which the index gives without
  // reading every relation of its kind (a trial course holds one for each candidate).
  const bool seule = AGenre != PartieDivision && AGenre != Salle;
  const uint32_t numeroCours = contexte.CoursAEvaluer.Numero;
  std::vector<uint32_t> parIndex;
  std::span<const uint32_t> liens;
  // The index answers only if it was filled for this very course; a light run leaves it empty and
  // the relation table is read instead.
  if (seule && FRelationsCoursEvalue.Couvre(numeroCours)) {
    liens = FRelationsCoursEvalue.Relations(AGenre, ANumero);
  } else {
    parIndex = seule ? relations.NumerosDeCoursEtRessource(numeroCours, AGenre, ANumero)
                     : relations.NumerosDeCoursEtGenre(numeroCours, AGenre);
    liens = parIndex;
  }
  for (uint32_t relation : liens) {
    const TypeRelationCoursRessource& lien = relations.Donnees(relation);
    // Without resource queries the links are unknown and just the relations of the resource itself
    // are counted.
    if (lien.NumeroRessource == ANumero ||
        (requetes && requetes->RessourcesDeMemeGenreLiees(contexte.DateEffet(), AGenre, ANumero,
                                                          lien.NumeroRessource)))
      semainesLiees.push_back(lien.DomaineRelation);
  }
  int32_t maximum = 0;
  for (int32_t semaine = ADomaine.PremiereSemaine(); semaine <= ADomaine.DerniereSemaine();
       ++semaine) {
    // The range from first to last week may have holes, and a week outside the domain must not
    // raise the maximum.
    if (!ADomaine.Contient(semaine)) continue;
    const auto nombre = static_cast<int32_t>(
        std::count_if(semainesLiees.begin(), semainesLiees.end(),
                      [&](const TypeDomaine& ASemaines) { return ASemaines.Contient(semaine); }));
    maximum = std::max(maximum, nombre);
  }
  return maximum;
}

// Finds the courses that carry the need, the course itself or children of a parent, then raises
// the number of occurrences and collects the subjects for the constraints. It relies on the first
// count made by EvaluerRessourceNumero.
void TJeuDeContraintesCours::CalculerOccurrencesEtMatieres(const TypeDomaine& ADomaine,
                                                           const std::vector<uint32_t>* ASiennes) {
  TContexteContraintesCours& contexte = ContexteCours();
  const bool remplacer = contexte.OptionsEvaluation.Contient(oeAvecRessourceARemplacer);
  // In replacement mode the reference is the resource being replaced, since it is the one the
  // course holds. With number 0 there is none, and the evaluated candidate serves.
  const TypeRessourceContexte ressource = remplacer && contexte.RessourceARemplacer.Numero != 0
                                              ? contexte.RessourceARemplacer
                                              : contexte.RessourceAEvaluer;
  auto& cours = FCours;
  auto& relations = FRelations;
  const uint32_t numero = contexte.CoursAEvaluer.Numero;
  std::vector<uint32_t> concernes;
  // Three cases: a course that is not a parent stands for itself; a parent with no resource to
  // replace counts all its children; otherwise only the children that hold the resource count.
  if (contexte.CoursAEvaluerPlus.Parente != CoursPere) {
    concernes.push_back(numero);
  } else if (remplacer && contexte.RessourceARemplacer.Numero == 0) {
    concernes = cours.NumerosCoursFils(numero);
  } else {
    for (uint32_t fils : cours.NumerosCoursFils(numero))
      if (!relations.NumerosDeCoursEtRessource(fils, ressource.Genre, ressource.Numero).empty())
        concernes.push_back(fils);
  }
  auto* requetes = FBase.Requetes<TRequetesRessource>();
  const int32_t occurrences =
      requetes ? requetes->NombreDOccurences(ressource.Genre, ressource.Numero) : 1;
  // Both comparisons mean at least two. Without resource queries the number is 1, so no recount
  // takes place.
  const bool multiple = (ressource.Genre == Professeur && occurrences > 1) ||
                        (ressource.Genre == Salle && occurrences >= 2);
  for (uint32_t concerne : concernes) {
    if (remplacer) contexte.NumerosMatieresAEvaluer.Add(cours.NumeroMatiere(concerne));
    if (!multiple) continue;
    int32_t nombre = NbOccurrencesNecessaires(ressource.Genre, ressource.Numero, ADomaine);
    // There is nothing to take away, so the candidate comes on top of what the course already
    // uses: a count of 1 becomes 2.
    if (remplacer && contexte.RessourceARemplacer.Numero == 0) ++nombre;
    contexte.NbOccurrencesRessourceNecessaires =
        std::max(contexte.NbOccurrencesRessourceNecessaires, nombre);
  }
  // Only the subject constraints read them: where none applies to the resource, as none does
  // to a teacher, his courses are not walked for his subjects.
  if (!remplacer && MatieresAEvaluerLues(ADomaine))
    if (auto* deRessource = FBase.Requetes<TRequetesCoursDeRessource>())
      for (uint32_t matiere :
           deRessource
               ->MatieresDeRessource(contexte.DateEffet(), ressource.Genre, ressource.Numero,
                                     TypeEnsembleStatut{EnseignementNormal}, ADomaine,
                                     ressource.Genre == contexte.RessourceAEvaluer.Genre &&
                                             ressource.Numero == contexte.RessourceAEvaluer.Numero
                                         ? ASiennes
                                         : nullptr)
               .Items())
        contexte.NumerosMatieresAEvaluer.Add(matiere);
}

// Returns the relations, not the courses, that compete with the evaluated course for the resource.
// Candidates are gathered widely and then filtered by EstCousinAExclure; the result is sorted
// without duplicates.
std::vector<uint32_t> TJeuDeContraintesCours::CousinsDeRessource(
    TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine,
    const std::vector<uint32_t>* ASiennes, bool AJourEvalueSeul) {
  TContexteContraintesCours& contexte = ContexteCours();
  // A substitution run looks at cancelled, replacement, supervision and historical courses too,
  // and leaves it to the later filter to judge whether they occupy their weeks.
  const TypeEnsembleStatut statuts =
      contexte.PourSubstitut()
          ? TypeEnsembleStatut{EnseignementNormal, EnseignementRemplacement, EnseignementAnnule,
                               EnseignementPermanence, EnseignementHistorique}
          : TypeEnsembleStatut{EnseignementNormal};
  // The list is a member reused from one call to the next, so it must be emptied first or the
  // candidates of the previous resource would remain.
  TypeListeCardinalDomaine& candidats = FCandidatsCousins;
  candidats.Vider();
  RelationsCousinsDeRessource(FBase, contexte.DateEffet(), AGenre, ANumero, statuts, ADomaine,
                              false, candidats, ASiennes);
  // Parts of a class can share pupils without sharing a relation, so sibling courses are searched
  // by common pupils as well. This is limited to a class part in a child course, outside
  // substitutions and at a date that is not the annual one.
  if (EmpecherElevesEnCommunCoursFreres && !contexte.PourSubstitut() &&
      !contexte.DateEffet().EstAnnuel() && AGenre == PartieDivision &&
      contexte.CoursAEvaluerPlus.Parente == CoursFils)
    RelationsCousinsParElevesCommuns(FBase, ANumero, contexte.CoursAEvaluer.Numero, ADomaine,
                                     candidats);
  auto& relations = FRelations;
  // In the order of their numbers, each once: sorted at the end rather than kept in a tree, a
  // resource's cousins being listed on every evaluation.
  std::vector<uint32_t> gardes;
  auto& cours = FCours;
  const uint32_t parJour = contexte.InfoBase.PlacesParJour;
  for (const TypeCardinalDomaine& candidat : candidats) {
    if (!relations.ArticleExiste(candidat.Numero)) continue;
    const uint32_t numeroCours = relations.Donnees(candidat.Numero).NumeroCours;
    // The day read from the row, as the cousins' walk reads it, before the costlier tests.
    if (AJourEvalueSeul && (!cours.ArticleExiste(numeroCours) || parJour == 0 ||
                            !contexte.JourEstAEvaluer(
                                contexte.PlaceVraieCousin(cours.Donnees(numeroCours)) / parJour)))
      continue;
    // The weeks tested are those of the candidate, which can be fewer than those of the course.
    if (!EstCousinAExclure(numeroCours, candidat.Domaine)) gardes.push_back(candidat.Numero);
  }
  std::sort(gardes.begin(), gardes.end());
  // Removes neighbours only, hence the sort before it: 7, 3, 7 becomes 3, 7, 7 and then 3, 7.
  gardes.erase(std::unique(gardes.begin(), gardes.end()), gardes.end());
  return gardes;
}

// Weeks in which a place falls on a holiday, worked out at the first request and kept until the
// end of the run.
TypeDomaine TJeuDeContraintesCours::SemainesFermeesDePlace(uint32_t APlace,
                                                           TypeGenrePeriode APeriode) {
  // The cache is filled for substitution runs alone; elsewhere no week is closed.
  if (FCacheJoursFeries.empty()) return {};
  // A place beyond the week is brought back to the last entry, prepared with no weeks, so the
  // query is not made with an invalid place.
  const size_t position = std::min<size_t>(APlace, FCacheJoursFeries.size() - 1);
  TypeSemainesFermees& entree = FCacheJoursFeries[position];
  if (!entree.Calcule) {
    entree.Calcule = true;
    if (auto* feries = FBase.Requetes<TRequetesJourFerie>()) {
      TAssociationCardinalDomaine parFerie;
      // The query covers a single place over all the weeks of the run, and the weeks it returns
      // per holiday are joined below.
      feries->EstSurJourFerie(TypePlaceEtDuree{APlace, 1, APeriode, FDomainePourCache}, &parFerie,
                              false);
      uint32_t cle = 0;
      for (bool suite = parFerie.PremiereClef(cle); suite; suite = parFerie.ClefSuivante(cle))
        entree.Domaine.AjouterDomaine(parFerie.GetValeur(cle));
    }
  }
  return entree.Domaine;
}

// The first reason found excludes the cousin: missing course, status, absence over all its weeks,
// double count between parent and children, and last the tests of EstCousinIgnorable.
bool TJeuDeContraintesCours::EstCousinAExclure(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  TContexteContraintesCours& contexte = ContexteCours();
  auto& cours = FCours;
  if (!cours.ArticleExiste(ANumeroCours)) return true;
  const TypeCours& cousin = cours.Donnees(ANumeroCours);
  if (!contexte.PourSubstitut()) {
    if (cousin.StatutCours != EnseignementNormal) return true;
  } else if (cousin.StatutCours == EnseignementNormal ||
             cousin.StatutCours == EnseignementHistorique) {
    // Weeks in which the cousin does not really take place: those taken over by substitutions,
    // plus holidays. A cousin in weeks 1 to 4 that keeps 1 to 3 and has a holiday in week 3 is
    // absent in 3 and 4: it is excluded for weeks 3 to 4 but kept for 2 to 3.
    TypeDomaine absent;
    if (auto* substituts = FBase.Requetes<TRequetesSubstituts>())
      absent = cousin.DomaineCours - substituts->DomaineCoursHorsSubstitutions(ANumeroCours);
    absent.AjouterDomaine(SemainesFermeesDePlace(cours.PlaceReelle(cousin), cousin.Periode));
    if (ADomaine <= absent) return true;
  }
  // A heterogeneous parent is left out since its children carry the detail. With the optimisation
  // on, the opposite holds for a totally homogeneous parent: it is kept and its children are
  // dropped. The same occupation is thus not counted at both levels.
  if (EstCoursPereHeterogene(ANumeroCours, cousin)) return true;
  if (OptimiserCousinsPeresHomogenes && FOptimPere && FOptimPere->AvecOptimisationCoursPeres() &&
      cousin.Parente == CoursFils && FOptimPere->EstCoursTotalementHomogene(cousin.NumeroCoursPere))
    return true;
  return EstCousinIgnorable(ANumeroCours, cousin, ADomaine);
}

// The tests that depend on the evaluated course: its own family, the cousins to ignore, the state
// of placement, and the weeks in common.
bool TJeuDeContraintesCours::EstCousinIgnorable(uint32_t ANumeroCours, const TypeCours& ACousin,
                                                const TypeDomaine& ADomaine) const {
  const TContexteContraintesCours& contexte = ContexteCours();
  const uint32_t evalue = contexte.CoursAEvaluer.Numero;
  const uint32_t pere = ACousin.NumeroCoursPere;
  // A course does not compete with itself, nor a parent with its own children.
  if (ANumeroCours == evalue || (ACousin.Parente == CoursFils && pere == evalue)) return true;
  // The cousin is ignored only if all its weeks lie in the weeks to ignore. With weeks 1 to 3 to
  // ignore, a candidate in weeks 3 to 4 is kept whole. Naming a parent in the list also covers its
  // children.
  if (contexte.NumerosCousinsAIgnorer && ADomaine <= contexte.DomaineCousinAIgnorer &&
      (contexte.NumerosCousinsAIgnorer->Contient(ANumeroCours) ||
       (ACousin.Parente == CoursFils && contexte.NumerosCousinsAIgnorer->Contient(pere))))
    return true;
  const bool nonPlace = EstNonPlace(ACousin.Etat);
  if (contexte.CoursAEvaluerPlus.FilsDePereNonPlace) {
    // Only the siblings count for a child of an unplaced parent, placed or not.
    if (ACousin.Parente != CoursFils || pere != contexte.CoursAEvaluerPlus.NumeroPere) return true;
    // An unplaced sibling is kept at once, without the test on true weeks that ends the method.
    if (nonPlace) return false;
  } else if (nonPlace) {
    return true;
  }
  // The weeks asked for and the real weeks of the cousin must meet, otherwise it blocks nothing.
  return (ADomaine * contexte.DomaineVraiCousin(ACousin)).EstVide();
}

// Gives the costs the occupied places and the context the blocking places, before the constraints
// read either. It can return at once when neither is wanted.
void TJeuDeContraintesCours::PreparerCousins(const std::vector<uint32_t>& ACousins,
                                             const TypeDomaine& ADomaine) {
  TContexteContraintesCours& contexte = ContexteCours();
  const TypeOptionsEvaluation& options = contexte.OptionsEvaluation;
  auto& cours = FCours;
  auto& relations = FRelations;
  const bool enCout = options.Contient(oeAvecMeilleurePlace) &&
                      GenreEvalueEnCout(contexte.RessourceAEvaluer.Genre) && FEvaluationRessource;
  // Blocking places serve diagnostics, failure solutions, forced requests and parent courses. They
  // are not prepared when a resource is to be replaced or when the context does not manage them.
  const bool genants =
      (options.Contient(oeAvecDiagnostic) || options.Contient(oeAvecSolutionEchec) ||
       options.Contient(oeAvecPlacesGenantesForcees) ||
       contexte.CoursAEvaluerPlus.Parente == CoursPere) &&
      !options.Contient(oeAvecRessourceARemplacer) && contexte.GerePlacesOuCousinGenant();
  // Neither costs nor blocking places to prepare (a plain check of a course at its place): the
  // walk would only make each cousin current and put the rows back.
  if (!enCout && !genants) return;
  TCourantsRestaures courants;
  courants.Sauver(&cours);
  courants.Sauver(&relations);
  const bool fantomes = FOptimPere && FOptimPere->AvecOptimisationCoursPeres();
  const uint32_t parJour = contexte.InfoBase.PlacesParJour;
  for (uint32_t relation : ACousins) {
    if (!relations.ArticleExiste(relation)) continue;
    // The rows themselves: nothing below writes to either table.
    const TypeRelationCoursRessource& lien = relations.Donnees(relation);
    // Makes the cousin current, as the access to blocking places works on the current courses, and
    // skips a relation whose course no longer exists.
    if (!cours.Courant().Acceder(lien.NumeroCours)) continue;
    const TypeCours& cousin = cours.Donnees(lien.NumeroCours);
    const TypeDomaine domaine = ADomaine * contexte.DomaineVraiCousin(cousin);
    const uint32_t place = contexte.PlaceVraieCousin(cousin);
    // The last place is included: a cousin at place 12 with duration 2 occupies 12 to 13. A place
    // outside the week or a zero duration is skipped, as the end would otherwise fall before the
    // start or off the grid.
    if (enCout && place < contexte.InfoBase.PlacesParSemaine && cousin.Duree > 0)
      FEvaluationRessource->AjouterOccupation(place, place + cousin.Duree - 1, lien.NumeroCours,
                                              domaine, false);
    if (!genants || contexte.AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants(
                        relation, lien.NumeroCours))
      continue;
    // The course to blame: the cousin itself between siblings, otherwise its parent if it has one.
    // For cousin 21 of parent 20, a child of 20 names 21, and a course from another family names
    // 20.
    const uint32_t cible =
        cousin.NumeroCoursPere == contexte.CoursAEvaluerPlus.NumeroPere
            ? lien.NumeroCours
            : (cousin.NumeroCoursPere ? cousin.NumeroCoursPere : lien.NumeroCours);
    // A cousin on a day the run does not evaluate is left to the constraints that read its
    // places there, which the occupation, half-board, gap and presence constraints do not.
    if (parJour != 0 && !contexte.JourEstAEvaluer(place / parJour))
      contexte.DiffererPlacesGenantesPourRelationCoursCousinEtCoursNumero(relation, cible,
                                                                          fantomes);
    else
      contexte.RechercherPlacesGenantesPourRelationCoursCousinEtCoursNumero(lien, cible, fantomes);
  }
}

// Checks a course where it stands: its real place, and the requested weeks cut to those it has. A
// missing course raises an error at the first read.
void TJeuDeContraintesCours::DiagnosticCoursASaPlace(const TypeDateEffet& ADateEffet,
                                                     uint32_t ANumeroCours,
                                                     const TypeDomaine& ADomaine,
                                                     TValeursPlaces& AValeursPlaces,
                                                     const TypeDiagnostics& ADiagnosticsInactifs,
                                                     TypeModeAuto AModeAutomatique) {
  auto& cours = FCours;
  TypeCours ligne;
  cours.LireArticle(ANumeroCours, ligne);
  DiagnosticCoursAPlaceUnique(ADateEffet, ANumeroCours, ADomaine * ligne.DomaineCours,
                              cours.PlaceReelle(ligne), AValeursPlaces, ADiagnosticsInactifs,
                              nullptr, nullptr, AModeAutomatique, nullptr);
}

// Evaluates the course at one given place. The place, day and weeks are written in the context
// beforehand, because the common path keeps them in single place mode, except for a child of an
// unplaced parent, which loses its single place.
void TJeuDeContraintesCours::DiagnosticCoursAPlaceUnique(
    const TypeDateEffet& ADateEffet, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
    uint32_t APlace, TValeursPlaces& AValeursPlaces, const TypeDiagnostics& ADiagnosticsInactifs,
    TDiagnostics* AAvecDiagnostic, TDiagnostics* AAvecDiagAssoupli, TypeModeAuto AModeAutomatique,
    std::unique_ptr<TAssociationCardinalCardinal> ANbOccurrencesSallesNecessairesPrecalculees) {
  TContexteContraintesCours& contexte = ContexteCours();
  TypeCours ligne;
  FCours.LireArticle(ANumeroCours, ligne);
  contexte.CoursAEvaluer.PlaceUnique = APlace;
  // With 10 places a day, place 27 is on day 2, counting from 0. A day without places gives 0
  // instead of a division by zero.
  contexte.CoursAEvaluerPlus.JourUnique =
      contexte.InfoBase.PlacesParJour ? APlace / contexte.InfoBase.PlacesParJour : 0;
  // Keeps the weeks as asked; those given to the run are narrowed just below.
  contexte.CoursAEvaluerPlus.DomaineUnique = ADomaine;
  // A substitution run is limited to the potential weeks of the course, while the other runs leave
  // the choice of weeks to the domain calculation.
  const TypeDomaine domaine =
      contexte.PourSubstitut()
          ? ADomaine * ligne.DomainePotentiel
          : TDomainesPourCalcul::DomainePourEvaluationCours(FBase, ligne, ADomaine);
  AppliquerContraintesCoursNumero(
      ADateEffet, ANumeroCours, domaine, meEvaluerCoursPlaceUnique, AAvecDiagnostic,
      AAvecDiagAssoupli, ADiagnosticsInactifs, AValeursPlaces, std::vector<uint32_t>{0},
      TypeDomaine(), AModeAutomatique, std::move(ANbOccurrencesSallesNecessairesPrecalculees));
}

}  // namespace calvane
