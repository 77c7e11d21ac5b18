#include "schooldata/groupes/ServiceGroupe.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceGroupe, CALVANE_METHODES_IServiceGroupe)

#define CALVANE_PP_TYPE_PARAMETRE_GROUPE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_GROUPE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_GROUPE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_GROUPE(Resultat, Nom, ...)                                 \
  Resultat TServiceGroupeNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_GROUPE, _, __VA_ARGS__)) {           \
    throw EOperationNonApplicable("Opération non applicable : IServiceGroupe." #Nom); \
  }

CALVANE_METHODES_IServiceGroupe(CALVANE_PP_REFUSER_GROUPE)

    void EnregistrerServiceGroupe() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceGroupe::Table());
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurSuppressionGroupeAvecNotes>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurSuppressionGroupeNonAncien>();
}

}  // namespace calvane
