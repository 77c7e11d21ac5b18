/*
 * Generates the invocation code of the substitute-link service and carries the refused weeks of
 * EAmenagementDomaineFerie through serialisation.
 */
#include "storage/tables/cours/ServiceRelationCoursSubstitut.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationCoursSubstitut,
                                        CALVANE_METHODES_IServiceRelationCoursSubstitut)

void EAmenagementDomaineFerie::Serialiser(IFormatter& AFormateur) {
  EExceptionSerialisable::Serialiser(AFormateur);
  SerialiserDomaine(0, FDomaine, AFormateur);
}

// Must read in the order Serialiser writes, the base exception's part first and then the weeks;
// changing one side alone would misread the stream.
void EAmenagementDomaineFerie::Deserialiser(IFormatter& AFormateur) {
  EExceptionSerialisable::Deserialiser(AFormateur);
  SerialiserDomaine(1, FDomaine, AFormateur);
}

void EnregistrerServiceRelationCoursSubstitut() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationCoursSubstitut::Table());
  EExceptionSerialisable::DeclarerMetaInfoClasse<EAmenagementDomaineFerie>();
}

}  // namespace calvane
