/*
 * Maps the kind number of a school-life event to the static class of the table that holds its
 * rows, and from there to the table's name. The name lookup goes through the class lookup, so both
 * accept the same kinds and a kind added to the switch serves both.
 */
#include "schooldata/absences/ClasseTableEvenementVS.h"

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

namespace calvane {

const TClasse* ClasseTableEvenementVS(uint8_t AGenre) {
  switch (AGenre) {
    case GEVS_DossierVS:
      return &TXiDossier::ClasseStatique();
    case GEVS_Stage:
      return &TXiStage::ClasseStatique();
    case GEVS_SuiviStage:
      return &TXiSuiviStage::ClasseStatique();
    case GEVS_Punition:
      return &TXiPunition::ClasseStatique();
    case GEVS_Sanction:
      return &TXiSanction::ClasseStatique();
    case GEVS_Dispense:
      return &TXiDispense::ClasseStatique();
    case GEVS_OrientationEleve:
      return &TXiOrientationEleve::ClasseStatique();
    case GEVS_AbsenceEleve:
      return &TXiAbsenceEleve::ClasseStatique();
    case GEVS_Retard:
      return &TXiRetard::ClasseStatique();
    case GEVS_MemoEleve:
      return &TXiMemoEleve::ClasseStatique();
    // AGenre is a raw byte and may hold a value outside the enumeration, so callers must be ready
    // for null.
    default:
      return nullptr;
  }
}

std::string_view NomClasseTableEvenementVS(uint8_t AGenre) {
  const TClasse* classe = ClasseTableEvenementVS(AGenre);
  // The null of an unknown kind is tested before Nom is read. The view returned does not own its
  // characters.
  return classe ? classe->Nom : std::string_view();
}

}  // namespace calvane
