#include "application/bases/FabriquesServicesProfesseursMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "schooldata/competences/TableMrv_RelationItemNiveauProfesseur.h"
#include "schooldata/gep/TableMrv_FonctionProf.h"
#include "schooldata/gep/TableMrv_Grade.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/professeurs/ImplServiceMrv_FonctionProf.h"
#include "services/professeurs/ImplServiceMrv_Grade.h"
#include "services/professeurs/ImplServiceMrv_Professeur.h"
#include "services/professeurs/ImplServiceMrv_ProfesseurHistorique.h"
#include "services/professeurs/ImplServiceMrv_RelationItemNiveauProfesseur.h"

namespace calvane {

void EnregistrerFabriquesServicesProfesseursMrv() {
  EnregistrerServiceProfesseur();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceProfesseur", &CreerServiceSurTableMrv<TServiceProfesseur, TXiProfesseur>,
      {InterfaceServiceLocalMrv<IServiceProfesseur>("IServiceProfesseur"),
       InterfaceServiceLocalMrv<IServicePhotoProfesseur>("IServicePhotoProfesseur")});
  // The history teachers.
  EnregistrerServiceProfesseurHistorique();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceProfesseurHistorique",
      &CreerServiceSurTableMrv<TServiceProfesseurHistorique, TXiProfesseurHistorique>,
      {InterfaceServiceLocalMrv<IServiceProfesseurHistorique>("IServiceProfesseurHistorique")});
  // The teachers' functions and grades.
  EnregistrerServiceFonctionProf();
  EnregistrerServiceGrade();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceFonctionProf", &CreerServiceSurTableMrv<TServiceFonctionProf, TXiFonctionProf>,
      {InterfaceServiceLocalMrv<IServiceFonctionProf>("IServiceFonctionProf")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceGrade", &CreerServiceSurTableMrv<TServiceGrade, TXiGrade>,
      {InterfaceServiceLocalMrv<IServiceGrade>("IServiceGrade")});
  // The teachers who assess a level's competence item in a class.
  EnregistrerServiceRelationItemNiveauProfesseur();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationItemNiveauProfesseur",
      &CreerServiceSurTableMrv<TServiceRelationItemNiveauProfesseur,
                               TXiRelationItemNiveauProfesseur>,
      {InterfaceServiceLocalMrv<IServiceRelationItemNiveauProfesseur>(
          "IServiceRelationItemNiveauProfesseur")});
}

}  // namespace calvane
