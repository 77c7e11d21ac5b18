#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

const char* NomClasseTableAbsenceRetard(uint8_t AGenre) {
  switch (AGenre) {
    case GAR_Absence:
      return "TXiAbsenceEleve";
    case GAR_Retard:
      return "TXiRetard";
    case GAR_AbsenceRepas:
      return "TXiAbsenceRepas";
    case GAR_AbsenceInternat:
      return "TXiAbsenceInternat";
    default:
      return "";
  }
}

void EnregistrerTableMrv_SuiviAbsenceRetard(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiSuiviAbsenceRetard>();
}

}  // namespace calvane
