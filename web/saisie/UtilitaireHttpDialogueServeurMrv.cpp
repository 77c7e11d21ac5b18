/*
 * Carries what users enter in the web spaces to the data server through IServiceTrelvix. A call
 * usually builds a JSON object, traces a copy without its secrets, then invokes the service. Calls
 * return before the outcome is known: the answer comes back later, matched by entry identifier.
 * Apart from EnvoyerSaisie, the sending methods do nothing in exclusive mode and turn exceptions
 * into a trace, with false where they return a result. A result of true therefore means that the
 * call was sent, not that the change was accepted.
 */
#include "web/saisie/UtilitaireHttpDialogueServeurMrv.h"

#include "foundation/texte/ChaineRessource.h"
#include "http/sortant/I_CompteRenduTraitementDecale.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/dialogue/ParametresHttpSession.h"
#include "sessions/json/CopieDebugJSON.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/polling/Polling.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "web/saisie/I_ServiceTrelvix.h"

namespace calvane {

namespace {

// The rights message has no "%s" and is returned as it stands; the others hold one, which
// MessageErreurSaisie fills with the label.
constexpr TChaineRessource KMessageSaisieInterdictionDroits{
    "DialogueServeurMrv_InterdictionDroits", 79500, "Vous n'avez pas les droits nécessaires"};
constexpr TChaineRessource KMessageSaisieAjoutRessourceCours{
    "DialogueServeurMrv_AjoutRessourceCours", 79501, "%s n'a pas été ajouté au cours"};
constexpr TChaineRessource KMessageSaisieRessourcesAbsentes{
    "DialogueServeurMrv_RessourcesAbsentes", 79502, "Des ressources sont absentes (%s)."};
constexpr TChaineRessource KMessageSaisieRessourcesIncompatibles{
    "DialogueServeurMrv_RessourcesIncompatibles", 79503,
    "Des ressources sont incompatibles entre-elles (%s)."};
constexpr TChaineRessource KMessageSaisiePieceJointeRefusee{
    "DialogueServeurMrv_PieceJointeRefusee", 79504, "La pièce jointe \"%s\" a été refusée"};

// Replaces the one "%s" of a message by the label.
std::string RemplirMessageSaisie(std::string AMessage, const std::string& ALibelle) {
  // A message without the mark comes back unchanged. Only the first mark is replaced, so a "%s"
  // inside the label itself stays as text.
  if (size_t position = AMessage.find("%s"); position != std::string::npos)
    AMessage.replace(position, 2, ALibelle);
  return AMessage;
}

// Gives the class name recorded by the program's own exceptions. Any other std::exception is
// reported simply as "Exception", and callers add what() for the detail.
std::string NomExceptionDialogueMrv(const std::exception& AException) {
  const auto* exception = dynamic_cast<const Exception*>(&AException);
  return exception ? std::string(exception->Classe().Nom) : std::string("Exception");
}

}  // namespace

TUtilitaireHttpDialogueServeurMrv::TUtilitaireHttpDialogueServeurMrv(
    TBaseXiMrv& ABaseXi, TXmlDonnee& AXmlDonnee,
    TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
    TRef<IBlackListServeurHttp> ABlackList, TIdentConnexion AIdentConnexion,
    TFournisseurService AService, const THorlogeSessions& AHorloge)
    : TUtilitaireHttpDialogueServeur(AGestionnaireEvenements, std::move(ABlackList), AHorloge),
      FBaseXi(ABaseXi),
      FXmlDonnee(AXmlDonnee),
      FIdentConnexion(std::move(AIdentConnexion)),
      FService(std::move(AService)) {}

TUtilitaireHttpDialogueServeurMrv::~TUtilitaireHttpDialogueServeurMrv() = default;

// A supplier given at construction takes precedence over the base's lookup. If it yields nothing,
// this throws instead of falling back to the base, and the callers that catch report a failed
// send.
TRef<IServiceTrelvix> TUtilitaireHttpDialogueServeurMrv::Service() const {
  if (FService) {
    TRef<IServiceTrelvix> service = FService();
    if (!service) throw Exception("Service non recensé IServiceTrelvix");
    return service;
  }
  return FBaseXi.ServiceParInterface<IServiceTrelvix>();
}

boost::json::object TUtilitaireHttpDialogueServeurMrv::NouveauJSON() const {
  boost::json::object json;
  // The encryption parameters are added only when the session's XML data has an encryption object,
  // so "Cryptage" may be missing from the message.
  if (ICryptageXml* cryptage = FXmlDonnee.Cryptage())
    json["Cryptage"] = cryptage->GetJSONParametres();
  return json;
}

// Describes a person or resource by row number, using the row builder of its kind if there is one.
// Otherwise number 42 of kind 5 becomes {"N":"42","G":5}: the number as a string, the kind as an
// integer, and "G" left out when AAvecGenre is false.
boost::json::object TUtilitaireHttpDialogueServeurMrv::Element(uint32_t ANumero, uint8_t AGenre,
                                                               bool AAvecGenre) const {
  const TXmlUtilitaireXi* utilitaire =
      FXmlDonnee.UtilitaireParGenre(static_cast<TypeHttpRessource>(AGenre));
  if (utilitaire) return utilitaire->ArticleToJSON(ANumero, {}, AAvecGenre ? AGenre : -1, -1, true);
  // A kind without a row builder in this base: the row number as it stands.
  boost::json::object element;
  element["N"] = std::to_string(ANumero);
  if (AAvecGenre) element["G"] = AGenre;
  return element;
}

void TUtilitaireHttpDialogueServeurMrv::TracerJSONSaisie(const std::string& ANom,
                                                         const boost::json::object& AJSON) const {
  // An empty folder turns the JSON trace files off. Otherwise the file is written from a copy
  // stripped of secret members, leaving the object to be sent intact.
  if (FDossierTraceSaisies.empty()) return;
  const boost::json::object copie = SansMembresSecrets(AJSON);
  TJSONUtilitaire::CreerFichierJSON(&copie, FDossierTraceSaisies, ANom);
}

void TUtilitaireHttpDialogueServeurMrv::EnvoyerSaisie(uint32_t ANumeroSession, uint32_t AIdSaisie,
                                                      TypeDictionnaireFlux* AFichiers,
                                                      const std::string& AJSON,
                                                      bool AAttendreReponse) {
  TRef<TDictionnaireFlux> fichiers;
  // Moves the files out of the caller's map, whose contents must not be relied on afterwards. The
  // local reference keeps the dictionary alive during the call, which receives a plain pointer,
  // null when no map was given.
  if (AFichiers) fichiers = Creer<TDictionnaireFlux>(std::move(*AFichiers));
  // Not wrapped in a try block: a missing service or a failed call reaches the caller as an
  // exception.
  Service()->SaisieTrelvix(ANumeroSession, AIdSaisie, AAttendreReponse, AJSON, fichiers.get(),
                           FIdentConnexion());
}

bool TUtilitaireHttpDialogueServeurMrv::SaisieRecupMotDePasse(
    IConnexionHttp* AConnexionHttp, uint32_t ANumeroSession, uint32_t ANumeroUtilisateurRecupMdp,
    uint8_t AGenreUtilisateur, const std::string& AMDP, uint32_t& AIdSaisie) {
  // Set first so that a refusal in exclusive mode leaves 0. After a later failure the identifier
  // drawn is still there, although the method returns false.
  AIdSaisie = 0;
  if (ModeExclusif()) return false;
  AIdSaisie = ProchainIdSaisie();
  try {
    boost::json::object json = NouveauJSON();
    json["Utilisateur"] = Element(ANumeroUtilisateurRecupMdp, AGenreUtilisateur, true);
    json["MotDePasse"] = AMDP;
    // The text is made from the full object, password included, and serves both the call and the
    // stored parameters. The erase below acts on a separate copy.
    const std::string texte = TJSONUtilitaire::ToStr(&json);
    // The password stays out of every trace.
    boost::json::object trace = json;
    trace.erase("MotDePasse");
    TracerJSONSaisie("SaisieRecupMotDePasse", trace);
    Tracer("SaisieRecupMotDePasse - IDSaisie : " + std::to_string(AIdSaisie));
    TReponseSaisieHttp attente;
    attente.FInfosBlackList = InfosBlackList(AConnexionHttp);
    attente.FParametres = texte;
    attente.FNumeroSession = ANumeroSession;
    attente.FNomRequete = "SaisieRecupMotDePasse";
    // Untraced: its parameters hold the new password.
    attente.FAvecTrace = false;
    attente.FNomTrace = "SaisieRecupMotDePasse";
    // Awaited before the call leaves: the answer may come back while the call still waits for
    // the data server's acknowledgement, and would otherwise be dropped as expired.
    EnregistrerReponseSaisie(AIdSaisie, std::move(attente));
    Service()->RecupererInfosConnexion(ANumeroSession, AIdSaisie, texte, FIdentConnexion());
    return true;
  } catch (const std::exception&) {
    // Drops the awaited answer when the call fails after it was registered, so no entry stays
    // waiting for a reply to a call that didn't go through.
    OublierReponseSaisie(AIdSaisie);
    Tracer("Exception SaisieRecupMotDePasse - IDSaisie : " + std::to_string(AIdSaisie));
    return false;
  }
}

// This call carries no session number or entry identifier, so no answer can be matched to it; the
// result only tells whether it was sent.
bool TUtilitaireHttpDialogueServeurMrv::ModifierLoginCAS(uint32_t ANumeroUtilisateur,
                                                         TypeGenreEspace AGenreEspace,
                                                         const std::string& ALoginCAS) {
  if (ModeExclusif()) return false;
  try {
    boost::json::object json = NouveauJSON();
    json["Utilisateur"] = Element(ANumeroUtilisateur, GenreUtilisateurDEspace(AGenreEspace), true);
    json["LoginCAS"] = ALoginCAS;
    Tracer("ModifierLoginCAS");
    TracerJSONSaisie("ModifierLoginCAS", json);
    Service()->ModifierLoginCAS(TJSONUtilitaire::ToStr(&json), FIdentConnexion());
    return true;
  } catch (const std::exception&) {
    Tracer("Exception ModifierLoginCAS");
    return false;
  }
}

bool TUtilitaireHttpDialogueServeurMrv::ModifierIDNathan(
    uint32_t ANumeroSession, const std::string& AIDNathan, uint32_t ANumeroProfesseur,
    TRef<ICompteRenduTraitementDecale> ACompteRendu) {
  if (ModeExclusif()) return false;
  // Declared outside the try block so the catch can trace it; it reads 0 if the failure came
  // before an identifier was drawn.
  uint32_t idSaisie = 0;
  try {
    boost::json::object json = NouveauJSON();
    // The last argument leaves the kind out of the element, as the "Professeur" key already says
    // it.
    json["Professeur"] =
        Element(ANumeroProfesseur,
                static_cast<uint8_t>(TypeHttpRessource::HttpRessource_Enseignant), false);
    json["IDNathan"] = AIDNathan;
    idSaisie = ProchainIdSaisie();
    Tracer("ModifierIDNathan - IDSaisie : " + std::to_string(idSaisie));
    TracerJSONSaisie("ModifierIDNathan", json);
    Service()->ModifierIDNathan(ANumeroSession, TJSONUtilitaire::ToStr(&json), idSaisie,
                                FIdentConnexion());
    FIDCompteRenduNathan[idSaisie] = std::move(ACompteRendu);
    return true;
  } catch (const std::exception&) {
    Tracer("Exception ModifierIDNathan - IDSaisie : " + std::to_string(idSaisie));
    return false;
  }
}

void TUtilitaireHttpDialogueServeurMrv::ReponseIDNathan(
    TParametresHttpSession& AParametresHttpSession, uint32_t AIdSaisie, bool AEchec) {
  // An unknown identifier is not an error: the report is skipped and the session is still
  // notified. Erasing the entry means a second answer with the same identifier can't change the
  // report again.
  if (auto trouve = FIDCompteRenduNathan.find(AIdSaisie); trouve != FIDCompteRenduNathan.end()) {
    // 1 success, 2 failure: a failed change is never left looking unfinished.
    if (trouve->second) trouve->second->SetEtat(AEchec ? 2 : 1);
    FIDCompteRenduNathan.erase(trouve);
  }
  // The value sent is AEchec itself, so true tells the page that the change failed.
  if (AParametresHttpSession.FPolling)
    AParametresHttpSession.FPolling->Notification("ReponseIDNathan", boost::json::value(AEchec));
}

bool TUtilitaireHttpDialogueServeurMrv::Authentification_PourServeur(uint32_t ANumeroUtilisateur,
                                                                     TypeGenreEspace AGenreEspace) {
  if (ModeExclusif()) return false;
  // Only these six spaces report a login to the data server. Any other one returns false, with no
  // call and no trace.
  switch (AGenreEspace) {
    case Espace_Professeur:
    case Espace_Parent:
    case Espace_Eleve:
    case Espace_Entreprise:
    case Espace_Academie:
    case Espace_Etablissement:
      break;
    default:
      return false;
  }
  try {
    boost::json::object json = NouveauJSON();
    json["Utilisateur"] = Element(ANumeroUtilisateur, GenreUtilisateurDEspace(AGenreEspace), true);
    json["Espace"] = static_cast<uint32_t>(AGenreEspace);
    // The login time comes from the injected session clock, not directly from the system.
    TJSONUtilitaire::SetDateTime(&json, "DerniereConnexion", true, Horloge().Maintenant());
    TracerJSONSaisie("Authentification", json);
    Service()->Authentification(TJSONUtilitaire::ToStr(&json));
    return true;
  } catch (const std::exception& exception) {
    Tracer("Exception NotifierAuthentification - [" + NomExceptionDialogueMrv(exception) + " - " +
           exception.what() + "]");
    return false;
  }
}

void TUtilitaireHttpDialogueServeurMrv::MAJSemainesClotureesSiClotureAutomatique() {
  if (ModeExclusif()) return;
  const TParametresConfiguration* configuration = FBaseXi.Blocs().Configuration;
  // The call is made only if the configuration is loaded and automatic locking of weeks is on;
  // otherwise nothing is sent or traced.
  if (!configuration || !configuration->GetClotureAutomatiqueVerrouSemaines()) return;
  try {
    Service()->MAJSemainesClotureesSiClotureAutomatique();
  } catch (const std::exception& exception) {
    Tracer("Exception MAJSemainesClotureesSiClotureAutomatique - [" +
           NomExceptionDialogueMrv(exception) + " - " + exception.what() + "]");
  }
}

std::string TUtilitaireHttpDialogueServeurMrv::MessageErreurSaisie(
    const boost::json::object& AErreur) {
  int64_t genre = -1;
  // An error without a "G" kind gives an empty text, as does a kind not listed below, so callers
  // must allow for having no message.
  if (!TJSONUtilitaire::GetInteger(&AErreur, "G", genre)) return {};
  std::string libelle;
  TJSONUtilitaire::GetLibelle(&AErreur, libelle);
  switch (genre) {
    case hmes_InterdictionDroits:
      return ChaineRessource(KMessageSaisieInterdictionDroits);
    case hmes_SaisieCours_AjoutRessourceCours:
      return RemplirMessageSaisie(ChaineRessource(KMessageSaisieAjoutRessourceCours), libelle);
    case hmes_CreneauxLibres_RessourcesAbsentes:
      return RemplirMessageSaisie(ChaineRessource(KMessageSaisieRessourcesAbsentes), libelle);
    case hmes_CreneauxLibres_RessourcesIncompatibles:
      return RemplirMessageSaisie(ChaineRessource(KMessageSaisieRessourcesIncompatibles), libelle);
    case hmes_PieceJointe_TailleRefusee:
      // With the label plan.pdf the text reads: La pièce jointe "plan.pdf" a été refusée. If no
      // label was found, the quotes stay empty.
      return RemplirMessageSaisie(ChaineRessource(KMessageSaisiePieceJointeRefusee), libelle);
    default:
      return {};
  }
}

}  // namespace calvane
