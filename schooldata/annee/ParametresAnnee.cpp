/*
 * Holds the dates, week alternation and grading periods of a school year, and turns dates into
 * weeks, months and periods and back. The setters pass their change to Modifier with an entry of
 * one numbered table, which the replay reads too. A new first or last date, or a new first weekday
 * in the grid, recomputes the bounds of the weeks, the last week number and the set of weeks. The
 * week queries count from these derived values, so they need them filled first. The free functions
 * maintain the alternation as three week sets indexed by TypeFrequencePlace.
 */
#include "schooldata/annee/ParametresAnnee.h"

#include <chrono>
#include <cmath>

#include "foundation/temps/CustomTime.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/VacancesScolaires.h"
#include "schooldata/parametres/IndicesBlocs.h"

namespace calvane {

namespace {
using A = TParametresAnnee;

// The first argument of an entry must equal its position, because ModAnnee picks entries by
// position. Recalcule marks the two dates from which the derived values are computed.
const std::vector<TModificateur<A>>& ModificateursAnnee() {
  static const std::vector<TModificateur<A>> table = {
      Modificateur(0, "DomaineFrequence", "FrequencePlace", &A::SetDomaineFrequence),
      Modificateur(1, "CouleurFrequence", "FrequencePlace", &A::SetCouleurFrequence,
                   {.Notification = "CouleurFrequence"}),
      Modificateur(2, "FrequencesActives", &A::SetFrequencesActives),
      Modificateur(3, "PremiereDate", &A::SetPremiereDate, {.Recalcule = true}),
      Modificateur(4, "DerniereDate", &A::SetDerniereDate, {.Recalcule = true}),
      Modificateur(5, "NombreSemaines", &A::SetNombreSemaines),
      Modificateur(6, "DateFinPeriodeNotation", "Periode", &A::SetDateFinPeriodeNotation),
      Modificateur(7, "DateNotationDebut", &A::SetDateNotationDebut),
      Modificateur(8, "DateNotationFin", &A::SetDateNotationFin),
      Modificateur(9, "AnneeScolaire", &A::SetAnneeScolaire),
  };
  return table;
}

// Does no range check: the setters pass literals from 0 to 9, which must stay in step with the
// table.
const TModificateur<A>& ModAnnee(int32_t ANumero) {
  return ModificateursAnnee()[static_cast<size_t>(ANumero)];
}

}  // namespace

void DomainesFrequencesParDefaut(TypeDomainesFrequences& ADomaines,
                                 const TypeDomaine& ASemainesExclues) {
  ADomaines = {};
  ADomaines[H] = TypeDomaine::Plein() - ASemainesExclues;
  bool premiere = true;
  // An excluded week does not use up a turn: with week 3 excluded, week 1 goes to QZ1, week 2 to
  // QZ2 and week 4 to QZ1.
  for (int32_t s = 1; s <= 52; ++s) {
    if (!ADomaines[H].Contient(s)) continue;
    ADomaines[premiere ? QZ1 : QZ2].AjouterSemaine(s);
    premiere = !premiere;
  }
}

TypeFrequencePlace AutreFrequence(TypeFrequencePlace AFrequence) {
  return AFrequence == QZ1 ? QZ2 : QZ1;
}

namespace {
// H here means that the week is in neither QZ1 nor QZ2; the H set itself is not consulted.
TypeFrequencePlace FrequenceAlternee(const TypeDomainesFrequences& ADomaines, int32_t ASemaine) {
  if (ADomaines[QZ1].Contient(ASemaine)) return QZ1;
  if (ADomaines[QZ2].Contient(ASemaine)) return QZ2;
  return H;
}

// Expects QZ1 or QZ2. Removing the week from the other set keeps it from being in both at once.
void Placer(TypeDomainesFrequences& ADomaines, int32_t ASemaine, TypeFrequencePlace AFrequence) {
  ADomaines[AFrequence].AjouterSemaine(ASemaine);
  ADomaines[AutreFrequence(AFrequence)].EnleverSemaine(ASemaine);
  ADomaines[H].AjouterSemaine(ASemaine);
}
}  // namespace

void AffecterFrequenceSemaine(TypeDomainesFrequences& ADomaines, int32_t ASemaine,
                              TypeFrequencePlace AFrequence, const TypeDomaine& ASemainesExclues,
                              bool ARealterner) {
  // An excluded week ends the call here, so the weeks after it are not alternated again either.
  if (ASemainesExclues.Contient(ASemaine)) return;
  Placer(ADomaines, ASemaine, AFrequence);
  // Runs after Placer because the walk back starts at ASemaine and takes the frequency just given
  // to it.
  if (ARealterner) RealternerFrequences(ADomaines, ASemaine, 52, ASemainesExclues);
}

void RealternerFrequences(TypeDomainesFrequences& ADomaines, int32_t ADebut, int32_t AFin,
                          const TypeDomaine& ASemainesExclues) {
  TypeFrequencePlace precedente = H;
  // Looks back for the week to continue from. If none is found precedente stays H, and
  // AutreFrequence then gives QZ1 to the first week placed.
  for (int32_t s = ADebut; s >= 1; --s) {
    precedente = FrequenceAlternee(ADomaines, s);
    if (precedente != H) break;
  }
  // Week ADebut itself is left as it is. With week 4 in QZ2 and week 5 excluded, week 6 gets QZ1
  // and week 7 gets QZ2.
  for (int32_t s = ADebut + 1; s <= AFin; ++s) {
    if (ASemainesExclues.Contient(s)) continue;
    precedente = AutreFrequence(precedente);
    Placer(ADomaines, s, precedente);
  }
}

void AjouterSemainesAuxFrequences(TypeDomainesFrequences& ADomaines,
                                  const TypeDomaine& ANouvelles) {
  for (int32_t s = 1; s <= 52; ++s) {
    if (!ANouvelles.Contient(s)) continue;
    TypeFrequencePlace frequence = QZ1;
    // H is not yet updated, so new weeks do not see one another: adding 5 and 6 after week 4 in
    // QZ1 puts both in QZ2. With no earlier week in H, the new week gets QZ1.
    for (int32_t avant = s - 1; avant >= 1; --avant)
      if (ADomaines[H].Contient(avant)) {
        frequence = AutreFrequence(FrequenceAlternee(ADomaines, avant));
        break;
      }
    ADomaines[frequence].AjouterSemaine(s);
    ADomaines[AutreFrequence(frequence)].EnleverSemaine(s);
  }
  ADomaines[H].AjouterDomaine(ANouvelles);
}

// Shared by the constructor and the destructor, so that the callback removed matches the one
// added.
TypeCallbackNotification TParametresAnnee::Abonnement() {
  return TypeCallbackNotification::Methode<&TParametresAnnee::PremierJourSemaineModifie>(this);
}

// The path is computed and kept now because the destructor can no longer ask the grid for it. A
// grid without a publisher is accepted; its weekday changes are then not followed. The publisher
// must outlive this block, since the destructor calls it.
TParametresAnnee::TParametresAnnee(TParametresGrille& AGrille)
    : FGrille(AGrille),
      FPublisherGrille(AGrille.Publisher()),
      FCheminGrille(TPublisherParametresBase::EvenementParametreBase(
          AGrille, cNotifApresModification, "PremierJourSemaine")) {
  if (FPublisherGrille) FPublisherGrille->Abonner(FCheminGrille, Abonnement());
}

TParametresAnnee::~TParametresAnnee() {
  // The base frees its blocks in creation order, the grid first: the
  // subscription is dropped through its path, without the grid.
  if (FPublisherGrille) FPublisherGrille->Desabonner(FCheminGrille, Abonnement());
}

// The arguments are not needed: the recomputation reads the weekday from FGrille.
void TParametresAnnee::PremierJourSemaineModifie(TPublisher&, const TypeSegments&, std::any&) {
  RecalculerValeursDerivees();
}

TypeDomaine TParametresAnnee::GetDomaineFrequence(int32_t AFrequencePlace) const {
  return ElementVerifie(FDomaineFrequence, AFrequencePlace);
}
int32_t TParametresAnnee::GetCouleurFrequence(int32_t AFrequencePlace) const {
  return ElementVerifie(FCouleurFrequence, AFrequencePlace);
}
// APeriode is a TypePeriodeNotationOfficielle value, from 0 for PremierTrimestre to 5 for
// PeriodeContinue.
TDateTime TParametresAnnee::GetDateFinPeriodeNotation(int32_t APeriode) const {
  return ElementVerifie(FDateFinPeriodeNotation, APeriode);
}

void TParametresAnnee::SetDomaineFrequence(int32_t AFrequencePlace,
                                           const TypeDomaine& ADomaineFrequence) {
  // The selector records which element of the array changes, as the table entry alone names the
  // whole array.
  const int32_t selecteurs[] = {AFrequencePlace};
  Modifier(ModAnnee(0), selecteurs, ElementVerifie(FDomaineFrequence, AFrequencePlace),
           ADomaineFrequence);
}
void TParametresAnnee::SetCouleurFrequence(int32_t AFrequencePlace, int32_t ACouleurFrequence) {
  const int32_t selecteurs[] = {AFrequencePlace};
  Modifier(ModAnnee(1), selecteurs, ElementVerifie(FCouleurFrequence, AFrequencePlace),
           ACouleurFrequence);
}
void TParametresAnnee::SetFrequencesActives(bool AFrequencesActives) {
  Modifier(ModAnnee(2), {}, FFrequencesActives, AFrequencesActives);
}
void TParametresAnnee::SetPremiereDate(TDateTime APremiereDate) {
  // Checked before Modifier, so a refused date leaves the field unchanged and never reaches the
  // recomputation.
  if (!DateCalculable(APremiereDate)) throw ERangeError("Range check error");
  Modifier(ModAnnee(3), {}, FPremiereDate, APremiereDate);
}
void TParametresAnnee::SetDerniereDate(TDateTime ADerniereDate) {
  if (!DateCalculable(ADerniereDate)) throw ERangeError("Range check error");
  Modifier(ModAnnee(4), {}, FDerniereDate, ADerniereDate);
}
// A stored setting of its own: it is not derived from the dates, and changing it recomputes
// nothing.
void TParametresAnnee::SetNombreSemaines(uint32_t ANombreSemaines) {
  Modifier(ModAnnee(5), {}, FNombreSemaines, ANombreSemaines);
}
void TParametresAnnee::SetDateFinPeriodeNotation(int32_t APeriode,
                                                 TDateTime ADateFinPeriodeNotation) {
  const int32_t selecteurs[] = {APeriode};
  Modifier(ModAnnee(6), selecteurs, ElementVerifie(FDateFinPeriodeNotation, APeriode),
           ADateFinPeriodeNotation);
}
void TParametresAnnee::SetDateNotationDebut(TDateTime ADateNotationDebut) {
  Modifier(ModAnnee(7), {}, FDateNotationDebut, ADateNotationDebut);
}
void TParametresAnnee::SetDateNotationFin(TDateTime ADateNotationFin) {
  Modifier(ModAnnee(8), {}, FDateNotationFin, ADateNotationFin);
}
void TParametresAnnee::SetAnneeScolaire(const std::string& AAnneeScolaire) {
  Modifier(ModAnnee(9), {}, FAnneeScolaire, AAnneeScolaire);
}

void TParametresAnnee::AppliquerModification(int32_t AIndice,
                                             const TDictionnaireParametres& AParametres) {
  Rejouer<TParametresAnnee>(*this, ModificateursAnnee(), AIndice, AParametres);
}

// Lists the stored fields in the order of the modifier table. FErreurVacances is in neither this
// list nor the derived one.
void TParametresAnnee::Champs(TFluxChamps& AFlux) {
  AFlux.Tableau(FDomaineFrequence, &TFluxChamps::Domaine);
  AFlux.Tableau(FCouleurFrequence, &TFluxChamps::Integer);
  AFlux.Booleen(FFrequencesActives);
  AFlux.DateTime(FPremiereDate);
  AFlux.DateTime(FDerniereDate);
  AFlux.Cardinal(FNombreSemaines);
  AFlux.Tableau(FDateFinPeriodeNotation, &TFluxChamps::DateTime);
  AFlux.DateTime(FDateNotationDebut);
  AFlux.DateTime(FDateNotationFin);
  AFlux.Texte(FAnneeScolaire);
}

// These are the four values that RecalculerValeursDerivees sets.
void TParametresAnnee::ChampsDerives(TFluxChamps& AFlux) {
  AFlux.Domaine(FDomaineAnneeScolaire);
  AFlux.DateTime(FDateDebutPremiereSemaine);
  AFlux.DateTime(FDateFinDerniereSemaine);
  AFlux.Cardinal(FNumeroDerniereSemaine);
}

// Makes the same check as the two date setters, for values that did not come through them.
void TParametresAnnee::VerifierValeursLues() {
  if (!DateCalculable(FPremiereDate) || !DateCalculable(FDerniereDate))
    throw ERangeError("Range check error");
}

// Widens the year to whole weeks. The start moves back to the grid's first weekday: with weekday 1
// first, a year starting on weekday 3 has week 1 begin two days earlier.
void TParametresAnnee::RecalculerValeursDerivees() {
  const int32_t premierJour = static_cast<int32_t>(FGrille.GetPremierJourSemaine());
  // The grid refuses a first weekday outside 1..7, so both walks end within a week.
  const TDateTime debut =
      JoursEntiers(FPremiereDate) - Modulo7(JourDeSemaine(FPremiereDate) - premierJour);
  // Moves forward to the day before the next first weekday: with weekday 1 first, a last date on
  // weekday 5 moves by Modulo7(-5) = 2, to weekday 7.
  TDateTime fin =
      JoursEntiers(FDerniereDate) + Modulo7(premierJour - 1 - JourDeSemaine(FDerniereDate));
  ModifierDerivee(FDateDebutPremiereSemaine, debut);
  // Week numbers stop at 52, and 52 weeks run from debut to debut + 363. A longer year is cut
  // there, and a last date before the first one is replaced by the same limit.
  if (fin - debut >= 364 || FDerniereDate < FPremiereDate) {
    fin = debut + 363;
    ModifierDerivee(FDateFinDerniereSemaine, fin);
    // Recorded like any change; the recomputation that follows finds the year in bounds.
    SetDerniereDate(fin);
    // The recomputation started by SetDerniereDate has already set the last week number and the
    // set of weeks.
    return;
  }
  ModifierDerivee(FDateFinDerniereSemaine, fin);
  // Reads the two bounds just stored, so it must follow both ModifierDerivee calls. An end 300
  // days after the start gives week 43, hence the weeks 1 to 43.
  const uint32_t derniere = static_cast<uint32_t>(
      TMethodesCalendrier::NumeroSemaine(FDateFinDerniereSemaine, FDateDebutPremiereSemaine));
  ModifierDerivee(FNumeroDerniereSemaine, derniere);
  TypeDomaine domaine;
  if (derniere > 51)
    domaine = TypeDomaine::Plein();
  else
    domaine.AjouterIntervalle(1, static_cast<int32_t>(derniere));
  ModifierDerivee(FDomaineAnneeScolaire, domaine);
}

void TParametresAnnee::InitialiserValeursParDefaut() {
  using namespace std::chrono;
  // The clock is read in UTC, and only the calendar year is used.
  const year_month_day aujourdhui{floor<days>(system_clock::now())};
  InitialiserParDefautPourAnnee(static_cast<int32_t>(aujourdhui.year()), true, FichierVacances(),
                                FErreurVacances);
}

// The flag telling that the dates come from the holidays becomes AFixees, so such dates are not
// shifted to the first weekday.
void TParametresAnnee::InitialiserParDefautPourAnnee(int32_t AAnnee, bool AFrance,
                                                     const std::string& AFichier,
                                                     std::string& AErreur) {
  TDateTime premiere, derniere;
  bool depuisVacances;
  DatesAnneeScolaireParDefaut(AAnnee, AFrance, AFichier, premiere, derniere, depuisVacances,
                              AErreur);
  InitialiserDepuisDates(
      premiere, derniere, depuisVacances,
      static_cast<uint32_t>(RemplirParametresSelonPays().NombreSemainesParDefaut));
}

// Writes the fields directly, without the setters and their date checks, after noting the change
// once.
void TParametresAnnee::InitialiserDepuisDates(TDateTime APremiereDate, TDateTime ADerniereDate,
                                              bool AFixees, uint32_t ANombreSemaines) {
  NoterChangement();
  FPremiereDate = APremiereDate;
  FDerniereDate = ADerniereDate;
  if (!AFixees) {
    // Both dates move forward by the same 0 to 6 days, which keeps the length of the year: from
    // weekday 5 to a first weekday of 1, the shift is 3.
    const int32_t decalage = Modulo7(static_cast<int32_t>(FGrille.GetPremierJourSemaine()) -
                                     JourDeSemaine(FPremiereDate));
    FPremiereDate += decalage;
    FDerniereDate += decalage;
  }
  // Must precede the rest: it may cut FDerniereDate to 52 weeks, and it fills
  // FDomaineAnneeScolaire, both read below.
  RecalculerValeursDerivees();
  FNombreSemaines = ANombreSemaines;
  // Excluding the weeks outside the year leaves H equal to the weeks of the year.
  DomainesFrequencesParDefaut(FDomaineFrequence, TypeDomaine::Plein() - FDomaineAnneeScolaire);
  // One colour per TypeFrequencePlace, in the order H, QZ1, QZ2.
  FCouleurFrequence = {0, 3718890, 16763289};
  FFrequencesActives = true;
  const int32_t d = JoursEntiers(FDerniereDate) - JoursEntiers(FPremiereDate);
  // A quarter of the span for the first trimester, not a third.
  FDateFinPeriodeNotation[PremierTrimestre] = FPremiereDate + d / 4;
  // Twice the rounded quarter, which can differ from the half used for the semester: for d = 363
  // the trimester ends at day 180 and the semester at day 181.
  FDateFinPeriodeNotation[SecondTrimestre] = FPremiereDate + 2 * (d / 4);
  FDateFinPeriodeNotation[TroisiemeTrimestre] = FDerniereDate;
  FDateFinPeriodeNotation[PremierSemestre] = FPremiereDate + d / 2;
  FDateFinPeriodeNotation[SecondSemestre] = FDerniereDate;
  FDateFinPeriodeNotation[PeriodeContinue] = FDerniereDate;
  FDateNotationDebut = FPremiereDate;
  FDateNotationFin = FDerniereDate;
  FAnneeScolaire = TMethodesCalendrier::StrAnneeScolaire(FPremiereDate);
}

bool TParametresAnnee::DateDansAnnee(TDateTime ADate) const {
  return FPremiereDate <= ADate && ADate <= FDerniereDate;
}

// AValide follows the exact dates, while the number follows whole weeks. A day of week 1 before
// FPremiereDate thus gives 1 with AValide false.
int32_t TParametresAnnee::NumeroSemaineDeDate(TDateTime ADate, bool& AValide) const {
  AValide = DateDansAnnee(ADate);
  if (ADate < FDateDebutPremiereSemaine) {
    AValide = false;
    return 1;
  }
  // The time of day is dropped so that an hour on the last day still falls in the last week.
  if (JoursEntiers(ADate) > FDateFinDerniereSemaine) {
    AValide = false;
    return static_cast<int32_t>(FNumeroDerniereSemaine);
  }
  return TMethodesCalendrier::NumeroSemaine(ADate, FDateDebutPremiereSemaine);
}

// Week 3 starts 14 days after week 1. There is no upper limit, so numbers beyond the last week
// give dates after the year.
TDateTime TParametresAnnee::DateDebutSemaine(int32_t ANumero) const {
  return ANumero <= 0 ? 0 : FDateDebutPremiereSemaine + 7.0 * (ANumero - 1);
}

TDateTime TParametresAnnee::DateFinSemaine(int32_t ANumero) const {
  return ANumero <= 0 ? 0 : DateDebutSemaine(ANumero) + 6;
}

// Spans from the first to the last week of the set, gaps included, then trims to the year. A last
// week of 3 ends at day 7 * 3 - 1 = 20 counted from the start of week 1.
void TParametresAnnee::BornesDomaine(const TypeDomaine& ADomaine, TDateTime& ADebut,
                                     TDateTime& AFin) const {
  if (ADomaine.EstVide()) {
    ADebut = AFin = FDerniereDate;
    return;
  }
  ADebut = std::max(FPremiereDate, DateDebutSemaine(ADomaine.PremiereSemaine()));
  AFin = std::min(FDerniereDate, FDateDebutPremiereSemaine + 7.0 * ADomaine.DerniereSemaine() - 1);
}

// H is also the answer for a week that belongs to none of the three sets.
int32_t TParametresAnnee::FrequenceDeSemaine(int32_t ASemaine) const {
  if (FDomaineFrequence[QZ1].Contient(ASemaine)) return QZ1;
  if (FDomaineFrequence[QZ2].Contient(ASemaine)) return QZ2;
  return H;
}

namespace {
// A given date keeps its time of day; today's comes as a whole day.
TDateTime Aujourdhui(TDateTime ADate) {
  return ADate != 0 ? ADate : JoursEntiers(TUtilitaireDateTime::Maintenant());
}
TDateTime PremierDuMois(TDateTime ADate) {
  int32_t annee, mois, jour;
  DecoderDate(ADate, annee, mois, jour);
  return EncoderDate(annee, mois, 1);
}
int32_t Annee(TDateTime ADate) {
  int32_t annee, mois, jour;
  DecoderDate(ADate, annee, mois, jour);
  return annee;
}
int32_t Mois(TDateTime ADate) {
  int32_t annee, mois, jour;
  DecoderDate(ADate, annee, mois, jour);
  return mois;
}
}  // namespace

// Copies the derived values instead of recomputing them, so they keep matching the other year's
// first weekday even if this grid has another. A field added to the class must be added here as
// well.
void TParametresAnnee::CopierDe(const TParametresAnnee& AAutre) {
  NoterChangement();
  FDomaineFrequence = AAutre.FDomaineFrequence;
  FCouleurFrequence = AAutre.FCouleurFrequence;
  FFrequencesActives = AAutre.FFrequencesActives;
  FPremiereDate = AAutre.FPremiereDate;
  FDerniereDate = AAutre.FDerniereDate;
  FNombreSemaines = AAutre.FNombreSemaines;
  FDateFinPeriodeNotation = AAutre.FDateFinPeriodeNotation;
  FDateNotationDebut = AAutre.FDateNotationDebut;
  FDateNotationFin = AAutre.FDateNotationFin;
  FAnneeScolaire = AAutre.FAnneeScolaire;
  FDomaineAnneeScolaire = AAutre.FDomaineAnneeScolaire;
  FDateDebutPremiereSemaine = AAutre.FDateDebutPremiereSemaine;
  FDateFinDerniereSemaine = AAutre.FDateFinDerniereSemaine;
  FNumeroDerniereSemaine = AAutre.FNumeroDerniereSemaine;
}

TDateTime TParametresAnnee::DateBorneeDansAnnee(TDateTime ADate) const {
  const TDateTime date = Aujourdhui(ADate);
  if (date < FPremiereDate) return FPremiereDate;
  if (date > FDerniereDate) return FDerniereDate;
  return date;
}

int32_t TParametresAnnee::NumeroSemaineAujourdhui(TDateTime AAujourdhui) const {
  bool valide;
  // The date is clamped first, so a day before the year gives week 1 and a day after it gives the
  // last week; the flag is not needed.
  return NumeroSemaineDeDate(DateBorneeDansAnnee(AAujourdhui), valide);
}

TDateTime TParametresAnnee::DateDernierJourOuvreSemaine(int32_t ANumero) const {
  if (ANumero <= 0) return 0;
  // The grid's value serves as an offset from the first day of the week, 4 giving the fifth day; a
  // negative one counts as 0.
  return DateDebutSemaine(ANumero) + std::max(0, FGrille.DernierJourOuvre());
}

// The week is found before clamping, so in the first week the result may be FPremiereDate rather
// than the first weekday.
TDateTime TParametresAnnee::DebutSemaineCourante(TDateTime AAujourdhui) const {
  return DateBorneeDansAnnee(FGrille.DebutSemaineDeDate(Aujourdhui(AAujourdhui)));
}

TDateTime TParametresAnnee::FinSemaineCourante(TDateTime AAujourdhui) const {
  return DateBorneeDansAnnee(FGrille.DebutSemaineDeDate(Aujourdhui(AAujourdhui)) + 6);
}

TDateTime TParametresAnnee::DebutSemainePrecedente(TDateTime AAujourdhui) const {
  return DateBorneeDansAnnee(FGrille.DebutSemaineDeDate(Aujourdhui(AAujourdhui)) - 7);
}

TDateTime TParametresAnnee::FinSemainePrecedente(TDateTime AAujourdhui) const {
  // The day before the current week: if that week starts on day 14, the previous one runs from day
  // 7 to day 13.
  return DateBorneeDansAnnee(FGrille.DebutSemaineDeDate(Aujourdhui(AAujourdhui)) - 1);
}

TDateTime TParametresAnnee::DebutMoisCourant(TDateTime AAujourdhui) const {
  TDateTime debut = PremierDuMois(Aujourdhui(AAujourdhui));
  // After the year, the month of the last date stands in: with a year ending on 5 July, 20 August
  // gives 1 July.
  if (debut >= FDerniereDate) debut = PremierDuMois(FDerniereDate);
  return std::max(debut, FPremiereDate);
}

TDateTime TParametresAnnee::FinMoisCourant(TDateTime AAujourdhui) const {
  int32_t annee, mois, jour;
  DecoderDate(DebutMoisCourant(AAujourdhui), annee, mois, jour);
  // Subtracting a day from the first of the next month avoids knowing month lengths; December
  // passes to January of the next year.
  const TDateTime suivant =
      mois == 12 ? EncoderDate(annee + 1, 1, 1) : EncoderDate(annee, mois + 1, 1);
  return std::min(suivant - 1, FDerniereDate);
}

TDateTime TParametresAnnee::DebutMoisDeDate(TDateTime ADate) const {
  // Only the replacement for 0 is clamped to the year. A given date after the year keeps its own
  // month.
  const TDateTime date = ADate != 0 ? ADate : DateBorneeDansAnnee(0);
  return std::max(PremierDuMois(date), FPremiereDate);
}

TDateTime TParametresAnnee::DebutTrimestreDeDate(TDateTime ADate) const {
  const TDateTime date = Aujourdhui(ADate);
  const TDateTime finT1 = FDateFinPeriodeNotation[PremierTrimestre];
  const TDateTime finT2 = FDateFinPeriodeNotation[SecondTrimestre];
  // Tested first, so a date at or past the end of the year counts in the third trimester wherever
  // the trimester ends were set.
  if (date >= FDerniereDate) return finT2;
  // An end date still belongs to the trimester it closes: with ends at days 90 and 180, day 90
  // gives FPremiereDate and day 91 gives day 90.
  if (date <= finT1) return FPremiereDate;
  if (date <= finT2) return finT1;
  return finT2;
}

TDateTime TParametresAnnee::DebutSemestreDeDate(TDateTime ADate) const {
  const TDateTime finS1 = FDateFinPeriodeNotation[PremierSemestre];
  // The end date of the first semester still counts in that semester.
  return Aujourdhui(ADate) > finS1 ? finS1 : FPremiereDate;
}

std::string TParametresAnnee::TexteAnneesCiviles(const std::string& APrefixe) const {
  std::string texte = std::to_string(Annee(FPremiereDate));
  if (Annee(FDerniereDate) != Annee(FPremiereDate))
    texte += "-" + std::to_string(Annee(FDerniereDate));
  return APrefixe.empty() ? texte : APrefixe + " " + texte;
}

int32_t TParametresAnnee::AnneeDeRentreeDeDate(TDateTime ADate) const {
  const int32_t annee = Annee(ADate);
  // When the year spans two calendar years, months up to that of the last date belong to the year
  // begun before. With a last date in July, March 2015 gives 2014 and October 2015 gives 2015.
  if (Annee(FPremiereDate) != Annee(FDerniereDate) && Mois(ADate) <= Mois(FDerniereDate))
    return annee - 1;
  return annee;
}

// Gives one period even for a set with gaps; IntervallesDatesDomaine keeps the gaps out.
TypeDateEffet TParametresAnnee::DateEffetDomaine(const TypeDomaine& ADomaine) const {
  TDateTime debut, fin;
  BornesDomaine(ADomaine, debut, fin);
  return TypeDateEffet::MakeEntre(debut, fin);
}

TTableauIntervalDateTime TParametresAnnee::IntervallesDatesDomaine(
    const TypeDomaine& ADomaine) const {
  TTableauIntervalDateTime intervalles;
  // Bounding the runs separately keeps the gaps out: weeks 1 to 3 and week 6 give two runs, not
  // one span of six weeks.
  for (const TypeDomaine& run : EnIntervalles(ADomaine)) {
    TDateTime debut, fin;
    BornesDomaine(run, debut, fin);
    intervalles.push_back(CreerIntervalle(debut, fin));
  }
  return NormaliserIntervalles(intervalles);
}

// Weeks are counted from the first day of week 1, not from FPremiereDate, and the dates are passed
// on without clamping to the year.
TypeDomaine TParametresAnnee::DomaineEntreDates(TDateTime ADebut, TDateTime AFin) const {
  return TMethodesDomaine::CreerDepuisDates(ADebut, AFin, FDateDebutPremiereSemaine);
}

TypeDomaine TParametresAnnee::DomaineDIntervalles(
    const TTableauIntervalDateTime& AIntervalles) const {
  // Builds a union, so a week touched by several intervals counts once, and no intervals give the
  // empty set.
  TypeDomaine domaine;
  for (const TypeIntervalDateTime& i : AIntervalles)
    domaine.AjouterDomaine(DomaineEntreDates(i.DateDebut, i.DateFin));
  return domaine;
}

}  // namespace calvane
