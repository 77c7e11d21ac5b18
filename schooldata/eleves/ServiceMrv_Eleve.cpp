/*
 * Generates the invocation tables of both pupil interfaces and the refusing body of every
 * IServiceEleve operation. The bodies come from expanding the header's method list with a macro
 * that keeps each parameter's type, drops its name and throws EOperationNonApplicable with the
 * operation's name, so an entry added to the list gets its body here without further code.
 */
#include "schooldata/eleves/ServiceMrv_Eleve.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// These tables are what EnregistrerServiceEleve hands to the registry.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceEleve, CALVANE_METHODES_IServiceEleve)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServicePhotoEleve, CALVANE_METHODES_IServicePhotoEleve,
                                        (LirePhoto, 12), (LirePhotos, 12))

#define CALVANE_PP_TYPE_PARAMETRE_ELEVE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_ELEVE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_ELEVE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_ELEVE(Resultat, Nom, ...)                                 \
  Resultat TServiceEleveNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_ELEVE, _, __VA_ARGS__)) {           \
    throw EOperationNonApplicable("Opération non applicable : IServiceEleve." #Nom); \
  }

CALVANE_METHODES_IServiceEleve(CALVANE_PP_REFUSER_ELEVE)

    void EnregistrerServiceEleve() {
  // Each interface is registered on its own; a further one needs its own line here.
  TRegistreInterfacesInvocables::Enregistrer(IServiceEleve::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServicePhotoEleve::Table());
}

}  // namespace calvane
