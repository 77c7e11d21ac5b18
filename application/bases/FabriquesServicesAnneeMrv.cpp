#include "application/bases/FabriquesServicesAnneeMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "foundation/stockage/RuzBase.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/annee/ImplServiceMrv_ParametresAnnee.h"

namespace calvane {

namespace {

// Made on a base that holds a year block; the service finds the block when called.
TRef<IInterface> CreerServiceParametresAnnee(const TContexteServiceLocalMrv& AContexte) {
  TRuzBase* image = ImageServiceLocalMrv(AContexte);
  if (!image || !image->GetBaseXi() ||
      !ParametresDeBaseSiPresent<TParametresAnnee>(*image->GetBaseXi()))
    return nullptr;
  return TServiceInvocable::CreerService<TServiceParametresAnnee>(AContexte.Liste, *image,
                                                                  *image->GetBaseXi());
}

}  // namespace

void EnregistrerFabriquesServicesAnneeMrv() {
  EnregistrerServiceParametresAnnee();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceParametresAnnee", &CreerServiceParametresAnnee,
      {InterfaceServiceLocalMrv<IServiceParametresAnnee>("IServiceParametresAnnee")});
}

}  // namespace calvane
