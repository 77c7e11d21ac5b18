/*
 * Collects one pupil's events of a single kind over a period and brings them to a common form: row
 * number, first place, last place and whether it lies outside the lessons. The kind selects the
 * table to read and the test that decides whether an event belongs to the period. Each branch
 * hands its matches to one lambda, which cuts the end at the period's last place.
 */
#include "web/viescolaire/EvenementsDetailVieScolaire.h"

#include <algorithm>
#include <cmath>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"

namespace calvane {

// Numero is a row of the table that goes with Colonne, so the two must be read together. The
// result is not sorted by place; TAffichageListeDetailVieScolaire::Remplir does that itself.
std::vector<TEvenementDetailVieScolaire> EvenementsDetailVieScolaire(
    TBaseXiMrv& ABase, TRequetesPlaces& APlaces, const TDemandeDetailVieScolaire& ADemande,
    TDateTime AMaintenant) {
  std::vector<TEvenementDetailVieScolaire> evenements;
  // With a period ending at place 15, an event from 12 to 20 becomes 12 to 15. The end is not
  // allowed before the start, and the start is left as it is, even when it precedes the period.
  const auto ajouter = [&](uint32_t ANumero, uint32_t ADebut, uint32_t AFin, bool AHorsCours) {
    evenements.push_back(TEvenementDetailVieScolaire{
        ADemande.Colonne, ANumero, ADebut, std::max(ADebut, std::min(AFin, ADemande.PlaceFin)),
        AHorsCours});
  };
  switch (ADemande.Colonne) {
    case ccAbsence: {
      auto& absences = TableDeBase<TXiAbsenceEleve>(ABase);
      for (uint32_t numero : absences.AbsencesDEleve(ADemande.Eleve)) {
        const TypeAbsenceEleve& absence = absences.Donnees(numero);
        const uint32_t fin =
            PlaceFinEffectiveAbsence(APlaces, absence.PlaceDebut, absence.PlaceFin, AMaintenant);
        // An overlap is enough: for a period from 10 to 20, an absence from 8 to 12 is kept. The
        // effective end is tested, not the stored one, so that an open absence is judged by the
        // current time.
        if (absence.PlaceDebut <= ADemande.PlaceFin && fin >= ADemande.PlaceComptage)
          ajouter(numero, absence.PlaceDebut, fin, false);
      }
      break;
    }
    case ccRetard: {
      auto& retards = TableDeBase<TXiRetard>(ABase);
      for (uint32_t numero : retards.RetardsDEleve(ADemande.Eleve)) {
        const uint32_t place = retards.Donnees(numero).Place;
        if (place >= ADemande.PlaceComptage && place <= ADemande.PlaceFin)
          ajouter(numero, place, place, false);
      }
      break;
    }
    case ccInfirmerie: {
      auto& passages = TableDeBase<TXiPassageInfirmerie>(ABase);
      for (uint32_t numero : passages.PassagesDEleveSurPeriode(
               ADemande.Eleve, ADemande.DateComptage, ADemande.DateFin)) {
        const TypePassageInfirmerie& passage = passages.Donnees(numero);
        // The end is exclusive: a departure exactly at DateFin is left out.
        if (passage.HeureDepart >= ADemande.DateFin) continue;
        const uint32_t depart = APlaces.PlaceDeDateHeure(passage.HeureDepart);
        const uint32_t retour = APlaces.PlaceDeDateHeure(passage.HeureRetour);
        // The place of the return is not covered: leaving in place 10 and returning in 12 gives 10
        // to 11. A return within the departure's place gives that single place.
        ajouter(numero, depart, retour > depart ? retour - 1 : depart, false);
      }
      break;
    }
    case ccPunition:
    case ccExclusion: {
      auto& punitions = TableDeBase<TXiPunition>(ABase);
      auto& natures = TableDeBase<TXiNaturePunition>(ABase);
      for (uint32_t numero : punitions.PunitionsDEleve(ADemande.Eleve)) {
        const TypePunition& punition = punitions.Donnees(numero);
        // An empty Natures lets nothing through. The start is tested by day and the end by place;
        // DateComptage must be a whole day, or the events of that day would be dropped.
        if (std::find(ADemande.Natures.begin(), ADemande.Natures.end(),
                      punition.NumeroNaturePunition) == ADemande.Natures.end() ||
            punition.PlaceDemandee > ADemande.PlaceFin ||
            std::floor(punition.DateDemande) < ADemande.DateComptage)
          continue;
        // A missing nature counts as another punishment.
        const bool exclusion =
            natures.GenrePunition(punition.NumeroNaturePunition) == GP_ExclusionCours;
        // Both kinds share this table, so a listed nature of the other kind is passed over.
        if (exclusion != (ADemande.Colonne == ccExclusion)) continue;
        // A duration of 0 counts as 1, which keeps the end from falling before the start: place 30
        // with duration 2 covers 30 to 31.
        const uint32_t duree = exclusion ? std::max<uint32_t>(punition.DureePunition, 1) : 1;
        ajouter(numero, punition.PlaceDemandee, punition.PlaceDemandee + duree - 1,
                punition.HorsCours);
      }
      break;
    }
    case ccObservation: {
      auto& observations = TableDeBase<TXiObservationIndividuEleve>(ABase);
      for (uint32_t numero : observations.ObservationsDEleve(ADemande.Eleve)) {
        const TypeObservationIndividuEleve& observation = observations.Donnees(numero);
        if (observation.NumeroObservation != ADemande.Observation ||
            std::floor(observation.DTObservation) < ADemande.DateComptage ||
            observation.DTObservation > ADemande.DateFin)
          continue;
        const uint32_t place = APlaces.PlaceDeDateHeure(observation.DTObservation);
        // An observation of a whole day stands outside the lessons.
        ajouter(numero, place, place,
                observation.DTObservation == std::floor(observation.DTObservation));
      }
      break;
    }
    // Any other kind gives an empty list, which the pupils' table treats as a pupil without
    // events.
    default:
      break;
  }
  return evenements;
}

}  // namespace calvane
