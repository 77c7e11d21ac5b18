/*
 * Makes the services of responsible persons, of their links to pupils and of several pupil records
 * available to a school base. Each service first runs its own registration, then gets a factory
 * entry that binds its class to a table class. The entries differ in how they describe their
 * interface: those built with InterfaceServiceLocalMrv, and those given as a bare name and
 * identifier, which are kept to local callers. That choice decides who can be served, so it should
 * not be changed just to make the entries look alike.
 */
#include "application/bases/FabriquesServicesResponsablesMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/contacts/TableMrv_CoordonneesMemoire.h"
#include "schooldata/eleves/TableMrv_RelationBourseEleveGEP.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/gep/TableMrv_RelationEleveGEPResponsableGEP.h"
#include "schooldata/gep/TableMrv_RelationGroupeEleveGEP.h"
#include "schooldata/gep/TableMrv_RelationMatiereEleveGEP.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/TableMrv_RelationMatiereEleve.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/responsables/TableMrv_LienParente.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/contacts/ImplServiceMrv_CoordonneesMemoire.h"
#include "services/eleves/ImplServiceMrv_EleveGEP.h"
#include "services/eleves/ImplServiceMrv_OrientationEleve.h"
#include "services/eleves/ImplServiceMrv_RelationClassePP.h"
#include "services/eleves/ImplServiceMrv_RelationMatiereEleve.h"
#include "services/responsables/ImplServiceMrv_EleveGEP_Direct.h"
#include "services/responsables/ImplServiceMrv_EleveHistorique.h"
#include "services/responsables/ImplServiceMrv_LienParente.h"
#include "services/responsables/ImplServiceMrv_RelationBourseEleveGEP.h"
#include "services/responsables/ImplServiceMrv_RelationEleveGEPResponsableGEP.h"
#include "services/responsables/ImplServiceMrv_RelationEleveResponsable.h"
#include "services/responsables/ImplServiceMrv_RelationEleveService.h"
#include "services/responsables/ImplServiceMrv_RelationGroupeEleveGEP.h"
#include "services/responsables/ImplServiceMrv_RelationMatiereEleveGEP.h"
#include "services/responsables/ImplServiceMrv_Responsable.h"
#include "services/responsables/ImplServiceMrv_ResponsableGEP.h"

