/*
 * Runs the registration function of each storage unit it includes, sixteen plain calls made one
 * after the other on the caller's thread. It keeps no state and returns nothing, so whatever a
 * registration leaves behind lives in that unit and not here.
 */
#include "storage/tables/DemarrageStockageScolaire.h"

#include "schooldata/stockage/RuzFichierParametresMorvex.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/contexte/GestionDonneesAnnexesBaseXi.h"
#include "storage/debug/ImplDebugRuzBase.h"
#include "storage/tables/absences/RuzTableMrv_AbsenceRessource.h"
#include "storage/tables/absences/RuzTableMrv_MotifAbsenceEleve.h"
#include "storage/tables/absences/RuzTableMrv_MotifAbsenceRessource.h"
#include "storage/tables/absences/RuzTableMrv_MotifRetard.h"
#include "storage/tables/courriers/RuzTableMrv_LettreType.h"
#include "storage/tables/modalites/RuzTableMrv_NatureSupport.h"
#include "storage/tables/notation/RuzTableMrv_Mention.h"
#include "storage/tables/orientation/RuzTableMrv_Nature.h"
#include "storage/tables/professeurs/RuzTableMrv_Professeur.h"
#include "storage/tables/viescolaire/RuzTableMrv_ConvocationVieScolaire.h"
#include "storage/tables/viescolaire/RuzTableMrv_NaturePunition.h"
#include "storage/tables/viescolaire/RuzTableMrv_NatureSanction.h"

namespace calvane {

// Nothing here remembers an earlier call: a second call runs every registration again. An
// exception leaving one of them ends the sequence, with the units above it registered and those
// below it not. A new unit needs both its include and its call here.
void EnregistrerStockageScolaire() {
  EnregistrerRuzXiMrv();
  EnregistrerRuzFichierParametresMorvex();
  EnregistrerGestionDonneesAnnexesBaseXi();
  EnregistrerDebugRuzBase();
  EnregistrerRuzTableMrv_AbsenceRessource();
  EnregistrerRuzTableMrv_MotifAbsenceEleve();
  EnregistrerRuzTableMrv_MotifAbsenceRessource();
  EnregistrerRuzTableMrv_MotifRetard();
  EnregistrerRuzTableMrv_LettreType();
  EnregistrerRuzTableMrv_NatureSupport();
  EnregistrerRuzTableMrv_Mention();
  EnregistrerRuzTableMrv_Nature();
  EnregistrerRuzTableMrv_Professeur();
  EnregistrerRuzTableMrv_ConvocationVieScolaire();
  EnregistrerRuzTableMrv_NaturePunition();
  EnregistrerRuzTableMrv_NatureSanction();
}

}  // namespace calvane
