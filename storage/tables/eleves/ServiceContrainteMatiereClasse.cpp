/*
 * Gives each method of TServiceContrainteMatiereClasseNonApplicable a body that throws, generated
 * from the interface's method list.
 */
#include "storage/tables/eleves/ServiceContrainteMatiereClasse.h"

#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// A parameter arrives as a pair such as (uint32_t, ANumeroClasse); the macro name set before it
// turns the pair into a call that keeps only the type.
#define CALVANE_PP_TYPE_PARAMETRE_CONTRAINTE_MATIERE_CLASSE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_CONTRAINTE_MATIERE_CLASSE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_CONTRAINTE_MATIERE_CLASSE_I(type, nom) \
  ::calvane::TTypeDeclare<type>
// #Nom joins the literal before it, so Creer is refused with a message ending in
// "IServiceContrainteMatiereClasse.Creer".
#define CALVANE_PP_REFUSER_CONTRAINTE_MATIERE_CLASSE(Resultat, Nom, ...)                       \
  Resultat TServiceContrainteMatiereClasseNonApplicable::Nom(                                  \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_CONTRAINTE_MATIERE_CLASSE, _, __VA_ARGS__)) { \
    throw EOperationNonApplicable(                                                             \
        "Opération non applicable : IServiceContrainteMatiereClasse." #Nom);                   \
  }

CALVANE_METHODES_IServiceContrainteMatiereClasse(CALVANE_PP_REFUSER_CONTRAINTE_MATIERE_CLASSE)
#undef CALVANE_PP_REFUSER_CONTRAINTE_MATIERE_CLASSE
#undef CALVANE_PP_TYPE_PARAMETRE_CONTRAINTE_MATIERE_CLASSE_I
#undef CALVANE_PP_TYPE_PARAMETRE_CONTRAINTE_MATIERE_CLASSE

}  // namespace calvane
