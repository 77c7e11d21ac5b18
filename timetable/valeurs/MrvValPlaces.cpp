/*
 * Evaluates one course over a weekly grid, turning constraints into refused start places, costs,
 * recorded reasons and the courses in the way. Initialiser opens a run by clearing the tables and
 * refusing the starts that overrun a day; constraints then call the public operations, which work
 * out starts and weeks and hand each one to a Brut primitive. The primitives update the tables,
 * the per-week reasons and the diagnostic collector together, so they have to stay in step.
 * Refusals that manage a blue range first empty the just-refused tables, then write, then have
 * NotifierPlageBleue read back what they wrote. ValiderSurContexte closes the run and makes the
 * result reusable, until InvaliderSaufCours or the next Initialiser withdraws it.
 */
#include "timetable/valeurs/MrvValPlaces.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "timetable/contexte/MrvPreContrainte.h"
#include "timetable/domaines/SemainesDuDomaine.h"
#include "timetable/traces/TraceCalculateur.h"
#include "timetable/valeurs/ReserveVI.h"
#include "timetable/valeurs/ValeursIntermediaires.h"

namespace calvane {

namespace {

// Highest cause MarquerDiagnostic stores in the per-place reasons. A larger cause still takes
// effect on the grid and still reaches the collector; it is only absent from DiagnosticsALaPlace.
constexpr uint32_t kDernierDiagnosticEcrit = 79;

// Reasons that concern the place itself: their blue range is the whole range.
bool CauseDeLaPlace(uint32_t ACause) {
  // For these causes NotifierPlageBleue skips the comparison with the just-refused starts and
  // reports the full set of weeks it was given. A cause that depends on where the course starts
  // must stay out of this list, or places would be reported for weeks in which a covering start
  // was not refused.
  switch (ACause) {
    case DiagIndisponibiliteSoupleClasse:
    case DiagIndisponibiliteSoupleProf:
    case DiagIndisponibiliteSoupleSalle:
    case DiagIndisponibiliteSoupleCours:
    case DiagIndisponibiliteCours:
    case DiagChoixSemaineCours:
    case DiagIndisponibiliteDureRessource:
    case DiagPeriodeCloturee:
    case DiagIndisponibiliteEtablissement:
      return true;
    default:
      return false;
  }
}

}  // namespace

TValeursPlaces::TValeursPlaces(const TypeInfoGrilleCalcul& AInfosBase)
    : TValeursHebdoParPlacePlus(AInfosBase),
      FPlacesImpossibles(AInfosBase.PlacesParSemaine),
      FPlacesSuspectes(AInfosBase.PlacesParSemaine),
      FPlacesJusteImpossibles(AInfosBase.PlacesParSemaine),
      FPlacesJusteSuspectes(AInfosBase.PlacesParSemaine),
      FDiagnosticsParPlace(AInfosBase.PlacesParSemaine),
      FDiagnosticsEcrits(AInfosBase.PlacesParSemaine, 0),
      FGenantsParPlace(static_cast<int32_t>(AInfosBase.PlacesParSemaine)),
      FGenantsCollectifsParPlace(static_cast<int32_t>(AInfosBase.PlacesParSemaine)) {
  // One past the last place index, used as the mark for a result that is not limited to a single
  // place; EstValidePourCoursSurPlaceUnique tests for this same number.
  CoursEvalue.PlaceUnique = AInfosBase.PlacesParSemaine;
}

TValeursPlaces::~TValeursPlaces() {
  // Counter grids still borrowed go back to the reserve rather than keep
  // pointing at a freed grid.
  for (TValeursIntermediaires* vi : FValeursIntermediairesPretees) vi->Detacher();
}

// Starts a run on a clean grid. The tables are emptied and the collectors installed before the
// day-end refusals at the bottom, because those refusals already write to both. Neither the
// context nor the collectors are owned here: the grid keeps plain pointers.
void TValeursPlaces::Initialiser(TContexteContraintes* AContexte, TDiagnostics* ADiagnostics,
                                 TDiagnostics* ADiagsAssouplis, const TypeDomaine& ADomaine,
                                 bool AAvecSurDiagnostic) {
  Vider();
  FPlacesImpossibles.Vider();
  FPlacesSuspectes.Vider();
  FPlacesJusteImpossibles.Vider();
  FPlacesJusteSuspectes.Vider();
  FGenantsParPlace.Vider();
  FGenantsCollectifsParPlace.Vider();
  // Only places flagged in FDiagnosticsEcrits are cleared, so code that writes
  // FDiagnosticsParPlace directly must set the flag too; otherwise its reasons would leak into the
  // next run.
  for (size_t place = 0; place < FDiagnosticsParPlace.size(); ++place)
    if (FDiagnosticsEcrits[place] != 0) {
      FDiagnosticsParPlace[place].fill(TypeDiagnostics());
      FDiagnosticsEcrits[place] = 0;
    }
  Contexte = AContexte;
  FDiagnostics = ADiagnostics;
  FDiagsAssouplis = ADiagsAssouplis;
  // Off at the start of each run. ActiverSurdiagnostic can switch it on later, but only when
  // AAvecSurDiagnostic was passed here.
  FAvecSurdiagnostic = false;
  FAvecSurdiagnosticSiActif = AAvecSurDiagnostic;
  if (ADiagnostics && AContexte) {
    ADiagnostics->Initialiser(AContexte->ContexteDiagnostics());
    // The collector receives the addresses of the context's fields rather than their present
    // values, so the context has to stay alive for as long as the collector may read through them.
    ADiagnostics->SuivreRessourceEvaluee(&AContexte->RessourceAEvaluer.Genre,
                                         &AContexte->RessourceAEvaluer.Numero);
  }
  // Number 0 means no valid result. The real number is written by ValiderSurContexte, so a run
  // that stops halfway is not taken for a finished one. The weeks are stored now because the
  // context does not supply them at that point.
  CoursEvalue.Numero = 0;
  CoursEvalue.Domaine = ADomaine;
  CoursEvalue.DiagnosticsNonAppliques = TypeDiagnostics();
  // A course may not start where it would run past the end of its day. A
  // stored duration of 0 leaves nothing out of the grid.
  const uint32_t duree = AContexte ? AContexte->CoursAEvaluer.Duree : 0;
  const uint32_t parJour = FInfoBase.PlacesParJour;
  // A course of one place fits at any start of the day, and without a context the duration counts
  // as 0, so neither has anything to refuse.
  if (duree <= 1 || parJour == 0) return;
  // The last duree - 1 places of a day cannot hold a start. With 10 places per day and a duration
  // of 3, this is 2, so day 0 refuses places 8 and 9 and day 1 refuses 18 and 19. The cap covers
  // courses longer than a day: a duration of 15 gives 10, the whole day, where 14 would reach into
  // the day before and wrap below zero on day 0.
  const uint32_t horsGrille = std::min(duree - 1, parJour);
  for (uint32_t jour = 0; jour < FInfoBase.JoursParSemaine; ++jour) {
    const uint32_t fin = (jour + 1) * parJour - 1;
    const uint32_t debut = fin + 1 - horsGrille;
    // The blue range is left out here, so the just-refused tables are not emptied between these
    // calls; they accumulate until the next operation that clears them.
    for (uint32_t place = debut; place <= fin && place < NombrePlaces(); ++place)
      InterdirePlace(ADomaine, place, DiagHorsGrille, DiagnoPourCours, false);
  }
}

void TValeursPlaces::SetContrainteViolable(TViolable* /*AViolable*/) {
  FContrainteViolable = nullptr;
}

// Adds a cause to the reasons of one week at one place. DiagAucun, causes above the stored limit,
// invalid weeks and places outside the grid are ignored silently, so the primitives can call it
// without checking first.
void TValeursPlaces::MarquerDiagnostic(int32_t ASemaine, uint32_t APlace, uint32_t ACauseDiagno) {
  if (ACauseDiagno == DiagAucun || ACauseDiagno > kDernierDiagnosticEcrit ||
      !SemaineValide(ASemaine) || APlace >= FDiagnosticsParPlace.size())
    return;
  FDiagnosticsEcrits[APlace] = 1;
  // Weeks are numbered from 1 and the array from 0: week 1 is stored at index 0 and week 52 at
  // index 51.
  InclureDiagnostic(FDiagnosticsParPlace[APlace][static_cast<size_t>(ASemaine - 1)], ACauseDiagno);
}

// Changes the value and records the reason, but leaves the impossible and suspect tables alone, so
// Possible gives the same answer before and after. The value is added first because the trace
// prints the result.
void TValeursPlaces::IncrementerSemaineBrut(int32_t ASemaine, uint32_t APlace,
                                            uint32_t ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                            int32_t AValeur) {
  IncrementerValeur(ASemaine, APlace, AValeur);
  MarquerDiagnostic(ASemaine, APlace, ACauseDiagno);
  if (TraceActive(tcEvaluationIncrementVP))
    TracerLigne("          incrément %p place %u sem %u val %d résultat %d diag %s",
                static_cast<const void*>(this), APlace, static_cast<uint32_t>(ASemaine), AValeur,
                GetValeur(ASemaine, APlace), std::string(TexteDiagnostic(ACauseDiagno)).c_str());
  if (FDiagnostics) FDiagnostics->Ajouter(ASemaine, APlace, ACauseDiagno, AGenreDiagno, 0, 0, 0);
}

void TValeursPlaces::IncrementerDomaineBrut(const TypeDomaine& ADomaine, uint32_t APlace,
                                            uint32_t ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                            int32_t AValeur) {
  // Besides saving work, this return keeps the collector from receiving a reason that applies to
  // no week.
  if (ADomaine.EstVide()) return;
  IncrementerValeur(ADomaine, APlace, AValeur);
  PourChaqueSemaineDuDomaine(
      ADomaine, [&](int32_t ASemaine) { MarquerDiagnostic(ASemaine, APlace, ACauseDiagno); });
  if (TraceActive(tcEvaluationIncrementVP))
    TracerLigne("          incrément %p place %u dom %s val %d résultatMin %d diag %s",
                static_cast<const void*>(this), APlace, ADomaine.ToString().c_str(), AValeur,
                GetValeurMoyenneSurDomaine(ADomaine, APlace),
                std::string(TexteDiagnostic(ACauseDiagno)).c_str());
  if (FDiagnostics) FDiagnostics->Ajouter(ADomaine, APlace, ACauseDiagno, AGenreDiagno, 0, 0, 0);
}

// Files the courses in the way under one of two tables. A single number, such as {12}, goes to
// FGenantsParPlace as the one course responsible; several, such as {12, 15}, go one by one to the
// collective table, so that none of them is presented as the sole cause.
void TValeursPlaces::EnregistrerGenants(const TypeArgsEtendus& AArgs, uint32_t APlace,
                                        const TypeDomaine& ADomaine, uint32_t ACauseDiagno) {
  if (!AArgs.Genants.NonVide()) return;
  // Only the two occupied causes mark the course as directly in the way; under any other cause it
  // is recorded as indirect.
  const bool direct = ACauseDiagno == DiagOccupe || ACauseDiagno == DiagOccupeVerrouilleDure;
  const std::vector<uint32_t> numeros = AArgs.Genants.Numeros();
  const int32_t place = static_cast<int32_t>(APlace);
  if (numeros.size() == 1) {
    FGenantsParPlace.AjouterGenant(numeros[0], place, ADomaine, direct);
    return;
  }
  for (uint32_t numero : numeros)
    FGenantsCollectifsParPlace.AjouterGenant(numero, place, ADomaine, direct);
}

// Base of the week refusals, overridable by a relaxed grid. Here a refused week enters the
// impossible and suspect tables alike, so in this grid the two receive the same weeks. The answer
// is true for a valid week and place even if that week was already refused, so it does not signal
// a change.
bool TValeursPlaces::InterdireSemaineBrut(int32_t ASemaine, uint32_t APlace, uint32_t ACauseDiagno,
                                          TypeGenreDiagnostic AGenreDiagno,
                                          const TypeArgsEtendus& AArgs) {
  if (APlace >= NombrePlaces() || !SemaineValide(ASemaine)) return false;
  FPlacesImpossibles.Ajouter(ASemaine, APlace);
  FPlacesSuspectes.Ajouter(ASemaine, APlace);
  // These two tables hold the refusals of the current operation only, while the two above
  // accumulate over the run. NotifierPlageBleue depends on that difference.
  FPlacesJusteImpossibles.Ajouter(ASemaine, APlace);
  FPlacesJusteSuspectes.Ajouter(ASemaine, APlace);
  MarquerDiagnostic(ASemaine, APlace, ACauseDiagno);
  // The courses in the way are stored by set of weeks, so the single week is wrapped in a set.
  EnregistrerGenants(AArgs, APlace, DomaineDeSemaine(ASemaine), ACauseDiagno);
  if (FDiagnostics)
    FDiagnostics->Ajouter(ASemaine, APlace, ACauseDiagno, AGenreDiagno, AArgs.Mat1, AArgs.Mat2,
                          AArgs.PartieLieeGenante);
  if (TraceActive(tcEvaluationInterdiction))
    TracerLigne("         !interdiction %p place %u sem %u diag %s  mats %u/%u",
                static_cast<const void*>(this), APlace, static_cast<uint32_t>(ASemaine),
                std::string(TexteDiagnostic(ACauseDiagno)).c_str(), AArgs.Mat1, AArgs.Mat2);
  return true;
}

// Same steps as the week form, for a set of weeks at one start. The set handed back is the one
// received, including weeks that earlier refusals had already covered.
TypeDomaine TValeursPlaces::InterdireDomaineBrut(const TypeDomaine& ADomaine, uint32_t APlace,
                                                 uint32_t ACauseDiagno,
                                                 TypeGenreDiagnostic AGenreDiagno,
                                                 const TypeArgsEtendus& AArgs) {
  if (ADomaine.EstVide() || APlace >= NombrePlaces()) return ADomaine;
  FPlacesImpossibles.Ajouter(ADomaine, APlace);
  FPlacesSuspectes.Ajouter(ADomaine, APlace);
  FPlacesJusteImpossibles.Ajouter(ADomaine, APlace);
  FPlacesJusteSuspectes.Ajouter(ADomaine, APlace);
  PourChaqueSemaineDuDomaine(
      ADomaine, [&](int32_t ASemaine) { MarquerDiagnostic(ASemaine, APlace, ACauseDiagno); });
  EnregistrerGenants(AArgs, APlace, ADomaine, ACauseDiagno);
  if (FDiagnostics)
    FDiagnostics->Ajouter(ADomaine, APlace, ACauseDiagno, AGenreDiagno, AArgs.Mat1, AArgs.Mat2,
                          AArgs.PartieLieeGenante);
  if (TraceActive(tcEvaluationInterdiction))
    TracerLigne("         !interdiction %p place %u dom %s diag %s  mats %u/%u",
                static_cast<const void*>(this), APlace, ADomaine.ToString().c_str(),
                std::string(TexteDiagnostic(ACauseDiagno)).c_str(), AArgs.Mat1, AArgs.Mat2);
  return ADomaine;
}

void TValeursPlaces::IncrementerPlace(int32_t ASemaine, uint32_t APlace, int32_t AValeur,
                                      uint32_t ACauseDiagno, TypeGenreDiagnostic AGenreDiagno) {
  IncrementerSemaineBrut(ASemaine, APlace, ACauseDiagno, AGenreDiagno, AValeur);
}

void TValeursPlaces::IncrementerPlace(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur,
                                      uint32_t ACauseDiagno, TypeGenreDiagnostic AGenreDiagno) {
  IncrementerDomaineBrut(ADomaine, APlace, ACauseDiagno, AGenreDiagno, AValeur);
}

// Turns a range of occupied places into the starts concerned and adds the value at each.
// CalculerDebuts leaves the starts in the member FDebuts, which its next call may overwrite, so
// nothing in the loop may call it again. The result is false on both paths, as an increment
// refuses nothing.
bool TValeursPlaces::Incrementer(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                 const TMasqueCours* AMasque, int32_t AValeur,
                                 const TTableauDomaine* AExclus, uint32_t ACauseDiagno,
                                 TypeGenreDiagnostic AGenreDiagno) {
  if (!CalculerDebuts(ADebut, AFin, ADuree, AMasque, AExclus, DomaineDeSemaine(ASemaine),
                      mpPremierDecalage))
    return false;
  for (uint32_t debut : FDebuts)
    IncrementerSemaineBrut(ASemaine, debut, ACauseDiagno, AGenreDiagno, AValeur);
  return false;
}

bool TValeursPlaces::Incrementer(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                 uint32_t ADuree, const TMasqueCours* AMasque, int32_t AValeur,
                                 const TTableauDomaine* AExclus, uint32_t ACauseDiagno,
                                 TypeGenreDiagnostic AGenreDiagno) {
  if (!CalculerDebuts(ADebut, AFin, ADuree, AMasque, AExclus, ADomaine, mpPremierDecalage))
    return false;
  // FDebuts and FSemainesDebut go in pairs: entry i of the second holds the weeks that apply to
  // start i. They can differ from ADomaine, so passing ADomaine here would charge weeks that do
  // not concern that start.
  for (size_t i = 0; i < FDebuts.size(); ++i)
    IncrementerDomaineBrut(FSemainesDebut[i], FDebuts[i], ACauseDiagno, AGenreDiagno, AValeur);
  return false;
}

void TValeursPlaces::IncrementerSurPlace(const TypeDomaine& ADomaine, uint32_t APlace,
                                         uint32_t ADuree, const TMasqueCours* AMasque,
                                         int32_t AValeur, uint32_t ACauseDiagno,
                                         TypeGenreDiagnostic AGenreDiagno) {
  // The range is reduced to one occupied place, with no excluded weeks. It is still converted to
  // starts, so the value may land on several starts that cover APlace, unlike IncrementerPlace,
  // which writes to the given start alone.
  Incrementer(ADomaine, APlace, APlace, ADuree, AMasque, AValeur, nullptr, ACauseDiagno,
              AGenreDiagno);
}

// Marks the beginning of a new refusal operation. The refusals accumulated over the run are
// untouched.
void TValeursPlaces::ViderJusteRefuses() {
  FPlacesJusteImpossibles.Vider();
  FPlacesJusteSuspectes.Vider();
}

// Refuses exactly the start APlace, with no conversion from occupied places. The order matters:
// clear the just-refused tables, refuse, then notify, since the notification reads what the
// refusal has just written.
bool TValeursPlaces::InterdirePlace(int32_t ASemaine, uint32_t APlace, uint32_t ACauseDiagno,
                                    TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                                    const TGenants& AGenants, uint32_t APourMat1,
                                    uint32_t APourMat2, uint32_t APartieLieeGenante) {
  if (ACauseDiagno == DiagAucun) return false;
  if (AGererPlageBleue) ViderJusteRefuses();
  // The leading 0 fills the Integer field, which the primitives of this grid do not read.
  const TypeArgsEtendus args{0, APourMat1, APourMat2, AGenants, APartieLieeGenante};
  const bool refuse = InterdireSemaineBrut(ASemaine, APlace, ACauseDiagno, AGenreDiagno, args);
  // The 0 passed as duration makes NotifierPlageBleue use the duration of the course under
  // evaluation.
  if (FDiagnostics && AGererPlageBleue)
    NotifierPlageBleue(DomaineDeSemaine(ASemaine), APlace, APlace, 0, ACauseDiagno, AGenreDiagno);
  return refuse;
}

// Week-set form of the refusal above. With DiagAucun it returns an empty set before touching the
// just-refused tables, so those of the previous operation remain readable.
TypeDomaine TValeursPlaces::InterdirePlace(const TypeDomaine& ADomaine, uint32_t APlace,
                                           uint32_t ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                           bool AGererPlageBleue, const TGenants& AGenants,
                                           uint32_t APourMat1, uint32_t APourMat2,
                                           uint32_t APartieLieeGenante) {
  if (ACauseDiagno == DiagAucun) return TypeDomaine();
  if (AGererPlageBleue) ViderJusteRefuses();
  const TypeArgsEtendus args{0, APourMat1, APourMat2, AGenants, APartieLieeGenante};
  const TypeDomaine refusees =
      InterdireDomaineBrut(ADomaine, APlace, ACauseDiagno, AGenreDiagno, args);
  if (FDiagnostics && AGererPlageBleue)
    NotifierPlageBleue(ADomaine, APlace, APlace, 0, ACauseDiagno, AGenreDiagno);
  return refusees;
}

bool TValeursPlaces::Interdire(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                               const TMasqueCours* AMasque, const TTableauDomaine* AExclus,
                               uint32_t ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                               bool AGererPlageBleue, const TGenants& AGenants, uint32_t APourMat1,
                               uint32_t APourMat2, uint32_t APartieLieeGenante) {
  if (ACauseDiagno == DiagAucun || AFin < ADebut) return false;
  if (AGererPlageBleue) ViderJusteRefuses();
  // Becomes true once any start is refused. In the loop the refusal call stands to the left of the
  // ||, so it runs for each start; with the operands swapped, the first success would stop all
  // later starts from being refused.
  bool refuse = false;
  const TypeArgsEtendus args{0, APourMat1, APourMat2, AGenants, APartieLieeGenante};
  if (CalculerDebuts(ADebut, AFin, ADuree, AMasque, AExclus, DomaineDeSemaine(ASemaine),
                     mpPremierDecalage))
    for (uint32_t debut : FDebuts)
      refuse = InterdireSemaineBrut(ASemaine, debut, ACauseDiagno, AGenreDiagno, args) || refuse;
  // Sent even if no start was found. For a cause tied to the place itself, the range is still
  // reported with all its weeks.
  if (FDiagnostics && AGererPlageBleue)
    NotifierPlageBleue(DomaineDeSemaine(ASemaine), ADebut, AFin, ADuree, ACauseDiagno,
                       AGenreDiagno);
  return refuse;
}

// Refuses each start on its own weeks and returns the union of what the primitive reports. If
// start 4 is refused in weeks 1 to 3 and start 5 in weeks 3 to 6, the result is weeks 1 to 6,
// which does not mean that each start was refused in all of them.
TypeDomaine TValeursPlaces::Interdire(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                      uint32_t ADuree, const TMasqueCours* AMasque,
                                      const TTableauDomaine* AExclus, uint32_t ACauseDiagno,
                                      TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                                      const TGenants& AGenants, uint32_t APourMat1,
                                      uint32_t APourMat2, uint32_t APartieLieeGenante) {
  TypeDomaine refusees;
  if (ACauseDiagno == DiagAucun || AFin < ADebut) return refusees;
  if (AGererPlageBleue) ViderJusteRefuses();
  const TypeArgsEtendus args{0, APourMat1, APourMat2, AGenants, APartieLieeGenante};
  if (CalculerDebuts(ADebut, AFin, ADuree, AMasque, AExclus, ADomaine, mpPremierDecalage))
    for (size_t i = 0; i < FDebuts.size(); ++i)
      refusees.AjouterDomaine(
          InterdireDomaineBrut(FSemainesDebut[i], FDebuts[i], ACauseDiagno, AGenreDiagno, args));
  if (FDiagnostics && AGererPlageBleue)
    NotifierPlageBleue(ADomaine, ADebut, AFin, ADuree, ACauseDiagno, AGenreDiagno);
  return refusees;
}

bool TValeursPlaces::InterdireSurPlace(int32_t ASemaine, uint32_t APlace, uint32_t ADuree,
                                       const TMasqueCours* AMasque, uint32_t ACauseDiagno,
                                       TypeGenreDiagnostic AGenreDiagno, const TGenants& AGenants) {
  // Always manages the blue range, so calling this also discards the just-refused weeks of the
  // previous operation.
  return Interdire(ASemaine, APlace, APlace, ADuree, AMasque, nullptr, ACauseDiagno, AGenreDiagno,
                   true, AGenants);
}

TypeDomaine TValeursPlaces::InterdireSurPlace(const TypeDomaine& ADomaine, uint32_t APlace,
                                              uint32_t ADuree, const TMasqueCours* AMasque,
                                              uint32_t ACauseDiagno,
                                              TypeGenreDiagnostic AGenreDiagno,
                                              const TGenants& AGenants) {
  return Interdire(ADomaine, APlace, APlace, ADuree, AMasque, nullptr, ACauseDiagno, AGenreDiagno,
                   true, AGenants);
}

// Computes the weeks for the one start APlace and refuses only there, while the notification still
// receives the full range ADebut to AFin and the original weeks. If the start has no week
// concerned, nothing is refused, but the just-refused tables have been emptied all the same.
TypeDomaine TValeursPlaces::InterdireAuDebut(uint32_t APlace, const TypeDomaine& ADomaine,
                                             uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                             const TMasqueCours* AMasque, uint32_t ACauseDiagno,
                                             TypeGenreDiagnostic AGenreDiagno) {
  TypeDomaine refusees;
  if (ACauseDiagno == DiagAucun || AFin < ADebut) return refusees;
  ViderJusteRefuses();
  const TypeDomaine semaines =
      SemainesDuDebut(APlace, ADebut, AFin, ADuree, AMasque, nullptr, ADomaine, mpPremierDecalage);
  if (!semaines.EstVide())
    refusees = InterdireDomaineBrut(semaines, APlace, ACauseDiagno, AGenreDiagno, {});
  if (FDiagnostics) NotifierPlageBleue(ADomaine, ADebut, AFin, ADuree, ACauseDiagno, AGenreDiagno);
  return refusees;
}

// Gives the same final state as calling InterdireAuDebut place after place, but with a single
// refusal when the steps cannot be told apart. Any change to InterdireAuDebut has to be mirrored
// in the grouped path below.
void TValeursPlaces::InterdireAuDebutPlaceParPlace(
    uint32_t APlace, const std::vector<TypeDomaine>& ASemainesParPlace, uint32_t APremiere,
    uint32_t ADuree, const TMasqueCours* AMasque, uint32_t ACauseDiagno,
    TypeGenreDiagnostic AGenreDiagno) {
  if (ACauseDiagno == DiagAucun) return;
  // Each refusal at one start marks its weeks and tells the collectors of them, which both
  // add up; what differs is the blue range of each place, the trace of each refusal and a
  // relaxed grid's weighing: with any of them, each place is refused on its own.
  const bool sansPlages = !FDiagnostics || (FDiagnostics->SansPlages() &&
                                            (!FDiagsAssouplis || FDiagsAssouplis->SansPlages()));
  if (!sansPlages || !RefusCumulables() || TraceActive(tcEvaluationInterdiction)) {
    // The slow path, one complete operation per place. Empty entries are skipped without shifting
    // the others: entry i always belongs to place APremiere + i.
    for (uint32_t i = 0; i < ASemainesParPlace.size(); ++i)
      if (!ASemainesParPlace[i].EstVide())
        InterdireAuDebut(APlace, ASemainesParPlace[i], APremiere + i, APremiere + i, ADuree,
                         AMasque, ACauseDiagno, AGenreDiagno);
    return;
  }
  // Tells apart a call where every entry is empty, which must leave the just-refused tables as
  // they were, from one whose entries lead to no refused week, which must still empty them as the
  // slow path would.
  bool unePlace = false;
  TypeDomaine toutes;
  TypeDomaine dernieres;
  for (uint32_t i = 0; i < ASemainesParPlace.size(); ++i) {
    if (ASemainesParPlace[i].EstVide()) continue;
    unePlace = true;
    // Overwritten on each turn so that it ends with the weeks of the last non-empty entry. If
    // three entries yield weeks 1 to 3, nothing, and weeks 3 to 5, then toutes ends as 1 to 5 and
    // dernieres as 3 to 5: one refusal covers 1 to 5, and the just-refused tables are afterwards
    // cut back to 3 to 5.
    dernieres = SemainesDuDebut(APlace, APremiere + i, APremiere + i, ADuree, AMasque, nullptr,
                                ASemainesParPlace[i], mpPremierDecalage);
    toutes.AjouterDomaine(dernieres);
  }
  if (!unePlace) return;
  ViderJusteRefuses();
  if (toutes.EstVide()) return;
  InterdireDomaineBrut(toutes, APlace, ACauseDiagno, AGenreDiagno, {});
  // When the last weeks equal the union, the refusal has already left the right content in the
  // tables. The place is checked because the lines below write to them directly, without the
  // primitive's own bounds test.
  if (dernieres == toutes || APlace >= NombrePlaces()) return;
  // The refusal of each place emptied the ones just refused before it: the last one's weeks
  // alone stay, which the intermediate values read.
  ViderJusteRefuses();
  // The last entry can yield no week although earlier ones did; the just-refused tables then stay
  // empty, as the last separate refusal would have left them.
  if (dernieres.EstVide()) return;
  FPlacesJusteImpossibles.Ajouter(dernieres, APlace);
  FPlacesJusteSuspectes.Ajouter(dernieres, APlace);
}

// Refuses the starts of the range other than ADebut, which stays available to the course. It does
// not empty the just-refused tables, so its refusals add to what they hold.
void TValeursPlaces::InterdireSurPlageCoursPermutable(const TypeDomaine& ADomaine, uint32_t ADebut,
                                                      uint32_t AFin, uint32_t ADuree,
                                                      const TMasqueCours* AMasque,
                                                      uint32_t ACauseDiagno,
                                                      TypeGenreDiagnostic AGenreDiagno) {
  if (ADomaine.EstVide() || ACauseDiagno == DiagAucun) return;
  if (CalculerDebuts(ADebut, AFin, ADuree, AMasque, nullptr, ADomaine, mpPremierDecalage, true))
    for (size_t i = 0; i < FDebuts.size(); ++i)
      if (FDebuts[i] != ADebut)
        InterdireDomaineBrut(FSemainesDebut[i], FDebuts[i], ACauseDiagno, AGenreDiagno, {});
  // The range is recorded in one piece with all of ADomaine, without comparing it with the refused
  // starts as NotifierPlageBleue does.
  if (FDiagnostics)
    FDiagnostics->AjouterPourPlage(ADomaine, ADebut, AFin, ACauseDiagno, AGenreDiagno);
}

// Works out, for each occupied place, the weeks in which the current operation refused every start
// that would cover it. It has to run after the refusals and before the next ViderJusteRefuses.
void TValeursPlaces::NotifierPlageBleue(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                        uint32_t ADuree, uint32_t ACauseDiagno,
                                        TypeGenreDiagnostic AGenreDiagno) {
  if (ADomaine.EstVide() || !FDiagnostics) return;
  // Neither collector keeps a range at one place: nothing to work out for them.
  if (FDiagnostics->SansPlages() && (!FDiagsAssouplis || FDiagsAssouplis->SansPlages())) return;
  // The context is gone after ValiderSurContexte; a single place is then assumed.
  const uint32_t duree = ADuree != 0 ? ADuree : (Contexte ? Contexte->CoursAEvaluer.Duree : 1);
  for (uint32_t place = ADebut; place <= AFin; ++place) {
    // Both sets begin with all the weeks and can only shrink. If no start is examined, because the
    // cause concerns the place or because BornesDebuts finds none, they are reported whole.
    TypeDomaine impossibles = ADomaine;
    TypeDomaine suspectes = ADomaine;
    uint32_t premier = 0;
    uint32_t dernier = 0;
    if (!CauseDeLaPlace(ACauseDiagno) && BornesDebuts(place, place, duree, premier, dernier))
      for (uint32_t debut = premier; debut <= dernier; ++debut) {
        // A two-place course covers place 5 from start 4 or start 5. With weeks 1 to 10 asked,
        // start 4 just refused in weeks 1 to 4 and start 5 in weeks 3 to 6, only weeks 3 and 4
        // remain: in the others one of the two starts was not refused by this operation.
        impossibles.Intersecter(FPlacesJusteImpossibles.GetDomaine(debut));
        suspectes.Intersecter(FPlacesJusteSuspectes.GetDomaine(debut));
      }
    FDiagnostics->AjouterPourPlage(impossibles, place, place, ACauseDiagno, AGenreDiagno);
    // Only weeks that are suspect without being impossible go to the second collector, so no week
    // is reported to both. The primitives of this grid write both tables alike, which leaves this
    // difference empty; it can hold weeks when a derived grid writes them differently.
    if (FDiagsAssouplis)
      FDiagsAssouplis->AjouterPourPlage(suspectes - impossibles, place, place, ACauseDiagno,
                                        AGenreDiagno);
  }
}

bool TValeursPlaces::Possible(int32_t ASemaine, uint32_t APlace) const {
  return APlace < NombrePlaces() && !FPlacesImpossibles.GetDomaine(APlace).Contient(ASemaine);
}

// Requires all the weeks to be free: one refused week in common with ADomaine is enough to answer
// false.
bool TValeursPlaces::Possible(const TypeDomaine& ADomaine, uint32_t APlace) const {
  return !ADomaine.EstVide() && APlace < NombrePlaces() &&
         FPlacesImpossibles.GetDomaine(APlace).EstDisjoint(ADomaine);
}

// Reads the suspect table instead of the impossible one. A place outside the grid answers true
// here, whereas Possible answers false, so the two cannot be swapped without checking the place
// first.
bool TValeursPlaces::PossibleSansAssouplissement(const TypeDomaine& ADomaine,
                                                 uint32_t APlace) const {
  return APlace >= NombrePlaces() || FPlacesSuspectes.GetDomaine(APlace).EstDisjoint(ADomaine);
}

// Merges the reasons of the requested weeks into one set, so the result no longer says which week
// a reason came from.
TypeDiagnostics TValeursPlaces::DiagnosticsALaPlace(uint32_t APlace,
                                                    const TypeDomaine& ADomaine) const {
  TypeDiagnostics diagnostics;
  if (APlace >= FDiagnosticsParPlace.size()) return diagnostics;
  PourChaqueSemaineDuDomaine(ADomaine, [&](int32_t ASemaine) {
    diagnostics += FDiagnosticsParPlace[APlace][static_cast<size_t>(ASemaine - 1)];
  });
  // When both reasons are present only the missing service is reported. The removal is made on the
  // returned copy; the stored reasons keep both.
  if (diagnostics.Contient(DiagDemiPensionPasDeService))
    diagnostics.Exclure(DiagDemiPensionMaximaDepasses);
  return diagnostics;
}

// Ends the run: the number, single place and inactive diagnostics are copied out of the context
// before the pointer is dropped, since later validity checks need them. Called without a context,
// it leaves the description of the result unchanged.
void TValeursPlaces::ValiderSurContexte() {
  if (Contexte) {
    CoursEvalue.Numero = Contexte->CoursAEvaluer.Numero;
    CoursEvalue.PlaceUnique = Contexte->CoursAEvaluer.PlaceUnique;
    CoursEvalue.DiagnosticsNonAppliques = Contexte->DiagnosticsInactifs();
  }
  Contexte = nullptr;
}

// Resetting the number is enough to invalidate the result; the tables keep their content until the
// next Initialiser.
void TValeursPlaces::InvaliderSaufCours(uint32_t ANumeroCoursPlace) {
  if (CoursEvalue.Numero != ANumeroCoursPlace) CoursEvalue.Numero = 0;
}

// Tells whether the stored result can answer a new request without another run. The course must be
// the same, the same diagnostics must be left out, and the evaluated weeks must include those
// requested.
bool TValeursPlaces::EstValidePourCoursSurPlaceUnique(
    uint32_t ANumeroCoursAEvaluer, const TypeDomaine& ADomaine,
    const TypeDomaine& ADomaineCalculateur, const TypeDiagnostics& ADiagnosticsNonAppliques,
    uint32_t APlaceUnique) const {
  // A context still attached means a run has not been closed. If it is for another course, the
  // tables may already hold that course's refusals.
  const bool autreRunEnCours =
      Contexte != nullptr && Contexte->CoursAEvaluer.Numero != ANumeroCoursAEvaluer;
  // Only weeks shared with the calculator's own set count: a request for weeks 1 to 10 under a
  // calculator limited to 1 to 5 needs just 1 to 5 evaluated. A result for the whole grid serves
  // any place, while a single-place result serves that place only.
  return CoursEvalue.Numero != 0 && CoursEvalue.Numero == ANumeroCoursAEvaluer &&
         (ADomaine * ADomaineCalculateur) <= CoursEvalue.Domaine &&
         CoursEvalue.DiagnosticsNonAppliques == ADiagnosticsNonAppliques &&
         (CoursEvalue.PlaceUnique == FInfoBase.PlacesParSemaine ||
          CoursEvalue.PlaceUnique == APlaceUnique) &&
         !autreRunEnCours;
}

// Copies a result, not a run: the context and the collectors of this grid stay its own, and the
// just-refused tables are emptied because they describe an operation of the moment.
void TValeursPlaces::Copier(const TValeursPlaces& ASource) {
  FPlacesImpossibles.Copier(ASource.FPlacesImpossibles);
  FPlacesSuspectes.Copier(ASource.FPlacesSuspectes);
  ViderJusteRefuses();
  // The smaller of the two sizes limits the copy, so grids with different numbers of places do not
  // read or write past their end.
  const size_t places = std::min(FDiagnosticsParPlace.size(), ASource.FDiagnosticsParPlace.size());
  std::copy_n(ASource.FDiagnosticsParPlace.begin(), places, FDiagnosticsParPlace.begin());
  // Every copied place is flagged, even if its reasons are empty, so that the next Initialiser
  // clears it.
  std::fill_n(FDiagnosticsEcrits.begin(), places, 1);
  FGenantsParPlace.Copier(ASource.FGenantsParPlace);
  FGenantsCollectifsParPlace.Copier(ASource.FGenantsCollectifsParPlace);
  const size_t valeurs = std::min(FValeurs.size(), ASource.FValeurs.size());
  std::copy_n(ASource.FValeurs.begin(), valeurs, FValeurs.begin());
  // The values were written straight into the array, so the weeks they cover have to be declared
  // separately.
  NoterSemainesEcrites(ASource.SemainesEcrites());
  CoursEvalue = ASource.CoursEvalue;
  NombreJoursASucrer = ASource.NombreJoursASucrer;
  PourNbRessources = ASource.PourNbRessources;
}

// Brings over the result of one place for the weeks of ADomaine, and does nothing if either grid
// lacks that place. CoursEvalue is not changed, so the validity of this grid stays as it was.
void TValeursPlaces::CopierValeursDe(const TValeursPlaces& ASource, const TypeDomaine& ADomaine,
                                     uint32_t APlace) {
  if (APlace >= NombrePlaces() || APlace >= ASource.NombrePlaces()) return;
  // One value is read for the whole set and written to all its weeks, so differences between weeks
  // in the source are not carried over.
  SetValeurSurDomaine(ADomaine, APlace, ASource.GetValeurMoyenneSurDomaine(ADomaine, APlace));
  // Weeks outside ADomaine keep their state and those inside take the source's. With weeks 1 to 4
  // refused here, ADomaine 3 to 6 and weeks 5 to 8 refused in the source, the result is weeks 1,
  // 2, 5 and 6.
  FPlacesImpossibles.SetDomaine(APlace,
                                (FPlacesImpossibles.GetDomaine(APlace) - ADomaine) +
                                    (ASource.FPlacesImpossibles.GetDomaine(APlace) * ADomaine));
  FPlacesSuspectes.SetDomaine(APlace, (FPlacesSuspectes.GetDomaine(APlace) - ADomaine) +
                                          (ASource.FPlacesSuspectes.GetDomaine(APlace) * ADomaine));
  FDiagnosticsParPlace[APlace] = ASource.FDiagnosticsParPlace[APlace];
  FDiagnosticsEcrits[APlace] = 1;
  FGenantsParPlace.CopierALaPlace(ASource.FGenantsParPlace, static_cast<int32_t>(APlace));
  FGenantsCollectifsParPlace.CopierALaPlace(ASource.FGenantsCollectifsParPlace,
                                            static_cast<int32_t>(APlace));
  NombreJoursASucrer = ASource.NombreJoursASucrer;
  PourNbRessources = ASource.PourNbRessources;
}

// Lends a counter grid, taken from the reserve if it finds one for this grid, otherwise created
// and handed to it. The reserve owns the object; the list here only remembers what must be
// detached before this grid disappears.
TValeursIntermediaires* TValeursPlaces::InstancierValeursIntermediaires() {
  TReserveVI& reserve = TReserveVI::Instance();
  TValeursIntermediaires* vi = reserve.ChercherInstance(*this);
  if (!vi) vi = reserve.AjouterInstance(std::make_unique<TValeursIntermediaires>(*this));
  FValeursIntermediairesPretees.push_back(vi);
  return vi;
}

// Takes the caller's pointer by reference and sets it to null, so the caller cannot go on using a
// grid that has been given back. A null pointer is accepted and ignored.
void TValeursPlaces::LibererValeursIntermediaires(TValeursIntermediaires*& AVI) {
  if (!AVI) return;
  AVI->Detacher();
  std::erase(FValeursIntermediairesPretees, AVI);
  AVI = nullptr;
}

// The borrowed grids are detached and forgotten before the reserve is emptied; in the reverse
// order the loop could go through pointers to freed objects. The reserve is shared by the whole
// process, so this reaches beyond the grids lent to this object.
void TValeursPlaces::ViderValeursIntermediaires() {
  for (TValeursIntermediaires* vi : FValeursIntermediairesPretees) vi->Detacher();
  FValeursIntermediairesPretees.clear();
  TReserveVI::Instance().Vider();
}

}  // namespace calvane
