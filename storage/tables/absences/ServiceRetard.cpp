/*
 * Expands the lateness service's list into the interface's implementation side and into methods
 * that throw at once. Supprimer becomes a body taking one TTypeDeclare<uint32_t> and naming
 * "IServiceRetard.Supprimer" in its message. Two operations have no parameter pair, so the list
 * macro must then expand to nothing between the parentheses.
 */
#include "storage/tables/absences/ServiceRetard.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// Same list as the header's declaration, which keeps the two in step.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRetard, CALVANE_METHODES_IServiceRetard)

#define CALVANE_PP_TYPE_PARAMETRE_RETARD(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_RETARD_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_RETARD_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_RETARD(Resultat, Nom, ...)                                 \
  Resultat TServiceRetardNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_RETARD, _, __VA_ARGS__)) {           \
    throw EOperationNonApplicable("Opération non applicable : IServiceRetard." #Nom); \
  }

CALVANE_METHODES_IServiceRetard(CALVANE_PP_REFUSER_RETARD)
#undef CALVANE_PP_REFUSER_RETARD
#undef CALVANE_PP_TYPE_PARAMETRE_RETARD_I
#undef CALVANE_PP_TYPE_PARAMETRE_RETARD

    void EnregistrerServiceRetard() {
  // Needs no service instance, only the interface's static table.
  TRegistreInterfacesInvocables::Enregistrer(IServiceRetard::Table());
}

}  // namespace calvane
