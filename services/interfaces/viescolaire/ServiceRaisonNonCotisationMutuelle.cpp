/*
 * Builds the invocable side of IServiceRaisonNonCotisationMutuelle from the header's method list;
 * its table reaches the registry once EnregistrerServiceRaisonNonCotisationMutuelle runs, so call
 * that at start-up.
 */
#include "services/interfaces/viescolaire/ServiceRaisonNonCotisationMutuelle.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRaisonNonCotisationMutuelle,
                                        CALVANE_METHODES_IServiceRaisonNonCotisationMutuelle)

void EnregistrerServiceRaisonNonCotisationMutuelle() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRaisonNonCotisationMutuelle::Table());
}

}  // namespace calvane
