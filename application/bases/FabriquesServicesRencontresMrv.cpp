#include "application/bases/FabriquesServicesRencontresMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/rencontres/ImplServiceMrv_Rencontre_Direct.h"

namespace calvane {

void EnregistrerFabriquesServicesRencontresMrv() {
  EnregistrerServiceRencontreDirect();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRencontreDirect", &CreerServiceSurTableMrv<TServiceRencontreDirect, TXiRencontre>,
      {InterfaceServiceLocalMrv<IServiceRencontreDirect>("IServiceRencontreDirect")});
}

}  // namespace calvane
