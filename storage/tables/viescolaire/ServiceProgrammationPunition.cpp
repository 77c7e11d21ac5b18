/*
 * Generates the interface's description and a class whose operations all throw, both from the one
 * method list in the header. For each entry the helper macros keep the type of every parameter and
 * drop its name, as the bodies use none. The operation's name goes into the message, so Supprimer
 * ends it with IServiceProgrammationPunition.Supprimer.
 */
#include "storage/tables/viescolaire/ServiceProgrammationPunition.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// Takes the same list as the declaration in the header, so the two cannot drift apart.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceProgrammationPunition,
                                        CALVANE_METHODES_IServiceProgrammationPunition)

#define CALVANE_PP_TYPE_PARAMETRE_PROGRAMMATION(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_PROGRAMMATION_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_PROGRAMMATION_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_PROGRAMMATION(Resultat, Nom, ...)                       \
  Resultat TServiceProgrammationPunitionNonApplicable::Nom(                        \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_PROGRAMMATION, _, __VA_ARGS__)) { \
    throw EOperationNonApplicable(                                                 \
        "Opération non applicable : IServiceProgrammationPunition." #Nom);         \
  }

CALVANE_METHODES_IServiceProgrammationPunition(CALVANE_PP_REFUSER_PROGRAMMATION)
#undef CALVANE_PP_REFUSER_PROGRAMMATION
#undef CALVANE_PP_TYPE_PARAMETRE_PROGRAMMATION_I
#undef CALVANE_PP_TYPE_PARAMETRE_PROGRAMMATION

    void EnregistrerServiceProgrammationPunition() {
  // Adds the interface's table to the registry of invocable interfaces.
  TRegistreInterfacesInvocables::Enregistrer(IServiceProgrammationPunition::Table());
}

}  // namespace calvane
