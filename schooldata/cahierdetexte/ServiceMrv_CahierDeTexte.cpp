/*
 * Turns the interface's method list into two things: the table that describes its methods for
 * invocation, and a throwing body for each operation of the refusing class. A list parameter is a
 * parenthesised pair, so the helper macros unpack it and keep the type alone. Calling Creer on
 * that class throws a text ending in "IServiceCahierDeTexte.Creer".
 */
#include "schooldata/cahierdetexte/ServiceMrv_CahierDeTexte.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCahierDeTexte,
                                        CALVANE_METHODES_IServiceCahierDeTexte)

#define CALVANE_PP_TYPE_PARAMETRE_CAHIER(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_CAHIER_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_CAHIER_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_CAHIER(Resultat, Nom, ...)                                        \
  Resultat TServiceCahierDeTexteNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_CAHIER, _, __VA_ARGS__)) {                  \
    throw EOperationNonApplicable("Opération non applicable : IServiceCahierDeTexte." #Nom); \
  }

CALVANE_METHODES_IServiceCahierDeTexte(CALVANE_PP_REFUSER_CAHIER)

    void EnregistrerServiceCahierDeTexte() {
  // Registers the same table the invocation uses, so the list stays its single source.
  TRegistreInterfacesInvocables::Enregistrer(IServiceCahierDeTexte::Table());
}

}  // namespace calvane
