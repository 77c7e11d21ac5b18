#include "services/notation/ServiceMrv_RelationProfMetaMatiere.h"

#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationProfMetaMatiere() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "RelationProfMetaMatiere"},
      {"Creer", "ANumeroProfesseur", "Professeur"},
      {"Creer", "ANumeroMetaMatiere", "MetaMatiere"},
      {"Creer", "ANumeroNiveau", "Niveau"},
      {"Creer", "ANumeroCree", "RelationProfMetaMatiere"},
      {"Modifier", "ANumeroRelationProfMetaMatiere", "RelationProfMetaMatiere"},
      {"CumulerMoyenneEtEcartType", "ANumeroDevoir", "Devoir"},
      {"Recalculer", "ANumeroProfesseur", "Professeur"},
      {"Supprimer", "ANumeroRelationProfMetaMatiere", "RelationProfMetaMatiere"},
      {"SupprimerTableau", "ATableauRelationsProfMetaMatiere.Elements", "RelationProfMetaMatiere"},
  };
  return numeros;
}

void EnregistrerServiceRelationProfMetaMatiere() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationProfMetaMatiere::Table());
}

}  // namespace calvane
