/*
 * Gives the two teacher interfaces their invocation code, writes a refusing body for every
 * operation of the teachers' service, and registers both interfaces with the deletion exception.
 * The refusing bodies are expanded from the same operation list as the interface, so a new row
 * gets its body without a change here.
 */
#include "schooldata/professeurs/ServiceMrv_Professeur.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// The method lists given here must be the ones the header declares the interfaces with.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceProfesseur, CALVANE_METHODES_IServiceProfesseur)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServicePhotoProfesseur,
                                        CALVANE_METHODES_IServicePhotoProfesseur, (LirePhoto, 12),
                                        (LirePhotos, 12))

#define CALVANE_PP_TYPE_PARAMETRE_PROFESSEUR(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_PROFESSEUR_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_PROFESSEUR_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_PROFESSEUR(Resultat, Nom, ...)                                 \
  Resultat TServiceProfesseurNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_PROFESSEUR, _, __VA_ARGS__)) {           \
    throw EOperationNonApplicable("Opération non applicable : IServiceProfesseur." #Nom); \
  }

CALVANE_METHODES_IServiceProfesseur(CALVANE_PP_REFUSER_PROFESSEUR)

    void EnregistrerServiceProfesseur() {
  // Registers the descriptive table of each interface, not a service object: no teacher service is
  // created here.
  TRegistreInterfacesInvocables::Enregistrer(IServiceProfesseur::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServicePhotoProfesseur::Table());
  // The exception is declared in the same call as the interfaces, so one call covers all three.
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurSuppressionProfesseurAvecNotes>();
}

}  // namespace calvane
