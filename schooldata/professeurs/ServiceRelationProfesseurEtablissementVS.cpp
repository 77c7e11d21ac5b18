#include "schooldata/professeurs/ServiceRelationProfesseurEtablissementVS.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationProfesseurEtablissementVS,
                                        CALVANE_METHODES_IServiceRelationProfesseurEtablissementVS)

void EnregistrerServiceRelationProfesseurEtablissementVS() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationProfesseurEtablissementVS::Table());
}

}  // namespace calvane
