#include "services/structure/ServiceMrv_RelationCoursEtiquette.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationCoursEtiquette,
                                        CALVANE_METHODES_IServiceRelationCoursEtiquette)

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

void EnregistrerServiceRelationCoursEtiquette() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationCoursEtiquette::Table());
}

}  // namespace calvane
