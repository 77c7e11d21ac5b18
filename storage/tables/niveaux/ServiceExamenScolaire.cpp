#include "storage/tables/niveaux/ServiceExamenScolaire.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceExamenScolaire,
                                        CALVANE_METHODES_IServiceExamenScolaire)

#define CALVANE_PP_TYPE_PARAMETRE_EXAMEN(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_EXAMEN_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_EXAMEN_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_EXAMEN(Resultat, Nom, ...)                                         \
  Resultat TServiceExamenScolaireNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_EXAMEN, _, __VA_ARGS__)) {                   \
    throw EOperationNonApplicable("Opération non applicable : IServiceExamenScolaire." #Nom); \
  }

CALVANE_METHODES_IServiceExamenScolaire(CALVANE_PP_REFUSER_EXAMEN)

    void EnregistrerServiceExamenScolaire() {
  // This registers the interface's description only; no service object is created.
  TRegistreInterfacesInvocables::Enregistrer(IServiceExamenScolaire::Table());
}

}  // namespace calvane
