#include "application/bases/FabriquesServicesEnseignementMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "foundation/basestockee/RuzBase.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/enseignement/ImplServiceMrv_Service.h"
#include "services/enseignement/ImplServiceMrv_SousMatiere.h"

namespace calvane {

void EnregistrerFabriquesServicesEnseignementMrv() {
  EnregistrerServiceMrv_Service();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceService", &CreerServiceSurTableMrv<TServiceService, TXiService>,
      {InterfaceServiceLocalMrv<IServiceService>("IServiceService")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceSousMatiere", &CreerServiceSurTableMrv<TServiceSousMatiere, TXiSousMatiere>,
      {InterfaceServiceLocalMrv<IServiceSousMatiere>("IServiceSousMatiere")});
}

}  // namespace calvane
