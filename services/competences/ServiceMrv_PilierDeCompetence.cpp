/*
 * Generates the invocable implementation of the competence pillar interface and registers its
 * table, together with the exception class that a refused rank raises across this service.
 */
#include "services/competences/ServiceMrv_PilierDeCompetence.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServicePilierDeCompetence,
                                        CALVANE_METHODES_IServicePilierDeCompetence)

void EnregistrerServicePilierDeCompetence() {
  TRegistreInterfacesInvocables::Enregistrer(IServicePilierDeCompetence::Table());
  EExceptionSerialisable::DeclarerMetaInfoClasse<EOrdrePlusPetitQueUn>();
}

}  // namespace calvane
