/*
 * Gives the parameters of the RelationGroupeEleveGEP service that carry row numbers, each with its
 * method and the kind of row meant, as one constant list shared by the callers.
 */
#include "services/responsables/ServiceMrv_RelationGroupeEleveGEP.h"

namespace calvane {

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationGroupeEleveGEP() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Relation"},
      {"Creer", "ANumeroEleveGEP", "EleveGEP"},
      {"Creer", "ANumeroGroupeGEP", "GroupeGEP"},
      {"Creer", "ANumeroCree", "Relation"},
      {"Supprimer", "ANumeroRelationGroupeEleveGEP", "Relation"},
      {"SupprimerTableau", "ATableauRelations.Elements", "Relation"},
  };
  return numeros;
}

}  // namespace calvane
