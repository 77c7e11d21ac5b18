#include "schooldata/matieres/ServiceMatiere.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceMatiere, CALVANE_METHODES_IServiceMatiere)

#define CALVANE_PP_TYPE_PARAMETRE_MATIERE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_MATIERE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_MATIERE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_MATIERE(Resultat, Nom, ...)                                 \
  Resultat TServiceMatiereNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_MATIERE, _, __VA_ARGS__)) {           \
    throw EOperationNonApplicable("Opération non applicable : IServiceMatiere." #Nom); \
  }

CALVANE_METHODES_IServiceMatiere(CALVANE_PP_REFUSER_MATIERE)

    void EnregistrerServiceMatiere() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceMatiere::Table());
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurSuppressionMatiereAvecNotes>();
}

}  // namespace calvane
