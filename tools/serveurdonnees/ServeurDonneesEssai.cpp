// A stand-in for the product's data server, for the tests of the programs that
// connect to it. It listens on a port of the system's choice on the loopback
// address, writes "PORT <n>" on its first output line, and serves each
// connection with the data server's side of the protocol: connection
// identifiers, host description, the three-step login under the configured
// user, the users download, then the pushes the command line asks for.
// It runs until it is killed.
//
// Options:
//   --utilisateur LOGIN, --mot-de-passe TEXTE   the login and its password (INV / empty)
//   --utilisateur-etendu LOGIN                  the extended login (SPR)
//   --mot-de-passe-etendu TEXTE                 its password (Secret)
//   --resultat-login N, --statut N              the login answer (0 / 0)
//   --version A.B.C.D                           the data server's version
//   --deconnexion CAUSE:DUREE                   pushed once the users are read
//   --identifiant-base TEXTE                    the published base's identifier (empty)
//   --base FICHIER, --entete TEXTE              the published base's image and header text
//   --base-demo                                 a small demonstration base made here by the
//                                               school base's writer, at the server program's
//                                               version (also the data server's, unless given);
//                                               "VERSION A.B.C.D" follows the port line; what
//                                               its clients change there, a client that
//                                               connects later loads
//   --base-demo-radar-et-deplacements           with it, the pupils' and parents' results
//                                               radar and the parents' booklet published,
//                                               and the teacher's lessons his to move
//   --base-demo-infos-medicales                 with it, the parents' medical tab published
//                                               with an allergy to tick
//   --base-demo-dossiers                        with it, the teachers' entries of their pupils'
//                                               school-life files carried out
//   --base-demo-vie-scolaire                    with it, the pupils' absences published to
//                                               the families, whose parents give their
//                                               reasons, the teachers' correspondence
//                                               book with a note to Léa's parents, a
//                                               memo about Léa for her teachers, and the
//                                               teachers sending pupils to the infirmary
//                                               from their call sheets
//   --base-demo-retards-parents                 with it, the pupils' lateness published to the
//                                               families too, whose parents give their
//                                               reasons ("Transport en commun" among them)
//   --base-demo-dispense                        with it, Léa exempted from maths on the
//                                               sixth Monday of the year, a whole date
//   --base-demo-menus-et-actualites             with it, the families' menus and news tabs
//                                               published, with this week's Monday lunch and
//                                               a news item for class 4A
//   --base-demo-questionnaires                  with the news, three questionnaires to 4A's
//                                               families: a free answer, a yes or no and a
//                                               choice among workshops
//   --base-demo-remplacement                    with it, the parents' replacements tab
//                                               published, with a lesson of week 30 replaced
//   --base-demo-creneaux-libres                 with it, the teachers' free-slots tab published
//   --base-demo-reservation-creneaux            with that tab, the teachers' profiles book the
//                                               free slots they find
//   --base-demo-modification-cours              with it, the teachers' profiles add teachers to
//                                               their lessons and write their memos
//   --base-demo-salles-cours                    rooms, DUPONT's lessons given in room 101,
//                                               room 102 taken on Mondays at 08:00, and the
//                                               teachers' profiles change their lessons' rooms
//   --base-demo-vacances                        the Christmas and winter holidays and
//                                               Armistice Day, which the timetables leave out
//   --base-demo-image-categorie DOSSIER         with the news, the news category's image kept as
//                                               its file in DOSSIER
//   --base-demo-qcm DOSSIER                     with it, the teacher's quiz "Fractions", its
//                                               content kept in DOSSIER
//   --base-demo-execution-qcm                   with the quizzes, his quiz "Fractions égales"
//                                               of three questions, run on 4A's French
//                                               assessment, open from today for a week, and
//                                               the pupils' quiz tab published
//   --base-demo-qcm-corrige-par-question        with that run, his quiz "Nombres décimaux"
//                                               (a single choice, a matching, a number) run
//                                               on 4A's maths assessment, limited to half an
//                                               hour, without going back, corrected after
//                                               each answer
//   --base-demo-horloge-qcm FICHIER             with the quizzes, the pupils' runs opened,
//                                               started and limited by the system's time
//                                               moved on by the minutes that FICHIER holds
//                                               when an entry comes (none when it is missing)
//   --base-demo-editeurs-qcm DOSSIER            with the quizzes, the publishers' quiz files of
//                                               DOSSIER installed as their quizzes
//   --base-demo-courriers DOSSIER               with it, two letter templates of the families,
//                                               the first one's file kept in DOSSIER, the
//                                               second one's missing, and a letter sent from
//                                               the first, its file kept in DOSSIER
//   --base-demo-deux-eleves                     with it, a second pupil of 4A, Tom BERNARD
//                                               (login tom.bernard, password Demo6), with
//                                               an 18 in the maths assessment, the absence
//                                               motive "Malade", and a second teacher,
//                                               Claire MOREAU (claire.moreau, Demo7), with
//                                               DUPONT's rights and none of his services or
//                                               lessons
//   --base-demo-deuxieme-trimestre              with it, 4A's second- and third-term settings
//                                               (not published) and Léa's second-term maths
//                                               and French grades and appraisals
//   --base-demo-deux-enfants                    with it, a second child of Léa's father, Jules
//                                               PETIT of 4A (login jules.petit, password
//                                               Demo9), with a 9 in the maths assessment
//   --base-demo-moyenne-accueil                 with it, the home page's last grades published
//                                               with the class mean, and Hugo MARTIN, of no
//                                               class, with a 5 in the maths assessment
//   --base-demo-saisie-coordonnees              with it, the parents let change their contact
//                                               details on their personal page, not their
//                                               consents
//   --base-demo-suivi-pluriannuel               with it, the multi-year follow-up tab
//                                               published to the families and the teachers,
//                                               with Léa's maths averages of last year
//   --base-demo-competences-historiques         with it, the teachers' competence grid
//                                               published, with Léa's competence evaluations
//                                               of last year in maths and in physics
//   --base-demo-rencontres                      with it, the meeting tabs published to the
//                                               parents and the teachers, with an evening
//                                               where Léa's father meets her teacher at 17:20
//   --base-demo-autres-rencontres               with --base-demo-rencontres, two more
//                                               evenings: one in June taking wishes, one whose
//                                               wishes closed before the year
//   --base-demo-orientations                    with it, the parents' orientation-choices
//                                               tab published, 4EME leading to 2GT and CAP
//   --base-demo-stage-historique                with it, class 3B, whose only pupil, Paul
//                                               ROUX, has an internship of last year only
//   --base-demo-brevet                          with it, class 3C of the final year: Hugo ROCHE
//                                               sits the exam, Marc BLANC teaches him maths
//   --base-demo-livret-filiere                  with the exam's class, Hugo's stream booklet:
//                                               two maths items that BLANC evaluates
//   --base-demo-livret-lycee                    with the exam's class, class 1S: Inès GARNIER
//                                               (login ines.garnier, password Demo13) of the
//                                               preset stream "1ère S", taught by Sophie
//                                               LAMBERT (sophie.lambert, Demo14), her mother
//                                               Nadia (nadia.garnier, Demo15)
//   --base-demo-entreprise                      with it, the company of Léa's internship,
//                                               "Librairie du Centre", with her tutor Marc
//                                               LEROY (login marc.leroy, password Demo8), and
//                                               the companies' internship and company tabs
//                                               published
//   --base-demo-autre-entreprise                with it, a second internship of Léa's, at
//                                               "Garage des Tilleuls" under Sophie GIRARD
//                                               (login sophie.girard, password Demo13),
//                                               whose appraisal it holds
//   --base-demo-academie                        with it, the mathematics inspector Hélène
//                                               VIDAL (login helene.vidal, password Demo11),
//                                               who inspects DUPONT and not Luc FABRE, and
//                                               the inspectors' timetable and homework-book
//                                               tabs published
//   --base-demo-cours-sans-service              with it, DUPONT's Tuesday French lesson of
//                                               4A, with no teaching service yet
//   --base-demo-appel-jours-avant N             the teachers call the roll of their lessons of
//                                               the N working days before today as well
//   --base-demo-pieces-jointes KO               with it, the teachers may attach documents
//                                               of up to KO kilobytes to the homework book
//   --base-demo-sans-pieces-jointes             with it, the teachers may attach none
//   --base-demo-carnet-restreint                with it, the teachers may neither write to
//                                               the parents in the correspondence book nor
//                                               enter its defects, the staff not the defects
//   --base-demo-personnel-sans-creneaux         with it, the staff may not search the free
//                                               slots
//   --base-demo-professeurs-restreints          with it, the teachers may not mark absences at
//                                               the roll call nor choose their support groups'
//                                               pupils, and move their lessons in the current
//                                               week and the next only; BLANC's document of the
//                                               homework book, his file of Léa and his detached
//                                               homework-book entry, all 900
//   --base-demo-documents-joints DOSSIER        with it, the files of the documents attached to
//                                               the homework book kept in DOSSIER
//   --base-demo-cahier-detache                  with it, DUPONT's maths entry of 4A of week 18
//                                               detached from its lesson
//   --base-demo-violations                      with it, the stored violations switched on,
//                                               their record made from the timetable
//   --parametres FICHIER                        the user parameters sent with it
//   --taille-annoncee N, --echec-bloc N         a wrong announced size, a failing chunk
//   --bloc-trop-long                            chunks longer than asked
//   --notifications-pendant-chargement N        N modification commands pushed when the
//                                               first stream transfer is asked
//   --journal FICHIER                           one line per request served
//   --exception-service CLASSE:MESSAGE          raised by every journalled invocation
//   --fichiers-externes DOSSIER                 the external files served, one per Ident;
//                                               without it, or for an Ident it lacks, the
//                                               demonstration base's own files
//   --bout-corrompu K                           the chunk at K x 65,536 of every external
//                                               file comes with its first byte changed
//   --retard-reponses MS                        each answer to an order of the logged-in
//                                               session is written MS milliseconds late
//   --reponse-saisie JSON                       each web entry is answered with JSON, pushed
//                                               after its call as a notification of the base
//   --echange-proxies-vide                      the proxy exchange hands out no service, no
//                                               annex-data manager and no event
//   --hostile NOM                               the client mistreated (ModesHostilesEssai.h):
//                                               a cut frame, a huge length, a wrong version or
//                                               format, bytes that do not inflate, a silent
//                                               peer, a connection cut while the base is asked,
//                                               a failed users download; journalled "HOSTILE NOM"
//   --base-demo-operations-annee                with it, the year move, the year change and the
//                                               grid conversion run on the base when a client
//                                               calls them, each lesson taught on the weeks it
//                                               is placed on, the year opening on a Monday,
//                                               and DUPONT has a history lesson in week 3
//                                               only; the parameter blocks' changes
//                                               then the rows they make are pushed after the
//                                               answer
//
// Each pushed command is a network notification holding one creation command
// of the datum "ELEVE", of Ident 1 to N in push order, journalled
// "NOTIFICATIONS N" once pushed.
//
// The proxy exchange hands out the published base, whose list holds the web
// server's service to the data server. Every service invocation is journalled as
// "SERVICE {guid} METHODE slot", followed by the method's name when the interface
// is known here, then by "AUTORISATIONS n" when the order carries special
// authorisations. A call on the published list of a service of the demonstration
// base is run by that service, the rows it changed pushed after its answer, and
// journalled "BASE" and their count, or "BASE REFUSE" when it raised (the
// establishments' calls "ETABLISSEMENT" instead of "BASE"); any other is answered
// with an empty result. The order
// that signals the unloading of a base is journalled as "DECHARGEMENT BASE"; each
// request for a chunk of an external file as "TELECHARGEMENT FICHIER EXTERNE". The answer to a
// web entry travels as a network notification holding one notification command of the
// base's entry notifier, journalled "REPONSE SAISIE" once pushed. A web entry's line is followed
// by "SAISIE GENRE" and its write genre, then by "SAISIE FICHIERS" and each file it carries
// ("identifier:size") when it carries any. A roll call (genre 6), a lesson's homework (genre 5),
// grades (1), report-card, transcript and general appraisals (3, 2, 4), a report card's and a
// class council's appraisals (20, 27), an evaluation's levels (19), competences (15), a user's
// details (11), a medical entry (13), a parent's reason for an absence (29), a staff member's
// agenda event (28), a follow-up of an absence or lateness (26), a punishment session's state
// (25), a note of the correspondence book (30), a reader's answer to a news item or its read
// state, from the news tab (7) or the home page (31), a parent's orientation requests (8), a
// teacher's or a parent's unavailabilities (37) and wishes (39) for a meeting session, a
// teacher's quiz made, changed or deleted (35), his new login (10), a teacher's or a tutor's
// end-of-internship appraisal (14) and a tutor's company details (22) are carried out on the
// demonstration base: their changes are pushed before their answer and journalled with their
// word ("APPEL", "CAHIER DE TEXTES", "NOTES", "APPRECIATIONS", "APPRECIATIONS RELEVE",
// "APPRECIATIONS GENERALES", ..., "VIE SCOLAIRE", "AGENDA", "SUIVIS", "PUNITIONS", "CARNET",
// "ACTUALITES", "ACCUEIL", "ORIENTATIONS", "RENCONTRE INDISPONIBILITES", "RENCONTRE
// DESIDERATA", "EXERCICE", "IDENTIFIANT", "STAGE", "ENTREPRISE") and their count, or that word
// and "REFUSE" when the entry does not read; a refusal whose reason the data server tells its
// user (a login already used) answers with it.

