#include "storage/tables/courriers/ServiceLettreType.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// Reading a file hands it to the client side, which the invocation layer authorises apart.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceLettreTypeServeur,
                                        CALVANE_METHODES_IServiceLettreTypeServeur,
                                        (RecupererStreamFichier, 12))
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceLettreTypeCP, CALVANE_METHODES_IServiceLettreTypeCP)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceLettreType,
                                        CALVANE_METHODES_COMPLETES_IServiceLettreType)

#define CALVANE_PP_TYPE_PARAMETRE_LETTRE_TYPE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_LETTRE_TYPE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_LETTRE_TYPE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_LETTRE_TYPE(Resultat, Nom, ...)                                \
  Resultat TServiceLettreTypeNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_LETTRE_TYPE, _, __VA_ARGS__)) {          \
    throw EOperationNonApplicable("Opération non applicable : IServiceLettreType." #Nom); \
  }

CALVANE_METHODES_COMPLETES_IServiceLettreType(CALVANE_PP_REFUSER_LETTRE_TYPE)

    void EnregistrerServicesLettreType() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceLettreTypeServeur::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceLettreTypeCP::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceLettreType::Table());
}

}  // namespace calvane
