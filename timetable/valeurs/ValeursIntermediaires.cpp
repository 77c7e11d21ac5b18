/*
 * Keeps a counter per week and start place, lowers it as places become occupied, and forbids the
 * place in the attached TValeursPlaces when the counter gives out. A counter is either a number
 * compared with a threshold in FSeuils, or a set of bits that fails on becoming empty. The
 * public-style operations share one path: Commencer checks the attachment, CalculerDebuts lists
 * the starts concerned, a "Brut" method updates each one and forbids it if needed, and
 * NotifierPlageBleue closes the operation. Values must be initialised before they are set, since
 * initialising puts the thresholds back to 1.
 */
#include "timetable/valeurs/ValeursIntermediaires.h"

#include <cstdio>
#include <string>

#include "timetable/domaines/SemainesDuDomaine.h"
#include "timetable/traces/TraceCalculateur.h"
#include "timetable/valeurs/CumulParPlace.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

// The grid is held by plain pointer and not owned, so it must outlive the attachment. FSeuils has
// the same number of places as the counters, so one week and place index serves both.
TValeursIntermediaires::TValeursIntermediaires(TValeursPlaces& AValeursPlaces)
    : TValeursHebdoParPlacePlus(AValeursPlaces.InfoBase()),
      FValeursPlaces(&AValeursPlaces),
      FSeuils(AValeursPlaces.InfoBase().PlacesParSemaine) {}

// Must run before CalculerDebuts, which reads FAvecSurdiagnostic to decide whether exclusions
// apply. A detached instance answers false and the callers return without changing a counter.
// ViderJusteRefuses runs before any counter moves, and callers test the same flag before the
// closing notification, so the two calls frame one operation.
bool TValeursIntermediaires::Commencer(bool AGererPlageBleue) {
  if (!FValeursPlaces) return false;
  // The walk follows the grid's over-diagnosis.
  FAvecSurdiagnostic = FValeursPlaces->AvecSurdiagnostic();
  if (AGererPlageBleue) FValeursPlaces->ViderJusteRefuses();
  return true;
}

// A value set below the threshold pulls the threshold down with it, so a counter that starts out
// short is only reported when it gets worse. After SetValeur with -1 the threshold is -1: standing
// at -1 passes, and a decrement of 1 gives -2, which fails. Setting 2 leaves a threshold of 1
// alone.
void TValeursIntermediaires::SetValeur(int32_t ASemaine, uint32_t APlace, int32_t AVal) {
  TValeursHebdoParPlace::SetValeur(ASemaine, APlace, AVal);
  if (AVal < FSeuils.GetValeur(ASemaine, APlace)) FSeuils.SetValeur(ASemaine, APlace, AVal);
}

void TValeursIntermediaires::SetValeurSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace,
                                                 int32_t AVal) {
  TValeursHebdoParPlace::SetValeurSurDomaine(ADomaine, APlace, AVal);
  if (!ADomaine.EstVide() && AVal < FSeuils.GetValeurMaxSurDomaine(ADomaine, APlace))
    FSeuils.SetValeurSurDomaine(ADomaine, APlace, AVal);
}

// Unlike SetValeur, this does not lower the threshold to the given value. A counter initialised to
// 0 is therefore already below its threshold of 1, and its next decrement can report a violation.
void TValeursIntermediaires::InitialiserValeurs(int32_t AValeur, const TypeDomaine& ADomaine) {
  TValeursHebdoParPlace::InitialiserValeurs(AValeur, ADomaine);
  FSeuils.InitialiserValeurs(1, ADomaine);
}

// Same rule as InitialiserValeurs for a single place: the value is written through the base class
// and the threshold returns to 1, whatever earlier values had lowered it to. A place outside the
// grid is ignored.
void TValeursIntermediaires::InitialiserValeursALaPlace(int32_t AValeur,
                                                        const TypeDomaine& ADomaine,
                                                        uint32_t APlace) {
  if (APlace >= NombrePlaces()) return;
  PourChaqueSemaineDuDomaine(ADomaine, [&](int32_t ASemaine) {
    TValeursHebdoParPlace::SetValeur(ASemaine, APlace, AValeur);
    FSeuils.SetValeur(ASemaine, APlace, 1);
  });
}

