/*
 * Keeps the weekly grid's settings and the values computed from them: places per day and week,
 * durations in minutes, lunch break, free half-days and working days. Some setters first refuse
 * values that would break a later computation; each then hands its field, value and selectors to
 * Modifier with an entry of the modifier table, and AppliquerModification replays a change through
 * that same table. RecalculerValeursDerivees turns the basic settings into the derived ones, which
 * the date and place methods read, so it has to run after the basic ones change. Working days are
 * indexed from PremierJourSemaine, not from a fixed weekday.
 */
#include "schooldata/grille/ParametresGrille.h"

#include <cmath>
#include <limits>

#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/parametres/IndicesBlocs.h"

namespace calvane {

namespace {
using G = TParametresGrille;

// An entry's position is its number, since ModGrille indexes the vector with it, so the order must
// not change and a new entry goes at the end. Recalcule is set on the settings that
// RecalculerValeursDerivees reads: places, sequences, duration and working days.
const std::vector<TModificateur<G>>& ModificateursGrille() {
  static const std::vector<TModificateur<G>> table = {
      Modificateur(0, "PlacesParSequence", &G::SetPlacesParSequence, {.Recalcule = true}),
      Modificateur(1, "SequencesParJour", &G::SetSequencesParJour, {.Recalcule = true}),
      Modificateur(2, "DureeSequence", &G::SetDureeSequence, {.Recalcule = true}),
      Modificateur(3, "PremierJourSemaine", &G::SetPremierJourSemaine,
                   {.Notification = "PremierJourSemaine"}),
      Modificateur(4, "JoursOuvres", "IndiceJoursOuvres", &G::SetJoursOuvres,
                   {.Recalcule = true, .Notification = "JOURSOUVRES"}),
      Modificateur(5, "ActivationDemiPension", &G::SetActivationDemiPension),
      Modificateur(6, "ActivationRepartitionDemiPension", &G::SetActivationRepartitionDemiPension),
      Modificateur(7, "DebutDemiPension", &G::SetDebutDemiPension),
      Modificateur(8, "FinDemiPension", &G::SetFinDemiPension),
      Modificateur(9, "DebutServiceDemiPension", "IndiceServiceDP", &G::SetDebutServiceDemiPension),
      Modificateur(10, "FinServiceDemiPension", "IndiceServiceDP", &G::SetFinServiceDemiPension),
      Modificateur(11, "EffectifServiceDemiPension", "IndiceServiceDP",
                   &G::SetEffectifServiceDemiPension),
      Modificateur(12, "ServiceDemiPensionActif", "IndiceServiceDP",
                   &G::SetServiceDemiPensionActif),
      Modificateur(13, "JoursConcernesDemiPension", "JourSemaine",
                   &G::SetJoursConcernesDemiPension),
      Modificateur(14, "JourneeContinue", &G::SetJourneeContinue),
      Modificateur(15, "JoursLibres", "DemiJournee", "JourSemaine", &G::SetJoursLibres),
      Modificateur(16, "AvecHeuresPleinesApresMidi", &G::SetAvecHeuresPleinesApresMidi),
      Modificateur(17, "GrilleImposeeparZAV", &G::SetGrilleImposeeparZAV),
      Modificateur(18, "PlaceDemiJourneeAbsence", &G::SetPlaceDemiJourneeAbsence),
  };
  return table;
}

// There is no bounds check: ANumero must be a position from 0 to 18.
const TModificateur<G>& ModGrille(int32_t ANumero) {
  return ModificateursGrille()[static_cast<size_t>(ANumero)];
}

}  // namespace

const TypeServiceDemiPension& TypeParametresDemiPension::Service(int32_t AIndiceServiceDP) const {
  return ElementVerifie(Services, AIndiceServiceDP);
}

// Sets three fields from the country; the others keep the defaults of TypeGrilleParDefaut.
TypeGrilleParDefaut DefinirGrilleParDefaut(const TypeParametresSelonPays& APays) {
  TypeGrilleParDefaut grille;
  grille.PlacesParSequence = APays.PlacesParSequenceDef;
  grille.SequencesParJour = APays.SequencesParJourDef;
  grille.JoursLibres = APays.JoursLibresDef;
  return grille;
}

// The index counts from the first day of the week: with PremierJourSemaine 2, index 0 is weekday 2
// and index 6 is weekday 1.
bool TParametresGrille::GetJoursOuvres(int32_t AIndiceJoursOuvres) const {
  return ElementVerifie(FJoursOuvres, AIndiceJoursOuvres);
}
uint32_t TParametresGrille::GetDebutServiceDemiPension(int32_t AIndiceServiceDP) const {
  return ElementVerifie(FDebutServiceDemiPension, AIndiceServiceDP);
}
uint32_t TParametresGrille::GetFinServiceDemiPension(int32_t AIndiceServiceDP) const {
  return ElementVerifie(FFinServiceDemiPension, AIndiceServiceDP);
}
uint32_t TParametresGrille::GetEffectifServiceDemiPension(int32_t AIndiceServiceDP) const {
  return ElementVerifie(FEffectifServiceDemiPension, AIndiceServiceDP);
}
bool TParametresGrille::GetServiceDemiPensionActif(int32_t AIndiceServiceDP) const {
  return ElementVerifie(FServiceDemiPensionActif, AIndiceServiceDP);
}
bool TParametresGrille::GetJoursConcernesDemiPension(int32_t AJourSemaine) const {
  return ElementVerifie(FJoursConcernesDemiPension, AJourSemaine);
}
bool TParametresGrille::GetJoursLibres(int32_t ADemiJournee, int32_t AJourSemaine) const {
  return ElementVerifie(ElementVerifie(FJoursLibres, ADemiJournee), AJourSemaine);
}

void TParametresGrille::SetPlacesParSequence(uint32_t APlacesParSequence) {
  Modifier(ModGrille(0), {}, FPlacesParSequence, APlacesParSequence);
}
void TParametresGrille::SetSequencesParJour(uint32_t ASequencesParJour) {
  Modifier(ModGrille(1), {}, FSequencesParJour, ASequencesParJour);
}
void TParametresGrille::SetDureeSequence(TypeDuree ADureeSequence) {
  // Minutes are computed from it: a sequence lasts at most a day.
  const double jours = static_cast<double>(ADureeSequence);
  // The test is negated so that a NaN, which fails both comparisons, is refused too; exactly 1
  // (1440 minutes) is accepted.
  if (!(jours >= 0 && jours <= 1)) throw ERangeError("Range check error");
  Modifier(ModGrille(2), {}, FDureeSequence, ADureeSequence);
}
void TParametresGrille::SetPremierJourSemaine(uint32_t APremierJourSemaine) {
  // The day walks look for this weekday: one that never comes would loop forever.
  if (APremierJourSemaine < 1 || APremierJourSemaine > 7) throw ERangeError("Range check error");
  Modifier(ModGrille(3), {}, FPremierJourSemaine, APremierJourSemaine);
}
void TParametresGrille::SetJoursOuvres(int32_t AIndiceJoursOuvres, bool AJoursOuvres) {
  bool& champ = ElementVerifie(FJoursOuvres, AIndiceJoursOuvres);
  // Only closing an open day can empty the week, so other changes skip the count. FJoursParSemaine
  // is a cheap first filter; the recount on the array itself decides.
  if (!AJoursOuvres && champ && FJoursParSemaine <= 1) {
    int32_t ouverts = 0;
    for (bool ouvert : FJoursOuvres) ouverts += ouvert;
    // A week without a working day would make the working-day walks endless.
    if (ouverts <= 1) throw ERangeError("Range check error");
  }
  const int32_t selecteurs[] = {AIndiceJoursOuvres};
  Modifier(ModGrille(4), selecteurs, champ, AJoursOuvres);
}
void TParametresGrille::SetActivationDemiPension(bool AActivationDemiPension) {
  Modifier(ModGrille(5), {}, FActivationDemiPension, AActivationDemiPension);
}
void TParametresGrille::SetActivationRepartitionDemiPension(
    bool AActivationRepartitionDemiPension) {
  Modifier(ModGrille(6), {}, FActivationRepartitionDemiPension, AActivationRepartitionDemiPension);
}
void TParametresGrille::SetDebutDemiPension(uint32_t ADebutDemiPension) {
  Modifier(ModGrille(7), {}, FDebutDemiPension, ADebutDemiPension);
}
void TParametresGrille::SetFinDemiPension(uint32_t AFinDemiPension) {
  Modifier(ModGrille(8), {}, FFinDemiPension, AFinDemiPension);
}
void TParametresGrille::SetDebutServiceDemiPension(int32_t AIndiceServiceDP,
                                                   uint32_t ADebutServiceDemiPension) {
  const int32_t selecteurs[] = {AIndiceServiceDP};
  Modifier(ModGrille(9), selecteurs, ElementVerifie(FDebutServiceDemiPension, AIndiceServiceDP),
           ADebutServiceDemiPension);
}
void TParametresGrille::SetFinServiceDemiPension(int32_t AIndiceServiceDP,
                                                 uint32_t AFinServiceDemiPension) {
  const int32_t selecteurs[] = {AIndiceServiceDP};
  Modifier(ModGrille(10), selecteurs, ElementVerifie(FFinServiceDemiPension, AIndiceServiceDP),
           AFinServiceDemiPension);
}
void TParametresGrille::SetEffectifServiceDemiPension(int32_t AIndiceServiceDP,
                                                      uint32_t AEffectifServiceDemiPension) {
  const int32_t selecteurs[] = {AIndiceServiceDP};
  Modifier(ModGrille(11), selecteurs, ElementVerifie(FEffectifServiceDemiPension, AIndiceServiceDP),
           AEffectifServiceDemiPension);
}
void TParametresGrille::SetServiceDemiPensionActif(int32_t AIndiceServiceDP,
                                                   bool AServiceDemiPensionActif) {
  const int32_t selecteurs[] = {AIndiceServiceDP};
  Modifier(ModGrille(12), selecteurs, ElementVerifie(FServiceDemiPensionActif, AIndiceServiceDP),
           AServiceDemiPensionActif);
}
void TParametresGrille::SetJoursConcernesDemiPension(int32_t AJourSemaine,
                                                     bool AJoursConcernesDemiPension) {
  const int32_t selecteurs[] = {AJourSemaine};
  Modifier(ModGrille(13), selecteurs, ElementVerifie(FJoursConcernesDemiPension, AJourSemaine),
           AJoursConcernesDemiPension);
}
void TParametresGrille::SetJourneeContinue(bool AJourneeContinue) {
  Modifier(ModGrille(14), {}, FJourneeContinue, AJourneeContinue);
}
void TParametresGrille::SetJoursLibres(int32_t ADemiJournee, int32_t AJourSemaine,
                                       bool AJoursLibres) {
  // Half-day first, then weekday: the order of the modifier's selector names and of the array's
  // dimensions.
  const int32_t selecteurs[] = {ADemiJournee, AJourSemaine};
  Modifier(ModGrille(15), selecteurs,
           ElementVerifie(ElementVerifie(FJoursLibres, ADemiJournee), AJourSemaine), AJoursLibres);
}
void TParametresGrille::SetAvecHeuresPleinesApresMidi(bool AAvecHeuresPleinesApresMidi) {
  Modifier(ModGrille(16), {}, FAvecHeuresPleinesApresMidi, AAvecHeuresPleinesApresMidi);
}
void TParametresGrille::SetGrilleImposeeparZAV(bool AGrilleImposeeparZAV) {
  Modifier(ModGrille(17), {}, FGrilleImposeeparZAV, AGrilleImposeeparZAV);
}
void TParametresGrille::SetPlaceDemiJourneeAbsence(uint32_t APlaceDemiJourneeAbsence) {
  Modifier(ModGrille(18), {}, FPlaceDemiJourneeAbsence, APlaceDemiJourneeAbsence);
}

// AIndice is a position in the table the setters use, so renumbering the entries would replay a
// change on another setting.
void TParametresGrille::AppliquerModification(int32_t AIndice,
                                              const TDictionnaireParametres& AParametres) {
  Rejouer<TParametresGrille>(*this, ModificateursGrille(), AIndice, AParametres);
}

// Passes the basic settings to the stream in a fixed sequence. The derived values go separately
// through ChampsDerives, so a new basic field belongs here and in CopierDe.
void TParametresGrille::Champs(TFluxChamps& AFlux) {
  AFlux.Cardinal(FPlacesParSequence);
  AFlux.Cardinal(FSequencesParJour);
  AFlux.Duree(FDureeSequence);
  AFlux.Cardinal(FPremierJourSemaine);
  AFlux.Tableau(FJoursOuvres, &TFluxChamps::Booleen);
  AFlux.Booleen(FActivationDemiPension);
  AFlux.Booleen(FActivationRepartitionDemiPension);
  AFlux.Cardinal(FDebutDemiPension);
  AFlux.Cardinal(FFinDemiPension);
  AFlux.Tableau(FDebutServiceDemiPension, &TFluxChamps::Cardinal);
  AFlux.Tableau(FFinServiceDemiPension, &TFluxChamps::Cardinal);
  AFlux.Tableau(FEffectifServiceDemiPension, &TFluxChamps::Cardinal);
  AFlux.Tableau(FServiceDemiPensionActif, &TFluxChamps::Booleen);
  AFlux.Tableau(FJoursConcernesDemiPension, &TFluxChamps::Booleen);
  AFlux.Booleen(FJourneeContinue);
  for (auto& demi : FJoursLibres) AFlux.Tableau(demi, &TFluxChamps::Booleen);
  AFlux.Booleen(FAvecHeuresPleinesApresMidi);
  AFlux.Booleen(FGrilleImposeeparZAV);
  AFlux.Cardinal(FPlaceDemiJourneeAbsence);
}

// Covers the values that RecalculerValeursDerivees produces; one added there belongs here as well.
void TParametresGrille::ChampsDerives(TFluxChamps& AFlux) {
  for (uint32_t* v : {&FJoursParSemaine, &FPlacesParJour, &FPlacesParJourMoins1})
    AFlux.Cardinal(*v);
  AFlux.Duree(FDureePlace);
  for (uint32_t* v : {&FJoursParSemaineMoins1, &FPlacesParSemaine, &FPlacesParSemaineMoins1,
                      &FBitsetsParSemaineMoins1, &FBitsetsParSemaine, &FDureeSequenceEnMinutes,
                      &FDureePlaceEnMinutes, &FPlacesParSemaineComplete})
    AFlux.Cardinal(*v);
}

// Applies to the fields as they stand the limits that the setters keep one change at a time: a
// first weekday from 1 to 7, at least one open day, and a sequence between 0 and 1 day, NaN
// refused.
void TParametresGrille::VerifierValeursLues() {
  const double sequence = static_cast<double>(FDureeSequence);
  if (FPremierJourSemaine < 1 || FPremierJourSemaine > 7 || DernierJourOuvre() < 0 ||
      !(sequence >= 0 && sequence <= 1))
    throw ERangeError("Range check error");
}

// Works in dependency order: days, places per day, places per week, then words. With 8 sequences
// of 2 places over 5 open days, that is 16 places a day, 80 a week and 112 in a full seven-day
// week. A one-hour sequence gives 60 minutes, and its place 30.
void TParametresGrille::RecalculerValeursDerivees() {
  uint32_t jours = 0;
  for (bool ouvert : FJoursOuvres) jours += ouvert;
  ModifierDerivee(FJoursParSemaine, jours);
  // Zero places per sequence would divide by zero, and the unsigned minus-one values would wrap
  // round. Leaving early keeps the previous derived values, except the number of days just set.
  if (FSequencesParJour == 0 || FPlacesParSequence == 0 || FJoursParSemaine == 0) return;
  ModifierDerivee(FPlacesParJour, FSequencesParJour * FPlacesParSequence);
  ModifierDerivee(FPlacesParJourMoins1, FPlacesParJour - 1);
  ModifierDerivee(FDureePlace, TypeDuree(static_cast<double>(FDureeSequence) / FPlacesParSequence));
  ModifierDerivee(FJoursParSemaineMoins1, FJoursParSemaine - 1);
  ModifierDerivee(FPlacesParSemaine, FPlacesParJour * FJoursParSemaine);
  ModifierDerivee(FPlacesParSemaineMoins1, FPlacesParSemaine - 1);
  // A week of exactly 64 places gets three words.
  ModifierDerivee(FBitsetsParSemaineMoins1, FPlacesParSemaine / 32);
  // For 80 places, 80 / 32 = 2 is the last word's index, so there are three words.
  ModifierDerivee(FBitsetsParSemaine, FBitsetsParSemaineMoins1 + 1);
  // Durations are fractions of a day. Adding 0.5 before truncating rounds to the nearest minute,
  // so 1/48 gives 30 even when the product falls just short of it.
  auto minutes = [](TypeDuree d) {
    return static_cast<uint32_t>(std::trunc(static_cast<double>(d) * 1440 + 0.5));
  };
  ModifierDerivee(FDureeSequenceEnMinutes, minutes(FDureeSequence));
  ModifierDerivee(FDureePlaceEnMinutes, minutes(FDureePlace));
  ModifierDerivee(FPlacesParSemaineComplete, FPlacesParJour * 7);
}

// Writes the fields directly, without Modifier. The order matters: the recalculation supplies the
// number of days and the length of a place that the next steps use, and the lunch break must be
// set before the half-day split is taken from its end.
void TParametresGrille::InitialiserDepuis(const TypeGrilleParDefaut& ADefaut) {
  NoterChangement();
  FSequencesParJour = ADefaut.SequencesParJour;
  FPlacesParSequence = ADefaut.PlacesParSequence;
  FDureeSequence = ADefaut.DureeSequence;
  FPremierJourSemaine = ADefaut.PremierJourSemaine;
  FJoursOuvres = ADefaut.JoursOuvres;
  RecalculerValeursDerivees();
  // With five open days, entries 0 to 4 become true and the rest false.
  for (size_t d = 0; d < FJoursConcernesDemiPension.size(); ++d)
    FJoursConcernesDemiPension[d] = d < FJoursParSemaine;
  // Must be false before PauseDejeunerParDefaut, which would otherwise put an empty break at the
  // end of the day.
  FJourneeContinue = false;
  PauseDejeunerParDefaut(true);
  FPlaceDemiJourneeAbsence = FFinDemiPension;
  FJoursLibres = ADefaut.JoursLibres;
  FAvecHeuresPleinesApresMidi = false;
  FGrilleImposeeparZAV = false;
}

// Starts the break four hours into the day and makes it one sequence long. With half-hour places
// and two per sequence, (1/6) / (1/48) = 8, so the break covers places 8 and 9. A continuous day
// gets an empty break, with start and end both at FPlacesParJour.
void TParametresGrille::PauseDejeunerParDefaut(bool AAutoriserJourneeContinue) {
  NoterChangement();
  if (FJourneeContinue) {
    FDebutDemiPension = FFinDemiPension = FPlacesParJour;
  } else {
    const double dureePlace = static_cast<double>(FDureePlace);
    // With a zero place length the break starts at place 0 instead of dividing by zero.
    const double x = dureePlace > 0 ? (1.0 / 6) / dureePlace : 0;
    // Four hours may not be a whole number of places in floating point.
    uint32_t debut = static_cast<uint32_t>(std::ceil(x - 1e-9));
    // The day ends before the break would start. When allowed, it becomes a continuous day and the
    // second call takes the first branch, so the recursion goes one level deep. Otherwise the
    // break takes the last sequence: place 3 in a day of four one-hour, one-place sequences.
    if (debut >= FPlacesParJour) {
      if (AAutoriserJourneeContinue) {
        FJourneeContinue = true;
        PauseDejeunerParDefaut(false);
        return;
      }
      debut = FPlacesParJour - FPlacesParSequence;
    }
    FDebutDemiPension = debut;
    FFinDemiPension = debut + FPlacesParSequence;
  }
  FActivationDemiPension = false;
  FActivationRepartitionDemiPension = false;
  // Services restart inactive, with a zero headcount and one place long: for a break at 8, from 8
  // to 9.
  for (int32_t s = 0; s < kNombreServicesDP; ++s) {
    FDebutServiceDemiPension[static_cast<size_t>(s)] = FDebutDemiPension;
    FFinServiceDemiPension[static_cast<size_t>(s)] = FDebutDemiPension + 1;
    FEffectifServiceDemiPension[static_cast<size_t>(s)] = 0;
    FServiceDemiPensionActif[static_cast<size_t>(s)] = false;
  }
}

// Turns a weekday from 1 to 7 into an index from the first day of the week: with first day 2,
// weekday 4 gives 2.
int32_t TParametresGrille::IndiceJourSemaine(int32_t AJourSemaine) const {
  return Modulo7(AJourSemaine - static_cast<int32_t>(FPremierJourSemaine));
}

// Inverse of IndiceJourSemaine for indexes 0 to 6: with first day 2, index 6 gives 8, brought back
// to 1.
int32_t TParametresGrille::JourSemaineDIndice(int32_t AIndice) const {
  int32_t jour = AIndice + static_cast<int32_t>(FPremierJourSemaine);
  return jour > 7 ? jour - 7 : jour;
}

int32_t TParametresGrille::IndiceJourDeDate(TDateTime ADate) const {
  return IndiceJourSemaine(JourDeSemaine(ADate));
}

bool TParametresGrille::EstJourOuvreDeDate(TDateTime ADate) const {
  return FJoursOuvres[static_cast<size_t>(IndiceJourDeDate(ADate))];
}

// Moves forward by ANombre open days; zero or less returns the date unchanged, even on a closed
// day. With Saturday and Sunday closed, Friday plus 1 gives Monday.
TDateTime TParametresGrille::AjouterJoursOuvres(int32_t ANombre, TDateTime ADate) const {
  if (DernierJourOuvre() < 0) throw ERangeError("Range check error");
  // Past the calendar's limits a day's step is lost in the date's magnitude and its weekday
  // stays the limit's: the search for a working day would never end.
  if (ANombre > 0 && !(std::trunc(ADate) == JoursEntiers(ADate)))
    throw ERangeError("Range check error");
  for (int32_t i = 0; i < ANombre; ++i) {
    ADate += 1;
    while (!EstJourOuvreDeDate(ADate)) ADate += 1;
  }
  return ADate;
}

// Steps back by whole days, so the time of day in ADate is carried along; FinSemaineDeDate does
// the same going forward.
TDateTime TParametresGrille::DebutSemaineDeDate(TDateTime ADate) const {
  return ADate - IndiceJourDeDate(ADate);
}

TDateTime TParametresGrille::FinSemaineDeDate(TDateTime ADate) const {
  return ADate + (6 - IndiceJourDeDate(ADate));
}

// The result is an index in the week, and -1 means no open day, which the callers here turn into
// an error.
int32_t TParametresGrille::DernierJourOuvre() const {
  for (int32_t d = 6; d >= 0; --d)
    if (FJoursOuvres[static_cast<size_t>(d)]) return d;
  return -1;
}

// Counts both end days and ignores the time of day within the walk. Whole weeks contribute
// FJoursParSemaine each and at most seven days are walked: with five open days, Monday to the next
// Monday is 5 plus 1, so 6.
int32_t TParametresGrille::NombreJoursOuvresEntre(TDateTime ADebut, TDateTime AFin) const {
  if (ADebut > AFin) return 0;
  const int32_t semaines = (JoursEntiers(AFin) - JoursEntiers(ADebut)) / 7;
  int32_t total = semaines * static_cast<int32_t>(FJoursParSemaine);
  for (TDateTime d = ADebut + 7.0 * semaines; JoursEntiers(d) <= JoursEntiers(AFin); d += 1)
    total += EstJourOuvreDeDate(d);
  return total;
}

TypeDuree TParametresGrille::DureeDePlaces(int32_t ANombre) const {
  return TypeDuree(static_cast<double>(FDureePlace) * ANombre);
}

// Only whole places count, so one and a half give 1. A zero-length place gives the largest integer
// rather than a division by zero.
int32_t TParametresGrille::NombrePlacesDeDuree(TypeDuree ADuree) const {
  const double place = static_cast<double>(FDureePlace);
  if (place == 0) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::trunc(static_cast<double>(ADuree) / place));
}

