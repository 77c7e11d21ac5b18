/*
 * Describes the journal events of the update service as data and gives them one shared behaviour.
 * Each event class passes its description table (fields, text, arguments) to TEvenementSvcMaj,
 * which uses it to write the fields as XML attributes, read them back and build the French label.
 * TEvenementChangOpt and TEvenementEchecKillProc build their label themselves.
 * EnregistrerEvenementsSvcMaj declares the texts and the classes, so it belongs before the first
 * use of an event. A new event needs its table, its constructor, and an entry in both the class
 * list and the registration.
 */
#include "shared/maj/EvenementsSvcMaj.h"

#include <charconv>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Format.h"

namespace calvane {

namespace {

using C = TypeChampEvenementSvcMaj;

// The position of a field in this array is its index everywhere else: in FValeurs, in the
// arguments array and in the numbers given to Texte, Entier and Booleen. The string is the XML
// attribute name, so renaming it changes the stored format.
constexpr TDescriptionChampEvenementSvcMaj KChampsNouvelleVersion[] = {{"produit", C::Texte},
                                                                       {"version", C::Texte}};
// %1:s and %0:s pick arguments by position, so the text can name the product first although the
// version is argument 0. The resource name and number are unique among the texts declared here and
// must stay so.
constexpr TChaineRessource KSNouvelleVersion{"EvenementsSvcMaj_SNouvelleVersion", 66500,
                                             "%1:s – La nouvelle version %0:s est disponible."};
// Entries are field indexes in argument order: argument 0 is field 1 (version) and argument 1 is
// field 0 (produit). With produit "Alpha" and version "2.1" the label reads "Alpha – La nouvelle
// version 2.1 est disponible."
constexpr uint8_t KArgumentsNouvelleVersion[] = {1, 0};
// The text is held by address, so it has to be an object that lives as long as the description, as
// the namespace-level constants here do.
const TDescriptionEvenementSvcMaj KDescriptionNouvelleVersion{
    KChampsNouvelleVersion, &KSNouvelleVersion, KArgumentsNouvelleVersion};

// With one field and one plain %s, argument 0 is field 0. A second placeholder in the text would
// also need a second index in the arguments array.
constexpr TDescriptionChampEvenementSvcMaj KChampsServeurOccupe[] = {{"produit", C::Texte}};
constexpr TChaineRessource KSServeurOccupe{
    "EvenementsSvcMaj_SServeurOccupe", 66501,
    "%s : Serveur surchargé - Le téléchargement a été différé car il n'est pas prioritaire."};
constexpr uint8_t KArgumentsServeurOccupe[] = {0};
const TDescriptionEvenementSvcMaj KDescriptionServeurOccupe{KChampsServeurOccupe, &KSServeurOccupe,
                                                            KArgumentsServeurOccupe};

constexpr TDescriptionChampEvenementSvcMaj KChampsFichierNonSigne[] = {{"produit", C::Texte}};
constexpr TChaineRessource KSFichierNonSigneEvenement{
    "EvenementsSvcMaj_SFichierNonSigne", 66502,
    "%s : Le fichier reçu n'est pas correctement signe."};
constexpr uint8_t KArgumentsFichierNonSigne[] = {0};
const TDescriptionEvenementSvcMaj KDescriptionFichierNonSigne{
    KChampsFichierNonSigne, &KSFichierNonSigneEvenement, KArgumentsFichierNonSigne};

// The text numbers its placeholders, but here the numbers follow the field order: %0:s takes
// produit and %1:s takes chemin. "Alpha" and "D:\Alpha" give "Alpha – Mise à jour réussie dans :
// D:\Alpha."
constexpr TDescriptionChampEvenementSvcMaj KChampsFinInstallation[] = {{"produit", C::Texte},
                                                                       {"chemin", C::Texte}};
constexpr TChaineRessource KSFinInstallation{"EvenementsSvcMaj_SFinInstallation", 66503,
                                             "%0:s – Mise à jour réussie dans : %1:s."};
constexpr uint8_t KArgumentsFinInstallation[] = {0, 1};
const TDescriptionEvenementSvcMaj KDescriptionFinInstallation{
    KChampsFinInstallation, &KSFinInstallation, KArgumentsFinInstallation};

constexpr TDescriptionChampEvenementSvcMaj KChampsDemInst[] = {{"produit", C::Texte},
                                                               {"chemin", C::Texte}};
constexpr TChaineRessource KSDemInst{"EvenementsSvcMaj_SDemInst", 66504,
                                     "%0:s – Demande d'installation via le produit %1:s."};
constexpr uint8_t KArgumentsDemInst[] = {0, 1};
const TDescriptionEvenementSvcMaj KDescriptionDemInst{KChampsDemInst, &KSDemInst,
                                                      KArgumentsDemInst};

// etat is written to the XML but isn't listed in the arguments, so the state can be read back from
// the stored entry while the label shows the service name alone.
constexpr TDescriptionChampEvenementSvcMaj KChampsRelServNT[] = {{"servNT", C::Texte},
                                                                 {"etat", C::Entier}};
constexpr TChaineRessource KSRelServNT{"EvenementsSvcMaj_SRelServNT", 66505,
                                       "Relancement du service Windows : %s."};
constexpr uint8_t KArgumentsRelServNT[] = {0};
const TDescriptionEvenementSvcMaj KDescriptionRelServNT{KChampsRelServNT, &KSRelServNT,
                                                        KArgumentsRelServNT};

// A stop has no etat field, unlike the restart above and the failed stop below, so code that reads
// the XML can't count on that attribute for every service event.
constexpr TDescriptionChampEvenementSvcMaj KChampsStopNT[] = {{"servNT", C::Texte}};
constexpr TChaineRessource KSStopNT{"EvenementsSvcMaj_SStopNT", 66506,
                                    "Arrêt du service Windows : %s."};
constexpr uint8_t KArgumentsStopNT[] = {0};
const TDescriptionEvenementSvcMaj KDescriptionStopNT{KChampsStopNT, &KSStopNT, KArgumentsStopNT};

// %d needs an integer argument, which GetLibelle supplies because etat is declared Entier. For a
// service "Spooler" in state 3 the label ends with "Etat actuel : 3."
constexpr TDescriptionChampEvenementSvcMaj KChampsEchecServiceNT[] = {{"servNT", C::Texte},
                                                                      {"etat", C::Entier}};
constexpr TChaineRessource KSEchecServiceNT{
    "EvenementsSvcMaj_SEchecServiceNT", 66507,
    "%s – Echec de l'arrêt du service Windows. Etat actuel : %d."};
constexpr uint8_t KArgumentsEchecServiceNT[] = {0, 1};
const TDescriptionEvenementSvcMaj KDescriptionEchecServiceNT{
    KChampsEchecServiceNT, &KSEchecServiceNT, KArgumentsEchecServiceNT};

// The attribute is processus here and servNT in the service events; the two names keep an ordinary
// process apart from a Windows service in the stored entry.
constexpr TDescriptionChampEvenementSvcMaj KChampsRelanProc[] = {{"processus", C::Texte}};
constexpr TChaineRessource KSRelanProc{"EvenementsSvcMaj_SRelanProc", 66508,
                                       "Relancement du processus %s."};
constexpr uint8_t KArgumentsRelanProc[] = {0};
const TDescriptionEvenementSvcMaj KDescriptionRelanProc{KChampsRelanProc, &KSRelanProc,
                                                        KArgumentsRelanProc};

// chemin is inserted in the label whole, as the event received it. The table records a deletion
// and takes no part in doing it.
constexpr TDescriptionChampEvenementSvcMaj KChampsEffacTele[] = {{"chemin", C::Texte}};
constexpr TChaineRessource KSEffacTele{"EvenementsSvcMaj_SEffacTele", 66509,
                                       "Le fichier d'installation suivant a été supprimé : %s."};
constexpr uint8_t KArgumentsEffacTele[] = {0};
const TDescriptionEvenementSvcMaj KDescriptionEffacTele{KChampsEffacTele, &KSEffacTele,
                                                        KArgumentsEffacTele};

constexpr TDescriptionChampEvenementSvcMaj KChampsInstChang[] = {{"produit", C::Texte}};
// The two adjacent literals are joined by the compiler into one text. The space that ends the
// first one separates "la" from "version", so it has to survive if the line is cut elsewhere.
constexpr TChaineRessource KSInstChang{
    "EvenementsSvcMaj_SInstChang", 66510,
    "%s – Installation annulée : lors de la demande d'installation le produit n'était pas dans la "
    "version actuelle."};
constexpr uint8_t KArgumentsInstChang[] = {0};
const TDescriptionEvenementSvcMaj KDescriptionInstChang{KChampsInstChang, &KSInstChang,
                                                        KArgumentsInstChang};

// The process name is all that this entry keeps: a system error code would need a field of its
// own, an index in the arguments and a placeholder in the text.
constexpr TDescriptionChampEvenementSvcMaj KChampsPathProcessus[] = {{"processus", C::Texte}};
constexpr TChaineRessource KSPathProcessus{"EvenementsSvcMaj_SPathProcessus", 66511,
                                           "%s – Impossible de faire un open process."};
constexpr uint8_t KArgumentsPathProcessus[] = {0};
const TDescriptionEvenementSvcMaj KDescriptionPathProcessus{KChampsPathProcessus, &KSPathProcessus,
                                                            KArgumentsPathProcessus};

// Covers a process that was stopped because it had failed to close. A stop that fails is another
// event, KDescriptionEchecKillProc, whose label also shows a code.
constexpr TDescriptionChampEvenementSvcMaj KChampsKillProc[] = {{"processus", C::Texte}};
constexpr TChaineRessource KSKillProc{"EvenementsSvcMaj_SKillProc", 66512,
                                      "%s – Arrêt du processus suite à un échec de fermeture."};
constexpr uint8_t KArgumentsKillProc[] = {0};
const TDescriptionEvenementSvcMaj KDescriptionKillProc{KChampsKillProc, &KSKillProc,
                                                       KArgumentsKillProc};

// One field for a text with two placeholders: the second value, the failure code, belongs to the
// event class and not to the described fields.
constexpr TDescriptionChampEvenementSvcMaj KChampsEchecKillProc[] = {{"processus", C::Texte}};
constexpr TChaineRessource KSEchecKillProc{"EvenementsSvcMaj_SEchecKillProc", 66513,
                                           "%s – L'arrêt du processus a échoué : %s."};
// The empty argument list means that the base GetLibelle has nothing to put in this text.
// TEvenementEchecKillProc overrides the method and passes both arguments itself.
const TDescriptionEvenementSvcMaj KDescriptionEchecKillProc{
    KChampsEchecKillProc, &KSEchecKillProc, {}};

// param, the third field, goes to the XML and stays out of the label, whose two %s take
// produitTelecharge and cheminInstalle. To show it, the text would need a third placeholder and
// the arguments an index 2.
constexpr TDescriptionChampEvenementSvcMaj KChampsDebutInst[] = {
    {"produitTelecharge", C::Texte}, {"cheminInstalle", C::Texte}, {"param", C::Texte}};
constexpr TChaineRessource KSDebutInst{"EvenementsSvcMaj_SDebutInst", 66514,
                                       "%s – Installation de la mise à jour dans : %s."};
constexpr uint8_t KArgumentsDebutInst[] = {0, 1};
const TDescriptionEvenementSvcMaj KDescriptionDebutInst{KChampsDebutInst, &KSDebutInst,
                                                        KArgumentsDebutInst};

// The value is an application name and has an attribute of its own, so a reader that gathers
// entries by the produit attribute won't find this one.
constexpr TDescriptionChampEvenementSvcMaj KChampsArretApp[] = {{"nomApplication", C::Texte}};
constexpr TChaineRessource KSArretApp{"EvenementsSvcMaj_SArretApp", 66515,
                                      "%s – Demande d'arrêt de l'application."};
constexpr uint8_t KArgumentsArretApp[] = {0};
const TDescriptionEvenementSvcMaj KDescriptionArretApp{KChampsArretApp, &KSArretApp,
                                                       KArgumentsArretApp};

// The field kind has to match the placeholder: a number with %d here and in
// KChampsErrInstCreatProc, a ready-made text with %s in KChampsErrPre.
constexpr TDescriptionChampEvenementSvcMaj KChampsErrImp[] = {{"erreurProc", C::Entier}};
constexpr TChaineRessource KSErrImp{"EvenementsSvcMaj_SErrImp", 66516,
                                    "Erreur lors de l'installation : Erreur %d."};
constexpr uint8_t KArgumentsErrImp[] = {0};
const TDescriptionEvenementSvcMaj KDescriptionErrImp{KChampsErrImp, &KSErrImp, KArgumentsErrImp};

// The message is inserted as it stands and the text adds its own full stop, so a message that
// already ends with one shows two.
constexpr TDescriptionChampEvenementSvcMaj KChampsErrPre[] = {{"stringErreur", C::Texte}};
constexpr TChaineRessource KSErrPre{"EvenementsSvcMaj_SErrPre", 66517,
                                    "Erreur du programme d'installation : %s."};
constexpr uint8_t KArgumentsErrPre[] = {0};
const TDescriptionEvenementSvcMaj KDescriptionErrPre{KChampsErrPre, &KSErrPre, KArgumentsErrPre};

// With the value 2 the label reads "Erreur lors du create Process de l'installation : 2." On
// reading, an attribute that isn't a 32-bit integer raises EConvertError.
constexpr TDescriptionChampEvenementSvcMaj KChampsErrInstCreatProc[] = {
    {"cardinalErreur", C::Entier}};
constexpr TChaineRessource KSErrInstCreatProc{
    "EvenementsSvcMaj_SErrInstCreatProc", 66518,
    "Erreur lors du create Process de l'installation : %d."};
constexpr uint8_t KArgumentsErrInstCreatProc[] = {0};
const TDescriptionEvenementSvcMaj KDescriptionErrInstCreatProc{
    KChampsErrInstCreatProc, &KSErrInstCreatProc, KArgumentsErrInstCreatProc};

// These two attribute names start with a capital, unlike the others in the tables. XML names are
// case-sensitive, so the spelling must be kept for stored entries to match.
constexpr TDescriptionChampEvenementSvcMaj KChampsErreurTeleIna[] = {{"StringErreur", C::Texte},
                                                                     {"CheminExe", C::Texte}};
constexpr TChaineRessource KSErreurTeleIna{
    "EvenementsSvcMaj_SErreurTeleIna", 66519,
    "Erreur inattendue lors du téléchargement de %s. Message d'erreur : %s"};
// The error is stored first but the text names the path first, so the indexes are swapped.
// StringErreur "Accès refusé" and CheminExe "setup.exe" give "Erreur inattendue lors du
// téléchargement de setup.exe. Message d'erreur : Accès refusé".
constexpr uint8_t KArgumentsErreurTeleIna[] = {1, 0};
const TDescriptionEvenementSvcMaj KDescriptionErreurTeleIna{KChampsErreurTeleIna, &KSErreurTeleIna,
                                                            KArgumentsErreurTeleIna};

constexpr TDescriptionChampEvenementSvcMaj KChampsTimeOut[] = {{"timeOut", C::Entier}};
constexpr TChaineRessource KSTimeOut{"EvenementsSvcMaj_STimeOut", 66520,
                                     "L'installation a échoué : délai dépassé."};
// The text has no placeholder, so the empty argument list fits it and the label is the same for
// every timeOut. The length of the delay is found in the XML attribute alone.
const TDescriptionEvenementSvcMaj KDescriptionTimeOut{KChampsTimeOut, &KSTimeOut, {}};

// This event and the next two have the same single field and differ by class and text: first, new
// and updated registration. No field tells the stage, so the class has to be kept when entries are
// sorted or filtered.
constexpr TDescriptionChampEvenementSvcMaj KChampsEnreProd[] = {{"produit", C::Texte}};
constexpr TChaineRessource KSEnreProd{"EvenementsSvcMaj_SEnreProd", 66521,
                                      "%s – Mise à jour automatique : premier référencement."};
constexpr uint8_t KArgumentsEnreProd[] = {0};
const TDescriptionEvenementSvcMaj KDescriptionEnreProd{KChampsEnreProd, &KSEnreProd,
                                                       KArgumentsEnreProd};

constexpr TDescriptionChampEvenementSvcMaj KChampsEnreNouvInstProd[] = {{"produit", C::Texte}};
constexpr TChaineRessource KSEnreNouvInstProd{
    "EvenementsSvcMaj_SEnreNouvInstProd", 66522,
    "%s – Mise à jour automatique : nouveau référencement."};
constexpr uint8_t KArgumentsEnreNouvInstProd[] = {0};
const TDescriptionEvenementSvcMaj KDescriptionEnreNouvInstProd{
    KChampsEnreNouvInstProd, &KSEnreNouvInstProd, KArgumentsEnreNouvInstProd};

constexpr TDescriptionChampEvenementSvcMaj KChampsEnreMajProd[] = {{"produit", C::Texte}};
constexpr TChaineRessource KSEnreMajProd{
    "EvenementsSvcMaj_SEnreMajProd", 66523,
    "%s – Mise à jour automatique : mise à jour du référencement."};
constexpr uint8_t KArgumentsEnreMajProd[] = {0};
const TDescriptionEvenementSvcMaj KDescriptionEnreMajProd{KChampsEnreMajProd, &KSEnreMajProd,
                                                          KArgumentsEnreMajProd};

// Names the product that couldn't reach the automatic update and keeps no error code, unlike
// KDescriptionErrConnecWinHttp, which has a code and no product.
constexpr TDescriptionChampEvenementSvcMaj KChampsErrConnex[] = {{"produit", C::Texte}};
constexpr TChaineRessource KSErrConnex{
    "EvenementsSvcMaj_SErrConnex", 66524,
    "%s – Impossible de communiquer avec la mise à jour automatique."};
constexpr uint8_t KArgumentsErrConnex[] = {0};
const TDescriptionEvenementSvcMaj KDescriptionErrConnex{KChampsErrConnex, &KSErrConnex,
                                                        KArgumentsErrConnex};

// The entry holds the message and no product, so by itself it doesn't tell which product was
// communicating.
constexpr TDescriptionChampEvenementSvcMaj KChampsErrNamedPipeMess[] = {{"message", C::Texte}};
constexpr TChaineRessource KSErrNamedPipeMess{"EvenementsSvcMaj_SErrNamedPipeMess", 66525,
                                              "Erreur de communication : %s."};
constexpr uint8_t KArgumentsErrNamedPipeMess[] = {0};
const TDescriptionEvenementSvcMaj KDescriptionErrNamedPipeMess{
    KChampsErrNamedPipeMess, &KSErrNamedPipeMess, KArgumentsErrNamedPipeMess};

// Says who was involved, product and process, where KChampsErrNamedPipeMess says what went wrong;
// neither entry has the data of the other.
constexpr TDescriptionChampEvenementSvcMaj KChampsErrNamedPipe[] = {{"produit", C::Texte},
                                                                    {"processInfo", C::Texte}};
constexpr TChaineRessource KSErrNamedPipe{"EvenementsSvcMaj_SErrNamedPipe", 66526,
                                          "%0:s - processus : %1:s."};
constexpr uint8_t KArgumentsErrNamedPipe[] = {0, 1};
const TDescriptionEvenementSvcMaj KDescriptionErrNamedPipe{KChampsErrNamedPipe, &KSErrNamedPipe,
                                                           KArgumentsErrNamedPipe};

// TEvenementChangOpt::GetLibelle reads these fields by number: 0 produit, 1 majAuto, 2 heureFixe,
// 3 horaire. Moving or inserting a field here means changing those numbers too, and the compiler
// won't notice a mismatch.
constexpr TDescriptionChampEvenementSvcMaj KChampsChangOpt[] = {{"produit", C::Texte},
                                                                {"majAuto", C::Booleen},
                                                                {"heureFixe", C::Booleen},
                                                                {"horaire", C::Entier}};
// The null text makes the base GetLibelle return an empty string. The wording depends on the
// options, so the class overrides the method and picks one of three texts.
const TDescriptionEvenementSvcMaj KDescriptionChangOpt{KChampsChangOpt, nullptr, {}};

// version is field 0 and produit field 1, the reverse of KChampsNouvelleVersion. Index numbers
// copied from one event to the other would swap the two values.
constexpr TDescriptionChampEvenementSvcMaj KChampsMeillVers[] = {{"version", C::Texte},
                                                                 {"produit", C::Texte}};
constexpr TChaineRessource KSMeillVers{"EvenementsSvcMaj_SMeillVers", 66527,
                                       "%s – Vérification de la version disponible : version %s."};
// Puts the product back in front for the text: "2.1" and "Alpha" give "Alpha – Vérification de la
// version disponible : version 2.1."
constexpr uint8_t KArgumentsMeillVers[] = {1, 0};
const TDescriptionEvenementSvcMaj KDescriptionMeillVers{KChampsMeillVers, &KSMeillVers,
                                                        KArgumentsMeillVers};

constexpr TDescriptionChampEvenementSvcMaj KChampsTraceInfo[] = {{"produit", C::Texte},
                                                                 {"version", C::Texte}};
constexpr TChaineRessource KSTraceInfo{
    "EvenementsSvcMaj_STraceInfo", 66528,
    "Le produit %s a interrogé le serveur de téléchargement. La réponse est : %s."};
constexpr uint8_t KArgumentsTraceInfo[] = {1, 0};
const TDescriptionEvenementSvcMaj KDescriptionTraceInfo{KChampsTraceInfo, &KSTraceInfo,
                                                        KArgumentsTraceInfo};

// Plain %s placeholders take the arguments in turn, so the order of the indexes alone decides
// which value lands where: product, then reason, then path. Reordering the words of the text means
// reordering KArgumentsRefusArret as well.
constexpr TDescriptionChampEvenementSvcMaj KChampsRefusArret[] = {
    {"produit", C::Texte}, {"message", C::Texte}, {"chemin", C::Texte}};
constexpr TChaineRessource KSRefusArret{
    "EvenementsSvcMaj_SRefusArret", 66529,
    "%s - Refus d'installation pour raisons produits : %s dans le chemin %s "};
constexpr uint8_t KArgumentsRefusArret[] = {0, 1, 2};
const TDescriptionEvenementSvcMaj KDescriptionRefusArret{KChampsRefusArret, &KSRefusArret,
                                                         KArgumentsRefusArret};

// Same field order and same swap as KChampsMeillVers: "2.1" and "Alpha" give "Alpha – La version
// 2.1 a été trouvée."
constexpr TDescriptionChampEvenementSvcMaj KChampsVersionExacte[] = {{"version", C::Texte},
                                                                     {"produit", C::Texte}};
constexpr TChaineRessource KSVersionExacte{"EvenementsSvcMaj_SVersionExacte", 66530,
                                           "%s – La version %s a été trouvée."};
constexpr uint8_t KArgumentsVersionExacte[] = {1, 0};
const TDescriptionEvenementSvcMaj KDescriptionVersionExacte{KChampsVersionExacte, &KSVersionExacte,
                                                            KArgumentsVersionExacte};

// The start event KDescriptionDebTel also records the url; this one names just the product, so the
// source of a finished download has to be looked up in the start entry.
constexpr TDescriptionChampEvenementSvcMaj KChampsFinTele[] = {{"produit", C::Texte}};
constexpr TChaineRessource KSFinTele{"EvenementsSvcMaj_SFinTele", 66531,
                                     "%s – Téléchargement de la mise à jour réussi."};
constexpr uint8_t KArgumentsFinTele[] = {0};
const TDescriptionEvenementSvcMaj KDescriptionFinTele{KChampsFinTele, &KSFinTele,
                                                      KArgumentsFinTele};

constexpr TDescriptionChampEvenementSvcMaj KChampsDebTel[] = {{"produit", C::Texte},
                                                              {"url", C::Texte}};
// %1:s stands between the parentheses, so the url is shown in the label as well as stored, in full
// and with its query part if it has one.
constexpr TChaineRessource KSDebTel{"EvenementsSvcMaj_SDebTel", 66532,
                                    "%0:s – Démarrage du téléchargement de la mise à jour (%1:s)."};
constexpr uint8_t KArgumentsDebTel[] = {0, 1};
const TDescriptionEvenementSvcMaj KDescriptionDebTel{KChampsDebTel, &KSDebTel, KArgumentsDebTel};

constexpr TDescriptionChampEvenementSvcMaj KChampsClean[] = {{"produit", C::Texte}};
constexpr TChaineRessource KSClean{"EvenementsSvcMaj_SClean", 66533,
                                   "Suppression de l'installation : %s."};
constexpr uint8_t KArgumentsClean[] = {0};
const TDescriptionEvenementSvcMaj KDescriptionClean{KChampsClean, &KSClean, KArgumentsClean};

constexpr TChaineRessource KSPertInter{"EvenementsSvcMaj_SPertInter", 66534,
                                       "Pas de connexion internet."};
// With an empty field list FValeurs has no slot, so the XML methods of the base make no turn of
// their loops and the label is the bare text. The same holds for the closing, connection restored,
// start-up and proxy events below.
const TDescriptionEvenementSvcMaj KDescriptionPertInter{{}, &KSPertInter, {}};

constexpr TChaineRessource KSFermeture{"EvenementsSvcMaj_SFermeture", 66535,
                                       "Fermeture du service de mise à jour."};
const TDescriptionEvenementSvcMaj KDescriptionFermeture{{}, &KSFermeture, {}};

// Counterpart of KSPertInter. Neither event holds a value, so the class is what tells a lost
// connection from a restored one.
constexpr TChaineRessource KSInterOK{"EvenementsSvcMaj_SInterOK", 66536,
                                     "Connexion internet établie."};
const TDescriptionEvenementSvcMaj KDescriptionInterOK{{}, &KSInterOK, {}};

constexpr TChaineRessource KSDemarrage{"EvenementsSvcMaj_SDemarrage", 66537,
                                       "Démarrage de Mise à jour automatique."};
const TDescriptionEvenementSvcMaj KDescriptionDemarrage{{}, &KSDemarrage, {}};

// Tells that the proxy settings changed without holding the old or the new ones; showing them
// would take fields, arguments and placeholders.
constexpr TChaineRessource KSChangProx{"EvenementsSvcMaj_SChangProx", 66538,
                                       "Modification des paramètres de proxy http."};
const TDescriptionEvenementSvcMaj KDescriptionChangProx{{}, &KSChangProx, {}};

// Names the product, where KDescriptionErreurTeleIna names the file. The fields are already in the
// order of the text, so the indexes aren't swapped.
constexpr TDescriptionChampEvenementSvcMaj KChampsErrTele[] = {{"produit", C::Texte},
                                                               {"message", C::Texte}};
constexpr TChaineRessource KSErrTele{"EvenementsSvcMaj_SErrTele", 66539,
                                     "%s – Echec du téléchargement de la mise à jour : %s."};
constexpr uint8_t KArgumentsErrTele[] = {0, 1};
const TDescriptionEvenementSvcMaj KDescriptionErrTele{KChampsErrTele, &KSErrTele,
                                                      KArgumentsErrTele};

// The response content is field 2 and goes into both the XML attribute and the label in full, so
// either can be as long as the response itself.
constexpr TDescriptionChampEvenementSvcMaj KChampsTypeMimeInvalid[] = {
    {"produit", C::Texte}, {"typeMime", C::Texte}, {"message", C::Texte}};
constexpr TChaineRessource KSTypeMimeInvalid{
    "EvenementsSvcMaj_STypeMimeInvalid", 66540,
    "%s – Type MIME Invalide : %s  - Contenu de la réponse : %s"};
constexpr uint8_t KArgumentsTypeMimeInvalid[] = {0, 1, 2};
const TDescriptionEvenementSvcMaj KDescriptionTypeMimeInvalid{
    KChampsTypeMimeInvalid, &KSTypeMimeInvalid, KArgumentsTypeMimeInvalid};

// status is Texte and goes with %s, so "404" and a status made of words both fit. codeErreur in
// the next table is Entier and goes with %d.
constexpr TDescriptionChampEvenementSvcMaj KChampsErrHttp[] = {{"status", C::Texte}};
constexpr TChaineRessource KSErrHttp{"EvenementsSvcMaj_SErrHttp", 66541,
                                     "Erreur Téléchargement. Erreur http %s."};
constexpr uint8_t KArgumentsErrHttp[] = {0};
const TDescriptionEvenementSvcMaj KDescriptionErrHttp{KChampsErrHttp, &KSErrHttp,
                                                      KArgumentsErrHttp};

// A code of 12029 gives "Connexion internet impossible. Erreur http 12029." This is the one event
// here that also has a constructor taking its value.
constexpr TDescriptionChampEvenementSvcMaj KChampsErrConnecWinHttp[] = {{"codeErreur", C::Entier}};
constexpr TChaineRessource KSErrConnecWinHttp{"EvenementsSvcMaj_SErrConnecWinHttp", 66542,
                                              "Connexion internet impossible. Erreur http %d."};
constexpr uint8_t KArgumentsErrConnecWinHttp[] = {0};
const TDescriptionEvenementSvcMaj KDescriptionErrConnecWinHttp{
    KChampsErrConnecWinHttp, &KSErrConnecWinHttp, KArgumentsErrConnecWinHttp};

// The message is stored before the product, hence the swapped indexes: message "réponse vide" and
// produit "Alpha" give "Alpha – Erreur SOAP : réponse vide."
constexpr TDescriptionChampEvenementSvcMaj KChampsErrSoapServeur[] = {{"message", C::Texte},
                                                                      {"produit", C::Texte}};
constexpr TChaineRessource KSErrSoapServeur{"EvenementsSvcMaj_SErrSoapServeur", 66543,
                                            "%s – Erreur SOAP : %s."};
constexpr uint8_t KArgumentsErrSoapServeur[] = {1, 0};
const TDescriptionEvenementSvcMaj KDescriptionErrSoapServeur{
    KChampsErrSoapServeur, &KSErrSoapServeur, KArgumentsErrSoapServeur};

// This text and the two that follow aren't attached to a description:
// TEvenementChangOpt::GetLibelle names them directly. They still have to be listed in
// EnregistrerEvenementsSvcMaj like the others.
constexpr TChaineRessource KSChangOptDesactivation{
    "EvenementsSvcMaj_SChangOptDesactivation", 66544,
    "%s – Désactivation de la mise à jour automatique."};
// The hour is %d but the minutes are %s, because they arrive already padded to two digits: 3:05
// and not 3:5.
constexpr TChaineRessource KSChangOptSilencieuse{
    "EvenementsSvcMaj_SChangOptSilencieuse", 66545,
    "%s – Activation de la mise à jour silencieuse à %d:%s."};
constexpr TChaineRessource KSChangOptAutomatique{"EvenementsSvcMaj_SChangOptAutomatique", 66546,
                                                 "%s – Activation de la mise à jour automatique."};
// Message of the EConvertError raised by EntierStrict. The %s receives the refused text, so "12a"
// gives "'12a' n'est pas une valeur entière correcte".
constexpr TChaineRessource KSPasEntier{"EvenementsSvcMaj_SPasEntier", 66547,
                                       "'%s' n'est pas une valeur entière correcte"};
constexpr TChaineRessource KSPasBooleen{"EvenementsSvcMaj_SPasBooleen", 66548,
                                        "'%s' n'est pas une valeur booléenne correcte"};

// Reads a whole text as a decimal 32-bit integer or throws EConvertError; there is no default
// value to fall back on. "-5" gives -5, while "", " 5", "+5", "12a" and "2147483648" are refused.
int32_t EntierStrict(const std::string& ATexte) {
  int32_t valeur = 0;
  // from_chars doesn't depend on the locale, skips no blanks and doesn't throw: it reports the
  // failure in erreur and the place where it stopped in fin.
  auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), valeur);
  // Refuses an empty text, a failed conversion (no digit or out of range) and characters left
  // after the number. Without the last test "12a" would pass as 12.
  if (ATexte.empty() || erreur != std::errc() || fin != ATexte.data() + ATexte.size())
    throw EConvertError(Formater(ChaineRessource(KSPasEntier), {ATexte}));
  return valeur;
}

