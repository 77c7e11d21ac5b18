/*
 * Turns the method list of IServiceGestionRessourcesDeleve into the interface's invocable
 * description and into the bodies of the class that refuses each operation. Its one function then
 * registers that description and the exception classes of the pupil moves.
 */
#include "storage/tables/eleves/ServiceGestionRessourcesDeleve.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// This takes the same list as the interface declaration in the header, which keeps the description
// and the virtual methods matched entry by entry.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceGestionRessourcesDeleve,
                                        CALVANE_METHODES_IServiceGestionRessourcesDeleve)

#define CALVANE_PP_TYPE_PARAMETRE_RESSOURCES_ELEVE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_RESSOURCES_ELEVE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_RESSOURCES_ELEVE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_RESSOURCES_ELEVE(Resultat, Nom, ...)                       \
  Resultat TServiceGestionRessourcesDeleveNonApplicable::Nom(                         \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_RESSOURCES_ELEVE, _, __VA_ARGS__)) { \
    throw EOperationNonApplicable(                                                    \
        "Opération non applicable : IServiceGestionRessourcesDeleve." #Nom);          \
  }

CALVANE_METHODES_IServiceGestionRessourcesDeleve(CALVANE_PP_REFUSER_RESSOURCES_ELEVE)

    void EnregistrerServiceGestionRessourcesDeleve() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceGestionRessourcesDeleve::Table());
  // These declarations are written out by hand and do not come from the method list, so a refusal
  // class added to the header needs its own line here.
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurDatesIncoherentes>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurSansClasse>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurClasse>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurCoursAnnulablesBloquants>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurCoursSubstitutsBloquants>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurNote>();
}

}  // namespace calvane
