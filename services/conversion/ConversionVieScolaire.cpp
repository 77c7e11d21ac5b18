/*
 * Carries school-life rows from the old grid, kept in the backup, to the grid now in the base. The
 * constructor works out once how far the start of the day has moved, in new places; lateness,
 * punishments and detention schedules add that shift. Absences and homework-book detachments go
 * through the shared place conversion instead, and infirmary visits are trimmed as clock times. A
 * refused write is caught row by row, so the rest of the table still moves. Absences and lateness
 * take two passes, the second for rows whose new place was still held during the first.
 */
#include "services/conversion/ConversionVieScolaire.h"

#include <cmath>
#include <cstdlib>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/cahierdetexte/ServiceMrv_CahierDeTexte.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "services/conversion/AuxServiceMrv_GestionConversionBase.h"
#include "services/interfaces/eleves/ServicePassageInfirmerie.h"
#include "services/interfaces/viescolaire/ServicePunition.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/absences/ServiceRetard.h"
#include "storage/tables/absences/ServiceSuiviAbsenceRetard.h"
#include "storage/tables/viescolaire/ServiceProgrammationPunition.h"

namespace calvane {

namespace {

// PlaceFin of an absence that has no end yet. It is a marker and not a place, so it must not go
// through the place conversion.
constexpr uint32_t kAbsenceOuverte = 4294967295u;
// TDateTime counts in days, so a difference multiplied by this is in minutes: 0.25 day gives 360.
constexpr double kMinutesParJour = 1440.0;

// The start of place 0 in the labels the base holds now, which gives the new start once the grid
// is rewritten. Without a label table the day starts at 0, midnight.
TDateTime DebutDuJour(TBaseXi& ABase) {
  auto* libelles = TableDeBaseSiPresente<TXiLibelleHoraire>(ABase);
  return libelles ? libelles->GetHeure(TypePositionPlage::H_Debut, 0) : 0;
}

// The same start, read from the labels saved before the conversion. A missing label for place 0
// also gives midnight, so the two starts can be compared.
TDateTime AncienDebutDuJour(const TParametresSauvegardeConversion& ASauvegarde) {
  for (const TypeLibelleHoraire& libelle : ASauvegarde.Libelles(TypePositionPlage::H_Debut))
    if (libelle.PlaceDansJour == 0) return libelle.Horaire;
  return 0;
}

}  // namespace

// Build this only once the new grid and labels are in the base: the shift is read from them here
// and not worked out again. The object keeps references to its four arguments, which must outlive
// it.
TConversionVieScolaire::TConversionVieScolaire(TBaseXi& ABase,
                                               const TParametresSauvegardeConversion& ASauvegarde,
                                               const TAuxServiceGestionConversionBase& AAux,
                                               const TypeParametresGrilleConversion& AParametre)
    : FBase(ABase), FSauvegarde(ASauvegarde), FAux(AAux), FParametre(AParametre) {
  FDeltaPlace = DeltaPlace(AncienDebutDuJour(ASauvegarde), DebutDuJour(ABase),
                           ParametresDeBase<TParametresGrille>(ABase).GetDureePlaceEnMinutes());
}

// With places of 15 minutes, a day that started at 8:00 and now starts at 7:30 gives +2, and the
// reverse gives -2. A gap that is not a multiple is cut toward zero: 20 minutes count as one
// place, 10 as none. The small margin before the floor keeps a 30-minute gap computed as
// 29.9999999 from becoming 29.
int32_t TConversionVieScolaire::DeltaPlace(TDateTime AAncienDebut, TDateTime ANouveauDebut,
                                           uint32_t ADureePlaceEnMinutes) {
  // A grid without a place length has no shift to count, and the division below needs a divisor.
  if (ADureePlaceEnMinutes == 0) return 0;
  // Whole minutes only: the seconds of a stored time are noise.
  const auto minutes = static_cast<int32_t>(
      std::floor(std::abs(ANouveauDebut - AAncienDebut) * kMinutesParJour + 1e-6));
  const int32_t ecart = ANouveauDebut > AAncienDebut ? -minutes : minutes;
  return ecart / static_cast<int32_t>(ADureePlaceEnMinutes);
}

// APlace changes only on success. On false the row has no place left in its own day, and the
// callers delete it.
bool TConversionVieScolaire::DecalerDansJour(uint32_t& APlace) const {
  if (FDeltaPlace == 0) return true;
  const auto& places = RequetesExigeesDeBaseMrv<TRequetesPlaces>(FBase);
  const uint32_t placesParJour = std::max(1u, places.PlacesParJour());
  const uint32_t decalee = places.DecalerPlaceDansJour(APlace, FDeltaPlace, true);
  // Dividing by the places per day gives the day rank. With 40 places a day, place 79 is in day 1;
  // a shifted place of 81 would be in day 2 and is refused.
  if (decalee / placesParJour != APlace / placesParJour) return false;
  APlace = decalee;
  return true;
}

// Returns copies, which outlive the absence or lateness they belong to. A caller must take them
// before deleting that row.
std::vector<TypeSuiviAbsenceRetard> TConversionVieScolaire::Suivis(uint32_t AElement,
                                                                   TypeGenreAbsenceRetard AGenre) {
  std::vector<TypeSuiviAbsenceRetard> suivis;
  auto* table = TableDeBaseSiPresente<TXiSuiviAbsenceRetard>(FBase);
  if (!table) return suivis;
  for (const uint32_t numero : table->NumerosDeSuivi(AElement, AGenre))
    if (table->ArticleExiste(numero)) suivis.push_back(table->Donnees(numero));
  return suivis;
}

void TConversionVieScolaire::RecreerSuivis(const std::vector<TypeSuiviAbsenceRetard>& ASuivis,
                                           uint32_t AElement) {
  const auto service = ServiceDeBase<IServiceSuiviAbsenceRetard>(&FBase);
  if (!service) return;
  // Looped by value: the copy is pointed at the newly created row, and the caller's list stays as
  // it was.
  for (TypeSuiviAbsenceRetard suivi : ASuivis) {
    suivi.NumeroElement = AElement;
    uint32_t cree = 0;
    service->Creer(suivi, cree);
  }
}

// The row ends in one of three ways: modified, deleted, or deleted with its converted copy added
// to ADoublons for the second pass.
void TConversionVieScolaire::ConvertirAbsence(uint32_t ANumeroAbsence,
                                              std::vector<TDoublon<TypeAbsenceEleve>>& ADoublons) {
  auto& table = TableDeBase<TXiAbsenceEleve>(FBase);
  const auto service = ServiceDeBase<IServiceAbsenceEleve>(&FBase);
  // Kept apart because the half-day count below is compared with the old values after the row has
  // been rewritten.
  const TypeAbsenceEleve ancienne = table.Donnees(ANumeroAbsence);
  TypeAbsenceEleve absence = ancienne;
  const bool ouverte = ancienne.PlaceFin == kAbsenceOuverte;
  // An open absence lends its start as a provisional end, so that the conversion receives a real
  // place. That end is then dropped and the marker stays in the row.
  uint32_t fin = ouverte ? absence.PlaceDebut : absence.PlaceFin;
  const bool convertie = FAux.ConvertirPlacesAbsence(absence.PlaceDebut, fin);
  if (!ouverte) absence.PlaceFin = fin;
  if (!convertie && !ouverte) {
    service->Supprimer(ANumeroAbsence);
    return;
  }
  try {
    service->Modifier(ANumeroAbsence, absence);
  } catch (const Exception&) {
    // It now collides with another absence: re-created once the others have moved.
    ADoublons.push_back({absence, Suivis(ANumeroAbsence, GAR_Absence)});
    service->Supprimer(ANumeroAbsence);
    return;
  }
  // A customised count does not come from the grid, so there is nothing to hold in place.
  if (ancienne.ModeCalculDJBulletin == TypeModeCalculDJBulletin::Personnalise) return;
  // The report card keeps the half-days counted on the old grid.
  bool calcule = false;
  // Counted again with the new places. If the old grid gave 2 and the new one gives 3, the 2 is
  // written back, in the calculated or raw mode that calcule reports. A negative old count is
  // written as 0.
  const int32_t compte =
      RequetesExigeesDeBaseMrv<TRequetesAbsenceEleve>(FBase).DemiJourneesBulletin(ANumeroAbsence,
                                                                                  calcule);
  if (compte != ancienne.DemiJourneesBulletin)
    service->ModifierDJBulletin(
        ANumeroAbsence, static_cast<uint32_t>(std::max(0, ancienne.DemiJourneesBulletin)),
        calcule ? TypeModeCalculDJBulletin::DJCalculee : TypeModeCalculDJBulletin::DJBrute);
}

// An absence can be refused only because its neighbour has not moved yet. The second pass must
// therefore wait until the whole list has been walked.
void TConversionVieScolaire::ConvertirAbsencesEleves() {
  auto* table = TableDeBaseSiPresente<TXiAbsenceEleve>(FBase);
  const auto service = ServiceDeBase<IServiceAbsenceEleve>(&FBase);
  if (!table || !service) return;
  std::vector<TDoublon<TypeAbsenceEleve>> doublons;
  for (const uint32_t numero : table->ListeNumeros()) {
    // The loop deletes rows as it goes, so a number is checked before its row is read.
    if (!table->ArticleExiste(numero)) continue;
    try {
      ConvertirAbsence(numero, doublons);
    } catch (const Exception&) {
      // The absence keeps its old places.
    }
  }
  for (auto& doublon : doublons) {
    try {
      uint32_t cree = 0;
      service->Creer(doublon.Ligne, true, cree);
      RecreerSuivis(doublon.Suivis, cree);
    } catch (const Exception&) {
      // Lost with its follow-ups: it cannot coexist with the absence it meets.
    }
  }
}

// Splits the place into a day rank and the minutes since the start of the day, then rebuilds it on
// the new grid. From 20 places of 30 minutes to 40 of 15, place 45 is day 2, minute 150, and
// becomes 2 × 40 + 10 = 90, before the shift of the day's start.
void TConversionVieScolaire::ConvertirRetard(uint32_t ANumeroRetard,
                                             std::vector<TDoublon<TypeRetard>>& ADoublons) {
  const auto service = ServiceDeBase<IServiceRetard>(&FBase);
  TypeRetard retard = TableDeBase<TXiRetard>(FBase).Donnees(ANumeroRetard);
  const auto& ancienne = FSauvegarde.Grille();
  const auto& grille = ParametresDeBase<TParametresGrille>(FBase);
  // Both values serve as divisors below, hence the minimum of 1.
  const uint32_t anciensPPJ = std::max(1u, ancienne.GetPlacesParJour());
  const uint32_t nouvelleDuree = std::max(1u, grille.GetDureePlaceEnMinutes());
  const uint64_t minutes =
      static_cast<uint64_t>(retard.Place % anciensPPJ) * ancienne.GetDureePlaceEnMinutes();
  // Past the end of the new day, nothing is left at that clock time.
  if (minutes >= static_cast<uint64_t>(grille.GetPlacesParJour()) * nouvelleDuree) {
    service->Supprimer(ANumeroRetard);
    return;
  }
  // The division rounds down: minute 50 falls in 15-minute place 3, which starts at minute 45. The
  // day rank is carried over unchanged.
  uint32_t place = static_cast<uint32_t>(minutes / nouvelleDuree) +
                   retard.Place / anciensPPJ * grille.GetPlacesParJour();
  if (!DecalerDansJour(place)) {
    service->Supprimer(ANumeroRetard);
    return;
  }
  // Set before the attempt, so that a refused lateness is put aside with its new place and not its
  // old one.
  retard.Place = place;
  try {
    service->ModifierPlace(ANumeroRetard, place);
  } catch (const Exception&) {
    ADoublons.push_back({retard, Suivis(ANumeroRetard, GAR_Retard)});
    service->Supprimer(ANumeroRetard);
  }
}

void TConversionVieScolaire::ConvertirRetards() {
  auto* table = TableDeBaseSiPresente<TXiRetard>(FBase);
  const auto service = ServiceDeBase<IServiceRetard>(&FBase);
  if (!table || !service) return;
  std::vector<TDoublon<TypeRetard>> doublons;
  for (const uint32_t numero : table->ListeNumeros()) {
    if (!table->ArticleExiste(numero)) continue;
    try {
      ConvertirRetard(numero, doublons);
    } catch (const Exception&) {
      // The lateness keeps its old place.
    }
  }
  for (const auto& doublon : doublons) {
    try {
      const TypeRetard& retard = doublon.Ligne;
      uint32_t cree = 0;
      service->Creer(retard.NumeroEleve, retard.Place, retard.NumeroMotif, retard.Duree,
                     retard.NumeroProfesseur, cree);
      RecreerSuivis(doublon.Suivis, cree);
    } catch (const Exception&) {
      // Lost with its follow-ups: it cannot coexist with the lateness it meets.
    }
  }
}

// Works on clock times: the visit is trimmed to the new day, then moved out of a closed half-day.
// With a day from 8:00 to 18:00, a visit from 7:50 to 8:20 now starts at 8:00.
void TConversionVieScolaire::ConvertirPassageInfirmerie(uint32_t ANumeroPassageInfirmerie) {
  const auto service = ServiceDeBase<IServicePassageInfirmerie>(&FBase);
  const TypePassageInfirmerie passage =
      TableDeBase<TXiPassageInfirmerie>(FBase).Donnees(ANumeroPassageInfirmerie);
  const auto& grille = ParametresDeBase<TParametresGrille>(FBase);
  const TDateTime debutJour = DebutDuJour(FBase);
  // The whole part of a TDateTime is the day and the fraction is the time, so the floor gives
  // midnight of that day.
  const TDateTime jourDepart = std::floor(passage.HeureDepart);
  TDateTime depart = std::max(passage.HeureDepart, jourDepart + debutJour);
  TDateTime retour =
      std::min(passage.HeureRetour,
               std::floor(passage.HeureRetour) + debutJour +
                   grille.GetSequencesParJour() * static_cast<double>(grille.GetDureeSequence()));
  // Trimming turns a visit outside the new day back to front. From 7:30 to 7:50 in a day that
  // starts at 8:00, it would start at 8:00 and end at 7:50.
  const bool valide = depart < retour;
  auto& absences = RequetesExigeesDeBaseMrv<TRequetesAbsenceEleve>(FBase);
  if (!absences.SaisieSurJoursLibresAutorisee()) {
    auto& places = RequetesExigeesDeBaseMrv<TRequetesPlaces>(FBase);
    // The boundary between the two half-days as a date and time: the start of the day plus the
    // minutes of the places before it.
    const TDateTime limite =
        jourDepart + debutJour +
        grille.GetPlaceDemiJourneeAbsence() * grille.GetDureePlaceEnMinutes() / kMinutesParJour;
    constexpr double minute = 1 / kMinutesParJour;
    // In a closed morning, times before the boundary move up to it, and the return gets one more
    // minute so that the visit keeps a length. With a boundary at 13:00, 10:00 to 11:00 becomes
    // 13:00 to 13:01.
    if (!places.DemiJourneeOuvreeDeDate(Matin, false, jourDepart)) {
      if (retour < limite) retour = limite + minute;
      if (depart < limite) depart = limite;
    }
    // The mirror case: with the afternoon closed, 14:00 to 15:00 becomes 12:59 to 13:00.
    if (!places.DemiJourneeOuvreeDeDate(ApresMidi, false, jourDepart)) {
      if (depart > limite) depart = limite - minute;
      if (retour > limite) retour = limite;
    }
  }
  if (!valide) {
    service->Supprimer(ANumeroPassageInfirmerie);
    return;
  }
  if (depart != passage.HeureDepart) service->ModifierHeureDepart(ANumeroPassageInfirmerie, depart);
  if (retour != passage.HeureRetour) service->ModifierHeureRetour(ANumeroPassageInfirmerie, retour);
}

void TConversionVieScolaire::ConvertirPassagesInfirmerie() {
  auto* table = TableDeBaseSiPresente<TXiPassageInfirmerie>(FBase);
  if (!table || !ServiceDeBase<IServicePassageInfirmerie>(&FBase)) return;
  for (const uint32_t numero : table->ListeNumeros()) {
    if (!table->ArticleExiste(numero)) continue;
    try {
      ConvertirPassageInfirmerie(numero);
    } catch (const Exception&) {
      // The visit keeps its old times.
    }
  }
}

// Places are rebuilt from the day rank and the minutes, as for lateness. The difference lies past
// the end of the new day, where a punishment is brought back to the last place instead of being
// deleted.
void TConversionVieScolaire::ConvertirPunitions() {
  auto* table = TableDeBaseSiPresente<TXiPunition>(FBase);
  const auto service = ServiceDeBase<IServicePunition>(&FBase);
  if (!table || !service) return;
  const auto& ancienne = FSauvegarde.Grille();
  const auto& grille = ParametresDeBase<TParametresGrille>(FBase);
  const uint32_t anciensPPJ = std::max(1u, ancienne.GetPlacesParJour());
  const uint32_t nouveauxPPJ = std::max(1u, grille.GetPlacesParJour());
  const uint32_t nouvelleDuree = std::max(1u, grille.GetDureePlaceEnMinutes());
  for (const uint32_t numero : table->ListeNumeros()) {
    if (!table->ArticleExiste(numero)) continue;
    const TypePunition punition = table->Donnees(numero);
    try {
      // Tested before the kind of punishment, so even one whose place would not be converted is
      // deleted when its day is no longer worked.
      if (!grille.EstJourOuvreDeDate(punition.DateDemande)) {
        service->Supprimer(numero);
        continue;
      }
      const bool exclusion = table->GenrePunitionDeLigne(punition) == GP_ExclusionCours;
      // A punishment given outside lessons keeps its place and length. An exclusion is converted
      // whatever this flag says.
      if (!exclusion && punition.HorsCours) continue;
      uint64_t minutes = static_cast<uint64_t>(punition.PlaceDemandee % anciensPPJ) *
                         ancienne.GetDureePlaceEnMinutes();
      // With 40 places of 15 minutes, minute 600 or later becomes 39 × 15 = 585, the start of
      // place 39.
      if (minutes >= static_cast<uint64_t>(nouveauxPPJ) * nouvelleDuree)
        minutes = static_cast<uint64_t>(nouveauxPPJ - 1) * nouvelleDuree;
      uint32_t place = static_cast<uint32_t>(minutes / nouvelleDuree) +
                       punition.PlaceDemandee / anciensPPJ * nouveauxPPJ;
      // Only an exclusion's length goes through the place conversion; the other punishments keep
      // theirs as stored.
      const uint32_t duree =
          exclusion
              ? static_cast<uint32_t>(std::max(
                    0, FAux.DureeCorrespondante(static_cast<int32_t>(punition.DureePunition))))
              : punition.DureePunition;
      if (!DecalerDansJour(place)) {
        service->Supprimer(numero);
        continue;
      }
      service->ModifierPlaceDemandee(numero, place);
      service->ModifierDuree(numero, duree);
    } catch (const Exception&) {
      // The punishment keeps its old place.
    }
  }
}

// These places are ranks within a day, so no day rank is split off and the shift is added
// directly. With a shift of 2, a stored 5 is place 4; if that converts to 8, the new place is 10
// and 11 is stored.
void TConversionVieScolaire::ConvertirProgrammationsPunition() {
  auto* table = TableDeBaseSiPresente<TXiProgrammationPunition>(FBase);
  const auto service = ServiceDeBase<IServiceProgrammationPunition>(&FBase);
  if (!table || !service) return;
  const int64_t placesParJour = ParametresDeBase<TParametresGrille>(FBase).GetPlacesParJour();
  for (const uint32_t numero : table->ListeNumeros()) {
    if (!table->ArticleExiste(numero)) continue;
    // Stored as place + 1: 0 is a detention not yet placed in its day.
    const uint32_t stockee = table->Donnees(numero).PlaceExecution;
    if (stockee == 0) continue;
    // Summed in 64 bits so that the range tests see the true value. A place pushed before the
    // start of the day goes back to 0, not yet placed.
    const int64_t place =
        static_cast<int64_t>(FAux.DureeCorrespondante(static_cast<int32_t>(stockee - 1))) +
        FDeltaPlace;
    uint32_t nouvelle = 0;
    if (place < 0 || place >= 2147483647)
      nouvelle = 0;
    else if (place + 1 > placesParJour)
      nouvelle = static_cast<uint32_t>(placesParJour + 1);
    else
      nouvelle = static_cast<uint32_t>(place + 1);
    try {
      service->ModifierPlaceExecution(numero, nouvelle);
    } catch (const Exception&) {
      // The schedule keeps its old place.
    }
  }
}

// Places follow the sequences added at the start of the day, through the same call as the courses,
// and not the clock shift used for lateness.
void TConversionVieScolaire::ConvertirDetachementsCDT() {
  auto* table = TableDeBaseSiPresente<TXiDetachementCDT>(FBase);
  const auto service = ServiceDeBase<IServiceCahierDeTexte>(&FBase);
  if (!table || !service) return;
  for (const uint32_t numero : table->ListeNumeros()) {
    if (!table->ArticleExiste(numero)) continue;
    const TypeDetachementCDT detachement = table->Donnees(numero);
    try {
      service->ModifierPlaceEtDureeSurConversion(
          numero, FAux.PlaceCorrespondante(detachement.Place, FParametre.SequencesDebut),
          static_cast<uint32_t>(
              std::max(0, FAux.DureeCorrespondante(static_cast<int32_t>(detachement.Duree)))));
    } catch (const Exception&) {
      // The detachment keeps its old place.
    }
  }
}

}  // namespace calvane
