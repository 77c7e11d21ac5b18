#include "schooldata/professeurs/ServiceMrv_Professeur.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceProfesseur, CALVANE_METHODES_IServiceProfesseur)

void EnregistrerServiceProfesseur() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceProfesseur::Table());
}

}  // namespace calvane
