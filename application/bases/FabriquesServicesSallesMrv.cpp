/*
 * Makes the room services available to a school base, together with the links of meetings to
 * subjects, responsible persons and teachers' rooms, and the timetable violations. The services'
 * own registrations all run first. The factory entries then follow in the same order, each binding
 * one service class to one table class and one interface, with the description built by
 * InterfaceServiceLocalMrv.
 */
#include "application/bases/FabriquesServicesSallesMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "schooldata/calculateur/TableMrv_Violation.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreMatiere.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"
#include "schooldata/rencontres/TableMrv_RelationSessionRencontreProfSalle.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/rencontres/ImplServiceMrv_RelationRencontreMatiere.h"
#include "services/rencontres/ImplServiceMrv_RelationRencontreResponsable.h"
#include "services/salles/ImplServiceMrv_RelationSalles.h"
#include "services/salles/ImplServiceMrv_RelationSessionRencontreProfSalle.h"
#include "services/salles/ImplServiceMrv_Salle.h"
#include "services/salles/ImplServiceMrv_Violation.h"

namespace calvane {

// The two runs of calls match one to one, in the same order, so a service added to the first run
// should take the same place in the second.
void EnregistrerFabriquesServicesSallesMrv() {
  EnregistrerServiceSalle();
  EnregistrerServiceRelationSalles();
  EnregistrerServiceRelationSessionRencontreProfSalle();
  EnregistrerServiceViolation();
  EnregistrerServiceRelationRencontreMatiere();
  EnregistrerServiceRelationRencontreResponsable();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceSalle", &CreerServiceSurTableMrv<TServiceSalle, TXiSalle>,
      {InterfaceServiceLocalMrv<IServiceSalle>("IServiceSalle")});
  // The links between rooms form a separate service over TXiRelationSalles; TServiceSalle works
  // over the rooms themselves.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationSalles", &CreerServiceSurTableMrv<TServiceRelationSalles, TXiRelationSalles>,
      {InterfaceServiceLocalMrv<IServiceRelationSalles>("IServiceRelationSalles")});
  // This link joins a meeting session, a teacher and a room. Its table belongs with the meetings,
  // but its service is kept with the rooms, unlike the two meeting links further down, whose
  // services are kept with the meetings.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationSessionRencontreProfSalle",
      &CreerServiceSurTableMrv<TServiceRelationSessionRencontreProfSalle,
                               TXiRelationSessionRencontreProfSalle>,
      {InterfaceServiceLocalMrv<IServiceRelationSessionRencontreProfSalle>(
          "IServiceRelationSessionRencontreProfSalle")});
  // The violations come from the tables of the timetable calculator, not from those of the rooms;
  // they are registered here for their service, which is kept with the room services.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceViolation", &CreerServiceSurTableMrv<TServiceViolation, TXiViolation>,
      {InterfaceServiceLocalMrv<IServiceViolation>("IServiceViolation")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationRencontreMatiere",
      &CreerServiceSurTableMrv<TServiceRelationRencontreMatiere, TXiRelationRencontreMatiere>,
      {InterfaceServiceLocalMrv<IServiceRelationRencontreMatiere>(
          "IServiceRelationRencontreMatiere")});
  // The interface name is plain text that must follow the type in angle brackets. The entry above
  // differs from this one by its last word alone, so check all of its names when copying one to
  // make the other.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationRencontreResponsable",
      &CreerServiceSurTableMrv<TServiceRelationRencontreResponsable,
                               TXiRelationRencontreResponsable>,
      {InterfaceServiceLocalMrv<IServiceRelationRencontreResponsable>(
          "IServiceRelationRencontreResponsable")});
}

}  // namespace calvane
