#include "schooldata/notation/TableMrv_Simulation.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_Simulation(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiSimulation>();
}

}  // namespace calvane