// Compares byte by byte, which suits the ASCII words tested in BooleenStrict. An accented letter
// in UTF-8 is several bytes, and tolower sees them one at a time.
bool EgalSansCasse(std::string_view AGauche, std::string_view ADroite) {
  // Equal lengths let the loop index both views with the same i without going past the end of
  // either.
  if (AGauche.size() != ADroite.size()) return false;
  // The casts to unsigned char are needed because std::tolower has undefined behaviour for a
  // negative value other than EOF, and a byte above 127 is negative where char is signed.
  for (size_t i = 0; i < AGauche.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(AGauche[i])) !=
        std::tolower(static_cast<unsigned char>(ADroite[i])))
      return false;
  return true;
}

// "True" or "False" in any case, or a number (0 is false).
bool BooleenStrict(const std::string& ATexte) {
  // "True" and "False" are the forms that SerialiserDansXml writes, so this is the path of a value
  // read back from an entry saved here.
  if (EgalSansCasse(ATexte, "True")) return true;
  if (EgalSansCasse(ATexte, "False")) return false;
  // A text that is neither word follows the same parsing rules as in EntierStrict, but fails with
  // the boolean message. "1", "-1" and "2" give true and "0" false; "oui" and "" throw.
  int32_t valeur = 0;
  auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), valeur);
  if (ATexte.empty() || erreur != std::errc() || fin != ATexte.data() + ATexte.size())
    throw EConvertError(Formater(ChaineRessource(KSPasBooleen), {ATexte}));
  return valeur != 0;
}

}  // namespace

