/*
 * Decides whether a meal may still be entered and picks out a pupil's meal absences, by dates or
 * by grid places. The place form turns its bounds into date-times and hands them to the date form,
 * which applies the meal filter. The entry deadline and the list of planned absences both depend
 * on the same meal lock.
 */
#include "schooldata/absences/Requetes_AbsenceRepas.h"

#include <cmath>

#include "foundation/temps/CustomTime.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/viescolaire/TableMrv_ControleDemiPension.h"

namespace calvane {

TDateTime TRequetesAbsenceRepas::Maintenant() const {
  return FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
}

bool TRequetesAbsenceRepas::SaisieRepasPossible(TypeGenreRepasEleve ARepas, TDateTime ADate) {
  // The year's bounds are compared with the day alone, so that a time of day on the last date does
  // not count as past the year.
  const TDateTime jour = std::floor(ADate);
  if (jour > FAnnee.GetDerniereDate()) return false;
  const bool verrouille = FControles.EstVerrouille(ARepas, ADate);
  if (jour < FAnnee.GetPremiereDate()) return !verrouille;
  const TDateTime maintenant = Maintenant();
  // A current moment without a positive place refuses the entry; the signed cast keeps a negative
  // answer from passing for a huge place.
  const int64_t place = static_cast<int32_t>(FPlaces.PlaceDeDateHeure(maintenant));
  if (place <= 0 || verrouille) return false;
  const int64_t premiere = FPlaces.PremierePlaceDeDate(ADate);
  const int64_t ouverte =
      ARepas == RepasMidi ? FGrille.GetPlaceDemiJourneeAbsence() : FGrille.GetPlacesParJour();
  // If the day starts at place 100 and the half-day mark is 8, lunch can be entered while now is
  // at place 108 or before, and no longer from 109.
  return premiere + ouverte >= place;
}

std::vector<uint32_t> TRequetesAbsenceRepas::AbsencesRepasDEleveSurPeriode(uint32_t AEleve,
                                                                           uint32_t AFiltreRepas,
                                                                           TDateTime ADebut,
                                                                           TDateTime AFin) {
  std::vector<uint32_t> absences;
  for (uint32_t numero : FAbsences.AbsencesRepasDEleveEntreDates(AEleve, ADebut, AFin)) {
    const TypeGenreAbsenceRepas& etats = FAbsences.Donnees(numero).GenreAbsenceRepas;
    // With both bits set, one validated meal out of the two is enough to keep the row.
    const bool garde = AFiltreRepas == 0 ||
                       ((AFiltreRepas & kFiltreMidi) && etats[RepasMidi].Contient(EAR_Validee)) ||
                       ((AFiltreRepas & kFiltreSoir) && etats[RepasSoir].Contient(EAR_Validee));
    if (garde) absences.push_back(numero);
  }
  return absences;
}

std::vector<uint32_t> TRequetesAbsenceRepas::AbsencesRepasDEleveEntrePlaces(
    uint32_t AEleve, uint32_t APremierePlace, uint32_t AFiltreRepas, uint32_t ADernierePlace) {
  return AbsencesRepasDEleveSurPeriode(AEleve, AFiltreRepas,
                                       FPlaces.DateHeureDePlace(APremierePlace, false),
                                       FPlaces.DateHeureDePlace(ADernierePlace, true));
}

std::vector<uint32_t> TRequetesAbsenceRepas::AbsencesRepasPrevuesNonVerrouillees(
    uint32_t AEleve, TypeGenreRepasEleve ARepas, TDateTime ADate) {
  if (FControles.EstVerrouille(ARepas, ADate)) return {};
  return FAbsences.AbsencesRepasPrevuesDEleveAuRepas(AEleve, ARepas, ADate);
}

}  // namespace calvane
