/*
 * Moves class council sessions, their councils' places and the related unavailabilities from the
 * saved grid and year to the live ones. A place inside a session is the rank of a worked day times
 * the places per day, plus a slot, so it depends on the place length, the length of the day and
 * the days worked. ConvertirSessionsConseil must run first: it records the former values of the
 * sessions in FSessions, and the later methods pair them with the rows already rewritten. Old
 * lengths and worked days come from FSauvegarde, new ones from the base. kPlaceHorsSessionConseil
 * marks a place that has no counterpart.
 */
#include "services/conversion/ConversionSessionsConseil.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteConseil.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"
#include "services/conversion/AuxServiceMrv_GestionConversionBase.h"
#include "services/structure/ServiceMrv_HoraireSession.h"
#include "services/structure/ServiceMrv_IndisponibiliteConseil.h"

namespace calvane {

namespace {

// Dates are handled as whole day numbers so that they can be compared and stepped by one; floor
// drops the time of day.
int64_t Jour(TDateTime ADate) {
  return static_cast<int64_t>(std::floor(ADate));
}

}  // namespace

TConversionSessionsConseil::TConversionSessionsConseil(
    TBaseXi& ABase, const TParametresSauvegardeConversion& ASauvegarde,
    const TypeParametresGrilleConversion& AParametre)
    : FBase(ABase), FSauvegarde(ASauvegarde), FParametre(AParametre) {}

// Goes through the total length: 3 places of 30 minutes make 1.5 places of 60, giving 2 with
// Superieur and 1 with Inferieur. Any other mode takes the nearest, halves to even in the default
// rounding mode, so 1.5 gives 2 and 2.5 gives 2 as well.
uint32_t TConversionSessionsConseil::ConvertirNombrePlaces(uint32_t ANombre, double AAncienneDuree,
                                                           double ANouvelleDuree,
                                                           TypeArrondiPlaces AArrondi) {
  // A length that is not positive on either side gives 0 places instead of a division by zero.
  if (!(ANouvelleDuree > 0) || !(AAncienneDuree > 0)) return 0;
  const double rapport = ANombre * AAncienneDuree / ANouvelleDuree;
  // Minutes divided unevenly leave noise: a ratio a hair from a whole number is that number.
  const double entier = std::round(rapport);
  double resultat = 0;
  if (std::abs(rapport - entier) < 1e-9)
    resultat = entier;
  else if (AArrondi == TypeArrondiPlaces::Superieur)
    resultat = std::ceil(rapport);
  else if (AArrondi == TypeArrondiPlaces::Inferieur)
    resultat = std::floor(rapport);
  else
    resultat = std::nearbyint(rapport);
  // The bounds are applied before the cast, because converting a double outside the range of
  // uint32_t is undefined.
  return resultat >= 4294967295.0 ? 4294967295u : static_cast<uint32_t>(std::max(0.0, resultat));
}

// Minutes of one session place on the old grid: a 60-minute sequence in 4 places gives 15. The
// value stays fractional, and a count of 0 is taken as 1.
double TConversionSessionsConseil::DureeAncienne(uint32_t AParSequence) const {
  return static_cast<double>(FSauvegarde.Grille().GetDureeSequenceEnMinutes()) /
         std::max(1u, AParSequence);
}

// The same length read from the live grid, hence meaningful only once that grid has been
// rewritten.
double TConversionSessionsConseil::DureeNouvelle(uint32_t AParSequence) const {
  return static_cast<double>(
             ParametresDeBase<TParametresGrille>(FBase).GetDureeSequenceEnMinutes()) /
         std::max(1u, AParSequence);
}

// Answers for the grid alone; callers that need the limits of the year test them separately.
bool TConversionSessionsConseil::OuvreNouveau(int64_t AJour) const {
  return ParametresDeBase<TParametresGrille>(FBase).EstJourOuvreDeDate(
      static_cast<TDateTime>(AJour));
}

bool TConversionSessionsConseil::OuvreAncien(int64_t AJour) const {
  return FSauvegarde.Grille().EstJourOuvreDeDate(static_cast<TDateTime>(AJour));
}

// Rewrites the session in place and returns true when its places per sequence had to be chosen
// again, even if the choice ends on the same number. AAncienne receives ForceDepositionnement when
// the old places can no longer be carried over, which ConvertirCoursConseil then obeys.
bool TConversionSessionsConseil::ConvertirSessionConseil(TypeSessionConseil& ASession,
                                                         TSessionConseilConversion& AAncienne) {
  const auto& grille = ParametresDeBase<TParametresGrille>(FBase);
  const auto& annee = ParametresDeBase<TParametresAnnee>(FBase);
  const uint32_t nouveauxPPS = grille.GetPlacesParSequence();
  const uint32_t ancienCompte = std::max(1u, ASession.PlacesParSequence);
  // Whole minutes, truncated: 55 minutes in 4 places count as 13.
  const auto minutesAnciennes =
      static_cast<int32_t>(FSauvegarde.Grille().GetDureeSequenceEnMinutes() / ancienCompte);
  const auto minutesNouvelles = static_cast<int32_t>(grille.GetDureeSequenceEnMinutes());
  // Quarters and sixths of a sequence do not mix on one grid.
  const auto exclu = [&](int32_t ACompte) {
    return (ACompte == 4 && nouveauxPPS == 6) || (ACompte == 6 && nouveauxPPS == 4);
  };
  auto compte = static_cast<int32_t>(ASession.PlacesParSequence);
  bool nouveauCompte = false;
  // The count is kept only if it divides the new sequence exactly and gives places as long as
  // before. Testing for a positive count first protects the modulo and the division.
  if (!(compte > 0 && minutesNouvelles % compte == 0 &&
        minutesNouvelles / compte == minutesAnciennes && !exclu(compte))) {
    int32_t meilleur = 1;
    int32_t ecart = -1;
    // The candidate nearest to the old place length wins, and on a tie the larger count, tried
    // first, stays. With a 60-minute sequence in 2 places going to 120 minutes, 6 gives 20
    // minutes, 4 gives 30 and matches, so 4 is taken unless the grid has 6 places per sequence.
    // Candidate 1 divides everything and is not excluded, so a count is found in every case.
    for (const int32_t candidat : {6, 4, 2, 1}) {
      if (minutesNouvelles % candidat != 0 || exclu(candidat)) continue;
      const int32_t distance = std::abs(minutesAnciennes - minutesNouvelles / candidat);
      if (ecart < 0 || distance < ecart) {
        meilleur = candidat;
        ecart = distance;
      }
    }
    compte = meilleur;
    nouveauCompte = true;
    // Places of another length would not fall on the old times, so the session's councils lose
    // their position.
    if (minutesNouvelles / compte != minutesAnciennes) AAncienne.ForceDepositionnement = true;
  }
  const auto nouveau = static_cast<uint32_t>(compte);
  // Both lengths use the count that goes with their own grid: the old one for the stored number,
  // the new one for the result.
  ASession.DureeParJour = ConvertirNombrePlaces(ASession.DureeParJour, DureeAncienne(ancienCompte),
                                                DureeNouvelle(nouveau), TypeArrondiPlaces::Proche);
  ASession.PlacesDansSession = ASession.DureeParJour * ASession.JoursDansSession;
  if (ASession.DureeParDefaut != 0)
    ASession.DureeParDefaut =
        ConvertirNombrePlaces(ASession.DureeParDefaut, DureeAncienne(ancienCompte),
                              DureeNouvelle(nouveau), TypeArrondiPlaces::Proche);
  ASession.PlacesParSequence = nouveau;

  // Zero is left alone, without the shift by the sequences at the start of the day.
  if (ASession.PlaceRelativeAZav != 0) {
    const double ancienne = static_cast<double>(FSauvegarde.Grille().GetDureePlace());
    const double nouvelle = static_cast<double>(grille.GetDureePlace());
    // This place is counted in grid places, not session places. Place 6 of 30 minutes becomes 12
    // on a 15-minute grid; with 4 places per sequence, SequencesDebut at 1 gives 16, and at -4
    // gives -4. The small addition keeps an exact ratio from being floored one place too low.
    const int64_t place =
        (nouvelle > 0 ? static_cast<int64_t>(
                            std::floor(ASession.PlaceRelativeAZav * ancienne / nouvelle + 1e-9))
                      : 0) +
        static_cast<int64_t>(nouveauxPPS) * FParametre.SequencesDebut;
    // The place would lie before the new day begins: it is brought to 0 and the councils are
    // unplaced.
    if (place < 0) {
      ASession.PlaceRelativeAZav = 0;
      AAncienne.ForceDepositionnement = true;
    } else {
      ASession.PlaceRelativeAZav = static_cast<uint32_t>(place);
    }
  }

  // The session is first cut to the new year, then each end moves inwards to a day worked on the
  // new grid.
  int64_t debut = std::max(Jour(ASession.DateDebut), Jour(annee.GetPremiereDate()));
  int64_t fin = std::min(Jour(ASession.DateFin), Jour(annee.GetDerniereDate()));
  while (debut <= fin && !OuvreNouveau(debut)) ++debut;
  while (fin >= debut && !OuvreNouveau(fin)) --fin;
  // The date is replaced only when its day changed, so an unmoved date keeps its time of day.
  if (debut != Jour(ASession.DateDebut)) ASession.DateDebut = static_cast<TDateTime>(debut);
  if (fin != Jour(ASession.DateFin)) ASession.DateFin = static_cast<TDateTime>(fin);
  // No worked day remains: the counts drop to zero and the start stays later than the end.
  if (debut > fin) {
    ASession.JoursDansSession = 0;
    ASession.PlacesDansSession = 0;
  } else {
    // Both ends count: with Saturday and Sunday closed, Thursday to the next Tuesday makes 4 days.
    uint32_t jours = 0;
    for (int64_t jour = debut; jour <= fin; ++jour)
      if (OuvreNouveau(jour)) ++jours;
    ASession.JoursDansSession = jours;
    ASession.PlacesDansSession = jours * ASession.DureeParJour;
  }
  return nouveauCompte;
}

void TConversionSessionsConseil::ConvertirSessionsConseil() {
  auto* table = TableDeBaseSiPresente<TXiSessionConseil>(FBase);
  if (!table) return;
  const auto horaires = ServiceDeBase<IServiceHoraireSession>(&FBase);
  for (const uint32_t numero : table->ListeNumeros()) {
    if (!table->ArticleExiste(numero)) continue;
    TypeSessionConseil session = table->Donnees(numero);
    TSessionConseilConversion& ancienne = FSessions[numero];
    // Former values are stored before the conversion overwrites them in the copy. The entry
    // remains if the write fails, so later methods still find this session.
    ancienne = {session.DateDebut, session.PlacesParSequence, session.DureeParJour, false};
    try {
      const bool nouveauCompte = ConvertirSessionConseil(session, ancienne);
      table->Modifier(numero, session);
      // Comes after the write, and only for a count chosen again, since hours set for the former
      // places no longer correspond.
      if (nouveauCompte && horaires) horaires->ReinitialiserHorairesPourUneSession(numero);
    } catch (const Exception&) {
      // The session keeps its old values.
    }
  }
}

void TConversionSessionsConseil::ConvertirCoursConseil(uint32_t ANumeroCours,
                                                       uint32_t AAnciennePlace,
                                                       uint32_t AAncienneDuree, uint32_t& APlace,
                                                       uint32_t& ADuree) const {
  // These defaults, not placed and the old duration, are what the caller gets when the council,
  // its session or the record in FSessions is missing.
  APlace = kPlaceHorsSessionConseil;
  ADuree = AAncienneDuree;
  auto* conseils = TableDeBaseSiPresente<TXiConseilDeClasse>(FBase);
  auto* sessions = TableDeBaseSiPresente<TXiSessionConseil>(FBase);
  if (!conseils || !sessions) return;
  const uint32_t conseil = conseils->ConseilDeCours(ANumeroCours);
  if (conseil == 0 || !conseils->ArticleExiste(conseil)) return;
  const uint32_t numeroSession = conseils->Donnees(conseil).NumeroSession;
  const auto ancienne = FSessions.find(numeroSession);
  if (ancienne == FSessions.end() || !sessions->ArticleExiste(numeroSession)) return;
  const TypeSessionConseil& session = sessions->Donnees(numeroSession);
  const TSessionConseilConversion& avant = ancienne->second;
  // The place is converted only if the old start and day length are set and nothing forces the
  // council out. The duration below is converted in either case.
  if (avant.DateDebut != 0 && avant.DureeParJour != 0 && !avant.ForceDepositionnement)
    APlace = PlaceCorrespondanteDansSessionConseil(avant.DureeParJour, avant.PlacesParSequence,
                                                   AAnciennePlace, avant.DateDebut,
                                                   session.PlacesParSequence, session.DureeParJour);
  ADuree =
      ConvertirNombrePlaces(AAncienneDuree, DureeAncienne(avant.PlacesParSequence),
                            DureeNouvelle(session.PlacesParSequence), TypeArrondiPlaces::Proche);
}

// Example with 8 places of 30 minutes a day going to 4 places of 60: place 19 is day 2, slot 3. It
// converts to 9.5, rounded up to 10, which is day 2, slot 2. If one of the two days before is no
// longer worked, 4 places are taken off and 6 remains, day 1, slot 2.
uint32_t TConversionSessionsConseil::PlaceCorrespondanteDansSessionConseil(
    uint32_t ADureeParJourSrc, uint32_t APlaceParSequenceSrc, uint32_t APlace,
    TDateTime ADateDebutSession, uint32_t APlaceParSequenceDest, uint32_t ADureeParJourDest) const {
  if (ADureeParJourSrc == 0 || APlace == kPlaceHorsSessionConseil) return kPlaceHorsSessionConseil;
  const auto& annee = ParametresDeBase<TParametresAnnee>(FBase);
  const int64_t premiere = Jour(annee.GetPremiereDate());
  const int64_t debutSession = Jour(ADateDebutSession);
  // Old places count days worked on the old grid, so the date must be found with the saved grid.
  const int64_t date = Jour(FSauvegarde.Grille().AjouterJoursOuvres(
      static_cast<int32_t>(APlace / ADureeParJourSrc), static_cast<TDateTime>(debutSession)));
  // The council keeps its date or loses its place; it is not moved to another day.
  if (!OuvreNouveau(date) || date < premiere || date > Jour(annee.GetDerniereDate()))
    return kPlaceHorsSessionConseil;
  int64_t place = APlace;
  // The days the session lost before the new year's start: its places count working days.
  for (int64_t jour = debutSession; jour < premiere; ++jour)
    if (OuvreAncien(jour)) place -= ADureeParJourSrc;
  if (place < 0) return kPlaceHorsSessionConseil;
  // Rounding up keeps the council from starting earlier than before.
  auto resultat = static_cast<int64_t>(
      ConvertirNombrePlaces(static_cast<uint32_t>(place), DureeAncienne(APlaceParSequenceSrc),
                            DureeNouvelle(APlaceParSequenceDest), TypeArrondiPlaces::Superieur));
  // Days before the new year were already removed in old places, so the correction starts after
  // them. A day that closes takes its places away and one that opens adds them; the council's own
  // day is excluded.
  for (int64_t jour = std::max(premiere, debutSession); jour < date; ++jour) {
    const bool avant = OuvreAncien(jour);
    const bool apres = OuvreNouveau(jour);
    if (avant && !apres) resultat -= ADureeParJourDest;
    if (!avant && apres) resultat += ADureeParJourDest;
  }
  if (resultat < 0 || resultat >= kPlaceHorsSessionConseil) return kPlaceHorsSessionConseil;
  return static_cast<uint32_t>(resultat);
}

// Returns a rank starting at 1, counted from the later of APremiereDate and the start of the new
// year. A closed day takes the rank of the next worked one: from a Monday, with Saturday and
// Sunday closed, that Saturday gives 6. The result is 0 when no worked day is counted.
int32_t TConversionSessionsConseil::ConvertirDateEnJourDansDestination(TDateTime APremiereDate,
                                                                       TDateTime ADate) const {
  const auto& annee = ParametresDeBase<TParametresAnnee>(FBase);
  const int64_t premiere = Jour(annee.GetPremiereDate());
  const int64_t derniere = Jour(annee.GetDerniereDate());
  // std::clamp requires ordered bounds, which the max guarantees even if the year ends before it
  // starts.
  int64_t date = std::clamp(Jour(ADate), premiere, std::max(premiere, derniere));
  while (date <= derniere && !OuvreNouveau(date)) ++date;
  int32_t rang = 0;
  for (int64_t jour = std::max(premiere, Jour(APremiereDate)); jour <= date; ++jour)
    if (OuvreNouveau(jour)) ++rang;
  return rang;
}

// Converts both ends separately, as a day rank and a slot, and note that the end is passed before
// the start. The start rounds up and the end down: places 1 to 6 of 15 minutes become 1 to 2 of
// 30, so minutes 15 to 105 shrink to 30 to 90.
bool TConversionSessionsConseil::PlageCorrespondanteDansSessionConseil(
    uint32_t ADureeParJourSrc, uint32_t APlaceParSequenceSrc, uint32_t& APlaceFin,
    uint32_t& APlaceDebut, TDateTime APremiereDate, uint32_t APlaceParSequenceDest,
    uint32_t ADureeParJourDest) const {
  if (ADureeParJourSrc == 0) return false;
  const auto& ancienne = FSauvegarde.Grille();
  const int64_t premiere = Jour(ParametresDeBase<TParametresAnnee>(FBase).GetPremiereDate());
  const double dureeSrc = DureeAncienne(APlaceParSequenceSrc);
  const double dureeDest = DureeNouvelle(APlaceParSequenceDest);

  const int64_t dateDebut = Jour(ancienne.AjouterJoursOuvres(
      static_cast<int32_t>(APlaceDebut / ADureeParJourSrc), APremiereDate));
  uint32_t slotDebut = APlaceDebut % ADureeParJourSrc;
  // The start moves to a later day here, so the range begins with that day's first slot.
  if (!OuvreNouveau(dateDebut) || dateDebut < premiere) slotDebut = 0;
  const int32_t rangDebut =
      ConvertirDateEnJourDansDestination(APremiereDate, static_cast<TDateTime>(dateDebut));
  const uint32_t slotConverti =
      ConvertirNombrePlaces(slotDebut, dureeSrc, dureeDest, TypeArrondiPlaces::Superieur);
  if (rangDebut < 1)
    APlaceDebut = kPlaceHorsSessionConseil;
  else
    APlaceDebut = ADureeParJourDest * static_cast<uint32_t>(rangDebut - 1) + slotConverti;

  const int64_t dateFin = Jour(ancienne.AjouterJoursOuvres(
      static_cast<int32_t>(APlaceFin / ADureeParJourSrc), APremiereDate));
  int64_t slotFin = APlaceFin % ADureeParJourSrc;
  // On a closed day the end has no slot of its own; -1 makes the count converted below zero.
  if (!OuvreNouveau(dateFin)) slotFin = -1;
  const int32_t rangFin =
      ConvertirDateEnJourDansDestination(APremiereDate, static_cast<TDateTime>(dateFin));
  // An end on the first day without a slot means that the range finished before any new place, so
  // it is marked as gone.
  if (rangFin > 1 || (rangFin == 1 && slotFin >= 0)) {
    // The end is inclusive: one is added to obtain a number of places, and taken off again after
    // the conversion.
    const int64_t finConvertie =
        static_cast<int64_t>(ConvertirNombrePlaces(static_cast<uint32_t>(slotFin + 1), dureeSrc,
                                                   dureeDest, TypeArrondiPlaces::Inferieur)) -
        1;
    // Raised to the start only on the start's own day: on a later day it is a slot of that day.
    const int64_t slot =
        rangFin == rangDebut ? std::max<int64_t>(slotConverti, finConvertie) : finConvertie;
    APlaceFin = ADureeParJourDest * static_cast<uint32_t>(rangFin - 1) +
                static_cast<uint32_t>(std::max<int64_t>(0, slot));
  } else {
    APlaceDebut = kPlaceHorsSessionConseil;
  }
  // Both places have been rewritten by now, even when the answer is false.
  return !(APlaceFin < APlaceDebut || APlaceDebut == kPlaceHorsSessionConseil ||
           APlaceFin == kPlaceHorsSessionConseil);
}

// The places stay as they are when the session was not recorded or had no start or day length. The
// boolean of the conversion is not used, so a range with nothing left reaches the caller with its
// marker.
void TConversionSessionsConseil::PlageIndisponibiliteDansSession(uint32_t ANumeroSession,
                                                                 uint32_t& APlaceDebut,
                                                                 uint32_t& APlaceFin) const {
  const auto ancienne = FSessions.find(ANumeroSession);
  if (ancienne == FSessions.end()) return;
  auto* sessions = TableDeBaseSiPresente<TXiSessionConseil>(FBase);
  const bool existe = sessions && sessions->ArticleExiste(ANumeroSession);
  const uint32_t parSequence = existe ? sessions->Donnees(ANumeroSession).PlacesParSequence : 0;
  const uint32_t dureeParJour = existe ? sessions->Donnees(ANumeroSession).DureeParJour : 0;
  const TSessionConseilConversion& avant = ancienne->second;
  if (avant.DateDebut != 0 && avant.DureeParJour != 0)
    PlageCorrespondanteDansSessionConseil(avant.DureeParJour, avant.PlacesParSequence, APlaceFin,
                                          APlaceDebut, avant.DateDebut, parSequence, dureeParJour);
}

// An unavailability knows only its council, so the session is found through it; a row whose
// council does not exist is passed over.
void TConversionSessionsConseil::ConvertirIndisponibilitesConseil() {
  auto* table = TableDeBaseSiPresente<TXiIndisponibiliteConseil>(FBase);
  auto* conseils = TableDeBaseSiPresente<TXiConseilDeClasse>(FBase);
  const auto service = ServiceDeBase<IServiceIndisponibiliteConseil>(&FBase);
  if (!table || !conseils || !service) return;
  for (const uint32_t numero : table->ListeNumeros()) {
    if (!table->ArticleExiste(numero)) continue;
    const TypeIndisponibiliteConseil indisponibilite = table->Donnees(numero);
    if (!conseils->ArticleExiste(indisponibilite.NumeroConseil)) continue;
    uint32_t debut = indisponibilite.PlaceDebut;
    uint32_t fin = indisponibilite.PlaceFin;
    try {
      PlageIndisponibiliteDansSession(
          conseils->Donnees(indisponibilite.NumeroConseil).NumeroSession, debut, fin);
      service->ModifierPlaces(numero, debut, fin);
    } catch (const Exception&) {
      // The unavailability keeps its old places.
    }
  }
}

// Here the row holds its session number itself, and it is written straight to the table instead of
// through a service.
void TConversionSessionsConseil::ConvertirIndisponibilitesParticipantsConseil() {
  auto* table = TableDeBaseSiPresente<TXiIndisponibiliteParticipantConseil>(FBase);
  if (!table) return;
  for (const uint32_t numero : table->ListeNumeros()) {
    if (!table->ArticleExiste(numero)) continue;
    TypeIndisponibiliteParticipantConseil indisponibilite = table->Donnees(numero);
    try {
      // The two places are passed by reference and change in the local copy, which the next
      // statement writes.
      PlageIndisponibiliteDansSession(indisponibilite.NumeroSession, indisponibilite.PlaceDebut,
                                      indisponibilite.PlaceFin);
      table->Modifier(numero, indisponibilite);
    } catch (const Exception&) {
      // The unavailability keeps its old places.
    }
  }
}

}  // namespace calvane
