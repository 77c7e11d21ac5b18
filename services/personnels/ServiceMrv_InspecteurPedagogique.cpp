#include "services/personnels/ServiceMrv_InspecteurPedagogique.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationInspecteurDiscipline,
                                        CALVANE_METHODES_IServiceRelationInspecteurDiscipline)

#define CALVANE_PP_TYPE_PARAMETRE_INSPECTEUR(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_INSPECTEUR_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_INSPECTEUR_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_INSPECTEUR(Resultat, Nom, ...)                       \
  Resultat TServiceInspecteurPedagogiqueNonApplicable::Nom(                     \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_INSPECTEUR, _, __VA_ARGS__)) { \
    throw EOperationNonApplicable(                                              \
        "Opération non applicable : IServiceInspecteurPedagogique." #Nom);      \
  }

CALVANE_METHODES_IServiceInspecteurPedagogique(CALVANE_PP_REFUSER_INSPECTEUR)

    const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceInspecteurPedagogique() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "InspecteurPedagogique"},
      {"CreerSurModeleAvecCoordonnees", "ANumeroCree", "InspecteurPedagogique"},
      {"Creer", "ANumeroCree", "InspecteurPedagogique"},
      {"ModifierCivilite", "ANumeroInspecteurPedagogique", "InspecteurPedagogique"},
      {"ModifierCivilite", "ANumeroCivilite", "Civilite"},
      {"ModifierCiviliteTableau", "ATableauInspecteurPedagogique.Elements",
       "InspecteurPedagogique"},
      {"ModifierCiviliteTableau", "ANumeroCivilite", "Civilite"},
      {"ModifierTableauDiscipline", "ANumeroInspecteurPedagogique", "InspecteurPedagogique"},
      {"ModifierTableauDiscipline", "ATableauDiscipline.Elements", "Discipline"},
      {"ModifierTableauDisciplineTableau", "ATableauInspecteurPedagogique.Elements",
       "InspecteurPedagogique"},
      {"ModifierTableauDisciplineTableau", "ATableauDiscipline.Elements", "Discipline"},
      {"ModifierNom", "ANumeroInspecteurPedagogique", "InspecteurPedagogique"},
      {"ModifierPrenom", "ANumeroInspecteurPedagogique", "InspecteurPedagogique"},
      {"ModifierCoordonnees", "ANumeroInspecteurPedagogique", "InspecteurPedagogique"},
      {"ModifierAuthentifiant", "ANumeroInspecteurPedagogique", "InspecteurPedagogique"},
      {"ModifierAuthentifiantCAS", "ANumeroInspecteurPedagogique", "InspecteurPedagogique"},
      {"ModifierAuthentifiantImportENT", "ANumeroInspecteurPedagogique", "InspecteurPedagogique"},
      {"ModifierLoginENT", "ANumeroInspecteurPedagogique", "InspecteurPedagogique"},
      {"ModifierLoginCAS", "ANumeroInspecteurPedagogique", "InspecteurPedagogique"},
      {"AffecterAuthentifiantInitialDeGenre", "ANumeroInspecteurPedagogique",
       "InspecteurPedagogique"},
      {"ModifierLoginSelonModeTableau", "ATableauInspecteurPedagogique.Elements",
       "InspecteurPedagogique"},
      {"ModifierLoginENTTableau", "ATableauInspecteurs.Elements", "InspecteurPedagogique"},
      {"AffecterMotDePasseAleatoireTableau", "ATableauInspecteurPedagogique.Elements",
       "InspecteurPedagogique"},
      {"Supprimer", "ANumeroInspecteurPedagogique", "InspecteurPedagogique"},
      {"SupprimerTableau", "ATableauInspecteurPedagogique.Elements", "InspecteurPedagogique"},
  };
  return numeros;
}

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationInspecteurDiscipline() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroInspecteur", "InspecteurPedagogique"},
      {"Creer", "ANumeroDiscipline", "Discipline"},
      {"Creer", "ANumeroCree", "RelationInspecteurDiscipline"},
      {"CreerTableau", "ANumeroInspecteur", "InspecteurPedagogique"},
      {"CreerTableau", "ATableauDisciplines.Elements", "Discipline"},
      {"Supprimer", "ANumeroRelationInspecteurDiscipline", "RelationInspecteurDiscipline"},
      {"SupprimerTableau", "ATableauRelationsInspecteurDiscipline.Elements",
       "RelationInspecteurDiscipline"},
  };
  return numeros;
}

void EnregistrerServicesInspecteurPedagogique() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceInspecteurPedagogique::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationInspecteurDiscipline::Table());
}

}  // namespace calvane
