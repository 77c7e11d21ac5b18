/*
 * Provides the invocable side of the class service and an implementation that refuses every
 * operation. Both are expanded from the same method list, so a method added there gets its refusal
 * too, throwing EOperationNonApplicable with the method's name.
 */
#include "schooldata/classes/ServiceClasse.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceClasse, CALVANE_METHODES_IServiceClasse)

#define CALVANE_PP_TYPE_PARAMETRE_CLASSE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_CLASSE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_CLASSE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_CLASSE(Resultat, Nom, ...)                                 \
  Resultat TServiceClasseNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_CLASSE, _, __VA_ARGS__)) {           \
    throw EOperationNonApplicable("Opération non applicable : IServiceClasse." #Nom); \
  }

CALVANE_METHODES_IServiceClasse(CALVANE_PP_REFUSER_CLASSE)

    void EnregistrerServiceClasse() {
  // Registers the interface's method table, then declares the class-with-grades deletion error
  // among the serialisable exceptions.
  TRegistreInterfacesInvocables::Enregistrer(IServiceClasse::Table());
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurSuppressionClasseAvecNotes>();
}

}  // namespace calvane
