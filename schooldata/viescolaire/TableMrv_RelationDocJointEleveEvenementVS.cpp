#include "schooldata/viescolaire/TableMrv_RelationDocJointEleveEvenementVS.h"

#include <array>

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

const char* NomClasseTableEvenementVS(uint8_t AGenre) {
  static constexpr std::array<const char*, 10> kTablesEvenementsVS = {
      "TXiDossier",  "TXiStage",    "TXiSuiviStage",       "TXiPunition",
      "TXiSanction", "TXiDispense", "TXiOrientationEleve", "TXiAbsenceEleve",
      "TXiRetard",   "TXiMemoEleve"};
  return AGenre < kTablesEvenementsVS.size() ? kTablesEvenementsVS[AGenre] : "";
}

void EnregistrerTableMrv_RelationDocJointEleveEvenementVS(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationDocJointEleveEvenementVS>();
}

}  // namespace calvane
