/*
 * Reads a pupil's class and class parts over the old dates, then assigns them again over the new
 * ones through the memberships service, collecting the refused parts.
 */
#include "services/eleves/RessourcesEleveNouvelleAnnee.h"

#include <exception>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/eleves/ServiceGestionRessourcesDeleve.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

TypePartiesAvecDatesDynArray ReporterRessourcesDEleveSurNouvelleAnnee(
    const TServiceBase& AService, TBaseXi& ABase, uint32_t ANumeroEleve,
    TDateTime AAnciennePremiereDate, TDateTime ANouvellePremiereDate,
    TDateTime AAncienneDerniereDate, TDateTime ANouvelleDerniereDate) {
  TypePartiesAvecDatesDynArray enErreur;
  auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
  TRequetesEleve* requetes = base != nullptr ? base->RequetesEleve() : nullptr;
  if (requetes == nullptr) return enErreur;
  const uint32_t classe =
      requetes->ClasseDEleve(ANumeroEleve, AAnciennePremiereDate, AAncienneDerniereDate);
  // Parts are not carried without a class, and the empty list returned then looks the same as a
  // complete success.
  if (classe == 0) return enErreur;
  // The parts are read before the first assignment, so the list reflects the old memberships
  // alone.
  const std::vector<uint32_t> parties =
      requetes->PartiesDEleve(ANumeroEleve, 0, AAnciennePremiereDate, AAncienneDerniereDate)
          .GetItems();
  const TRef<IServiceGestionRessourcesDeleve> ressources =
      ServiceDe<IServiceGestionRessourcesDeleve>(AService);
  TIntervalDatetimeDynArray ajoutees;
  // The class goes first and outside the try: if it is refused, the exception reaches the caller
  // and no part is attempted. The intervals returned in ajoutees are not used.
  ressources->AffecterLEleveALaClasseEntreLesDates(ANumeroEleve, classe, ANouvellePremiereDate,
                                                   ANouvelleDerniereDate, true, false, false,
                                                   ajoutees);
  for (const uint32_t partie : parties) {
    // A part the new year refuses (its class part gone, a clash) is reported, not fatal: the
    // caller shows the parts to redo by hand.
    try {
      ressources->AffecterLEleveALaPartieEntreLesDates(ANumeroEleve, partie, ANouvellePremiereDate,
                                                       ANouvelleDerniereDate, true, false, false,
                                                       false, true);
    } catch (const std::exception&) {
      // The entry carries the new dates, the ones the assignment has to be redone over.
      enErreur.push_back({partie, {ANouvellePremiereDate, ANouvelleDerniereDate}});
    }
  }
  return enErreur;
}

}  // namespace calvane
