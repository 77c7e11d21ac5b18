/*
 * Expands the interface's method list twice, once for the invocation support and once for method
 * bodies that throw, so a method added to the list gets both without an edit here. Registration
 * then publishes the interface's description.
 */
#include "schooldata/niveaux/ServiceFiliere.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceFiliere, CALVANE_METHODES_IServiceFiliere)

#define CALVANE_PP_TYPE_PARAMETRE_FILIERE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_FILIERE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_FILIERE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_FILIERE(Resultat, Nom, ...)                                 \
  Resultat TServiceFiliereNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_FILIERE, _, __VA_ARGS__)) {           \
    throw EOperationNonApplicable("Opération non applicable : IServiceFiliere." #Nom); \
  }

CALVANE_METHODES_IServiceFiliere(CALVANE_PP_REFUSER_FILIERE)

    void EnregistrerServiceFiliere() {
  // Registers the description alone; no service object is created here.
  TRegistreInterfacesInvocables::Enregistrer(IServiceFiliere::Table());
}

}  // namespace calvane
