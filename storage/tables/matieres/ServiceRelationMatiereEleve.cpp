#include "storage/tables/matieres/ServiceRelationMatiereEleve.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationMatiereEleve,
                                        CALVANE_METHODES_IServiceRelationMatiereEleve)

#define CALVANE_PP_TYPE_PARAMETRE_MATIERE_ELEVE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_MATIERE_ELEVE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_MATIERE_ELEVE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_MATIERE_ELEVE(Resultat, Nom, ...)                       \
  Resultat TServiceRelationMatiereEleveNonApplicable::Nom(                         \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_MATIERE_ELEVE, _, __VA_ARGS__)) { \
    throw EOperationNonApplicable(                                                 \
        "Opération non applicable : IServiceRelationMatiereEleve." #Nom);          \
  }

CALVANE_METHODES_IServiceRelationMatiereEleve(CALVANE_PP_REFUSER_MATIERE_ELEVE)
#undef CALVANE_PP_REFUSER_MATIERE_ELEVE
#undef CALVANE_PP_TYPE_PARAMETRE_MATIERE_ELEVE_I
#undef CALVANE_PP_TYPE_PARAMETRE_MATIERE_ELEVE

    void EnregistrerServiceRelationMatiereEleve() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationMatiereEleve::Table());
}

}  // namespace calvane