namespace calvane {

// The blocks run from the current responsible persons, through the national database's mirrors, to
// the pupils' own links. A new service belongs in the block whose kind of interface description it
// shares.
void EnregistrerFabriquesServicesResponsablesMrv() {
  EnregistrerServiceResponsable();
  EnregistrerServiceRelationEleveResponsable();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceResponsable", &CreerServiceSurTableMrv<TServiceResponsable, TXiResponsable>,
      {InterfaceServiceLocalMrv<IServiceResponsable>("IServiceResponsable")});
  // The link between pupil and responsible person is a service in its own right with its own
  // table, not a part of TServiceResponsable.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationEleveResponsable",
      &CreerServiceSurTableMrv<TServiceRelationEleveResponsable, TXiRelationEleveResponsable>,
      {InterfaceServiceLocalMrv<IServiceRelationEleveResponsable>(
          "IServiceRelationEleveResponsable")});
  // The national database's mirrors serve the base's own process only.
  EnregistrerServiceResponsableGEP();
  EnregistrerServiceRelationEleveGEPResponsableGEP();
  // The braces hold just a name and an identifier. The missing third field, a proxy function, is
  // what marks this interface as local.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceResponsableGEP", &CreerServiceSurTableMrv<TServiceResponsableGEP, TXiResponsableGEP>,
      {{"IServiceResponsableGEP", IServiceResponsableGEP::IID}});
  // The mirror of the pupil link follows the same local rule as the mirror of the person, so the
  // two ends of the national data are exposed alike.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationEleveGEPResponsableGEP",
      &CreerServiceSurTableMrv<TServiceRelationEleveGEPResponsableGEP,
                               TXiRelationEleveGEPResponsableGEP>,
      {{"IServiceRelationEleveGEPResponsableGEP", IServiceRelationEleveGEPResponsableGEP::IID}});
  EnregistrerServiceLienParente();
  // The kinds of family relationship return to the InterfaceServiceLocalMrv form: they are not one
  // of the local-only mirrors above.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceLienParente", &CreerServiceSurTableMrv<TServiceLienParente, TXiLienParente>,
      {InterfaceServiceLocalMrv<IServiceLienParente>("IServiceLienParente")});
  // The national database's pupil mirrors and their grant, group and subject links.
  EnregistrerServiceEleveGEPDirect();
  EnregistrerServiceRelationBourseEleveGEP();
  EnregistrerServiceRelationGroupeEleveGEP();
  EnregistrerServiceRelationMatiereEleveGEP();
  // This is one of two services over TXiEleveGEP in this function; TServiceEleveGEP further down
  // is the other. They have different class names and interfaces, so neither entry replaces the
  // other, but a change to the table class touches both.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceEleveGEPDirect", &CreerServiceSurTableMrv<TServiceEleveGEPDirect, TXiEleveGEP>,
      {InterfaceServiceLocalMrv<IServiceEleveGEPDirect>("IServiceEleveGEPDirect")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationBourseEleveGEP",
      &CreerServiceSurTableMrv<TServiceRelationBourseEleveGEP, TXiRelationBourseEleveGEP>,
      {InterfaceServiceLocalMrv<IServiceRelationBourseEleveGEP>("IServiceRelationBourseEleveGEP")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationGroupeEleveGEP",
      &CreerServiceSurTableMrv<TServiceRelationGroupeEleveGEP, TXiRelationGroupeEleveGEP>,
      {InterfaceServiceLocalMrv<IServiceRelationGroupeEleveGEP>("IServiceRelationGroupeEleveGEP")});
  // The subject link of the mirror pupils, over a GEP table. The school's own optional-subject
  // link has a similar name without the suffix and is registered separately below.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationMatiereEleveGEP",
      &CreerServiceSurTableMrv<TServiceRelationMatiereEleveGEP, TXiRelationMatiereEleveGEP>,
      {InterfaceServiceLocalMrv<IServiceRelationMatiereEleveGEP>(
          "IServiceRelationMatiereEleveGEP")});
  EnregistrerServiceEleveHistorique();
  // Past pupils are served from TXiEleveHistorique, a table class apart from those of the mirror
  // pupils.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceEleveHistorique",
      &CreerServiceSurTableMrv<TServiceEleveHistorique, TXiEleveHistorique>,
      {InterfaceServiceLocalMrv<IServiceEleveHistorique>("IServiceEleveHistorique")});
  // Pupils' bonuses on graded services.
  EnregistrerServiceRelationEleveService();
  // This link joins a pupil to a graded service, so the word Service at the end of the name
  // belongs to the data and not to the naming pattern of the classes.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationEleveService",
      &CreerServiceSurTableMrv<TServiceRelationEleveService, TXiRelationEleveService>,
      {InterfaceServiceLocalMrv<IServiceRelationEleveService>("IServiceRelationEleveService")});
  // The national mirror pupils and their addresses: local proxies, refused to peers.
  EnregistrerServiceCoordonneesMemoire();
  // The addresses are registered just before the mirror pupils and in the same local form, since
  // both are refused to peers.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceCoordonneesMemoire",
      &CreerServiceSurTableMrv<TServiceCoordonneesMemoire, TXiCoordonneesMemoire>,
      {{"IServiceCoordonneesMemoire", IServiceCoordonneesMemoire::IID}});
  EnregistrerServiceEleveGEP();
  // Same table class as TServiceEleveGEPDirect, but a different exposure: this interface has no
  // proxy function, while the direct one is described through InterfaceServiceLocalMrv.
  TFabriquesServicesLocauxMrv::Enregistrer("TServiceEleveGEP",
                                           &CreerServiceSurTableMrv<TServiceEleveGEP, TXiEleveGEP>,
                                           {{"IServiceEleveGEP", IServiceEleveGEP::IID}});
  // The pupils' optional subjects.
  EnregistrerServiceRelationMatiereEleve();
  // Works over the school's own subject links, TXiRelationMatiereEleve, and is open through the
  // helper, unlike the mirror pupils just above.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationMatiereEleve",
      &CreerServiceSurTableMrv<TServiceRelationMatiereEleve, TXiRelationMatiereEleve>,
      {InterfaceServiceLocalMrv<IServiceRelationMatiereEleve>("IServiceRelationMatiereEleve")});
  // The pupils' orientation wishes and decisions.
  EnregistrerServiceOrientationEleve();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceOrientationEleve",
      &CreerServiceSurTableMrv<TServiceOrientationEleve, TXiOrientationEleve>,
      {InterfaceServiceLocalMrv<IServiceOrientationEleve>("IServiceOrientationEleve")});
  // The classes' main teachers.
  EnregistrerServiceRelationClassePP();
  // The main-teacher link takes its table from the classes and its service from the pupils'
  // services, which is why its includes sit in two different areas.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationClassePP",
      &CreerServiceSurTableMrv<TServiceRelationClassePP, TXiRelationClassePP>,
      {InterfaceServiceLocalMrv<IServiceRelationClassePP>("IServiceRelationClassePP")});
}

}  // namespace calvane
