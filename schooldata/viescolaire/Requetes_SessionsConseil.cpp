#include "schooldata/viescolaire/Requetes_SessionsConseil.h"

#include <algorithm>
#include <cmath>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"

namespace calvane {

TRequetesSessionsConseil::TRequetesSessionsConseil(TXiSessionConseil& ASessions,
                                                   const TParametresAnnee& AAnnee,
                                                   const TParametresGrille& AGrille,
                                                   TRequetesPlaces& APlaces)
    : FSessions(ASessions), FAnnee(AAnnee), FGrille(AGrille), FPlaces(APlaces) {}

TypeDomaine TRequetesSessionsConseil::GetDomaineSession(uint32_t ASession) const {
  const TypeSessionConseil* session = ASession == 0 ? nullptr : FSessions.Article(ASession, 0);
  if (!session) return {};
  return FAnnee.DomaineEntreDates(session->DateDebut, session->DateFin);
}

bool TRequetesSessionsConseil::PlaceDansJourSession(uint32_t ASession, int32_t& ACreneau,
                                                    int32_t& ADuree) const {
  const TypeSessionConseil* session = ASession == 0 ? nullptr : FSessions.Article(ASession, 0);
  const int32_t placesParSequence = static_cast<int32_t>(FGrille.GetPlacesParSequence());
  if (!session || placesParSequence == 0) return false;
  const int32_t decalage = static_cast<int32_t>(session->PlaceRelativeAZav);
  const int32_t parSequence = static_cast<int32_t>(session->PlacesParSequence);
  const int32_t parJour = static_cast<int32_t>(session->DureeParJour);
  // Signed arithmetic, truncated toward zero as the session grid's conversions are.
  const int32_t debut = (ACreneau - decalage) * parSequence / placesParSequence;
  const int32_t fin = (ACreneau + ADuree - decalage) * parSequence / placesParSequence;
  if (debut >= parJour || fin <= 0) return false;
  ACreneau = std::max(debut, 0);
  ADuree = std::min(parJour, fin) - ACreneau;
  return true;
}

TypeListePlaceEtDuree TRequetesSessionsConseil::OccurrencesDansSession(
    uint32_t ASession, const TypePlaceEtDuree& APlacement) const {
  TypeListePlaceEtDuree occurrences;
  const TypeSessionConseil* session = ASession == 0 ? nullptr : FSessions.Article(ASession, 0);
  const uint32_t placesParJour = FPlaces.PlacesParJour();
  if (!session || placesParJour == 0) return occurrences;
  int32_t creneau = static_cast<int32_t>(APlacement.Place % placesParJour);
  int32_t duree = static_cast<int32_t>(APlacement.Duree);
  if (!PlaceDansJourSession(ASession, creneau, duree)) return occurrences;
  const int32_t jourDebut = FGrille.IndiceJourDeDate(session->DateDebut);
  const int32_t jourCours = FPlaces.JourDePlaceCompacte(APlacement.Place);
  TDateTime date = std::floor(session->DateDebut) + (jourCours - jourDebut);
  if (date < std::floor(session->DateDebut)) date += 7;
  for (; date <= session->DateFin; date += 7) {
    const TypeDomaine semaine =
        TMethodesDomaine::CreerDepuisDate(date, FAnnee.GetDateDebutPremiereSemaine(), false, true);
    if ((APlacement.Domaine * semaine).EstVide()) continue;
    TypePlaceEtDuree occurrence;
    occurrence.Place =
        static_cast<uint32_t>((FGrille.NombreJoursOuvresEntre(session->DateDebut, date) - 1) *
                                  static_cast<int32_t>(session->DureeParJour) +
                              creneau);
    occurrence.Duree = static_cast<uint32_t>(duree);
    occurrence.Periode = APlacement.Periode;
    occurrence.Domaine = semaine;
    occurrences.Append(occurrence);
  }
  return occurrences;
}

}  // namespace calvane
