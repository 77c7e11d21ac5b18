/*
 * Expands the method list of the stage and pillar placement service into its invocable description
 * and into refusing method bodies, then offers a function that registers the description. The
 * refusals throw before touching their arguments, so the models passed by reference stay
 * unchanged.
 */
#include "storage/tables/competences/ServiceRelationPalierPilierDeCompetence.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// RechargerSousItemsDepuisXML has no parameters, so the variadic part of the macros below is empty
// for it and the list helper has to yield an empty parameter list.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationPalierPilierDeCompetence,
                                        CALVANE_METHODES_IServiceRelationPalierPilierDeCompetence)

#define CALVANE_PP_TYPE_PARAMETRE_PALIER_PILIER(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_PALIER_PILIER_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_PALIER_PILIER_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_PALIER_PILIER(Resultat, Nom, ...)                          \
  Resultat TServiceRelationPalierPilierDeCompetenceNonApplicable::Nom(                \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_PALIER_PILIER, _, __VA_ARGS__)) {    \
    throw EOperationNonApplicable(                                                    \
        "Opération non applicable : IServiceRelationPalierPilierDeCompetence." #Nom); \
  }

CALVANE_METHODES_IServiceRelationPalierPilierDeCompetence(CALVANE_PP_REFUSER_PALIER_PILIER)

    void EnregistrerServiceRelationPalierPilierDeCompetence() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationPalierPilierDeCompetence::Table());
}

}  // namespace calvane