int32_t TValeursIntermediaires::GetSeuil(int32_t ASemaine, uint32_t APlace) const {
  return FSeuils.GetValeur(ASemaine, APlace);
}

// Adds bits to those already present on each place from ADebut to AFin inclusive, stopping at the
// end of the grid. The base SetValeur is used so that FSeuils stays untouched; a pattern with the
// top bit set reads as a negative number and would otherwise lower the threshold.
void TValeursIntermediaires::IncrementerBits(int32_t ASemaine, uint32_t ADebut, uint32_t AFin,
                                             uint32_t AValeur) {
  if (AValeur == 0) return;
  for (uint32_t place = ADebut; place <= AFin && place < NombrePlaces(); ++place)
    TValeursHebdoParPlace::SetValeur(
        ASemaine, place, static_cast<int32_t>(GetValeurBits(ASemaine, place) | AValeur));
}

// The overrun is the distance below 1: a value of 0 gives 1, and -3 gives 4. With
// DiviserLesDepassements, positive overruns are divided by 4 rounding up, so 1 to 4 give 1 and 5
// gives 2. kValeurInfinie goes through the same division.
int32_t TValeursIntermediaires::ValeurDepassement(int32_t ASemaine, uint32_t APlace) const {
  const int32_t valeur = GetValeur(ASemaine, APlace);
  const int32_t depassement = valeur < kValeurMinimale ? kValeurInfinie : 1 - valeur;
  return DiviserLesDepassements ? (depassement - 1) / 4 + 1 : depassement;
}

// The counter is lowered in every case, even when the answer is false. With a threshold of 1,
// going from 2 to 1 passes and from 1 to 0 fails. A week already in PlacesJusteImpossibles for
// this place is not reported again. A true answer also guarantees that FValeursPlaces is set,
// which the callers rely on before using it.
bool TValeursIntermediaires::DecrementerEtTester(int32_t ASemaine, uint32_t APlace,
                                                 int32_t AValeur) {
  IncrementerValeur(ASemaine, APlace, -AValeur);
  return GetValeur(ASemaine, APlace) < GetSeuil(ASemaine, APlace) && FValeursPlaces &&
         !FValeursPlaces->PlacesJusteImpossibles(APlace).Contient(ASemaine);
}

// Updates exactly the place given, with no walk over starts and no exclusions or mask; callers
// settle those first. The place is forbidden for this week only when the test fails, with the
// cause and the blocking items carried in AArgs.
bool TValeursIntermediaires::DecrementerSemaineBrut(int32_t ASemaine, uint32_t APlace,
                                                    uint32_t ACauseDiagno,
                                                    TypeGenreDiagnostic AGenreDiagno,
                                                    const TypeArgsEtendus& AArgs) {
  const bool viole = DecrementerEtTester(ASemaine, APlace, AArgs.Integer);
  if (TraceActive(tcEvaluationDecrementVI))
    TracerLigne("          décrément VI %p place %u sem %d val %d résultat %d diag %s",
                static_cast<const void*>(this), APlace, ASemaine, AArgs.Integer,
                GetValeur(ASemaine, APlace), std::string(TexteDiagnostic(ACauseDiagno)).c_str());
  if (viole)
    FValeursPlaces->InterdirePlace(ASemaine, APlace, ACauseDiagno, AGenreDiagno, false,
                                   AArgs.Genants, AArgs.Mat1, AArgs.Mat2, AArgs.PartieLieeGenante);
  return viole;
}

