/*
 * Generates the invocable implementation of the interface for pupils' item results, then registers
 * both its table and the result class that reports a pillar mismatch.
 */
#include "services/competences/ServiceMrv_RelationEleveCompetence.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationEleveCompetence,
                                        CALVANE_METHODES_IServiceRelationEleveCompetence)

void EnregistrerServiceRelationEleveCompetence() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationEleveCompetence::Table());
  // Goes with the table: the class is declared serialisable in the header, and its
  // meta-information is made known here.
  TObjetSerialisable::DeclarerMetaInfo<TResultatErreurLogiqueMetier>();
}

}  // namespace calvane
