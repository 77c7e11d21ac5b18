#include "storage/tables/viescolaire/TableEvenementVS.h"

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_MemoEleve.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_RelationDocJointEleveEvenementVS.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

TXiClientServeur_* TableEvenementVS(const TRuzBaseMrv& ABase, uint8_t AGenre) {
  switch (AGenre) {
    case GEVS_DossierVS:
      return ABase.TableDeClasse<TXiDossier>();
    case GEVS_Stage:
      return ABase.TableDeClasse<TXiStage>();
    case GEVS_SuiviStage:
      return ABase.TableDeClasse<TXiSuiviStage>();
    case GEVS_Punition:
      return ABase.TableDeClasse<TXiPunition>();
    case GEVS_Sanction:
      return ABase.TableDeClasse<TXiSanction>();
    case GEVS_Dispense:
      return ABase.TableDeClasse<TXiDispense>();
    case GEVS_OrientationEleve:
      return ABase.TableDeClasse<TXiOrientationEleve>();
    case GEVS_AbsenceEleve:
      return ABase.TableDeClasse<TXiAbsenceEleve>();
    case GEVS_Retard:
      return ABase.TableDeClasse<TXiRetard>();
    case GEVS_MemoEleve:
      return ABase.TableDeClasse<TXiMemoEleve>();
    default:
      return nullptr;
  }
}

}  // namespace calvane
