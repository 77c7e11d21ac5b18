#include "storage/tables/internet/ServiceInternetCategorie.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceInternetCategorie,
                                        CALVANE_METHODES_IServiceInternetCategorie)
// Like every operation that hands file content to a client, it carries the special
// authorisation 12.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceInternetCategorieServeur,
                                        CALVANE_METHODES_IServiceInternetCategorieServeur,
                                        (LireImage, 12))

void EnregistrerServiceInternetCategorie() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceInternetCategorie::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceInternetCategorieServeur::Table());
}

}  // namespace calvane
