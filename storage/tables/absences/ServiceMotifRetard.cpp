/*
 * Generates the implementation side of the lateness-motive interface and the throwing bodies of
 * its refusing class from the same list. Operations declared to return TRef<IResultat>, such as
 * SupprimerTableau, throw as well, so a refusal reaches the caller as an exception and never as a
 * result object. The helper macros are undefined once the bodies exist.
 */
#include "storage/tables/absences/ServiceMotifRetard.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// Reuses the header's list so that slots and methods keep one order.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceMotifRetard, CALVANE_METHODES_IServiceMotifRetard)

#define CALVANE_PP_TYPE_PARAMETRE_MOTIFRETARD(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_MOTIFRETARD_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_MOTIFRETARD_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_MOTIFRETARD(Resultat, Nom, ...)                                 \
  Resultat TServiceMotifRetardNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_MOTIFRETARD, _, __VA_ARGS__)) {           \
    throw EOperationNonApplicable("Opération non applicable : IServiceMotifRetard." #Nom); \
  }

CALVANE_METHODES_IServiceMotifRetard(CALVANE_PP_REFUSER_MOTIFRETARD)
#undef CALVANE_PP_REFUSER_MOTIFRETARD
#undef CALVANE_PP_TYPE_PARAMETRE_MOTIFRETARD_I
#undef CALVANE_PP_TYPE_PARAMETRE_MOTIFRETARD

    void EnregistrerServiceMotifRetard() {
  // Only the interface's table is handed over here.
  TRegistreInterfacesInvocables::Enregistrer(IServiceMotifRetard::Table());
}

}  // namespace calvane
