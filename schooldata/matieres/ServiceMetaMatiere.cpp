#include "schooldata/matieres/ServiceMetaMatiere.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceMetaMatiere, CALVANE_METHODES_IServiceMetaMatiere)

#define CALVANE_PP_TYPE_PARAMETRE_META(donnee, parametre) CALVANE_PP_TYPE_PARAMETRE_META_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_META_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_META(Resultat, Nom, ...)                                        \
  Resultat TServiceMetaMatiereNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_META, _, __VA_ARGS__)) {                  \
    throw EOperationNonApplicable("Opération non applicable : IServiceMetaMatiere." #Nom); \
  }

CALVANE_METHODES_IServiceMetaMatiere(CALVANE_PP_REFUSER_META)

    void EnregistrerServiceMetaMatiere() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceMetaMatiere::Table());
}

}  // namespace calvane
