/*
 * Expands the method list of IServiceGestionFrequences into its callable description and offers
 * the function that enters this description in the registry of callable interfaces.
 */
#include "storage/tables/calendrier/ServiceGestionFrequences.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceGestionFrequences,
                                        CALVANE_METHODES_IServiceGestionFrequences)

void EnregistrerServiceGestionFrequences() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceGestionFrequences::Table());
}

}  // namespace calvane
