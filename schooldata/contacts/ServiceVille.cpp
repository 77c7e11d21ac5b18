#include "schooldata/contacts/ServiceVille.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceVille, CALVANE_METHODES_IServiceVille)

#define CALVANE_PP_TYPE_PARAMETRE_VILLE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_VILLE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_VILLE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_VILLE(Resultat, Nom, ...)                                 \
  Resultat TServiceVilleNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_VILLE, _, __VA_ARGS__)) {           \
    throw EOperationNonApplicable("Opération non applicable : IServiceVille." #Nom); \
  }

CALVANE_METHODES_IServiceVille(CALVANE_PP_REFUSER_VILLE)
#undef CALVANE_PP_REFUSER_VILLE
#undef CALVANE_PP_TYPE_PARAMETRE_VILLE_I
#undef CALVANE_PP_TYPE_PARAMETRE_VILLE

    void EnregistrerServiceVille() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceVille::Table());
}

}  // namespace calvane
