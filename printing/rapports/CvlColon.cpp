/*
 * Builds an in-memory table that describes the columns of the program's lists, with a row for each
 * list and column holding its file kind, attributes, rank and widths. The data starts in constant
 * name arrays, which GroupesColonnes ties to the lists that take them; TaillesColonne and
 * Attributs derive widths and flags, and Construire turns each combination into a row. Instance
 * creates and fills the table on first use and gives the same object afterwards, and Chercher then
 * finds a row by list and name. The service columns stand apart: NumeroColonneService turns their
 * names into numbers, and they get no rows here.
 */
#include "printing/rapports/CvlColon.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

namespace calvane {

namespace {

// A name's position is the number that NumeroColonneService gives, counted from 0:
// "ColServiceActif" is 1 and "ColServiceEleve" is 5. Inserting or moving a name renumbers those
// after it; only a name added at the end leaves the others as they are.
constexpr std::string_view KColonnesService[] = {
    "ColServiceBidon",
    "ColServiceActif",
    "ColServiceActifCours",
    "ColServiceMatiere",
    "ColServiceSousMatiere",
    "ColServiceEleve",
    "ColServiceGroupe",
    "ColServiceProfesseur",
    "ColServiceFacultatif",
    "ColServiceCoefficientMatiere",
    "ColServiceNombreDevoirs",
    "ColServiceVolumeHoraire",
    "ColServiceNombreECTS",
    "ColServiceSeuilECTS",
    "ColServiceCoefficientGeneral",
    "ColServicePeriodesNotationActives",
    "ColServiceJeuCoefficient",
    "ColServiceNombreEvaluations",
};

// Subjects.
constexpr std::string_view KNoms0[] = {
    "ColMatiereBidon",
    "ColMatiereCouleur",
    "ColMatiereCode",
    "ColMatiereLibelle",
    "ColMatiereLVE",
    "ColMatiereLibelleLong",
    "ColMatiereCouleurEquivalence",
    "ColMatiereEquivalence",
    "ColMatiereEquivalenceLong",
    "ColMatiereSpecialite",
};

// Teachers.
constexpr std::string_view KNoms1[] = {
    "ColProfBidon",
    "ColProfCiv",
    "ColProfNom",
    "ColProfPrenom",
    "ColProfClassePrincipale",
    "ColProfFamille",
    "ColProfAutorisation",
    "ColProfEMail",
    "ColProfLoginInternet",
    "ColProfMotDePasseInternet",
    "ColProfMotDePasseDalvarin",
    "ColProfLoginENT",
    "ColProfLoginCAS",
    "ColProfAdresse1",
    "ColProfAdresse2",
    "ColProfAdresse3",
    "ColProfAdresse4",
    "ColProfVille",
    "ColProfCodePostal",
    "ColProfNumTelFixe",
    "ColProfIndicatifTelPort",
    "ColProfNumTelPort",
    "ColProfINSEE",
    "ColProfDestEmail",
    "ColProfCorrespParentsDEleve",
    "ColProfSMSAutorise",
    "ColProfConsultationCDT",
    "ColProfDiscipline",
    "ColProfCorresEtablissement",
    "ColProfCourrierPapierAutorise",
    "ColProfMailLiveEdu",
    "ColProfMdPLiveEdu",
    "ColProfEtatLiveEdu",
};

// Internship tutors.
constexpr std::string_view KNoms2[] = {
    "ColMaitreDeStageBidon",
    "ColMaitreDeStageCiv",
    "ColMaitreDeStageNom",
    "ColMaitreDeStagePrenom",
    "ColMaitreDeStageFonctionEntrep",
    "ColMaitreDeStageEMail",
    "ColMaitreDeStageDestEMail",
    "ColMaitreDeStageDestSMS",
    "ColMaitreDeStageTelFixe",
    "ColMaitreDeStageTelPort",
    "ColMaitreDeStageFax",
    "ColMaitreDeStageEstResponsable",
    "ColMaitreDeStageRaisonEntrep",
    "ColMaitreDeStageAdres1Entrep",
    "ColMaitreDeStageAdres2Entrep",
    "ColMaitreDeStageAdres3Entrep",
    "ColMaitreDeStageAdres4Entrep",
    "ColMaitreDeStageCPostalEntrep",
    "ColMaitreDeStageVilleEntrep",
    "ColMaitreDeStagePaysEntrep",
    "ColMaitreDeStageActiviteEntrep",
    "ColMaitreDeStageMetierEntrep",
    "ColMaitreDeStageLoginInternet",
    "ColMaitreDeStageMotDePasse",
    "ColMaitreDeStageLoginENT",
    "ColMaitreDeStageAuthentifiantCAS",
    "ColMaitreDeStageStagiaire",
};

// Company contacts.
constexpr std::string_view KNoms3[] = {
    "ColContactBidon",
    "ColContactCiv",
    "ColContactNom",
    "ColContactPrenom",
    "ColContactFonctionEntrep",
    "ColContactRaisonEntrep",
    "ColContactEMail",
    "ColContactDestEMail",
    "ColContactDestSMS",
    "ColContactTelFixe",
    "ColContactTelPort",
    "ColContactFax",
    "ColContactEstMDS",
    "ColContactEstResponsable",
    "ColContactLoginInternet",
    "ColContactMotDePasse",
    "ColContactLoginENT",
    "ColContactAuthentifiantCAS",
};

// Companies.
constexpr std::string_view KNoms4[] = {
    "ColEntrepriseBidon",
    "ColEntrepriseRaisonSocial",
    "ColEntrepriseActivite",
    "ColEntrepriseMetier",
    "ColEntrepriseCommentaire",
    "ColEntrepriseInfosNombreOffresDeStage",
    "ColEntrepriseAdresse1",
    "ColEntrepriseAdresse2",
    "ColEntrepriseAdresse3",
    "ColEntrepriseAdresse4",
    "ColEntrepriseCodePostal",
    "ColEntrepriseVille",
    "ColEntreprisePays",
    "ColEntrepriseTelephoneFixe",
    "ColEntrepriseMobile",
    "ColEntrepriseFax",
    "ColEntrepriseEMail",
    "ColEntrepriseNoSIRET",
    "ColEntrepriseNoURSSAF",
    "ColEntrepriseCieAssurance",
    "ColEntreprisePolAssurance",
    "ColEntrepriseHebergement",
    "ColEntrepriseCivResp",
    "ColEntrepriseNomResp",
    "ColEntreprisePrenomResp",
    "ColEntrepriseFoncResp",
    "ColEntrepriseTelephoneFixeResp",
    "ColEntrepriseFaxResp",
    "ColEntrepriseMobileResp",
    "ColEntrepriseEMailResp",
    "ColEntrepriseSiegeSocialNom",
    "ColEntrepriseSiegeSocialAdresse1",
    "ColEntrepriseSiegeSocialAdresse2",
    "ColEntrepriseSiegeSocialAdresse3",
    "ColEntrepriseSiegeSocialAdresse4",
    "ColEntrepriseSiegeSocialCodePostal",
    "ColEntrepriseSiegeSocialVille",
    "ColEntrepriseSiegeSocialPays",
    "ColEntrepriseSiegeSocialTelephoneFixe",
    "ColEntrepriseSiegeSocialMobile",
    "ColEntrepriseSiegeSocialFax",
    "ColEntrepriseSiegeSocialEMail",
    "ColEntrepriseSiegeSocialNoSIRET",
    "ColEntrepriseSiegeSocialNoURSSAF",
    "ColEntrepriseSiegeSocialCieAssurance",
    "ColEntrepriseSiegeSocialPolAssurance",
};

// Staff.
constexpr std::string_view KNoms5[] = {
    "ColPersonnelBidon",
    "ColPersonnelFonction",
    "ColPersonnelCivilite",
    "ColPersonnelNom",
    "ColPersonnelPrenoms",
    "ColPersonnelAutorisation",
    "ColPersonnelAdresse1",
    "ColPersonnelAdresse2",
    "ColPersonnelAdresse3",
    "ColPersonnelAdresse4",
    "ColPersonnelCodePostal",
    "ColPersonnelVille",
    "ColPersonnelFixe",
    "ColPersonnelIndicatif",
    "ColPersonnelPortable",
    "ColPersonnelSMSAutorise",
    "ColPersonnelEmail",
    "ColPersonnelDestEmail",
    "ColPersonnelAutoSanction",
    "ColPersonnelLogin",
    "ColPersonnelMotDePasse",
    "ColPersonnelLoginENT",
    "ColPersonnelAuthentifiantCAS",
    "ColPersonnelCodeUsr",
    "ColPersonnelCorrespParentEleve",
    "ColPersonnelResponsableClasse",
    "ColPersonnelMailLiveEdu",
    "ColPersonnelMdPLiveEdu",
    "ColPersonnelEtatLiveEdu",
};

// Inspectors.
constexpr std::string_view KNoms6[] = {
    "ColInspecteurBidon",      "ColInspecteurCivilite",   "ColInspecteurNom",
    "ColInspecteurPrenoms",    "ColInspecteurDiscipline", "ColInspecteurAdresse1",
    "ColInspecteurAdresse2",   "ColInspecteurAdresse3",   "ColInspecteurAdresse4",
    "ColInspecteurCodePostal", "ColInspecteurVille",      "ColInspecteurFixe",
    "ColInspecteurPortable",   "ColInspecteurEmail",      "ColInspecteurLogin",
    "ColInspecteurMotDePasse", "ColInspecteurLoginENT",   "ColInspecteurAuthetifiantCAS",
};

// Groups.
constexpr std::string_view KNoms7[] = {
    "ColGroupeBidon", "ColGroupeNom", "ColGroupeClasse", "ColGroupeEffectif", "ColGroupeNotation",
};

// Classes.
constexpr std::string_view KNoms8[] = {
    "ColClasseBidon",          "ColClasseNom",
    "ColClasseTauxAbs",        "ColClasseNbrRet",
    "ColClasseEffectif",       "ColClasseNiveau",
    "ColClasseFiliere",        "ColClasseNotation",
    "ColClasseProfPrincipal",  "ColClasseProfPrincipal2",
    "ColClasseMaquetteReleve", "ColClasseBulletin",
    "ColClasseDateConseil",    "ColClasseOrientation",
    "ColClasseExamenScolaire", "ColClasseFamille",
    "ColClasseCompetence",     "ColClasseEtablissement",
};

// Guardians.
constexpr std::string_view KNoms9[] = {
    "ColResponsableBidon",
    "ColResponsableNom",
    "ColResponsablePrenoms",
    "ColResponsableAdresse1",
    "ColResponsableAdresse2",
    "ColResponsableAdresse3",
    "ColResponsableAdresse4",
    "ColResponsableCodePostal",
    "ColResponsableVille",
    "ColResponsablePays",
    "ColResponsableAdressePrivee",
    "ColResponsableFixe",
    "ColResponsableIndicatif",
    "ColResponsablePortable",
    "ColResponsableBureau",
    "ColResponsableEmail",
    "ColResponsableSituation",
    "ColResponsableCategorie",
    "ColResponsableCivilite",
    "ColResponsableMotDePasse",
    "ColResponsableLogin",
    "ColResponsableLoginENT",
    "ColResponsableLoginCAS",
    "ColResponsableDestBulletin",
    "ColResponsableDestCourrier",
    "ColResponsableDestEmail",
    "ColResponsableDestEmailProf",
    "ColResponsableSMSAutorise",
    "ColResponsableEspaceParent",
    "ColResponsableEmailAutorise",
    "ColResponsableCourrierPapierAutorise",
    "ColResponsableMailLiveEdu",
    "ColResponsableMdPLiveEdu",
    "ColResponsableEtatLiveEdu",
    "ColResponsableEleveNom",
    "ColResponsableElevePrenom",
    "ColResponsableEleveNaissance",
    "ColResponsableEleveClasse",
    "ColResponsableEleveNoNation",
    "ColResponsableEleveGroupes",
    "ColResponsableEleveOptions",
};

// Service selection.
constexpr std::string_view KNoms10[] = {
    "ColServiceSelectionBidon",      "ColServiceSelectionMatiere", "ColServiceSelectionEleve",
    "ColServiceSelectionProfesseur", "ColServiceSelectionECTS",    "ColServiceSelectionSeuilECTS",
};

// Pupil absences.
constexpr std::string_view KNoms11[] = {
    "ColAbsenceEleveBidon",        "ColAbsenceEleveAouR",           "ColAbsenceEleveNomEleve",
    "ColAbsenceEleveClasseEleve",  "ColAbsenceEleveRegimeEleve",    "ColAbsenceEleveResponsable",
    "ColAbsenceEleveDateAbsence",  "ColAbsenceEleveMotif",          "ColAbsenceEleveHeures",
    "ColAbsenceEleveMatiere",      "ColAbsenceEleveOuverture",      "ColAbsenceEleveDJBrute",
    "ColAbsenceEleveDJCalc",       "ColAbsenceEleveDJBull",         "ColAbsenceEleveRece",
    "ColAbsenceEleveHorsEtab",     "ColAbsenceEleveSante",          "ColAbsenceEleveRegle",
    "ColAbsenceEleveDuree",        "ColAbsenceEleveAccompagnateur", "ColAbsenceEleveCommentaire",
    "ColAbsenceEleveSymptome",     "ColAbsenceEleveActe",           "ColAbsenceEleveTypeInterv",
    "ColAbsenceEleveIssueInterv",  "ColAbsenceElevePublie",         "ColAbsenceEleveJustification",
    "ColAbsenceEleveConfidentiel",
};

// Pupils.
constexpr std::string_view KNoms12[] = {
    "ColEleveBidon",
    "ColEleveNAbsence",
    "ColEleveNRetard",
    "ColEleveCivilite",
    "ColEleveNom",
    "ColElevePrenom",
    "ColElevePrenom2",
    "ColElevePrenom3",
    "ColEleveNaissance",
    "ColEleveSexe",
    "ColEleveAdresse1",
    "ColEleveAdresse2",
    "ColEleveAdresse3",
    "ColEleveAdresse4",
    "ColEleveCodePostal",
    "ColEleveVille",
    "ColElevePays",
    "ColEleveEmail",
    "ColELeveTelPort",
    "ColEleveSmsAutorise",
    "ColEleveEmailAutorise",
    "ColEleveClasse",
    "ColEleveLogin",
    "ColEleveMotDePasse",
    "ColEleveLoginENT",
    "ColEleveLoginCAS",
    "ColEleveLieu",
    "ColEleveNation",
    "ColEleveMajeur",
    "ColElevePupille",
    "ColEleveOrphelin",
    "ColEleveNoNation",
    "ColEleveDateEntree",
    "ColEleveDateSortie",
    "ColEleveDernEtb",
    "ColEleveEtbPrece",
    "ColEleveFormation",
    "ColEleveRedoubl",
    "ColEleveGroupes",
    "ColEleveOptions",
    "ColEleveOption1",
    "ColEleveOption2",
    "ColEleveOption3",
    "ColEleveOption4",
    "ColEleveOption5",
    "ColEleveOption6",
    "ColEleveQualite",
    "ColEleveStatut",
    "ColEleveDernForma",
    "ColEleveDernClasse",
    "ColEleveResp1Civil",
    "ColEleveResp1Nom",
    "ColEleveResp1Prenom",
    "ColEleveResp1Adr1",
    "ColEleveResp1Adr2",
    "ColEleveResp1Adr3",
    "ColEleveResp1Adr4",
    "ColEleveResp1CP",
    "ColEleveResp1Ville",
    "ColEleveResp1Pays",
    "ColEleveResp1Email",
    "ColEleveResp1TelF",
    "ColEleveResp1TelP",
    "ColEleveResp1TelB",
    "ColEleveResp1MDP",
    "ColEleveResp1Login",
    "ColEleveResp1LoginENT",
    "ColEleveResp2Civil",
    "ColEleveResp2Nom",
    "ColEleveResp2Prenom",
    "ColEleveResp2Adr1",
    "ColEleveResp2Adr2",
    "ColEleveResp2Adr3",
    "ColEleveResp2Adr4",
    "ColEleveResp2CP",
    "ColEleveResp2Ville",
    "ColEleveResp2Pays",
    "ColEleveResp2Email",
    "ColEleveResp2TelF",
    "ColEleveResp2TelP",
    "ColEleveResp2TelB",
    "ColEleveResp2MDP",
    "ColEleveResp2Login",
    "ColEleveResp2LoginENT",
    "ColEleveJeuCoeff",
    "ColEleveContact1Nom",
    "ColEleveContact1TelPerso",
    "ColEleveContact1TelPro",
    "ColEleveContact2Nom",
    "ColEleveContact2TelPerso",
    "ColEleveContact2TelPro",
    "ColEleveContact3Nom",
    "ColEleveContact3TelPerso",
    "ColEleveContact3TelPro",
    "ColEleveCertifSecurite",
    "ColEleveExamenScolaire",
    "ColEleveAFPS",
    "ColEleveFamille",
    "ColEleveDateEntreeClasseGroupe",
    "ColEleveDateSortieClasseGroupe",
    "ColEleveEmargement",
    "ColEleveProvenance",
    "ColEleveMailLiveEdu",
    "ColEleveMdPLiveEdu",
    "ColEleveEtatLiveEdu",
    "ColEleveRespCiv",
    "ColEleveRespNom",
    "ColEleveRespPrenom",
    "ColEleveRespVille",
    "ColEleveRespTelFixe",
    "ColEleveRespTelPortable",
    "ColEleveRespTelBureau",
    "ColEleveRespEmail",
    "ColEleveNumeroChambre",
    "ColEleveDortoir",
    "ColEleveIdentifiantSelf",
    "ColEleveConvocationVS",
    "ColEleveNumeroSecu",
    "ColEleveAssuranceRespCivile",
    "ColEleveNumeroContrat",
    "ColEleveMutuelle",
    "ColEleveCotisation",
    "ColEleveMotifNonCotisation",
    "ColEleveBourse",
    "ColEleveTransportEnCommun",
};

// Pupils of a group.
constexpr std::string_view KNoms13[] = {
    "ColGEleveBidon",
    "ColGEleveNom",
    "ColGElevePrenom",
    "ColGEleveNaissance",
    "ColGEleveSexe",
    "ColGEleveClasse",
    "ColGEleveLieu",
    "ColGEleveNation",
    "ColGEleveMajeur",
    "ColGElevePupille",
    "ColGEleveOrphelin",
    "ColGEleveNoNation",
    "ColGEleveDateEntree",
    "ColGEleveDernEtb",
    "ColGEleveEtbPrece",
    "ColGEleveFormation",
    "ColGEleveRedoubl",
    "ColGEleveGroupes",
    "ColGEleveOptions",
    "ColGEleveOption1",
    "ColGEleveOption2",
    "ColGEleveOption3",
    "ColGEleveOption4",
    "ColGEleveOption5",
    "ColGEleveOption6",
    "ColGEleveQualite",
    "ColGEleveTransport",
    "ColGEleveDernForma",
    "ColGEleveDernClasse",
    "ColGEleveDateEntreeGroupe",
    "ColGEleveDateSortieGroupe",
    "ColGEleveCertifSecurite",
};

// Pupils of a class.
constexpr std::string_view KNoms14[] = {
    "ColCEleveBidon",
    "ColCEleveNom",
    "ColCElevePrenom",
    "ColCEleveNaissance",
    "ColCEleveSexe",
    "ColCEleveClasse",
    "ColCEleveLieu",
    "ColCEleveNation",
    "ColCEleveMajeur",
    "ColCElevePupille",
    "ColCEleveOrphelin",
    "ColCEleveNoNation",
    "ColCEleveDateEntree",
    "ColCEleveDernEtb",
    "ColCEleveEtbPrece",
    "ColCEleveFormation",
    "ColCEleveRedoubl",
    "ColCEleveGroupes",
    "ColCEleveOptions",
    "ColCEleveOption1",
    "ColCEleveOption2",
    "ColCEleveOption3",
    "ColCEleveOption4",
    "ColCEleveOption5",
    "ColCEleveOption6",
    "ColCEleveQualite",
    "ColCEleveTransport",
    "ColCEleveDernForma",
    "ColCEleveDernClasse",
    "ColCEleveDateEntreeClasse",
    "ColCEleveDateSortieClasse",
    "ColCEleveCertifSecurite",
};

// Punishments.
constexpr std::string_view KNoms15[] = {
    "ColPunBidon",
    "ColPunEleveClasse",
    "ColPunEleveNom",
    "ColPunEtat",
    "ColPunNotifDate",
    "ColPunNotifPunition",
    "ColPunNotifMotif",
    "ColPunNotifDdeur",
    "ColPunNotifDuree",
    "ColPunPublicationWeb",
    "ColPunPublicationDossierWeb",
    "ColPunProgDate",
    "ColPunProgHeure",
    "ColPunProgSurveil",
    "ColPunProgLieu",
    "ColPunPubliCourr",
    "ColPunPubliCourrIco",
    "ColPunPubliSms",
    "ColPunPubliSmsIco",
    "ColPunRealisee",
    "ColPunReportee",
};

// Sanctions.
constexpr std::string_view KNoms16[] = {
    "ColSanBidon",          "ColSanEleveClasse",
    "ColSanEleveNom",       "ColSanNotifDate",
    "ColSanNotifDdeur",     "ColSanNotifSanction",
    "ColSanNotifMotif",     "ColSanNotifCirconstance",
    "ColSanNotifPeriode",   "ColSanNotifDuree",
    "ColSanNotifSursis",    "ColSanNotifDateDecision",
    "ColSanNotifDecideur",  "ColSanNotifComment",
    "ColSanPublicationWeb", "ColSanPublicationDossierWeb",
    "ColSanPubliCourr",     "ColSanPubliCourrIco",
    "ColSanPubliSms",       "ColSanPubliSmsIco",
};

// Scheduled punishments.
constexpr std::string_view KNoms17[] = {
    "ColPunProgBidon",      "ColPunProgEleveClasse", "ColPunProgEleveNom",
    "ColPunProgProgDate",   "ColPunProgProgHeure",   "ColPunProgProgSurveil",
    "ColPunProgProgLieu",   "ColPunProgTAF",         "ColPunProgNotifPunition",
    "ColPunProgNotifMotif", "ColPunProgNotifDdeur",  "ColPunProgNotifDuree",
    "ColPunProgEtat",       "ColPunProgRealisee",    "ColPunProgReportee",
};

// Scheduled exclusions.
constexpr std::string_view KNoms18[] = {
    "ColExcProgBidon",         "ColExcProgEleveClasse",  "ColExcProgEleveNom",
    "ColExcProgElevePrenom",   "ColExcProgExclusion",    "ColExcProgDateDemande",
    "ColExcProgDemandeur",     "ColExcProgMotif",        "ColExcProgCirconstances",
    "ColExcProgPeriode",       "ColExcProgDuree",        "ColExcProgDecideur",
    "ColExcProgDateEffective", "ColExcProgCommmentaire", "ColExcProgSursis",
    "ColExcProgMiseEpreuve",
};

// Former internships.
constexpr std::string_view KNoms19[] = {
    "ColColAncienStageBidon",
    "ColAncienStageEleve",
    "ColAncienStageClasse",
    "ColAncienStageSujet",
    "ColAncienStageEntreprise",
    "ColAncienStageEtat",
    "ColAncienStageSessionPrecedente",
    "ColAncienStageSessionEnCours",
    "ColAncienStageConvention",
};

// Trainees.
constexpr std::string_view KNoms20[] = {
    "ColStagiaireBidon",
    "ColStagiaireNom",
    "ColStagiaireClasse",
    "ColStagiaireGroupe",
    "ColStagiaireMajeur",
    "ColStagiaireRegime",
    "ColStagiaireEleveAdresse1",
    "ColStagiaireEleveAdresse2",
    "ColStagiaireEleveAdresse3",
    "ColStagiaireEleveAdresse4",
    "ColStagiaireEleveCP",
    "ColStagiaireEleveVille",
    "ColStagiaireEleveTelFixe",
    "ColStagiaireElevePortable",
    "ColStagiaireEleveEMail",
    "ColStagiaireSujet",
    "ColStagiaireEntreprise",
    "ColStagiaireEntrepriseAdresse",
    "ColStagiaireEntrepriseCodePostal",
    "ColStagiaireEntrepriseVille",
    "ColStagiaireEntreprisePays",
    "ColStagiaireEntrepriseTelephone",
    "ColStagiaireEntrepriseFax",
    "ColStagiaireEntrepriseEMail",
    "ColStagiaireEntrepriseNoSIRET",
    "ColStagiaireEntrepriseNoURSSAF",
    "ColStagiaireEntrepriseCompagnieAssurance",
    "ColStagiaireEntreprisePoliceAssurance",
    "ColStagiaireEntrepriseHebergement",
    "ColStagiaireEntrepriseCommentaire",
    "ColStagiaireEntrepriseEMailResponsable",
    "ColStagiaireEtat",
    "ColStagiairePeriodesDeNotationBulletin",
    "ColStagiaireReferent",
    "ColStagiairePeriode",
    "ColStagiairePeriodePrec",
    "ColStagiaireMaitreDeStage",
    "ColStagiaireMaitreDeStageTelephone",
    "ColStagiaireMaitreDeStageFax",
    "ColStagiaireMaitreDeStageMobile",
    "ColStagiaireSujetDetaille",
    "ColStagiaireModaliteConcertation",
    "ColStagiaireObjectifs",
    "ColStagiaireActivitesPrevues",
    "ColStagiaireCompetencesVisees",
    "ColStagiaireModaliteEvaluation",
    "ColStagiaireCommentaire",
    "ColStagiaireConventionSignee",
    "ColStagiaireDateInterruption",
};

// Assignments.
constexpr std::string_view KNoms21[] = {
    "ColDevoirBidon",         "ColProfesseurDuDevoir",  "ColClasseDuDevoir",
    "ColMatiereDuDevoir",     "ColSousMatiereDuDevoir", "ColDateDuDevoir",
    "ColPeriodeDuDevoir",     "ColPeriode2DuDevoir",    "ColDevoirPublie",
    "ColFacultatifDevoir",    "ColCommentaireDuDevoir", "ColBaremeDuDevoir",
    "ColMoyenneDuDevoir",     "ColNoteHauteDuDevoir",   "ColNoteBasseDuDevoir",
    "ColNoteMedianeDuDevoir", "ColCoeffDuDevoir",       "ColEtatDuDevoir",
    "ColDevoirImporte",       "ColDevoirDateCreation",  "ColDevoirDateOrigine",
    "ColDevoirCompterBrevet",
};

// One list fed by a group of columns. The kind of file belongs to the list and not to the group,
// since the same columns can feed a FichierCFG list and a FichierIMP list.
struct TypeListeGroupe {
  TypeEnumereListe Liste;
  TypeGenreFichierZav GenreFichier;
};

// A set of column names and the lists that take all of it. The order of the names gives the ranks
// stored in the rows.
struct TypeGroupeColonnes {
  // Refers to one of the constant arrays above without copying it; they live for the whole run, so
  // the span stays valid.
  std::span<const std::string_view> Noms;
  // Must hold at least one list, because TaillesColonne calls front() without a test, and that
  // first entry also decides the width of the placeholder.
  std::vector<TypeListeGroupe> Listes;
};

// Gives the groups, built on the first call and kept. Construire walks them in this order, so
// moving an entry changes the order in which rows are created. A list that needs an existing set
// of columns is added to that group's lists; a new set needs an array of names and an entry here.
const std::vector<TypeGroupeColonnes>& GroupesColonnes() {
  // Each group yields its number of names times its number of lists: the ten subject names with
  // two lists give twenty rows, the six names of the service selection with a single list give
  // six.
  static const std::vector<TypeGroupeColonnes> groupes = {
      {KNoms0, {{ListeAffichageMatiere, FichierCFG}, {ListeImpressionMatiere, FichierIMP}}},
      {KNoms1, {{ListeAffichageProf, FichierCFG}, {ListeImpressionProf, FichierIMP}}},
      {KNoms2,
       {{ListeAffichageMaitreDeStage, FichierCFG}, {ListeImpressionMaitreDeStage, FichierIMP}}},
      {KNoms3,
       {{ListeAffichageContactEntreprise, FichierCFG},
        {ListeImpressionContactEntreprise, FichierIMP}}},
      {KNoms4, {{ListeAffichageEntreprise, FichierCFG}, {ListeImpressionEntreprise, FichierIMP}}},
      {KNoms5, {{ListeAffichagePersonnel, FichierCFG}, {ListeImpressionPersonnel, FichierIMP}}},
      {KNoms6, {{ListeAffichageInspecteur, FichierCFG}, {ListeImpressionInspecteur, FichierIMP}}},
      {KNoms7, {{ListeAffichageGroupe, FichierCFG}, {ListeImpressionGroupe, FichierIMP}}},
      {KNoms8, {{ListeAffichageClasse, FichierCFG}, {ListeImpressionClasse, FichierIMP}}},
      {KNoms9, {{ListeAffichageResponsable, FichierCFG}, {ListeImpressionResponsable, FichierIMP}}},
      {KNoms10, {{ListeAffichageServiceSelection, FichierCFG}}},
      {KNoms11,
       {{ListeAffichageAbsenceEleve, FichierCFG}, {ListeImpressionAbsenceEleve, FichierIMP}}},
      {KNoms12,
       {{ListeAffichageEleve, FichierCFG},
        {ListeImpressionEleve, FichierIMP},
        {ListeImportationEleve, FichierCFG},
        {ListeImpressionElevesParCours, FichierIMP}}},
      {KNoms13, {{ListeImpressionGEleve, FichierIMP}}},
      {KNoms14, {{ListeImpressionCEleve, FichierIMP}}},
      {KNoms15, {{ListeImpressionPunitions, FichierIMP}}},
      {KNoms16, {{ListeImpressionSanctions, FichierIMP}}},
      {KNoms17, {{ListeImpressionPunitionsProgramme, FichierIMP}}},
      {KNoms18, {{ListeImpressionExclusionsProgramme, FichierIMP}}},
      {KNoms19, {{ListeImpressionAncienStage, FichierIMP}}},
      {KNoms20, {{ListeAffichageStagiaire, FichierCFG}, {ListeImpressionStagiaire, FichierIMP}}},
      {KNoms21, {{ListeAffichageDevoir, FichierCFG}, {ListeImpressionDevoir, FichierIMP}}},
  };
  return groupes;
}

using TypeTailles = std::array<int32_t, kNombreTaillesColonne>;

// The widths of the columns whose sizes matter; the others take a common row.
const std::map<std::string_view, TypeTailles>& TaillesParticulieres() {
  // The key is the full column name, so an entry holds in each list that takes the column: the row
  // of "ColEleveNAbsence" serves all four pupil lists. A key that matches no name raises no error;
  // the column meant simply gets the common widths.
  static const std::map<std::string_view, TypeTailles> tailles = {
      {"ColMatiereCouleur", {10, 10, 12, 12, 20, 24, 24, 24, 24, 24}},
      {"ColProfCiv", {27, 32, 32, 35, 50, 60, 60, 60, 60, 100}},
      {"ColGroupeNom", {120, 160, 90, 120, 150, 215, 220, 220, 220, 500}},
      {"ColClasseNom", {120, 130, 130, 107, 107, 130, 130, 130, 130, 300}},
      {"ColEleveNAbsence", {50, 50, 50, 50, 70, 70, 80, 80, 80, 100}},
      {"ColAbsenceEleveAouR", {17, 17, 17, 17, 17, 17, 17, 17, 17, 120}},
      {"ColProfesseurDuDevoir", {40, 50, 60, 90, 100, 120, 140, 140, 140, 140}},
  };
  return tailles;
}

// Gives the widths of one column by trying three cases in turn: rank 0, then a row of its own in
// TaillesParticulieres, then the common row. ARang must be below AGroupe.Noms.size(), as the span
// is indexed without a check.
TypeTailles TaillesColonne(const TypeGroupeColonnes& AGroupe, size_t ARang) {
  // The position decides and not the name, so whatever stands first in a group is treated as the
  // placeholder. A real column put there would lose its own widths.
  if (ARang == 0) {
    // The first column is a placeholder that only prints.
    const bool devoirs = AGroupe.Listes.front().Liste == ListeAffichageDevoir;
    // Nine zeros and one width in the last place. Only the group's first list is tested, so the
    // assignments' print list gets 16 too, while "ColMatiereBidon" gets 60. Putting
    // ListeImpressionDevoir first in its group would turn the 16 into 60 for both lists.
    return {0, 0, 0, 0, 0, 0, 0, 0, 0, devoirs ? 16 : 60};
  }
  // The views are compared by content, so it does not matter that the key and the group's name are
  // separate literals.
  const auto trouve = TaillesParticulieres().find(AGroupe.Noms[ARang]);
  if (trouve != TaillesParticulieres().end()) return trouve->second;
  // "ColMatiereCode", at rank 2 of the subjects, ends here with 80 first and 200 last;
  // "ColMatiereCouleur", at rank 1, has already left above with 10 and 24.
  return {80, 90, 100, 100, 110, 120, 120, 120, 120, 200};
}

// The full set of flags from which Attributs starts; exceptions are made by clearing bits, so a
// column without a rule of its own gets all four.
constexpr TypeAttributsColonne KTousAttributs =
    ColAutorise | ColVisible | ColEditable | ColSupprimable;

// Works out the flags of a column for one list, as the same column can differ between lists.
// "ColEleveVille" has all four flags in ListeAffichageEleve, but lacks ColVisible in
// ListeImportationEleve.
TypeAttributsColonne Attributs(TypeEnumereListe AListe, std::string_view ANom) {
  // The two pupil print lists are left out on purpose of this test's result: there the absence and
  // lateness columns keep all their flags.
  const bool eleves = AListe == ListeAffichageEleve || AListe == ListeImportationEleve;
  // Has to come before the import rule, which would otherwise give these two columns everything
  // but ColVisible instead of no flag. Their rows are still created with attributes 0, so Chercher
  // finds them and the ranks of the columns after them do not shift.
  if (eleves && (ANom == "ColEleveNAbsence" || ANom == "ColEleveNRetard")) return 0;
  // Four columns stay visible for an import. Names are compared whole, so "ColElevePrenom2" does
  // not count as "ColElevePrenom" and is hidden. Only the ColVisible bit is cleared; the other
  // three flags remain.
  if (AListe == ListeImportationEleve && ANom != "ColEleveNom" && ANom != "ColElevePrenom" &&
      ANom != "ColEleveNaissance" && ANom != "ColEleveClasse")
    return KTousAttributs & ~ColVisible;
  return KTousAttributs;
}

}  // namespace

// Turns the name of a service column into its position in KColonnesService by a walk from the
// start. The comparison is exact, case included.
int32_t NumeroColonneService(std::string_view ANomColonne) {
  for (size_t rang = 0; rang < std::size(KColonnesService); ++rang)
    if (KColonnesService[rang] == ANomColonne) return static_cast<int32_t>(rang);
  // An unknown name raises no error: it gives the placeholder's constant, and a caller that has to
  // detect it must test for that value.
  return ColServiceBidon;
}

// Declares the indexes only; the rows come from Construire, which Instance calls. The indexes thus
// exist before the first row is created, and a table made in another way has no rows until
// Construire is run on it.
TXiInfosColonne::TXiInfosColonne() {
  // Serves Chercher, which fills just these two fields in its key; a field added here would have
  // to be filled there too. The list is needed because a name alone is ambiguous: "ColEleveNom"
  // has four rows, one for each pupil list.
  FIndexListeNom = CreerIndex(true, {"Liste", "NomColonne"});
  // The rank needs the list beside it, since ranks start again at 0 in each list.
  FIndexListeRang = CreerIndex(false, {"Liste", "Rang"});
  // Many rows share each value here, as the kind of file is the same for all the columns of a
  // list.
  FIndexGenreFichier = CreerIndex(false, {"GenreFichier"});
}

// Gives the one shared table, filled on the first call. The static pointer owns it, so callers
// must not delete it.
TXiInfosColonne& TXiInfosColonne::Instance() {
  // A local static is initialised once even when several threads arrive together: the others wait
  // for the end, so none gets a half-filled table. If the filling throws, the static stays
  // uninitialised and the next call starts again.
  static const std::unique_ptr<TXiInfosColonne> instance = [] {
    auto table = CreerPossede<TXiInfosColonne>();
    // Done before the pointer is handed out. Construire does not test for rows already present, so
    // calling it again on the same table would try to create each of them a second time.
    table->Construire();
    return table;
  }();
  return *instance;
}

// Creates a row for each column of each list. Inside a group the columns form the outer loop and
// the lists the inner one, so the rows of its lists alternate: "ColMatiereBidon" for display, then
// for printing, then "ColMatiereCouleur" for display, and so on.
void TXiInfosColonne::Construire() {
  // Builds and stores one row. Both passes below go through it, so a row has the same content
  // rules whichever pass makes it.
  const auto ajouter = [this](const TypeGroupeColonnes& AGroupe, size_t ARang,
                              const TypeListeGroupe& AListe) {
    TypeInfosColonne infos;
    infos.GenreFichier = AListe.GenreFichier;
    infos.Liste = AListe.Liste;
    // The row gets a string of its own, made from the view on the constant name.
    infos.NomColonne = std::string(AGroupe.Noms[ARang]);
    infos.Attributs = Attributs(AListe.Liste, AGroupe.Noms[ARang]);
    // The rank is the position among the group's names and not a running count of rows, so a
    // column has the same rank in each list of its group: "ColProfNom" is 2 for display and for
    // printing.
    infos.Rang = static_cast<uint32_t>(ARang);
    const TypeTailles tailles = TaillesColonne(AGroupe, ARang);
    // std::copy checks no bounds, so infos.Taille must have room for kNombreTaillesColonne values.
    std::copy(tailles.begin(), tailles.end(), infos.Taille);
    Creer(infos);
  };
  for (const TypeGroupeColonnes& groupe : GroupesColonnes()) {
    // The pupils' list by course takes the pupil columns in a pass of its own.
    std::vector<TypeListeGroupe> apres;
    for (size_t rang = 0; rang < groupe.Noms.size(); ++rang)
      for (const TypeListeGroupe& liste : groupe.Listes) {
        // The only list taken out of the alternating order; it is recognised by its identifier,
        // wherever it stands in the group.
        if (liste.Liste == ListeImpressionElevesParCours) {
          // Kept once, on the first column. Without the rank test it would be added for each
          // column, and the second pass would create its rows that many times over.
          if (rang == 0) apres.push_back(liste);
          // Skips this list for the current column only; lists that follow it in the group would
          // still get their row.
          continue;
        }
        ajouter(groupe, rang, liste);
      }
    // Empty for the groups without that list, where the loop does nothing. For the pupils it adds
    // the rows after the last column of the three other lists, one column after the other with
    // ranks from 0.
    for (const TypeListeGroupe& liste : apres)
      for (size_t rang = 0; rang < groupe.Noms.size(); ++rang) ajouter(groupe, rang, liste);
  }
}

// Gives the number of the row of a column in a list, or 0 if there is none. A column is known only
// in the lists of its own group: "ColEleveNom" looked up in ListeImpressionGEleve gives 0, because
// that list has "ColGEleveNom" instead.
uint32_t TXiInfosColonne::Chercher(TypeEnumereListe AListe, const std::string& ANomColonne) {
  // Only the two fields named by FIndexListeNom are filled; the rest of the key plays no part in
  // this search.
  TypeInfosColonne cle;
  cle.Liste = AListe;
  cle.NomColonne = ANomColonne;
  const uint32_t numero = FIndexListeNom->ChercherNumero(cle);
  // 0 stands for no row, so it has to be ruled out before the number is used to read one.
  if (numero == 0) return 0;
  const TypeInfosColonne& trouve = Donnees(numero);
  // The row found is compared with the request once more, so a nonzero result means the same list
  // and exactly the same name, whatever the index itself takes as equal.
  return trouve.Liste == AListe && trouve.NomColonne == ANomColonne ? numero : 0;
}

}  // namespace calvane
