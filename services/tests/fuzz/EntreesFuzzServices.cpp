/*
 * Defines the fuzz entry points of the services layer, functions that take raw bytes and feed them
 * to a file reader, an exception reader or a service. Most service entries share one shape: a
 * static bench builds a small base on the first call, the leading bytes choose the interface or
 * the slot, the remaining bytes become the parameters, and the call runs in a transaction rolled
 * back afterwards. Several entries then check what was read or written and trap when a bound is
 * broken. KEntrees ties each function to its corpus name, and the two functions at the end give
 * access to that table.
 */
#include "services/tests/fuzz/EntreesFuzzServices.h"

#include "services/referentiels/ImplServiceMrv_Signature.h"
// The companies' people.
#include <cstring>
#include <sstream>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/transactions/Transaction.h"
#include "foundation/utilisateurs/BaseXiUTI.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TableMrv_Recreation.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/administration/DBase.h"
#include "services/administration/ReponseRequetesENT.h"
#include "services/cahierdetexte/ProgrammesOfficiels.h"
#include "services/conseils/ImplServiceMrv_ConvocationConseil.h"
#include "services/contacts/ImplServiceMrv_Authentifiant.h"
#include "services/contacts/ImplServiceMrv_Civilite.h"
#include "services/contacts/ImplServiceMrv_Coordonnees.h"
#include "services/contacts/ImplServiceMrv_CopieGroupeUtilisateur.h"
#include "services/contacts/ImplServiceMrv_CopieUtilisateur.h"
#include "services/conversion/ImplServiceMrv_GestionConversionBase.h"
#include "services/cours/ImplServiceMrv_AnnulationCours.h"
#include "services/cours/ImplServiceMrv_AnnulationCours_Direct.h"
#include "services/cours/ImplServiceMrv_Cours.h"
#include "services/cours/ImplServiceMrv_CoursComplexe.h"
#include "services/cours/ImplServiceMrv_Cours_Direct.h"
#include "services/cours/ImplServiceMrv_ParenteCours_Direct.h"
#include "services/cours/ImplServiceMrv_PlacementCours_Direct.h"
#include "services/cours/ImplServiceMrv_RessourceCours_Direct.h"
#include "services/eleves/ImplServiceMrv_Eleve.h"
#include "services/internet/ImplServiceMrv_IManuel.h"
#include "services/internet/ImplServiceMrv_IManuelSSO.h"
#include "services/internet/ImplServiceMrv_LiveEduUtilisateur.h"
#include "services/internet/ImplServiceMrv_PrecisionDroit.h"
#include "services/internet/ServicesInternet.h"
#include "services/notation/ImplServiceMrv_ExecutionQCM.h"
#include "services/notation/LivretsXml.h"
#include "services/partenaires/ImplServiceMrv_Entete.h"
#include "services/partenaires/ImplServiceMrv_Etablissement.h"
#include "services/partenaires/ImplServiceMrv_EtablissementBase.h"
#include "services/personnels/ImplServiceMrv_InspecteurPedagogique.h"
#include "services/personnels/ImplServiceMrv_Personnel.h"
#include "services/personnels/ImplServiceMrv_PersonnelHistorique.h"
#include "services/previsionnel/ServicesPrevisionnel.h"
#include "services/responsables/ImplServiceMrv_MaitreDeStage.h"
#include "services/stages/ServicesStages.h"
// The forecast services' calls.
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "services/previsionnel/ImplServiceMrv_AlignementPrevisionnel.h"
#include "services/previsionnel/ImplServiceMrv_ProfesseurPrevisionnel.h"
#include "services/previsionnel/ImplServiceMrv_RelationMatiereMEF.h"
#include "services/previsionnel/ImplServiceMrv_ServicePrevisionnel.h"
#include "services/previsionnel/ImplServiceMrv_StructureClassePrev.h"
#include "services/referentiels/ImplServiceMrv_CompagnieAssurance.h"
#include "services/rencontres/ImplServiceMrv_CoursPrevisionnel.h"
// The companies and their domains.
#include "services/entreprises/ImplServiceMrv_DomaineProfessionnel.h"
#include "services/partenaires/ImplServiceMrv_Entreprise.h"
#include "services/referentiels/ImplServiceMrv_Contrat.h"
#include "services/referentiels/ImplServiceMrv_DivisionGEP.h"
#include "services/referentiels/ImplServiceMrv_RelationDivisionMEFGEP.h"
#include "services/referentiels/ServicesDivisionsGEP.h"
#include "services/relations/ImplServiceMrv_RelationPartiesDeClasse.h"
#include "services/rencontres/ImplServiceMrv_Disponibilite.h"
#include "services/rencontres/ImplServiceMrv_RelationRencontreMatiere.h"
#include "services/rencontres/ImplServiceMrv_RelationRencontreResponsable.h"
#include "services/responsables/ImplServiceMrv_EleveGEP_Direct.h"
#include "services/responsables/ImplServiceMrv_EleveHistorique.h"
#include "services/responsables/ImplServiceMrv_LienParente.h"
#include "services/responsables/ImplServiceMrv_RelationBourseEleveGEP.h"
#include "services/responsables/ImplServiceMrv_RelationEleveGEPResponsableGEP.h"
#include "services/responsables/ImplServiceMrv_RelationEleveResponsable.h"
#include "services/responsables/ImplServiceMrv_RelationGroupeEleveGEP.h"
#include "services/responsables/ImplServiceMrv_RelationMatiereEleveGEP.h"
#include "services/responsables/ImplServiceMrv_Responsable.h"
#include "services/ressources/ImplServiceMrv_AbsenceRessource.h"
#include "services/ressources/ImplServiceMrv_GestionRessourcesDEleve.h"
#include "services/salles/ImplServiceMrv_RelationSalles.h"
#include "services/salles/ImplServiceMrv_RelationSessionRencontreProfSalle.h"
#include "services/salles/ImplServiceMrv_Salle.h"
#include "services/salles/ImplServiceMrv_Violation.h"
#include "services/structure/ImplServiceMrv_Classe.h"
#include "services/structure/ImplServiceMrv_EtiquetteCours.h"
#include "services/structure/ImplServiceMrv_Filiere.h"
#include "services/structure/ImplServiceMrv_GestionGAEV.h"
#include "services/structure/ImplServiceMrv_GestionGroupe.h"
#include "services/structure/ImplServiceMrv_GestionParties.h"
#include "services/structure/ImplServiceMrv_Groupe.h"
#include "services/structure/ImplServiceMrv_GroupeGEP.h"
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
#include "services/substituts/ImplServiceMrv_CoursHistorique_Direct.h"
#include "services/substituts/ImplServiceMrv_Substitut.h"
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "services/tests/enseignement/ServicesEnseignementEssai.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_ActeurDossier.h"
#include "services/viescolaire/ImplServiceMrv_Communication.h"
#include "services/viescolaire/ImplServiceMrv_Correspondance.h"
#include "services/viescolaire/ImplServiceMrv_Dossier.h"
#include "services/viescolaire/ImplServiceMrv_DossierMedical.h"
#include "services/viescolaire/ImplServiceMrv_ElementDossier.h"
#include "services/viescolaire/ImplServiceMrv_InfoMedicale.h"
#include "services/viescolaire/ImplServiceMrv_LieuDossier.h"
#include "services/viescolaire/ImplServiceMrv_ObjetDossier.h"
#include "services/viescolaire/ImplServiceMrv_ObservationIndividuEleve.h"
#include "services/viescolaire/ImplServiceMrv_ProgrammationPunition.h"
#include "services/viescolaire/ImplServiceMrv_RelationDossierInfoMedical.h"
#include "services/viescolaire/ImplServiceMrv_RelationRessourceEleveMrv.h"
#include "services/viescolaire/ImplServiceMrv_ReportPunition.h"
#include "storage/tables/eleves/ErreursPoseSubstitut.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/verrouillage/UtilitaireMrv_CompteurVerrouillage.h"
// The letters' services.
#include <filesystem>

#include "foundation/objet/QSFactoryGUID.h"
#include "services/annee/ImplServiceMrv_Historique.h"
#include "services/courriers/ImplServiceMrv_LettreEnvoyee.h"
#include "services/courriers/ImplServiceMrv_LettreType.h"
#include "services/courriers/ImplServiceMrv_MailType.h"
#include "services/courriers/ServicesCourriers.h"
#include "services/eleves/ImplServiceMrv_OrientationEleve.h"
#include "services/eleves/ImplServiceMrv_RelationClassePP.h"
#include "services/eleves/ImplServiceMrv_RelationMatiereEleve.h"
#include "services/fichiers/ImplServiceCP_FichierExterne.h"
#include "services/interfaces/historiques/ServiceHistorique.h"
#include "services/interfaces/orientation/ServiceOrientationEleve.h"
#include "services/professeurs/ImplServiceMrv_BasesProfesseurs.h"
#include "services/professeurs/ImplServiceMrv_HorsEquipePedagogiqueRestreinte.h"
#include "services/professeurs/ImplServiceMrv_ProfesseurGEP.h"
#include "services/professeurs/ImplServiceMrv_ProfesseurHistorique.h"
#include "services/professeurs/ImplServiceMrv_RelationProfesseurEtablissementVS.h"
#include "services/referentiels/ImplServiceMrv_MEFGEP.h"
#include "services/referentiels/ImplServiceMrv_MEFStat4GEP.h"
#include "services/referentiels/ImplServiceMrv_MatiereGEP.h"
#include "services/referentiels/ImplServiceMrv_Modalite.h"
#include "services/referentiels/ImplServiceMrv_ModaliteAffectation.h"
#include "services/referentiels/ImplServiceMrv_ModaliteGEP.h"
#include "services/referentiels/ImplServiceMrv_ModaliteService.h"
#include "storage/tables/courriers/ServicesLettreTypeLocaux.h"
#include "storage/tables/matieres/ServiceRelationMatiereEleve.h"
#include "transport/client/ProxyServiceLocal.h"
// The archive-extraction errors, the forecast classes.
#include "foundation/serialisation/FSTout.h"
#include "foundation/serialisation/Flux.h"
#include "services/administration/ErreursExtractionArchive.h"
#include "services/annee/ImplServiceMrv_Alternance.h"
#include "services/annee/ImplServiceMrv_Calendrier.h"
#include "services/interfaces/calendrier/ServiceCalendrier.h"
#include "services/previsionnel/ImplServiceMrv_ClassePrev.h"
#include "services/previsionnel/ImplServiceMrv_RelationClassePrevMEF.h"

