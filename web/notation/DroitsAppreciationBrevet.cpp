/*
 * Decides one teacher's right over a pupil's appraisal by searching the class's services for one
 * that is of the discipline and open to that teacher. The first match settles it.
 */
#include "web/notation/DroitsAppreciationBrevet.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

bool ProfesseurPeutSaisirAppreciationBrevet(TBaseXiMrv& ABase, uint32_t AProfesseur,
                                            uint32_t AEleve, uint32_t AClasse,
                                            uint32_t AMetaMatiere) {
  auto* autorisations = ABase.Requetes<TRequetesAutorisation>();
  // A discipline of 0 would otherwise match a subject whose NumeroMetaMatiere is 0. Without the
  // authorisation queries the answer is no.
  if (!autorisations || AProfesseur == 0 || AMetaMatiere == 0) return false;
  auto& services = TableDeBase<TXiService>(ABase);
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  for (const uint32_t service : services.ListerServicesDeClasse(AClasse, true))
    if (matieres.NumeroMetaMatiere(services.Donnees(service).NumeroMatiere) == AMetaMatiere &&
        autorisations->ProfPeutSaisirAppreciationServiceEleve(AProfesseur, service, AEleve))
      return true;
  return false;
}

}  // namespace calvane
