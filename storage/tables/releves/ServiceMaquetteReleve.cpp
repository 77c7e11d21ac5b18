#include "storage/tables/releves/ServiceMaquetteReleve.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceMaquetteReleve,
                                        CALVANE_METHODES_IServiceMaquetteReleve)

#define CALVANE_PP_TYPE_PARAMETRE_MAQUETTE_RELEVE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_MAQUETTE_RELEVE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_MAQUETTE_RELEVE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_MAQUETTE_RELEVE(Resultat, Nom, ...)                                \
  Resultat TServiceMaquetteReleveNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_MAQUETTE_RELEVE, _, __VA_ARGS__)) {          \
    throw EOperationNonApplicable("Opération non applicable : IServiceMaquetteReleve." #Nom); \
  }

CALVANE_METHODES_IServiceMaquetteReleve(CALVANE_PP_REFUSER_MAQUETTE_RELEVE)

    void EnregistrerServiceMaquetteReleve() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceMaquetteReleve::Table());
}

}  // namespace calvane
