/*
 * Builds the invocable side of the levels' service and the bodies of its refusing base class. Both
 * are generated from the one method list in the header, so an operation added to that list gets
 * its refusal here with no further edit.
 */
#include "storage/tables/niveaux/ServiceNiveau.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceNiveau, CALVANE_METHODES_IServiceNiveau)

#define CALVANE_PP_TYPE_PARAMETRE_NIVEAU(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_NIVEAU_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_NIVEAU_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_NIVEAU(Resultat, Nom, ...)                                 \
  Resultat TServiceNiveauNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_NIVEAU, _, __VA_ARGS__)) {           \
    throw EOperationNonApplicable("Opération non applicable : IServiceNiveau." #Nom); \
  }

CALVANE_METHODES_IServiceNiveau(CALVANE_PP_REFUSER_NIVEAU)

    void EnregistrerServiceNiveau() {
  // Passes the interface's own table to the registry shared by the invocable interfaces.
  TRegistreInterfacesInvocables::Enregistrer(IServiceNiveau::Table());
}

}  // namespace calvane
