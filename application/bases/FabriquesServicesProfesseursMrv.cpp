/*
 * Makes the teacher-side services of a school base available by class name. For each service, its
 * own registration function runs first. An entry then goes to TFabriquesServicesLocauxMrv with a
 * class name, the address of a creation function and the interfaces the service answers to. The
 * creation function is an instance of CreerServiceSurTableMrv, which ties one service class to one
 * table class. No service is created here: creation functions are handed over by address, to be
 * called later.
 */
#include "application/bases/FabriquesServicesProfesseursMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "schooldata/competences/TableMrv_RelationItemNiveauProfesseur.h"
#include "schooldata/equipes/TableMrv_HorsEquipePedagogiqueRestreinte.h"
#include "schooldata/gep/TableMrv_FonctionProf.h"
#include "schooldata/gep/TableMrv_Grade.h"
#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/professeurs/TableMrv_BasesProfesseurs.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurEtablissementVS.h"
#include "services/professeurs/ImplServiceMrv_BasesProfesseurs.h"
#include "services/professeurs/ImplServiceMrv_FonctionProf.h"
#include "services/professeurs/ImplServiceMrv_Grade.h"
#include "services/professeurs/ImplServiceMrv_HorsEquipePedagogiqueRestreinte.h"
#include "services/professeurs/ImplServiceMrv_Professeur.h"
#include "services/professeurs/ImplServiceMrv_ProfesseurGEP.h"
#include "services/professeurs/ImplServiceMrv_ProfesseurHistorique.h"
#include "services/professeurs/ImplServiceMrv_RelationItemNiveauProfesseur.h"
#include "services/professeurs/ImplServiceMrv_RelationProfesseurEtablissementVS.h"

namespace calvane {

// Each service has two halves, its own registration call and its factory entry, and the first
// comes before the second throughout. Keep the halves together when adding or removing a service,
// with the includes for its table and its implementation.
void EnregistrerFabriquesServicesProfesseursMrv() {
  EnregistrerServiceProfesseur();
  // One entry carries two interfaces, so the teacher data and the teacher photos come from the
  // same service class over the same table. Dropping the second description would leave the photo
  // interface without an entry here.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceProfesseur", &CreerServiceSurTableMrv<TServiceProfesseur, TXiProfesseur>,
      {InterfaceServiceLocalMrv<IServiceProfesseur>("IServiceProfesseur"),
       InterfaceServiceLocalMrv<IServicePhotoProfesseur>("IServicePhotoProfesseur")});
  // The history teachers.
  EnregistrerServiceProfesseurHistorique();
  // The history teachers are read through a table class of their own, so both template arguments
  // differ from the entry above, not just the service.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceProfesseurHistorique",
      &CreerServiceSurTableMrv<TServiceProfesseurHistorique, TXiProfesseurHistorique>,
      {InterfaceServiceLocalMrv<IServiceProfesseurHistorique>("IServiceProfesseurHistorique")});
  // The teachers' functions and grades.
  EnregistrerServiceFonctionProf();
  EnregistrerServiceGrade();
  // Functions and grades stay two separate entries although their registration calls are grouped:
  // each has its own table and interface.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceFonctionProf", &CreerServiceSurTableMrv<TServiceFonctionProf, TXiFonctionProf>,
      {InterfaceServiceLocalMrv<IServiceFonctionProf>("IServiceFonctionProf")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceGrade", &CreerServiceSurTableMrv<TServiceGrade, TXiGrade>,
      {InterfaceServiceLocalMrv<IServiceGrade>("IServiceGrade")});
  // The teachers who assess a level's competence item in a class.
  EnregistrerServiceRelationItemNiveauProfesseur();
  // The interface is given twice, as a type and as text. The compiler does not compare the two, so
  // a rename has to be made in both places.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationItemNiveauProfesseur",
      &CreerServiceSurTableMrv<TServiceRelationItemNiveauProfesseur,
                               TXiRelationItemNiveauProfesseur>,
      {InterfaceServiceLocalMrv<IServiceRelationItemNiveauProfesseur>(
          "IServiceRelationItemNiveauProfesseur")});
  // The teachers' establishments of school life, the rows outside the restricted teaching
  // teams, and the records of the grade-book bases' exchanges.
  EnregistrerServiceRelationProfesseurEtablissementVS();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationProfesseurEtablissementVS",
      &CreerServiceSurTableMrv<TServiceRelationProfesseurEtablissementVS,
                               TXiRelationProfesseurEtablissementVS>,
      {InterfaceServiceLocalMrv<IServiceRelationProfesseurEtablissementVS>(
          "IServiceRelationProfesseurEtablissementVS")});
  EnregistrerServiceHorsEquipePedagogiqueRestreinte();
  // The restricted-team exclusions have their table among the teaching teams, while the service
  // itself sits with the teachers' services.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceHorsEquipePedagogiqueRestreinte",
      &CreerServiceSurTableMrv<TServiceHorsEquipePedagogiqueRestreinte,
                               TXiHorsEquipePedagogiqueRestreinte>,
      {InterfaceServiceLocalMrv<IServiceHorsEquipePedagogiqueRestreinte>(
          "IServiceHorsEquipePedagogiqueRestreinte")});
  EnregistrerServiceBasesProfesseurs();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceBasesProfesseurs",
      &CreerServiceSurTableMrv<TServiceBasesProfesseurs, TXiBasesProfesseurs>,
      {InterfaceServiceLocalMrv<IServiceBasesProfesseurs>("IServiceBasesProfesseurs")});
  // The national staff database's teachers.
  EnregistrerServiceProfesseurGEP();
  // This entry is distinct from TServiceProfesseur: it works over TXiProfesseurGEP, so a change to
  // one table does not call for a change to the other entry.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceProfesseurGEP", &CreerServiceSurTableMrv<TServiceProfesseurGEP, TXiProfesseurGEP>,
      {InterfaceServiceLocalMrv<IServiceProfesseurGEP>("IServiceProfesseurGEP")});
}

}  // namespace calvane
