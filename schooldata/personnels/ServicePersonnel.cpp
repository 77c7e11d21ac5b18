#include "schooldata/personnels/ServicePersonnel.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServicePersonnel, CALVANE_METHODES_IServicePersonnel)
// A photo is handed to a client under the special authorisation 12.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServicePhotoPersonnel, CALVANE_METHODES_IServicePhotoPersonnel,
                                        (LirePhoto, 12), (LirePhotos, 12))

#define CALVANE_PP_TYPE_PARAMETRE_PERSONNEL(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_PERSONNEL_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_PERSONNEL_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_PERSONNEL(Resultat, Nom, ...)                                 \
  Resultat TServicePersonnelNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_PERSONNEL, _, __VA_ARGS__)) {           \
    throw EOperationNonApplicable("Opération non applicable : IServicePersonnel." #Nom); \
  }

CALVANE_METHODES_IServicePersonnel(CALVANE_PP_REFUSER_PERSONNEL)

    void EnregistrerServicePersonnel() {
  TRegistreInterfacesInvocables::Enregistrer(IServicePersonnel::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServicePhotoPersonnel::Table());
}

}  // namespace calvane
