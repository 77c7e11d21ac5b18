#include "services/entreprises/ServicesEntreprises.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceOffreDeStage, CALVANE_METHODES_IServiceOffreDeStage)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceFonctionEntreprise,
                                        CALVANE_METHODES_IServiceFonctionEntreprise)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceMetier, CALVANE_METHODES_IServiceMetier)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationEntrepriseMetier,
                                        CALVANE_METHODES_IServiceRelationEntrepriseMetier)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSiegeSocial, CALVANE_METHODES_IServiceSiegeSocial)

void EnregistrerServicesEntreprises() {
  EnregistrerServicesDeListe<TServicesEntreprisesMrv>();
}

}  // namespace calvane