#include <algorithm>
#include <boost/json.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "application/bases/I_ServiceBasePubliee.h"
#include "application/telechargement/UtilitairesTransfertBase.h"
#include "application/transferts/CommandesTransfertFlux.h"
#include "foundation/basestockee/CommandeModification.h"
#include "foundation/basestockee/CommandeNotification.h"
#include "foundation/erreurs/Erreur.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/temps/CustomTime.h"
#include "platform/essai/ServeurEssai.h"
#include "platform/processus/SignauxArret.h"
#include "schooldata/etablissements/ServiceEtablissement.h"
#include "schooldata/parametres/ServiceParametresTachesAuto.h"
#include "services/fichiers/OrdreTelechargementFichierExterne.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/scolaire/I_NotifieurCSSaisieTrelvix.h"
#include "shared/communication/EntiersCanal.h"
#include "shared/communication/InterlocuteurDistant.h"
#include "tools/serveurdonnees/ActualitesDemoEssai.h"
#include "tools/serveurdonnees/AgendaDemoEssai.h"
#include "tools/serveurdonnees/AppelDemoEssai.h"
#include "tools/serveurdonnees/AppreciationFinDeStageDemoEssai.h"
#include "tools/serveurdonnees/AppreciationsBrevetDemoEssai.h"
#include "tools/serveurdonnees/AppreciationsDemoEssai.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/CahierDeTextesDemoEssai.h"
#include "tools/serveurdonnees/CarnetCorrespondanceDemoEssai.h"
#include "tools/serveurdonnees/CompetencesDemoEssai.h"
#include "tools/serveurdonnees/CoursDemoEssai.h"
#include "tools/serveurdonnees/CreneauxLibresDemoEssai.h"
#include "tools/serveurdonnees/DemandesOrientationDemoEssai.h"
#include "tools/serveurdonnees/DossiersDemoEssai.h"
#include "tools/serveurdonnees/ElevesGAEVDemoEssai.h"
#include "tools/serveurdonnees/EnregistrementsServeurDonneesEssai.h"
#include "tools/serveurdonnees/EvaluationsDemoEssai.h"
#include "tools/serveurdonnees/ExecuteurPrincipal.h"
#include "tools/serveurdonnees/FluxServeurDonneesEssai.h"
#include "tools/serveurdonnees/IdentifiantDemoEssai.h"
#include "tools/serveurdonnees/InformationsDemoEssai.h"
#include "tools/serveurdonnees/InfosEntrepriseDemoEssai.h"
#include "tools/serveurdonnees/InfosMedicalesDemoEssai.h"
#include "tools/serveurdonnees/ListesServicesEssai.h"
#include "tools/serveurdonnees/LivretScolaireDemoEssai.h"
#include "tools/serveurdonnees/ModesHostilesEssai.h"
#include "tools/serveurdonnees/MotDePasseDemoEssai.h"
#include "tools/serveurdonnees/MotifsParentsDemoEssai.h"
#include "tools/serveurdonnees/NotesDemoEssai.h"
#include "tools/serveurdonnees/ProgressionsDemoEssai.h"
#include "tools/serveurdonnees/PunitionsDemoEssai.h"
#include "tools/serveurdonnees/QCMDemoEssai.h"
#include "tools/serveurdonnees/QCMReponsesDemoEssai.h"
#include "tools/serveurdonnees/RattachementCDTDemoEssai.h"
#include "tools/serveurdonnees/RefusSaisieDemoEssai.h"
#include "tools/serveurdonnees/RencontreDesiderataDemoEssai.h"
#include "tools/serveurdonnees/RencontreIndisponibilitesDemoEssai.h"
#include "tools/serveurdonnees/SuivisAbsenceRetardDemoEssai.h"
#include "transport/communication/EnvoiHost.h"
#include "transport/communication/TypesCommunication.h"
#include "transport/ordres/OrdreReseau.h"
#include "transport/ordres/OrdresBaseUtilisateurs.h"
#include "transport/tests/PairEssai.h"
#include "web/saisie/I_ServiceTrelvix.h"
namespace calvane {
namespace {

using essai::Octets;

constexpr int32_t kConnexion = 5;
constexpr uint32_t kServeurDonnees = 77;

struct TScenario {
  // The server logs in as the guest, with the super-user as its extended login.
  std::string Utilisateur = "INV";
  std::string MotDePasse;
  std::string UtilisateurEtendu = "SPR";
  std::string MotDePasseEtendu = "Secret";
  std::string Journal;
  uint8_t ResultatLogin = 0;
  uint8_t Statut = 0;
  TypeVersion Version;
  // The identifier of the published base that the host description gives.
  std::string IdentifiantBase;
  // Built on the main thread: interfaced objects live there only.
  Octets ReponseUtilisateurs;
  // The answer to the users download that follows the login, a failure in that hostile mode.
  Octets ReponseUtilisateursSession;
  essai::TypeModeHostile Hostile = essai::TypeModeHostile::Aucun;
  std::string NomHostile;
  bool AvecDeconnexion = false;
  uint8_t CauseDeconnexion = 0;
  double DureeDeconnexion = 0;
  // The orders pushed when the first stream transfer is asked, built on the main thread.
  std::vector<Octets> Notifications;
  // How late the session's answers are written.
  std::chrono::milliseconds RetardReponses{0};
  // The demonstration's session lasts as long as its client: no silence ends it.
  bool SessionSansDelai = false;
};

// The pupils' datum of the pushed commands: only its name is written.
class TDonneeNotifieeEssai final : public TCustomRuzDonnee {
  CALVANE_CLASSE(TDonneeNotifieeEssai, TCustomRuzDonnee)

