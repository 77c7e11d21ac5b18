#include "schooldata/personnels/ServiceFonctionPersonnel.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceFonctionPersonnel,
                                        CALVANE_METHODES_IServiceFonctionPersonnel)

#define CALVANE_PP_TYPE_PARAMETRE_FONCTION_PERSONNEL(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_FONCTION_PERSONNEL_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_FONCTION_PERSONNEL_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_FONCTION_PERSONNEL(Resultat, Nom, ...)                                \
  Resultat TServiceFonctionPersonnelNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_FONCTION_PERSONNEL, _, __VA_ARGS__)) {          \
    throw EOperationNonApplicable("Opération non applicable : IServiceFonctionPersonnel." #Nom); \
  }

CALVANE_METHODES_IServiceFonctionPersonnel(CALVANE_PP_REFUSER_FONCTION_PERSONNEL)

}  // namespace calvane
