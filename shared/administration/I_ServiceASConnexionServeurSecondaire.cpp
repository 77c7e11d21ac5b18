#include "shared/administration/I_ServiceASConnexionServeurSecondaire.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceASConnexionServeurSecondaire,
                                        CALVANE_METHODES_IServiceASConnexionServeurSecondaire,
                                        (GetParametresConnexion, 256),
                                        (GetInfosEtatConnexionServeur, 256))

void EnregistrerServiceASConnexionServeurSecondaire() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceASConnexionServeurSecondaire::Table());
}

}  // namespace calvane
