/*
 * Expands the room service's method list twice, once to implement the invocable interface and once
 * to give TServiceSalleNonApplicable a body for each method. Such a body throws before using its
 * arguments, which are therefore left unnamed; for Creer the message ends in
 * "IServiceSalle.Creer".
 */
#include "storage/tables/salles/ServiceSalle.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSalle, CALVANE_METHODES_IServiceSalle)

#define CALVANE_PP_TYPE_PARAMETRE_SALLE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_SALLE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_SALLE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_SALLE(Resultat, Nom, ...)                                 \
  Resultat TServiceSalleNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_SALLE, _, __VA_ARGS__)) {           \
    throw EOperationNonApplicable("Opération non applicable : IServiceSalle." #Nom); \
  }

CALVANE_METHODES_IServiceSalle(CALVANE_PP_REFUSER_SALLE)

    void EnregistrerServiceSalle() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceSalle::Table());
}

}  // namespace calvane
