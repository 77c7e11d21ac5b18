#include "services/interfaces/cahierdetexte/ServiceRelationTravailAFaireEleve.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationTravailAFaireEleve,
                                        CALVANE_METHODES_IServiceRelationTravailAFaireEleve)

void EnregistrerServiceRelationTravailAFaireEleve() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationTravailAFaireEleve::Table());
}

}  // namespace calvane
