/*
 * Implements IServiceConseilDeClasse from the header's method list and registers at start-up what
 * its calls need.
 */
#include "services/interfaces/viescolaire/ServiceConseilDeClasse.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "services/interfaces/viescolaire/ResultatCreationConseilsTableau.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceConseilDeClasse,
                                        CALVANE_METHODES_IServiceConseilDeClasse)

void EnregistrerServiceConseilDeClasse() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceConseilDeClasse::Table());
  // This result crosses the link by class name, so its type has to be declared for that name to be
  // known.
  TObjetSerialisable::DeclarerMetaInfo<TResultatBaseCreationConseilsTableauPartielle>();
}

}  // namespace calvane
