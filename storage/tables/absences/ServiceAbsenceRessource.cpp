/*
 * Turns the interface's method list into code: once for the support that makes it invocable, once
 * for a refusing body per operation, whose exception text ends with the operation's name, as in
 * IServiceAbsenceRessource.Supprimer. Those bodies keep the parameter types and drop the names,
 * since no argument is read.
 */
#include "storage/tables/absences/ServiceAbsenceRessource.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// Must receive the same list as CALVANE_INTERFACE_INVOCABLE in the header, or the two would
// describe different methods.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceAbsenceRessource,
                                        CALVANE_METHODES_IServiceAbsenceRessource)

#define CALVANE_PP_TYPE_PARAMETRE_ABSENCE_RESSOURCE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_ABSENCE_RESSOURCE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_ABSENCE_RESSOURCE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_ABSENCE_RESSOURCE(Resultat, Nom, ...)                                \
  Resultat TServiceAbsenceRessourceNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_ABSENCE_RESSOURCE, _, __VA_ARGS__)) {          \
    throw EOperationNonApplicable("Opération non applicable : IServiceAbsenceRessource." #Nom); \
  }

CALVANE_METHODES_IServiceAbsenceRessource(CALVANE_PP_REFUSER_ABSENCE_RESSOURCE)
#undef CALVANE_PP_REFUSER_ABSENCE_RESSOURCE
#undef CALVANE_PP_TYPE_PARAMETRE_ABSENCE_RESSOURCE_I
#undef CALVANE_PP_TYPE_PARAMETRE_ABSENCE_RESSOURCE

    void EnregistrerServiceAbsenceRessource() {
  // Nothing registers the interface until this call runs.
  TRegistreInterfacesInvocables::Enregistrer(IServiceAbsenceRessource::Table());
}

}  // namespace calvane