// Each week has its own counter and is tested alone, but the failing weeks are gathered so that
// InterdirePlace is called once for all of them. The answer holds only those weeks, which may be
// fewer than ADomaine.
TypeDomaine TValeursIntermediaires::DecrementerDomaineBrut(const TypeDomaine& ADomaine,
                                                           uint32_t APlace, uint32_t ACauseDiagno,
                                                           TypeGenreDiagnostic AGenreDiagno,
                                                           const TypeArgsEtendus& AArgs) {
  TypeDomaine violees;
  PourChaqueSemaineDuDomaine(ADomaine, [&](int32_t ASemaine) {
    if (DecrementerEtTester(ASemaine, APlace, AArgs.Integer)) violees.AjouterSemaine(ASemaine);
  });
  if (TraceActive(tcEvaluationDecrementVI))
    TracerLigne("          décrément VI %p place %u dom %s val %d résultatMin %d diag %s",
                static_cast<const void*>(this), APlace, ADomaine.ToString().c_str(), AArgs.Integer,
                GetValeurMoyenneSurDomaine(ADomaine, APlace),
                std::string(TexteDiagnostic(ACauseDiagno)).c_str());
  if (!violees.EstVide())
    FValeursPlaces->InterdirePlace(violees, APlace, ACauseDiagno, AGenreDiagno, false,
                                   AArgs.Genants, AArgs.Mat1, AArgs.Mat2, AArgs.PartieLieeGenante);
  return violees;
}

// Fails only on the step from some bits to none, without using FSeuils or PlacesJusteImpossibles.
// From $6, removing $2 leaves $4 and passes; removing $4 then leaves 0 and fails; removing more
// from 0 is not reported again. A failure does not imply an attached grid here, so the caller must
// have checked it, as Commencer does.
bool TValeursIntermediaires::DecrementerBitsSemaineBrut(int32_t ASemaine, uint32_t APlace,
                                                        uint32_t ACauseDiagno,
                                                        TypeGenreDiagnostic AGenreDiagno,
                                                        uint32_t ABits) {
  const uint32_t avant = GetValeurBits(ASemaine, APlace);
  const uint32_t apres = avant & ~ABits;
  TValeursHebdoParPlace::SetValeur(ASemaine, APlace, static_cast<int32_t>(apres));
  const bool viole = avant != 0 && apres == 0;
  if (TraceActive(tcEvaluationDecrementVI))
    TracerLigne(
        "          décrément bits VI %p place %u sem %u valbits $%x avant $%x résultat $%x diag %s",
        static_cast<const void*>(this), APlace, static_cast<uint32_t>(ASemaine), ABits, avant,
        apres, std::string(TexteDiagnostic(ACauseDiagno)).c_str());
  if (viole) FValeursPlaces->InterdirePlace(ASemaine, APlace, ACauseDiagno, AGenreDiagno, false);
  return viole;
}

// Applies the same some-to-none test week by week, then forbids the place once for all the weeks
// that emptied. It also needs an attached grid.
TypeDomaine TValeursIntermediaires::DecrementerBitsDomaineBrut(const TypeDomaine& ADomaine,
                                                               uint32_t APlace,
                                                               uint32_t ACauseDiagno,
                                                               TypeGenreDiagnostic AGenreDiagno,
                                                               uint32_t ABits) {
  TypeDomaine violees;
  PourChaqueSemaineDuDomaine(ADomaine, [&](int32_t ASemaine) {
    const uint32_t avant = GetValeurBits(ASemaine, APlace);
    const uint32_t apres = avant & ~ABits;
    TValeursHebdoParPlace::SetValeur(ASemaine, APlace, static_cast<int32_t>(apres));
    if (avant != 0 && apres == 0) violees.AjouterSemaine(ASemaine);
  });
  if (!violees.EstVide())
    FValeursPlaces->InterdirePlace(violees, APlace, ACauseDiagno, AGenreDiagno, false);
  return violees;
}

// APlace is taken as the start place itself, so no walk is made and Commencer is not needed to
// refresh FAvecSurdiagnostic. The notification accordingly covers the single place APlace, with a
// duration of 0.
bool TValeursIntermediaires::DecrementerValPlace(int32_t ASemaine, uint32_t APlace, int32_t AValeur,
                                                 uint32_t ACauseDiagno,
                                                 TypeGenreDiagnostic AGenreDiagno,
                                                 bool AGererPlageBleue, const TGenants& AGenants,
                                                 uint32_t APourMat1, uint32_t APourMat2,
                                                 uint32_t APartieLieeGenante) {
  if (!FValeursPlaces) return false;
  if (AGererPlageBleue) FValeursPlaces->ViderJusteRefuses();
  const TypeArgsEtendus args{AValeur, APourMat1, APourMat2, AGenants, APartieLieeGenante};
  const bool viole = DecrementerSemaineBrut(ASemaine, APlace, ACauseDiagno, AGenreDiagno, args);
  if (FValeursPlaces->Diagnostics() && AGererPlageBleue && viole)
    FValeursPlaces->NotifierPlageBleue(DomaineDeSemaine(ASemaine), APlace, APlace, 0, ACauseDiagno,
                                       AGenreDiagno);
  return viole;
}

