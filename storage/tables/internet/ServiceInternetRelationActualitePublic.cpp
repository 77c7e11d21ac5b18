/*
 * Expands the method list of the links between news items and publics twice: once as invocation
 * support for the interface, once as the bodies of the refusing class. A refusing body throws
 * EOperationNonApplicable with the method's name, for example
 * "IServiceInternetRelationActualitePublic.Supprimer". The registration function makes the
 * interface's table known to the registry.
 */
#include "storage/tables/internet/ServiceInternetRelationActualitePublic.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// The helper macros that follow keep only the type of a (type, name) pair, so the refusing bodies
// have unnamed parameters and raise no warning about unused ones.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceInternetRelationActualitePublic,
                                        CALVANE_METHODES_IServiceInternetRelationActualitePublic)

#define CALVANE_PP_TYPE_PARAMETRE_ACTUALITE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_ACTUALITE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_ACTUALITE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_ACTUALITE(Resultat, Nom, ...)                             \
  Resultat TServiceInternetRelationActualitePublicNonApplicable::Nom(                \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_ACTUALITE, _, __VA_ARGS__)) {       \
    throw EOperationNonApplicable(                                                   \
        "Opération non applicable : IServiceInternetRelationActualitePublic." #Nom); \
  }

CALVANE_METHODES_IServiceInternetRelationActualitePublic(CALVANE_PP_REFUSER_ACTUALITE)
#undef CALVANE_PP_REFUSER_ACTUALITE
#undef CALVANE_PP_TYPE_PARAMETRE_ACTUALITE_I
#undef CALVANE_PP_TYPE_PARAMETRE_ACTUALITE

    void EnregistrerServiceInternetRelationActualitePublic() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceInternetRelationActualitePublic::Table());
}

}  // namespace calvane
