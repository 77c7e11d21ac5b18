/*
 * Implements the invocation side of IServiceService, defines the refusing class and registers the
 * interface's table. The refusing bodies come from the method list: each parameter pair is reduced
 * to its type, and the operation's name is turned into text for the exception, as in
 * "IServiceService.Creer". A new entry in the list thus gets its body without an edit here.
 */
#include "storage/tables/notation/ServiceService.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceService, CALVANE_METHODES_IServiceService)

#define CALVANE_PP_TYPE_PARAMETRE_SERVICE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_SERVICE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_SERVICE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_SERVICE(Resultat, Nom, ...)                                 \
  Resultat TServiceServiceNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_SERVICE, _, __VA_ARGS__)) {           \
    throw EOperationNonApplicable("Opération non applicable : IServiceService." #Nom); \
  }

CALVANE_METHODES_IServiceService(CALVANE_PP_REFUSER_SERVICE)

    void EnregistrerServiceService() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceService::Table());
}

}  // namespace calvane
