#include "services/personnels/ServiceMrv_PersonnelHistorique.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServicePersonnelHistorique,
                                        CALVANE_METHODES_IServicePersonnelHistorique)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServicePersonnelHistorique() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroCivilite", "Civilite"},
      {"Creer", "ANumeroFonction", "FonctionPersonnel"},
      {"Creer", "ANumeroCree", "PersonnelHistorique"},
      {"Supprimer", "ANumeroPersonnelHistorique", "PersonnelHistorique"},
      {"SupprimerTableau", "ATableauPersonnelsHistoriques.Elements", "PersonnelHistorique"},
  };
  return numeros;
}

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceFonctionPersonnel() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "FonctionPersonnel"},
      {"Creer", "ANumeroCree", "FonctionPersonnel"},
      {"ModifierTousLesChamps", "ANumeroFonctionPersonnel", "FonctionPersonnel"},
      {"ModifierNom", "ANumeroFonctionPersonnel", "FonctionPersonnel"},
      {"ModifierGenre", "ANumeroFonctionPersonnel", "FonctionPersonnel"},
      {"Supprimer", "ANumeroFonctionPersonnel", "FonctionPersonnel"},
      {"SupprimerTableau", "ATableauFonctionsPersonnel.Elements", "FonctionPersonnel"},
  };
  return numeros;
}

void EnregistrerServicesPersonnelHistoriqueEtFonction() {
  TRegistreInterfacesInvocables::Enregistrer(IServicePersonnelHistorique::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceFonctionPersonnel::Table());
}

}  // namespace calvane
