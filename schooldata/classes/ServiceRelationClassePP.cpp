/*
 * Implements the interface of the main-teacher links and generates, from the same method list, one
 * body per operation that throws EOperationNonApplicable with the operation's name in its message.
 */
#include "schooldata/classes/ServiceRelationClassePP.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// Belongs in a single source file, since a second expansion would define the same members twice.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationClassePP,
                                        CALVANE_METHODES_IServiceRelationClassePP)

#define CALVANE_PP_TYPE_PARAMETRE_CLASSE_PP(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_CLASSE_PP_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_CLASSE_PP_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_CLASSE_PP(Resultat, Nom, ...)                                        \
  Resultat TServiceRelationClassePPNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_CLASSE_PP, _, __VA_ARGS__)) {                  \
    throw EOperationNonApplicable("Opération non applicable : IServiceRelationClassePP." #Nom); \
  }

CALVANE_METHODES_IServiceRelationClassePP(CALVANE_PP_REFUSER_CLASSE_PP)
#undef CALVANE_PP_REFUSER_CLASSE_PP
#undef CALVANE_PP_TYPE_PARAMETRE_CLASSE_PP_I
#undef CALVANE_PP_TYPE_PARAMETRE_CLASSE_PP

    void EnregistrerServiceRelationClassePP() {
  // Table() is static, so the description can be registered before any service object exists.
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationClassePP::Table());
}

}  // namespace calvane
