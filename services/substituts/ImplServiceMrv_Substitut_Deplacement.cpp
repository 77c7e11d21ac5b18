// Moving courses together by a number of places on some weeks: each becomes a substitute
// placed through the facade, room made for it; what blocks any of them refuses the whole move.

#include <algorithm>

#include "foundation/base/BaseXi.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/ServiceMrv_AnnulationCours.h"
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/eleves/ErreursPoseSubstitut.h"

namespace calvane {

// The move is all or nothing: each course is tried even after one is blocked, and the outcome is
// decided after the loop. The numbers returned follow the sorted order, with 0 for a course that
// had no place.
std::vector<uint32_t> TServiceSubstitutDirect::DeplacerCoursSolidairement(
    const std::vector<uint32_t>& AListeCours,
    const std::vector<uint32_t>& ACoursPotentiellementAnnules, const TypeDomaine& ADomaineRemplace,
    const TypeDomaine& ADomaineRemplacant, int32_t ADeltaPlace, bool AGarderPotentielsAnnules,
    TypeForcageSubstitut AForcer, bool ADupliquerCours) {
  const TRef<IServiceSubstitut> facade = Facade();
  const TRef<IServiceAnnulationCours> annulations = ServiceAnnulations();
  std::vector<uint32_t> resultat;
  TypeObstaclesSuperposition obstacles;
  TypeEnsembleCardinal genants;
  TRef<ITransactionBase> transaction;
  OuvrirTransaction(false, transaction);
  try {
    // Lives inside the try block, so the update run by its release happens before the commit, and
    // a failure of that update still reaches the rollback.
    TVerrouMaj verrou(*this);
    // These declarations must stand while the courses are being placed; they are withdrawn right
    // after the last placement.
    for (uint32_t cours : ACoursPotentiellementAnnules)
      annulations->DeclarerPreventive(cours, ADomaineRemplacant);
    // The course at the front in the direction of the move goes first.
    std::vector<uint32_t> ordre = AListeCours;
    std::stable_sort(ordre.begin(), ordre.end(), [&](uint32_t A1, uint32_t A2) {
      const uint32_t p1 = Cours().PlaceReelleDeCours(A1);
      const uint32_t p2 = Cours().PlaceReelleDeCours(A2);
      // With a move of +1, a course at 11 goes to 12 before the one at 10 needs 11. Equal places
      // keep the order of the list.
      return ADeltaPlace > 0 ? p1 > p2 : p1 < p2;
    });
    const int64_t placesParSemaine = PlacesParSemaine();
    // At least 1, because it divides below.
    const int64_t placesParJour = std::max<uint32_t>(1, PlacesParJour());
    for (uint32_t numero : ordre) {
      TypeCours cours;
      LireCours(numero, cours);
      if (!cours.EstPlace()) {
        resultat.push_back(0);
        continue;
      }
      // Signed arithmetic lets a move to before the week show as negative: place 3 moved by -5
      // gives -2 and is refused, where unsigned numbers would wrap.
      const int64_t cible = static_cast<int64_t>(Cours().PlaceReelle(cours)) + ADeltaPlace;
      // First and last place must fall on the same day. With 10 places a day, a course of 3 at
      // target 8 ends at 10, so day 0 differs from day 1 and the whole move stops.
      if (cible < 0 || cible >= placesParSemaine ||
          cible / placesParJour != (cible + cours.Duree - 1) / placesParJour)
        throw EEtapeRefusee(
            "TAPISubstitut.DeplacerCoursSolidairement avec ADeltaPlace non applicable à tous "
            "les cours");
      const auto place = static_cast<uint32_t>(cible);
      try {
        // A course that is not normal is duplicated by placing a temporary copy, which leaves the
        // original alone. A normal course is placed directly and then loses its link to the new
        // substitute, so it is not recorded as replaced.
        if (ADupliquerCours && !EstStatutNormal(cours.StatutCours)) {
          const uint32_t copie =
              facade->CreerSubstitutTmp(numero, ADomaineRemplace, ADomaineRemplace, cours.Duree);
          const TSubstitutTmpLibere liberation(*facade, copie);
          const uint32_t posee = facade->PlacerSubstitut(copie, ADomaineRemplace,
                                                         ADomaineRemplacant, place, 0, AForcer);
          resultat.push_back(posee);
        } else {
          const uint32_t pose = facade->PlacerSubstitut(numero, ADomaineRemplace,
                                                        ADomaineRemplacant, place, 0, AForcer);
          if (ADupliquerCours && pose != 0)
            if (const uint32_t lien = LiensSubstitution().RelationDeSubstitution(numero, pose))
              SupprimerLien(lien);
          resultat.push_back(pose);
        }
      } catch (const EErreurPoseSubstitutFairePlace& erreur) {
        // Blocking causes are gathered over all the courses, so the final exception names them
        // together; other exceptions end the loop and go to the outer handler.
        obstacles += erreur.ConditionsBloquantes;
        for (uint32_t genant : erreur.CoursGenants) genants.Add(genant);
      }
    }
    annulations->SupprimerPreventives();
    if (AGarderPotentielsAnnules) {
      std::vector<uint32_t> aAnnuler;
      // Cancels only courses that still exist, were not among the results and have no cancelled
      // week yet in the target weeks.
      for (uint32_t cours : ACoursPotentiellementAnnules)
        if (std::find(resultat.begin(), resultat.end(), cours) == resultat.end() &&
            CoursExiste(cours) && DomaineNonTenu(cours, ADomaineRemplacant).EstVide())
          aAnnuler.push_back(cours);
      if (!aAnnuler.empty())
        facade->AnnulerOuSupprimer(aAnnuler, ADomaineRemplacant, cacManuelle, 0,
                                   OOT_AnnulerSiErreur);
    }
  } catch (...) {
    if (transaction) transaction->Rollback();
    throw;
  }
  // One blocked course undoes the placements that succeeded as well.
  if (!obstacles.Vide() || genants.Count() != 0) {
    if (transaction) transaction->Rollback();
    throw EErreurDeplacerSolidairementPoseSubstituts(Base(), obstacles, genants.Items());
  }
  if (transaction) transaction->Commit();
  return resultat;
}

}  // namespace calvane