 public:
  TDonneeNotifieeEssai() : TCustomRuzDonnee("ELEVE") {}

 protected:
  void LireEntete(IFormatter&, TRef<IErreur>&) override {}
  void LireDonnees(IFormatter&, TRef<IErreur>&) override {}
  void EcrireEntete(IFormatter&, TRef<IErreur>&) override {}
  void EcrireDonnees(IFormatter&, TRef<IErreur>&) override {}
};

Octets OctetsDe(TMemoryStream& AFlux);

// Orders of the stream transfers run on the main thread, where objects live.
TExecuteurPrincipal<std::optional<Octets>>* GExecuteur = nullptr;

bool EstOrdreFlux(const std::string& ANom) {
  return ANom == "TCOMMANDEDEMANDERINFOSFLUX" || ANom == "TCOMMANDEDEMANDERFLUX" ||
         ANom == "TCOMMANDEENVOYERINFOSFLUX" || ANom == "TCOMMANDEENVOYERFLUX" ||
         ANom == "TCOMMANDESIGNALERTRANSFERTFLUXTERMINE";
}

constexpr const char* kOrdreInvocation = "TORDREINVOCATIONSERVICE";

// Where the invocations are journalled; none when empty.
std::string GJournalInvocations;
// The file of the minutes the quiz runs' clock is ahead of the system's; none when empty.
std::string GHorlogeQCM;
// The proxy exchange answers empty.
bool GEchangeProxiesVide = false;
// The data server's answer to each web entry; none when empty.
std::string GReponseSaisie;
// The orders that the connection pushes once the current invocation is answered, made on the
// main thread while the connection's thread waits for it.
std::vector<Octets> GNotificationsAPousser;

// The network notification that carries one call of the base's entry notifier.
Octets NotificationReponseSaisie(std::vector<uint8_t> AParametres);
// "CLASSE:message" raised by every journalled invocation; none when empty.
std::string GExceptionInvocations;

Octets OrdreNotifications(Octets APaquet);

// A pupil's quiz answer on the clock of the runs, which a browser case moves on past a run's
// time limit while the programs run.
TResultatSaisieDemo AppliquerQCMReponsesHorlogeDemo(const boost::json::object& ARacine) {
  if (GHorlogeQCM.empty()) return AppliquerQCMReponsesDemo(ARacine);
  double minutes = 0;
  std::ifstream(GHorlogeQCM) >> minutes;
  return AppliquerQCMReponsesDemo(
      ARacine, [minutes] { return TUtilitaireDateTime::Maintenant() + minutes / 1440.0; });
}

// The web entries carried out on the demonstration base, with the word of their journal lines.
struct TSaisieDemo {
  int64_t Genre;
  const char* Journal;
  std::optional<std::vector<Octets>> (*Appliquer)(const boost::json::object&);
  // An entry whose refusals the data server explains, in place of the one above.
  TResultatSaisieDemo (*AppliquerAvecRaisons)(const boost::json::object&) = nullptr;
  // An entry that takes the files it carries along.
  std::optional<std::vector<Octets>> (*AppliquerAvecFichiers)(const boost::json::object&,
                                                              const TFichiersSaisieDemo&) = nullptr;
};
constexpr TSaisieDemo KSaisiesDemo[] = {
    {6, "APPEL", AppliquerAppelDemo},
    {5, "CAHIER DE TEXTES", nullptr, nullptr, AppliquerCahierDeTextesDocumentsDemo},
    {23, "PROGRESSIONS", AppliquerProgressionsDemo},
    {42, "RATTACHEMENT CAHIER DE TEXTES", AppliquerRattachementCDTDemo},
    {1, "NOTES", AppliquerNotesDemo},
    {3, "APPRECIATIONS", AppliquerAppreciationsDemo},
    {2, "APPRECIATIONS RELEVE", AppliquerAppreciationsReleveDemo},
    {4, "APPRECIATIONS GENERALES", AppliquerAppreciationsGeneralesDemo},
    // The report card's general appraisals of a pupil are those of the general appraisals' tab.
    {20, "BULLETIN", AppliquerAppreciationsGeneralesDemo},
    // The council's appraisal of a service for the class is the report card's.
    {27, "CONSEIL DE CLASSE", AppliquerAppreciationsDemo},
    {11, "INFORMATIONS", AppliquerInformationsDemo},
    {13, "INFOS MEDICALES", AppliquerInfosMedicalesDemo},
    {24, "DOSSIERS", AppliquerDossiersDemo},
    {29, "VIE SCOLAIRE", AppliquerMotifParentDemo},
    {19, "EVALUATIONS", AppliquerEvaluationsDemo},
    {15, "COMPETENCES", AppliquerCompetencesDemo},
    {28, "AGENDA", AppliquerAgendaDemo},
    {26, "SUIVIS", AppliquerSuivisAbsenceRetardDemo},
    {25, "PUNITIONS", AppliquerPunitionsDemo},
    {30, "CARNET", AppliquerCarnetCorrespondanceDemo},
    {36, "QCM REPONSES", nullptr, AppliquerQCMReponsesHorlogeDemo},
    {7, "ACTUALITES", AppliquerActualiteDemo},
    {31, "ACCUEIL", AppliquerActualiteDemo},
    {8, "ORIENTATIONS", AppliquerDemandesOrientationDemo},
    {37, "RENCONTRE INDISPONIBILITES", AppliquerRencontreIndisponibilitesDemo},
    {39, "RENCONTRE DESIDERATA", AppliquerRencontreDesiderataDemo},
    {34, "LIVRET SCOLAIRE", AppliquerLivretScolaireDemo},
    {21, "FICHE BREVET", AppliquerFicheBrevetDemo},
    {18, "APPRECIATIONS BREVET", AppliquerAppreciationsBrevetDemo},
    {35, "EXERCICE", AppliquerQCMDemo},
    {10, "IDENTIFIANT", AppliquerIdentifiantDemo},
    {14, "STAGE", AppliquerAppreciationFinDeStageDemo},
    {22, "ENTREPRISE", AppliquerInfosEntrepriseDemo},
    {41, "COURS", nullptr, AppliquerCoursDemo},
    {43, "ELEVES GAEV", nullptr, AppliquerElevesGAEVDemo},
    {38, "CRENEAUX LIBRES", nullptr, AppliquerCreneauxLibresDemo}};

// An entry of those on the demonstration base: its changes go to the clients before its answer,
// which reports a refusal when the entry does not read; empty for any other entry.
std::string AppliquerSaisieDemo(const TSaisieEssai& ASaisie, std::string& ALigne) {
  const TSaisieDemo* saisie = nullptr;
  for (const TSaisieDemo& candidate : KSaisiesDemo)
    if (candidate.Genre == ASaisie.Genre) saisie = &candidate;
  if (!saisie) return {};
  std::optional<std::vector<Octets>> commandes;
  boost::json::array raisons;
  // Only the parameter changes of this entry are told with it.
  CommandesParametresDemo();
  try {
    if (ASaisie.Racine && saisie->AppliquerAvecRaisons) {
      TResultatSaisieDemo resultat = saisie->AppliquerAvecRaisons(*ASaisie.Racine);
      commandes = std::move(resultat.Commandes);
      raisons = std::move(resultat.MessagesErreur);
      for (Octets& commande : resultat.CommandesDuRefus)
        GNotificationsAPousser.push_back(OrdreNotifications(std::move(commande)));
    } else if (ASaisie.Racine) {
      commandes = saisie->AppliquerAvecFichiers
                      ? saisie->AppliquerAvecFichiers(*ASaisie.Racine, ASaisie.ContenusFichiers)
                      : saisie->Appliquer(*ASaisie.Racine);
    }
  } catch (const ERefusSaisieDemo& refus) {
    raisons.emplace_back(refus.Message());
  } catch (const std::exception& erreur) {
    ALigne += "\n" + std::string(saisie->Journal) + " ECHEC " + erreur.what();
  }
  if (!commandes) {
    ALigne += "\n" + std::string(saisie->Journal) + " REFUSE";
    // A refusal with its reasons tells them to the user.
    if (raisons.empty()) return R"({"Erreur_Saisie":true,"Reponse":{}})";
    return boost::json::serialize(boost::json::object{{"Erreur_Saisie", true},
                                                      {"Messages_Erreur", std::move(raisons)},
                                                      {"Reponse", boost::json::object{}}});
  }
  for (const Octets& commande : CommandesParametresDemo())
    GNotificationsAPousser.push_back(OrdreNotifications(commande));
  for (const Octets& commande : *commandes)
    GNotificationsAPousser.push_back(OrdreNotifications(commande));
  ALigne += "\n" + std::string(saisie->Journal) + " " + std::to_string(commandes->size());
  return R"({"Reponse":{}})";
}

// Journals the service and method of an invocation record, with the order's special
// authorisations, and runs it on the demonstration base's services when they answer it, or else
// answers it with an empty result; a record whose header does not hold together is journalled
// as such.
std::vector<uint8_t> RepondreInvocation(const std::vector<uint8_t>& ARequete,
                                        uint32_t AAutorisations) {
  // The proxy exchange and the published base are answered by the stand-in's lists.
  if (std::optional<std::vector<uint8_t>> reponse =
          RepondreListesServicesEssai(ARequete, GEchangeProxiesVide))
    return *reponse;
  TGUID liste, service;
  int32_t methode = 0;
  std::string ligne = "SERVICE incorrect";
  std::string reponseDemo;
  std::optional<TSaisieEssai> saisie;
  if (LireEnteteRequete(ARequete, liste, service, methode)) {
    ligne = "SERVICE " + service.Texte() + " METHODE " + std::to_string(methode);
    const TTableServiceInvocable* table = TRegistreInterfacesInvocables::Trouver(service);
    if (table && methode >= 0 && static_cast<size_t>(methode) < table->Methodes.size())
      ligne += " " + table->Methodes[static_cast<size_t>(methode)].Nom;
    if (AAutorisations != 0) ligne += "\nAUTORISATIONS " + std::to_string(AAutorisations);
    if (std::optional<TAppelServiceDemo> appel =
            GExceptionInvocations.empty() ? AppliquerServiceBaseDemo(ARequete) : std::nullopt) {
      if (appel->Commandes)
        for (const Octets& commande : *appel->Commandes)
          GNotificationsAPousser.push_back(OrdreNotifications(commande));
      // The establishments' calls keep a word of their own.
      ligne += service == IServiceEtablissement::IID ? "\nETABLISSEMENT " : "\nBASE ";
      ligne += !appel->Reussi     ? std::string("REFUSE")
               : appel->Commandes ? std::to_string(appel->Commandes->size())
                                  : std::string("NON DIFFUSEE");
      if (!GJournalInvocations.empty())
        std::ofstream(GJournalInvocations, std::ios::app) << ligne << '\n';
      return appel->Reponse;
    }
    saisie = LireSaisieEssai(ARequete);
    if (saisie && saisie->Recuperation) {
      ligne += "\nRECUPERATION MOT DE PASSE";
      std::optional<Octets> commandes =
          saisie->Racine ? AppliquerRecuperationMotDePasseDemo(*saisie->Racine) : std::nullopt;
      if (commandes) {
        GNotificationsAPousser.push_back(OrdreNotifications(std::move(*commandes)));
        ligne += "\nMOT DE PASSE MODIFIE";
      }
      // The web server tells the browser whether the new password was taken.
      reponseDemo = commandes ? R"({"echec":false})" : R"({"echec":true})";
    } else if (saisie && saisie->Genre) {
      ligne += "\nSAISIE GENRE " + std::to_string(*saisie->Genre);
      // The files an entry takes along, as the data server receives them.
      if (!saisie->Fichiers.empty()) {
        ligne += "\nSAISIE FICHIERS";
        for (const auto& [identifiant, taille] : saisie->Fichiers)
          ligne += " " + identifiant + ":" + std::to_string(taille);
      }
      reponseDemo = AppliquerSaisieDemo(*saisie, ligne);
      if (std::optional<Octets> commandes =
              saisie->Racine ? AppliquerMotDePasseDemo(*saisie->Racine, *saisie->Genre)
                             : std::nullopt) {
        GNotificationsAPousser.push_back(OrdreNotifications(std::move(*commandes)));
        ligne += "\nMOT DE PASSE MODIFIE";
        // The password entry waits for its answer like any other: the page says it is done.
        reponseDemo = R"({"Reponse":{}})";
      } else if (EstSaisieMotDePasseDemo(*saisie->Genre)) {
        ligne += "\nMOT DE PASSE REFUSE";
        reponseDemo = R"({"Erreur_Saisie":true,"Reponse":{}})";
      }
    }
  }
  if (!GJournalInvocations.empty()) {
    std::ofstream journal(GJournalInvocations, std::ios::app);
    journal << ligne << '\n';
  }
  if (!GExceptionInvocations.empty()) return ReponseExceptionEssai(GExceptionInvocations);
  const std::string& reponseSaisie = GReponseSaisie.empty() ? reponseDemo : GReponseSaisie;
  if (!reponseSaisie.empty() && saisie)
    GNotificationsAPousser.push_back(
        NotificationReponseSaisie(ParametresReponseSaisieEssai(*saisie, reponseSaisie)));
  // An entry's answer carries back what its parameters return (the files' dictionary).
  const std::vector<uint8_t> retour = saisie ? saisie->ParametresRetour : std::vector<uint8_t>();
  std::vector<uint8_t> reponse;
  EcrireEntierCanal(reponse, static_cast<uint32_t>(retour.size()));
  reponse.insert(reponse.end(), {0, 0, 0, 0});
  reponse.insert(reponse.end(), retour.begin(), retour.end());
  return reponse;
}

// Main thread: reads the order of the envelope, runs it (a stream transfer on the registered
// flux manager, an invocation on the journal) and answers its reply part (none for an
// invocation sent without waiting); a failure travels as the reply's error.
std::optional<Octets> ExecuterOrdre(const Octets& AEnveloppe) {
  constexpr size_t kEntete = 277;
  TMemoryStream flux(std::string_view(reinterpret_cast<const char*>(AEnveloppe.data()) + kEntete,
                                      AEnveloppe.size() - kEntete));
  TBinaryFormatter formateur(flux);
  uint8_t reponseAttendue = 0;
  formateur.LireBoolean(reponseAttendue);
  std::unique_ptr<TOrdreReseau> ordre =
      formateur.LireInstance<TOrdreReseau>(TFSModeRequete::Format());
  if (!ordre) throw Exception("Ordre absent");
  auto* invocation = dynamic_cast<TOrdreInvocationService*>(ordre.get());
  try {
    // The special authorisations the order came with.
    const uint32_t autorisations = essai::Lire32(AEnveloppe.data() + 265);
    if (invocation)
      invocation->FAiguillage = [autorisations](const std::vector<uint8_t>& ARequete) {
        return RepondreInvocation(ARequete, autorisations);
      };
    if (auto* fin = dynamic_cast<TCommandeSignalerTransfertFluxTermine*>(ordre.get())) {
      // The manager is told whether the client succeeded.
      fin->FInfosFinales = TSingletonDictionnaireExtensions::Extension<IGestionnaireTransfertFlux>()
                               ->TerminerTransfert(fin->IdentTransfert, fin->Drapeau);
    } else {
      ordre->Traiter();
    }
  } catch (const std::exception& e) {
    ordre->FResultat = Creer<TErreur>(e.what());
  }
  // A call made without waiting gets no answer.
  if (invocation && !reponseAttendue) return std::nullopt;
  TMemoryStream reponse;
  TBinaryFormatter ecrivain(reponse);
  ecrivain.EcrireObjet(static_cast<IFSModeReponse*>(ordre.get()), TFSModeReponse::Format());
  return OctetsDe(reponse);
}

// The folder of the external files the stand-in serves, one file per Ident; empty for none.
std::string GDossierFichiersExternes;
// The chunk whose first byte is changed in every answer; -1 for none.
int64_t GBoutCorrompu = -1;

// The bytes of the external file of Ident AIdent: the served folder's file of that name, else the
// demonstration base's own file of that Ident (its quiz's content, its letters' files).
std::optional<std::string> FichierExterneServi(uint32_t AIdent) {
  if (!GDossierFichiersExternes.empty()) {
    std::ifstream fichier(GDossierFichiersExternes + "/" + std::to_string(AIdent),
                          std::ios::binary);
    if (fichier) return std::string{std::istreambuf_iterator<char>(fichier), {}};
  }
  return FichierExterneDemo(AIdent);
}

// Answers a request for a chunk of an external file: the bytes from the position asked for, or
// "no such file".
Octets RepondreTelechargement(const Octets& AEnveloppe) {
  constexpr size_t kEntete = 277;
  TMemoryStream flux(std::string_view(reinterpret_cast<const char*>(AEnveloppe.data()) + kEntete,
                                      AEnveloppe.size() - kEntete));
  TBinaryFormatter formateur(flux);
  uint8_t reponseAttendue = 0;
  formateur.LireBoolean(reponseAttendue);
  std::unique_ptr<TOrdreReseau> ordre =
      formateur.LireInstance<TOrdreReseau>(TFSModeRequete::Format());
  auto* telechargement = dynamic_cast<TOrdreTelechargementFichierExterne*>(ordre.get());
  if (!telechargement) throw Exception("Ordre de téléchargement illisible");
  const std::optional<std::string> contenu = FichierExterneServi(telechargement->FIdentFichier);
  if (!contenu) {
    telechargement->FCompteRendu = CRFEX_FichierInexistant;
  } else {
    const std::string& octets = *contenu;
    const auto debut = static_cast<size_t>(std::max<int64_t>(telechargement->FPosition, 0));
    if (debut < octets.size()) {
      const size_t taille =
          std::min(octets.size() - debut,
                   static_cast<size_t>(std::max<int64_t>(telechargement->FTailleATelecharger, 0)));
      telechargement->FFlux.assign(octets.begin() + static_cast<std::ptrdiff_t>(debut),
                                   octets.begin() + static_cast<std::ptrdiff_t>(debut + taille));
      if (GBoutCorrompu >= 0 && static_cast<int64_t>(debut) == GBoutCorrompu * 0x10000 &&
          !telechargement->FFlux.empty())
        telechargement->FFlux.front() ^= 0xFF;
    }
  }
  TMemoryStream reponse;
  TBinaryFormatter ecrivain(reponse);
  ecrivain.EcrireObjet(static_cast<IFSModeReponse*>(telechargement), TFSModeReponse::Format());
  return OctetsDe(reponse);
}

std::string Minuscules(std::string ATexte) {
  for (char& c : ATexte)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ATexte;
}

Octets ChaineCourte60(const std::string& ATexte) {
  Octets octets = {static_cast<uint8_t>(ATexte.size()), 0};
  for (size_t i = 0; i < 60; ++i) {
    octets.push_back(i < ATexte.size() ? static_cast<uint8_t>(ATexte[i]) : 0);
    octets.push_back(0);
  }
  return octets;
}

Octets OctetsDe(TMemoryStream& AFlux) {
  const std::string_view octets = AFlux.Octets();
  return Octets(octets.begin(), octets.end());
}

Octets DescriptionServeur(const TScenario& AScenario) {
  TEnvoiHostServeur hote;
  hote.FGenreProduit = PQS_CALVANE;
  hote.FGenreProcess = TypeGenreProcess::GP_Serveur;
  hote.FNomApplication = "Serveur";
  hote.FNomFichier = "Base";
  hote.FIdentServeurDonnees = kServeurDonnees;
  hote.FVersion = AScenario.Version;
  hote.FIdentifiantBase = AScenario.IdentifiantBase;
  return hote.Serialiser(TypeVersionHostServeur::VHS_HostServeur);
}

// The order that pushes one packet of commands: the reply-wanted flag (none), then the order in
// request mode.
Octets OrdreNotifications(Octets APaquet) {
  TRef<TNotificationsReseau> ordre = Creer<TNotificationsReseau>();
  TypeCommandeSerialisee serialisee;
  serialisee.Flux = std::move(APaquet);
  serialisee.Actions.Inclure(TypeActionCommandeSerialisee::ACS_DiffusionClient);
  ordre->FCommandes.push_back(std::move(serialisee));
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  formateur.EcrireBoolean(false);
  formateur.EcrireObjet(static_cast<IFSModeRequete*>(ordre.get()), TFSModeRequete::Format());
  return essai::EnveloppeOrdre(kConnexion, 2, "TNOTIFICATIONSRESEAU", 0,
                               kInterlocuteurServeurDonnees, OctetsDe(flux));
}

// N network notifications, each one creation command of Ident 1 to N, as the orders that
// carry them: the reply-wanted flag (none), then the order in request mode.
std::vector<Octets> Notifications(int32_t ANombre) {
  const auto donnee = CreerPossede<TDonneeNotifieeEssai>();
  std::vector<Octets> ordres;
  for (int32_t ident = 1; ident <= ANombre; ++ident) {
    TMemoryStream paquet;
    TFormateurCommandes ecrivainCommandes(paquet);
    const auto commande = CreerPossede<TCommandeModificationArticle>(
        donnee.get(), 0, static_cast<uint32_t>(ident), std::string());
    ecrivainCommandes.EcrireInstance(commande.get(), TFSTout::Format());
    ordres.push_back(OrdreNotifications(OctetsDe(paquet)));
  }
  return ordres;
}

Octets NotificationReponseSaisie(std::vector<uint8_t> AParametres) {
  const auto donnee = CreerPossede<TRuzDonneeNotification>(nullptr);
  const TTableServiceInvocable& table = INotifieurCSSaisieTrelvix::Table();
  int32_t methode = 0;
  while (static_cast<size_t>(methode) < table.Methodes.size() &&
         table.Methodes[static_cast<size_t>(methode)].Nom != "Saisie")
    ++methode;
  TMemoryStream paquet;
  TFormateurCommandes ecrivainCommandes(paquet);
  TCommandeNotification commande(donnee.get(), INotifieurCSSaisieTrelvix::IID, methode,
                                 std::move(AParametres));
  ecrivainCommandes.EcrireInstance(&commande, TFSTout::Format());
  return OrdreNotifications(OctetsDe(paquet));
}

// With AEchec, the answer fails with that result.
Octets ReponseUtilisateurs(TRef<IResultat> AEchec = {}) {
  TRef<TCommandeRecupererBaseUtilisateurs> commande =
      Creer<TCommandeRecupererBaseUtilisateurs>(TypeContenuBaseUtilisateurs::CBU_Utilisateurs);
  commande->FResultat = std::move(AEchec);
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  formateur.EcrireObjet(static_cast<IFSModeReponse*>(commande.get()), TFSModeReponse::Format());
  return OctetsDe(flux);
}

void Noter(const TScenario& AScenario, const std::string& ALigne) {
  if (AScenario.Journal.empty()) return;
  std::ofstream journal(AScenario.Journal, std::ios::app);
  journal << ALigne << '\n';
}

// The answer to the users-base orders, which may come before the login.
Octets RepondreUtilisateurs(const TScenario& AScenario) {
  return essai::EnveloppeReponse("TCOMMANDERECUPERERBASEUTILISATEURS",
                                 AScenario.ReponseUtilisateurs);
}

// One login; answers the session key, empty when the login was refused, nothing
// when the connection ended.
// ACleLue: the session key of an earlier login of the connection, under which
// the client goes on enciphering what it sends.
std::optional<std::string> Login(TConnexionEssai& AConnexion, const TScenario& AScenario,
                                 const std::string& ACleLue) {
  const std::string login = Minuscules(AScenario.Utilisateur);
  const std::string etendu = Minuscules(AScenario.UtilisateurEtendu);
  const std::string cleLogin = "~" + login + "|" + etendu + "~";
  const std::string cleMotDePasse = "~" + login + ":" + AScenario.MotDePasse + "|" + etendu + ":" +
                                    AScenario.MotDePasseEtendu + "~";
  std::optional<essai::TOrdrePair> identification;
  for (;;) {
    identification = essai::LireOrdre(AConnexion, ACleLue);
    if (!identification) return std::nullopt;
    if (identification->Ident != CM_ENVOYER_OrdreReseau) break;
    // The servers' profiles, asked before the login.
    if (essai::NomOrdreEnveloppe(identification->Donnees) == "TCOMMANDERECUPERERBASEUTILISATEURS") {
      Noter(AScenario, "PROFILS");
      essai::Ecrire(AConnexion, essai::OrdreClair(CM_REPONDRE_OrdreReseau, kConnexion,
                                                  RepondreUtilisateurs(AScenario)));
    }
  }
  if (identification->Ident != CM_DEMANDER_IDENTIFICATION || identification->Donnees.size() < 2)
    return std::nullopt;
  // The identification carries the logins only: a block enciphered under them.
  const auto masque = essai::DechiffrerBloc(
      cleLogin, Octets(identification->Donnees.begin() + 1, identification->Donnees.end()));
  Octets reponse(40, 0);
  if (!masque || masque->size() != 16) {
    Noter(AScenario, "IDENTIFICATION refusée");
    reponse[28] = 3;  // nobody of that login
    essai::Ecrire(AConnexion, essai::OrdreClair(CM_REPONDRE_IDENTIFICATION, kConnexion, reponse));
    return std::string();
  }
  Noter(AScenario, "IDENTIFICATION " + AScenario.Utilisateur + "|" + AScenario.UtilisateurEtendu +
                       " octets=" + std::to_string(identification->Donnees.size()));
  Octets challenge(16);
  for (size_t i = 0; i < challenge.size(); ++i) challenge[i] = static_cast<uint8_t>(std::rand());
  reponse = {4, 0, 0, 0};
  essai::Ecrire32(reponse, 1);  // the user's row
  essai::Ecrire32(reponse, 0);
  for (const uint32_t mode : {1u, 0u, 1u, 0u}) essai::Ecrire32(reponse, mode);
  reponse.insert(reponse.end(), {0, 0});
  const Octets bloc = essai::ChiffrerBloc(cleMotDePasse, challenge);
  reponse.insert(reponse.end(), bloc.begin(), bloc.end());
  essai::Ecrire(AConnexion, essai::OrdreClair(CM_REPONDRE_IDENTIFICATION, kConnexion, reponse));

  const auto authentification = essai::LireOrdre(AConnexion, ACleLue);
  if (!authentification || authentification->Ident != CM_DEMANDER_AUTHENTIFICATION)
    return std::nullopt;
  const auto clair = essai::DechiffrerBloc(cleMotDePasse, authentification->Donnees);
  bool accepte = clair && clair->size() == 48;
  for (size_t k = 0; accepte && k < 16; ++k) accepte = (*clair)[(*masque)[k] & 31] == challenge[k];
  if (!accepte) {
    Noter(AScenario, "AUTHENTIFICATION refusée");
    Octets refus(174, 0);
    refus[0] = 2;  // wrong password
    essai::Ecrire(AConnexion, essai::OrdreClair(CM_REPONDRE_AUTHENTIFICATION, kConnexion, refus));
    return std::string();
  }
  const std::string cleSession = "Cle-de-session-essai";
  Octets reponseAuthentification(168, 0);
  const Octets cle = essai::ChiffrerBloc(cleMotDePasse, ChaineCourte60(cleSession));
  essai::Ecrire32(reponseAuthentification, static_cast<uint32_t>(cle.size()));
  reponseAuthentification.insert(reponseAuthentification.end(), cle.begin(), cle.end());
  essai::Ecrire(AConnexion, essai::OrdreClair(CM_REPONDRE_AUTHENTIFICATION, kConnexion,
                                              reponseAuthentification));
  const auto demande = essai::LireOrdre(AConnexion, cleSession);
  if (!demande || demande->Ident != CM_DEMANDER_LOGIN) return std::nullopt;
  Noter(AScenario,
        "LOGIN statut=" + std::to_string(demande->Donnees.size() > 4 ? demande->Donnees[4] : -1) +
            " resultat=" + std::to_string(AScenario.ResultatLogin));
  essai::Ecrire(AConnexion, essai::OrdreChiffre(cleSession, CM_REPONDRE_LOGIN, kConnexion,
                                                {AScenario.Statut, AScenario.ResultatLogin}));
  return AScenario.ResultatLogin == 0 ? cleSession : std::string();
}

// Reads what the client sends until it closes the connection.
void AttendreDepart(TConnexionEssai& AConnexion) {
  AConnexion.SetDelaiLecture(-1);
  while (essai::LireTrame(AConnexion)) {
  }
}

void Servir(TConnexionEssai& AConnexion, const TScenario& AScenario) {
  using essai::TypeModeHostile;
  if (AScenario.Hostile == TypeModeHostile::Muet) {
    Noter(AScenario, "HOSTILE " + AScenario.NomHostile);
    return AttendreDepart(AConnexion);
  }
  essai::Ecrire(AConnexion, essai::OrdreClair(CM_ENVOYER_IDENT_CONNEXION, kConnexion,
                                              {0, 0, 0, 0, kConnexion, 0, 0, 0, 9, 0, 0, 0}));
  const auto hote = essai::LireOrdre(AConnexion);
  if (!hote || hote->Ident != CM_ENVOYER_HOST) return;
  essai::Ecrire(AConnexion,
                essai::OrdreClair(CM_ENVOYER_HOST, kConnexion, DescriptionServeur(AScenario)));
  Noter(AScenario, "CONNEXION");
  if (const Octets trame = essai::TrameHostile(AScenario.Hostile); !trame.empty()) {
    essai::Ecrire(AConnexion, trame);
    Noter(AScenario, "HOSTILE " + AScenario.NomHostile);
    // A cut frame ends with the connection; the client closes on the others.
    if (AScenario.Hostile == TypeModeHostile::TrameCoupee) return;
    return AttendreDepart(AConnexion);
  }
  // A refused login may be tried again on the same connection.
  std::optional<std::string> session;
  std::string cleLue;
  do {
    session = Login(AConnexion, AScenario, cleLue);
    if (!session) return;
    // A login refused after the authentication leaves the session key in use.
    cleLue = "Cle-de-session-essai";
  } while (session->empty());
  const std::string cle = *session;
  if (AScenario.SessionSansDelai) AConnexion.SetDelaiLecture(-1);
  bool notifie = false;
  // Orders of the session, until the client goes.
  // Heartbeats and other frames that carry no order are passed over.
  while (const auto trame = essai::LireTrame(AConnexion)) {
    const auto ordre = essai::DecoderTrame(*trame, cle);
    if (!ordre || ordre->Ident != CM_ENVOYER_OrdreReseau) continue;
    const std::string nom = essai::NomOrdreEnveloppe(ordre->Donnees);
    if (EstOrdreFlux(nom) && AScenario.Hostile == TypeModeHostile::CoupureEnCours) {
      Noter(AScenario, "HOSTILE " + AScenario.NomHostile);
      // Cut as a failing link cuts it, not closed in order.
      AConnexion.Rompre();
      return;
    }
    if (EstOrdreFlux(nom) && !notifie && !AScenario.Notifications.empty()) {
      // Pushed while the client loads the base, before its first transfer is answered.
      notifie = true;
      for (const Octets& notification : AScenario.Notifications)
        essai::Ecrire(AConnexion,
                      essai::OrdreChiffre(cle, CM_ENVOYER_OrdreReseau, kConnexion, notification));
      Noter(AScenario, "NOTIFICATIONS " + std::to_string(AScenario.Notifications.size()));
    }
    if (AScenario.RetardReponses.count() > 0) std::this_thread::sleep_for(AScenario.RetardReponses);
    if (EstOrdreFlux(nom) || nom == kOrdreInvocation) {
      const Octets enveloppe = ordre->Donnees;
      // The answers that the call gives rise to follow it on the connection.
      std::vector<Octets> aPousser;
      const std::optional<Octets> reponse = GExecuteur->Executer([&enveloppe, &aPousser] {
        std::optional<Octets> resultat = ExecuterOrdre(enveloppe);
        aPousser = std::exchange(GNotificationsAPousser, {});
        return resultat;
      });
      if (reponse)
        essai::Ecrire(AConnexion, essai::OrdreChiffre(cle, CM_REPONDRE_OrdreReseau, kConnexion,
                                                      essai::EnveloppeReponse(nom, *reponse)));
      for (const Octets& notification : aPousser) {
        essai::Ecrire(AConnexion,
                      essai::OrdreChiffre(cle, CM_ENVOYER_OrdreReseau, kConnexion, notification));
        Noter(AScenario, "REPONSE SAISIE");
      }
    } else if (nom == "TORDRETELECHARGEMENTFICHIEREXTERNE") {
      const Octets enveloppe = ordre->Donnees;
      const std::optional<Octets> reponse = GExecuteur->Executer(
          [&enveloppe] { return std::optional<Octets>(RepondreTelechargement(enveloppe)); });
      Noter(AScenario, "TELECHARGEMENT FICHIER EXTERNE");
      if (reponse)
        essai::Ecrire(AConnexion, essai::OrdreChiffre(cle, CM_REPONDRE_OrdreReseau, kConnexion,
                                                      essai::EnveloppeReponse(nom, *reponse)));
    } else if (nom == "TCOMMANDESIGNALERDECHARGEMENTBASE") {
      Noter(AScenario, "DECHARGEMENT BASE");
    } else if (nom == "TCOMMANDERECUPERERBASEUTILISATEURS") {
      if (AScenario.Hostile == TypeModeHostile::EchecUtilisateurs)
        Noter(AScenario, "HOSTILE " + AScenario.NomHostile);
      essai::Ecrire(AConnexion, essai::OrdreChiffre(
                                    cle, CM_REPONDRE_OrdreReseau, kConnexion,
                                    essai::EnveloppeReponse("TCOMMANDERECUPERERBASEUTILISATEURS",
                                                            AScenario.ReponseUtilisateursSession)));
      if (AScenario.AvecDeconnexion) {
        Octets deconnexion(16, 0);
        deconnexion[0] = AScenario.CauseDeconnexion;
        std::memcpy(deconnexion.data() + 8, &AScenario.DureeDeconnexion, 8);
        essai::Ecrire(AConnexion,
                      essai::OrdreChiffre(cle, CM_DECONNEXION, kConnexion, deconnexion));
      }
    }
  }
}

TypeVersion LireVersion(const std::string& ATexte) {
  TypeVersion version;
  size_t debut = 0;
  while (debut <= ATexte.size()) {
    const size_t fin = std::min(ATexte.find('.', debut), ATexte.size());
    version.Numeros.push_back(
        static_cast<uint8_t>(std::atoi(ATexte.substr(debut, fin - debut).c_str())));
    debut = fin + 1;
  }
  return version;
}

Octets LireFichierEntier(const std::string& ANom) {
  std::ifstream fichier(ANom, std::ios::binary);
  if (!fichier) throw Exception("Fichier illisible : " + ANom);
  return Octets(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
}

int Executer(const std::vector<std::string>& AArguments) {
  EnregistrerClassesServeurDonneesEssai();
  TScenario scenario;
  int32_t notifications = 0;
  TScenarioFlux flux;
  bool demo = false;
  std::vector<std::string> arguments = AArguments;
  // The options without a value.
  if (const auto seul = std::find(arguments.begin(), arguments.end(), "--bloc-trop-long");
      seul != arguments.end()) {
    flux.BlocTropLong = true;
    arguments.erase(seul);
  }
  if (const auto seul = std::find(arguments.begin(), arguments.end(), "--echange-proxies-vide");
      seul != arguments.end()) {
    GEchangeProxiesVide = true;
    arguments.erase(seul);
  }
  TOptionsBaseDemo optionsDemo;
  if (const auto option =
          std::find(arguments.begin(), arguments.end(), "--base-demo-image-categorie");
      option != arguments.end() && option + 1 != arguments.end()) {
    optionsDemo.DossierImageCategorie = *(option + 1);
    arguments.erase(option, option + 2);
  }
  if (const auto option = std::find(arguments.begin(), arguments.end(), "--base-demo-qcm");
      option != arguments.end() && option + 1 != arguments.end()) {
    optionsDemo.DossierQCM = *(option + 1);
    arguments.erase(option, option + 2);
  }
  if (const auto option = std::find(arguments.begin(), arguments.end(), "--base-demo-horloge-qcm");
      option != arguments.end() && option + 1 != arguments.end()) {
    GHorlogeQCM = *(option + 1);
    arguments.erase(option, option + 2);
  }
  if (const auto option = std::find(arguments.begin(), arguments.end(), "--base-demo-editeurs-qcm");
      option != arguments.end() && option + 1 != arguments.end()) {
    optionsDemo.DossierEditeursQCM = *(option + 1);
    arguments.erase(option, option + 2);
  }
  if (const auto option = std::find(arguments.begin(), arguments.end(), "--base-demo-courriers");
      option != arguments.end() && option + 1 != arguments.end()) {
    optionsDemo.DossierCourriers = *(option + 1);
    arguments.erase(option, option + 2);
  }
  if (const auto seul =
          std::find(arguments.begin(), arguments.end(), "--base-demo-radar-et-deplacements");
      seul != arguments.end()) {
    optionsDemo.RadarEtDeplacements = true;
    arguments.erase(seul);
  }
  if (const auto seul =
          std::find(arguments.begin(), arguments.end(), "--base-demo-infos-medicales");
      seul != arguments.end()) {
    optionsDemo.InfosMedicales = true;
    arguments.erase(seul);
  }
  if (const auto seul = std::find(arguments.begin(), arguments.end(), "--base-demo-dossiers");
      seul != arguments.end()) {
    optionsDemo.Dossiers = true;
    arguments.erase(seul);
  }
  if (const auto seul =
          std::find(arguments.begin(), arguments.end(), "--base-demo-menus-et-actualites");
      seul != arguments.end()) {
    optionsDemo.MenusEtActualites = true;
    arguments.erase(seul);
  }
  if (const auto seul = std::find(arguments.begin(), arguments.end(), "--base-demo-questionnaires");
      seul != arguments.end()) {
    optionsDemo.Questionnaires = true;
    arguments.erase(seul);
  }
  if (const auto seul = std::find(arguments.begin(), arguments.end(), "--base-demo-remplacement");
      seul != arguments.end()) {
    optionsDemo.Remplacement = true;
    arguments.erase(seul);
  }
  if (const auto seul =
          std::find(arguments.begin(), arguments.end(), "--base-demo-creneaux-libres");
      seul != arguments.end()) {
    optionsDemo.CreneauxLibres = true;
    arguments.erase(seul);
  }
  if (const auto seul =
          std::find(arguments.begin(), arguments.end(), "--base-demo-modification-cours");
      seul != arguments.end()) {
    optionsDemo.ModificationCours = true;
    arguments.erase(seul);
  }
  if (const auto seul = std::find(arguments.begin(), arguments.end(), "--base-demo-salles-cours");
      seul != arguments.end()) {
    optionsDemo.SallesCours = true;
    arguments.erase(seul);
  }
  if (const auto seul = std::find(arguments.begin(), arguments.end(), "--base-demo-vacances");
      seul != arguments.end()) {
    optionsDemo.Vacances = true;
    arguments.erase(seul);
  }
  if (const auto seul =
          std::find(arguments.begin(), arguments.end(), "--base-demo-reservation-creneaux");
      seul != arguments.end()) {
    optionsDemo.ReservationCreneaux = true;
    arguments.erase(seul);
  }
  if (const auto seul = std::find(arguments.begin(), arguments.end(), "--base-demo-vie-scolaire");
      seul != arguments.end()) {
    optionsDemo.VieScolaire = true;
    arguments.erase(seul);
  }
  if (const auto seul =
          std::find(arguments.begin(), arguments.end(), "--base-demo-retards-parents");
      seul != arguments.end()) {
    optionsDemo.RetardsParents = true;
    arguments.erase(seul);
  }
  if (const auto seul = std::find(arguments.begin(), arguments.end(), "--base-demo-dispense");
      seul != arguments.end()) {
    optionsDemo.Dispense = true;
    arguments.erase(seul);
  }
  if (const auto seul = std::find(arguments.begin(), arguments.end(), "--base-demo-deux-eleves");
      seul != arguments.end()) {
    optionsDemo.DeuxEleves = true;
    arguments.erase(seul);
  }
  if (const auto seul =
          std::find(arguments.begin(), arguments.end(), "--base-demo-deuxieme-trimestre");
      seul != arguments.end()) {
    optionsDemo.DeuxiemeTrimestre = true;
    arguments.erase(seul);
  }
  if (const auto seul = std::find(arguments.begin(), arguments.end(), "--base-demo-execution-qcm");
      seul != arguments.end()) {
    optionsDemo.ExecutionQCM = true;
    arguments.erase(seul);
  }
  if (const auto seul =
          std::find(arguments.begin(), arguments.end(), "--base-demo-qcm-corrige-par-question");
      seul != arguments.end()) {
    optionsDemo.ExecutionQCMCorrigeeParQuestion = true;
    arguments.erase(seul);
  }
  if (const auto seul = std::find(arguments.begin(), arguments.end(), "--base-demo-deux-enfants");
      seul != arguments.end()) {
    optionsDemo.DeuxEnfants = true;
    arguments.erase(seul);
  }
  if (const auto seul =
          std::find(arguments.begin(), arguments.end(), "--base-demo-saisie-coordonnees");
      seul != arguments.end()) {
    optionsDemo.SaisieCoordonnees = true;
    arguments.erase(seul);
  }
  if (const auto seul =
          std::find(arguments.begin(), arguments.end(), "--base-demo-moyenne-accueil");
      seul != arguments.end()) {
    optionsDemo.MoyenneAccueil = true;
    arguments.erase(seul);
  }
  if (const auto seul =
          std::find(arguments.begin(), arguments.end(), "--base-demo-suivi-pluriannuel");
      seul != arguments.end()) {
    optionsDemo.SuiviPluriannuel = true;
    arguments.erase(seul);
  }
  if (const auto seul =
          std::find(arguments.begin(), arguments.end(), "--base-demo-competences-historiques");
      seul != arguments.end()) {
    optionsDemo.CompetencesHistoriques = true;
    arguments.erase(seul);
  }
  if (const auto seul = std::find(arguments.begin(), arguments.end(), "--base-demo-rencontres");
      seul != arguments.end()) {
    optionsDemo.Rencontres = true;
    arguments.erase(seul);
  }
  if (const auto seul =
          std::find(arguments.begin(), arguments.end(), "--base-demo-autres-rencontres");
      seul != arguments.end()) {
    optionsDemo.AutresRencontres = true;
    arguments.erase(seul);
  }
  if (const auto seul = std::find(arguments.begin(), arguments.end(), "--base-demo-orientations");
      seul != arguments.end()) {
    optionsDemo.Orientations = true;
    arguments.erase(seul);
  }
  if (const auto seul = std::find(arguments.begin(), arguments.end(), "--base-demo-brevet");
      seul != arguments.end()) {
    optionsDemo.Brevet = true;
    arguments.erase(seul);
  }
  if (const auto seul = std::find(arguments.begin(), arguments.end(), "--base-demo-livret-filiere");
      seul != arguments.end()) {
    optionsDemo.LivretFiliere = true;
    arguments.erase(seul);
  }
  if (const auto seul = std::find(arguments.begin(), arguments.end(), "--base-demo-livret-lycee");
      seul != arguments.end()) {
    optionsDemo.LivretLycee = true;
    arguments.erase(seul);
  }
  if (const auto seul =
          std::find(arguments.begin(), arguments.end(), "--base-demo-stage-historique");
      seul != arguments.end()) {
    optionsDemo.StageHistorique = true;
    arguments.erase(seul);
  }
  if (const auto seul = std::find(arguments.begin(), arguments.end(), "--base-demo-entreprise");
      seul != arguments.end()) {
    optionsDemo.Entreprise = true;
    arguments.erase(seul);
  }
  if (const auto seul =
          std::find(arguments.begin(), arguments.end(), "--base-demo-autre-entreprise");
      seul != arguments.end()) {
    optionsDemo.AutreEntreprise = true;
    arguments.erase(seul);
  }
  if (const auto seul = std::find(arguments.begin(), arguments.end(), "--base-demo-academie");
      seul != arguments.end()) {
    optionsDemo.Academie = true;
    arguments.erase(seul);
  }
  if (const auto seul =
          std::find(arguments.begin(), arguments.end(), "--base-demo-cours-sans-service");
      seul != arguments.end()) {
    optionsDemo.CoursSansService = true;
    arguments.erase(seul);
  }
  if (const auto option =
          std::find(arguments.begin(), arguments.end(), "--base-demo-appel-jours-avant");
      option != arguments.end() && option + 1 != arguments.end()) {
    optionsDemo.JoursAppelAvant =
        static_cast<uint32_t>(std::max(0, std::atoi((option + 1)->c_str())));
    arguments.erase(option, option + 2);
  }
  if (const auto option =
          std::find(arguments.begin(), arguments.end(), "--base-demo-pieces-jointes");
      option != arguments.end() && option + 1 != arguments.end()) {
    optionsDemo.TailleMaxDocJoint = std::atoi((option + 1)->c_str());
    arguments.erase(option, option + 2);
  }
  if (const auto option =
          std::find(arguments.begin(), arguments.end(), "--base-demo-documents-joints");
      option != arguments.end() && option + 1 != arguments.end()) {
    optionsDemo.DossierDocumentsJoints = *(option + 1);
    arguments.erase(option, option + 2);
  }
  if (const auto seul =
          std::find(arguments.begin(), arguments.end(), "--base-demo-sans-pieces-jointes");
      seul != arguments.end()) {
    optionsDemo.SansPiecesJointes = true;
    arguments.erase(seul);
  }
  if (const auto seul =
          std::find(arguments.begin(), arguments.end(), "--base-demo-sans-saisie-retard");
      seul != arguments.end()) {
    optionsDemo.SansSaisieRetard = true;
    arguments.erase(seul);
  }
  if (const auto seul =
          std::find(arguments.begin(), arguments.end(), "--base-demo-carnet-restreint");
      seul != arguments.end()) {
    optionsDemo.CarnetRestreint = true;
    arguments.erase(seul);
  }
  if (const auto seul =
          std::find(arguments.begin(), arguments.end(), "--base-demo-personnel-sans-creneaux");
      seul != arguments.end()) {
    optionsDemo.PersonnelSansCreneaux = true;
    arguments.erase(seul);
  }
  if (const auto seul =
          std::find(arguments.begin(), arguments.end(), "--base-demo-professeurs-restreints");
      seul != arguments.end()) {
    optionsDemo.ProfesseursRestreints = true;
    arguments.erase(seul);
  }
  if (const auto seul = std::find(arguments.begin(), arguments.end(), "--base-demo-cahier-detache");
      seul != arguments.end()) {
    optionsDemo.CahierDetache = true;
    arguments.erase(seul);
  }
  if (const auto seul = std::find(arguments.begin(), arguments.end(), "--base-demo-violations");
      seul != arguments.end()) {
    optionsDemo.Violations = true;
    arguments.erase(seul);
  }
  if (const auto seul =
          std::find(arguments.begin(), arguments.end(), "--base-demo-operations-annee");
      seul != arguments.end()) {
    ServirOperationsAnneeEssai();
    optionsDemo.OperationsAnnee = true;
    arguments.erase(seul);
  }
  if (const auto seul = std::find(arguments.begin(), arguments.end(), "--base-demo");
      seul != arguments.end()) {
    demo = true;
    flux.Base = ImageBaseDemo(optionsDemo);
    flux.BaseActuelle = &ImageBaseDemoActuelle;
    scenario.Version = VersionBaseDemo();
    scenario.IdentifiantBase = "BASE-DEMO";
    scenario.SessionSansDelai = true;
    arguments.erase(seul);
  }
  for (size_t i = 0; i + 1 < arguments.size(); i += 2) {
    const std::string& option = arguments[i];
    const std::string& valeur = arguments[i + 1];
    if (option == "--utilisateur") {
      scenario.Utilisateur = valeur;
    } else if (option == "--mot-de-passe") {
      scenario.MotDePasse = valeur;
    } else if (option == "--utilisateur-etendu") {
      scenario.UtilisateurEtendu = valeur;
    } else if (option == "--mot-de-passe-etendu") {
      scenario.MotDePasseEtendu = valeur;
    } else if (option == "--resultat-login") {
      scenario.ResultatLogin = static_cast<uint8_t>(std::atoi(valeur.c_str()));
    } else if (option == "--statut") {
      scenario.Statut = static_cast<uint8_t>(std::atoi(valeur.c_str()));
    } else if (option == "--version") {
      scenario.Version = LireVersion(valeur);
    } else if (option == "--deconnexion") {
      const size_t deuxPoints = valeur.find(':');
      scenario.AvecDeconnexion = true;
      scenario.CauseDeconnexion =
          static_cast<uint8_t>(std::atoi(valeur.substr(0, deuxPoints).c_str()));
      scenario.DureeDeconnexion =
          deuxPoints == std::string::npos ? 0 : std::atof(valeur.substr(deuxPoints + 1).c_str());
    } else if (option == "--base") {
      flux.Base = LireFichierEntier(valeur);
      flux.BaseActuelle = nullptr;
    } else if (option == "--identifiant-base") {
      scenario.IdentifiantBase = valeur;
    } else if (option == "--entete") {
      flux.Entete = valeur;
    } else if (option == "--parametres") {
      flux.Parametres = LireFichierEntier(valeur);
    } else if (option == "--taille-annoncee") {
      flux.TailleAnnoncee = std::atoll(valeur.c_str());
    } else if (option == "--echec-bloc") {
      flux.EchecBloc = std::atoi(valeur.c_str());
    } else if (option == "--exception-service") {
      GExceptionInvocations = valeur;
    } else if (option == "--notifications-pendant-chargement") {
      notifications = std::clamp(std::atoi(valeur.c_str()), 0, 1000);
    } else if (option == "--fichiers-externes") {
      GDossierFichiersExternes = valeur;
    } else if (option == "--bout-corrompu") {
      GBoutCorrompu = std::clamp<int64_t>(std::atoll(valeur.c_str()), -1, 1 << 20);
    } else if (option == "--retard-reponses") {
      scenario.RetardReponses =
          std::chrono::milliseconds(std::clamp(std::atoi(valeur.c_str()), 0, 60000));
    } else if (option == "--reponse-saisie") {
      GReponseSaisie = valeur;
    } else if (option == "--hostile") {
      const std::optional<essai::TypeModeHostile> mode = essai::ModeHostile(valeur);
      if (!mode) {
        std::fprintf(stderr, "Mode hostile inconnu : %s\n", valeur.c_str());
        return 2;
      }
      scenario.Hostile = *mode;
      scenario.NomHostile = valeur;
    } else if (option == "--journal") {
      flux.Journal = valeur;
      scenario.Journal = valeur;
      GJournalInvocations = valeur;
    } else {
      std::fprintf(stderr, "Option inconnue : %s\n", option.c_str());
      return 2;
    }
  }
  scenario.ReponseUtilisateurs = ReponseUtilisateurs();
  scenario.ReponseUtilisateursSession =
      scenario.Hostile == essai::TypeModeHostile::EchecUtilisateurs
          ? ReponseUtilisateurs(Creer<TErreur>("Base des utilisateurs indisponible"))
          : scenario.ReponseUtilisateurs;
  scenario.Notifications = Notifications(notifications);
  TSingletonDictionnaireExtensions::Ajouter<IGestionnaireTransfertFlux>(
      TRef<IGestionnaireTransfertFlux>(Creer<TFluxServeurDonneesEssai>(std::move(flux))));
  TExecuteurPrincipal<std::optional<Octets>> executeur;
  GExecuteur = &executeur;
  TServeurEssai serveur([&scenario](TConnexionEssai& AConnexion) {
    try {
      Servir(AConnexion, scenario);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "Serveur de données d'essai : %s\n", e.what());
    }
  });
  // SIGTERM and Ctrl-C end the stand-in, from the moment it says its port.
  auto signaux = std::make_unique<TInterceptionSignauxArret>([&executeur] { executeur.Arreter(); });
  std::printf("PORT %u\n", static_cast<unsigned>(serveur.Port()));
  // The demonstration's server is configured for that version.
  if (demo) std::printf("VERSION %s\n", scenario.Version.EnChaine().c_str());
  std::fflush(stdout);
  executeur.Boucler();
  // A second one while it ends stops it at once.
  signaux.reset();
  // The connection being served ends; its last calls to the main thread still run meanwhile.
  std::thread fin([&serveur, &executeur] {
    serveur.Arreter();
    executeur.Arreter();
  });
  executeur.Boucler();
  fin.join();
  GExecuteur = nullptr;
  return 0;
}

}  // namespace
}  // namespace calvane

int main(int argc, char** argv) {
  return calvane::Executer(std::vector<std::string>(argv + 1, argv + argc));
}
