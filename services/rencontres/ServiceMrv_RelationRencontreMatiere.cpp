#include "services/rencontres/ServiceMrv_RelationRencontreMatiere.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationRencontreMatiere,
                                        CALVANE_METHODES_IServiceRelationRencontreMatiere)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationRencontreMatiere() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "RelationRencontreMatiere"},
      {"Creer", "ANumeroRencontre", "Rencontre"},
      {"Creer", "ANumeroMatiere", "Matiere"},
      {"Creer", "ANumeroCree", "RelationRencontreMatiere"},
      {"Dupliquer", "ANumeroRelationRencontreMatiere", "RelationRencontreMatiere"},
      {"Dupliquer", "ANumeroRencontreDest", "Rencontre"},
      {"ModifierMatiere", "ANumeroRelationRencontreMatiere", "RelationRencontreMatiere"},
      {"ModifierMatiere", "ANumeroMatiere", "Matiere"},
      {"ModifierMatiereUtilisateur", "ANumeroRelationRencontreMatiere", "RelationRencontreMatiere"},
      {"ModifierMatiereUtilisateur", "ANumeroMatiereUtilisateur", "Matiere"},
      {"ModifierMatiereUtilisateurTableau", "ATableauRelationsRencontreMatiere.Elements",
       "RelationRencontreMatiere"},
      {"ModifierMatiereUtilisateurTableau", "ANumeroMatiereUtilisateur", "Matiere"},
      {"Supprimer", "ANumeroRelationRencontreMatiere", "RelationRencontreMatiere"},
      {"SupprimerTableau", "ATableauRelationsRencontreMatiere.Elements",
       "RelationRencontreMatiere"},
      {"NettoyerSurSuppressionMatiere", "ANumeroMatiere", "Matiere"},
  };
  return numeros;
}

void EnregistrerServiceRelationRencontreMatiere() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationRencontreMatiere::Table());
}

}  // namespace calvane
