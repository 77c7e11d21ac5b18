/*
 * Tells whether a place falls on a bank holiday, or on request outside the year, by turning its
 * place in each week of its set into a date.
 */
#include "schooldata/calendrier/Requetes_JourFerie.h"

#include <cmath>

namespace calvane {

namespace {

// Week sets reach this far.
constexpr int32_t KDerniereSemaineJourFerie = 55;

}  // namespace

bool TRequetesJourFerie::EstSurJourFerie(const TypePlaceEtDuree& APlace,
                                         TAssociationCardinalDomaine* AAssociation,
                                         bool AHorsAnnee) {
  bool ferie = false;
  const uint32_t placesParJour = FGrille.GetPlacesParJour();
  if (placesParJour == 0) return false;
  const double debut = std::floor(FAnnee.GetDateDebutPremiereSemaine());
  for (int32_t semaine = 1; semaine <= KDerniereSemaineJourFerie; ++semaine) {
    if (!APlace.Domaine.Contient(semaine)) continue;
    // Integer division turns a place of the year into a day offset: with 10 places per day, place
    // 93 is day 9.
    const uint32_t jour = FPlaces.PlaceAnnee(APlace.Place, semaine) / placesParJour;
    const TDateTime date = debut + jour;
    if (const uint32_t jourFerie = FJoursFeries.JourFerieDeDate(date)) {
      ferie = true;
      // Without an association the first holiday settles the answer; with one, the loop goes on to
      // record each holiday week.
      if (!AAssociation) return true;
      AAssociation->AjouterSemaineClef(jourFerie, semaine);
    }
    if (AHorsAnnee && !ferie)
      ferie = date < FAnnee.GetPremiereDate() || date > FAnnee.GetDerniereDate();
  }
  return ferie;
}

}  // namespace calvane