// Copies settings and derived values alike, so no recalculation is needed. The fields are listed
// by hand: one left out would keep the old grid's value beside the new ones.
void TParametresGrille::CopierDe(const TParametresGrille& AAutre) {
  NoterChangement();
  FPlacesParSequence = AAutre.FPlacesParSequence;
  FSequencesParJour = AAutre.FSequencesParJour;
  FDureeSequence = AAutre.FDureeSequence;
  FPremierJourSemaine = AAutre.FPremierJourSemaine;
  FJoursOuvres = AAutre.FJoursOuvres;
  FActivationDemiPension = AAutre.FActivationDemiPension;
  FActivationRepartitionDemiPension = AAutre.FActivationRepartitionDemiPension;
  FDebutDemiPension = AAutre.FDebutDemiPension;
  FFinDemiPension = AAutre.FFinDemiPension;
  FDebutServiceDemiPension = AAutre.FDebutServiceDemiPension;
  FFinServiceDemiPension = AAutre.FFinServiceDemiPension;
  FEffectifServiceDemiPension = AAutre.FEffectifServiceDemiPension;
  FServiceDemiPensionActif = AAutre.FServiceDemiPensionActif;
  FJoursConcernesDemiPension = AAutre.FJoursConcernesDemiPension;
  FJourneeContinue = AAutre.FJourneeContinue;
  FJoursLibres = AAutre.FJoursLibres;
  FAvecHeuresPleinesApresMidi = AAutre.FAvecHeuresPleinesApresMidi;
  FGrilleImposeeparZAV = AAutre.FGrilleImposeeparZAV;
  FPlaceDemiJourneeAbsence = AAutre.FPlaceDemiJourneeAbsence;
  FJoursParSemaine = AAutre.FJoursParSemaine;
  FPlacesParJour = AAutre.FPlacesParJour;
  FPlacesParJourMoins1 = AAutre.FPlacesParJourMoins1;
  FDureePlace = AAutre.FDureePlace;
  FJoursParSemaineMoins1 = AAutre.FJoursParSemaineMoins1;
  FPlacesParSemaine = AAutre.FPlacesParSemaine;
  FPlacesParSemaineMoins1 = AAutre.FPlacesParSemaineMoins1;
  FBitsetsParSemaineMoins1 = AAutre.FBitsetsParSemaineMoins1;
  FBitsetsParSemaine = AAutre.FBitsetsParSemaine;
  FDureeSequenceEnMinutes = AAutre.FDureeSequenceEnMinutes;
  FDureePlaceEnMinutes = AAutre.FDureePlaceEnMinutes;
  FPlacesParSemaineComplete = AAutre.FPlacesParSemaineComplete;
}

