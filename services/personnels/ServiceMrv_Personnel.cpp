#include "services/personnels/ServiceMrv_Personnel.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServicePersonnel, CALVANE_METHODES_IServicePersonnel)

#define CALVANE_PP_TYPE_PARAMETRE_PERSONNEL(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_PERSONNEL_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_PERSONNEL_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_PERSONNEL(Resultat, Nom, ...)                                 \
  Resultat TServicePersonnelNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_PERSONNEL, _, __VA_ARGS__)) {           \
    throw EOperationNonApplicable("Opération non applicable : IServicePersonnel." #Nom); \
  }

CALVANE_METHODES_IServicePersonnel(CALVANE_PP_REFUSER_PERSONNEL)

    const std::vector<TNumeroArticleParametre>& NumerosArticlesServicePersonnel() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"AffecterPhoto", "ANumeroPersonnel", "Personnel"},
      {"Creer", "ANumeroCree", "Personnel"},
      {"CreerPresident", "ANumeroCree", "Personnel"},
      {"CreerEntierement", "ANumeroCivilite", "Civilite"},
      {"CreerEntierement", "ANumeroFonction", "FonctionPersonnel"},
      {"CreerEntierement", "ANumeroAuthentifiant", "Authentifiant"},
      {"CreerEntierement", "ANumeroAuthentifiantCAS", "Authentifiant"},
      {"CreerEntierement", "ANumeroCoordonnees", "Coordonnees"},
      {"CreerEntierement", "ANumeroAutorisation", "AutorisationPersonnel"},
      {"CreerEntierement", "ANumeroCree", "Personnel"},
      {"ModifierSurModele", "ANumeroPersonnel", "Personnel"},
      {"ModifierCivilite", "ANumeroPersonnel", "Personnel"},
      {"ModifierCivilite", "ANumeroCivilite", "Civilite"},
      {"ModifierCiviliteTableau", "ATableauPersonnel.Elements", "Personnel"},
      {"ModifierCiviliteTableau", "ANumeroCivilite", "Civilite"},
      {"ModifierNom", "ANumeroPersonnel", "Personnel"},
      {"ModifierPrenom", "ANumeroPersonnel", "Personnel"},
      {"ModifierFonction", "ANumeroPersonnel", "Personnel"},
      {"ModifierFonction", "ANumeroFonction", "FonctionPersonnel"},
      {"ModifierFonctionTableau", "ATableauPersonnel.Elements", "Personnel"},
      {"ModifierFonctionTableau", "ANumeroFonction", "FonctionPersonnel"},
      {"ModifierAutorisation", "ANumeroPersonnel", "Personnel"},
      {"ModifierAutorisation", "ANumeroAutorisation", "AutorisationPersonnel"},
      {"ModifierAutorisationTableau", "ATableauPersonnel.Elements", "Personnel"},
      {"ModifierAutorisationTableau", "ANumeroAutorisation", "AutorisationPersonnel"},
      {"ModifierAutoriseSanction", "ANumeroPersonnel", "Personnel"},
      {"ModifierAutoriseSanctionTableau", "ATableauPersonnel.Elements", "Personnel"},
      {"ModifierPresidentConseil", "ANumeroPersonnel", "Personnel"},
      {"ModifierCoordonnees", "ANumeroPersonnel", "Personnel"},
      {"ModifierReferenceCoordonnees", "ANumeroPersonnel", "Personnel"},
      {"ModifierReferenceCoordonnees", "ANumeroCoordonnees", "Coordonnees"},
      {"ModifierAuthentifiant", "ANumeroPersonnel", "Personnel"},
      {"ModifierAuthentifiantImportENT", "ANumeroPersonnel", "Personnel"},
      {"ModifierLoginInternet", "ANumeroPersonnel", "Personnel"},
      {"ModifierMotDePasseInternet", "ANumeroPersonnel", "Personnel"},
      {"ModifierAuthentifiantCAS", "ANumeroPersonnel", "Personnel"},
      {"ModifierLoginENT", "ANumeroPersonnel", "Personnel"},
      {"ModifierLoginCAS", "ANumeroPersonnel", "Personnel"},
      {"AffecterAuthentifiantInitialDeGenre", "ANumeroPersonnel", "Personnel"},
      {"ModifierLoginENTTableau", "ATableauPersonnel.Elements", "Personnel"},
      {"ModifierDestinataireInfosGenerales", "ANumeroPersonnel", "Personnel"},
      {"ModifierDestinataireInfosGeneralesTableau", "ATableauPersonnel.Elements", "Personnel"},
      {"ModifierDestinataireInfosParent", "ANumeroPersonnel", "Personnel"},
      {"ModifierDestinataireInfosParentTableau", "ATableauPersonnel.Elements", "Personnel"},
      {"ModifierAvecSMS", "ANumeroPersonnel", "Personnel"},
      {"ModifierAvecSMSTableau", "ATableauPersonnel.Elements", "Personnel"},
      {"ModifierAccepteEmail", "ANumeroPersonnel", "Personnel"},
      {"ModifierAccepteEmailTableau", "ATableauPersonnel.Elements", "Personnel"},
      {"ModifierAccepteCourrier", "ANumeroPersonnel", "Personnel"},
      {"ModifierAccepteCourrierTableau", "ATableauPersonnel.Elements", "Personnel"},
      {"ModifierPays", "ANumeroPersonnel", "Personnel"},
      {"ModifierPays", "ANumeroPays", "Pays"},
      {"ModifierPaysTableau", "ATableauPersonnels.Elements", "Personnel"},
      {"ModifierPaysTableau", "ANumeroPays", "Pays"},
      {"ModifierEmail", "ANumeroPersonnel", "Personnel"},
      {"ModifierTelephonePortable", "ANumeroPersonnel", "Personnel"},
      {"ModifierIndicatif", "ANumeroPersonnel", "Personnel"},
      {"ModifierLienUtilisateur", "ANumeroPersonnel", "Personnel"},
      {"ModifierLienUtilisateur", "ANumeroUtilisateur", "CopieUtilisateur"},
      {"ModifierLoginSelonModeTableau", "ATableauPersonnel.Elements", "Personnel"},
      {"AffecterMotDePasseAleatoireTableau", "ATableauPersonnel.Elements", "Personnel"},
      {"RemplacerPresidentDuConseilDeClassePar", "ANumeroConseil", "ConseilDeClasse"},
      {"RemplacerPresidentDuConseilDeClassePar", "ANumeroPresident", "Personnel"},
      {"EnleverPresidentDuConseilDeClasse", "ANumeroConseil", "ConseilDeClasse"},
      {"EnleverPresidentDuConseilDeClasse", "ANumeroPresident", "Personnel"},
      {"SupprimerPhoto", "ANumeroPersonnel", "Personnel"},
      {"SupprimerPhotoPourTableau", "ATableauPersonnels.Elements", "Personnel"},
      {"Supprimer", "ANumeroPersonnel", "Personnel"},
      {"SupprimerTableau", "ATableauPersonnels.Elements", "Personnel"},
  };
  return numeros;
}

void EnregistrerServicePersonnel() {
  TRegistreInterfacesInvocables::Enregistrer(IServicePersonnel::Table());
}

}  // namespace calvane
