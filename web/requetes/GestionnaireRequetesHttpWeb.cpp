/*
 * Fills the request registry of the web spaces of a school base. Two tables state, for each
 * request name, the handler class, the spaces and tabs it is declared for and any extra control;
 * DeclarerRequetesConsultation walks them, creates one handler per row and registers it through
 * the base registry. The constructor first builds the helpers held in FUtilitaire, which the
 * handlers then work on, so the helpers must exist before the declaration starts and must outlive
 * the handlers. CreerRegistreWeb ties the two steps together: construct, then Declarer.
 * CreerRequeteNathan and CreerRequeteSaisie build further handlers on demand and return them
 * without registering them.
 */
#include "web/requetes/GestionnaireRequetesHttpWeb.h"

#include <initializer_list>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "sessions/nathan/RequeteHttpManuelsEleves.h"
#include "web/actualites/RequeteHttpActualites.h"
#include "web/agenda/RequeteHttpAgenda.h"
#include "web/agenda/RequeteHttpMenus.h"
#include "web/cahierdetexte/RequeteHttpCahierDeTextes.h"
#include "web/cahierdetexte/RequeteHttpChargeDeTravail.h"
#include "web/cahierdetexte/RequeteHttpFicheCDT.h"
#include "web/cahierdetexte/RequeteHttpHttpListeContenuTAFsEtContenus.h"
#include "web/cahierdetexte/RequeteHttpListeCDTPourRattachement.h"
#include "web/cahierdetexte/RequeteHttpListeCDTProgression.h"
#include "web/cahierdetexte/RequeteHttpListeDocumentsJoints.h"
#include "web/cahierdetexte/RequeteHttpSaisieCahierDeTextes.h"
#include "web/cahierdetexte/RequeteHttpTAFCours.h"
#include "web/competences/RequeteHttpB2IParEleve.h"
#include "web/competences/RequeteHttpCompetence.h"
#include "web/competences/RequeteHttpCompetenceEnGrille.h"
#include "web/competences/RequeteHttpCompetenceParEvaluation.h"
#include "web/competences/RequeteHttpEvaluations.h"
#include "web/competences/RequeteHttpListeCompetences.h"
#include "web/competences/RequeteHttpListeEvaluations.h"
#include "web/competences/RequeteHttpListeLVE.h"
#include "web/competences/RequeteHttpListePaliers.h"
#include "web/competences/RequeteHttpListePiliers.h"
#include "web/competences/RequeteHttpListeServicesDEvaluation.h"
#include "web/comptes/RequeteHttpCompteEleve.h"
#include "web/comptes/RequeteHttpCompteGadgets.h"
#include "web/comptes/RequeteHttpFicheEleve.h"
#include "web/comptes/RequeteHttpInformationsEntreprise.h"
#include "web/comptes/RequeteHttpInformationsPersonnelles.h"
#include "web/comptes/RequeteHttpPresenceUtilisateur.h"
#include "web/emploidutemps/RequeteHttpAbsenceMobileListeCours.h"
#include "web/emploidutemps/RequeteHttpCreneauxLibres.h"
#include "web/emploidutemps/RequeteHttpEmploiDuTemps.h"
#include "web/emploidutemps/RequeteHttpEmploiDuTempsDomainePresence.h"
#include "web/emploidutemps/RequeteHttpEquipePedagogique.h"
#include "web/emploidutemps/RequeteHttpEvaluationCours.h"
#include "web/emploidutemps/RequeteHttpFicheCours.h"
#include "web/emploidutemps/RequeteHttpListeElevesGAEV.h"
#include "web/emploidutemps/RequeteHttpListeSalles.h"
#include "web/emploidutemps/RequeteHttpRemplacements.h"
#include "web/emploidutemps/RequeteHttpRessourcesSaisieCours.h"
#include "web/emploidutemps/RequeteHttpSaisieCahierDeTextes_General.h"
#include "web/listes/RequeteHttpAssistantSaisieAppreciations.h"
#include "web/listes/RequeteHttpListeAppreciations.h"
#include "web/listes/RequeteHttpListeEleves.h"
#include "web/listes/RequeteHttpListeEmails.h"
#include "web/listes/RequeteHttpListeMatieres.h"
#include "web/listes/RequeteHttpListeMemosEleves.h"
#include "web/listes/RequeteHttpListeMois.h"
#include "web/listes/RequeteHttpListeNiveaux.h"
#include "web/listes/RequeteHttpListeOrientations.h"
#include "web/listes/RequeteHttpListePeriodes.h"
#include "web/listes/RequeteHttpListeProfesseurs.h"
#include "web/listes/RequeteHttpOrientations.h"
#include "web/listes/RequeteHttpStageGeneral.h"
#include "web/listes/RequeteHttpStageSuivi.h"
#include "web/listes/RequeteHttpTrombinoscope.h"
#include "web/livret/MrvRequeteHttpListeCompetencesLivretScolaire.h"
#include "web/livret/MrvRequeteHttpLivretScolaire.h"
#include "web/motdepasse/RequeteHttpRecupererInfosConnexion.h"
#include "web/motdepasse/RequeteHttpSaisieMotDePasse.h"
#include "web/motdepasse/RequeteHttpSaisieMotDePasseEleve.h"
#include "web/notation/RequeteHttpExportQCM.h"
#include "web/notation/RequeteHttpListeQCM.h"
#include "web/notation/RequeteHttpListeQCMCumuls.h"
#include "web/notation/RequeteHttpListeQCMRevision.h"
#include "web/notation/RequeteHttpQCMQuestions.h"
#include "web/notation/RequeteHttpQCMReponse.h"
#include "web/notation/RequeteHttpResultatsQCM.h"
#include "web/notation/RequeteHttpSaisieQCMReponses.h"
#include "web/rencontres/RequeteHttpRencontreIndisponibilites.h"
#include "web/rencontres/RequeteHttpRencontrePlanning.h"
#include "web/requetes/RequeteHttpAccueil.h"
#include "web/requetes/RequetesHttpProvisoires.h"
#include "web/requetes/RequetesHttpTransfertDeFichier.h"
#include "web/saisie/UtilitaireHttpDialogueServeurMrv.h"
#include "web/viescolaire/RequeteHttpAbsenceMobileFeuilleAppel.h"
#include "web/viescolaire/RequeteHttpAbsenceSaisie.h"
#include "web/viescolaire/RequeteHttpAbsenceSaisie_General.h"
#include "web/viescolaire/RequeteHttpAbsencesEtRetards.h"
#include "web/viescolaire/RequeteHttpDetailAbsences.h"
#include "web/viescolaire/RequeteHttpDispenses.h"
#include "web/viescolaire/RequeteHttpDossiers.h"
#include "web/viescolaire/RequeteHttpDossiers_Fenetre.h"
#include "web/viescolaire/RequeteHttpInfosMedicales.h"
#include "web/viescolaire/RequeteHttpPunitions.h"
#include "web/viescolaire/RequeteHttpRecapitulatifAbsenceEleve.h"
#include "web/viescolaire/RequeteHttpSaisieCarnetCorrespondance.h"
#include "web/viescolaire/RequeteHttpSuivisAbsenceRetard.h"
#include "web/viescolaire/RequeteHttpVieScolaire.h"

