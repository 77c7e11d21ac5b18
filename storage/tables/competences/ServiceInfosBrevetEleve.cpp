/*
 * Generates, from the method list in the header, the invocable description of the brevet details
 * service and the bodies of the class that refuses its operations. The registration function then
 * hands the description to the registry. A new entry in the list needs no edit here.
 */
#include "storage/tables/competences/ServiceInfosBrevetEleve.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceInfosBrevetEleve,
                                        CALVANE_METHODES_IServiceInfosBrevetEleve)

#define CALVANE_PP_TYPE_PARAMETRE_BREVET(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_BREVET_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_BREVET_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_BREVET(Resultat, Nom, ...)                                           \
  Resultat TServiceInfosBrevetEleveNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_BREVET, _, __VA_ARGS__)) {                     \
    throw EOperationNonApplicable("Opération non applicable : IServiceInfosBrevetEleve." #Nom); \
  }

CALVANE_METHODES_IServiceInfosBrevetEleve(CALVANE_PP_REFUSER_BREVET)

    void EnregistrerServiceInfosBrevetEleve() {
  // Supprimer, for example, gets a body that throws with a message ending in
  // "IServiceInfosBrevetEleve.Supprimer".
  TRegistreInterfacesInvocables::Enregistrer(IServiceInfosBrevetEleve::Table());
}

}  // namespace calvane
