/*
 * Builds the invocable description of the label service and, from the same method list, the bodies
 * of TServiceEtiquetteCoursNonApplicable. Each entry expands to one definition that throws
 * EOperationNonApplicable with the method's name in the message, such as
 * IServiceEtiquetteCours.Supprimer, so a method added to the list gets its refusal without further
 * code. Parameters keep only their types, as no body reads them.
 */
#include "storage/tables/cours/ServiceEtiquetteCours.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceEtiquetteCours,
                                        CALVANE_METHODES_IServiceEtiquetteCours)

#define CALVANE_PP_TYPE_PARAMETRE_ETIQUETTE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_ETIQUETTE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_ETIQUETTE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_ETIQUETTE(Resultat, Nom, ...)                                      \
  Resultat TServiceEtiquetteCoursNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_ETIQUETTE, _, __VA_ARGS__)) {                \
    throw EOperationNonApplicable("Opération non applicable : IServiceEtiquetteCours." #Nom); \
  }

CALVANE_METHODES_IServiceEtiquetteCours(CALVANE_PP_REFUSER_ETIQUETTE)

    void EnregistrerServiceEtiquetteCours() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceEtiquetteCours::Table());
}

}  // namespace calvane
