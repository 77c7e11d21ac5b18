/*
 * Makes the school-life services of a school base available in this process by filling the shared
 * register behind TFabriquesServicesLocauxMrv::Enregistrer. Each service goes through two steps:
 * its own EnregistrerService call, then a factory entry tying a class name to a creator function
 * and to the interfaces it answers. The creator is a CreerServiceSurTableMrv instantiation that
 * pairs the service class with a table type, and a few further calls register chains and
 * exceptions that have no factory. Only function addresses and descriptions are handed over here,
 * so this code builds no service itself. The rest of the program meets these services through what
 * is registered, not through a value returned from here.
 */
#include "application/bases/FabriquesServicesVieScolaireMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "foundation/basestockee/RuzBase.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/eleves/TableMrv_ActeMedical.h"
#include "schooldata/eleves/TableMrv_DocJointEleve.h"
#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_InfoMedicale.h"
#include "schooldata/eleves/TableMrv_IssueInterventionInfirmerie.h"
#include "schooldata/eleves/TableMrv_MotifDeSortie.h"
#include "schooldata/eleves/TableMrv_Mutuelle.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RaisonNonCotisationMutuelle.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/eleves/TableMrv_RelationActeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationDossierInfoMedical.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/eleves/TableMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "schooldata/gep/TableMrv_Correspondance.h"
#include "schooldata/matieres/TableMrv_PoleDisciplinaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ActeurDossier.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "schooldata/viescolaire/TableMrv_ControleDemiPension.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaireEvenement.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_MemoEleve.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_RelationSanctionSanctionsPrecedentes.h"
#include "schooldata/viescolaire/TableMrv_ReportPunition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "services/interfaces/viescolaire/ServicePunition.h"
#include "services/ressources/ImplServiceMrv_AbsenceRessource.h"
#include "services/ressources/ImplServiceMrv_MotifAbsenceRessource.h"
#include "services/viescolaire/ImplServiceMrv_AbsenceEleve.h"
#include "services/viescolaire/ImplServiceMrv_AbsenceInternat.h"
#include "services/viescolaire/ImplServiceMrv_AbsenceRepas.h"
#include "services/viescolaire/ImplServiceMrv_ActeMedical.h"
#include "services/viescolaire/ImplServiceMrv_ActeurDossier.h"
#include "services/viescolaire/ImplServiceMrv_Communication.h"
#include "services/viescolaire/ImplServiceMrv_ControleDemiPension.h"
#include "services/viescolaire/ImplServiceMrv_ConvocationVieScolaire.h"
#include "services/viescolaire/ImplServiceMrv_ConvocationVieScolaireEvenement.h"
#include "services/viescolaire/ImplServiceMrv_Correspondance.h"
#include "services/viescolaire/ImplServiceMrv_Depersonnalisation.h"
#include "services/viescolaire/ImplServiceMrv_Dispense.h"
#include "services/viescolaire/ImplServiceMrv_DocJointEleve.h"
#include "services/viescolaire/ImplServiceMrv_Dossier.h"
#include "services/viescolaire/ImplServiceMrv_DossierMedical.h"
#include "services/viescolaire/ImplServiceMrv_ElementDossier.h"
#include "services/viescolaire/ImplServiceMrv_InfoMedicale.h"
#include "services/viescolaire/ImplServiceMrv_IssueInterventionInfirmerie.h"
#include "services/viescolaire/ImplServiceMrv_LieuDossier.h"
#include "services/viescolaire/ImplServiceMrv_MemoEleve.h"
#include "services/viescolaire/ImplServiceMrv_MotifAbsenceEleve.h"
#include "services/viescolaire/ImplServiceMrv_MotifDeSortie.h"
#include "services/viescolaire/ImplServiceMrv_MotifRetard.h"
#include "services/viescolaire/ImplServiceMrv_Mutuelle.h"
#include "services/viescolaire/ImplServiceMrv_NaturePunition.h"
#include "services/viescolaire/ImplServiceMrv_NatureSanction.h"
#include "services/viescolaire/ImplServiceMrv_ObjetDossier.h"
#include "services/viescolaire/ImplServiceMrv_ObservationIndividuEleve.h"
#include "services/viescolaire/ImplServiceMrv_PassageInfirmerie.h"
#include "services/viescolaire/ImplServiceMrv_PoleDisciplinaire.h"
#include "services/viescolaire/ImplServiceMrv_ProgrammationPunition.h"
#include "services/viescolaire/ImplServiceMrv_Punition.h"
#include "services/viescolaire/ImplServiceMrv_RaisonNonCotisationMutuelle.h"
#include "services/viescolaire/ImplServiceMrv_RegimeEleve.h"
#include "services/viescolaire/ImplServiceMrv_RegimeSortie.h"
#include "services/viescolaire/ImplServiceMrv_RelationActeMedicalPassageInfirmerie.h"
#include "services/viescolaire/ImplServiceMrv_RelationDossierInfoMedical.h"
#include "services/viescolaire/ImplServiceMrv_RelationRessourceEleveMrv.h"
#include "services/viescolaire/ImplServiceMrv_RelationSanctionSanctionsPrecedentes.h"
#include "services/viescolaire/ImplServiceMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "services/viescolaire/ImplServiceMrv_ReportPunition.h"
#include "services/viescolaire/ImplServiceMrv_Retard.h"
#include "services/viescolaire/ImplServiceMrv_Sanction.h"
#include "services/viescolaire/ImplServiceMrv_SuiviAbsenceRetard.h"
#include "services/viescolaire/Type_ErreurSaisieGrilleAbsence.h"
#include "services/viescolaire/UtilitaireMrv_SaisieGrilleProgrammationRetenue.h"
#include "storage/tables/absences/ServiceAbsenceRessource.h"

