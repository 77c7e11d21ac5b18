/*
 * Turns a constraint's refusal of a place into a recorded potential violation and, where the
 * relaxation allows it, into an accepted but suspect place. SetContrainteViolable opens this path;
 * the two raw prohibitions then go through EvaluerAssouplissement, which records the violation,
 * and SemainesAssouplies, which judges it against the base's existing violations. Released weeks
 * end in Accepter, the others in the base class prohibition. The violations are kept in one list
 * per place, cleared by Initialiser and Copier, and read through a single cursor. The grid also
 * owns the counters it lends, and reuses them once detached.
 */
#include "timetable/violations/MrvValeursPlacesAssouplies.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/grille/ParametresGrille.h"
#include "timetable/assouplissements/MrvAssouplissement.h"
#include "timetable/contexte/MrvPreContrainte.h"
#include "timetable/traces/TraceCalculateur.h"
#include "timetable/violations/MrvGestionViolation.h"
#include "timetable/violations/MrvValeursIntermediairesAssouplies.h"

namespace calvane {

namespace {

TypeInfoGrilleCalcul InfoGrille(TBaseXiMrv& ABase) {
  const TParametresGrille* grille = ABase.Blocs().Grille;
  return grille ? grille->GetInfoGrilleCalcul() : TypeInfoGrilleCalcul{};
}

// Null when the base has no violation manager; SemainesAssouplies then releases nothing, unless
// Copier later takes the set of another relaxed grid.
TJeuDAssouplissements* AssouplissementsDeBase(TBaseXiMrv& ABase) {
  TGestionViolationsBase* gestion = TGestionViolationsBase::De(ABase);
  return gestion ? gestion->Assouplissements() : nullptr;
}

}  // namespace

// The three ranges rely on the order of the diagnostic enumeration: a value inserted between two
// bounds becomes violable without any change here.
bool EstDiagnosticViolable(uint32_t ADiagnostic) {
  return (ADiagnostic >= DiagMaximumHoraireRessourceJourneeAB &&
          ADiagnostic <= DiagMatieresIncompatiblesDeuxJours) ||
         (ADiagnostic >= DiagMaximumHoraireMatiereJourneeAB &&
          ADiagnostic <= DiagMaximumHoraireMatiereMatinOuSoirQ) ||
         (ADiagnostic >= DiagPoidsPedagogiquesJournee &&
          ADiagnostic <= DiagSitesIncompatiblesDureeTrajet) ||
         ADiagnostic == DiagDemiPensionPasDeService || ADiagnostic == DiagPicOccupation ||
         ADiagnostic == DiagOrdreHebdo || ADiagnostic == DiagJoursEcourtesGarantis ||
         ADiagnostic == DiagEnchainementImposeJournee ||
         ADiagnostic == DiagEnchainementImposeDemiJournee;
}

TValeursPlacesAssouplies::TValeursPlacesAssouplies(TBaseXiMrv& ABase)
    : TValeursPlacesAssouplies(ABase, AssouplissementsDeBase(ABase)) {}

// One violation list per place of the week, a size that nothing here changes afterwards; the
// methods that take a place ignore one beyond it.
TValeursPlacesAssouplies::TValeursPlacesAssouplies(TBaseXiMrv& ABase,
                                                   TJeuDAssouplissements* AAssouplissements)
    : TValeursPlaces(InfoGrille(ABase)),
      FBase(ABase),
      FAssouplissements(AAssouplissements),
      FViolations(InfoGrille(ABase).PlacesParSemaine) {}

TValeursPlacesAssouplies::~TValeursPlacesAssouplies() {
  FContrainteViolable = nullptr;
  FAssouplissements = nullptr;
  ViderViolations();
  ViderValeursIntermediaires();
}

// Lends a counter that the grid goes on owning through FReserve. One that is attached to no grid
// is free for reuse; otherwise the reserve grows by one.
TValeursIntermediaires* TValeursPlacesAssouplies::InstancierValeursIntermediaires() {
  TValeursIntermediairesAssouplies* libre = nullptr;
  for (const auto& vi : FReserve)
    if (!vi->ValeursPlaces()) {
      libre = vi.get();
      break;
    }
  if (!libre) {
    FReserve.push_back(std::make_unique<TValeursIntermediairesAssouplies>(*this));
    libre = FReserve.back().get();
  }
  libre->Attacher(*this);
  FValeursIntermediairesPretees.push_back(libre);
  return libre;
}

void TValeursPlacesAssouplies::ViderValeursIntermediaires() {
  if (TraceActive(tcProfilage))
    Tracer("UReserveVIAssouplie.Count avant clear = " + std::to_string(FReserve.size()));
  // The lent list holds plain pointers into FReserve, so the counters are detached and forgotten
  // before the reserve destroys them.
  for (TValeursIntermediaires* vi : FValeursIntermediairesPretees) vi->Detacher();
  FValeursIntermediairesPretees.clear();
  FReserve.clear();
}

void TValeursPlacesAssouplies::ViderViolations() {
  for (auto& liste : FViolations) liste.clear();
  // A walk under way ends here, because the violations it was reading are gone; the lists
  // themselves stay, one per place.
  FParcoursActif = false;
}

void TValeursPlacesAssouplies::Initialiser(TContexteContraintes* AContexte,
                                           TDiagnostics* ADiagnostics,
                                           TDiagnostics* ADiagsAssouplis,
                                           const TypeDomaine& ADomaine, bool AAvecSurDiagnostic) {
  // Cleared before the base class initialises, so a prohibition raised in there would take the
  // plain path instead of being judged against the constraint of the previous evaluation.
  FContrainteViolable = nullptr;
  TValeursPlaces::Initialiser(AContexte, ADiagnostics, ADiagsAssouplis, ADomaine,
                              AAvecSurDiagnostic);
  ViderViolations();
}

// Keeps the constraint for relaxation when its diagnostic is violable and the manager is either
// active or asked to retain potential violations. With retention alone, violations are recorded
// but SemainesAssouplies releases no week, so places are still forbidden. Other cases, null
// included, are left to the base class.
void TValeursPlacesAssouplies::SetContrainteViolable(TViolable* AViolable) {
  const TGestionViolationsBase* gestion = TGestionViolationsBase::De(FBase);
  const bool retenir =
      gestion && (gestion->GestionActive() || gestion->RetenirViolationsPotentielles());
  if (AViolable && EstDiagnosticViolable(AViolable->DiagnosticPourViolation()) && retenir)
    FContrainteViolable = AViolable;
  else
    TValeursPlaces::SetContrainteViolable(AViolable);
}

void TValeursPlacesAssouplies::Copier(const TValeursPlaces& ASource) {
  TValeursPlaces::Copier(ASource);
  // A relaxation set already held is kept; the source's is taken only to fill a gap. The
  // violations are not copied, and those recorded here are dropped.
  if (!FAssouplissements)
    if (const auto* source = dynamic_cast<const TValeursPlacesAssouplies*>(&ASource))
      FAssouplissements = source->FAssouplissements;
  ViderViolations();
}

// Starts the grid's only cursor, so a second walk begun before the first ends takes its place. A
// place out of range gives null at once. The pointers returned remain the grid's, and clearing the
// place's list ends their life.
const TViolationPotentielle* TValeursPlacesAssouplies::PremiereViolationALaPlace(uint32_t APlace) {
  FParcoursActif = APlace < FViolations.size();
  FPlaceParcours = APlace;
  FIndiceParcours = 0;
  return ViolationSuivanteMemePlace();
}

const TViolationPotentielle* TValeursPlacesAssouplies::ViolationSuivanteMemePlace() {
  if (!FParcoursActif) return nullptr;
  const auto& liste = FViolations[FPlaceParcours];
  while (FIndiceParcours < liste.size()) {
    const TViolationPotentielle* violation = liste[FIndiceParcours++].get();
    if (violation) return violation;
  }
  return nullptr;
}

// Moves ownership: the violations held here for the place are destroyed, and the source's list is
// left empty. If the source has no such place, this one ends up empty.
void TValeursPlacesAssouplies::TransfererViolationsDe(TValeursPlacesAssouplies& ASource,
                                                      uint32_t APlace) {
  if (APlace >= FViolations.size()) return;
  FViolations[APlace].clear();
  if (APlace < ASource.FViolations.size()) FViolations[APlace].swap(ASource.FViolations[APlace]);
}

size_t TValeursPlacesAssouplies::NombreViolationsALaPlace(uint32_t APlace) const {
  return APlace < FViolations.size() ? FViolations[APlace].size() : 0;
}

// Takes ownership in every case. The violation is first cut down to ADomaine and dropped if no
// week remains; if it can merge with one already listed, that one gains its weeks and the new
// object is destroyed on return. A caller must therefore not read the object after handing it
// over.
void TValeursPlacesAssouplies::AjouterViolationALaPlace(
    const TypeDomaine& ADomaine, uint32_t APlace,
    std::unique_ptr<TViolationPotentielle> AViolation) {
  if (!AViolation || APlace >= FViolations.size()) return;
  AViolation->RestreindreDomaine(ADomaine);
  if (AViolation->Domaine().EstVide()) return;
  auto& liste = FViolations[APlace];
  for (auto& existante : liste)
    if (existante->EstFusionnableAvec(*AViolation)) {
      existante->EtendreDomaine(AViolation->Domaine());
      return;
    }
  liste.push_back(std::move(AViolation));
}

uint32_t TValeursPlacesAssouplies::CoursEvalueNumero() const {
  // 0 tells the manager's queries to leave no course out.
  return Contexte ? Contexte->CoursAEvaluer.Numero : 0;
}

// Returns the weeks of ADomaine on which the violation may be accepted. The tests here are all or
// nothing; only the counter at the end can refuse single weeks. FContrainteViolable must be set,
// as it is read without a check.
TypeDomaine TValeursPlacesAssouplies::SemainesAssouplies(const TypeDomaine& ADomaine,
                                                         const TViolationPotentielle& AViolation,
                                                         const TypeDeltaSeuilViolation& ADelta,
                                                         uint32_t APlace) {
  TGestionViolationsBase* gestion = TGestionViolationsBase::De(FBase);
  if (!FAssouplissements || !gestion || !gestion->GestionActive()) return {};
  TAssouplissement* assouplissement = FAssouplissements->Element(AViolation);
  if (!assouplissement) return {};
  // No forced violation is ever set on this server.
  const int32_t forcees = 0;
  int32_t autorisees = forcees;
  if (FAssouplissements->JeuActif && assouplissement->GetActif())
    autorisees = std::max(forcees, assouplissement->GetNbViolationsAutoriseesParRessource());
  else if (autorisees <= 0)
    return {};
  const TypeIdentiteViolation& identite = AViolation.Identite();
  const TypeDomaine semaines = AViolation.Domaine() * ADomaine;
  const uint32_t cours = CoursEvalueNumero();
  // The course being evaluated is left out, so its own recorded violations do not count against
  // it. With 2 allowed, 1 similar violation lets the evaluation go on and 2 end it; with 0 allowed
  // it ends here at once.
  if (gestion->NombreDeViolationsSemblables(identite, semaines, cours) >= autorisees) return {};
  // Limits how many different diagnostics one resource may have violated; 0 means no limit, and
  // the count is skipped.
  const uint32_t maxGenres =
      FBase.Blocs().Calculateur ? FBase.Blocs().Calculateur->GetMaxContraintesParRessource() : 0;
  int32_t genres = 0;
  if (maxGenres > 0) {
    // The set joins the diagnostics already on record for the resource, the one being judged and
    // those pending at this place for the same resource. One met twice counts once: with a limit
    // of 2, one on record, this one and a different pending one make 3 and are refused, while a
    // pending one equal to that on record leaves 2 and passes.
    TypeDiagnostics violes = gestion->DiagnosticsViolesPourRessource(
        identite.FGenreRessource, identite.FNumeroRessource, semaines, cours);
    violes.Inclure(static_cast<TypeDiagnostic>(identite.FDiagnostic));
    if (APlace < FViolations.size())
      for (const auto& autre : FViolations[APlace])
        if (autre.get() != &AViolation && autre->ConcerneLaMemeRessourceQue(identite))
          violes.Inclure(static_cast<TypeDiagnostic>(autre->Identite().FDiagnostic));
    for (size_t d = 0; d < kNombreDiagnostics; ++d)
      if (violes.Contient(static_cast<TypeDiagnostic>(d))) ++genres;
  }
  TypeDomaine relachees = ADomaine;
  if (!FAssouplissements->JeuActif || (maxGenres > 0 && genres > static_cast<int32_t>(maxGenres)) ||
      gestion->ViolationSemblableMemesJours(identite, semaines, cours) ||
      !assouplissement->ConditionEnPlus(identite))
    relachees = {};
  if (!ADelta.FRespecte && !assouplissement->DansSeuilPlus(ADelta)) relachees = {};
  // Set only while a counter is running its decrement. A refusal that does not come from a counter
  // finds null here, and the released weeks stand as they are.
  auto* responsable = dynamic_cast<TValeursIntermediairesAssouplies*>(
      FContrainteViolable->ValeursIntermediairesResponsable);
  if (relachees.EstVide() || !responsable) return relachees;
  // Comes last because it lowers thresholds: calling it before the other tests have passed would
  // change the counter for weeks that are then refused.
  return responsable->RestreindreParReincrement(relachees, APlace, {});
}

// Records the potential violation whether or not any week is then released. AIncrement is filled
// by the constraint and is what Accepter adds to the value of the released weeks.
TypeDomaine TValeursPlacesAssouplies::EvaluerAssouplissement(const TypeDomaine& ADomaine,
                                                             uint32_t APlace, int32_t& AIncrement) {
  TypePreViolation pre;
  TypeDeltaSeuilViolation delta;
  FContrainteViolable->SurRequeteViolation(pre, delta, AIncrement);
  std::unique_ptr<TViolationPotentielle> violation = InstancierViolation(FBase, pre);
  // Kept for its address alone: after the move below, the object may have been merged into another
  // and destroyed.
  TViolationPotentielle& potentielle = *violation;
  const TypeDiagnostic diagnostic = static_cast<TypeDiagnostic>(pre.FIdentite.FDiagnostic);
  AjouterViolationALaPlace(ADomaine, APlace, std::move(violation));
  // The merged one (or this one) is what the relaxation is judged on; a
  // violation without a week here relaxes nothing.
  const TViolationPotentielle* juge = nullptr;
  if (APlace < FViolations.size())
    for (const auto& v : FViolations[APlace])
      if (v.get() == &potentielle || IdentitesEgales(v->Identite(), pre.FIdentite)) juge = v.get();
  if (!juge) return {};
  const TypeDomaine relachees = SemainesAssouplies(ADomaine, *juge, delta, APlace);
  if (!relachees.EstVide() && TraceActive(tcEvaluationInterdiction))
    TracerLigne("         !assouplissement %p place %u dom %s diag %s",
                static_cast<const void*>(this), APlace, relachees.ToString().c_str(),
                std::string(TexteDiagnostic(diagnostic)).c_str());
  return relachees;
}

// Records the violation at the other starting places concerned, without judging any relaxation or
// forbidding anything.
void TValeursPlacesAssouplies::ViolationDelocalisee(int32_t ASemaine, uint32_t ADebut,
                                                    uint32_t AFin, uint32_t ADuree,
                                                    const TMasqueCours* AMasque,
                                                    const TTableauDomaine* AExclus,
                                                    uint32_t /*ACauseDiagno*/,
                                                    TypeGenreDiagnostic /*AGenreDiagno*/) {
  const TypeDomaine semaine = DomaineDeSemaine(ASemaine);
  if (!CalculerDebuts(ADebut, AFin, ADuree, AMasque, AExclus, semaine, mpPremierDecalage)) return;
  // Walks a copy, so that a new computation of FDebuts during the loop cannot disturb it.
  const std::vector<uint32_t> debuts = FDebuts;
  for (uint32_t place : debuts) {
    // A place already suspect for that week is passed over.
    if (!FContrainteViolable || PlacesSuspectes(place).Contient(ASemaine)) continue;
    TypePreViolation pre;
    TypeDeltaSeuilViolation delta;
    int32_t increment = 0;
    FContrainteViolable->SurRequeteViolation(pre, delta, increment);
    AjouterViolationALaPlace(semaine, place, InstancierViolation(FBase, pre));
  }
}

// The accepted place stays usable but is marked: it gets the diagnostic, a changed value and both
// suspect flags. The relaxed diagnostic is reported only when the caller gave both diagnostic
// collections to the grid.
void TValeursPlacesAssouplies::Accepter(const TypeDomaine& ADomaine, uint32_t APlace,
                                        int32_t AIncrement, uint32_t ACauseDiagno,
                                        TypeGenreDiagnostic AGenreDiagno,
                                        const TypeArgsEtendus& AArgs) {
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    if (ADomaine.Contient(semaine)) MarquerDiagnostic(semaine, APlace, ACauseDiagno);
  IncrementerValeur(ADomaine, APlace, AIncrement);
  FPlacesSuspectes.Ajouter(ADomaine, APlace);
  FPlacesJusteSuspectes.Ajouter(ADomaine, APlace);
  if (FDiagnostics && FDiagsAssouplis)
    FDiagsAssouplis->Ajouter(ADomaine, APlace, ACauseDiagno, AGenreDiagno, AArgs.Mat1, AArgs.Mat2);
}

bool TValeursPlacesAssouplies::InterdireSemaineBrut(int32_t ASemaine, uint32_t APlace,
                                                    uint32_t ACauseDiagno,
                                                    TypeGenreDiagnostic AGenreDiagno,
                                                    const TypeArgsEtendus& AArgs) {
  // Both the kept constraint and the cause of this refusal must be violable; a refusal for another
  // cause goes straight to the plain prohibition even while a violable constraint is set.
  if (FContrainteViolable && EstDiagnosticViolable(ACauseDiagno) && APlace < NombrePlaces() &&
      SemaineValide(ASemaine)) {
    TypeDomaine semaine;
    semaine.AjouterSemaine(ASemaine);
    int32_t increment = 0;
    const TypeDomaine relachees = EvaluerAssouplissement(semaine, APlace, increment);
    if (!relachees.EstVide()) {
      // What was released lies within this one week, so a result that is not empty means the whole
      // week.
      Accepter(semaine, APlace, increment, ACauseDiagno, AGenreDiagno, AArgs);
      return true;
    }
  }
  return TValeursPlaces::InterdireSemaineBrut(ASemaine, APlace, ACauseDiagno, AGenreDiagno, AArgs);
}

// Evaluates the domain once, then splits it. If weeks 5, 6 and 7 are refused and the counter has
// week 6 closed at this place, 5 and 7 may be released: 6 goes to the base class prohibition, and
// 5 and 7 are accepted with the same increment. The result comes from the prohibited part alone.
TypeDomaine TValeursPlacesAssouplies::InterdireDomaineBrut(const TypeDomaine& ADomaine,
                                                           uint32_t APlace, uint32_t ACauseDiagno,
                                                           TypeGenreDiagnostic AGenreDiagno,
                                                           const TypeArgsEtendus& AArgs) {
  if (ADomaine.EstVide()) return {};
  if (!FContrainteViolable || !EstDiagnosticViolable(ACauseDiagno) || APlace >= NombrePlaces())
    return TValeursPlaces::InterdireDomaineBrut(ADomaine, APlace, ACauseDiagno, AGenreDiagno,
                                                AArgs);
  int32_t increment = 0;
  const TypeDomaine relachees = EvaluerAssouplissement(ADomaine, APlace, increment);
  const TypeDomaine interdites = ADomaine - relachees;
  TypeDomaine resultat;
  if (!interdites.EstVide())
    resultat =
        TValeursPlaces::InterdireDomaineBrut(interdites, APlace, ACauseDiagno, AGenreDiagno, AArgs);
  if (!relachees.EstVide())
    Accepter(relachees, APlace, increment, ACauseDiagno, AGenreDiagno, AArgs);
  return resultat;
}

}  // namespace calvane