// Makes one value slot per described field, so that index i names the same field in
// FDescription.Champs and in FValeurs. The methods below rely on this match, so the number of
// slots must not change afterwards.
TEvenementSvcMaj::TEvenementSvcMaj(const TDescriptionEvenementSvcMaj& ADescription)
    : FDescription(ADescription), FValeurs(ADescription.Champs.size()) {}

// Writes one attribute per field, in table order, taking the Texte or the Entier part of the slot
// according to the declared kind. A value kept outside the table, such as CodeEchec, isn't written
// here.
void TEvenementSvcMaj::SerialiserDansXml(TNoeudXml AElement) {
  for (size_t i = 0; i < FDescription.Champs.size(); ++i) {
    const TDescriptionChampEvenementSvcMaj& champ = FDescription.Champs[i];
    // There is no default case: a new kind needs a case here and in DeserialiserDepuisXml, and a
    // look at GetLibelle, otherwise its field leaves no attribute.
    switch (champ.Genre) {
      case C::Texte:
        AElement.SetAttribut(champ.Attribut, FValeurs[i].Texte);
        break;
      case C::Entier:
        // Gives the plain decimal form, with a leading minus if needed and no separators, which is
        // what EntierStrict accepts.
        AElement.SetAttribut(champ.Attribut, std::to_string(FValeurs[i].Entier));
        break;
      case C::Booleen:
        // Booleans share the Entier slot. A non-zero number is written as "True" and comes back as
        // 1, so 5 returns as 1: the truth value is kept, not the number.
        AElement.SetAttribut(champ.Attribut, FValeurs[i].Entier != 0 ? "True" : "False");
        break;
    }
  }
}