// The braces are positional, so they must follow the member order of TypeInfoGrilleCalcul.
TypeInfoGrilleCalcul TParametresGrille::GetInfoGrilleCalcul() const {
  return {FJoursParSemaine,   FJoursParSemaineMoins1,  FSequencesParJour,
          FPlacesParSequence, FPlacesParJour,          FPlacesParJourMoins1,
          FPlacesParSemaine,  FPlacesParSemaineMoins1, FBitsetsParSemaineMoins1,
          FBitsetsParSemaine};
}

TypeParametresDemiPension TParametresGrille::GetParametresDemiPension() const {
  TypeParametresDemiPension dp;
  dp.ActivationDemiPension = FActivationDemiPension;
  dp.ActivationRepartitionDemiPension = FActivationRepartitionDemiPension;
  dp.DebutDemiPension = FDebutDemiPension;
  dp.FinDemiPension = FFinDemiPension;
  // Gathers the four parallel arrays into one record per service, under the same index.
  for (size_t s = 0; s < dp.Services.size(); ++s)
    dp.Services[s] = {FDebutServiceDemiPension[s], FFinServiceDemiPension[s],
                      FEffectifServiceDemiPension[s], FServiceDemiPensionActif[s]};
  return dp;
}

// Entry d becomes bit d: entries 0 and 2 give 1 | 4 = 5. Entries from FJoursParSemaine upwards are
// left out even when set.
uint8_t TParametresGrille::JoursConcernesDemiPensionEnEnsemble() const {
  uint8_t jours = 0;
  for (uint32_t d = 0; d < FJoursParSemaine && d < 7; ++d)
    if (FJoursConcernesDemiPension[d]) jours = static_cast<uint8_t>(jours | (1u << d));
  return jours;
}

