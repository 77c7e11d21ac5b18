#include "storage/tables/cahierdetexte/ServiceDossierProgression.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

// The official programmes' subjects are read under the special authorisation 12.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceDossierProgression,
                                        CALVANE_METHODES_IServiceDossierProgression,
                                        (ListeMatieres, 12))

void EnregistrerServiceDossierProgression() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceDossierProgression::Table());
}

}  // namespace calvane