// Fills the slots from the attributes named in the table. An EConvertError on one field ends the
// loop at once: the fields before it already hold their new values, and those after it still hold
// the old ones.
void TEvenementSvcMaj::DeserialiserDepuisXml(const TNoeudXml& AElement) {
  for (size_t i = 0; i < FDescription.Champs.size(); ++i) {
    const TDescriptionChampEvenementSvcMaj& champ = FDescription.Champs[i];
    // Each kind starts from text. The variable is a fresh local at each turn, which is why the
    // Texte case can move it away.
    std::string texte = AElement.Attribut(champ.Attribut);
    switch (champ.Genre) {
      case C::Texte:
        FValeurs[i].Texte = std::move(texte);
        break;
      case C::Entier:
        // An empty text is refused, so an entry without a usable number fails to load instead of
        // passing for zero.
        FValeurs[i].Entier = EntierStrict(texte);
        break;
      case C::Booleen:
        // Brings the slot to 0 or 1, whatever number the attribute held.
        FValeurs[i].Entier = BooleenStrict(texte) ? 1 : 0;
        break;
    }
  }
}

// Builds the readable label by taking the fields listed in Arguments, in that order, and
// formatting the text with them. For KDescriptionEchecServiceNT the list {0, 1} gives the service
// name, then the state. Classes whose label needs more than the table offers override this method.
std::string TEvenementSvcMaj::GetLibelle() {
  // A description may have no text, as KDescriptionChangOpt shows, and the last line of the method
  // dereferences the pointer, so the test has to come first.
  if (!FDescription.Texte) return {};
  std::vector<TArgumentFormat> arguments;
  // Each entry indexes Champs and FValeurs directly, so an arguments array must hold numbers below
  // the field count of its own table. A field may be left out, and the order is free.
  for (uint8_t champ : FDescription.Arguments) {
    // %s and %d need arguments of different types, so the kind chooses which part of the slot is
    // passed. A Booleen field would arrive as a number, not as "True".
    if (FDescription.Champs[champ].Genre == C::Texte)
      arguments.emplace_back(FValeurs[champ].Texte);
    else
      arguments.emplace_back(FValeurs[champ].Entier);
  }
  // The label is built afresh at each call and isn't kept, so a changed field shows in the next
  // one.
  return Formater(ChaineRessource(*FDescription.Texte), arguments);
}

