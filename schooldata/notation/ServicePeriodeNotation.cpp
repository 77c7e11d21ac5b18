/*
 * Turns the method list of the header into the interface's invocation support and into the bodies
 * of TServicePeriodeNotationNonApplicable. Each entry becomes a method that throws
 * EOperationNonApplicable with its own name in the message, so a new entry is refused by default
 * without code written here. The interface's table reaches the registry through the registration
 * function.
 */
#include "schooldata/notation/ServicePeriodeNotation.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServicePeriodeNotation,
                                        CALVANE_METHODES_IServicePeriodeNotation)

#define CALVANE_PP_TYPE_PARAMETRE_PERIODE_NOTATION(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_PERIODE_NOTATION_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_PERIODE_NOTATION_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_PERIODE_NOTATION(Resultat, Nom, ...)                                \
  Resultat TServicePeriodeNotationNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_PERIODE_NOTATION, _, __VA_ARGS__)) {          \
    throw EOperationNonApplicable("Opération non applicable : IServicePeriodeNotation." #Nom); \
  }

CALVANE_METHODES_IServicePeriodeNotation(CALVANE_PP_REFUSER_PERIODE_NOTATION)

    void EnregistrerServicePeriodeNotation() {
  TRegistreInterfacesInvocables::Enregistrer(IServicePeriodeNotation::Table());
}

}  // namespace calvane
