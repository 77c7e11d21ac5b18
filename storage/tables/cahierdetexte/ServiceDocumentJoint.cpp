#include "storage/tables/cahierdetexte/ServiceDocumentJoint.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceDocumentJoint,
                                        CALVANE_METHODES_IServiceDocumentJoint)
// A document's content is handed to a client under the special authorisation 12.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceDocumentJointServeur,
                                        CALVANE_METHODES_IServiceDocumentJointServeur,
                                        (RecupererSurLeClient, 12))

std::string NomFichierDocumentJoint(uint32_t AIdentProfesseur, const std::string& ALibellePublie) {
  // The label comes from the teacher: no separator nor "..", so the file stays in his folder.
  std::string nom;
  for (const char c : ALibellePublie) nom += (c == '/' || c == '\\' || c == ':') ? '_' : c;
  for (size_t position = nom.find(".."); position != std::string::npos;
       position = nom.find("..", position))
    nom.replace(position, 2, "__");
  return std::to_string(AIdentProfesseur) + "\\" + nom;
}

void EnregistrerServiceDocumentJoint() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceDocumentJoint::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceDocumentJointServeur::Table());
}

}  // namespace calvane
