/*
 * Implements the invocation side of IServiceRelationPeriodeNotationClasse, then expands the same
 * method list again to define each member of the refusing class. Each of these bodies throws
 * EOperationNonApplicable with the interface and operation in its text, so a refused Creer ends in
 * "IServiceRelationPeriodeNotationClasse.Creer". The definitions keep only the parameter types,
 * since no body reads its arguments.
 */
#include "storage/tables/notation/ServiceRelationPeriodeNotationClasse.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationPeriodeNotationClasse,
                                        CALVANE_METHODES_IServiceRelationPeriodeNotationClasse)

#define CALVANE_PP_TYPE_PARAMETRE_LIEN_PERIODE_CLASSE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_LIEN_PERIODE_CLASSE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_LIEN_PERIODE_CLASSE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_LIEN_PERIODE_CLASSE(Resultat, Nom, ...)                      \
  Resultat TServiceRelationPeriodeNotationClasseNonApplicable::Nom(                     \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_LIEN_PERIODE_CLASSE, _, __VA_ARGS__)) { \
    throw EOperationNonApplicable(                                                      \
        "Opération non applicable : IServiceRelationPeriodeNotationClasse." #Nom);      \
  }

CALVANE_METHODES_IServiceRelationPeriodeNotationClasse(CALVANE_PP_REFUSER_LIEN_PERIODE_CLASSE)
#undef CALVANE_PP_REFUSER_LIEN_PERIODE_CLASSE
#undef CALVANE_PP_TYPE_PARAMETRE_LIEN_PERIODE_CLASSE_I
#undef CALVANE_PP_TYPE_PARAMETRE_LIEN_PERIODE_CLASSE

}  // namespace calvane