// Finds the index of the open day of rank ANumero, counted from 0: with days 0, 1 and 3 open, rank
// 2 gives 3. A rank without a day gives FJoursParSemaine, not -1.
int32_t TParametresGrille::IndiceJourOuvre(int32_t ANumero) const {
  int32_t rang = 0;
  for (int32_t d = 0; d < 7; ++d) {
    if (!FJoursOuvres[static_cast<size_t>(d)]) continue;
    if (rang == ANumero) return d;
    ++rang;
  }
  return static_cast<int32_t>(FJoursParSemaine);
}

int32_t TParametresGrille::JourSemaineDuJourOuvre(int32_t ANumero) const {
  return JourSemaineDIndice(IndiceJourOuvre(ANumero));
}

int32_t TParametresGrille::NombreJoursOuvres(int32_t ANumero) const {
  int32_t nombre = ANumero;
  for (int32_t d = 1; d <= ANumero && d < 7; ++d)
    if (!FJoursOuvres[static_cast<size_t>(d)]) --nombre;
  return nombre;
}

// A closed day gives -1, and AOuvre is set in both cases.
int32_t TParametresGrille::RangJourOuvre(int32_t AJour, bool& AOuvre) const {
  AOuvre = ElementVerifie(FJoursOuvres, AJour);
  return AOuvre ? NombreJoursOuvres(AJour) : -1;
}

