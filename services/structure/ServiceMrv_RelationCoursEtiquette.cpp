#include "services/structure/ServiceMrv_RelationCoursEtiquette.h"

namespace calvane {

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationCoursEtiquette() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroCours", "Cours"},
      {"Creer", "ANumeroEtiquette", "EtiquetteCours"},
      {"Creer", "ANumeroCree", "RelationCoursEtiquette"},
      {"AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine", "ANumeroCours", "Cours"},
      {"PropagerEtiquetteDuCoursSurDomaine", "ANumeroCours", "Cours"},
      {"PropagerEtiquetteDuCoursSurDomaine", "ANumeroEtiquette", "EtiquetteCours"},
      {"ChangerEtiquetteDuCours", "ANumeroCours", "Cours"},
      {"ChangerEtiquetteDuCours", "ANumeroEtiquette", "EtiquetteCours"},
      {"ChangerEtiquetteDesCours", "ATableauCours.Elements", "Cours"},
      {"ChangerEtiquetteDesCours", "ANumeroEtiquette", "EtiquetteCours"},
      {"ChangerEtiquetteDesCoursEtDomaines", "ACoursEtDomaines.Elements.Numero", "Cours"},
      {"ChangerEtiquetteDesCoursEtDomaines", "ANumeroEtiquette", "EtiquetteCours"},
      {"ChangerEtiquetteDesCoursEtDomaines", "ACoursEtDomainesEnEchec.Elements.Numero", "Cours"},
      {"AffecterEtiquettesSemainesSurCours", "ANumeroCours", "Cours"},
      {"AffecterEtiquettesSemainesSurCours", "ATableauEtiquettes.Elements", "EtiquetteCours"},
      {"SupprimerSiCoursNonAnnule", "ANumeroCours", "Cours"},
      {"Supprimer", "ANumeroRelationCoursEtiquette", "RelationCoursEtiquette"},
      {"SupprimerTableau", "ATableauRelationsCoursEtiquette.Elements", "RelationCoursEtiquette"},
      {"EtiqueterCoursPourConseilSiPasDeja", "ANumeroCours", "Cours"},
  };
  return numeros;
}

}  // namespace calvane