namespace calvane {

namespace {

// The extra control of a read request of the spaces.
enum class TControleLectureWeb : uint8_t {
  // No extra control: the switch in DeclarerRequetesConsultation leaves the list of controls
  // empty, so the row is registered with just its signature flag, tabs and spaces.
  Aucun,
  // A row holds a single value of this type, so it gets one extra control at most. A new value
  // needs its own case in the switch of DeclarerRequetesConsultation, otherwise its rows are
  // registered with an empty list of controls, exactly as with Aucun.
  RecupereMDP,
  // Carried by the ManuelsEleves row, and turned into a TControleSecuriteIManuelNathan on top of
  // that row's limits to Espace_Professeur and Onglet_IManuels.
  IManuelNathan,
  // Carried by RencontrePlanning. RencontreIndisponibilites, declared for the same two spaces,
  // stays on Aucun, so the control belongs to one request and not to the whole group of meeting
  // requests.
  AccesRencontres,
};

// One row of the read table. Rows are filled by position, so a new field goes at the end with a
// default value; inserted in the middle, it would shift the values of the rows that follow the old
// order.
struct TDeclarationLectureWeb {
  // The key under which the handler is registered. It is handed on exactly as written, letter case
  // included: listeQCM and listeQCMCumuls begin with a small letter while ListeQCMQuestions does
  // not. Tidying a name here changes the key of the request.
  const char* Nom;
  // The handler's class; the rows whose class is not written yet get a stand-in naming it.
  const char* Classe;
  // An initializer_list does not own its elements; it points to an array the compiler creates
  // along with the row. That array lives as long as the table because the table is a constant at
  // namespace scope. A row assembled at run time from a temporary braced list would be left
  // pointing to a dead array.
  std::initializer_list<TypeGenreEspace> Espaces;          // empty: all but the common space
  // The two empty lists differ in meaning: {} for the spaces leaves the common space out, while {}
  // here leaves no tab out. The Presence row has both empty and so gets every space but the common
  // one, on any tab. Neither list can express "nowhere"; to withdraw a request its row must go.
  std::initializer_list<TypeGenreOngletInternet> Onglets;  // empty: any tab
  // The default gives a row without extra control. The rows of KLecturesWeb still spell the value
  // out, since the signature flag comes after it and cannot be given by position without it.
  TControleLectureWeb Controle = TControleLectureWeb::Aucun;
  // Passed on unchanged at registration. It is true for RecupererInfosConnexion, ListeEmails and
  // Presence, and false for the other rows. Being a bare true or false at the end of a row, it is
  // easily carried over when a row is copied, so look at it when adding one.
  bool SansSignature = false;
};

using O = TypeGenreOngletInternet;
using C = TControleLectureWeb;
// Short names that keep the rows of both tables readable. They are constexpr, so their values are
// fixed at compile time and are ready before the tables that use them are built, with no
// dependence on start-up order.
constexpr TypeGenreEspace Pr = TypeGenreEspace::Espace_Professeur;
constexpr TypeGenreEspace Pa = TypeGenreEspace::Espace_Parent;
constexpr TypeGenreEspace El = TypeGenreEspace::Espace_Eleve;
constexpr TypeGenreEspace En = TypeGenreEspace::Espace_Entreprise;
constexpr TypeGenreEspace Ac = TypeGenreEspace::Espace_Academie;
constexpr TypeGenreEspace Et = TypeGenreEspace::Espace_Etablissement;
// The mobile spaces are kinds of their own: naming El in a row does not bring MEl in. A request
// meant for both must list both, as SaisieQCMReponses does with {El, MEl}, whereas PageQCMReponse
// names El alone and is not declared for Mobile_Eleve.
constexpr TypeGenreEspace MEl = TypeGenreEspace::Mobile_Eleve;
constexpr TypeGenreEspace MPa = TypeGenreEspace::Mobile_Parent;
constexpr TypeGenreEspace MPr = TypeGenreEspace::Mobile_Professeur;

// The read requests of the spaces, in registration order, after the publisher's three.
const TDeclarationLectureWeb KLecturesWeb[] = {
    {"AnnonceTransfertDeFichier",
     "TRequeteHttpAnnonceTransfertDeFichier",
     {Pr, En, Et},
     {O::Onglet_Agenda, O::Onglet_Dossier, O::Onglet_Saisie_CahierDeTextes,
      O::Onglet_Saisie_AppreciationDeFinDeStage, O::Onglet_CahierDeTexte_Progression,
      O::Onglet_QCM_Saisie},
     C::Aucun,
     false},
    {"RecupererInfosConnexion",
     "TRequeteHttpRecupererInfosConnexion",
     {Pa, El},
     {},
     C::RecupereMDP,
     true},
    {"PageAccueil",
     "TRequeteHttpAccueil",
     {Pr, Pa, El, MEl, MPa, MPr, Et},
     {O::Onglet_Accueil},
     C::Aucun,
     false},
    {"PageActualites", "TRequeteHttpActualites", {}, {O::Onglet_Actualites}, C::Aucun, false},
    {"PageAgenda", "TRequeteHttpAgenda", {}, {O::Onglet_Agenda}, C::Aucun, false},
    {"PageAssistantSaisieAppreciations",
     "TRequeteHttpAssistantSaisieAppreciations",
     {Pr},
     {O::Onglet_Saisie_AppreciationsBulletin, O::Onglet_Saisie_AppreciationsGenerales,
      O::Onglet_Saisie_AppreciationsReleve, O::Onglet_Saisie_AppreciationsBrevet_ParDiscipline},
     C::Aucun,
     false},
    {"PageCahierDeTexte",
     "TRequeteHttpCahierDeTextes",
     {},
     {O::Onglet_CahierDeTexte, O::Onglet_CahierDeTextesClasse, O::Onglet_CDT_TAF,
      O::Onglet_CDT_Contenu},
     C::Aucun,
     false},
    {"PageCompteEleve", "TRequeteHttpCompteEleve", {Pa}, {O::Onglet_CompteEleve}, C::Aucun, false},
    {"PageCompteGadgets",
     "TRequeteHttpCompteGadgets",
     {El},
     {O::Onglet_CompteGadget},
     C::Aucun,
     false},
    {"PageEmploiDuTemps",
     "TRequeteHttpEmploiDuTemps",
     {},
     {O::Onglet_EmploiDuTemps, O::Onglet_Saisie_CahierDeTextes, O::Onglet_Saisie_Absences,
      O::Onglet_EmploiDuTempsClasse, O::Onglet_Affectation_Progression,
      O::Onglet_EmploiDuTempsSalle, O::Onglet_EmploiDuTempsProfesseur},
     C::Aucun,
     false},
    {"PageEmploiDuTemps_DomainePresence",
     "TRequeteHttpEmploiDuTempsDomainePresence",
     {},
     {O::Onglet_EmploiDuTemps, O::Onglet_EmploiDuTempsClasse, O::Onglet_Affectation_Progression,
      O::Onglet_EmploiDuTempsSalle, O::Onglet_EmploiDuTempsProfesseur},
     C::Aucun,
     false},
    {"FicheCDT",
     "TRequeteHttpFicheCDT",
     {},
     {O::Onglet_Accueil, O::Onglet_EmploiDuTemps, O::Onglet_EmploiDuTempsClasse,
      O::Onglet_Affectation_Progression, O::Onglet_EmploiDuTempsSalle},
     C::Aucun,
     false},
    {"FicheCours",
     "TRequeteHttpFicheCours",
     {},
     {O::Onglet_Accueil, O::Onglet_EmploiDuTemps, O::Onglet_EmploiDuTempsClasse,
      O::Onglet_Affectation_Progression, O::Onglet_EmploiDuTempsSalle,
      O::Onglet_EmploiDuTempsProfesseur},
     C::Aucun,
     false},
    {"PageInfosPerso",
     "TRequeteHttpInformationsPersonnelles",
     {Pr, Pa, En, Et},
     {O::Onglet_InfosPerso},
     C::Aucun,
     false},
    {"InfosEntreprise",
     "TRequeteHttpInformationsEntreprise",
     {En},
     {O::Onglet_Entreprise},
     C::Aucun,
     false},
    {"PageInfoMedicales",
     "TRequeteHttpInfosMedicales",
     {Pa},
     {O::Onglet_InfoMedicale},
     C::Aucun,
     false},
    {"PageListeEvaluations",
     "TRequeteHttpListeEvaluations",
     {Pr, Et},
     {O::Onglet_ListeEvaluation, O::Onglet_ListeEvaluationHistorique},
     C::Aucun,
     false},
    {"PageListeOrientations",
     "TRequeteHttpListeOrientations",
     {Pa},
     {O::Onglet_Orientation},
     C::Aucun,
     false},
    {"PageMenus", "TRequeteHttpMenus", {}, {O::Onglet_Menus}, C::Aucun, false},
    {"PageOrientations",
     "TRequeteHttpOrientations",
     {Pa},
     {O::Onglet_Saisie_Orientation},
     C::Aucun,
     false},
    {"PageRemplacements",
     "TRequeteHttpRemplacements",
     {Pa},
     {O::Onglet_Remplacements},
     C::Aucun,
     false},
    {"PageStage.General",
     "TRequeteHttpStageGeneral",
     {Pr, Pa, El, En},
     {O::Onglet_Saisie_AppreciationDeFinDeStage},
     C::Aucun,
     false},
    {"PageAppreciationFinDeStage",
     "TRequeteHttpStageSuivi",
     {Pr, Pa, El, En},
     {O::Onglet_Saisie_AppreciationDeFinDeStage},
     C::Aucun,
     false},
    {"ListeCDTProgressions",
     "TRequeteHttpListeCDTProgression",
     {Pr},
     {O::Onglet_Saisie_CahierDeTextes, O::Onglet_CahierDeTexte_Progression,
      O::Onglet_Affectation_Progression},
     C::Aucun,
     false},
    {"ListeContenuTAFsEtContenus",
     "TRequeteHttpHttpListeContenuTAFsEtContenus",
     {Pr},
     {O::Onglet_Saisie_CahierDeTextes, O::Onglet_CahierDeTexte_Progression},
     C::Aucun,
     false},
    {"ListeEmails", "TRequeteHttpListeEmails", {Pr, Pa, Et}, {}, C::Aucun, true},
    {"ListeEleves", "TRequeteHttpListeEleves", {Pr, Et}, {}, C::Aucun, false},
    {"ListeElevesGAEV",
     "TRequeteHttpListeElevesGAEV",
     {Pr},
     {O::Onglet_EmploiDuTemps},
     C::Aucun,
     false},
    {"ListeMatieres", "TRequeteHttpListeMatieres", {Pr, Ac}, {}, C::Aucun, false},
    {"ListeNiveaux", "TRequeteHttpListeNiveaux", {Pr, Pa}, {}, C::Aucun, false},
    {"ListeMois", "TRequeteHttpListeMois", {Pr, Pa, El, En}, {}, C::Aucun, false},
    {"ListeAprrecioations", "TRequeteHttpListeAppreciations", {Pr}, {}, C::Aucun, false},
    {"ListePiliers", "TRequeteHttpListePiliers", {Pr, Et}, {}, C::Aucun, false},
    {"ListeServicesDEvaluation",
     "TRequeteHttpListeServicesDEvaluation",
     {Pr, Et},
     {O::Onglet_ListeEvaluation},
     C::Aucun,
     false},
    {"PageDossiers", "TRequeteHttpDossiers", {Pr, Pa}, {O::Onglet_Dossier}, C::Aucun, false},
    {"PageDossiers_Fenetre",
     "TRequeteHttpDossiers_Fenetre",
     {Pr},
     {O::Onglet_Dossier},
     C::Aucun,
     false},
    {"PageEquipePedagogique",
     "TRequeteHttpEquipePedagogique",
     {Pa},
     {O::Onglet_EquipePedagogique},
     C::Aucun,
     false},
    {"PageCompetences",
     "TRequeteHttpCompetence",
     {Pr, Pa, El, Et},
     {O::Onglet_Competences_Releve},
     C::Aucun,
     false},
    {"PageCompetencesB2IParEleve",
     "TRequeteHttpB2IParEleve",
     {Pr},
     {O::Onglet_B2I_ParEleve},
     C::Aucun,
     false},
    {"PageCompetencesEnGrille",
     "TRequeteHttpCompetenceEnGrille",
     {Pr},
     {O::Onglet_B2I_ParPilier, O::Onglet_Competences_Grille},
     C::Aucun,
     false},
    {"PageCompetencesParEvaluation",
     "TRequeteHttpCompetenceParEvaluation",
     {Pr, Et},
     {O::Onglet_Evaluation, O::Onglet_ListeEvaluation, O::Onglet_ListeEvaluationHistorique},
     C::Aucun,
     false},
    {"PageCompetences_ListeLVE",
     "TRequeteHttpListeLVE",
     {Pr, Pa, El},
     {O::Onglet_InfoScolarite},
     C::Aucun,
     false},
    {"PageEvaluations",
     "TRequeteHttpEvaluations",
     {Pr, Et},
     {O::Onglet_Evaluation},
     C::Aucun,
     false},
    {"ListeCompetences",
     "TRequeteHttpListeCompetences",
     {Pr, Et},
     {O::Onglet_Competences_Releve, O::Onglet_B2I_ParPilier, O::Onglet_Competences_Grille},
     C::Aucun,
     false},
    {"ListePaliers",
     "TRequeteHttpListePaliers",
     {Pr, Et},
     {O::Onglet_Competences_Releve, O::Onglet_B2I_ParEleve, O::Onglet_B2I_ParPilier,
      O::Onglet_Evaluation, O::Onglet_Competences_Grille},
     C::Aucun,
     false},
    {"ChargeDeTravail",
     "TRequeteHttpChargeDeTravail",
     {Pr},
     {O::Onglet_Saisie_CahierDeTextes},
     C::Aucun,
     false},
    {"PageSaisieCahierDeTextes",
     "TRequeteHttpSaisieCahierDeTextes",
     {Pr},
     {O::Onglet_Saisie_CahierDeTextes},
     C::Aucun,
     false},
    {"PageSaisieCahierDeTextes_General",
     "TRequeteHttpSaisieCahierDeTextes_General",
     {Pr},
     {O::Onglet_Saisie_CahierDeTextes},
     C::Aucun,
     false},
    {"PageSaisieCarnetCorrespondance",
     "TRequeteHttpSaisieCarnetCorrespondance",
     {Pr, Et},
     {O::Onglet_Saisie_CarnetCorrespondance},
     C::Aucun,
     false},
    {"PagePresence",
     "TRequeteHttpVieScolaire",
     {Pa, El, En},
     {O::Onglet_Absences},
     C::Aucun,
     false},
    {"PageSaisieAbsences_General",
     "TRequeteHttpAbsenceSaisie_General",
     {Pr, Et},
     {O::Onglet_Saisie_Absences},
     C::Aucun,
     false},
    {"DetailAbsences",
     "TRequeteHttpDetailAbsences",
     {Pr, Et},
     {O::Onglet_Saisie_Absences},
     C::Aucun,
     false},
    {"PageSaisieAbsences",
     "TRequeteHttpAbsenceSaisie",
     {Pr, Et},
     {O::Onglet_Saisie_Absences},
     C::Aucun,
     false},
    {"PageMobileListeCours",
     "TRequeteHttpAbsenceMobileListeCours",
     {MPr},
     {O::Onglet_Saisie_Absences},
     C::Aucun,
     false},
    {"PageMobileFeuilleAppel",
     "TRequeteHttpAbsenceMobileFeuilleAppel",
     {MPr},
     {O::Onglet_Saisie_Absences},
     C::Aucun,
     false},
    {"ConfirmationTransfertDeFichier",
     "TRequeteHttpConfirmationTransfertDeFichier",
     {Pr, En, Et},
     {O::Onglet_Agenda, O::Onglet_Dossier, O::Onglet_Saisie_CahierDeTextes,
      O::Onglet_Saisie_AppreciationDeFinDeStage, O::Onglet_CahierDeTexte_Progression,
      O::Onglet_QCM_Saisie},
     C::Aucun,
     false},
    {"Presence", "TRequeteHttpPresenceUtilisateur", {}, {}, C::Aucun, true},
    {"PagePunitions", "TRequeteHttpPunitions", {Et}, {O::Onglet_Punitions}, C::Aucun, false},
    {"PageDispenses", "TRequeteHttpDispenses", {Et}, {O::Onglet_Dispenses}, C::Aucun, false},
    {"PageAbsencesEtRetards",
     "TRequeteHttpAbsencesEtRetards",
     {Et},
     {O::Onglet_AbsencesEtRetards},
     C::Aucun,
     false},
    {"PageSuivisAbsenceRetard",
     "TRequeteHttpSuivisAbsenceRetard",
     {Et},
     {O::Onglet_SuivisAbsenceRetard},
     C::Aucun,
     false},
    {"TAFCours", "TRequeteHttpTAFCours", {Pr}, {O::Onglet_Saisie_CahierDeTextes}, C::Aucun, false},
    {"FicheEleve", "TRequeteHttpFicheEleve", {Pr, Et}, {}, C::Aucun, false},
    {"PageTrombinoscope",
     "TRequeteHttpTrombinoscope",
     {Pr, Et},
     {O::Onglet_TrombinoscopeClasse},
     C::Aucun,
     false},
    {"RecapitulatifAbsenceEleve",
     "TRequeteHttpRecapitulatifAbsenceEleve",
     {Pa, El, En},
     {O::Onglet_Absences},
     C::Aucun,
     false},
    {"LivretScolaire",
     "TRequeteHttpLivretScolaire",
     {Pr, Pa, El},
     {O::Onglet_LivretScolaire},
     C::Aucun,
     false},
    {"ListeCompetencesLivretScolaire",
     "TRequeteHttpListeCompetencesLivretScolaire",
     {Pr},
     {O::Onglet_LivretScolaire},
     C::Aucun,
     false},
    {"ManuelsEleves",
     "TRequeteHttpManuelsEleves",
     {Pr},
     {O::Onglet_IManuels},
     C::IManuelNathan,
     false},
    {"ListeSalles",
     "TRequeteHttpListeSalles",
     {Pr, Et},
     {O::Onglet_EmploiDuTempsSalle},
     C::Aucun,
     false},
    {"ListeProfesseurs",
     "TRequeteHttpListeProfesseurs",
     {Pr},
     {O::Onglet_EmploiDuTempsProfesseur},
     C::Aucun,
     false},
    {"ListePeriodes", "TRequeteHttpListePeriodes", {Pr, Et}, {}, C::Aucun, false},
    {"listeQCM", "TRequeteHttpListeQCM", {Pr}, {}, C::Aucun, false},
    {"listeQCMCumuls", "TRequeteHttpListeQCMCumuls", {Pr}, {}, C::Aucun, false},
    {"listeQCMRevision",
     "TRequeteHttpListeQCMRevision",
     {Pa, El, En},
     {O::Onglet_CDT_QCM},
     C::Aucun,
     false},
    {"PageQCMReponse", "TRequeteHttpQCMReponse", {El}, {O::Onglet_QCM_Reponse}, C::Aucun, false},
    {"ListeQCMQuestions",
     "TRequeteHttpQCMQuestions",
     {Pr, Pa, El, En, Ac, MEl},
     {},
     C::Aucun,
     false},
    {"ResultatsQCM", "TRequeteHttpResultatsQCM", {Pr}, {}, C::Aucun, false},
    {"RencontreIndisponibilites",
     "TRequeteHttpRencontreIndisponibilites",
     {Pr, Pa},
     {O::Onglet_Rencontre_Indisponibilites},
     C::Aucun,
     false},
    {"CreneauxLibres",
     "TRequeteHttpCreneauxLibres",
     {Pr, Et},
     {O::Onglet_CreneauxLibres},
     C::Aucun,
     false},
    {"RencontrePlanning",
     "TRequeteHttpRencontrePlanning",
     {Pr, Pa},
     {O::Onglet_Rencontre_Desiderata, O::Onglet_Rencontre_Planning},
     C::AccesRencontres,
     false},
    {"ListeCDTPourRattachement",
     "TRequeteHttpListeCDTPourRattachement",
     {Pr},
     {O::Onglet_Saisie_CahierDeTextes},
     C::Aucun,
     false},
    {"RessourcesSaisieCours",
     "TRequeteHttpRessourcesSaisieCours",
     {Pr},
     {O::Onglet_EmploiDuTemps, O::Onglet_EmploiDuTempsClasse, O::Onglet_EmploiDuTempsSalle},
     C::Aucun,
     false},
    {"ListeMemosEleves",
     "TRequeteHttpListeMemosEleves",
     {Pr},
     {O::Onglet_Saisie_Absences},
     C::Aucun,
     false},
    {"EvaluationCours",
     "TRequeteHttpEvaluationCours",
     {Pr},
     {O::Onglet_EmploiDuTemps, O::Onglet_EmploiDuTempsClasse, O::Onglet_EmploiDuTempsSalle},
     C::Aucun,
     false},
    {"ListeDocumentsJoints",
     "TRequeteHttpListeDocumentsJoints",
     {Pr},
     {O::Onglet_Saisie_CahierDeTextes},
     C::Aucun,
     false},
    {"ExportQCM", "TRequeteHttpExportQCM", {Pr}, {O::Onglet_QCM_Saisie}, C::Aucun, false},
};

// The writes that check more than a plain write before forwarding, until their handlers come.
struct TDeclarationSaisieProvisoire {
  // The key of the write in the registry, handed to AjouterRequeteSaisie as written. It is
  // separate from Code: the name is what the registry files the handler under, the number is what
  // the handler itself receives.
  const char* Nom;
  // Given to the handler's constructor together with the dialogue object, and not used for
  // anything else here. The number must stay paired with its own row: SaisieMotDePasse passes 9,
  // SaisieMotDePasseEleve 12 and SaisieQCMReponses 36.
  int32_t Code;
  // Compared as text with the class names in the second loop of DeclarerRequetesConsultation, so
  // it must match one of them letter for letter to get the real handler.
  const char* Classe;
  // Goes through the same conversion as the read rows, so an empty list here would open the write
  // to every space but the common one, not close it. Each row of the table names its spaces.
  std::initializer_list<TypeGenreEspace> Espaces;
  std::initializer_list<TypeGenreOngletInternet> Onglets;  // empty: any tab
};

// These rows have no field for an extra control or for the signature flag: the loop registers them
// all with an empty list and false. A write that needs either one requires a new field here and a
// change to the AjouterRequeteSaisie call.
const TDeclarationSaisieProvisoire KSaisiesProvisoires[] = {
    {"SaisieMotDePasse",
     9,
     "TRequeteHttpSaisieMotDePasse",
     {Pr, Pa, El, En, Ac, Et},
     {O::Onglet_Compte}},
    {"SaisieMotDePasseEleve",
     12,
     "TRequeteHttpSaisieMotDePasseEleve",
     {Pa},
     {O::Onglet_CompteEleve}},
    {"SaisieQCMReponses", 36, "TRequeteHttpSaisieQCMReponses", {El, MEl}, {}},
};

// Turns the spaces of a row into the set the registry takes, and gives the empty list its special
// meaning. {Pa} yields a set holding Espace_Parent alone; {} yields EspacesSaufCommun(). Since no
// row names the common space, no request of these tables is declared for it.
TypeEnsembleEspacesHttp EnsembleEspaces(std::initializer_list<TypeGenreEspace> AEspaces) {
  TypeEnsembleEspacesHttp espaces;
  // The set works on byte values, so the enumerators must stay between 0 and 255. The cast would
  // silently wrap a larger one, 256 becoming 0, and the row would then be declared for a different
  // space.
  for (TypeGenreEspace genre : AEspaces) espaces.Inclure(static_cast<uint8_t>(genre));
  // The default is chosen on the finished set and not on the argument, which comes to the same
  // thing because each listed space is added. It has to be made explicit here: an empty set passed
  // on as it is would lose the meaning the tables give to {}.
  return espaces.Vide() ? TGestionnaireRequetesHttp::EspacesSaufCommun() : espaces;
}

// Narrows the general base to the school base that the helpers are built on. It returns a
// reference to the same object, so nothing is copied and ownership stays where it was.
TBaseXiMrv& BaseMrv(TBaseXi& ABase) {
  // The cast is made on a pointer so that a base of another kind gives null, which the next line
  // can turn into a clear message; on a reference, a mismatch would throw std::bad_cast instead.
  auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
  // Reached from the constructor of the registry, so a base of the wrong kind stops the
  // construction and no half-built registry reaches the caller. The test runs when the registry is
  // created, well before any request is handled.
  if (!base) throw Exception("Le registre des espaces demande une base scolaire");
  return *base;
}

}  // namespace

// Does for tabs what EnsembleEspaces does for spaces, with another default: an empty list means
// any tab. The TAFCours row gives a set of one tab, Onglet_Saisie_CahierDeTextes, while
// ListeEleves, with {}, gives TousLesOnglets().
TypeEnsembleOngletsHttp TGestionnaireRequetesHttpWeb::EnsembleOnglets(
    std::initializer_list<TypeGenreOngletInternet> AOnglets) {
  TypeEnsembleOngletsHttp onglets;
  // The same byte limit holds as for the spaces: a tab whose value went past 255 would wrap and
  // stand for another tab.
  for (TypeGenreOngletInternet onglet : AOnglets) onglets.Inclure(static_cast<uint8_t>(onglet));
  // A row that loses its last tab during an edit does not become unreachable; it falls into this
  // default and is declared for every tab. Remove the row itself when the request has to go.
  return onglets.Vide() ? TGestionnaireRequetesHttp::TousLesOnglets() : onglets;
}

// Builds the registry without declaring anything. In C++ a virtual call made from a constructor
// stops at the class being built, so an override of DeclarerRequetesConsultation in a derived
// registry would be missed; the declaration therefore waits for Declarer.
// TCvlGestionnaireRequetesHttp inherits this constructor and so gets its helpers from here too.
TGestionnaireRequetesHttpWeb::TGestionnaireRequetesHttpWeb(
    TDependancesGestionnaireRequetesHttp ADependances, TDependancesListeUtilitaires AUtilitaires)
    : TGestionnaireRequetesHttp(std::move(ADependances)) {
  // ADependances has already been moved into the base class, so the base object must be read back
  // through Dependances() and not from the parameter, whose content is gone. If BaseMrv throws,
  // FUtilitaire is still empty and the destructor below does not run, since the object was never
  // fully constructed.
  FUtilitaire =
      Creer<TListeUtilitaires>(BaseMrv(Dependances().Base), XmlDonnee(), std::move(AUtilitaires));
}

// Left to itself, C++ would destroy the members of this class before the base class's destructor
// runs, so FUtilitaire would go ahead of whatever the base still holds. Handing its release to
// Liberer as a named step puts that moment under control. The captured this stays valid because
// the step belongs to this destructor's own call.
TGestionnaireRequetesHttpWeb::~TGestionnaireRequetesHttpWeb() {
  // The requests reach the helpers: the helpers go once the requests have gone.
  Liberer({{"FUtilitaire", [this] { FUtilitaire.Reset(); }}});
}

// Creates exactly this class, so a product with a derived registry needs its own factory, as
// CreerRegistreCvl is for the registry with the grade requests; calling this one there would give
// a registry without them. Both arguments are taken by value and moved along, so the caller gives
// them up.
TRef<TGestionnaireRequetesHttpWeb> TGestionnaireRequetesHttpWeb::CreerRegistreWeb(
    TDependancesGestionnaireRequetesHttp ADependances, TDependancesListeUtilitaires AUtilitaires) {
  // The reference is held in a local variable while the declaration runs. If Declarer throws, for
  // example from a handler's constructor, the unwinding drops that reference and the caller never
  // receives a partly filled registry.
  TRef<TGestionnaireRequetesHttpWeb> registre =
      Creer<TGestionnaireRequetesHttpWeb>(std::move(ADependances), std::move(AUtilitaires));
  // Must come after the construction is complete: by now the object has its final type, so virtual
  // calls reach the right overrides, and FUtilitaire is set, which the handlers' constructors
  // need. A registry created without this call would lack the requests of the two tables.
  registre->Declarer();
  return registre;
}

// Declares the base registry's reads, then the rows of KLecturesWeb, then the writes of
// KSaisiesProvisoires. Despite its name it thus registers writes as well. It is meant to run once
// per registry: each run creates a new handler for every row and passes every name to the
// registration again. An override that adds requests after these calls this version first.
void TGestionnaireRequetesHttpWeb::DeclarerRequetesConsultation() {
  // Comes first so that the base registry's own requests keep their place ahead of the table,
  // whose order is the registration order. Without this call they would be absent, since this
  // override replaces the base version.
  TGestionnaireRequetesHttp::DeclarerRequetesConsultation();
  // A plain pointer passed to the handlers as it is, without a null test here and without taking
  // ownership, so the object behind it must stay alive as long as the handlers use it. It is a
  // different dependency from Base, which the constructor used to build the helpers.
  IBaseScolaireEspaces* base = Dependances().BaseScolaire;
  // The handlers are created here, at declaration time, and not when a request arrives. What a
  // handler's constructor reads is therefore read once, when the registry is filled.
  for (const TDeclarationLectureWeb& declaration : KLecturesWeb) {
    // The copy into a string makes the tests below compare text. With the bare const char* of the
    // row, == would compare addresses, and two equal literals are not bound to share one.
    const std::string classe = declaration.Classe;
    // Typed as the common base of the read handlers so that every branch can assign to it. It
    // starts empty, and the closing else guarantees that it holds a handler by the time the row is
    // registered.
    TRef<TRequeteHttpConsultation> requete;
    // Matches the class name exactly and creates the handler with the arguments its constructor
    // wants. A misspelling in the table or in a branch still compiles: the row then drops to the
    // last else and gets a TRequeteHttpConsultationProvisoire carrying the name. Most branches
    // wrap the handler in TRequeteHttpNotifieeWeb, whose first argument is the helpers, followed
    // by the handler's own arguments; hence *FUtilitaire often appears twice. Handlers that depend
    // on the current time receive Horloge as well. A new class needs its include, its row and its
    // branch.
    if (classe == "TRequeteHttpAnnonceTransfertDeFichier")
      requete = Creer<TRequeteHttpAnnonceTransfertDeFichier>(base, *FUtilitaire);
    else if (classe == "TRequeteHttpConfirmationTransfertDeFichier")
      requete = Creer<TRequeteHttpConfirmationTransfertDeFichier>(base, *FUtilitaire);
    else if (classe == "TRequeteHttpAccueil")
      requete = Creer<TRequeteHttpAccueil>(base, *FUtilitaire, Dependances().Requetes,
                                           Dependances().Horloge);
    else if (classe == "TRequeteHttpRecupererInfosConnexion")
      requete = Creer<TRequeteHttpRecupererInfosConnexion>(
          base, *FUtilitaire, Dependances().Requetes, Dependances().Horloge);
    else if (classe == "TRequeteHttpActualites")
      requete =
          Creer<TRequeteHttpNotifieeWeb<TRequeteHttpActualites>>(*FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpManuelsEleves")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpManuelsEleves>>(
          *FUtilitaire, base, EchangesNathan(), FUtilitaire->BaseXi(), FUtilitaire->XmlDonnee(),
          Dependances().Horloge);
    else if (classe == "TRequeteHttpStageGeneral")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpStageGeneral>>(*FUtilitaire, base,
                                                                         *FUtilitaire);
    else if (classe == "TRequeteHttpStageSuivi")
      requete =
          Creer<TRequeteHttpNotifieeWeb<TRequeteHttpStageSuivi>>(*FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpExportQCM")
      requete =
          Creer<TRequeteHttpNotifieeWeb<TRequeteHttpExportQCM>>(*FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpMenus")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpMenus>>(*FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpTrombinoscope")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpTrombinoscope>>(*FUtilitaire, base,
                                                                          *FUtilitaire);
    else if (classe == "TRequeteHttpQCMQuestions")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpQCMQuestions>>(*FUtilitaire, base,
                                                                         *FUtilitaire);
    else if (classe == "TRequeteHttpPresenceUtilisateur")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpPresenceUtilisateur>>(*FUtilitaire, base);
    else if (classe == "TRequeteHttpListeNiveaux")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpListeNiveaux>>(*FUtilitaire, base,
                                                                         *FUtilitaire);
    else if (classe == "TRequeteHttpListeEleves")
      requete =
          Creer<TRequeteHttpNotifieeWeb<TRequeteHttpListeEleves>>(*FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpListeMois")
      requete =
          Creer<TRequeteHttpNotifieeWeb<TRequeteHttpListeMois>>(*FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpListePeriodes")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpListePeriodes>>(*FUtilitaire, base,
                                                                          *FUtilitaire);
    else if (classe == "TRequeteHttpListeProfesseurs")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpListeProfesseurs>>(*FUtilitaire, base,
                                                                             *FUtilitaire);
    else if (classe == "TRequeteHttpListeMemosEleves")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpListeMemosEleves>>(*FUtilitaire, base,
                                                                             *FUtilitaire);
    else if (classe == "TRequeteHttpListeAppreciations")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpListeAppreciations>>(*FUtilitaire, base,
                                                                               *FUtilitaire);
    else if (classe == "TRequeteHttpListeEmails")
      requete =
          Creer<TRequeteHttpNotifieeWeb<TRequeteHttpListeEmails>>(*FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpListeMatieres")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpListeMatieres>>(*FUtilitaire, base,
                                                                          *FUtilitaire);
    else if (classe == "TRequeteHttpListeOrientations")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpListeOrientations>>(*FUtilitaire, base,
                                                                              *FUtilitaire);
    else if (classe == "TRequeteHttpListePiliers")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpListePiliers>>(*FUtilitaire, base,
                                                                         *FUtilitaire);
    else if (classe == "TRequeteHttpListeEvaluations")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpListeEvaluations>>(*FUtilitaire, base,
                                                                             *FUtilitaire);
    else if (classe == "TRequeteHttpListeQCM")
      requete =
          Creer<TRequeteHttpNotifieeWeb<TRequeteHttpListeQCM>>(*FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpResultatsQCM")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpResultatsQCM>>(*FUtilitaire, base,
                                                                         *FUtilitaire);
    else if (classe == "TRequeteHttpListeQCMRevision")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpListeQCMRevision>>(*FUtilitaire, base,
                                                                             *FUtilitaire);
    else if (classe == "TRequeteHttpListeQCMCumuls")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpListeQCMCumuls>>(*FUtilitaire, base,
                                                                           *FUtilitaire);
    else if (classe == "TRequeteHttpInformationsEntreprise")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpInformationsEntreprise>>(
          *FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpFicheEleve")
      requete =
          Creer<TRequeteHttpNotifieeWeb<TRequeteHttpFicheEleve>>(*FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpOrientations")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpOrientations>>(*FUtilitaire, base,
                                                                         *FUtilitaire);
    else if (classe == "TRequeteHttpInformationsPersonnelles")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpInformationsPersonnelles>>(
          *FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpRencontreIndisponibilites")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpRencontreIndisponibilites>>(
          *FUtilitaire, base, *FUtilitaire, Dependances().Horloge);
    else if (classe == "TRequeteHttpRencontrePlanning")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpRencontrePlanning>>(
          *FUtilitaire, base, *FUtilitaire, Dependances().Horloge);
    else if (classe == "TRequeteHttpQCMReponse")
      requete =
          Creer<TRequeteHttpNotifieeWeb<TRequeteHttpQCMReponse>>(*FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpCompteEleve")
      requete =
          Creer<TRequeteHttpNotifieeWeb<TRequeteHttpCompteEleve>>(*FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpCompteGadgets")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpCompteGadgets>>(*FUtilitaire, base,
                                                                          *FUtilitaire);
    else if (classe == "TRequeteHttpFicheCours")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpFicheCours>>(
          *FUtilitaire, base, *FUtilitaire, Dependances().Horloge);
    else if (classe == "TRequeteHttpEvaluationCours")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpEvaluationCours>>(*FUtilitaire, base,
                                                                            *FUtilitaire);
    else if (classe == "TRequeteHttpRessourcesSaisieCours")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpRessourcesSaisieCours>>(
          *FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpListeSalles")
      requete =
          Creer<TRequeteHttpNotifieeWeb<TRequeteHttpListeSalles>>(*FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpRemplacements")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpRemplacements>>(*FUtilitaire, base,
                                                                          *FUtilitaire);
    else if (classe == "TRequeteHttpEquipePedagogique")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpEquipePedagogique>>(*FUtilitaire, base,
                                                                              *FUtilitaire);
    else if (classe == "TRequeteHttpListeCDTPourRattachement")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpListeCDTPourRattachement>>(
          *FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpInfosMedicales")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpInfosMedicales>>(*FUtilitaire, base,
                                                                           *FUtilitaire);
    else if (classe == "TRequeteHttpFicheCDT")
      requete =
          Creer<TRequeteHttpNotifieeWeb<TRequeteHttpFicheCDT>>(*FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpDispenses")
      requete =
          Creer<TRequeteHttpNotifieeWeb<TRequeteHttpDispenses>>(*FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpAbsenceMobileFeuilleAppel")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpAbsenceMobileFeuilleAppel>>(
          *FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpAbsenceSaisie")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpAbsenceSaisie>>(
          *FUtilitaire, base, *FUtilitaire, Dependances().Horloge);
    else if (classe == "TRequeteHttpAbsenceSaisie_General")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpAbsenceSaisie_General>>(
          *FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpTAFCours")
      requete =
          Creer<TRequeteHttpNotifieeWeb<TRequeteHttpTAFCours>>(*FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpPunitions")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpPunitions>>(
          *FUtilitaire, base, *FUtilitaire, Dependances().Horloge);
    else if (classe == "TRequeteHttpSaisieCarnetCorrespondance")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpSaisieCarnetCorrespondance>>(
          *FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpDossiers")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpDossiers>>(
          *FUtilitaire, base, *FUtilitaire, Dependances().Horloge);
    else if (classe == "TRequeteHttpDetailAbsences")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpDetailAbsences>>(
          *FUtilitaire, base, *FUtilitaire, Dependances().Horloge);
    else if (classe == "TRequeteHttpDossiers_Fenetre")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpDossiers_Fenetre>>(*FUtilitaire, base,
                                                                             *FUtilitaire);
    else if (classe == "TRequeteHttpSuivisAbsenceRetard")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpSuivisAbsenceRetard>>(*FUtilitaire, base,
                                                                                *FUtilitaire);
    else if (classe == "TRequeteHttpSaisieCahierDeTextes")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpSaisieCahierDeTextes>>(*FUtilitaire, base,
                                                                                 *FUtilitaire);
    else if (classe == "TRequeteHttpSaisieCahierDeTextes_General")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpSaisieCahierDeTextes_General>>(
          *FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpRecapitulatifAbsenceEleve")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpRecapitulatifAbsenceEleve>>(
          *FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpVieScolaire")
      requete =
          Creer<TRequeteHttpNotifieeWeb<TRequeteHttpVieScolaire>>(*FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpAbsencesEtRetards")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpAbsencesEtRetards>>(*FUtilitaire, base,
                                                                              *FUtilitaire);
    else if (classe == "TRequeteHttpAbsenceMobileListeCours")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpAbsenceMobileListeCours>>(
          *FUtilitaire, base, *FUtilitaire, Dependances().Horloge);
    else if (classe == "TRequeteHttpEmploiDuTemps")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpEmploiDuTemps>>(*FUtilitaire, base,
                                                                          *FUtilitaire);
    else if (classe == "TRequeteHttpEmploiDuTempsDomainePresence")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpEmploiDuTempsDomainePresence>>(
          *FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpCreneauxLibres")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpCreneauxLibres>>(*FUtilitaire, base,
                                                                           *FUtilitaire);
    else if (classe == "TRequeteHttpLivretScolaire")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpLivretScolaire>>(*FUtilitaire, base,
                                                                           *FUtilitaire);
    else if (classe == "TRequeteHttpListeCompetences")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpListeCompetences>>(*FUtilitaire, base,
                                                                             *FUtilitaire);
    else if (classe == "TRequeteHttpListeLVE")
      requete =
          Creer<TRequeteHttpNotifieeWeb<TRequeteHttpListeLVE>>(*FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpListePaliers")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpListePaliers>>(*FUtilitaire, base,
                                                                         *FUtilitaire);
    else if (classe == "TRequeteHttpCompetence")
      requete =
          Creer<TRequeteHttpNotifieeWeb<TRequeteHttpCompetence>>(*FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpCompetenceParEvaluation")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpCompetenceParEvaluation>>(
          *FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpListeServicesDEvaluation")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpListeServicesDEvaluation>>(
          *FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpCompetenceEnGrille")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpCompetenceEnGrille>>(*FUtilitaire, base,
                                                                               *FUtilitaire);
    else if (classe == "TRequeteHttpEvaluations")
      requete =
          Creer<TRequeteHttpNotifieeWeb<TRequeteHttpEvaluations>>(*FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpB2IParEleve")
      requete =
          Creer<TRequeteHttpNotifieeWeb<TRequeteHttpB2IParEleve>>(*FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpListeElevesGAEV")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpListeElevesGAEV>>(*FUtilitaire, base,
                                                                            *FUtilitaire);
    else if (classe == "TRequeteHttpListeCompetencesLivretScolaire")
      requete = Creer<TRequeteHttpListeCompetencesLivretScolaire>(base);
    else if (classe == "TRequeteHttpCahierDeTextes")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpCahierDeTextes>>(*FUtilitaire, base,
                                                                           *FUtilitaire);
    else if (classe == "TRequeteHttpAgenda")
      requete =
          Creer<TRequeteHttpNotifieeWeb<TRequeteHttpAgenda>>(*FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpChargeDeTravail")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpChargeDeTravail>>(*FUtilitaire, base,
                                                                            *FUtilitaire);
    else if (classe == "TRequeteHttpAssistantSaisieAppreciations")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpAssistantSaisieAppreciations>>(
          *FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpListeCDTProgression")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpListeCDTProgression>>(*FUtilitaire, base,
                                                                                *FUtilitaire);
    else if (classe == "TRequeteHttpHttpListeContenuTAFsEtContenus")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpHttpListeContenuTAFsEtContenus>>(
          *FUtilitaire, base, *FUtilitaire);
    else if (classe == "TRequeteHttpListeDocumentsJoints")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpListeDocumentsJoints>>(*FUtilitaire, base,
                                                                                 *FUtilitaire);
    else
      requete = Creer<TRequeteHttpConsultationProvisoire>(base, *FUtilitaire, classe);
    // Declared inside the loop so that each row starts with an empty list. Kept outside, the list
    // would be in a moved-from state after the first registration, and a control could be carried
    // from one row to the next.
    std::vector<TRef<TControleSecurite>> controles;
    // There is no default case on purpose of coverage: each value is listed, so a compiler that
    // warns about unhandled enumerators can point here when TControleLectureWeb grows. A value
    // without a case would add nothing to the list.
    switch (declaration.Controle) {
      // Reached by the RecupererInfosConnexion row alone. That row is also registered with
      // SansSignature true, so this control is what its declaration adds beyond the limits to
      // Espace_Parent and Espace_Eleve.
      case C::RecupereMDP:
        controles.push_back(Creer<TControleSecuriteRecupereMDP>(base));
        break;
      case C::IManuelNathan:
        controles.push_back(Creer<TControleSecuriteIManuelNathan>(base));
        break;
      case C::AccesRencontres:
        controles.push_back(Creer<TControleSecuriteAccesRencontres>(base));
        break;
      // Listed though it does nothing, so that the switch names every value and the absence of a
      // control reads as a choice.
      case C::Aucun:
        break;
    }
    // Tabs come before spaces in this call, the reverse of their order in the row. Traced for
    // PageMenus, with {} and {Onglet_Menus}: no control, a set of one tab, and every space but the
    // common one. The handler and the controls are moved, so neither variable may be used after
    // this call in the same turn.
    AjouterRequeteConsultation(declaration.Nom, std::move(requete), declaration.SansSignature,
                               std::move(controles), EnsembleOnglets(declaration.Onglets),
                               EnsembleEspaces(declaration.Espaces));
  }
  // Runs after the reads, so the writes follow them in registration order. These rows need their
  // own loop because their handlers have another base type, take the dialogue object and a code,
  // and are registered through AjouterRequeteSaisie.
  for (const TDeclarationSaisieProvisoire& declaration : KSaisiesProvisoires) {
    const std::string classe = declaration.Classe;
    // The base type of the write handlers, which AjouterRequeteSaisie takes. As with the reads,
    // the last else makes sure that it is never empty at registration.
    TRef<TRequeteHttpSaisie> requete;
    // The same exact comparison as for the reads, with two more arguments: the dialogue object and
    // the row's code. For SaisieMotDePasse the wrapper takes the helpers, and the handler takes
    // the base, the dialogue, 9 and the helpers again. A class name matching no branch gives a
    // TRequeteHttpSaisieProvisoire with the same code and the class name.
    if (classe == "TRequeteHttpSaisieMotDePasse")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpSaisieMotDePasse>>(
          *FUtilitaire, base, Dependances().Dialogue, declaration.Code, *FUtilitaire);
    else if (classe == "TRequeteHttpSaisieMotDePasseEleve")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpSaisieMotDePasseEleve>>(
          *FUtilitaire, base, Dependances().Dialogue, declaration.Code, *FUtilitaire);
    else if (classe == "TRequeteHttpSaisieQCMReponses")
      requete = Creer<TRequeteHttpNotifieeWeb<TRequeteHttpSaisieQCMReponses>>(
          *FUtilitaire, base, Dependances().Dialogue, declaration.Code, *FUtilitaire);
    else
      requete = Creer<TRequeteHttpSaisieProvisoire>(base, Dependances().Dialogue, declaration.Code,
                                                    *FUtilitaire, classe);
    // The false and the empty list stand where the read registration passes the signature flag and
    // the controls; they are the same for every write of the table. SaisieQCMReponses has no tab
    // in its row and so is declared for any tab, but for Espace_Eleve and Mobile_Eleve only.
    AjouterRequeteSaisie(declaration.Nom, std::move(requete), false, {},
                         EnsembleOnglets(declaration.Onglets),
                         EnsembleEspaces(declaration.Espaces));
  }
}

// Builds the handler for one kind of exchange and leaves its registration to the caller. AEchanges
// is taken by value and moved into the handler, so a caller that still needs the object must pass
// a copy of its reference. The ManuelsEleves read does not come through here: it gets its
// exchanges from EchangesNathan() when the table is declared.
TRef<TRequeteHttpConsultation> TGestionnaireRequetesHttpWeb::CreerRequeteNathan(
    TypeRequeteNathan AGenre, TRef<IEchangesIManuelNathan> AEchanges) {
  IBaseScolaireEspaces* base = Dependances().BaseScolaire;
  // Exactly one branch runs, which is why each can move AEchanges away without harming the others.
  // The three handlers differ in class but take the same arguments, wrapped for notification like
  // most of the table's reads.
  switch (AGenre) {
    case TypeRequeteNathan::Connexion:
      return Creer<TRequeteHttpNotifieeWeb<TRequeteHttpConnexionNathan>>(*FUtilitaire, base,
                                                                         std::move(AEchanges));
    case TypeRequeteNathan::SSO:
      return Creer<TRequeteHttpNotifieeWeb<TRequeteHttpSSONathan>>(*FUtilitaire, base,
                                                                   std::move(AEchanges));
    case TypeRequeteNathan::ExisteId:
      return Creer<TRequeteHttpNotifieeWeb<TRequeteHttpExisteIdNathan>>(*FUtilitaire, base,
                                                                        std::move(AEchanges));
  }
  // Reached when AGenre holds a number that matches none of the cases, which a cast can produce.
  // The result is then an empty reference, not an exception, so a caller that may pass such a
  // value has to test it before use.
  return {};
}

// Builds the general write handler, which is told apart from one write to the next only by its
// kind number and its two flags. Unlike the handlers of KSaisiesProvisoires it has no class of its
// own per request, and it is not wrapped in TRequeteHttpNotifieeWeb.
TRef<TRequeteHttpSaisie> TGestionnaireRequetesHttpWeb::CreerRequeteSaisie(int32_t AGenreSaisie,
                                                                          bool AAttendreReponse,
                                                                          bool AAvecTrace) {
  // The kind number comes first in this method's parameters but goes after the two flags here. The
  // flags are neighbours of the same type, so exchanging them would compile without a word and
  // turn a request to wait for the reply into a request for a trace.
  return Creer<TRequeteHttpSaisieWeb>(Dependances().BaseScolaire, Dependances().Dialogue,
                                      AAttendreReponse, AAvecTrace, AGenreSaisie, *FUtilitaire);
}

}  // namespace calvane
