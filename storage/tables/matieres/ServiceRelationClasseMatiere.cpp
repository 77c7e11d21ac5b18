#include "storage/tables/matieres/ServiceRelationClasseMatiere.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationClasseMatiere,
                                        CALVANE_METHODES_IServiceRelationClasseMatiere)

#define CALVANE_PP_TYPE_PARAMETRE_CLASSE_MATIERE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_CLASSE_MATIERE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_CLASSE_MATIERE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_CLASSE_MATIERE(Resultat, Nom, ...)                       \
  Resultat TServiceRelationClasseMatiereNonApplicable::Nom(                         \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_CLASSE_MATIERE, _, __VA_ARGS__)) { \
    throw EOperationNonApplicable(                                                  \
        "Opération non applicable : IServiceRelationClasseMatiere." #Nom);          \
  }

CALVANE_METHODES_IServiceRelationClasseMatiere(CALVANE_PP_REFUSER_CLASSE_MATIERE)

    void EnregistrerServiceRelationClasseMatiere() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationClasseMatiere::Table());
}

}  // namespace calvane
