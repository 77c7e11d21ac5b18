/*
 * Finds who entered an observation and which subject it concerns. A staff entry gets the
 * school-life subject at once; any other is traced from its instant to a grid place, then to the
 * pupil's course there, then to the subject taught to that pupil in that week. Each step that
 * finds nothing ends with 0.
 */
#include "schooldata/viescolaire/Requetes_ObservationIndividuEleve.h"

#include <cmath>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"

namespace calvane {

TRequetesObservationIndividuEleve::TRequetesObservationIndividuEleve(
    const TParametresAnnee& AAnnee, TXiMatiere& AMatieres,
    TXiObservationIndividuEleve& AObservations, TRequetesCoursDEleve& ACoursDEleve,
    TRequetesPlaces& APlaces)
    : FAnnee(AAnnee),
      FMatieres(AMatieres),
      FObservations(AObservations),
      FCoursDEleve(ACoursDEleve),
      FPlaces(APlaces) {}

bool TRequetesObservationIndividuEleve::EstSaisieParPersonnel(uint32_t AObservation) {
  return FObservations.ArticleExiste(AObservation) &&
         FObservations.Donnees(AObservation).GenreIndividu == GIA_Personnel;
}

uint32_t TRequetesObservationIndividuEleve::MatiereDObservation(uint32_t AObservation) {
  if (!FObservations.ArticleExiste(AObservation)) return 0;
  const TypeObservationIndividuEleve& observation = FObservations.Donnees(AObservation);
  // Must come before the time test, so that a staff observation dated without a time still gets
  // its subject.
  if (observation.GenreIndividu == GIA_Personnel) return FMatieres.MatiereVieScolaire();
  // A day without a time says nothing of the lesson.
  const TDateTime date = observation.DTObservation;
  if (date - std::floor(date) == 0) return 0;
  const uint32_t cours =
      FCoursDEleve.CoursDEleveALaPlace(observation.NumeroEleve, FPlaces.PlaceDeDateHeure(date));
  // The pupil has no course at that place, so there is no subject to look for.
  if (cours == 0) return 0;
  bool valide = false;
  TypeDomaine semaine;
  // The domain holds just the observation's week, because the subject a course teaches a pupil is
  // asked for over given weeks.
  semaine.AjouterSemaine(FAnnee.NumeroSemaineDeDate(date, valide));
  return FCoursDEleve.MatiereDuCoursPourEleve(cours, observation.NumeroEleve, 0, semaine);
}

}  // namespace calvane