namespace calvane {

// A straight run of calls with no branch, no result and no state of its own. No call's outcome is
// tested, so an exception thrown by one of them would leave the later services unregistered.
// Running the function again would submit the whole list again. A new service needs four things
// here: the header of its table, the header of its implementation, its EnregistrerService call and
// its factory entry.
void EnregistrerFabriquesServicesVieScolaireMrv() {
  // Pair these calls with the factories by name, not by position, because the two lists follow
  // different orders: the pupil absences come first here, yet their factory stands near the end.
  // Each EnregistrerService call in this function has exactly one factory after it, so removing or
  // adding a service means touching both places.
  EnregistrerServiceAbsenceEleve();
  EnregistrerServiceSuiviAbsenceRetard();
  EnregistrerServiceAbsenceRepas();
  EnregistrerServiceAbsenceInternat();
  EnregistrerServicePassageInfirmerie();
  EnregistrerServiceActeMedical();
  EnregistrerServiceRelationActeMedicalPassageInfirmerie();
  EnregistrerServiceRelationSymptomeMedicalPassageInfirmerie();
  // The Mrv suffix belongs to the name of this service and recurs in its class, its interface and
  // both strings of its factory. Its table type, TXiRelationRessourceEleve, goes without it.
  EnregistrerServiceRelationRessourceEleveMrv();
  EnregistrerServiceControleDemiPension();
  EnregistrerServiceProgrammationPunition();
  EnregistrerServiceReportPunition();
  EnregistrerServicePunition();
  EnregistrerServiceNaturePunition();
  EnregistrerServiceNatureSanction();
  EnregistrerServicePoleDisciplinaire();
  EnregistrerServiceAbsenceRessource();
  EnregistrerServiceDossierMedical();
  EnregistrerServiceInfoMedicale();
  EnregistrerServiceRelationDossierInfoMedical();
  EnregistrerServiceMutuelle();
  EnregistrerServiceDispense();
  EnregistrerServiceConvocationVieScolaire();
  EnregistrerServiceConvocationVieScolaireEvenement();
  EnregistrerServiceRaisonNonCotisationMutuelle();
  EnregistrerServiceDocJointEleve();
  EnregistrerServiceElementDossier();
  EnregistrerServiceDossier();
  EnregistrerServiceObjetDossier();
  EnregistrerServiceLieuDossier();
  EnregistrerServiceActeurDossier();
  // The suffix VieScolaire appears only in the name of this call. The matching factory is
  // registered as "TServiceCommunication", so a search for the longer name will not find it.
  EnregistrerServiceCommunicationVieScolaire();
  EnregistrerServiceObservationIndividuEleve();
  // Goes with the service call just above but has no factory of its own, since it registers chains
  // and not a service. Keep the two together if the observations are ever moved or withdrawn.
  EnregistrerChainesObservationIndividuEleve();
  EnregistrerServiceCorrespondance();
  // This service has no table type named after it: its factory borrows TXiDossierMedical, the
  // table that also serves TServiceDossierMedical.
  EnregistrerServiceDepersonnalisation();
  EnregistrerServiceMotifAbsenceEleve();
  EnregistrerServiceMotifAbsenceRessource();
  EnregistrerServiceMotifRetard();
  EnregistrerServiceMotifDeSortie();
  EnregistrerServiceMemoEleve();
  EnregistrerServiceSanction();
  EnregistrerServiceRetard();
  EnregistrerServiceRelationSanctionSanctionsPrecedentes();
  // The three arguments read as follows for this entry: the key is
  // "TServiceRelationSanctionSanctionsPrecedentes"; the creator is the address of the
  // instantiation for that class and TXiRelationSanctionSanctionsPrecedentes; the list holds one
  // interface, given by name, IID and generic proxy. The compiler checks the types but not the
  // strings, so a key or interface name left over from a copied entry still compiles. Compare each
  // literal with its type by eye.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationSanctionSanctionsPrecedentes",
      &CreerServiceSurTableMrv<TServiceRelationSanctionSanctionsPrecedentes,
                               TXiRelationSanctionSanctionsPrecedentes>,
      {{"IServiceRelationSanctionSanctionsPrecedentes",
        IServiceRelationSanctionSanctionsPrecedentes::IID,
        &ProxyGeneriqueDe<IServiceRelationSanctionSanctionsPrecedentes>}});
  // The double braces are two levels: the outer pair is the list of interfaces, the inner pair is
  // one description. A second interface goes inside the outer pair as another braced description,
  // as the entry for TServiceDocJointEleve shows.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRetard", &CreerServiceSurTableMrv<TServiceRetard, TXiRetard>,
      {{"IServiceRetard", IServiceRetard::IID, &ProxyGeneriqueDe<IServiceRetard>}});
  // TXiSanction holds the sanctions themselves, while their links to earlier sanctions go through
  // TXiRelationSanctionSanctionsPrecedentes and a separate service registered above. A change to
  // one pairing leaves the other as it is.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceSanction", &CreerServiceSurTableMrv<TServiceSanction, TXiSanction>,
      {{"IServiceSanction", IServiceSanction::IID, &ProxyGeneriqueDe<IServiceSanction>}});
  // This call and the two after it take no part in the factory list: they register chains and
  // exceptions tied to data entry in the absence and detention grids. They are the reason to keep
  // the includes Type_ErreurSaisieGrilleAbsence.h and
  // UtilitaireMrv_SaisieGrilleProgrammationRetenue.h, which name no service and could seem unused
  // next to the factories.
  EnregistrerChainesErreurSaisieGrilleAbsence();
  EnregistrerChainesErreurSaisieProgRetenue();
  EnregistrerExceptionsSaisieProgrammationRetenue();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceMemoEleve", &CreerServiceSurTableMrv<TServiceMemoEleve, TXiMemoEleve>,
      {{"IServiceMemoEleve", IServiceMemoEleve::IID, &ProxyGeneriqueDe<IServiceMemoEleve>}});
  // The elements of a file have their own service and table, apart from TServiceDossier, which is
  // registered further down with TXiDossier. The two keys share the word Dossier, as do those for
  // subjects, places, actors and medical files, so search for the full key.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceElementDossier", &CreerServiceSurTableMrv<TServiceElementDossier, TXiElementDossier>,
      {{"IServiceElementDossier", IServiceElementDossier::IID,
        &ProxyGeneriqueDe<IServiceElementDossier>}});
  // From here several entries describe their interface with InterfaceServiceLocalMrv instead of a
  // written-out triple. The interface type is the template argument and the name is the only value
  // passed, so the IID and the proxy are not spelled out at the call. The name is still a plain
  // string and must be kept in step with the type by hand.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceMotifAbsenceEleve",
      &CreerServiceSurTableMrv<TServiceMotifAbsenceEleve, TXiMotifAbsenceEleve>,
      {InterfaceServiceLocalMrv<IServiceMotifAbsenceEleve>("IServiceMotifAbsenceEleve")});
  // The implementation of this service, like that of TServiceAbsenceRessource, is included from
  // services/ressources, whereas the other implementations come from services/viescolaire. The
  // pupils' reasons for absence use a different table, so the two kinds of reason never share a
  // factory.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceMotifAbsenceRessource",
      &CreerServiceSurTableMrv<TServiceMotifAbsenceRessource, TXiMotifAbsenceRessource>,
      {InterfaceServiceLocalMrv<IServiceMotifAbsenceRessource>("IServiceMotifAbsenceRessource")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceMotifRetard", &CreerServiceSurTableMrv<TServiceMotifRetard, TXiMotifRetard>,
      {InterfaceServiceLocalMrv<IServiceMotifRetard>("IServiceMotifRetard")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceMotifDeSortie", &CreerServiceSurTableMrv<TServiceMotifDeSortie, TXiMotifDeSortie>,
      {InterfaceServiceLocalMrv<IServiceMotifDeSortie>("IServiceMotifDeSortie")});
  // The table header for this service comes from schooldata/gep, away from the other school-life
  // tables, although the implementation sits with the rest in services/viescolaire.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceCorrespondance", &CreerServiceSurTableMrv<TServiceCorrespondance, TXiCorrespondance>,
      {InterfaceServiceLocalMrv<IServiceCorrespondance>("IServiceCorrespondance")});
  // The purge runs wherever the medical files, its last step, are kept.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceDepersonnalisation",
      &CreerServiceSurTableMrv<TServiceDepersonnalisation, TXiDossierMedical>,
      {InterfaceServiceLocalMrv<IServiceDepersonnalisation>("IServiceDepersonnalisation")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceObservationIndividuEleve",
      &CreerServiceSurTableMrv<TServiceObservationIndividuEleve, TXiObservationIndividuEleve>,
      {InterfaceServiceLocalMrv<IServiceObservationIndividuEleve>(
          "IServiceObservationIndividuEleve")});
  // The factories for files, their subjects, places and actors are separate entries over separate
  // tables. Nothing in this list ties them together, so withdrawing one does not withdraw the
  // others.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceDossier", &CreerServiceSurTableMrv<TServiceDossier, TXiDossier>,
      {InterfaceServiceLocalMrv<IServiceDossier>("IServiceDossier")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceObjetDossier", &CreerServiceSurTableMrv<TServiceObjetDossier, TXiObjetDossier>,
      {InterfaceServiceLocalMrv<IServiceObjetDossier>("IServiceObjetDossier")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceLieuDossier", &CreerServiceSurTableMrv<TServiceLieuDossier, TXiLieuDossier>,
      {InterfaceServiceLocalMrv<IServiceLieuDossier>("IServiceLieuDossier")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceActeurDossier", &CreerServiceSurTableMrv<TServiceActeurDossier, TXiActeurDossier>,
      {InterfaceServiceLocalMrv<IServiceActeurDossier>("IServiceActeurDossier")});
  // The only service class here written with a namespace qualifier. The key leaves the qualifier
  // out, so it would be the same string as for a TServiceCommunication declared directly in
  // calvane. The interface is named without a qualifier.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceCommunication",
      &CreerServiceSurTableMrv<viescolaire::TServiceCommunication, TXiCommunication>,
      {InterfaceServiceLocalMrv<IServiceCommunication>("IServiceCommunication")});
  // One class registered under one key with two interfaces, each with its own IID and its own
  // proxy. Both descriptions lead to the same creator. C++ name lookup also finds an inherited
  // IID, so if one interface derives from the other, the derived one must declare its own or both
  // entries would carry the same identifier.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceDocJointEleve", &CreerServiceSurTableMrv<TServiceDocJointEleve, TXiDocJointEleve>,
      {{"IServiceDocJointEleve", IServiceDocJointEleve::IID,
        &ProxyGeneriqueDe<IServiceDocJointEleve>},
       {"IServiceDocJointEleveServeur", IServiceDocJointEleveServeur::IID,
        &ProxyGeneriqueDe<IServiceDocJointEleveServeur>}});
  // The two interfaces differ in reach. The first is given a generic proxy; the second stops after
  // its IID, which leaves the proxy at its default. Opening the second to callers that go through
  // a proxy would mean adding &ProxyGeneriqueDe<IServiceCorrectionAbsenceRessource> as a third
  // element, as in the entry before it.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceAbsenceRessource",
      &CreerServiceSurTableMrv<TServiceAbsenceRessource, TXiAbsenceRessource>,
      {{"IServiceAbsenceRessource", IServiceAbsenceRessource::IID,
        &ProxyGeneriqueDe<IServiceAbsenceRessource>},
       // Asked by the integrity checks of this process only.
       {"IServiceCorrectionAbsenceRessource", IServiceCorrectionAbsenceRessource::IID}});
  // TXiDossierMedical is also the table type of the TServiceDepersonnalisation factory above.
  // Changing or replacing this table therefore concerns two services, not one.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceDossierMedical", &CreerServiceSurTableMrv<TServiceDossierMedical, TXiDossierMedical>,
      {{"IServiceDossierMedical", IServiceDossierMedical::IID,
        &ProxyGeneriqueDe<IServiceDossierMedical>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceInfoMedicale", &CreerServiceSurTableMrv<TServiceInfoMedicale, TXiInfoMedicale>,
      {{"IServiceInfoMedicale", IServiceInfoMedicale::IID,
        &ProxyGeneriqueDe<IServiceInfoMedicale>}});
  // The link between medical files and medical information is served as a table in its own right,
  // with its own class and interface, and not through either of the two services it joins.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationDossierInfoMedical",
      &CreerServiceSurTableMrv<TServiceRelationDossierInfoMedical, TXiRelationDossierInfoMedical>,
      {{"IServiceRelationDossierInfoMedical", IServiceRelationDossierInfoMedical::IID,
        &ProxyGeneriqueDe<IServiceRelationDossierInfoMedical>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceMutuelle", &CreerServiceSurTableMrv<TServiceMutuelle, TXiMutuelle>,
      {{"IServiceMutuelle", IServiceMutuelle::IID, &ProxyGeneriqueDe<IServiceMutuelle>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRaisonNonCotisationMutuelle",
      &CreerServiceSurTableMrv<TServiceRaisonNonCotisationMutuelle, TXiRaisonNonCotisationMutuelle>,
      {{"IServiceRaisonNonCotisationMutuelle", IServiceRaisonNonCotisationMutuelle::IID,
        &ProxyGeneriqueDe<IServiceRaisonNonCotisationMutuelle>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceDispense", &CreerServiceSurTableMrv<TServiceDispense, TXiDispense>,
      {{"IServiceDispense", IServiceDispense::IID, &ProxyGeneriqueDe<IServiceDispense>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceConvocationVieScolaire",
      &CreerServiceSurTableMrv<TServiceConvocationVieScolaire, TXiConvocationVieScolaire>,
      {{"IServiceConvocationVieScolaire", IServiceConvocationVieScolaire::IID,
        &ProxyGeneriqueDe<IServiceConvocationVieScolaire>}});
  // This key begins with the whole of the previous one, "TServiceConvocationVieScolaire". A prefix
  // search or a careless replacement will hit both entries, though their classes, tables and
  // interfaces are distinct.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceConvocationVieScolaireEvenement",
      &CreerServiceSurTableMrv<TServiceConvocationVieScolaireEvenement,
                               TXiConvocationVieScolaireEvenement>,
      {{"IServiceConvocationVieScolaireEvenement", IServiceConvocationVieScolaireEvenement::IID,
        &ProxyGeneriqueDe<IServiceConvocationVieScolaireEvenement>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceAbsenceEleve", &CreerServiceSurTableMrv<TServiceAbsenceEleve, TXiAbsenceEleve>,
      {{"IServiceAbsenceEleve", IServiceAbsenceEleve::IID,
        &ProxyGeneriqueDe<IServiceAbsenceEleve>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceSuiviAbsenceRetard",
      &CreerServiceSurTableMrv<TServiceSuiviAbsenceRetard, TXiSuiviAbsenceRetard>,
      {{"IServiceSuiviAbsenceRetard", IServiceSuiviAbsenceRetard::IID,
        &ProxyGeneriqueDe<IServiceSuiviAbsenceRetard>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceAbsenceRepas", &CreerServiceSurTableMrv<TServiceAbsenceRepas, TXiAbsenceRepas>,
      {{"IServiceAbsenceRepas", IServiceAbsenceRepas::IID,
        &ProxyGeneriqueDe<IServiceAbsenceRepas>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceAbsenceInternat",
      &CreerServiceSurTableMrv<TServiceAbsenceInternat, TXiAbsenceInternat>,
      {{"IServiceAbsenceInternat", IServiceAbsenceInternat::IID,
        &ProxyGeneriqueDe<IServiceAbsenceInternat>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceControleDemiPension",
      &CreerServiceSurTableMrv<TServiceControleDemiPension, TXiControleDemiPension>,
      {{"IServiceControleDemiPension", IServiceControleDemiPension::IID,
        &ProxyGeneriqueDe<IServiceControleDemiPension>}});
  // Punishments are spread over three independent services: the punishment itself, its scheduling
  // here, and its postponement in TServiceReportPunition. Each has its own table type, so check
  // all three when the shape of a punishment changes.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceProgrammationPunition",
      &CreerServiceSurTableMrv<TServiceProgrammationPunition, TXiProgrammationPunition>,
      {{"IServiceProgrammationPunition", IServiceProgrammationPunition::IID,
        &ProxyGeneriqueDe<IServiceProgrammationPunition>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServicePunition", &CreerServiceSurTableMrv<TServicePunition, TXiPunition>,
      {{"IServicePunition", IServicePunition::IID, &ProxyGeneriqueDe<IServicePunition>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServicePassageInfirmerie",
      &CreerServiceSurTableMrv<TServicePassageInfirmerie, TXiPassageInfirmerie>,
      {{"IServicePassageInfirmerie", IServicePassageInfirmerie::IID,
        &ProxyGeneriqueDe<IServicePassageInfirmerie>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceActeMedical", &CreerServiceSurTableMrv<TServiceActeMedical, TXiActeMedical>,
      {{"IServiceActeMedical", IServiceActeMedical::IID, &ProxyGeneriqueDe<IServiceActeMedical>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationActeMedicalPassageInfirmerie",
      &CreerServiceSurTableMrv<TServiceRelationActeMedicalPassageInfirmerie,
                               TXiRelationActeMedicalPassageInfirmerie>,
      {{"IServiceRelationActeMedicalPassageInfirmerie",
        IServiceRelationActeMedicalPassageInfirmerie::IID,
        &ProxyGeneriqueDe<IServiceRelationActeMedicalPassageInfirmerie>}});
  // Only the link from symptoms to visits is registered in this function. The acts differ: they
  // have both a link service and a service of their own, TServiceActeMedical.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationSymptomeMedicalPassageInfirmerie",
      &CreerServiceSurTableMrv<TServiceRelationSymptomeMedicalPassageInfirmerie,
                               TXiRelationSymptomeMedicalPassageInfirmerie>,
      {{"IServiceRelationSymptomeMedicalPassageInfirmerie",
        IServiceRelationSymptomeMedicalPassageInfirmerie::IID,
        &ProxyGeneriqueDe<IServiceRelationSymptomeMedicalPassageInfirmerie>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationRessourceEleveMrv",
      &CreerServiceSurTableMrv<TServiceRelationRessourceEleveMrv, TXiRelationRessourceEleve>,
      {{"IServiceRelationRessourceEleveMrv", IServiceRelationRessourceEleveMrv::IID,
        &ProxyGeneriqueDe<IServiceRelationRessourceEleveMrv>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceReportPunition", &CreerServiceSurTableMrv<TServiceReportPunition, TXiReportPunition>,
      {{"IServiceReportPunition", IServiceReportPunition::IID,
        &ProxyGeneriqueDe<IServiceReportPunition>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceNaturePunition", &CreerServiceSurTableMrv<TServiceNaturePunition, TXiNaturePunition>,
      {{"IServiceNaturePunition", IServiceNaturePunition::IID,
        &ProxyGeneriqueDe<IServiceNaturePunition>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceNatureSanction", &CreerServiceSurTableMrv<TServiceNatureSanction, TXiNatureSanction>,
      {{"IServiceNatureSanction", IServiceNatureSanction::IID,
        &ProxyGeneriqueDe<IServiceNatureSanction>}});
  // The table of this service is included from schooldata/matieres, although the service itself is
  // kept among the school-life ones.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServicePoleDisciplinaire",
      &CreerServiceSurTableMrv<TServicePoleDisciplinaire, TXiPoleDisciplinaire>,
      {{"IServicePoleDisciplinaire", IServicePoleDisciplinaire::IID,
        &ProxyGeneriqueDe<IServicePoleDisciplinaire>}});
  // The pupils' boarding and exit regimes.
  EnregistrerServiceRegimeEleve();
  // Here, and for the infirmary outcomes below, the service's own call stands beside its factory
  // instead of in the opening run. The order is the same in both layouts: the service's call
  // first, its factory afterwards.
  EnregistrerServiceRegimeSortie();
  // No header named after TXiRegimeEleve is included directly, unlike the one for TXiRegimeSortie,
  // so the type arrives through another include. Take care when trimming includes that seem
  // unused.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRegimeEleve", &CreerServiceSurTableMrv<TServiceRegimeEleve, TXiRegimeEleve>,
      {InterfaceServiceLocalMrv<IServiceRegimeEleve>("IServiceRegimeEleve")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRegimeSortie", &CreerServiceSurTableMrv<TServiceRegimeSortie, TXiRegimeSortie>,
      {InterfaceServiceLocalMrv<IServiceRegimeSortie>("IServiceRegimeSortie")});
  // The outcomes of infirmary visits.
  EnregistrerServiceIssueInterventionInfirmerie();
  // Visits, acts and the two link tables are registered earlier, so a change to the infirmary
  // services as a whole has to cover both that group and this entry.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceIssueInterventionInfirmerie",
      &CreerServiceSurTableMrv<TServiceIssueInterventionInfirmerie, TXiIssueInterventionInfirmerie>,
      {InterfaceServiceLocalMrv<IServiceIssueInterventionInfirmerie>(
          "IServiceIssueInterventionInfirmerie")});
}

}  // namespace calvane
