#include "schooldata/tables/DemarrageDonneesScolaires.h"

#include "schooldata/eleves/TableMrv_IssueInterventionInfirmerie.h"
#include "schooldata/eleves/TableMrv_TypeInterventionInfirmerie.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/messages/MessageAEnvoyer.h"
#include "schooldata/parametres/BlocsBaseXiMrv.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "shared/application/TachesPlanifiees.h"

namespace calvane {

void EnregistrerDonneesScolaires() {
  EnregistrerMessagesAEnvoyer();
  EnregistrerChainesEntete();
  EnregistrerChainesMetaMatiere();
  EnregistrerChainesObjetDossier();
  EnregistrerChainesIssueInterventionInfirmerie();
  EnregistrerChainesTypeInterventionInfirmerie();
  EnregistrerChainesProfesseur();
  EnregistrerBlocsBaseXiMrv();
  EnregistrerTachesPlanifiees();
  EnregistrerChainesNaturePunition();
}

}  // namespace calvane
