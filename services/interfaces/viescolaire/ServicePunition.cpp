/*
 * Implements IServicePunition for invocation and also generates the bodies of
 * TServicePunitionNonApplicable. The refusal macro is applied to the service's method list, and
 * each entry becomes a method that throws EOperationNonApplicable with its own name in the
 * message. For example, ModifierDuree reports "Opération non applicable :
 * IServicePunition.ModifierDuree". Parameters are reduced to their types, since the bodies use
 * none of them.
 */
#include "services/interfaces/viescolaire/ServicePunition.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServicePunition, CALVANE_METHODES_IServicePunition)

#define CALVANE_PP_TYPE_PARAMETRE_PUNITION(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_PUNITION_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_PUNITION_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_PUNITION(Resultat, Nom, ...)                                 \
  Resultat TServicePunitionNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_PUNITION, _, __VA_ARGS__)) {           \
    throw EOperationNonApplicable("Opération non applicable : IServicePunition." #Nom); \
  }

CALVANE_METHODES_IServicePunition(CALVANE_PP_REFUSER_PUNITION)
#undef CALVANE_PP_REFUSER_PUNITION
#undef CALVANE_PP_TYPE_PARAMETRE_PUNITION_I
#undef CALVANE_PP_TYPE_PARAMETRE_PUNITION

    void EnregistrerServicePunition() {
  TRegistreInterfacesInvocables::Enregistrer(IServicePunition::Table());
}

}  // namespace calvane
