/*
 * Builds the invocable description of the pupil and pillar relation service, along with the
 * throwing bodies of its refusing class, by expanding the header's method list. Registration
 * passes the resulting table to the registry of invocable interfaces.
 */
#include "storage/tables/competences/ServiceRelationElevePilierDeCompetence.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// The bodies generated below leave their parameters unnamed because they read none of them. An
// output such as ANumeroCree in Creer is therefore not written when the call is refused: the
// exception is the only answer.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationElevePilierDeCompetence,
                                        CALVANE_METHODES_IServiceRelationElevePilierDeCompetence)

#define CALVANE_PP_TYPE_PARAMETRE_ELEVE_PILIER(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_ELEVE_PILIER_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_ELEVE_PILIER_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_ELEVE_PILIER(Resultat, Nom, ...)                          \
  Resultat TServiceRelationElevePilierDeCompetenceNonApplicable::Nom(                \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_ELEVE_PILIER, _, __VA_ARGS__)) {    \
    throw EOperationNonApplicable(                                                   \
        "Opération non applicable : IServiceRelationElevePilierDeCompetence." #Nom); \
  }

CALVANE_METHODES_IServiceRelationElevePilierDeCompetence(CALVANE_PP_REFUSER_ELEVE_PILIER)

    void EnregistrerServiceRelationElevePilierDeCompetence() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationElevePilierDeCompetence::Table());
}

}  // namespace calvane
