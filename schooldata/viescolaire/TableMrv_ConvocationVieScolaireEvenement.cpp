#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaireEvenement.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

const char* NomClasseTableGenreConvocationVS(uint8_t AGenre) {
  switch (AGenre) {
    case CVS_Retard:
      return "TXiRetard";
    case CVS_Absence:
      return "TXiAbsenceEleve";
    case CVS_Observation:
      return "TXiObservationIndividuEleve";
    case CVS_Punition:
      return "TXiPunition";
    default:
      return "";
  }
}

void EnregistrerTableMrv_ConvocationVieScolaireEvenement(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiConvocationVieScolaireEvenement>();
}

}  // namespace calvane