// The default constructors from here on do one thing: bind a class to its table. Naming the table
// of another event would still compile, but the object would then have the wrong attributes and
// the wrong label.
TEvenementNouvelleVersion::TEvenementNouvelleVersion()
    : TEvenementSvcMaj(KDescriptionNouvelleVersion) {}
TEvenementServeurOccupe::TEvenementServeurOccupe() : TEvenementSvcMaj(KDescriptionServeurOccupe) {}
TEvenementFichierNonSigne::TEvenementFichierNonSigne()
    : TEvenementSvcMaj(KDescriptionFichierNonSigne) {}
TEvenementFinInstallation::TEvenementFinInstallation()
    : TEvenementSvcMaj(KDescriptionFinInstallation) {}
TEvenementDemInst::TEvenementDemInst() : TEvenementSvcMaj(KDescriptionDemInst) {}
TEvenementRelServNT::TEvenementRelServNT() : TEvenementSvcMaj(KDescriptionRelServNT) {}
TEvenementStopNT::TEvenementStopNT() : TEvenementSvcMaj(KDescriptionStopNT) {}
TEvenementEchecServiceNT::TEvenementEchecServiceNT()
    : TEvenementSvcMaj(KDescriptionEchecServiceNT) {}
TEvenementRelanProc::TEvenementRelanProc() : TEvenementSvcMaj(KDescriptionRelanProc) {}
TEvenementEffacTele::TEvenementEffacTele() : TEvenementSvcMaj(KDescriptionEffacTele) {}
TEvenementInstChang::TEvenementInstChang() : TEvenementSvcMaj(KDescriptionInstChang) {}
TEvenementPathProcessus::TEvenementPathProcessus() : TEvenementSvcMaj(KDescriptionPathProcessus) {}
TEvenementKillProc::TEvenementKillProc() : TEvenementSvcMaj(KDescriptionKillProc) {}
TEvenementDebutInst::TEvenementDebutInst() : TEvenementSvcMaj(KDescriptionDebutInst) {}
TEvenementArretApp::TEvenementArretApp() : TEvenementSvcMaj(KDescriptionArretApp) {}
TEvenementErrImp::TEvenementErrImp() : TEvenementSvcMaj(KDescriptionErrImp) {}
TEvenementErrPre::TEvenementErrPre() : TEvenementSvcMaj(KDescriptionErrPre) {}
TEvenementErrInstCreatProc::TEvenementErrInstCreatProc()
    : TEvenementSvcMaj(KDescriptionErrInstCreatProc) {}
