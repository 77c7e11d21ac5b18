/*
 * Lists which parameters of the meeting-subject service carry article numbers, and of which table.
 */
#include "services/rencontres/ServiceMrv_RelationRencontreMatiere.h"

namespace calvane {

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationRencontreMatiere() {
  // Each row gives a method, a parameter and a table: in Creer, ANumeroMatiere is a number from
  // Matiere. Array parameters are named through their Elements. The names are plain strings, so
  // the compiler will not notice a method or parameter renamed elsewhere. The list is built on the
  // first call and lives until the program ends, which keeps the returned reference valid.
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

}  // namespace calvane
