#include "storage/tables/annee/ServiceParametresAnnee.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// An operation added to the header's list is picked up here and in the refusals below without
// further edits.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceParametresAnnee,
                                        CALVANE_METHODES_IServiceParametresAnnee)

#define CALVANE_PP_TYPE_PARAMETRE_PARAMETRES_ANNEE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_PARAMETRES_ANNEE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_PARAMETRES_ANNEE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_PARAMETRES_ANNEE(Resultat, Nom, ...)                                \
  Resultat TServiceParametresAnneeNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_PARAMETRES_ANNEE, _, __VA_ARGS__)) {          \
    throw EOperationNonApplicable("Opération non applicable : IServiceParametresAnnee." #Nom); \
  }

CALVANE_METHODES_IServiceParametresAnnee(CALVANE_PP_REFUSER_PARAMETRES_ANNEE)
#undef CALVANE_PP_REFUSER_PARAMETRES_ANNEE
#undef CALVANE_PP_TYPE_PARAMETRE_PARAMETRES_ANNEE_I
#undef CALVANE_PP_TYPE_PARAMETRE_PARAMETRES_ANNEE

    void EnregistrerServiceParametresAnnee() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceParametresAnnee::Table());
}

}  // namespace calvane