TEvenementErreurTeleIna::TEvenementErreurTeleIna() : TEvenementSvcMaj(KDescriptionErreurTeleIna) {}
TEvenementTimeOut::TEvenementTimeOut() : TEvenementSvcMaj(KDescriptionTimeOut) {}
TEvenementEnreProd::TEvenementEnreProd() : TEvenementSvcMaj(KDescriptionEnreProd) {}
TEvenementEnreNouvInstProd::TEvenementEnreNouvInstProd()
    : TEvenementSvcMaj(KDescriptionEnreNouvInstProd) {}
TEvenementEnreMajProd::TEvenementEnreMajProd() : TEvenementSvcMaj(KDescriptionEnreMajProd) {}
TEvenementErrConnex::TEvenementErrConnex() : TEvenementSvcMaj(KDescriptionErrConnex) {}
TEvenementErrNamedPipeMess::TEvenementErrNamedPipeMess()
    : TEvenementSvcMaj(KDescriptionErrNamedPipeMess) {}
TEvenementErrNamedPipe::TEvenementErrNamedPipe() : TEvenementSvcMaj(KDescriptionErrNamedPipe) {}
TEvenementMeillVers::TEvenementMeillVers() : TEvenementSvcMaj(KDescriptionMeillVers) {}
TEvenementTraceInfo::TEvenementTraceInfo() : TEvenementSvcMaj(KDescriptionTraceInfo) {}
TEvenementRefusArret::TEvenementRefusArret() : TEvenementSvcMaj(KDescriptionRefusArret) {}
TEvenementVersionExacte::TEvenementVersionExacte() : TEvenementSvcMaj(KDescriptionVersionExacte) {}
TEvenementFinTele::TEvenementFinTele() : TEvenementSvcMaj(KDescriptionFinTele) {}
TEvenementDebTel::TEvenementDebTel() : TEvenementSvcMaj(KDescriptionDebTel) {}
TEvenementClean::TEvenementClean() : TEvenementSvcMaj(KDescriptionClean) {}
TEvenementPertInter::TEvenementPertInter() : TEvenementSvcMaj(KDescriptionPertInter) {}
TEvenementFermeture::TEvenementFermeture() : TEvenementSvcMaj(KDescriptionFermeture) {}
TEvenementInterOK::TEvenementInterOK() : TEvenementSvcMaj(KDescriptionInterOK) {}
TEvenementDemarrage::TEvenementDemarrage() : TEvenementSvcMaj(KDescriptionDemarrage) {}
TEvenementChangProx::TEvenementChangProx() : TEvenementSvcMaj(KDescriptionChangProx) {}
TEvenementErrTele::TEvenementErrTele() : TEvenementSvcMaj(KDescriptionErrTele) {}
TEvenementTypeMimeInvalid::TEvenementTypeMimeInvalid()
    : TEvenementSvcMaj(KDescriptionTypeMimeInvalid) {}