// Each start is lowered once by AValeur, however many places of the range its course covers. The
// union of offsets is needed because the domain can span several weeks: if the mask reaches the
// range at offset 0 in week 3 and at offset 1 in week 5, a start served by both must be lowered in
// both weeks.
TypeDomaine TValeursIntermediaires::DecrementerVal(
    const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
    const TMasqueCours* AMasque, int32_t AValeur, const TTableauDomaine* AExclus,
    uint32_t ACauseDiagno, TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
    const TGenants& AGenants, uint32_t APourMat1, uint32_t APourMat2, uint32_t APartieLieeGenante) {
  TypeDomaine violees;
  if (!Commencer(AGererPlageBleue)) return violees;
  const TypeArgsEtendus args{AValeur, APourMat1, APourMat2, AGenants, APartieLieeGenante};
  if (CalculerDebuts(ADebut, AFin, ADuree, AMasque, AExclus, ADomaine, mpUnionDecalages))
    for (size_t i = 0; i < FDebuts.size(); ++i)
      violees.AjouterDomaine(
          DecrementerDomaineBrut(FSemainesDebut[i], FDebuts[i], ACauseDiagno, AGenreDiagno, args));
  // The notification is given the whole requested domain and range, while the return value names
  // only the weeks that failed.
  if (FValeursPlaces->Diagnostics() && AGererPlageBleue && !violees.EstVide())
    FValeursPlaces->NotifierPlageBleue(ADomaine, ADebut, AFin, ADuree, ACauseDiagno, AGenreDiagno);
  return violees;
}

// The amount is not fixed: each start is lowered by what AValeurs holds for that start and week,
// and its blocking items are read from the same cell.
bool TValeursIntermediaires::DecrementerVal(int32_t ASemaine, uint32_t ADebut, uint32_t AFin,
                                            uint32_t ADuree, const TMasqueCours* AMasque,
                                            const TCumulParPlace& AValeurs,
                                            const TTableauDomaine* AExclus, uint32_t ACauseDiagno,
                                            TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                                            uint32_t APourMat1, uint32_t APourMat2,
                                            uint32_t APartieLieeGenante) {
  if (!Commencer(AGererPlageBleue)) return false;
  bool viole = false;
  // With a one-week domain, an offset contributes either that week or nothing, so stopping at the
  // first useful offset gives the same weeks as the union.
  if (CalculerDebuts(ADebut, AFin, ADuree, AMasque, AExclus, DomaineDeSemaine(ASemaine),
                     mpPremierDecalage))
    for (uint32_t debut : FDebuts) {
      const TypeArgsEtendus args{AValeurs.GetValeur(ASemaine, debut), APourMat1, APourMat2,
                                 AValeurs.GetGenants(debut, ASemaine), APartieLieeGenante};
      // The call stands to the left of the || so that it runs for every start; the other way
      // round, the first failure would stop the remaining counters from being lowered.
      viole = DecrementerSemaineBrut(ASemaine, debut, ACauseDiagno, AGenreDiagno, args) || viole;
    }
  if (FValeursPlaces->Diagnostics() && AGererPlageBleue && viole)
    FValeursPlaces->NotifierPlageBleue(DomaineDeSemaine(ASemaine), ADebut, AFin, ADuree,
                                       ACauseDiagno, AGenreDiagno);
  return viole;
}

