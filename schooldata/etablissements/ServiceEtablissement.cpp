#include "schooldata/etablissements/ServiceEtablissement.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceEtablissement,
                                        CALVANE_METHODES_IServiceEtablissement)

void EnregistrerServiceEtablissement() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceEtablissement::Table());
}

}  // namespace calvane