TEvenementErrHttp::TEvenementErrHttp() : TEvenementSvcMaj(KDescriptionErrHttp) {}
TEvenementErrSoapServeur::TEvenementErrSoapServeur()
    : TEvenementSvcMaj(KDescriptionErrSoapServeur) {}

TEvenementChangOpt::TEvenementChangOpt() : TEvenementSvcMaj(KDescriptionChangOpt) {}

// Chooses the text from the options. majAuto false means disabled, whatever the other fields hold;
// majAuto true with heureFixe false means automatic; both true mean silent at a set time. horaire
// counts in that last case alone.
std::string TEvenementChangOpt::GetLibelle() {
  const std::string& produit = Texte(0);
  if (!Booleen(1)) return Formater(ChaineRessource(KSChangOptDesactivation), {produit});
  if (!Booleen(2)) return Formater(ChaineRessource(KSChangOptAutomatique), {produit});
  // horaire is a number of minutes since midnight, as the division by 60 below shows, so a time of
  // day lies between 0 and 1439. 185 gives hour 185 / 60 = 3 and minutes 185 % 60 = 5, shown as
  // 3:05; 1439 gives 23:59.
  int32_t horaire = Entier(3);
  std::string minutes = std::to_string(horaire % 60);
  // Adds the zero for remainders 0 to 9, so 180 shows as 3:00 and not 3:0. The hour is passed as a
  // number and isn't padded.
  if (horaire % 60 < 10) minutes = "0" + minutes;
  return Formater(ChaineRessource(KSChangOptSilencieuse), {produit, horaire / 60, minutes});
}

TEvenementEchecKillProc::TEvenementEchecKillProc() : TEvenementSvcMaj(KDescriptionEchecKillProc) {}

// Fills both %s itself: the process name from field 0, then CodeEchec, turned into text because
// its placeholder is %s and not %d. "Outil.exe" and 5 give "Outil.exe – L'arrêt du processus a
// échoué : 5."
std::string TEvenementEchecKillProc::GetLibelle() {
  return Formater(ChaineRessource(KSEchecKillProc), {Texte(0), std::to_string(CodeEchec)});
}

TEvenementErrConnecWinHttp::TEvenementErrConnecWinHttp()
    : TEvenementSvcMaj(KDescriptionErrConnecWinHttp) {}

// Delegates to the default constructor, so the base has its table and its value slots before the
// body stores the code.
TEvenementErrConnecWinHttp::TEvenementErrConnecWinHttp(int32_t ACodeErreur)
    : TEvenementErrConnecWinHttp() {
  // Index 0 is codeErreur, the sole field of KChampsErrConnecWinHttp; a field inserted before it
  // would mean changing this number.
  SetEntier(0, ACodeErreur);
}

