#include "shared/administration/I_ServiceASAuthentification.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceASAuthentification,
                                        CALVANE_METHODES_IServiceASAuthentification,
                                        (AuthentificationSprNecessaire, 256),
                                        (GetValeurAChiffrer, 256), (GetNumeroUtilisateur, 256),
                                        (GetCleChiffrement, 256))

void EnregistrerServiceASAuthentification() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceASAuthentification::Table());
}

}  // namespace calvane
