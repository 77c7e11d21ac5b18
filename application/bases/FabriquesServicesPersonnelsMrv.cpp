#include "application/bases/FabriquesServicesPersonnelsMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "schooldata/competences/TableMrv_RelationItemNiveauPersonnel.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_RelationInspecteurDiscipline.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/personnels/ImplServiceMrv_InspecteurPedagogique.h"
#include "services/personnels/ImplServiceMrv_Personnel.h"
#include "services/personnels/ImplServiceMrv_PersonnelHistorique.h"
#include "services/personnels/ImplServiceMrv_RelationItemNiveauPersonnel.h"

namespace calvane {

void EnregistrerFabriquesServicesPersonnelsMrv() {
  EnregistrerServicePersonnel();
  EnregistrerServicesPersonnelHistoriqueEtFonction();
  EnregistrerServicesInspecteurPedagogique();
  EnregistrerServiceRelationItemNiveauPersonnel();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServicePersonnel", &CreerServiceSurTableMrv<TServicePersonnel, TXiPersonnel>,
      {InterfaceServiceLocalMrv<IServicePersonnel>("IServicePersonnel"),
       InterfaceServiceLocalMrv<IServicePhotoPersonnel>("IServicePhotoPersonnel")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServicePersonnelHistorique",
      &CreerServiceSurTableMrv<TServicePersonnelHistorique, TXiPersonnelHistorique>,
      {InterfaceServiceLocalMrv<IServicePersonnelHistorique>("IServicePersonnelHistorique")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceFonctionPersonnel",
      &CreerServiceSurTableMrv<TServiceFonctionPersonnel, TXiFonctionPersonnel>,
      {InterfaceServiceLocalMrv<IServiceFonctionPersonnel>("IServiceFonctionPersonnel")});
  // The staff members who assess a level's competence item in a class.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationItemNiveauPersonnel",
      &CreerServiceSurTableMrv<TServiceRelationItemNiveauPersonnel, TXiRelationItemNiveauPersonnel>,
      {InterfaceServiceLocalMrv<IServiceRelationItemNiveauPersonnel>(
          "IServiceRelationItemNiveauPersonnel")});
  // The integrity question is asked in the base's own process only.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceInspecteurPedagogique",
      &CreerServiceSurTableMrv<TServiceInspecteurPedagogique, TXiInspecteurPedagogique>,
      {InterfaceServiceLocalMrv<IServiceInspecteurPedagogique>("IServiceInspecteurPedagogique"),
       {"IServiceIntegriteInspecteurPedagogique", IServiceIntegriteInspecteurPedagogique::IID}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationInspecteurDiscipline",
      &CreerServiceSurTableMrv<TServiceRelationInspecteurDiscipline,
                               TXiRelationInspecteurDiscipline>,
      {InterfaceServiceLocalMrv<IServiceRelationInspecteurDiscipline>(
          "IServiceRelationInspecteurDiscipline")});
}

}  // namespace calvane
