/*
 * Generates the refusing base class of the follow-up service from the method list in the header:
 * each entry becomes a method that only throws EOperationNonApplicable. Parameters are reduced to
 * their types, since the bodies use none of them, and #Nom puts the operation's name at the end of
 * the message, as in IServiceSuiviAbsenceRetard.Creer.
 */
#include "storage/tables/absences/ServiceSuiviAbsenceRetard.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// Takes the same list as the declaration in the header, so both agree on the operations and their
// order.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSuiviAbsenceRetard,
                                        CALVANE_METHODES_IServiceSuiviAbsenceRetard)

#define CALVANE_PP_TYPE_PARAMETRE_SUIVI_ABSENCE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_SUIVI_ABSENCE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_SUIVI_ABSENCE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_SUIVI_ABSENCE(Resultat, Nom, ...)                                      \
  Resultat TServiceSuiviAbsenceRetardNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_SUIVI_ABSENCE, _, __VA_ARGS__)) {                \
    throw EOperationNonApplicable("Opération non applicable : IServiceSuiviAbsenceRetard." #Nom); \
  }

CALVANE_METHODES_IServiceSuiviAbsenceRetard(CALVANE_PP_REFUSER_SUIVI_ABSENCE)
#undef CALVANE_PP_REFUSER_SUIVI_ABSENCE
#undef CALVANE_PP_TYPE_PARAMETRE_SUIVI_ABSENCE_I
#undef CALVANE_PP_TYPE_PARAMETRE_SUIVI_ABSENCE

    void EnregistrerServiceSuiviAbsenceRetard() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceSuiviAbsenceRetard::Table());
}

}  // namespace calvane
