/*
 * Makes the structure services of a school base available: pupils, classes, groups, subjects,
 * calendar, course labels and many links between them. It works in two passes, first the services'
 * own registrations, then the factory entries that bind a service class to a table class. Unlike
 * its neighbours, it writes its interface descriptions out in full, as a name, an identifier and a
 * proxy function. Where the proxy function is left out, the interface is local. Several services
 * work over a table class that another service also uses, so the table alone does not identify a
 * service.
 */
#include "application/bases/FabriquesServicesStructureMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "foundation/basestockee/RuzBase.h"
#include "schooldata/calculateur/TableMrv_RelationAssouplissementMatiereRessource.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/calendrier/TableMrv_PreselectionSemaine.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/classes/TableMrv_RelationClasseMatiere.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"
#include "schooldata/cours/TableMrv_LibelleCours.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/gep/TableMrv_RelationCoursServiceGEP.h"
#include "schooldata/gep/TableMrv_RelationGroupeDivisionGEP.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/grille/TableMrv_Recreation.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationMatiereMatiereGEP.h"
#include "schooldata/modalites/TableMrv_NatureSupport.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_RelationClasseMEF.h"
#include "schooldata/notation/TableMrv_RelationClasseSimulation.h"
#include "schooldata/orientation/TableMrv_Nature.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/previsionnel/TableMrv_RelationDisciplineStructurePRV.h"
#include "schooldata/rencontres/TableMrv_RelationClasseSessionRencontre.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/ressources/TableMrv_PrefsOptim.h"
#include "schooldata/salles/TableMrv_PrioriteRessourceGroupeDeSalles.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_HoraireSession.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteConseil.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"
#include "schooldata/viescolaire/TableMrv_RelationConseilCoursMaintenu.h"
#include "services/eleves/ImplServiceMrv_Eleve.h"
#include "services/ressources/ImplServiceMrv_GestionRessourcesDEleve.h"
#include "services/structure/ImplServiceMrv_Classe.h"
#include "services/structure/ImplServiceMrv_EtiquetteCours.h"
#include "services/structure/ImplServiceMrv_Filiere.h"
#include "services/structure/ImplServiceMrv_GestionGAEV.h"
#include "services/structure/ImplServiceMrv_GestionGroupe.h"
#include "services/structure/ImplServiceMrv_GestionParties.h"
#include "services/structure/ImplServiceMrv_Groupe.h"
#include "services/structure/ImplServiceMrv_GroupeGEP.h"
#include "services/structure/ImplServiceMrv_HabillageCours.h"
#include "services/structure/ImplServiceMrv_HabillageCours_Direct.h"
#include "services/structure/ImplServiceMrv_HoraireSession.h"
#include "services/structure/ImplServiceMrv_IndisponibiliteConseil.h"
#include "services/structure/ImplServiceMrv_IndisponibiliteParticipantConseil.h"
#include "services/structure/ImplServiceMrv_JourFerie.h"
#include "services/structure/ImplServiceMrv_LibelleCours.h"
#include "services/structure/ImplServiceMrv_LibelleHoraire.h"
#include "services/structure/ImplServiceMrv_MEF.h"
#include "services/structure/ImplServiceMrv_Matiere.h"
#include "services/structure/ImplServiceMrv_MemoCours.h"
#include "services/structure/ImplServiceMrv_MetaMatiere.h"
#include "services/structure/ImplServiceMrv_ModificationRessource.h"
#include "services/structure/ImplServiceMrv_Nature.h"
#include "services/structure/ImplServiceMrv_NatureSupport.h"
#include "services/structure/ImplServiceMrv_Niveau.h"
#include "services/structure/ImplServiceMrv_Option.h"
#include "services/structure/ImplServiceMrv_PartieDeClasse.h"
#include "services/structure/ImplServiceMrv_Partition.h"
#include "services/structure/ImplServiceMrv_PeriodeCalendrier.h"
#include "services/structure/ImplServiceMrv_PeriodeNotation.h"
#include "services/structure/ImplServiceMrv_PrefsOptim.h"
#include "services/structure/ImplServiceMrv_PreselectionSemaine.h"
#include "services/structure/ImplServiceMrv_PrioriteRessourceGroupeDeSalles.h"
#include "services/structure/ImplServiceMrv_Recreation.h"
#include "services/structure/ImplServiceMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/structure/ImplServiceMrv_RelationAssouplissementMatiereRessource.h"
#include "services/structure/ImplServiceMrv_RelationClasseMEF.h"
#include "services/structure/ImplServiceMrv_RelationClasseMatiere.h"
#include "services/structure/ImplServiceMrv_RelationClasseSessionRencontre.h"
#include "services/structure/ImplServiceMrv_RelationClasseSimulation.h"
#include "services/structure/ImplServiceMrv_RelationConseilCoursMaintenu.h"
#include "services/structure/ImplServiceMrv_RelationCoursEtiquette.h"
#include "services/structure/ImplServiceMrv_RelationCoursServiceGEP.h"
#include "services/structure/ImplServiceMrv_RelationCoursSubstitut.h"
#include "services/structure/ImplServiceMrv_RelationDisciplineStructurePRV.h"
#include "services/structure/ImplServiceMrv_RelationGroupeComposante.h"
#include "services/structure/ImplServiceMrv_RelationGroupeDivisionGEP.h"
#include "services/structure/ImplServiceMrv_RelationMatiereMatiereGEP.h"
#include "storage/tables/eleves/ServiceGestionRessourcesDeleve.h"

