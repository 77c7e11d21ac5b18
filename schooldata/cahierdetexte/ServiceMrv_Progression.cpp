/*
 * Generates the invocation table of the progressions' interface and the throwing bodies of its
 * refusing class from the same method list. The parameters of those bodies have a type but no
 * name, since they are not read. The message is put together at compile time: ModifierTitre gives
 * a text ending in "IServiceProgression.ModifierTitre".
 */
#include "schooldata/cahierdetexte/ServiceMrv_Progression.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceProgression, CALVANE_METHODES_IServiceProgression)

#define CALVANE_PP_TYPE_PARAMETRE_PROGRESSION(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_PROGRESSION_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_PROGRESSION_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_PROGRESSION(Resultat, Nom, ...)                                 \
  Resultat TServiceProgressionNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_PROGRESSION, _, __VA_ARGS__)) {           \
    throw EOperationNonApplicable("Opération non applicable : IServiceProgression." #Nom); \
  }

CALVANE_METHODES_IServiceProgression(CALVANE_PP_REFUSER_PROGRESSION)

    void EnregistrerServiceProgression() {
  // Runs when called, so the start-up must reach it before a lookup of this interface.
  TRegistreInterfacesInvocables::Enregistrer(IServiceProgression::Table());
}

}  // namespace calvane