// Lists the class descriptors of the 45 events, in the order in which EnregistrerEvenementsSvcMaj
// registers them. The span owns nothing: it is a view of the array below. This function declares
// nothing, so a class listed here still needs its registration.
std::span<const TClasse* const> ClassesEvenementsSvcMaj() {
  // Static, so it is filled at the first call and lasts until the program ends; with a plain local
  // array the returned span would dangle.
  static const TClasse* const classes[] = {&TEvenementNouvelleVersion::ClasseStatique(),
                                           &TEvenementServeurOccupe::ClasseStatique(),
                                           &TEvenementFichierNonSigne::ClasseStatique(),
                                           &TEvenementFinInstallation::ClasseStatique(),
                                           &TEvenementDemInst::ClasseStatique(),
                                           &TEvenementRelServNT::ClasseStatique(),
                                           &TEvenementStopNT::ClasseStatique(),
                                           &TEvenementEchecServiceNT::ClasseStatique(),
                                           &TEvenementRelanProc::ClasseStatique(),
                                           &TEvenementEffacTele::ClasseStatique(),
                                           &TEvenementInstChang::ClasseStatique(),
                                           &TEvenementPathProcessus::ClasseStatique(),
                                           &TEvenementKillProc::ClasseStatique(),
                                           &TEvenementEchecKillProc::ClasseStatique(),
                                           &TEvenementDebutInst::ClasseStatique(),
                                           &TEvenementArretApp::ClasseStatique(),
                                           &TEvenementErrImp::ClasseStatique(),
                                           &TEvenementErrPre::ClasseStatique(),
                                           &TEvenementErrInstCreatProc::ClasseStatique(),
                                           &TEvenementErreurTeleIna::ClasseStatique(),
                                           &TEvenementTimeOut::ClasseStatique(),
                                           &TEvenementEnreProd::ClasseStatique(),
                                           &TEvenementEnreNouvInstProd::ClasseStatique(),
                                           &TEvenementEnreMajProd::ClasseStatique(),
                                           &TEvenementErrConnex::ClasseStatique(),
                                           &TEvenementErrNamedPipeMess::ClasseStatique(),
                                           &TEvenementErrNamedPipe::ClasseStatique(),
                                           &TEvenementChangOpt::ClasseStatique(),
                                           &TEvenementMeillVers::ClasseStatique(),
                                           &TEvenementTraceInfo::ClasseStatique(),
                                           &TEvenementRefusArret::ClasseStatique(),
                                           &TEvenementVersionExacte::ClasseStatique(),
                                           &TEvenementFinTele::ClasseStatique(),
                                           &TEvenementDebTel::ClasseStatique(),
                                           &TEvenementClean::ClasseStatique(),
                                           &TEvenementPertInter::ClasseStatique(),
                                           &TEvenementFermeture::ClasseStatique(),
                                           &TEvenementInterOK::ClasseStatique(),
                                           &TEvenementDemarrage::ClasseStatique(),
                                           &TEvenementChangProx::ClasseStatique(),
                                           &TEvenementErrTele::ClasseStatique(),
                                           &TEvenementTypeMimeInvalid::ClasseStatique(),
                                           &TEvenementErrHttp::ClasseStatique(),
                                           &TEvenementErrConnecWinHttp::ClasseStatique(),
                                           &TEvenementErrSoapServeur::ClasseStatique()};
  return classes;
}

// Declares the texts, then the event classes. Both lists are kept by hand: an event added to
// ClassesEvenementsSvcMaj alone compiles, but its class and its text stay undeclared.
void EnregistrerEvenementsSvcMaj() {
  // Holds copies of the 49 texts, including those that no description points to: the three of
  // TEvenementChangOpt and the two conversion messages. Static storage keeps the array valid after
  // the function returns.
  static constexpr TChaineRessource chaines[] = {KSNouvelleVersion,
                                                 KSServeurOccupe,
                                                 KSFichierNonSigneEvenement,
                                                 KSFinInstallation,
                                                 KSDemInst,
                                                 KSRelServNT,
                                                 KSStopNT,
                                                 KSEchecServiceNT,
                                                 KSRelanProc,
                                                 KSEffacTele,
                                                 KSInstChang,
                                                 KSPathProcessus,
                                                 KSKillProc,
                                                 KSEchecKillProc,
                                                 KSDebutInst,
                                                 KSArretApp,
                                                 KSErrImp,
                                                 KSErrPre,
                                                 KSErrInstCreatProc,
                                                 KSErreurTeleIna,
                                                 KSTimeOut,
                                                 KSEnreProd,
                                                 KSEnreNouvInstProd,
                                                 KSEnreMajProd,
                                                 KSErrConnex,
                                                 KSErrNamedPipeMess,
                                                 KSErrNamedPipe,
                                                 KSMeillVers,
                                                 KSTraceInfo,
                                                 KSRefusArret,
                                                 KSVersionExacte,
                                                 KSFinTele,
                                                 KSDebTel,
                                                 KSClean,
                                                 KSPertInter,
                                                 KSFermeture,
                                                 KSInterOK,
                                                 KSDemarrage,
                                                 KSChangProx,
                                                 KSErrTele,
                                                 KSTypeMimeInvalid,
                                                 KSErrHttp,
                                                 KSErrConnecWinHttp,
                                                 KSErrSoapServeur,
                                                 KSChangOptDesactivation,
                                                 KSChangOptSilencieuse,
                                                 KSChangOptAutomatique,
                                                 KSPasEntier,
                                                 KSPasBooleen};
  // One call hands over the whole array, so a text is declared here just by being in the list
  // above.
  DeclarerChainesRessources(chaines);
  // The class is a template argument, so each one needs its own line and can't come from a loop
  // over ClassesEvenementsSvcMaj, which holds run-time pointers. Keeping the two lists in the same
  // order makes a missing entry easy to spot.
  TObjetSerialisable::DeclarerMetaInfo<TEvenementNouvelleVersion>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementServeurOccupe>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementFichierNonSigne>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementFinInstallation>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementDemInst>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementRelServNT>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementStopNT>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementEchecServiceNT>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementRelanProc>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementEffacTele>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementInstChang>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementPathProcessus>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementKillProc>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementEchecKillProc>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementDebutInst>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementArretApp>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementErrImp>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementErrPre>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementErrInstCreatProc>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementErreurTeleIna>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementTimeOut>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementEnreProd>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementEnreNouvInstProd>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementEnreMajProd>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementErrConnex>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementErrNamedPipeMess>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementErrNamedPipe>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementChangOpt>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementMeillVers>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementTraceInfo>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementRefusArret>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementVersionExacte>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementFinTele>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementDebTel>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementClean>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementPertInter>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementFermeture>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementInterOK>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementDemarrage>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementChangProx>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementErrTele>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementTypeMimeInvalid>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementErrHttp>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementErrConnecWinHttp>();
  TObjetSerialisable::DeclarerMetaInfo<TEvenementErrSoapServeur>();
}

}  // namespace calvane
