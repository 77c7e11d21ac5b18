/*
 * Expands the single method list CALVANE_METHODES_IServiceAutorisationProfesseur twice: once into
 * the invocable support of the interface, once into method bodies that throw
 * EOperationNonApplicable. A method added to the list therefore gets both without an edit here.
 * The helper macros turn each (type, name) pair into a bare parameter type, so the refusing bodies
 * leave their parameters unnamed. EnregistrerServiceAutorisationProfesseur hands the resulting
 * description to the registry.
 */
#include "storage/tables/profils/ServiceAutorisationProfesseur.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceAutorisationProfesseur,
                                        CALVANE_METHODES_IServiceAutorisationProfesseur)

#define CALVANE_PP_TYPE_PARAMETRE_AUTORISATION_PROFESSEUR(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_AUTORISATION_PROFESSEUR_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_AUTORISATION_PROFESSEUR_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_AUTORISATION_PROFESSEUR(Resultat, Nom, ...)                       \
  Resultat TServiceAutorisationProfesseurNonApplicable::Nom(                                 \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_AUTORISATION_PROFESSEUR, _, __VA_ARGS__)) { \
    throw EOperationNonApplicable(                                                           \
        "Opération non applicable : IServiceAutorisationProfesseur." #Nom);                  \
  }

CALVANE_METHODES_IServiceAutorisationProfesseur(CALVANE_PP_REFUSER_AUTORISATION_PROFESSEUR)
#undef CALVANE_PP_REFUSER_AUTORISATION_PROFESSEUR
#undef CALVANE_PP_TYPE_PARAMETRE_AUTORISATION_PROFESSEUR_I
#undef CALVANE_PP_TYPE_PARAMETRE_AUTORISATION_PROFESSEUR

    void EnregistrerServiceAutorisationProfesseur() {
  // Table() is the description built from the method list, so the registry receives the methods in
  // that list's order.
  TRegistreInterfacesInvocables::Enregistrer(IServiceAutorisationProfesseur::Table());
}

}  // namespace calvane
