#include "storage/tables/cahierdetexte/ServiceDossierProgression.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceDossierProgression,
                                        CALVANE_METHODES_IServiceDossierProgression)

void EnregistrerServiceDossierProgression() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceDossierProgression::Table());
}

}  // namespace calvane
