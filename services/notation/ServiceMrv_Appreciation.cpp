#include "services/notation/ServiceMrv_Appreciation.h"

#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

TypeEvolution EvolutionDeTexte(const std::string& ATexte) {
  if (ATexte == "+") return Hausse;
  if (ATexte == "=") return sTable;
  if (ATexte == "-") return Baisse;
  return Vide;
}

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceAppreciation() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Appreciation"},
      {"Creer", "ANumeroEleve", "Eleve"},
      {"Creer", "ANumeroClasse", "Classe"},
      {"Creer", "ANumeroService", "Service"},
      {"Creer", "ANumeroPeriodeNotation", "PeriodeNotation"},
      {"Creer", "ANumeroCree", "Appreciation"},
      {"Modifier", "ANumeroAppreciation", "Appreciation"},
      {"ModifierIntitule", "ANumeroAppreciation", "Appreciation"},
      {"ModifierEvolution", "ANumeroAppreciation", "Appreciation"},
      {"Supprimer", "ANumeroAppreciation", "Appreciation"},
      {"SupprimerTableau", "ATableauAppreciations.Elements", "Appreciation"},
      {"CollerAppreciationsDeServiceEtPeriodeVersServiceEtPeriode", "ANumeroServiceSrce",
       "Service"},
      {"CollerAppreciationsDeServiceEtPeriodeVersServiceEtPeriode", "ANumeroPeriodeNotationSrce",
       "PeriodeNotation"},
      {"CollerAppreciationsDeServiceEtPeriodeVersServiceEtPeriode", "ANumeroServiceDest",
       "Service"},
      {"CollerAppreciationsDeServiceEtPeriodeVersServiceEtPeriode", "ANumeroPeriodeNotationDest",
       "PeriodeNotation"},
      {"CopieAppreciationsDeServiceVersService", "ANumeroServiceSrce", "Service"},
      {"CopieAppreciationsDeServiceVersService", "ANumeroServiceDest", "Service"},
  };
  return numeros;
}

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceAppreciationAnnuelle() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "AppreciationAnnuelle"},
      {"Creer", "ANumeroEleve", "Eleve"},
      {"Creer", "ANumeroMetaMatiere", "MetaMatiere"},
      {"Creer", "ANumeroNiveau", "Niveau"},
      {"Creer", "ANumeroService", "Service"},
      {"Creer", "ANumeroCree", "AppreciationAnnuelle"},
      {"Modifier", "ANumeroAppreciationAnnuelle", "AppreciationAnnuelle"},
      {"ModifierLibelle", "ANumeroAppreciationAnnuelle", "AppreciationAnnuelle"},
      {"Supprimer", "ANumeroAppreciationAnnuelle", "AppreciationAnnuelle"},
  };
  return numeros;
}

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceAppreciationGenerique() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "AppreciationGenerique"},
      {"Creer", "ANumeroFamilleGenerique", "FamilleGenerique"},
      {"Creer", "ANumeroProfesseur", "Professeur"},
      {"Creer", "ANumeroCree", "AppreciationGenerique"},
      {"ModifierLibelle", "ANumeroAppreciationGenerique", "AppreciationGenerique"},
      {"Supprimer", "ANumeroAppreciationGenerique", "AppreciationGenerique"},
      {"SupprimerTableau", "ATableauAppreciationGeneriques.Elements", "AppreciationGenerique"},
  };
  return numeros;
}

void EnregistrerServicesAppreciation() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceAppreciation::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceAppreciationAnnuelle::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceAppreciationGenerique::Table());
}

}  // namespace calvane