// Removes the same bits from every start the range touches, and answers true if at least one of
// them lost its last bit. As in DecrementerVal, a failure does not end the walk.
bool TValeursIntermediaires::DecrementerBits(int32_t ASemaine, uint32_t ADebut, uint32_t AFin,
                                             uint32_t ADuree, const TMasqueCours* AMasque,
                                             uint32_t AValeur, const TTableauDomaine* AExclus,
                                             uint32_t ACauseDiagno,
                                             TypeGenreDiagnostic AGenreDiagno,
                                             bool AGererPlageBleue) {
  if (!Commencer(AGererPlageBleue)) return false;
  bool viole = false;
  if (CalculerDebuts(ADebut, AFin, ADuree, AMasque, AExclus, DomaineDeSemaine(ASemaine),
                     mpPremierDecalage))
    for (uint32_t debut : FDebuts)
      viole =
          DecrementerBitsSemaineBrut(ASemaine, debut, ACauseDiagno, AGenreDiagno, AValeur) || viole;
  if (FValeursPlaces->Diagnostics() && AGererPlageBleue && viole)
    FValeursPlaces->NotifierPlageBleue(DomaineDeSemaine(ASemaine), ADebut, AFin, ADuree,
                                       ACauseDiagno, AGenreDiagno);
  return viole;
}

// Does for the one start APlace what DecrementerBits does for all of them, so the week must be
// found with the same mpPremierDecalage mode. FDebuts and FSemainesDebut are left as they were.
bool TValeursIntermediaires::DecrementerBitsAuDebut(
    uint32_t APlace, int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
    const TMasqueCours* AMasque, uint32_t AValeur, const TTableauDomaine* AExclus,
    uint32_t ACauseDiagno, TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue) {
  if (!Commencer(AGererPlageBleue)) return false;
  // The && keeps the counter untouched when APlace is not a start of the range or its week is
  // ruled out by the mask or an exclusion.
  const bool viole =
      !SemainesDuDebut(APlace, ADebut, AFin, ADuree, AMasque, AExclus, DomaineDeSemaine(ASemaine),
                       mpPremierDecalage)
           .EstVide() &&
      DecrementerBitsSemaineBrut(ASemaine, APlace, ACauseDiagno, AGenreDiagno, AValeur);
  if (FValeursPlaces->Diagnostics() && AGererPlageBleue && viole)
    FValeursPlaces->NotifierPlageBleue(DomaineDeSemaine(ASemaine), ADebut, AFin, ADuree,
                                       ACauseDiagno, AGenreDiagno);
  return viole;
}

// The range is the single place APlace, but the starts lowered are those whose course covers it:
// with duration 2, place 23 in a day starting at 20 concerns starts 22 and 23. No exclusions are
// applied.
TypeDomaine TValeursIntermediaires::DecrementerValSurPlace(const TypeDomaine& ADomaine,
                                                           uint32_t APlace, uint32_t ADuree,
                                                           const TMasqueCours* AMasque,
                                                           int32_t AValeur, uint32_t ACauseDiagno,
                                                           TypeGenreDiagnostic AGenreDiagno) {
  return DecrementerVal(ADomaine, APlace, APlace, ADuree, AMasque, AValeur, nullptr, ACauseDiagno,
                        AGenreDiagno, true);
}

// Only the counter of APlace is lowered, not those of the starts around it; ADuree and AMasque
// serve only the ban passed to InterdireSurPlace. With AAvecInterdiction false the counter still
// goes down and the answer still tells whether it failed, but nothing is forbidden.
bool TValeursIntermediaires::DecrementerValSurPlaceLimitee(
    int32_t ASemaine, uint32_t APlace, uint32_t ADuree, const TMasqueCours* AMasque,
    int32_t AValeur, uint32_t ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
    const TGenants& AGenants, bool AAvecInterdiction) {
  if (!FValeursPlaces) return false;
  if (AAvecInterdiction) FValeursPlaces->ViderJusteRefuses();
  const bool viole = DecrementerEtTester(ASemaine, APlace, AValeur);
  if (viole && AAvecInterdiction) {
    FValeursPlaces->InterdireSurPlace(ASemaine, APlace, ADuree, AMasque, ACauseDiagno, AGenreDiagno,
                                      AGenants);
    // The two occupation causes call InterdireSurPlace a second time, with DiagPicOccupation as
    // the cause and the same place, duration, mask and blocking items.
    if (ACauseDiagno == DiagOccupe || ACauseDiagno == DiagOccupeVerrouilleDure)
      FValeursPlaces->InterdireSurPlace(ASemaine, APlace, ADuree, AMasque, DiagPicOccupation,
                                        AGenreDiagno, AGenants);
  }
  return viole;
}

}  // namespace calvane
