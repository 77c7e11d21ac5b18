/*
 * Gives IServiceAbsenceEleve its invocation code and TServiceAbsenceEleveNonApplicable its method
 * bodies, both expanded from the one method list in the header. Each refusing body throws before
 * doing anything, with the method's name in the message, such as "IServiceAbsenceEleve.Creer". Its
 * parameters keep their types but lose their names, as they are not used.
 */
#include "storage/tables/absences/ServiceAbsenceEleve.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceAbsenceEleve, CALVANE_METHODES_IServiceAbsenceEleve)

#define CALVANE_PP_TYPE_PARAMETRE_ABSENCE_ELEVE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_ABSENCE_ELEVE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_ABSENCE_ELEVE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_ABSENCE_ELEVE(Resultat, Nom, ...)                                \
  Resultat TServiceAbsenceEleveNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_ABSENCE_ELEVE, _, __VA_ARGS__)) {          \
    throw EOperationNonApplicable("Opération non applicable : IServiceAbsenceEleve." #Nom); \
  }

CALVANE_METHODES_IServiceAbsenceEleve(CALVANE_PP_REFUSER_ABSENCE_ELEVE)
#undef CALVANE_PP_REFUSER_ABSENCE_ELEVE
#undef CALVANE_PP_TYPE_PARAMETRE_ABSENCE_ELEVE_I
#undef CALVANE_PP_TYPE_PARAMETRE_ABSENCE_ELEVE

    void EnregistrerServiceAbsenceEleve() {
  // Until this has run, the registry has not received this interface's table from here.
  TRegistreInterfacesInvocables::Enregistrer(IServiceAbsenceEleve::Table());
}

}  // namespace calvane