namespace calvane {

// The two passes do not follow the same order. The pupils' service comes first in the first pass,
// for instance, but its factory is the fifth entry of the second. Look services up by name, not by
// position.
void EnregistrerFabriquesServicesStructureMrv() {
  // First pass: these calls take no argument and return nothing that is used here, so whatever
  // they set up is kept elsewhere.
  EnregistrerServiceEleve();
  EnregistrerServiceModificationRessource();
  EnregistrerServicePartition();
  EnregistrerServicePartieDeClasse();
  EnregistrerServiceGroupe();
  // Group management has its own registration, apart from that of the groups, and its own factory
  // entry below with a different table.
  EnregistrerServiceGestionGroupe();
  EnregistrerServiceGroupeGEP();
  EnregistrerServiceRelationGroupeDivisionGEP();
  EnregistrerServiceMemoCours();
  EnregistrerServiceRelationCoursEtiquette();
  EnregistrerServiceRelationCoursSubstitut();
  // This call is for the direct dressing service. The facade over it, TAPIHabillageCours, has just
  // a factory entry, at the very end.
  EnregistrerServiceHabillageCoursDirect();
  EnregistrerServiceRelationCoursServiceGEP();
  // The spelling is Deleve, with a small e, here and in the class and main interface, but DEleve
  // in the integrity interface. C++ names are case-sensitive, so copy each one exactly.
  EnregistrerServiceGestionRessourcesDeleve();
  EnregistrerServiceClasse();
  EnregistrerServiceNiveau();
  EnregistrerServicePeriodeNotation();
  EnregistrerServiceRelationClasseMEF();
  EnregistrerServiceMEF();
  EnregistrerServicePreselectionSemaine();
  EnregistrerServiceRelationDisciplineStructurePRV();
  EnregistrerServicePrioriteRessourceGroupeDeSalles();
  EnregistrerServiceRelationAssouplissementMatiereRessource();
  EnregistrerServiceRelationClasseSimulation();
  EnregistrerServiceIndisponibiliteConseil();
  EnregistrerServiceIndisponibiliteParticipantConseil();
  EnregistrerServiceFiliere();
  EnregistrerServiceNature();
  EnregistrerServiceOption();
  EnregistrerServicePrefsOptim();
  EnregistrerServiceLibelleCours();
  EnregistrerServiceNatureSupport();
  EnregistrerServiceEtiquetteCours();
  EnregistrerServiceMatiere();
  EnregistrerServiceMetaMatiere();
  EnregistrerServiceLibelleHoraire();
  EnregistrerServiceRecreation();
  EnregistrerServiceHoraireSession();
  EnregistrerServiceRelationClasseMatiere();
  EnregistrerServiceRelationMatiereMatiereGEP();
  EnregistrerServiceRelationConseilCoursMaintenu();
  EnregistrerServiceJourFerie();
  EnregistrerServiceRelationAlternancePeriodeCalendrierCalendrier();
  EnregistrerServicePeriodeCalendrier();
  EnregistrerServiceRelationClasseSessionRencontre();
  // The class-part and GAEV management services close the first pass, as their factories come at
  // the end of the second, just before the dressing facade.
  EnregistrerServiceGestionParties();
  EnregistrerServiceGestionGAEV();
  // Second pass. In each interface description the three fields must name the same interface: the
  // text, the identifier and the proxy function. They are written separately, so a copied entry
  // has to be changed in all three places. This table class is also used by TServiceGestionGAEV
  // below.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServicePartition", &CreerServiceSurTableMrv<TServicePartition, TXiPartition>,
      {{"IServicePartition", IServicePartition::IID, &ProxyGeneriqueDe<IServicePartition>}});
  // The parts of a class are served one by one here; the links between parts belong to
  // TServiceGestionParties, over another table class.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServicePartieDeClasse", &CreerServiceSurTableMrv<TServicePartieDeClasse, TXiPartieDeClasse>,
      {{"IServicePartieDeClasse", IServicePartieDeClasse::IID,
        &ProxyGeneriqueDe<IServicePartieDeClasse>}});
  // The table of resource changes comes from the resources, while the service is kept with the
  // structure.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceModificationRessource",
      &CreerServiceSurTableMrv<TServiceModificationRessource, TXiModificationRessource>,
      {{"IServiceModificationRessource", IServiceModificationRessource::IID,
        &ProxyGeneriqueDe<IServiceModificationRessource>}});
  // Two interfaces with different reach. The management interface has a proxy function; the
  // integrity one has none, so it stays with local callers. Adding a proxy function there would
  // change who can be served. The table is that of the links between resources and pupils, not
  // that of the pupils.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceGestionRessourcesDeleve",
      &CreerServiceSurTableMrv<TServiceGestionRessourcesDeleve, TXiRelationRessourceEleve>,
      {{"IServiceGestionRessourcesDeleve", IServiceGestionRessourcesDeleve::IID,
        &ProxyGeneriqueDe<IServiceGestionRessourcesDeleve>},
       {"IServiceIntegriteRessourcesDEleve", IServiceIntegriteRessourcesDEleve::IID}});
  // Both interfaces carry a proxy function here, so the photos have the same reach as the pupil
  // data. That differs from the integrity interfaces, which are second in their entries too but
  // stay local.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceEleve", &CreerServiceSurTableMrv<TServiceEleve, TXiEleve>,
      {{"IServiceEleve", IServiceEleve::IID, &ProxyGeneriqueDe<IServiceEleve>},
       {"IServicePhotoEleve", IServicePhotoEleve::IID, &ProxyGeneriqueDe<IServicePhotoEleve>}});
  // This entry covers the groups themselves. What a group is made of lies in
  // TXiRelationGroupeComposante, which other services below use.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceGroupe", &CreerServiceSurTableMrv<TServiceGroupe, TXiGroupe>,
      {{"IServiceGroupe", IServiceGroupe::IID, &ProxyGeneriqueDe<IServiceGroupe>}});
  // The group-to-component link is offered as a bare name and identifier, so it is local. Outside
  // callers have TServiceGestionGroupe, which works over the same table class and does have a
  // proxy function for its main interface.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationGroupeComposante",
      &CreerServiceSurTableMrv<TServiceRelationGroupeComposante, TXiRelationGroupeComposante>,
      {{"IServiceRelationGroupeComposante", IServiceRelationGroupeComposante::IID}});
  // The groups of the GEP side have their own table class and service; this is not a second way
  // into TXiGroupe.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceGroupeGEP", &CreerServiceSurTableMrv<TServiceGroupeGEP, TXiGroupeGEP>,
      {{"IServiceGroupeGEP", IServiceGroupeGEP::IID, &ProxyGeneriqueDe<IServiceGroupeGEP>}});
  // Links GEP groups to GEP divisions. It is separate from the group-to-component link, which
  // concerns the school's own groups.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationGroupeDivisionGEP",
      &CreerServiceSurTableMrv<TServiceRelationGroupeDivisionGEP, TXiRelationGroupeDivisionGEP>,
      {{"IServiceRelationGroupeDivisionGEP", IServiceRelationGroupeDivisionGEP::IID,
        &ProxyGeneriqueDe<IServiceRelationGroupeDivisionGEP>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceMemoCours", &CreerServiceSurTableMrv<TServiceMemoCours, TXiMemoCours>,
      {{"IServiceMemoCours", IServiceMemoCours::IID, &ProxyGeneriqueDe<IServiceMemoCours>}});
  // This is the link between a course and a label. The labels themselves are served by
  // TServiceEtiquetteCours, registered further down.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationCoursEtiquette",
      &CreerServiceSurTableMrv<TServiceRelationCoursEtiquette, TXiRelationCoursEtiquette>,
      {{"IServiceRelationCoursEtiquette", IServiceRelationCoursEtiquette::IID,
        &ProxyGeneriqueDe<IServiceRelationCoursEtiquette>}});
  // The link from a course to its substitute is a service of its own, with its own table class.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationCoursSubstitut",
      &CreerServiceSurTableMrv<TServiceRelationCoursSubstitut, TXiRelationCoursSubstitut>,
      {{"IServiceRelationCoursSubstitut", IServiceRelationCoursSubstitut::IID,
        &ProxyGeneriqueDe<IServiceRelationCoursSubstitut>}});
  // The table class given is that of the group components, although the service is about the
  // dressing of courses. The facade at the end names the same one, so the two entries should be
  // changed together.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceHabillageCoursDirect",
      &CreerServiceSurTableMrv<TServiceHabillageCoursDirect, TXiRelationGroupeComposante>,
      {{"IServiceHabillageCoursDirect", IServiceHabillageCoursDirect::IID,
        &ProxyGeneriqueDe<IServiceHabillageCoursDirect>}});
  // The word Service inside this name refers to the GEP service the course is linked to; the class
  // prefix is the usual TService.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationCoursServiceGEP",
      &CreerServiceSurTableMrv<TServiceRelationCoursServiceGEP, TXiRelationCoursServiceGEP>,
      {{"IServiceRelationCoursServiceGEP", IServiceRelationCoursServiceGEP::IID,
        &ProxyGeneriqueDe<IServiceRelationCoursServiceGEP>}});
  // Same pattern as the pupils' resources: a management interface with a proxy function and an
  // integrity interface without one. The table class is shared with the component link and with
  // the dressing services, so a change to that table has to be checked against all of them.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceGestionGroupe",
      &CreerServiceSurTableMrv<TServiceGestionGroupe, TXiRelationGroupeComposante>,
      {{"IServiceGestionGroupe", IServiceGestionGroupe::IID,
        &ProxyGeneriqueDe<IServiceGestionGroupe>},
       {"IServiceIntegriteGestionGroupe", IServiceIntegriteGestionGroupe::IID}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceClasse", &CreerServiceSurTableMrv<TServiceClasse, TXiClasse>,
      {{"IServiceClasse", IServiceClasse::IID, &ProxyGeneriqueDe<IServiceClasse>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceNiveau", &CreerServiceSurTableMrv<TServiceNiveau, TXiNiveau>,
      {{"IServiceNiveau", IServiceNiveau::IID, &ProxyGeneriqueDe<IServiceNiveau>}});
  // Grading periods and calendar periods are different things with different table classes; the
  // latter are registered further down as TServicePeriodeCalendrier.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServicePeriodeNotation",
      &CreerServiceSurTableMrv<TServicePeriodeNotation, TXiPeriodeNotation>,
      {{"IServicePeriodeNotation", IServicePeriodeNotation::IID,
        &ProxyGeneriqueDe<IServicePeriodeNotation>}});
  // The preselected weeks take their table from the calendar, next to the public holidays.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServicePreselectionSemaine",
      &CreerServiceSurTableMrv<TServicePreselectionSemaine, TXiPreselectionSemaine>,
      {{"IServicePreselectionSemaine", IServicePreselectionSemaine::IID,
        &ProxyGeneriqueDe<IServicePreselectionSemaine>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceMEF", &CreerServiceSurTableMrv<TServiceMEF, TXiMEF>,
      {{"IServiceMEF", IServiceMEF::IID, &ProxyGeneriqueDe<IServiceMEF>}});
  // One of several links that start from a class. This one leads to the MEF; the others lead to
  // subjects, simulations and meeting sessions, each with its own table class.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationClasseMEF",
      &CreerServiceSurTableMrv<TServiceRelationClasseMEF, TXiRelationClasseMEF>,
      {{"IServiceRelationClasseMEF", IServiceRelationClasseMEF::IID,
        &ProxyGeneriqueDe<IServiceRelationClasseMEF>}});
  // The table is one of the forecast tables, although the service is registered here with the
  // structure services.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationDisciplineStructurePRV",
      &CreerServiceSurTableMrv<TServiceRelationDisciplineStructurePRV,
                               TXiRelationDisciplineStructurePRV>,
      {{"IServiceRelationDisciplineStructurePRV", IServiceRelationDisciplineStructurePRV::IID,
        &ProxyGeneriqueDe<IServiceRelationDisciplineStructurePRV>}});
  // The order of priority of a resource for a group of rooms is kept in a table of the rooms area,
  // but its service belongs here and not with the room services.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServicePrioriteRessourceGroupeDeSalles",
      &CreerServiceSurTableMrv<TServicePrioriteRessourceGroupeDeSalles,
                               TXiPrioriteRessourceGroupeDeSalles>,
      {{"IServicePrioriteRessourceGroupeDeSalles", IServicePrioriteRessourceGroupeDeSalles::IID,
        &ProxyGeneriqueDe<IServicePrioriteRessourceGroupeDeSalles>}});
  // The table comes from the timetable calculator. The name is long enough to need splitting over
  // lines, and the text, the identifier and the proxy function must still agree letter for letter.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationAssouplissementMatiereRessource",
      &CreerServiceSurTableMrv<TServiceRelationAssouplissementMatiereRessource,
                               TXiRelationAssouplissementMatiereRessource>,
      {{"IServiceRelationAssouplissementMatiereRessource",
        IServiceRelationAssouplissementMatiereRessource::IID,
        &ProxyGeneriqueDe<IServiceRelationAssouplissementMatiereRessource>}});
  // The table is one of the grading tables, so the simulation here is one of marks and not of the
  // timetable.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationClasseSimulation",
      &CreerServiceSurTableMrv<TServiceRelationClasseSimulation, TXiRelationClasseSimulation>,
      {{"IServiceRelationClasseSimulation", IServiceRelationClasseSimulation::IID,
        &ProxyGeneriqueDe<IServiceRelationClasseSimulation>}});
  // This entry and the next differ by the word Participant. This one concerns the council, the
  // next one those who attend it, and the table classes differ in the same way.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceIndisponibiliteConseil",
      &CreerServiceSurTableMrv<TServiceIndisponibiliteConseil, TXiIndisponibiliteConseil>,
      {{"IServiceIndisponibiliteConseil", IServiceIndisponibiliteConseil::IID,
        &ProxyGeneriqueDe<IServiceIndisponibiliteConseil>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceIndisponibiliteParticipantConseil",
      &CreerServiceSurTableMrv<TServiceIndisponibiliteParticipantConseil,
                               TXiIndisponibiliteParticipantConseil>,
      {{"IServiceIndisponibiliteParticipantConseil", IServiceIndisponibiliteParticipantConseil::IID,
        &ProxyGeneriqueDe<IServiceIndisponibiliteParticipantConseil>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceFiliere", &CreerServiceSurTableMrv<TServiceFiliere, TXiFiliere>,
      {{"IServiceFiliere", IServiceFiliere::IID, &ProxyGeneriqueDe<IServiceFiliere>}});
  // The table comes from the orientation area, so this is the orientation kind of nature;
  // TServiceNatureSupport below is unrelated and takes its table from the modalities.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceNature", &CreerServiceSurTableMrv<TServiceNature, TXiNature>,
      {{"IServiceNature", IServiceNature::IID, &ProxyGeneriqueDe<IServiceNature>}});
  // The options also belong to the orientation tables, like the natures just above.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceOption", &CreerServiceSurTableMrv<TServiceOption, TXiOption>,
      {{"IServiceOption", IServiceOption::IID, &ProxyGeneriqueDe<IServiceOption>}});
  // The optimisation preferences take their table from the resources, not from the calculator.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServicePrefsOptim", &CreerServiceSurTableMrv<TServicePrefsOptim, TXiPrefsOptim>,
      {{"IServicePrefsOptim", IServicePrefsOptim::IID, &ProxyGeneriqueDe<IServicePrefsOptim>}});
  // These are the labels given to courses; the labels of time slots are a different service,
  // TServiceLibelleHoraire, with a table from the timetable grid.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceLibelleCours", &CreerServiceSurTableMrv<TServiceLibelleCours, TXiLibelleCours>,
      {{"IServiceLibelleCours", IServiceLibelleCours::IID,
        &ProxyGeneriqueDe<IServiceLibelleCours>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceNatureSupport", &CreerServiceSurTableMrv<TServiceNatureSupport, TXiNatureSupport>,
      {{"IServiceNatureSupport", IServiceNatureSupport::IID,
        &ProxyGeneriqueDe<IServiceNatureSupport>}});
  // Serves the labels on their own. Attaching one to a course goes through
  // TServiceRelationCoursEtiquette, so a change to the label table may also concern that link.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceEtiquetteCours", &CreerServiceSurTableMrv<TServiceEtiquetteCours, TXiEtiquetteCours>,
      {{"IServiceEtiquetteCours", IServiceEtiquetteCours::IID,
        &ProxyGeneriqueDe<IServiceEtiquetteCours>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceMatiere", &CreerServiceSurTableMrv<TServiceMatiere, TXiMatiere>,
      {{"IServiceMatiere", IServiceMatiere::IID, &ProxyGeneriqueDe<IServiceMatiere>}});
  // A meta-subject has its own table class. It is not a view of TXiMatiere, whose service is
  // registered just above.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceMetaMatiere", &CreerServiceSurTableMrv<TServiceMetaMatiere, TXiMetaMatiere>,
      {{"IServiceMetaMatiere", IServiceMetaMatiere::IID, &ProxyGeneriqueDe<IServiceMetaMatiere>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceLibelleHoraire", &CreerServiceSurTableMrv<TServiceLibelleHoraire, TXiLibelleHoraire>,
      {{"IServiceLibelleHoraire", IServiceLibelleHoraire::IID,
        &ProxyGeneriqueDe<IServiceLibelleHoraire>}});
  // The breaks belong to the timetable grid, like the time-slot labels above.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRecreation", &CreerServiceSurTableMrv<TServiceRecreation, TXiRecreation>,
      {{"IServiceRecreation", IServiceRecreation::IID, &ProxyGeneriqueDe<IServiceRecreation>}});
  // The session here is one of school life, not a meeting session: its table sits with those of
  // the councils.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceHoraireSession", &CreerServiceSurTableMrv<TServiceHoraireSession, TXiHoraireSession>,
      {{"IServiceHoraireSession", IServiceHoraireSession::IID,
        &ProxyGeneriqueDe<IServiceHoraireSession>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationClasseMatiere",
      &CreerServiceSurTableMrv<TServiceRelationClasseMatiere, TXiRelationClasseMatiere>,
      {{"IServiceRelationClasseMatiere", IServiceRelationClasseMatiere::IID,
        &ProxyGeneriqueDe<IServiceRelationClasseMatiere>}});
  // The doubled word in the name is meant: the link goes from a subject to a GEP subject.
  // Shortening it would no longer match the types.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationMatiereMatiereGEP",
      &CreerServiceSurTableMrv<TServiceRelationMatiereMatiereGEP, TXiRelationMatiereMatiereGEP>,
      {{"IServiceRelationMatiereMatiereGEP", IServiceRelationMatiereMatiereGEP::IID,
        &ProxyGeneriqueDe<IServiceRelationMatiereMatiereGEP>}});
  // Courses that are kept in spite of a council are recorded as a link between the two, in the
  // school-life tables.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationConseilCoursMaintenu",
      &CreerServiceSurTableMrv<TServiceRelationConseilCoursMaintenu,
                               TXiRelationConseilCoursMaintenu>,
      {{"IServiceRelationConseilCoursMaintenu", IServiceRelationConseilCoursMaintenu::IID,
        &ProxyGeneriqueDe<IServiceRelationConseilCoursMaintenu>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceJourFerie", &CreerServiceSurTableMrv<TServiceJourFerie, TXiJourFerie>,
      {{"IServiceJourFerie", IServiceJourFerie::IID, &ProxyGeneriqueDe<IServiceJourFerie>}});
  // The link joins an alternation, a calendar period and a calendar. The periods themselves have
  // their own entry, next.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationAlternancePeriodeCalendrierCalendrier",
      &CreerServiceSurTableMrv<TServiceRelationAlternancePeriodeCalendrierCalendrier,
                               TXiRelationAlternancePeriodeCalendrierCalendrier>,
      {{"IServiceRelationAlternancePeriodeCalendrierCalendrier",
        IServiceRelationAlternancePeriodeCalendrierCalendrier::IID,
        &ProxyGeneriqueDe<IServiceRelationAlternancePeriodeCalendrierCalendrier>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServicePeriodeCalendrier",
      &CreerServiceSurTableMrv<TServicePeriodeCalendrier, TXiPeriodeCalendrier>,
      {{"IServicePeriodeCalendrier", IServicePeriodeCalendrier::IID,
        &ProxyGeneriqueDe<IServicePeriodeCalendrier>}});
  // This links a class to a meeting session. The sessions themselves are registered with the
  // meeting services, in their own function.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationClasseSessionRencontre",
      &CreerServiceSurTableMrv<TServiceRelationClasseSessionRencontre,
                               TXiRelationClasseSessionRencontre>,
      {{"IServiceRelationClasseSessionRencontre", IServiceRelationClasseSessionRencontre::IID,
        &ProxyGeneriqueDe<IServiceRelationClasseSessionRencontre>}});
  // Works over the links between class parts, not over TXiPartieDeClasse. Its integrity interface
  // has no proxy function and so stays local, as for the groups.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceGestionParties",
      &CreerServiceSurTableMrv<TServiceGestionParties, TXiRelationPartiesDeClasse>,
      {{"IServiceGestionParties", IServiceGestionParties::IID,
        &ProxyGeneriqueDe<IServiceGestionParties>},
       {"IServiceIntegriteGestionParties", IServiceIntegriteGestionParties::IID}});
  // GAEV management has no table class of its own: it is bound to TXiPartition, like
  // TServicePartition at the start of this pass. The two are told apart by class name and
  // interface. The integrity interface is again the local one of the pair.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceGestionGAEV", &CreerServiceSurTableMrv<TServiceGestionGAEV, TXiPartition>,
      {{"IServiceGestionGAEV", IServiceGestionGAEV::IID, &ProxyGeneriqueDe<IServiceGestionGAEV>},
       {"IServiceIntegriteGAEV", IServiceIntegriteGAEV::IID}});
  // The dressing facade, local only, over the dressing service.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TAPIHabillageCours",
      &CreerServiceSurTableMrv<TAPIHabillageCours, TXiRelationGroupeComposante>,
      {{"IServiceHabillageCours", IServiceHabillageCours::IID}});
}

}  // namespace calvane
