#include "storage/tables/responsables/ServiceResponsable.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceResponsable, CALVANE_METHODES_IServiceResponsable)

#define CALVANE_PP_TYPE_PARAMETRE_RESPONSABLE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_RESPONSABLE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_RESPONSABLE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_RESPONSABLE(Resultat, Nom, ...)                                 \
  Resultat TServiceResponsableNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_RESPONSABLE, _, __VA_ARGS__)) {           \
    throw EOperationNonApplicable("Opération non applicable : IServiceResponsable." #Nom); \
  }

CALVANE_METHODES_IServiceResponsable(CALVANE_PP_REFUSER_RESPONSABLE)

    void EnregistrerServiceResponsable() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceResponsable::Table());
}

}  // namespace calvane