int32_t TParametresGrille::NombreJoursOuvresAvantDate(TDateTime ADate) const {
  return NombreJoursOuvres(IndiceJourDeDate(ADate));
}

std::string TParametresGrille::NomJourGrille(int32_t AJour, bool ALong) const {
  return TMethodesCalendrier::JourDelphiToStr(JourSemaineDIndice(AJour), ALong);
}

// Splits the number into a day and a position in it, then compares the position with the absence
// split. With 10 places a day and the split at 5, place 17 is day 1, position 7, in the afternoon.
// A negative place, or a grid without places, gives false.
bool TParametresGrille::PlaceDansDemiJourneeLibre(int32_t APlace) const {
  if (FPlacesParJour == 0 || APlace < 0) return false;
  const uint32_t place = static_cast<uint32_t>(APlace);
  const uint32_t jour = place / FPlacesParJour;
  const uint32_t dansJour = place % FPlacesParJour;
  const int32_t demi = dansJour >= FPlaceDemiJourneeAbsence ? ApresMidi : Matin;
  return GetJoursLibres(demi, static_cast<int32_t>(jour));
}

// Uses the two bounds of the lunch break instead of the absence split. A place inside the break is
// free only when both half-days are: with a break over places 8 and 9, place 8 needs morning and
// afternoon free, place 7 only the morning.
bool TParametresGrille::PlaceLibreAutourPause(int32_t APlace) const {
  if (FPlacesParJour == 0 || APlace < 0) return false;
  const uint32_t place = static_cast<uint32_t>(APlace);
  const int32_t jour = static_cast<int32_t>(place / FPlacesParJour);
  const uint32_t dansJour = place % FPlacesParJour;
  const bool matin = GetJoursLibres(Matin, jour);
  const bool apresMidi = GetJoursLibres(ApresMidi, jour);
  return (dansJour < FDebutDemiPension && matin) || (dansJour >= FFinDemiPension && apresMidi) ||
         (matin && apresMidi);
}

}  // namespace calvane