namespace calvane::fuzz {

namespace {

// A portal's reply: whatever it holds, every item read has its two logins.
void ReponsesENT(std::span<const uint8_t> AOctets) {
  // The reader is called outside Essayer, so an exception it raised would leave this function: a
  // reply it cannot use has to come back as a list, possibly empty. One login out of two is enough
  // to trap, since either missing side makes the condition true.
  for (const TypeCoupleCle& couple : LireReponseRequetesENT(AOctets))
    if (!couple.NodeIdCalvane || !couple.NodeIdENT) __builtin_trap();
}

// A table file: its structure, then every field of every live record read as text, as
// "Matieres.dbf" is.
void FichiersDBase(std::span<const uint8_t> AOctets) {
  // The stream owns a copy of the bytes, and it lives outside the callback below, so it outlasts
  // the reader built over it.
  std::istringstream flux(std::string(Vue(AOctets)));
  // Opening the file and walking its records share one callback, so bytes refused by the
  // constructor and bytes refused in the middle of a record end in the same place.
  Essayer([&] {
    // The content comes from the stream alone; "f.dbf" is just the name handed to the reader.
    TFichierDBase_ fichier(flux, "f.dbf");
    // The action is called back by ParcourirArticles with the file standing on a record. The
    // string it fills is local to that call and reused from one field to the next, so nothing is
    // carried from record to record.
    TActionLectureArticleDBaseCallBack action([](TFichierDBase_& AFichier) {
      std::string valeur;
      // The list of fields comes from the structure read out of the input itself, so the number,
      // names and types of the fields are chosen by the bytes and not by this code.
      for (const auto& champ : AFichier.Champs()) {
        // Each field is read once through its descriptor. A text field is then read a second time
        // through its name, so both the direct access and the lookup by name are met: with a text
        // field A and a numeric field B, A takes both paths and B only this one.
        AFichier.LireValeur(*champ, true);
        if (champ->Genre() == TypeGenreChampDBase::Chaine)
          LireChaine(AFichier, champ->Nom(), valeur, false);
      }
      // This column is asked for by a fixed name, whether or not the structure just read declares
      // it, so the lookup of an absent field is met as well. The last argument also differs from
      // the call in the loop.
      LireChaine(AFichier, "MAT", valeur, true);
      return false;
    });
    // The walk starts only once the constructor has accepted the structure; a refusal there leaves
    // the callback before any record is read.
    fichier.ParcourirArticles(action);
  });
}

// A demo base with its stored tables and the structure services registered on it.
struct TBancServicesStructure {
  // Works in stages: registrations, creation of the services in Liste, attachment of the list to
  // the base, then the rows. A service added here follows the same order, its registration ahead
  // of its CreerService line.
  TBancServicesStructure() {
    EnregistrerServiceEleve();
    EnregistrerServiceModificationRessource();
    EnregistrerServicesLiens();
    EnregistrerServicePartition();
    EnregistrerServicePartieDeClasse();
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
    // Each service is created over the same list, the same stored image and the same base. A row
    // written through one of them is therefore seen by the others, and the objects passed here
    // must outlive the services.
    TServiceInvocable::CreerService<TServiceEleve>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceModificationRessource>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceRelationPartiesDeClasse>(Liste, *Image.Ruz,
                                                                     *Essai.FBase);
    TServiceInvocable::CreerService<TServicePartition>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServicePartieDeClasse>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceGroupe>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceGestionGroupe>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceGroupeGEP>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceMemoCours>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceRelationCoursEtiquette>(Liste, *Image.Ruz,
                                                                    *Essai.FBase);
    TServiceInvocable::CreerService<TServiceRelationCoursSubstitut>(Liste, *Image.Ruz,
                                                                    *Essai.FBase);
    TServiceInvocable::CreerService<TServiceHabillageCoursDirect>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceRelationGroupeDivisionGEP>(Liste, *Image.Ruz,
                                                                       *Essai.FBase);
    TServiceInvocable::CreerService<TServiceRelationGroupeComposante>(Liste, *Image.Ruz,
                                                                      *Essai.FBase);
    TServiceInvocable::CreerService<TServiceClasse>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceNiveau>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServicePeriodeNotation>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceRelationClasseMEF>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceMEF>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServicePreselectionSemaine>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceRelationDisciplineStructurePRV>(Liste, *Image.Ruz,
                                                                            *Essai.FBase);
    TServiceInvocable::CreerService<TServicePrioriteRessourceGroupeDeSalles>(Liste, *Image.Ruz,
                                                                             *Essai.FBase);
    TServiceInvocable::CreerService<TServiceRelationAssouplissementMatiereRessource>(
        Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceRelationClasseSimulation>(Liste, *Image.Ruz,
                                                                      *Essai.FBase);
    TServiceInvocable::CreerService<TServiceIndisponibiliteConseil>(Liste, *Image.Ruz,
                                                                    *Essai.FBase);
    TServiceInvocable::CreerService<TServiceIndisponibiliteParticipantConseil>(Liste, *Image.Ruz,
                                                                               *Essai.FBase);
    TServiceInvocable::CreerService<TServiceFiliere>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceNature>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceOption>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServicePrefsOptim>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceLibelleCours>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceNatureSupport>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceEtiquetteCours>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceMatiere>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceMetaMatiere>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceLibelleHoraire>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceRecreation>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceHoraireSession>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceRelationClasseMatiere>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceRelationMatiereMatiereGEP>(Liste, *Image.Ruz,
                                                                       *Essai.FBase);
    // From here on some registrations sit beside the service they describe instead of in the block
    // at the top. What counts is that each still comes before the creation of its own service.
    EnregistrerServiceGestionRessourcesDeleve();
    TServiceInvocable::CreerService<TServiceRelationRessourceEleveMrv>(Liste, *Image.Ruz,
                                                                       *Essai.FBase);
    TServiceInvocable::CreerService<TServiceGestionRessourcesDeleve>(Liste, *Image.Ruz,
                                                                     *Essai.FBase);
    TServiceInvocable::CreerService<TServiceRelationConseilCoursMaintenu>(Liste, *Image.Ruz,
                                                                          *Essai.FBase);
    TServiceInvocable::CreerService<TServiceJourFerie>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceRelationAlternancePeriodeCalendrierCalendrier>(
        Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServicePeriodeCalendrier>(Liste, *Image.Ruz, *Essai.FBase);
    EnregistrerServiceRelationClasseSessionRencontre();
    TServiceInvocable::CreerService<TServiceRelationClasseSessionRencontre>(Liste, *Image.Ruz,
                                                                            *Essai.FBase);
    EnregistrerServiceGestionParties();
    TServiceInvocable::CreerService<TServiceGestionParties>(Liste, *Image.Ruz, *Essai.FBase);
    EnregistrerServiceGestionGAEV();
    TServiceInvocable::CreerService<TServiceGestionGAEV>(Liste, *Image.Ruz, *Essai.FBase);
    // The services reach each other through the base.
    TSetupBaseXi::SetServices(*Essai.FBase, &Liste);
    // The seed is one class cut into two parts and one pupil, so that calls about classes, parts
    // and pupils find rows to work on. These rows are written outside any trial transaction and
    // thus remain for every later input.
    const uint32_t classe = Essai.NouvelleClasse("6A");
    Essai.NouvellePartie(classe, "A");
    Essai.NouvellePartie(classe, "B");
    Essai.NouvelEleve("Martin");
  }
  ~TBancServicesStructure() {
    // The base's pointer to the list is cleared before the list is emptied, so the base never
    // points at a list being taken apart. Both steps run in the destructor body, while Essai and
    // Image are still alive.
    TSetupBaseXi::SetServices(*Essai.FBase, nullptr);
    Liste.Vider();
  }

  // The order of these three members matters. Image is initialised from *Essai.FBase, so Essai has
  // to be built first; destruction runs the other way, the list, then the image, then the base
  // they rest on. The other benches with the same members depend on the same order.
  essai::TBaseXiMrvEssai Essai;
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables Liste;
};

// A peer's call: the first byte picks the interface, the second the slot, the rest are the
// parameters. It runs in a trial transaction, always rolled back, so that each input meets
// the same base.
void AppelsServicesStructure(std::span<const uint8_t> AOctets) {
  // Two bytes are the least that names an interface and a slot. An input of exactly two bytes
  // still makes a call, with an empty parameter block.
  if (AOctets.size() < 2) return;
  // Built on the first input long enough to reach this line and kept until the process ends. The
  // cost of the registrations and services is paid once, but whatever a call changes outside its
  // transaction stays for the inputs that follow.
  static TBancServicesStructure banc;
  // The position of an entry is part of the input format. Adding or moving one changes both the
  // positions and the modulus below, so a stored input may then reach another interface: with
  // these 50 entries a first byte of 50 means IServiceEleve, with 51 it would mean the new last
  // one.
  static const TGUID interfaces[] = {IServiceEleve::IID,
                                     IServicePhotoEleve::IID,
                                     IServiceModificationRessource::IID,
                                     IServiceRelationPartiesDeClasse::IID,
                                     IServicePartition::IID,
                                     IServicePartieDeClasse::IID,
                                     IServiceGroupe::IID,
                                     IServiceRelationGroupeComposante::IID,
                                     IServiceGestionGroupe::IID,
                                     IServiceGroupeGEP::IID,
                                     IServiceRelationGroupeDivisionGEP::IID,
                                     IServiceMemoCours::IID,
                                     IServiceRelationCoursEtiquette::IID,
                                     IServiceRelationCoursSubstitut::IID,
                                     IServiceHabillageCoursDirect::IID,
                                     IServiceRelationCoursServiceGEP::IID,
                                     IServiceClasse::IID,
                                     IServiceNiveau::IID,
                                     IServicePeriodeNotation::IID,
                                     IServiceRelationClasseMEF::IID,
                                     IServiceRelationDisciplineStructurePRV::IID,
                                     IServicePrioriteRessourceGroupeDeSalles::IID,
                                     IServiceRelationAssouplissementMatiereRessource::IID,
                                     IServiceRelationClasseSimulation::IID,
                                     IServiceIndisponibiliteConseil::IID,
                                     IServiceIndisponibiliteParticipantConseil::IID,
                                     IServiceMEF::IID,
                                     IServicePreselectionSemaine::IID,
                                     IServiceFiliere::IID,
                                     IServiceNature::IID,
                                     IServiceOption::IID,
                                     IServicePrefsOptim::IID,
                                     IServiceLibelleCours::IID,
                                     IServiceNatureSupport::IID,
                                     IServiceEtiquetteCours::IID,
                                     IServiceMatiere::IID,
                                     IServiceMetaMatiere::IID,
                                     IServiceLibelleHoraire::IID,
                                     IServiceRecreation::IID,
                                     IServiceHoraireSession::IID,
                                     IServiceRelationClasseMatiere::IID,
                                     IServiceRelationMatiereMatiereGEP::IID,
                                     IServiceGestionRessourcesDeleve::IID,
                                     IServiceRelationConseilCoursMaintenu::IID,
                                     IServiceJourFerie::IID,
                                     IServiceRelationAlternancePeriodeCalendrierCalendrier::IID,
                                     IServicePeriodeCalendrier::IID,
                                     IServiceRelationClasseSessionRencontre::IID,
                                     IServiceGestionParties::IID,
                                     IServiceGestionGAEV::IID};
  // The remainder keeps the index within the table for any byte: 52 with 50 entries gives 2,
  // IServiceModificationRessource. No input is wasted on an interface that does not exist.
  const TGUID& interface = interfaces[AOctets[0] % std::size(interfaces)];
  // The parameters are a copy of their own, because the block is moved into the call below and
  // AOctets is a read-only view.
  TOctets parametres(AOctets.begin() + 2, AOctets.end());
  TRef<ITransactionBase> transaction;
  // Opened before the call, so that everything the service writes to the base falls inside it,
  // including writes made before a refusal halfway through.
  banc.Essai.FBase->CreerTransaction(true, transaction);
  Essayer([&] {
    // The slot byte is passed as it came, without a modulo. Slots past the end of the interface's
    // methods thus reach InvoquerViaProxy too, which has to deal with all 256 values.
    banc.Liste.InvoquerViaProxy(interface, AOctets[1], nullptr, std::move(parametres), {});
  });
  // Placed after Essayer and not inside its callback, where an exception from the call would skip
  // it. The test covers a transaction reference that was left empty.
  if (transaction) transaction->Rollback();
}

// A demo base with its course services, the resources and the father and child services,
// over a course of one teacher and one room.
struct TBancRessourcesCours {
  // Registers the resource and parent services, but not the direct course and placement ones,
  // although it creates all of them. The entries that call those two register them just before
  // building their own bench.
  TBancRessourcesCours() {
    EnregistrerClassesExceptionSerialisable();
    EnregistrerClassesExceptionsServices();
    EnregistrerServiceRessourceCoursDirect();
    EnregistrerServiceParenteCoursDirect();
    // The lock counters are created on the base before the course services are built over it.
    CreerCompteursVerrouillagesMorvex(*Essai.FBase);
    TServiceInvocable::CreerService<TServiceCoursDirect>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServicePlacementCoursDirect>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TAPICoursNormal>(Liste, 0u, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceRessourceCoursDirect>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceParenteCoursDirect>(Liste, *Image.Ruz, *Essai.FBase);
    // The course sits at place 50 over weeks 1 to 30 and is linked to two resources, the room S1
    // and the class 6A. Both links need the course number, so the course is created before them.
    const uint32_t salle = Essai.NouvelleSalle("S1");
    const uint32_t classe = Essai.NouvelleClasse("6A");
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 30);
    const uint32_t cours = Essai.NouveauCours(50, semaines);
    Essai.Lien(cours, Salle, salle);
    Essai.Lien(cours, Classe, classe);
  }
  // Emptying the list is enough here: this constructor does not hand the list to the base, so
  // there is no pointer to clear first.
  ~TBancRessourcesCours() { Liste.Vider(); }

  essai::TBaseXiMrvEssai Essai;
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables Liste;
};

// A peer's call to the resources service: the first byte is the slot, the rest the
// parameters, in a trial transaction always rolled back.
void AppelsRessourcesCours(std::span<const uint8_t> AOctets) {
  // The interface is fixed, so a single byte, the slot, is the least an input needs. One byte
  // alone calls the slot without parameters.
  if (AOctets.empty()) return;
  static TBancRessourcesCours banc;
  TOctets parametres(AOctets.begin() + 1, AOctets.end());
  TRef<ITransactionBase> transaction;
  banc.Essai.FBase->CreerTransaction(true, transaction);
  Essayer([&] {
    // The interface is named here and not chosen by the input, so the whole first byte goes to the
    // slot and the parameters start at the second byte, one earlier than in the entries that pick
    // an interface.
    banc.Liste.InvoquerViaProxy(IServiceRessourceCoursDirect::IID, AOctets[0], nullptr,
                                std::move(parametres), {});
  });
  if (transaction) transaction->Rollback();
}

// A peer's call to the father and child service, on the same base as the resources
// service's calls.
void AppelsParenteCours(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  // This is a second bench object of the same type, not the one of AppelsRessourcesCours. Each
  // entry starts from equal rows, and nothing left behind by one is seen by the other.
  static TBancRessourcesCours banc;
  TOctets parametres(AOctets.begin() + 1, AOctets.end());
  TRef<ITransactionBase> transaction;
  banc.Essai.FBase->CreerTransaction(true, transaction);
  Essayer([&] {
    banc.Liste.InvoquerViaProxy(IServiceParenteCoursDirect::IID, AOctets[0], nullptr,
                                std::move(parametres), {});
  });
  if (transaction) transaction->Rollback();
}

// A peer's call to the placement service, on the same base as the resources service's calls.
void AppelsPlacementCours(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  // The lambda makes the registration run once, before the constructor creates the placement
  // service. Its return value is a temporary built directly in banc, so the bench is neither
  // copied nor moved; its image was made from its own base and would not follow a copy.
  static TBancRessourcesCours banc = [] {
    EnregistrerServicePlacementCoursDirect();
    return TBancRessourcesCours();
  }();
  TOctets parametres(AOctets.begin() + 1, AOctets.end());
  TRef<ITransactionBase> transaction;
  banc.Essai.FBase->CreerTransaction(true, transaction);
  Essayer([&] {
    // Only the placement service is called directly; the course, resource and parent services
    // created in the same bench can be reached through it, not by the input's own choice.
    banc.Liste.InvoquerViaProxy(IServicePlacementCoursDirect::IID, AOctets[0], nullptr,
                                std::move(parametres), {});
  });
  if (transaction) transaction->Rollback();
}

// The courses one creation asks for are the one value of these calls whose honest range
// outgrows the fuzzer: the base numbers up to 16.7 million courses (the service refuses more),
// at about 1.4 KB and 0.1 ms each in the fuzzing build and twice more for twins, which share
// their compaction checks. A count is kept to a thousand here, where every path of the
// creation is still met.
constexpr int32_t KCoursCreesParAppelFuzz = 1000;

// Rewrites in place the count at the head of a creation's parameters when it is above the limit.
// Calls to other slots, blocks too short to hold a count and counts within the limit go through
// untouched, so the decoder still meets malformed input as it is.
void BornerCoursCrees(uint8_t AMethode, TOctets& AParametres) {
  // The slot of the creation is found by name, once: the distance from the start of Methodes to
  // the method found is its index, which is what the slot byte is compared with. Reordering the
  // methods needs no change here, but renaming CreerCoursSimples does.
  static const auto creation = [] {
    const TTableServiceInvocable& table = IServiceCoursDirect::Table();
    return table.MethodeDeNom("CreerCoursSimples") - table.Methodes.data();
  }();
  int32_t nombre = 0;
  // The test of the size comes before the read: with fewer than four parameter bytes there is no
  // whole count to look at, and the short block is left for the call to refuse.
  if (AMethode != creation || AParametres.size() < sizeof nombre) return;
  // Copied byte by byte because the block gives no promise of alignment for an int32_t. The value
  // is taken in the machine's own byte order.
  std::memcpy(&nombre, AParametres.data(), sizeof nombre);
  // Zero and negative counts also leave here unchanged, since only values above 1000 are costly.
  // The service thus still has to answer a count of -1.
  if (nombre <= KCoursCreesParAppelFuzz) return;
  // The modulus is one more than the limit, so the result runs from 0 to 1000 with both ends
  // possible: 1001 becomes 0, 2001 becomes 1000 and 5000 becomes 996. Different large counts keep
  // giving different smaller ones instead of all being cut to 1000.
  nombre %= KCoursCreesParAppelFuzz + 1;
  // Only the first four bytes change; the length of the block and the parameters after the count
  // stay as the input gave them.
  std::memcpy(AParametres.data(), &nombre, sizeof nombre);
}

// A peer's call to the record-level course service, on the same base as the resources
// service's calls.
void AppelsCoursDirect(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  // Same construction as in AppelsPlacementCours, with the direct course service registered before
  // the bench creates it. The static is initialised once, so the registration is not repeated on
  // later inputs.
  static TBancRessourcesCours banc = [] {
    EnregistrerServiceCoursDirect();
    return TBancRessourcesCours();
  }();
  TOctets parametres(AOctets.begin() + 1, AOctets.end());
  // The count has to be bounded on the copy, before the block is moved into the call; after the
  // move there would be nothing left to change.
  BornerCoursCrees(AOctets[0], parametres);
  TRef<ITransactionBase> transaction;
  banc.Essai.FBase->CreerTransaction(true, transaction);
  Essayer([&] {
    banc.Liste.InvoquerViaProxy(IServiceCoursDirect::IID, AOctets[0], nullptr,
                                std::move(parametres), {});
  });
  if (transaction) transaction->Rollback();
}

// A small base with its stored tables whose courses 501 to 503 a peer's placing failure may
// name.
struct TBancErreursPoseSubstitut : public TObjetInterfacable,
                                   public virtual IContexteSerialisation {
  // The bench is a reference-counted object with an interface because it serves as the reader's
  // own context: ErreursPoseSubstitut passes it to SetContexte, and the names met while reading
  // come back to GetObjetNomme.
  CALVANE_CLASSE(TBancErreursPoseSubstitut, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IContexteSerialisation)

 public:
  // The exception classes, the general ones, the services' and the placing failures', are
  // registered before any input is read, so that LireException can meet them in a stream.
  TBancErreursPoseSubstitut() {
    EnregistrerClassesExceptionSerialisable();
    EnregistrerClassesExceptionsServices();
    EnregistrerClassesErreursPoseSubstitut();
    // Three courses with chosen idents give the input something to name. The rows are created
    // once, and this entry opens no transaction since it only reads.
    for (uint32_t ident : {501u, 502u, 503u}) {
      TypeCours cours = Essai.Table<TXiCours>().NouvelArticle();
      cours.Ident = ident;
      // The qualified name calls the base class's Creer and not a version of TXiCours, so the row
      // goes in as prepared, with the Ident set above.
      Essai.Table<TXiCours>().TCustomXi::Creer(&cours);
    }
  }
  // Names are resolved by the stored image, the one built over this bench's base, so a table named
  // in the stream is this base's table and the check on its courses looks at the same rows.
  TObjetSerialisable* GetObjetNomme(const std::string& ANom) override {
    return Image.Ruz->GetObjetNomme(ANom);
  }

  essai::TBaseXiMrvEssai Essai;
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
};

// A peer's exception read back in the base: a placing failure names the base's course
// table and its courses by Ident.
void ErreursPoseSubstitut(std::span<const uint8_t> AOctets) {
  // Held by reference count for the life of the process, as the formatter receives it as its
  // context on each input.
  static const TRef<TBancErreursPoseSubstitut> banc = Creer<TBancErreursPoseSubstitut>();
  TMemoryStream flux;
  // Writing leaves the position at the end of the data, so the stream is put back to 0 before the
  // formatter reads it. Without that step the reader would find nothing.
  flux.Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  flux.SetPosition(0);
  TBinaryFormatter formateur{flux};
  formateur.SetContexte(banc);
  Essayer([&] {
    // The exception is read as an object, not thrown, and belongs to this pointer, which frees it
    // when the callback ends.
    const std::unique_ptr<EExceptionSerialisable> erreur = LireException(formateur);
    // The cast gives null for another class of exception, or when nothing was read, and the check
    // is then skipped. For a placing failure, a course number of 0 is accepted as naming no
    // course; any other number must be a row of the course table, otherwise the reader let through
    // a reference to nothing.
    if (auto* general = dynamic_cast<EErreurPoseSubstitutGeneral*>(erreur.get()))
      for (uint32_t cours : general->CoursGenants)
        if (cours != 0 && !banc->Essai.Table<TXiCours>().ArticleExiste(cours)) __builtin_trap();
  });
}

// The school-life school with its services, their descriptions registered first.
struct TBancServicesVieScolaire {
  // Returns a value only so that it can initialise the member Enregistre; the work is in the
  // calls.
  static bool Enregistrer() {
    EnregistrerServiceAbsenceEleve();
    EnregistrerServiceSuiviAbsenceRetard();
    EnregistrerServiceProgrammationPunition();
    EnregistrerServiceReportPunition();
    EnregistrerServiceAbsenceRessource();
    EnregistrerServiceDossierMedical();
    EnregistrerServiceInfoMedicale();
    EnregistrerServiceRelationDossierInfoMedical();
    EnregistrerServiceElementDossier();
    EnregistrerServiceDossier();
    EnregistrerServiceObjetDossier();
    EnregistrerServiceLieuDossier();
    EnregistrerServiceActeurDossier();
    EnregistrerServiceCommunicationVieScolaire();
    EnregistrerServiceObservationIndividuEleve();
    EnregistrerServiceCorrespondance();
    return true;
  }
  TBancServicesVieScolaire() {
    // The seed is two pupils, one of them with an absence from the first to the second of two
    // places on the same Monday, under the reason FMaladie. Tom has none, so calls meet a pupil
    // with an absence and one without.
    const uint32_t lea = Ecole.Eleve("Léa");
    Ecole.Eleve("Tom");
    Ecole.Absence(lea, Ecole.Place(6, essai::Lundi, 1), Ecole.Place(6, essai::Lundi, 2),
                  Ecole.FMaladie);
    TServiceInvocable::CreerService<TServiceProgrammationPunition>(Ecole.FListe, *Ecole.FImage.Ruz,
                                                                   Ecole.Base());
    TServiceInvocable::CreerService<TServiceReportPunition>(Ecole.FListe, *Ecole.FImage.Ruz,
                                                            Ecole.Base());
    // From here the shorter member template is used; it expands to the same call as the lines
    // written out around it.
    Creer<TServiceRelationAbsenceRessourceProf>();
    TServiceInvocable::CreerService<TServiceAbsenceRessource>(Ecole.FListe, *Ecole.FImage.Ruz,
                                                              Ecole.Base());
    TServiceInvocable::CreerService<TServiceDossierMedical>(Ecole.FListe, *Ecole.FImage.Ruz,
                                                            Ecole.Base());
    TServiceInvocable::CreerService<TServiceInfoMedicale>(Ecole.FListe, *Ecole.FImage.Ruz,
                                                          Ecole.Base());
    TServiceInvocable::CreerService<TServiceRelationDossierInfoMedical>(
        Ecole.FListe, *Ecole.FImage.Ruz, Ecole.Base());
    Creer<TServiceElementDossier>();
    Creer<TServiceDossier>();
    Creer<TServiceObjetDossier>();
    Creer<TServiceLieuDossier>();
    Creer<TServiceActeurDossier>();
    Creer<viescolaire::TServiceCommunication>();
    Creer<TServiceObservationIndividuEleve>();
    Creer<TServiceCorrespondance>();
  }
  // Creates a service over the school's own list, image and base. It has the same name as the free
  // function Creer and hides it inside this struct, so an unqualified Creer here means this one.
  template <class S>
  void Creer() {
    TServiceInvocable::CreerService<S>(Ecole.FListe, *Ecole.FImage.Ruz, Ecole.Base());
  }
  // Members are initialised in the order they are declared, so this one runs the registrations
  // before Ecole is built. Moving it below Ecole, or the call into the constructor body, would
  // build the school first.
  bool Enregistre = Enregistrer();
  // Owns the base, the image and the list that the other benches hold as separate members. Its own
  // destructor does the clearing, which is why this bench has none.
  essai::TEcoleVieScolaireEssai Ecole;
};

// A peer's call to the school-life services, as above: the first byte picks the absences' or
// the follow-ups', the programmations' or the postponements' service, the resources' absences'
// or the medical files' links' service, a school-life file's service, the observations' or the
// correspondences', the second the slot.
void AppelsServicesVieScolaire(std::span<const uint8_t> AOctets) {
  if (AOctets.size() < 2) return;
  static TBancServicesVieScolaire banc;
  // The medical file and medical information services are created by the bench but are not in this
  // table: an input reaches them only through another service. With 14 entries a first byte of 16
  // gives 2, the programmations.
  static const TGUID interfaces[] = {IServiceAbsenceEleve::IID,
                                     IServiceSuiviAbsenceRetard::IID,
                                     IServiceProgrammationPunition::IID,
                                     IServiceReportPunition::IID,
                                     IServiceAbsenceRessource::IID,
                                     IServiceRelationDossierInfoMedical::IID,
                                     IServiceDossier::IID,
                                     IServiceObjetDossier::IID,
                                     IServiceLieuDossier::IID,
                                     IServiceActeurDossier::IID,
                                     IServiceCommunication::IID,
                                     IServiceElementDossier::IID,
                                     IServiceObservationIndividuEleve::IID,
                                     IServiceCorrespondance::IID};
  const TGUID& interface = interfaces[AOctets[0] % std::size(interfaces)];
  TOctets parametres(AOctets.begin() + 2, AOctets.end());
  TRef<ITransactionBase> transaction;
  // The base is reached through the school here, but the sequence is the one of the structure
  // calls: open, call, roll back.
  banc.Ecole.Base().CreerTransaction(true, transaction);
  Essayer([&] {
    banc.Ecole.FListe.InvoquerViaProxy(interface, AOctets[1], nullptr, std::move(parametres), {});
  });
  if (transaction) transaction->Rollback();
}

// A demo base with every service made from a descriptor, and a row or two in their tables.
struct TBancServicesDecrits {
  // The links', internet and forecast services are registered as groups, before the loop below
  // creates a service for each type of the descriptor list.
  TBancServicesDecrits() {
    EnregistrerServicesLiens();
    EnregistrerServicesInternet();
    EnregistrerServicesPrevisionnel();
    // PourChaque calls the lambda once per service type, with the type as template argument. A
    // service added to the descriptor list is therefore created and made callable here without
    // another line.
    TServicesDecritsMrv::PourChaque([&]<class S>() {
      TServiceInvocable::CreerService<S>(Liste, *Image.Ruz, *Essai.FBase);
      // The interface is recorded in the same step as the service is created, so Interfaces holds
      // exactly the services of this bench, in the order of the list. A hand-written table could
      // fall out of step with it.
      Interfaces.push_back(S::TypeInterface::IID);
    });
    // The list is attached once it is complete, and before the rows are added.
    TSetupBaseXi::SetServices(*Essai.FBase, &Liste);
    Essai.NouvelEleve("Martin");
    Essai.NouvelleMatiere("Anglais");
  }
  ~TBancServicesDecrits() {
    TSetupBaseXi::SetServices(*Essai.FBase, nullptr);
    Liste.Vider();
  }

  essai::TBaseXiMrvEssai Essai;
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables Liste;
  // Filled only by the constructor and then read by index. Its size is the modulus in
  // AppelsServicesDecrits, so at least one described service has to exist.
  std::vector<TGUID> Interfaces;
};

// A peer's call to a described service, as above: the first byte picks the service in the
// descriptors' order, the second the slot.
void AppelsServicesDecrits(std::span<const uint8_t> AOctets) {
  if (AOctets.size() < 2) return;
  static TBancServicesDecrits banc;
  // The table belongs to the bench instead of being written in the function, so its length follows
  // the descriptor list. A service inserted in the middle of that list shifts the meaning of the
  // first byte in stored inputs.
  const TGUID& interface = banc.Interfaces[AOctets[0] % banc.Interfaces.size()];
  TOctets parametres(AOctets.begin() + 2, AOctets.end());
  TRef<ITransactionBase> transaction;
  banc.Essai.FBase->CreerTransaction(true, transaction);
  Essayer([&] {
    banc.Liste.InvoquerViaProxy(interface, AOctets[1], nullptr, std::move(parametres), {});
  });
  if (transaction) transaction->Rollback();
}

// A base with the establishments', sites', contact details', login accounts', letterheads',
// civilities' and users-base copies' services, over one establishment with contact details and
// one pupil.
struct TBancServicesPartenaires {
  // The constructor first creates the services, then hands the list to the base, then uses the
  // services to create the rows. The last step depends on the one before, since the creations go
  // through proxies of the attached list.
  TBancServicesPartenaires() {
    EnregistrerClassesExceptionSerialisable();
    TBaseXiMrv& base = *Essai.FBase;
    TServiceInvocable::CreerService<TServiceEtablissement>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceEtablissementBase>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceCoordonnees>(Liste, *Image.Ruz, base);
    // The account service is given a clock that always returns the same moment, so an input gives
    // the same result whenever it is replayed.
    TServiceInvocable::CreerService<TServiceAuthentifiant>(Liste, *Image.Ruz, base)
        ->SetMaintenant([] { return 46000.5; });
    TServiceInvocable::CreerService<TServiceEntete>(Liste, base, Image.Ruz.get());
    TServiceInvocable::CreerService<TServiceCivilite>(Liste, *Image.Ruz, base);
    // No users base: the copies' alignments have nothing to align from.
    const TSourceUtilisateursCopies aucune{[] { return static_cast<TBaseXiUTI*>(nullptr); },
                                           [] { return 0u; }};
    // Both copy services get the same source, whose functions return a null base and 0. They must
    // be ready to be called with no users base at all, and a peer's request for an alignment takes
    // that path.
    TServiceInvocable::CreerService<TServiceCopieGroupeUtilisateur>(Liste, *Image.Ruz, base)
        ->SetSource(aucune);
    TServiceInvocable::CreerService<TServiceCopieUtilisateur>(Liste, *Image.Ruz, base)
        ->SetSource(aucune);
    // The pupils' service is created but is not in the table of AppelsServicesPartenaires, so the
    // input cannot call it directly; it is there for the other services.
    TServiceInvocable::CreerService<TServiceEleve>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceCompagnieAssurance>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceContrat>(Liste, *Image.Ruz, base);
    // These two registrations come just before the services they describe, which the seed needs at
    // once: the company below is created through the proxy of IServiceEntreprise.
    EnregistrerServiceEntreprise();
    EnregistrerServiceDomaineProfessionnel();
    TServiceInvocable::CreerService<TServiceEntreprise>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceDomaineProfessionnel>(Liste, *Image.Ruz, base);
    EnregistrerServiceDivisionGEP();
    TServiceInvocable::CreerService<TServiceDivisionGEP>(Liste, *Image.Ruz, base);
    // Registers the services of a whole type list in one call, ahead of the relation service
    // created on the next line.
    EnregistrerServicesDeListe<TServicesDivisionsGEPMrv>();
    TServiceInvocable::CreerService<TServiceRelationDivisionMEFGEP>(Liste, *Image.Ruz, base);
    TSetupBaseXi::SetServices(base, &Liste);
    // Creer returns the new number through its last argument. The company's number is not used
    // again; the row only has to exist for later calls.
    uint32_t entreprise = 0;
    Liste.GetProxyParInterface<IServiceEntreprise>()->Creer("Garage", entreprise);
    uint32_t etablissement = 0;
    Liste.GetProxyParInterface<IServiceEtablissement>()->Creer("Voisin", "0750001A", {},
                                                               etablissement);
    // The address is set by a second call on the number just returned, so the establishment must
    // have been created first.
    Liste.GetProxyParInterface<IServiceEtablissement>()->ModifierAdresse1(etablissement, "1 rue");
    Essai.NouvelEleve("Martin");
  }
  ~TBancServicesPartenaires() {
    TSetupBaseXi::SetServices(*Essai.FBase, nullptr);
    Liste.Vider();
  }

  essai::TBaseXiMrvEssai Essai;
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables Liste;
};

// A peer's call to one of them, as above: the first byte picks the interface, the second the
// slot.
void AppelsServicesPartenaires(std::span<const uint8_t> AOctets) {
  if (AOctets.size() < 2) return;
  static TBancServicesPartenaires banc;
  // The order is again part of the input format. With 14 entries the first byte 10 names the
  // companies and 24 does too, since 24 leaves 10.
  static const TGUID interfaces[] = {IServiceEtablissement::IID,
                                     IServiceEtablissementBase::IID,
                                     IServiceCoordonnees::IID,
                                     IServiceAuthentifiant::IID,
                                     IServiceEntete::IID,
                                     IServiceCivilite::IID,
                                     IServiceCopieGroupeUtilisateur::IID,
                                     IServiceCopieUtilisateur::IID,
                                     IServiceCompagnieAssurance::IID,
                                     IServiceContrat::IID,
                                     IServiceEntreprise::IID,
                                     IServiceDomaineProfessionnel::IID,
                                     IServiceDivisionGEP::IID,
                                     IServiceRelationDivisionMEFGEP::IID};
  const TGUID& interface = interfaces[AOctets[0] % std::size(interfaces)];
  TOctets parametres(AOctets.begin() + 2, AOctets.end());
  TRef<ITransactionBase> transaction;
  // The establishment, company and pupil of the constructor were created before any transaction of
  // this function, so the rollback takes back the call's writes and leaves those rows in place.
  banc.Essai.FBase->CreerTransaction(true, transaction);
  Essayer([&] {
    banc.Liste.InvoquerViaProxy(interface, AOctets[1], nullptr, std::move(parametres), {});
  });
  if (transaction) transaction->Rollback();
}

// A base with the guardians', staff's and inspectors' services and those their accounts,
// contact rows and councils go through, and the kinship list, over one guardian, one staff
// member, one inspector, one kinship and one pupil mirror.
struct TBancServicesPersonnes {
  // Many more services are created than the input can call. The councils', contact details',
  // accounts' and relation services are in the list because the guardians', staff's and
  // inspectors' operations go through them.
  TBancServicesPersonnes() {
    EnregistrerClassesExceptionSerialisable();
    TBaseXiMrv& base = *Essai.FBase;
    TServiceInvocable::CreerService<TServiceResponsable>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationEleveResponsable>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceLienParente>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationEleveGEPResponsableGEP>(Liste, *Image.Ruz,
                                                                            base);
    TServiceInvocable::CreerService<TServiceEleve>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceEleveGEPDirect>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceEleveHistorique>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationBourseEleveGEP>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationGroupeEleveGEP>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationMatiereEleveGEP>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServicePersonnel>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServicePersonnelHistorique>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceInspecteurPedagogique>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationInspecteurDiscipline>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceConvocationConseil>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceIndisponibiliteParticipantConseil>(Liste, *Image.Ruz,
                                                                               base);
    TServiceInvocable::CreerService<TServiceCoordonnees>(Liste, *Image.Ruz, base);
    // Same fixed clock as in the partners' bench: what depends on the current time gives the same
    // answer on each replay.
    TServiceInvocable::CreerService<TServiceAuthentifiant>(Liste, *Image.Ruz, base)
        ->SetMaintenant([] { return 46000.5; });
    TSetupBaseXi::SetServices(base, &Liste);
    // One variable takes the number of each creation in turn and is overwritten by the next. None
    // of the numbers is needed afterwards, as the rows do not refer to one another.
    uint32_t numero = 0;
    Liste.GetProxyParInterface<IServiceResponsable>()->Creer("DUPONT", "Marie", "1 rue", 0, numero);
    Liste.GetProxyParInterface<IServicePersonnel>()->Creer("MARTIN", "Paul", numero);
    Liste.GetProxyParInterface<IServiceInspecteurPedagogique>()->Creer("BERNARD", "Louis", numero);
    Liste.GetProxyParInterface<IServiceLienParente>()->Creer("Père", numero);
    // The mirror starts from the table's own new row, so the fields not set here hold the table's
    // defaults, and only the name is filled before it is created from the model.
    TypeEleveGEP miroir = TableDeBase<TXiEleveGEP>(base).NouvelArticle();
    miroir.Nom = "LEA";
    Liste.GetProxyParInterface<IServiceEleveGEPDirect>()->CreerSurModele(miroir, numero);
  }
  ~TBancServicesPersonnes() {
    TSetupBaseXi::SetServices(*Essai.FBase, nullptr);
    Liste.Vider();
  }

  essai::TBaseXiMrvEssai Essai;
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables Liste;
};

// A peer's call to one of them, as above: the first byte picks the interface, the second the
// slot; logins and passwords come in enciphered and stay so.
void AppelsServicesPersonnes(std::span<const uint8_t> AOctets) {
  if (AOctets.size() < 2) return;
  static TBancServicesPersonnes banc;
  // Nine interfaces, so a first byte of 9 comes back to IServiceResponsable and 13 gives 4, the
  // pupil mirror's service.
  static const TGUID interfaces[] = {IServiceResponsable::IID,
                                     IServicePersonnel::IID,
                                     IServiceInspecteurPedagogique::IID,
                                     IServiceLienParente::IID,
                                     IServiceEleveGEPDirect::IID,
                                     IServiceRelationBourseEleveGEP::IID,
                                     IServiceRelationGroupeEleveGEP::IID,
                                     IServiceRelationMatiereEleveGEP::IID,
                                     IServiceEleveHistorique::IID};
  const TGUID& interface = interfaces[AOctets[0] % std::size(interfaces)];
  TOctets parametres(AOctets.begin() + 2, AOctets.end());
  TRef<ITransactionBase> transaction;
  banc.Essai.FBase->CreerTransaction(true, transaction);
  // The call is wrapped alone, without any check of its result: what this entry asks is that any
  // parameters be either carried out or refused, without a crash.
  Essayer([&] {
    banc.Liste.InvoquerViaProxy(interface, AOctets[1], nullptr, std::move(parametres), {});
  });
  if (transaction) transaction->Rollback();
}

// A curricula file: whatever it holds, the tree read stays within the file's bounds.
void Programmes(std::span<const uint8_t> AOctets) {
  // Counts the nodes of all subjects of all levels together, since the limit compared below is for
  // the whole file and not for one subject.
  size_t noeuds = 0;
  // A lambda has no name by which to call itself, so it receives itself as its first argument; the
  // explicit void return type is needed for the recursion to compile. Each node counts once, then
  // its children are visited: two elements, one with three children, add 5. The depth of the
  // recursion is the depth of the tree read.
  auto compter = [&](auto& ASoi, const std::vector<TypeNoeudProgramme>& ANoeuds) -> void {
    for (const TypeNoeudProgramme& noeud : ANoeuds) {
      ++noeuds;
      ASoi(ASoi, noeud.Fils);
    }
  };
  // Called outside Essayer: a text that is not a curricula file has to give an object that can
  // still be walked, not an exception.
  const TProgrammesOfficiels programmes = TProgrammesOfficiels::Lire(Vue(AOctets));
  for (const TypeNiveauProgramme& niveau : programmes.Niveaux())
    for (const TypeMatiereProgramme& matiere : niveau.Matieres) compter(compter, matiere.Elements);
  // Reaching the limit exactly is allowed; one node more means that the reader did not stop where
  // it should.
  if (noeuds > TProgrammesOfficiels::KNombreElementsMax) __builtin_trap();
}

// A peer's call to the teaching services, on the grading school of their tests: the first byte
// picks the teaching-service or the sub-subject service, the second the slot.
void AppelsServicesEnseignement(std::span<const uint8_t> AOctets) {
  if (AOctets.size() < 2) return;
  // This bench comes ready made from the teaching services' tests, with its own list and base, so
  // nothing is registered or seeded here.
  static essai::TServicesEnseignementEssai banc;
  // With two entries the parity of the first byte decides: an even byte calls the teaching
  // services, an odd one the sub-subjects.
  static const TGUID interfaces[] = {IServiceService::IID, IServiceSousMatiere::IID};
  const TGUID& interface = interfaces[AOctets[0] % std::size(interfaces)];
  TOctets parametres(AOctets.begin() + 2, AOctets.end());
  TRef<ITransactionBase> transaction;
  banc.FEssai.FBase->CreerTransaction(true, transaction);
  Essayer([&] {
    banc.FListe.InvoquerViaProxy(interface, AOctets[1], nullptr, std::move(parametres), {});
  });
  if (transaction) transaction->Rollback();
}

// A booklet file: whatever it holds, what is read stays within the file's bounds and its ranks
// are positions from 1.
void Livrets(std::span<const uint8_t> AOctets) {
  // A new reader for each input, so nothing from one file can remain in the next.
  TLivretsXml livrets;
  const bool lu = livrets.Lire(Vue(AOctets));
  // A refused file must leave no partly read content behind: after false, a single stream in the
  // list traps.
  if (!lu && !livrets.Filieres().empty()) __builtin_trap();
  size_t noeuds = 0;
  for (const TypeFiliereLivret& filiere : livrets.Filieres())
    for (const TypeGenreLivret& genre : filiere.Genres)
      for (const TypeEnseignementLivret& enseignement : genre.Enseignements) {
        // Each teaching counts for itself and its items, so one with three items adds 4. The
        // streams and the kinds around them are walked but not counted against the limit.
        noeuds += 1 + enseignement.Items.size();
        // Ranks start from 1, so 0 or a negative rank read from the file and let through is caught
        // here, for a teaching and below for its items.
        if (enseignement.Rang < 1) __builtin_trap();
        // An item must also have a label, which is checked beside its rank; an item without one
        // should not have been kept by the reader.
        for (const TypeItemLivret& item : enseignement.Items)
          if (item.Rang < 1 || item.Libelle.empty()) __builtin_trap();
      }
  // The comparison is made after the whole walk, on the total over the file. A total equal to the
  // limit passes.
  if (noeuds > TLivretsXml::KNombreNoeudsMax) __builtin_trap();
}

// A base with one quiz run (answers replaceable) and one pupil whose respondent row is open.
struct TBancRepondantQCM {
  // Builds a chain of rows, each needing the number of the one before: publisher, external file,
  // quiz, run, pupil, respondent. The numbers of the last three are kept in the bench, because
  // RepondantQCM names them in each call.
  TBancRepondantQCM() {
    Service =
        TServiceInvocable::CreerService<TServiceExecutionQCM>(Liste, *Image.Ruz, *Essai.FBase);
    TSetupBaseXi::SetServices(*Essai.FBase, &Liste);
    TypeQCM qcm = Essai.Table<TXiQCM>().NouvelArticle();
    // The quiz is both written and owned by the same publisher, so kind and number are set in
    // pairs to the same values. The publisher's row is created inside the assignment, which
    // evaluates it once.
    qcm.GenreAuteur = qcm.GenreProprietaire = GPQ_Editeur;
    qcm.NumeroAuteur = qcm.NumeroProprietaire =
        Essai.Table<TXiQCMEditeur>().Creer(TypeQCMEditeur{0, "Editions"});
    // Only the row of the external file is created, with a relative path; no file is written to
    // disk for it.
    qcm.NumeroFichierExterne = Essai.Table<TXiFichierExterne>().Creer(
        TypeFichierExterne{0, 12, "EDITEURS\\1\\quiz.xml", 0, ""});
    TypeExecutionQCM execution = Essai.Table<TXiExecutionQCM>().NouvelArticle();
    execution.NumeroQCM = Essai.Table<TXiQCM>().Creer(qcm);
    // Allowing navigation makes the answers of this run replaceable, so a question already
    // answered in the input's document can be answered again.
    execution.AutoriserLaNavigation = true;
    Execution = Essai.Table<TXiExecutionQCM>().Creer(execution);
    Eleve = Essai.NouvelEleve("Martin");
    TypeRelationExecutionQCMRepondant repondant =
        Essai.Table<TXiRelationExecutionQCMRepondant>().NouvelArticle();
    repondant.NumeroExecutionQCM = Execution;
    repondant.NumeroRepondant = Eleve;
    // The respondent row ties the pupil to the run. Its answers are still those of a new row; each
    // input replaces them inside its own transaction.
    Repondant = Essai.Table<TXiRelationExecutionQCMRepondant>().Creer(repondant);
  }
  ~TBancRepondantQCM() {
    TSetupBaseXi::SetServices(*Essai.FBase, nullptr);
    Liste.Vider();
  }
  essai::TBaseXiMrvEssai Essai;
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables Liste;
  // Kept as a typed reference because the entry calls the service directly, not through a proxy.
  // Declared after Liste, Image and Essai, it is released before them.
  TRef<TServiceExecutionQCM> Service;
  uint32_t Execution = 0, Eleve = 0, Repondant = 0;
};

// A respondent's document as a row holds it (the first byte the question answered): read,
// searched and rewritten with the answer, or refused; the row is never left half written.
void RepondantQCM(std::span<const uint8_t> AOctets) {
  // The upper bound is the size limit of a compressed document, and it is tested before the bench
  // is used. An input above it would not stand for a row.
  if (AOctets.empty() || AOctets.size() > kTailleMaxXMLCompresse) return;
  static TBancRepondantQCM banc;
  auto& repondants = banc.Essai.Table<TXiRelationExecutionQCMRepondant>();
  TRef<ITransactionBase> transaction;
  banc.Essai.FBase->CreerTransaction(true, transaction);
  // A copy of the row, not a reference: it keeps the bytes written below and is what the final
  // check compares with.
  TypeRelationExecutionQCMRepondant ligne = repondants.Donnees(banc.Repondant);
  // The first byte is left out, as it holds the question number. Any bytes can land in the row
  // this way, including ones that do not decompress.
  ligne.Reponses.FBuffer.assign(AOctets.begin() + 1, AOctets.end());
  // The arbitrary document is put into the table before the service is called, and inside the
  // transaction, so the service meets it as it would meet a stored row.
  repondants.Modifier(banc.Repondant, ligne);
  Essayer([&] {
    // The question number is reduced to 0 to 15: a first byte of 19 answers question 3. The first
    // answer has spaces around its digit and the second has none, so both forms go through the
    // service.
    banc.Service->RepondreALaQuestion(banc.Execution, GRQ_Eleve, banc.Eleve, AOctets[0] % 16,
                                      {" 1 ", "2"});
  });
  // What the answer wrote reads back as a document.
  const TypeXMLCompresse& ecrit = repondants.Donnees(banc.Repondant).Reponses;
  // An unchanged row is accepted even if it does not read, since the input may have been garbage
  // from the start. If the bytes differ, the service wrote them and they must read back. The row
  // is looked at before the rollback, which takes the answer away.
  if (ecrit.FBuffer != ligne.Reponses.FBuffer && !LireDocumentXMLCompresse(ecrit)) __builtin_trap();
  if (transaction) transaction->Rollback();
}

// A base of ten places a day with a course and two breaks, and the grid conversion service:
// a peer's target grid, whatever its bytes, is converted or refused; the grid and year blocks
// are put back after each call.
struct TBancConversion {
  // Besides the services and the rows, the constructor saves copies of the grid and year
  // parameters, which AppelsConversion needs after each call.
  TBancConversion() {
    EnregistrerClassesExceptionSerialisable();
    EnregistrerServiceGestionConversionBase();
    TBaseXiMrv& base = *Essai.FBase;
    TServiceInvocable::CreerService<TServiceGestionConversionBase>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceRecreation>(Liste, *Image.Ruz, base);
    TSetupBaseXi::SetServices(base, &Liste);
    Essai.NouveauCours(essai::kLundiBaseXiMrv, essai::SemainesBaseXiMrv(1, 10));
    // The two breaks are labelled after their places, R3 and R6, so a conversion has rows attached
    // to positions within the day to move.
    for (const uint32_t place : {3u, 6u}) {
      TypeRecreation recreation = Essai.Table<TXiRecreation>().NouvelArticle();
      recreation.Libelle = "R" + std::to_string(place);
      recreation.Place = place;
      Essai.Table<TXiRecreation>().Creer(recreation);
    }
    // The copies are taken last, when the base is complete. The year block is made over the saved
    // grid, so the grid is copied first.
    Grille->CopierDe(ParametresDeBase<TParametresGrille>(base));
    Annee = CreerPossede<TParametresAnnee>(*Grille);
    Annee->CopierDe(ParametresDeBase<TParametresAnnee>(base));
  }
  ~TBancConversion() {
    TSetupBaseXi::SetServices(*Essai.FBase, nullptr);
    Liste.Vider();
  }

  essai::TBaseXiMrvEssai Essai;
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables Liste;
  // Declared before Annee, which is constructed from *Grille, and therefore destroyed after it.
  std::unique_ptr<TParametresGrille> Grille = CreerPossede<TParametresGrille>();
  std::unique_ptr<TParametresAnnee> Annee;
};

// There is no minimum length: neither an interface nor a slot is read from the input, so the whole
// of it is the parameter block and an empty input is a call without parameters.
void AppelsConversion(std::span<const uint8_t> AOctets) {
  static TBancConversion banc;
  TOctets parametres(AOctets.begin(), AOctets.end());
  TRef<ITransactionBase> transaction;
  banc.Essai.FBase->CreerTransaction(true, transaction);
  // The service's one method sits after the three slots of IInterface, which a peer cannot call.
  Essayer([&] {
    banc.Liste.InvoquerViaProxy(IServiceGestionConversionBase::IID, 3, nullptr,
                                std::move(parametres), {});
  });
  if (transaction) transaction->Rollback();
  // The blocks are put back by hand, after the rollback and on every call, refused or not. Without
  // this a grid accepted from one input would be the starting point of the next. The grid goes
  // first, then the year, as when they were saved.
  ParametresDeBase<TParametresGrille>(*banc.Essai.FBase).CopierDe(*banc.Grille);
  ParametresDeBase<TParametresAnnee>(*banc.Essai.FBase).CopierDe(*banc.Annee);
}

// A peer's call to the history service over a course of one room, with the substitute and
// cancellation services it calls, in a trial transaction always rolled back.
struct TBancHistoriqueCours {
  // Creates the course, cancellation, substitute and history services over one base. The bench is
  // used by three entries, history, correction and direct substitutes, each with an object of its
  // own.
  TBancHistoriqueCours() {
    EnregistrerClassesExceptionSerialisable();
    EnregistrerClassesExceptionsServices();
    // The cancellation and history services are registered here. The direct substitute service is
    // created too, but its registration is left to AppelsSubstitutDirect, the entry that calls it.
    EnregistrerServiceAnnulationCoursDirect();
    EnregistrerServiceCoursHistoriqueDirect();
    CreerCompteursVerrouillagesMorvex(*Essai.FBase);
    TServiceInvocable::CreerService<TServiceCoursDirect>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServicePlacementCoursDirect>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TAPICoursNormal>(Liste, 0u, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceAnnulationCoursDirect>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceAnnulationCours>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceSubstitutDirect>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TAPISubstitut>(Liste, 0u, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceCoursHistoriqueDirect>(Liste, *Image.Ruz, *Essai.FBase);
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 30);
    // The course and the room are created inside the argument list, in an order the language
    // leaves open. They are rows of different tables, so the link joins the same two whichever
    // comes first.
    Essai.Lien(Essai.NouveauCours(50, semaines), Salle, Essai.NouvelleSalle("S1"));
  }
  // As for the resources' bench, the base was not given the list, so emptying it is all there is
  // to undo.
  ~TBancHistoriqueCours() { Liste.Vider(); }

  essai::TBaseXiMrvEssai Essai;
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables Liste;
};

// The first byte is the slot, the rest the parameters.
void AppelsHistoriqueCours(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  static TBancHistoriqueCours banc;
  TOctets parametres(AOctets.begin() + 1, AOctets.end());
  TRef<ITransactionBase> transaction;
  banc.Essai.FBase->CreerTransaction(true, transaction);
  Essayer([&] {
    // The substitute and cancellation services are not named by the input; it meets them only
    // through what the history service does with its parameters.
    banc.Liste.InvoquerViaProxy(IServiceCoursHistoriqueDirect::IID, AOctets[0], nullptr,
                                std::move(parametres), {});
  });
  if (transaction) transaction->Rollback();
}

// A base with the letter-template, sent-letter and e-mail services over the real external-file
// service, each kind of file under its own temporary root, removed with the bench; one template
// and one letter sent. A peer's names of files never leave their kind's root. The rows come back
// after each call; the physical files a call rewrote or removed do not.
struct TBancServicesCourriers {
  // The order is stricter than in the other benches: the kinds of file are declared on the table,
  // then the file service is put in the list, then the letter services that write files, and only
  // then the two creations that really use the disk.
  TBancServicesCourriers() {
    EnregistrerClassesExceptionSerialisable();
    EnregistrerServicesCourriers();
    TBaseXiMrv& base = *Essai.FBase;
    auto& fichiers = TableDeBase<TXiFichierExterne>(base);
    // Each kind gets a root named after its number inside Dossier. The names matter:
    // AppelsServicesCourriers compares what it finds in Dossier with these numbers, so a kind
    // added here has to be added to that check.
    for (const uint32_t genre : {uint32_t{kGenreFichierModeleLettre}, kGenreFichierLettreEnvoyee,
                                 uint32_t{kGenreFichierModeleOriginal}})
      fichiers.DeclarerGenre({genre, (Dossier / std::to_string(genre)).string(), ""});
    // The file service is placed in the list by hand: a local proxy is created for its interface,
    // the implementation is set on it, and the proxy is stored under the interface's identifier.
    const TRef<TProxyServiceLocal> proxy = Creer<TProxyServiceLocal>(IServiceFichierExterne::IID);
    proxy->SetImplementation(Creer<TServiceFichierExterne>(Liste, base, fichiers, ""));
    Liste.SetProxy(IServiceFichierExterne::IID, proxy);
    TServiceInvocable::CreerService<TServiceLettreType>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceLettreEnvoyee>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceMailType>(Liste, *Image.Ruz, base);
    TSetupBaseXi::SetServices(base, &Liste);
    const uint32_t eleve = Essai.NouvelEleve("Martin");
    uint32_t lettre = 0;
    // The template is created through its service, with a one-byte content, so its row and file
    // exist together. The number comes back in lettre and is needed by the letter below.
    Liste.GetProxyParInterface<IServiceLettreType>()->Creer(
        "RESP_Absence.COU", {'m'}, OCLT_Utilisateur, "Absence", CM_Absence, 0, 0, 46000.0,
        GI_Responsable, GI_Eleve, true, TypeProduitsMessage{PQS_MORVEX}, {}, lettre);
    uint32_t envoyee = 0;
    // The letter sent refers to the pupil and to the template just created, which is why it comes
    // last.
    Liste.GetProxyParInterface<IServiceLettreEnvoyee>()->Creer(
        "absence.pdf", {'l'}, GI_Responsable, "M. Martin", 0, GI_Eleve, "Martin", "6A", eleve,
        CM_Absence, 46000.0, "Absence", lettre, 0, {}, PQS_MORVEX, envoyee);
  }
  ~TBancServicesCourriers() {
    TSetupBaseXi::SetServices(*Essai.FBase, nullptr);
    Liste.Vider();
    // The folder is removed after the list is emptied, when the services no longer work with it.
    // The form with an error code reports a failure instead of throwing, which a destructor must
    // not do.
    std::error_code erreur;
    std::filesystem::remove_all(Dossier, erreur);
  }

  // The generated identifier gives each bench its own folder, so processes running side by side do
  // not share files. It is declared first, and so is ready before the constructor body builds the
  // roots from it.
  std::filesystem::path Dossier = std::filesystem::temp_directory_path() /
                                  ("fuzz_courriers_" + TQSFactoryGUID::CreateGUIDHexa());
  essai::TBaseXiMrvEssai Essai;
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables Liste;
};

// A peer's call to one of them, as above: the first byte picks the interface, the second the
// slot; the creation without file is for callers of this process only.
void AppelsServicesCourriers(std::span<const uint8_t> AOctets) {
  if (AOctets.size() < 2) return;
  static TBancServicesCourriers banc;
  // Server-side and local interfaces of the same services are listed beside the public ones, so a
  // peer's attempt to call them is tried too. With six entries a first byte of 8 gives 2, the
  // letters sent.
  static const TGUID interfaces[] = {
      IServiceLettreType::IID,         IServiceLettreTypeServeur::IID,
      IServiceLettreEnvoyee::IID,      IServiceLettreEnvoyeeServeur::IID,
      IServiceLettreEnvoyeeLocal::IID, IServiceMailType::IID};
  const TGUID& interface = interfaces[AOctets[0] % std::size(interfaces)];
  TOctets parametres(AOctets.begin() + 2, AOctets.end());
  TRef<ITransactionBase> transaction;
  banc.Essai.FBase->CreerTransaction(true, transaction);
  Essayer([&] {
    banc.Liste.InvoquerViaProxy(interface, AOctets[1], nullptr, std::move(parametres), {});
  });
  if (transaction) transaction->Rollback();
  // Whatever the call named, nothing was written beside the kinds' roots.
  std::error_code erreur;
  // With the error code the construction of the iterator does not throw: if the folder cannot be
  // opened, the loop has no entries and nothing is checked.
  for (const auto& entree : std::filesystem::directory_iterator(banc.Dossier, erreur)) {
    const std::string nom = entree.path().filename().string();
    // The accepted names are the numbers of the kinds declared in the bench. Any other entry
    // directly under Dossier means that a name supplied by the input climbed out of its kind's
    // root, and traps. Files deeper down, inside a root, are not examined.
    if (nom != "2" && nom != "3" && nom != "11") __builtin_trap();
  }
}

// A demo base with the school's signature service and one signature with a picture.
struct TBancSignatures {
  // The signature row is written straight to the table and not through the service, so the bench
  // starts from a known row whatever the service would check on a creation.
  TBancSignatures() {
    EnregistrerServiceSignature();
    TServiceInvocable::CreerService<TServiceSignature>(Liste, *Image.Ruz, *Essai.FBase);
    TSetupBaseXi::SetServices(*Essai.FBase, &Liste);
    auto& signatures = Essai.Table<TXiSignature>();
    TypeSignatureCP signature = signatures.NouvelArticle();
    signature.Libelle = "Le proviseur";
    // The picture is just three bytes, enough for the row to hold a logo that is not empty.
    signature.Logo = {0xFF, 0xD8, 0xFF};
    signatures.Creer(signature);
  }
  ~TBancSignatures() {
    TSetupBaseXi::SetServices(*Essai.FBase, nullptr);
    Liste.Vider();
  }

  essai::TBaseXiMrvEssai Essai;
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables Liste;
};

// A peer's call to the school's signature service: the first byte is the slot, the rest the
// parameters, the picture's bytes among them.
void AppelsSignatures(std::span<const uint8_t> AOctets) {
  // One service, so one byte for the slot, and the picture sent by the peer is simply part of what
  // follows it.
  if (AOctets.empty()) return;
  static TBancSignatures banc;
  TOctets parametres(AOctets.begin() + 1, AOctets.end());
  TRef<ITransactionBase> transaction;
  banc.Essai.FBase->CreerTransaction(true, transaction);
  Essayer([&] {
    banc.Liste.InvoquerViaProxy(IServiceSignature::IID, AOctets[0], nullptr, std::move(parametres),
                                {});
  });
  if (transaction) transaction->Rollback();
}

// The forecast services over a demo base with a forecast class and a relation, a peer's call
// in a trial transaction always rolled back: the first byte picks the service, the second the
// slot.
struct TBancPrevisionnel {
  // Some services are named one by one and others come from a type list; both go through the same
  // lambda, so each service created has its interface recorded.
  TBancPrevisionnel() {
    EnregistrerClassesExceptionSerialisable();
    EnregistrerClassesExceptionsServices();
    EnregistrerServicesLiens();
    EnregistrerServicesPrevisionnel();
    EnregistrerServiceCoursPrevisionnel();
    // The service and its interface are separate template parameters, because the first ones are
    // named with their interface explicitly. A lambda's template arguments cannot be deduced here,
    // hence the calls through operator().
    const auto creer = [&]<class S, class I>() {
      TServiceInvocable::CreerService<S>(Liste, *Image.Ruz, *Essai.FBase);
      Interfaces.push_back(I::IID);
    };
    // The order of these calls fixes the meaning of the first byte: 0 is this service, 1 the
    // structure service, and so on. A line inserted before others shifts all that follow.
    creer.operator()<TServiceServicePrevisionnel, IServiceServicePrevisionnel>();
    creer.operator()<TServiceStructureClassePrev, IServiceStructureClassePrev>();
    creer.operator()<TServiceAlignementPrevisionnel, IServiceAlignementPrevisionnel>();
    creer.
    operator()<TServiceAlignementMatierePrevisionnel, IServiceAlignementMatierePrevisionnel>();
    creer.operator()<TServiceProfesseurPrevisionnel, IServiceProfesseurPrevisionnel>();
    creer.operator()<TServiceCoursPrevisionnel, IServiceCoursPrevisionnel>();
    // The services of the list take their interface from their own TypeInterface. They stand
    // between the explicit groups, so a longer list moves the three services created after it.
    TServicesPrevisionnelMrv::PourChaque(
        [&]<class S>() { creer.operator()<S, typename S::TypeInterface>(); });
    creer.operator()<TServiceRelationMatiereMEF, IServiceRelationMatiereMEF>();
    creer.operator()<TServiceClassePrev, IServiceClassePrev>();
    creer.operator()<TServiceRelationClassePrevMEF, IServiceRelationClassePrevMEF>();
    TSetupBaseXi::SetServices(*Essai.FBase, &Liste);
    TypeClassePrev classe = Essai.Table<TXiClassePrev>().NouvelArticle();
    classe.Nom = "2A";
    // The two seed rows go in through the test helper and not through the services, so they do not
    // depend on what a creation by a service would ask for.
    essai::CreerSansControle(Essai.Table<TXiClassePrev>(), classe);
    TypeRelationMatiereMEF relation = Essai.Table<TXiRelationMatiereMEF>().NouvelArticle();
    relation.NumeroMatiere = Essai.NouvelleMatiere("Anglais");
    // The relation gets a duration of two hours for the class, besides its subject, so that calls
    // on it meet a value other than the default.
    relation.DureeClasseEtablissement = TypeDuree::Heures(2);
    essai::CreerSansControle(Essai.Table<TXiRelationMatiereMEF>(), relation);
  }
  ~TBancPrevisionnel() {
    TSetupBaseXi::SetServices(*Essai.FBase, nullptr);
    Liste.Vider();
  }

  essai::TBaseXiMrvEssai Essai;
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables Liste;
  // Parallel to the services in creation order; the constructor is the one place that fills it.
  std::vector<TGUID> Interfaces;
};

// Uses the bench's own table and its length as modulus, so it needs no list of interfaces to keep
// in step with the constructor.
void AppelsPrevisionnel(std::span<const uint8_t> AOctets) {
  if (AOctets.size() < 2) return;
  static TBancPrevisionnel banc;
  const TGUID& interface = banc.Interfaces[AOctets[0] % banc.Interfaces.size()];
  TOctets parametres(AOctets.begin() + 2, AOctets.end());
  TRef<ITransactionBase> transaction;
  banc.Essai.FBase->CreerTransaction(true, transaction);
  Essayer([&] {
    banc.Liste.InvoquerViaProxy(interface, AOctets[1], nullptr, std::move(parametres), {});
  });
  if (transaction) transaction->Rollback();
}

// A demo base with the textbooks', right precisions', identity-service accounts' and sign-on
// services, one teacher with one textbook and one pupil.
struct TBancServicesManuels {
  // The internet services are registered as a group, then four of them are created by name; the
  // table in AppelsServicesManuels lists the interfaces of these four.
  TBancServicesManuels() {
    EnregistrerServicesInternet();
    TServiceInvocable::CreerService<TServiceIManuel>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServicePrecisionDroit>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceLiveEduUtilisateur>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceIManuelSSO>(Liste, *Image.Ruz, *Essai.FBase);
    TSetupBaseXi::SetServices(*Essai.FBase, &Liste);
    uint32_t manuel = 0;
    // The teacher is created inside the call and its number passed on as the textbook's owner. The
    // creation goes through the proxy, so the list is attached to the base first.
    Liste.GetProxyParInterface<IServiceIManuel>()->Creer(
        essai::NouveauProfesseurCours(Essai, "Martin"), "CLE-1", manuel);
    Essai.NouvelEleve("Martin");
  }
  ~TBancServicesManuels() {
    TSetupBaseXi::SetServices(*Essai.FBase, nullptr);
    Liste.Vider();
  }

  essai::TBaseXiMrvEssai Essai;
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables Liste;
};

// A peer's call to those services: the first byte picks the service, the second the slot.
void AppelsServicesManuels(std::span<const uint8_t> AOctets) {
  if (AOctets.size() < 2) return;
  static TBancServicesManuels banc;
  static const TGUID interfaces[] = {IServiceIManuel::IID, IServicePrecisionDroit::IID,
                                     IServiceLiveEduUtilisateur::IID, IServiceIManuelSSO::IID};
  // With four entries only the two low bits of the first byte count: 6 gives 2, the accounts of
  // the identity service.
  const TGUID& interface = interfaces[AOctets[0] % std::size(interfaces)];
  TOctets parametres(AOctets.begin() + 2, AOctets.end());
  TRef<ITransactionBase> transaction;
  banc.Essai.FBase->CreerTransaction(true, transaction);
  Essayer([&] {
    banc.Liste.InvoquerViaProxy(interface, AOctets[1], nullptr, std::move(parametres), {});
  });
  if (transaction) transaction->Rollback();
}

// The room services over a group of two rooms with a placed course.
struct TBancSalles {
  // The seed makes the room group the interesting case: a group row, two member rooms and a course
  // placed on the group itself, not on one of its rooms.
  TBancSalles() {
    TBaseXi& base = *Essai.FBase;
    TServiceInvocable::CreerService<TServiceSalle>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationSalles>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationSessionRencontreProfSalle>(Liste, *Image.Ruz,
                                                                               base);
    TServiceInvocable::CreerService<TServiceViolation>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationRencontreMatiere>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationRencontreResponsable>(Liste, *Image.Ruz, base);
    // This service and the next one are created but are not in the table of AppelsSalles, so an
    // input meets them only through the room services.
    TServiceInvocable::CreerService<TServiceDisponibilite>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServicePrioriteRessourceGroupeDeSalles>(Liste, *Image.Ruz,
                                                                             base);
    TSetupBaseXi::SetServices(base, &Liste);
    const uint32_t groupe = Essai.NouvelleSalle("Labos");
    // The group starts as an ordinary room and becomes a group by its number of occurrences. The
    // row is copied, changed and written back whole, so its other fields stay as they were
    // created.
    TypeSalle ligne = TableDeBase<TXiSalle>(base).Donnees(groupe);
    ligne.NombreDOccurences = 3;
    TableDeBase<TXiSalle>(base).Modifier(groupe, ligne);
    // Takes the number of each link in turn; the links are needed, their numbers are not. Each of
    // the two rooms is linked with a count of 1, which makes two rooms under a group set to three
    // occurrences.
    uint32_t lien = 0;
    for (const char* nom : {"Labo 1", "Labo 2"})
      Liste.GetProxyParInterface<IServiceRelationSalles>()->Creer(groupe, Essai.NouvelleSalle(nom),
                                                                  1, lien);
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 30);
    // The course covers weeks 1 to 30 at place 2 and is linked to the group, so changes to the
    // group or its members meet a resource in use.
    Essai.Lien(Essai.NouveauCours(2, semaines), Salle, groupe);
  }
  ~TBancSalles() {
    TSetupBaseXi::SetServices(*Essai.FBase, nullptr);
    Liste.Vider();
  }

  essai::TBaseXiMrvEssai Essai;
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables Liste;
};

// A peer's call to one of them: the first byte picks the interface, the second the slot.
void AppelsSalles(std::span<const uint8_t> AOctets) {
  if (AOctets.size() < 2) return;
  static TBancSalles banc;
  static const TGUID interfaces[] = {IServiceSalle::IID,
                                     IServiceRelationSalles::IID,
                                     IServiceRelationSessionRencontreProfSalle::IID,
                                     IServiceViolation::IID,
                                     IServiceRelationRencontreMatiere::IID,
                                     IServiceRelationRencontreResponsable::IID};
  // Six entries: a first byte of 7 gives 1, the links between rooms and groups, and 9 gives 3, the
  // violations.
  const TGUID& interface = interfaces[AOctets[0] % std::size(interfaces)];
  TOctets parametres(AOctets.begin() + 2, AOctets.end());
  TRef<ITransactionBase> transaction;
  banc.Essai.FBase->CreerTransaction(true, transaction);
  Essayer([&] {
    banc.Liste.InvoquerViaProxy(interface, AOctets[1], nullptr, std::move(parametres), {});
  });
  if (transaction) transaction->Rollback();
}

// A base with the tutors', contact details', accounts' and internship tutor links' services, over
// one company and one tutor.
struct TBancServicesMaitresDeStage {
  // The company row is written directly to its table, as this bench has no company service; the
  // tutor is then created through its own service, which receives the company's number.
  TBancServicesMaitresDeStage() {
    EnregistrerClassesExceptionSerialisable();
    // The tutors' interface is registered through its method table directly, while the internship
    // services come as a group on the next line.
    TRegistreInterfacesInvocables::Enregistrer(IServiceMaitreDeStage::Table());
    EnregistrerServicesStages();
    TBaseXiMrv& base = *Essai.FBase;
    TServiceInvocable::CreerService<TServiceMaitreDeStage>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationStageMaitreDeStage>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceCoordonnees>(Liste, *Image.Ruz, base);
    // The fixed clock again, for a creation of accounts that does not change from one replay to
    // the next.
    TServiceInvocable::CreerService<TServiceAuthentifiant>(Liste, *Image.Ruz, base)
        ->SetMaintenant([] { return 46000.5; });
    TSetupBaseXi::SetServices(base, &Liste);
    TypeEntreprise entreprise = Essai.Table<TXiEntreprise>().NouvelArticle();
    entreprise.RaisonSociale = "Garage";
    const uint32_t garage = Essai.Table<TXiEntreprise>().Creer(entreprise);
    uint32_t numero = 0;
    // This creation goes through the proxy, so it also exercises the contact and account services
    // once before the first input. Any failure here would show while the bench is built, not
    // during a call.
    Liste.GetProxyParInterface<IServiceMaitreDeStage>()->Creer(garage, "BERNARD", "Paul", numero);
  }
  ~TBancServicesMaitresDeStage() {
    TSetupBaseXi::SetServices(*Essai.FBase, nullptr);
    Liste.Vider();
  }

  essai::TBaseXiMrvEssai Essai;
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables Liste;
};

// A peer's call to the tutors' service: the first byte is ignored, the second is the slot.
void AppelsServicesMaitresDeStage(std::span<const uint8_t> AOctets) {
  if (AOctets.size() < 2) return;
  static TBancServicesMaitresDeStage banc;
  // The parameters start at the third byte although the first is not used, which keeps the layout
  // of the entries that choose an interface. A first byte of 0 or 255 gives the same call.
  TOctets parametres(AOctets.begin() + 2, AOctets.end());
  TRef<ITransactionBase> transaction;
  banc.Essai.FBase->CreerTransaction(true, transaction);
  Essayer([&] {
    banc.Liste.InvoquerViaProxy(IServiceMaitreDeStage::IID, AOctets[1], nullptr,
                                std::move(parametres), {});
  });
  if (transaction) transaction->Rollback();
}

// A peer's single-row write of the correction service over the history bench's course, in a
// trial transaction always rolled back. The first byte is the slot, the rest the parameters.
void AppelsCorrectionCours(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  // A bench object separate from the one of AppelsHistoriqueCours, with the same course and room.
  static TBancHistoriqueCours banc;
  TOctets parametres(AOctets.begin() + 1, AOctets.end());
  TRef<ITransactionBase> transaction;
  banc.Essai.FBase->CreerTransaction(true, transaction);
  Essayer([&] {
    // The correction interface is called by name on the history bench, so the whole first byte is
    // the slot, and writes meet the one course placed over weeks 1 to 30.
    banc.Liste.InvoquerViaProxy(IServiceCorrectionCoursDirect::IID, AOctets[0], nullptr,
                                std::move(parametres), {});
  });
  if (transaction) transaction->Rollback();
}

// A base with the history rows', the pupils' options and orientation services and the
// modalities', over one pupil, one former pupil with a history row, one option and one wish.
struct TBancServicesEleves {
  // All registrations come first, then the services, then the rows. The rows are created through
  // the proxies wherever a service exists for them, so they pass through the same code as a peer's
  // creation.
  TBancServicesEleves() {
    EnregistrerClassesExceptionSerialisable();
    EnregistrerServiceHistorique();
    EnregistrerServiceRelationMatiereEleve();
    EnregistrerServiceOrientationEleve();
    EnregistrerServiceModalite();
    EnregistrerServiceModaliteGEP();
    EnregistrerServiceModaliteAffectation();
    EnregistrerServiceModaliteService();
    EnregistrerServiceMEFGEP();
    EnregistrerServiceMEFStat4GEP();
    EnregistrerServiceMatiereGEP();
    EnregistrerServiceRelationClassePP();
    TBaseXiMrv& base = *Essai.FBase;
    TServiceInvocable::CreerService<TServiceHistorique>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceEleveHistorique>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationMatiereEleve>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceOrientationEleve>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceModalite>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceModaliteGEP>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceModaliteAffectation>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceModaliteService>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceMEFGEP>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceMEFStat4GEP>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceMatiereGEP>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationClassePP>(Liste, *Image.Ruz, base);
    TSetupBaseXi::SetServices(base, &Liste);
    const uint32_t eleve = Essai.NouvelEleve("LEA");
    uint32_t ancien = 0;
    // The former pupil comes before the history row, which has to carry its number. The service
    // that creates it is not in the table of AppelsServicesEleves; it is called by
    // AppelsServicesPersonnes on that entry's own bench.
    Liste.GetProxyParInterface<IServiceEleveHistorique>()->Creer("TOM", "Paul", 0, "", ancien);
    TypeHistorique historique = Essai.Table<TXiHistorique>().NouvelArticle();
    // The kind says in which table NumeroEleve is to be looked up, so the two must agree: the
    // number is the former pupil's and not that of LEA, who is a current one.
    historique.GenreEleveHistorique = EH_EleveHistorique;
    historique.NumeroEleve = ancien;
    uint32_t numero = 0;
    Liste.GetProxyParInterface<IServiceHistorique>()->CreerSurModele(historique, numero);
    auto& matieres = Essai.Table<TXiMatiere>();
    TypeMatiere matiere = matieres.NouvelArticle();
    matiere.Code = matiere.Libelle = "LATIN";
    // The subject is created inside the call and its number passed as first argument. The option
    // is for the current pupil, as is the wish created next, so both kinds of row hang on the same
    // pupil.
    Liste.GetProxyParInterface<IServiceRelationMatiereEleve>()->Creer(
        matieres.Creer(matiere), eleve, 1, IA_EnCours, Facultative, numero);
    Liste.GetProxyParInterface<IServiceOrientationEleve>()->Creer(eleve, CO_DemandeFamilleT2, 1,
                                                                  OSO_Calvane, numero);
  }
  ~TBancServicesEleves() {
    TSetupBaseXi::SetServices(*Essai.FBase, nullptr);
    Liste.Vider();
  }

  essai::TBaseXiMrvEssai Essai;
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables Liste;
};

// A peer's call to one of them, in a trial transaction always rolled back: the first byte picks
// the interface, the second the slot.
void AppelsServicesEleves(std::span<const uint8_t> AOctets) {
  if (AOctets.size() < 2) return;
  static TBancServicesEleves banc;
  // Eleven interfaces, so a first byte of 12 gives 1, the pupils' options, and 22 comes back to
  // the history rows.
  static const TGUID interfaces[] = {
      IServiceHistorique::IID,       IServiceRelationMatiereEleve::IID,
      IServiceOrientationEleve::IID, IServiceModalite::IID,
      IServiceModaliteGEP::IID,      IServiceModaliteAffectation::IID,
      IServiceModaliteService::IID,  IServiceMEFGEP::IID,
      IServiceMEFStat4GEP::IID,      IServiceMatiereGEP::IID,
      IServiceRelationClassePP::IID};
  const TGUID& interface = interfaces[AOctets[0] % std::size(interfaces)];
  TOctets parametres(AOctets.begin() + 2, AOctets.end());
  TRef<ITransactionBase> transaction;
  banc.Essai.FBase->CreerTransaction(true, transaction);
  Essayer([&] {
    banc.Liste.InvoquerViaProxy(interface, AOctets[1], nullptr, std::move(parametres), {});
  });
  if (transaction) transaction->Rollback();
}

// A demo base with the services around the teachers (restricted teams, establishments of
// school life, grade-book records, national staff mirror, history teachers) and one teacher.
struct TBancAnnexesProfesseurs {
  // Five services around the teachers are created without registrations written here, then the
  // list is attached to the base before the teacher is added.
  TBancAnnexesProfesseurs() {
    TBaseXi& base = *Essai.FBase;
    TServiceInvocable::CreerService<TServiceHorsEquipePedagogiqueRestreinte>(Liste, *Image.Ruz,
                                                                             base);
    TServiceInvocable::CreerService<TServiceRelationProfesseurEtablissementVS>(Liste, *Image.Ruz,
                                                                               base);
    TServiceInvocable::CreerService<TServiceBasesProfesseurs>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceProfesseurGEP>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceProfesseurHistorique>(Liste, *Image.Ruz, base);
    TSetupBaseXi::SetServices(base, &Liste);
    // The returned number is not kept: inputs name the teacher by whatever number they contain.
    essai::NouveauProfesseurCours(Essai, "Martin");
  }
  ~TBancAnnexesProfesseurs() {
    TSetupBaseXi::SetServices(*Essai.FBase, nullptr);
    Liste.Vider();
  }

  essai::TBaseXiMrvEssai Essai;
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables Liste;
};

// A peer's call to those services: the first byte picks the service, the second the slot.
void AppelsAnnexesProfesseurs(std::span<const uint8_t> AOctets) {
  if (AOctets.size() < 2) return;
  static TBancAnnexesProfesseurs banc;
  static const TGUID interfaces[] = {
      IServiceHorsEquipePedagogiqueRestreinte::IID, IServiceRelationProfesseurEtablissementVS::IID,
      IServiceBasesProfesseurs::IID, IServiceProfesseurGEP::IID, IServiceProfesseurHistorique::IID};
  // Five entries: a first byte of 7 gives 2, the services of the grade-book records.
  const TGUID& interface = interfaces[AOctets[0] % std::size(interfaces)];
  TOctets parametres(AOctets.begin() + 2, AOctets.end());
  TRef<ITransactionBase> transaction;
  banc.Essai.FBase->CreerTransaction(true, transaction);
  Essayer([&] {
    banc.Liste.InvoquerViaProxy(interface, AOctets[1], nullptr, std::move(parametres), {});
  });
  if (transaction) transaction->Rollback();
}

// An archive-extraction error as the data server sends it back: whatever the bytes, a result
// read back gives its message.
void ErreursExtractionArchive(std::span<const uint8_t> AOctets) {
  // The comma expression runs the registration and yields true, so that a static can hold it: it
  // happens once, before the first read.
  static const bool enregistrees = (EnregistrerErreursExtractionArchive(), true);
  (void)enregistrees;
  TMemoryStream flux(Vue(AOctets));
  Essayer([&] {
    TBinaryFormatter lecture(flux);
    // The object read may be null or of a class without the result interface; the query then gives
    // an empty reference and no message is asked for. When there is a result, its message is built
    // and dropped, since only building it is of interest.
    if (const TRef<IResultat> resultat =
            Interroger<IResultat>(LireObjetCompte(lecture, TFSTout::Format())))
      (void)resultat->GetMessage();
  });
}

// A demo base with its course services and the complex-course service, over a course of one
// teacher and one class; a peer's call to it: the first byte is the slot, the rest the
// parameters, in a trial transaction always rolled back.
struct TBancCoursComplexe {
  // Builds the course services that the complex-course service works with, after the lock
  // counters, and registers only the service that is called from outside.
  TBancCoursComplexe() {
    EnregistrerClassesExceptionSerialisable();
    EnregistrerClassesExceptionsServices();
    EnregistrerServiceCoursComplexe();
    CreerCompteursVerrouillagesMorvex(*Essai.FBase);
    TServiceInvocable::CreerService<TServiceCoursDirect>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServicePlacementCoursDirect>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TAPICoursNormal>(Liste, 0u, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceRessourceCoursDirect>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceParenteCoursDirect>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceCoursComplexe>(Liste, *Image.Ruz, *Essai.FBase);
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 30);
    const uint32_t cours = Essai.NouveauCours(50, semaines);
    // The course is linked to the class alone. The class is created inside the call, after the
    // course, whose number is already known.
    Essai.Lien(cours, Classe, Essai.NouvelleClasse("6A"));
  }
  ~TBancCoursComplexe() { Liste.Vider(); }

  essai::TBaseXiMrvEssai Essai;
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables Liste;
};

// Same shape as the other single-interface entries: an empty input returns before the bench is
// built, and one byte is enough for a call.
void AppelsCoursComplexe(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  static TBancCoursComplexe banc;
  TOctets parametres(AOctets.begin() + 1, AOctets.end());
  TRef<ITransactionBase> transaction;
  banc.Essai.FBase->CreerTransaction(true, transaction);
  Essayer([&] {
    // Only this interface can be named. The five course services behind it are driven by what it
    // does with the parameters, and their writes fall under the same transaction.
    banc.Liste.InvoquerViaProxy(IServiceCoursComplexe::IID, AOctets[0], nullptr,
                                std::move(parametres), {});
  });
  if (transaction) transaction->Rollback();
}

// A peer's call to the record-level substitute service on the history bench, in a trial
// transaction always rolled back. The first byte is the slot, the rest the parameters.
void AppelsSubstitutDirect(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  // Statics of a function are initialised in the order they are met, so the registration runs
  // before the bench below creates the substitute service. Exchanging the two would reverse that.
  static const bool enregistre = (EnregistrerServiceSubstitutDirect(), true);
  (void)enregistre;
  static TBancHistoriqueCours banc;
  TOctets parametres(AOctets.begin() + 1, AOctets.end());
  TRef<ITransactionBase> transaction;
  banc.Essai.FBase->CreerTransaction(true, transaction);
  Essayer([&] {
    // The course of the bench starts without substitutes, so a call that names one has to cope
    // with a row that does not exist unless the call itself creates it.
    banc.Liste.InvoquerViaProxy(IServiceSubstitutDirect::IID, AOctets[0], nullptr,
                                std::move(parametres), {});
  });
  if (transaction) transaction->Rollback();
}

// A base with its whole year, a trimester calendar cut into its periods, and the calendar
// service with the period, link and alternation services it calls: a peer's call, whatever its
// bytes, is carried out or refused inside a trial transaction always rolled back.
struct TBancCalendriers {
  // The calendar service is created together with those it calls, and the whole year is in place
  // before the trimesters are cut out of it.
  TBancCalendriers() {
    EnregistrerClassesExceptionSerialisable();
    EnregistrerServiceCalendrier();
    TBaseXiMrv& base = *Essai.FBase;
    TServiceInvocable::CreerService<TServiceCalendrier>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServicePeriodeCalendrier>(Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationAlternancePeriodeCalendrierCalendrier>(
        Liste, *Image.Ruz, base);
    TServiceInvocable::CreerService<TServiceAlternance>(Liste, *Image.Ruz, base);
    TSetupBaseXi::SetServices(base, &Liste);
    auto& periodes = Essai.Table<TXiPeriodeCalendrier>();
    // The full-year period is a row like others, covering weeks 1 to 52, and is then declared to
    // the table as the year's own period by its number. It goes in before the calendar is created,
    // so the creation finds it.
    TypePeriodeCalendrier annee = periodes.NouvelArticle();
    annee.OrigineCreation = OCPC_Pre_AnneeComplete;
    annee.Libelle = "Année";
    annee.DomainePeriode = essai::SemainesBaseXiMrv(1, 52);
    periodes.DefinirPeriodeAnneeComplete(periodes.Creer(annee));
    uint32_t trimestres = 0;
    // Creating the calendar also creates its periods, so a single call gives the inputs a calendar
    // with periods attached. The number returned is not kept.
    Liste.GetProxyParInterface<IServiceCalendrier>()->CreerCalendrierEtPeriodes(Trimestriel, 0,
                                                                                trimestres);
  }
  ~TBancCalendriers() {
    TSetupBaseXi::SetServices(*Essai.FBase, nullptr);
    Liste.Vider();
  }

  essai::TBaseXiMrvEssai Essai;
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables Liste;
};

// The first byte is the slot, the rest the parameters.
void AppelsCalendriers(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  static TBancCalendriers banc;
  TOctets parametres(AOctets.begin() + 1, AOctets.end());
  TRef<ITransactionBase> transaction;
  banc.Essai.FBase->CreerTransaction(true, transaction);
  Essayer([&] {
    // The slot is folded into 0 to 7, unlike in the other entries: 11 calls slot 3 as 3 does, and
    // 8 to 10 fall on the first three slots, those of IInterface. A method beyond slot 7 would not
    // be reached without changing the modulus, and changing it gives stored inputs another slot.
    banc.Liste.InvoquerViaProxy(IServiceCalendrier::IID, AOctets[0] % 8, nullptr,
                                std::move(parametres), {});
  });
  if (transaction) transaction->Rollback();
}

// The name is what ties a function to its corpus, so renaming an entry needs the folder renamed
// with it. The common prefix is the one CorpusFuzzServicesTest.cpp passes to the folder check. A
// new entry function does nothing until it has a line here.
constexpr TEntreeFuzz KEntrees[] = {
    {"services_reponses_ent", ReponsesENT},
    {"services_fichiers_dbase", FichiersDBase},
    {"services_appels_structure", AppelsServicesStructure},
    {"services_erreurs_pose_substitut", ErreursPoseSubstitut},
    {"services_appels_vie_scolaire", AppelsServicesVieScolaire},
    {"services_programmes", Programmes},
    {"services_appels_decrits", AppelsServicesDecrits},
    {"services_appels_ressources_cours", AppelsRessourcesCours},
    {"services_appels_parente_cours", AppelsParenteCours},
    {"services_appels_partenaires", AppelsServicesPartenaires},
    {"services_appels_enseignement", AppelsServicesEnseignement},
    {"services_livrets", Livrets},
    {"services_repondant_qcm", RepondantQCM},
    {"services_appels_personnes", AppelsServicesPersonnes},
    {"services_appels_conversion", AppelsConversion},
    {"services_appels_historique_cours", AppelsHistoriqueCours},
    {"services_appels_courriers", AppelsServicesCourriers},
    {"services_appels_signatures", AppelsSignatures},
    {"services_appels_previsionnel", AppelsPrevisionnel},
    {"services_appels_manuels", AppelsServicesManuels},
    {"services_appels_salles", AppelsSalles},
    {"services_appels_maitres_de_stage", AppelsServicesMaitresDeStage},
    {"services_appels_correction_cours", AppelsCorrectionCours},
    {"services_appels_eleves", AppelsServicesEleves},
    {"services_appels_annexes_professeurs", AppelsAnnexesProfesseurs},
    {"services_erreurs_extraction_archive", ErreursExtractionArchive},
    {"services_appels_cours_complexe", AppelsCoursComplexe},
    {"services_appels_substitut_direct", AppelsSubstitutDirect},
    {"services_appels_calendriers", AppelsCalendriers},
    {"services_appels_placement_cours", AppelsPlacementCours},
    {"services_appels_cours_direct", AppelsCoursDirect},
};

}  // namespace

// The view covers a constant array with static lifetime, so callers may keep it and take iterators
// from separate calls, as the test instantiation does with begin and end.
std::span<const TEntreeFuzz> EntreesFuzzServices() {
  return KEntrees;
}

// Searches the same table that EntreesFuzzServices returns, so an entry found by name and an entry
// met by iteration are the same object.
const TEntreeFuzz* EntreeFuzzServices(std::string_view ANom) {
  return TrouverEntreeFuzz(KEntrees, ANom);
}

}  // namespace calvane::fuzz
