/*
 * Implements the invocable interface of the staff-resource service and the class that refuses its
 * operations. Both are generated from the one method list in the header, so an operation added
 * there gets its refusal here without further code.
 */
#include "storage/tables/personnels/ServiceRelationPersonnelRessource.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// The refusing bodies below keep just the type of each (type, name) pair, leaving parameters
// unnamed; for Creer the message ends in "IServiceRelationPersonnelRessource.Creer".
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationPersonnelRessource,
                                        CALVANE_METHODES_IServiceRelationPersonnelRessource)

#define CALVANE_PP_TYPE_PARAMETRE_PERSONNEL_RESSOURCE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_PERSONNEL_RESSOURCE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_PERSONNEL_RESSOURCE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_PERSONNEL_RESSOURCE(Resultat, Nom, ...)                       \
  Resultat TServiceRelationPersonnelRessourceNonApplicable::Nom(                         \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_PERSONNEL_RESSOURCE, _, __VA_ARGS__)) { \
    throw EOperationNonApplicable(                                                       \
        "Opération non applicable : IServiceRelationPersonnelRessource." #Nom);          \
  }

CALVANE_METHODES_IServiceRelationPersonnelRessource(CALVANE_PP_REFUSER_PERSONNEL_RESSOURCE)

}  // namespace calvane
