/*
 * Builds the callable description of IServiceAlternance and gives TServiceAlternanceNonApplicable
 * a body for each operation that throws EOperationNonApplicable. Both are expanded from the one
 * method list in the header, so a method added there gets its refusal here without a line being
 * written.
 */
#include "storage/tables/calendrier/ServiceAlternance.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceAlternance, CALVANE_METHODES_IServiceAlternance)

#define CALVANE_PP_TYPE_PARAMETRE_ALTERNANCE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_ALTERNANCE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_ALTERNANCE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_ALTERNANCE(Resultat, Nom, ...)                                 \
  Resultat TServiceAlternanceNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_ALTERNANCE, _, __VA_ARGS__)) {           \
    throw EOperationNonApplicable("Opération non applicable : IServiceAlternance." #Nom); \
  }

CALVANE_METHODES_IServiceAlternance(CALVANE_PP_REFUSER_ALTERNANCE)
#undef CALVANE_PP_REFUSER_ALTERNANCE
#undef CALVANE_PP_TYPE_PARAMETRE_ALTERNANCE_I
#undef CALVANE_PP_TYPE_PARAMETRE_ALTERNANCE

    void EnregistrerServiceAlternance() {
  // The description becomes reachable through the registry of callable interfaces only by this
  // call.
  TRegistreInterfacesInvocables::Enregistrer(IServiceAlternance::Table());
}

}  // namespace calvane
