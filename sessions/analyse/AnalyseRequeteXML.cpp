/*
 * Keeps the table of open web sessions and routes calls, uploads and polling to them by session
 * number. SetBaseXi ties the analyser to a base: it builds the request registry that sessions work
 * through and subscribes a relay to the data server's answers, which come back to Saisie and its
 * neighbours. CreerSession fills the table, and TrouverSession, the idle-time sweep and an expiry
 * reported by a session empty it, so a session pointer is borrowed for a short time only. Changes
 * of exclusive mode are passed on to the registry's dialogue and to the sessions, and can leave
 * the analyser waiting for a reload of the base.
 */
#include "sessions/analyse/AnalyseRequeteXML.h"

#include <set>
#include <vector>

#include "foundation/invocation/InvocateurMultipleCS.h"
#include "foundation/serialisation/FluxTexte.h"
#include "http/commun/CustomJournal.h"
#include "http/espaces/SessionErreur.h"
#include "platform/aleatoire/OctetsAleatoires.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/eleves/TableMrv_DocJointEleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/TableMrv_DocJointEtablissement.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/visu/RequetesVisu_PublicationSurInternet.h"
#include "sessions/authentification/RequeteHttpAuthentification.h"
#include "sessions/authentification/RequetesEspacesBase.h"
#include "sessions/ent/MrvHttpEnt.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/polling/Polling.h"
#include "sessions/reponses/UtilitaireHttpPage.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/saisie/UtilitaireHttpDialogueServeur.h"
#include "sessions/scolaire/I_NotifieurCSSaisieTrelvix.h"
#include "sessions/scolaire/SessionUtilisateurXmlMrv.h"

namespace calvane {

namespace {

using E = TypeHttpErreurRequete;

std::string Minuscules(std::string ATexte) {
  // The cast is needed because std::tolower is undefined for the negative values that a signed
  // char gives to bytes above 127.
  for (char& c : ATexte) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ATexte;
}

// The segments of a path, empty ones dropped.
std::vector<std::string> Segments(const std::string& AChemin) {
  std::vector<std::string> segments;
  size_t debut = 0;
  // The bound includes the size so that a last segment with no slash after it is handled like the
  // others. "/a//b" gives "a" and "b": the empty stretches have fin equal to debut and are not
  // kept.
  while (debut <= AChemin.size()) {
    size_t fin = AChemin.find('/', debut);
    if (fin == std::string::npos) fin = AChemin.size();
    if (fin > debut) segments.push_back(AChemin.substr(debut, fin - debut));
    debut = fin + 1;
  }
  return segments;
}

// A cardinal of at most ten digits; 0 otherwise.
uint64_t LireCardinal(const std::string& ATexte) {
  // Ten digits always fit in 64 bits but not in 32: 9999999999 comes back whole, so a caller has
  // to check the range before it trusts a narrowed value.
  if (ATexte.empty() || ATexte.size() > 10) return 0;
  uint64_t valeur = 0;
  for (char c : ATexte) {
    if (c < '0' || c > '9') return 0;
    valeur = valeur * 10 + static_cast<uint64_t>(c - '0');
  }
  return valeur;
}

}  // namespace

// Hands the answers of the data server that the base's notifications bring to the analyser,
// as long as the analyser lives.
class TRelaisReponsesSaisieMrv : public TObjetInterfacable,
                                 public virtual INotifieurCSSaisieTrelvix {
  CALVANE_CLASSE(TRelaisReponsesSaisieMrv, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, INotifieurCSSaisieTrelvix)

 public:
  explicit TRelaisReponsesSaisieMrv(TAnalyseRequeteXML& AAnalyse) : FAnalyse(&AAnalyse) {}
  // The relay can outlive the analyser, since subscriptions and the sign-on callback hold
  // references to it. Once this has run, each notification finds a null pointer and does nothing.
  void Oublier() { FAnalyse = nullptr; }

  void Saisie(uint32_t ANumeroSession, uint32_t AIdSaisie, const std::string& AJSON,
              int32_t AIdentConnexion) override {
    if (FAnalyse) FAnalyse->Saisie(ANumeroSession, AIdSaisie, AJSON, AIdentConnexion);
  }
  void TraceExceptionSaisie(const std::string& AMessage, int32_t AIdentConnexion) override {
    if (FAnalyse) FAnalyse->TraceExceptionSaisie(AMessage, AIdentConnexion);
  }
  void ReponseModifierIDNathan(uint32_t ANumeroSession, uint32_t AIdSaisie, bool AEchec,
                               int32_t AIdentConnexion) override {
    if (FAnalyse)
      FAnalyse->ReponseModifierIDNathan(ANumeroSession, AIdSaisie, AEchec, AIdentConnexion);
  }
  // The outcome of a publisher's sign-on, for the session of that number if it is still open.
  void NotifierSSONathan(uint32_t ANumeroSession, const std::string& AValeur, bool AErreur);

 private:
  // Not owned; null once the analyser has gone.
  TAnalyseRequeteXML* FAnalyse;
};

TServiceNettoyageSessions::TServiceNettoyageSessions(TAnalyseRequeteXML& AAnalyse)
    : FAnalyse(AAnalyse) {
  TServicesApplication::Ajouter(this, dsiIdle, psiEnDernier, false);
}

TServiceNettoyageSessions::~TServiceNettoyageSessions() {
  SetActif(false);
  TServicesApplication::SignalerDestruction(this);
}

// Sweeps at most once per KIntervalleMs, and at once the first time. With an empty table the
// service turns itself off, and CreerSession turns it on again.
bool TServiceNettoyageSessions::Executer() {
  if (FAnalyse.NombreSessions() == 0) SetActif(false);
  if (!GetActif()) return true;
  const int64_t maintenant = FAnalyse.Horloge().TicksMillisecondes();
  // The second test covers a tick count that has gone back: with a last sweep at 5000 and a
  // present value of 3000, the difference is negative and would hold off the sweep until the count
  // had caught up.
  if (FDernierNettoyage && maintenant - *FDernierNettoyage < KIntervalleMs &&
      maintenant >= *FDernierNettoyage)
    return true;
  FDernierNettoyage = maintenant;
  FAnalyse.NettoyerSessions(FAnalyse.Horloge().Maintenant());
  return true;
}

TAnalyseRequeteXML::TAnalyseRequeteXML(TRef<IBlackListServeurHttp> ABlackList,
                                       TOptionsDialogueHttp AOptions, const TCleRsaEspaces* ACleRsa,
                                       TEtapesSessions AEtapes,
                                       TEnvironnementRegistresScolaires AEnvironnement,
                                       const THorlogeSessions& AHorloge)
    : FBlackList(std::move(ABlackList)),
      FOptions(std::move(AOptions)),
      FCleRsa(ACleRsa),
      FEtapes(std::move(AEtapes)),
      FEnvironnement(std::move(AEnvironnement)),
      FHorloge(AHorloge),
      FServiceNettoyage(Creer<TServiceNettoyageSessions>(*this)),
      FRelaisSaisie(Creer<TRelaisReponsesSaisieMrv>(*this)) {
  // The expiry of an entry comes through the analyser's own event manager and is turned into an
  // error message for the page by SurErreurSaisie.
  FGestionnaireEvenements.InvocateurDeMethode<void(TExpirationSaisieHttp&)>()->Abonner(
      TPtrMethode<void(TExpirationSaisieHttp&)>::De<&TAnalyseRequeteXML::SurExpirationSaisie>(
          this));
}

TAnalyseRequeteXML::~TAnalyseRequeteXML() {
  // A base that still notifies reaches nothing.
  FRelaisSaisie->Oublier();
  // The sessions hold the registry, which reads the base's queries; the CAS sign-on holds it
  // too. The dialogue they write through goes after them, before the events it listens to.
  LibererToutesLesSessions();
  if (FEnvironnement.SuivreDonneesClientCas && Registre())
    FEnvironnement.SuivreDonneesClientCas({});
  SetGestionnaireRequetes({});
  if (FEnvironnement.DialogueDeBase) FEnvironnement.DialogueDeBase(nullptr);
  // Passing null only unsubscribes. The event manager is not owned and would otherwise go on
  // calling a destroyed object, so it has to be alive at this point if it is still set.
  AbonnerModeExclusif(nullptr);
  FServiceNettoyage.Reset();
}

// Without a supplied draw, the number lies between 1 and KNumeroSessionMax - 1. 0 is left out
// because CreerSession returns it to report a failure.
uint32_t TAnalyseRequeteXML::TirerNumeroSession() {
  if (FEtapes.TirerNumeroSession) return FEtapes.TirerNumeroSession();
  uint32_t tirage = 0;
  RemplirOctetsAleatoires(reinterpret_cast<uint8_t*>(&tirage), sizeof tirage);
  return 1 + tirage % (KNumeroSessionMax - 1);
}

// A lookup may erase: a session that can be freed is removed here and reported as missing, so an
// iterator on that number must not be kept across a call. The returned pointer is borrowed; code
// that runs the session holds a TRef on it.
TSessionXML* TAnalyseRequeteXML::TrouverSession(uint32_t ANumeroSession) {
  auto trouvee = FSessions.find(ANumeroSession);
  if (trouvee == FSessions.end() || !trouvee->second) return nullptr;
  if (trouvee->second->EstLiberable()) {
    FSessions.erase(trouvee);
    return nullptr;
  }
  return trouvee->second.get();
}

// Returns 0 when the table is full or no free number was found; callers test for it.
uint32_t TAnalyseRequeteXML::CreerSession(IConnexionHttp& AConnexion,
                                          TypeGenreEspace AGenreEspace) {
  if (FSessions.size() >= KNombreMaxSessions) return 0;
  uint32_t numero = TirerNumeroSession();
  // A number in use is followed by the next one, going from KNumeroSessionMax back to 1: if 7 and
  // 8 are taken, a draw of 7 ends at 9. Fewer than KNombreMaxSessions numbers are taken here,
  // which is why that many steps are enough. TrouverSession also frees finished sessions on the
  // way, and their numbers can be used again.
  for (size_t pas = 0; TrouverSession(numero) && pas < KNombreMaxSessions; ++pas)
    numero = numero >= KNumeroSessionMax ? 1 : numero + 1;
  if (TrouverSession(numero)) return 0;
  // The user session and the TSessionXML that wraps it must work with the same key, so it is drawn
  // once here and given to both.
  std::string cle = TCryptageInternet::GenererAleas(16);
  std::string challenge = TCryptageInternet::GenererAleas(16);
  TRef<ICryptageXml> cryptage;
  if (FOptions.ChiffrementNumeroRessource)
    cryptage = Creer<TCryptageXml>(numero, FOptions.ChiffrementNumeroRessourceParTable);
  std::unique_ptr<TPolling> polling;
  // Left null when the option is off, so code that pushes something to the page has to test for
  // it.
  if (FOptions.ActiverPolling) polling = std::make_unique<TPolling>(FHorloge);
  std::unique_ptr<TSessionUtilisateurXml> utilisateur = FEtapes.CreerSessionUtilisateur(
      {numero, AGenreEspace, FEtatModeExclusif, challenge, cle, std::move(cryptage),
       std::move(polling), FGestionnaireRequetes, FCleRsa, FHorloge});
  FSessions[numero] = Creer<TSessionXML>(AConnexion, numero, cle, std::move(utilisateur),
                                         FBlackList, FOptions, FHorloge);
  FDernierNumeroSession = numero;
  // The sweep may have turned itself off on an empty table, so each creation turns it on.
  FServiceNettoyage->SetActif(true);
  return numero;
}

TRef<ISessionHttpEspace> TAnalyseRequeteXML::ObtenirSession(uint32_t ANumeroSession) {
  return TRef<ISessionHttpEspace>(TrouverSession(ANumeroSession));
}

void TAnalyseRequeteXML::SupprimerSession(uint32_t ANumeroSession) {
  FSessions.erase(ANumeroSession);
}

// Also deactivates the analyser, unlike LibererSessions alone; Activer has to be called before it
// counts as active again.
void TAnalyseRequeteXML::LibererToutesLesSessions() {
  FActif = false;
  LibererSessions();
}

void TAnalyseRequeteXML::Activer() {
  // The registry exists only for a base that SetBaseXi could equip. FActif is put down before the
  // throw so that a failed call does not leave a former activation standing.
  if (!FGestionnaireRequetes) {
    FActif = false;
    throw Exception("La base n'est pas chargée");
  }
  FActif = true;
  // The mode is asked for again at activation, as it may have changed without an event reaching
  // this object.
  ActualiserEtatModeExclusif();
}

// Without a consultation function the mode counts as normal. The result is never
// emeh_BaseARechargerApresModeExclusif, so this call also ends the wait for a reload.
void TAnalyseRequeteXML::ActualiserEtatModeExclusif() {
  using M = TypeEtatModeExclusifHttp;
  FEtatModeExclusif = FConsultationModeExclusif && FConsultationModeExclusif()
                          ? M::emeh_ModeExclusif
                          : M::emeh_Normal;
  if (FGestionnaireRequetes) CopierModeExclusifDialogue(FEtatModeExclusif == M::emeh_ModeExclusif);
}

void TAnalyseRequeteXML::AbonnerModeExclusif(TGestionnaireInvocateursMultiples* AGestionnaire) {
  using TEvenement = TEvenementChangementModeExclusif;
  const auto methode =
      TPtrMethode<void(TEvenement&)>::template De<&TAnalyseRequeteXML::SurChangementModeExclusif>(
          this);
  // The former manager is left before the new one is taken, so the analyser is subscribed to one
  // manager at most and a change of mode is not handled twice.
  if (FEvenementsModeExclusif)
    FEvenementsModeExclusif->InvocateurDeMethode<void(TEvenement&)>()->Desabonner(methode);
  FEvenementsModeExclusif = AGestionnaire;
  if (FEvenementsModeExclusif)
    FEvenementsModeExclusif->InvocateurDeMethode<void(TEvenement&)>()->Abonner(methode);
}

void TAnalyseRequeteXML::SurChangementModeExclusif(TEvenementChangementModeExclusif& AEvenement) {
  OnChangementModeExclusif(AEvenement.AModeExclusif, AEvenement.AModificationsValidees);
}

void TAnalyseRequeteXML::ChangerEtatSessions(TypeEtatModeExclusifHttp AEtat) {
  // The numbers are copied first because sessions are erased on the way, which would break a loop
  // over the map itself. Each number is then looked up again, as its session may have gone since
  // the copy.
  std::vector<uint32_t> numeros;
  numeros.reserve(FSessions.size());
  for (const auto& [numero, session] : FSessions) numeros.push_back(numero);
  for (uint32_t numero : numeros) {
    auto trouvee = FSessions.find(numero);
    if (trouvee == FSessions.end()) continue;
    // A session that answers false cannot go on in the new state and is dropped. The registry
    // passed may be null, which is how sessions let go of the former one when a reload is awaited.
    if (!trouvee->second->SessionUtilisateur().ChangementEtat(FGestionnaireRequetes, AEtat))
      FSessions.erase(trouvee);
  }
}

void TAnalyseRequeteXML::NettoyerSessions(TDateTime AMaintenant) {
  std::vector<uint32_t> numeros;
  numeros.reserve(FSessions.size());
  for (const auto& [numero, session] : FSessions) numeros.push_back(numero);
  // Same copy of the numbers as in ChangerEtatSessions, for the same reason. EstLiberable is asked
  // after NettoyerSession, so its answer takes that clean-up into account.
  for (uint32_t numero : numeros) {
    auto trouvee = FSessions.find(numero);
    if (trouvee == FSessions.end()) continue;
    trouvee->second->NettoyerSession();
    if (trouvee->second->EstLiberable(AMaintenant)) FSessions.erase(trouvee);
  }
}

void TAnalyseRequeteXML::OnChangementModeExclusif(bool AModeExclusif, bool AModificationsValidees) {
  using M = TypeEtatModeExclusifHttp;
  // An exception is logged here and goes no further, so the sender of the event is not disturbed
  // by it.
  try {
    FEtatModeExclusif = AModeExclusif ? M::emeh_ModeExclusif : M::emeh_Normal;
    if (FGestionnaireRequetes) {
      // Changes validated during the exclusive mode make the registry out of date. It is dropped
      // and the state waits for SetBaseXi to bring the base back; in the other cases the registry
      // stays and only the mode is copied to its dialogue.
      if (!AModeExclusif && AModificationsValidees) {
        FEtatModeExclusif = M::emeh_BaseARechargerApresModeExclusif;
        FGestionnaireRequetes.Reset();
      } else {
        CopierModeExclusifDialogue(AModeExclusif);
      }
    }
    // Done last, so that the sessions receive the registry as it is after the change, null
    // included.
    ChangerEtatSessions(FEtatModeExclusif);
  } catch (const Exception& erreurLevee) {
    TCustomJournal::TracerDansJournal("Exceptions", "OnChangementModeExclusif> [Erreur] " +
                                                        std::string(erreurLevee.Classe().Nom) +
                                                        "; " + erreurLevee.Message() + ";");
  }
}

std::string TAnalyseRequeteXML::AppelFonction(IConnexionHttp& AConnexion,
                                              TParametresAppelFonction& AParametres) {
  // The request name is kept to its first 1000 characters, line breaks as CR LF.
  boost::json::object nom;
  nom["nom"] = AParametres.Nom;
  TJSONUtilitaire::GetString(&nom, "nom", -1, AParametres.Nom);
  TSuiviConnexionHttp& suivi = AConnexion.GetSuivi();
  // The follow-up record is filled before the session is looked up, so a call to a session that
  // has ended is recorded under its number and name too.
  suivi.NumeroSession = AParametres.NumeroSession;
  suivi.NumeroOrdre = 0;
  suivi.NomAppel = AParametres.Nom;
  AParametres.CodeErreur = E::HttpErreurRequete_Aucune;
  std::string reponse;
  // The reference keeps the session alive until the end of the call, even when SupprimerSession
  // takes it out of the table while its reply is being handled.
  TRef<TSessionXML> session(TrouverSession(AParametres.NumeroSession));
  if (!session) {
    AParametres.CodeErreur = E::HttpErreurRequete_PageExpiree_1;
    reponse = TSessionErreur::RenvoyerErreur(AParametres.CodeErreur);
  } else {
    reponse = session->Execute(AConnexion, AParametres);
    // An expired session leaves the table at once. Its own reply is kept when there is no error
    // code, and is replaced by the error page's text otherwise.
    if (AParametres.SessionExpiree) {
      SupprimerSession(AParametres.NumeroSession);
      if (AParametres.CodeErreur != E::HttpErreurRequete_Aucune)
        reponse = TSessionErreur::RenvoyerErreur(AParametres.CodeErreur);
    }
  }
  suivi.Erreur = NomErreurRequete(AParametres.CodeErreur);
  return reponse;
}

std::string TAnalyseRequeteXML::UploadFichier(IConnexionHttp& AConnexion, uint32_t ANumeroSession,
                                              std::unique_ptr<TFluxSerialisable> AFlux,
                                              const std::string& AIDFichier,
                                              const std::string& ANomFichier,
                                              const std::string& AIDSaisie,
                                              const std::string& ANumeroOrdre) {
  TSuiviConnexionHttp& suivi = AConnexion.GetSuivi();
  suivi.NumeroSession = ANumeroSession;
  suivi.NumeroOrdre = 0;
  suivi.NomAppel = "UploadFichier";
  TypeHttpErreurRequete code = E::HttpErreurRequete_Aucune;
  std::string reponse;
  TRef<TSessionXML> session(TrouverSession(ANumeroSession));
  // With no session the stream is not read and is destroyed on return, as this method owns it.
  if (!session) {
    code = E::HttpErreurRequete_PageExpiree_1;
    reponse = TSessionErreur::RenvoyerErreur(code);
  } else {
    bool expiree = false;
    reponse = session->UploadFichier(AConnexion, ANumeroOrdre, AIDSaisie, ANomFichier, AIDFichier,
                                     std::move(AFlux), code, expiree);
    // Unlike in AppelFonction, an expiry always answers with an error here: a missing code becomes
    // HttpErreurRequete_PageExpiree_1.
    if (expiree) {
      SupprimerSession(ANumeroSession);
      if (code == E::HttpErreurRequete_Aucune) code = E::HttpErreurRequete_PageExpiree_1;
      reponse = TSessionErreur::RenvoyerErreur(code);
    }
  }
  suivi.Erreur = NomErreurRequete(code);
  return reponse;
}

void TAnalyseRequeteXML::Polling(IConnexionHttp& AConnexion,
                                 TParametresRequetePolling& AParametres) {
  TRef<TSessionXML> session(TrouverSession(AParametres.NumeroSession));
  if (!session) {
    // The reply is sent at once, so the connection must first stop being a deferred one.
    AConnexion.SetReponseDifferee(false);
    AConnexion.RepondreNonTrouve();
    return;
  }
  bool expiree = false;
  session->Polling(AConnexion, AParametres, expiree);
  // Once removed, the session can no longer complete a deferred reply, so the connection is not
  // left waiting for it.
  if (expiree) {
    SupprimerSession(AParametres.NumeroSession);
    AConnexion.SetReponseDifferee(false);
  }
}

// Reads the path as handler, session number, order number: "/appelfonction/1234/AB" checks the
// order "AB" against session 1234. The reason for a refusal goes into the connection's follow-up
// record.
bool TAnalyseRequeteXML::VerifierPost(IConnexionHttp& AConnexion) {
  std::vector<std::string> segments = Segments(AConnexion.GetCheminSansPrefixe());
  size_t indice = 0;
  // The handler's own segment ("appelfonction", "uploadfichier" ...).
  if (indice < segments.size()) ++indice;
  bool resultat = true;
  uint64_t numero = 0;
  // Calls whose second segment starts with "appelgadget", in upper or lower case, pass without a
  // session or order number being read.
  if (indice < segments.size() && Minuscules(segments[indice]).starts_with("appelgadget"))
    return true;
  if (indice < segments.size()) numero = LireCardinal(segments[indice++]);
  if (numero < 1 || numero > KNumeroSessionMax) {
    AConnexion.GetSuivi().Erreur = "Erreur numero session";
    resultat = false;
  }
  TSessionXML* session = TrouverSession(static_cast<uint32_t>(numero));
  // A session that no longer exists is not refused here: AppelFonction and UploadFichier find it
  // missing themselves and answer that the page has expired.
  if (!session) return true;
  if (resultat) {
    std::string ordre = indice < segments.size() ? segments[indice] : std::string();
    bool valide = false;
    // An exception raised while the number is checked counts as a wrong number and does not reach
    // the HTTP layer.
    try {
      valide = session->VerifierNumeroOrdre(&AConnexion, ordre);
    } catch (const Exception&) {
      valide = false;
    }
    if (!valide) {
      // Refused, but the session lives on: order numbers are easy to guess, and a stranger's
      // bad number must not end someone else's session.
      AConnexion.GetSuivi().Erreur = "Erreur numero ordre";
      resultat = false;
    }
  }
  return resultat;
}

// An unknown session and a text that cannot be deciphered both give an empty string, so the caller
// cannot tell them apart. The key depends on whether the session is authenticated yet; the
// initialisation vector comes from the session either way.
std::string TAnalyseRequeteXML::DecrypterFlux(const std::string& AFlux, uint32_t ANumeroSession) {
  TSessionXML* session = TrouverSession(ANumeroSession);
  if (!session) return {};
  try {
    return TCryptageInternet::FluxDecrypteString(
        AFlux, session->Authentifie() ? session->Parametres().FCleAES : std::string(),
        session->Parametres().FVecteurInitialisationAES, false);
  } catch (const Exception&) {
    return {};
  }
}

void TAnalyseRequeteXML::ListerSessionsParEspace(
    std::map<TypeGenreEspace, size_t>& AEspaces) const {
  // Counts people and not sessions: the set holds each user number once, so a user with three open
  // sessions in a space counts for 1. Sessions not authenticated yet are left out.
  std::map<TypeGenreEspace, std::set<uint32_t>> utilisateurs;
  for (const auto& [numero, session] : FSessions)
    if (session->Authentifie())
      utilisateurs[session->SessionUtilisateur().GenreEspace()].insert(
          session->Parametres().FIdentUtilisateur);
  // The caller's map is replaced, not added to.
  AEspaces.clear();
  for (const auto& [genre, liste] : utilisateurs) AEspaces[genre] = liste.size();
}

std::string TAnalyseRequeteXML::GetNomEspace(TypeGenreEspace AGenreEspace) const {
  return FEtapes.NomEspace(AGenreEspace);
}

std::string TAnalyseRequeteXML::GetXMLConnexions() {
  std::string texte =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><?xml-stylesheet "
      "href=\"Journaux/ConnexionsEnCours.xsl\" type=\"text/xsl\"?><Connexions>";
  if (FSessions.empty()) return texte + "<Message>Aucune connexion en cours</Message></Connexions>";
  // The two lists do not count alike: the spaces show distinct authenticated users, while the
  // connections below show each session, authenticated or not. Their totals can therefore differ.
  std::map<TypeGenreEspace, size_t> espaces;
  ListerSessionsParEspace(espaces);
  texte += "<ListeEspaces>";
  for (const auto& [genre, nombre] : espaces)
    texte += "<Espace G=\"" + EchapperXml(GetNomEspace(genre), true) + "\" N=\"" +
             std::to_string(nombre) + "\" />";
  texte += "</ListeEspaces><ListeConnexions>";
  for (const auto& [numero, session] : FSessions) texte += session->GetConnexionPourJournal();
  return texte + "</ListeConnexions></Connexions>";
}

void TAnalyseRequeteXML::SetBaseXi(TBaseXi* ABase) {
  using M = TypeEtatModeExclusifHttp;
  // The reload that follows an exclusive mode with changes keeps the sessions while the
  // analyser is active: the end of that mode already took the former registry from them.
  const bool rechargement = GetEtatModeExclusif() == M::emeh_BaseARechargerApresModeExclusif;
  // With no base, the sessions go and the analyser is deactivated, unless a reload is awaited.
  // With a base, they go unless this is the awaited reload and the analyser is active.
  if (!ABase) {
    if (!rechargement) LibererToutesLesSessions();
  } else if (!rechargement || !EstActif()) {
    LibererSessions();
  }
  SetGestionnaireRequetes({});
  // The CAS sign-on lets go of the former base before anything of it is freed.
  if (FEnvironnement.SuivreDonneesClientCas) FEnvironnement.SuivreDonneesClientCas({});
  // The registry was built on these two, so they are released only after it has been let go.
  FRequetesEspaces.Reset();
  FBaseScolaire.Reset();
  // Desabonner and Abonner both work on FBaseXi, so the first has to run before the pointer
  // changes and the second after it. Swapped, the relay would stay subscribed to the former base.
  Desabonner();
  FBaseXi = ABase;
  if (FBaseXi) Abonner();
  // The registry comes back empty when the environment offers no dialogue to write through; the
  // base is then set, but Activer will refuse.
  if (TRef<TGestionnaireRequetesHttp> registre =
          FBaseXi ? CreerGestionnaireRequetes(*FBaseXi) : nullptr) {
    SetGestionnaireRequetes(TRef<IGestionnaireRequetesHttp>(registre.get()));
    if (FEnvironnement.SuivreDonneesClientCas)
      FEnvironnement.SuivreDonneesClientCas(registre->DonneesClientCas());
  } else if (FEnvironnement.DialogueDeBase) {
    // No registry writes through the base's dialogue.
    FEnvironnement.DialogueDeBase(nullptr);
  }
  if (!FBaseXi) return;
  if (rechargement && EstActif()) {
    ActualiserEtatModeExclusif();
    // The sessions kept through the reload receive the new registry here; those that cannot take
    // it are erased.
    ChangerEtatSessions(M::emeh_Normal);
  }
  FEtatModeExclusif = M::emeh_Normal;
}

void TAnalyseRequeteXML::CopierModeExclusifDialogue(bool AModeExclusif) {
  if (TGestionnaireRequetesHttp* registre = Registre())
    registre->GetUtilitaireDialogueServeur().SetModeExclusif(AModeExclusif);
}

// Null when there is no registry, and also when the one in place is another implementation of the
// interface, so the result is tested before use.
TGestionnaireRequetesHttp* TAnalyseRequeteXML::Registre() const {
  return dynamic_cast<TGestionnaireRequetesHttp*>(FGestionnaireRequetes.get());
}

namespace {

// Accepts null so that the result of TrouverSession can be passed straight in, and gives null for
// a user session of another class. The parameters belong to the session and must not be used once
// it has been removed.
TParametresHttpSessionMrv* ParametresSessionMrv(TSessionXML* ASession) {
  auto* utilisateur =
      ASession ? dynamic_cast<TSessionUtilisateurXmlMrv*>(&ASession->SessionUtilisateur())
               : nullptr;
  return utilisateur ? &utilisateur->ParametresMrv() : nullptr;
}

}  // namespace

void TRelaisReponsesSaisieMrv::NotifierSSONathan(uint32_t ANumeroSession,
                                                 const std::string& AValeur, bool AErreur) {
  if (!FAnalyse) return;
  if (TParametresHttpSessionMrv* parametres =
          ParametresSessionMrv(FAnalyse->TrouverSession(ANumeroSession)))
    parametres->NotifierSSONathan(AValeur, AErreur);
}

void TAnalyseRequeteXML::Abonner() {
  // The relay is subscribed, not the analyser, so a notification that comes after the analyser's
  // end meets an object that still exists.
  if (FBaseXi)
    FBaseXi->Invocateurs().InvocateurDe<INotifieurCSSaisieTrelvix>()->Abonner(
        TRef<IInterface>(static_cast<INotifieurCSSaisieTrelvix*>(FRelaisSaisie.get())));
}

void TAnalyseRequeteXML::Desabonner() {
  if (FBaseXi)
    FBaseXi->Invocateurs().InvocateurDe<INotifieurCSSaisieTrelvix>()->Desabonner(
        TRef<IInterface>(static_cast<INotifieurCSSaisieTrelvix*>(FRelaisSaisie.get())));
}

// An answer that carries the identity of another connection to the data server is not for this
// analyser. Without the IdentConnexion function nothing matches, so all such answers are ignored.
bool TAnalyseRequeteXML::ConnexionCourante(int32_t AIdentConnexion) const {
  return FEnvironnement.IdentConnexion && AIdentConnexion == FEnvironnement.IdentConnexion();
}

void TAnalyseRequeteXML::Saisie(uint32_t ANumeroSession, uint32_t AIdSaisie,
                                const std::string& AJSON, int32_t AIdentConnexion) {
  if (!ConnexionCourante(AIdentConnexion)) return;
  TParametresHttpSessionMrv* parametres = ParametresSessionMrv(TrouverSession(ANumeroSession));
  // The answer can come after the session has ended. It is then logged and dropped, as no page is
  // left to receive it.
  if (!parametres) {
    TCustomJournal::TracerDansJournal(
        "Saisie", "  [TAnalyseRequeteXMLMrv.Saisie] Reponse serveur - Session " +
                      std::to_string(ANumeroSession) +
                      " n'existe plus - IdSaisie : " + std::to_string(AIdSaisie));
    return;
  }
  TGestionnaireRequetesHttp* registre = Registre();
  if (!registre) return;
  bool detruire = false;
  registre->GetUtilitaireDialogueServeur().ReceptionReponseSaisieTrelvix(
      AIdSaisie, ANumeroSession, detruire, AJSON, parametres);
  // The removal waits until the dialogue has returned, because parametres belongs to the session
  // and would be destroyed with it.
  if (detruire) SupprimerSession(ANumeroSession);
}

void TAnalyseRequeteXML::TraceExceptionSaisie(const std::string& AMessage,
                                              int32_t AIdentConnexion) {
  if (ConnexionCourante(AIdentConnexion))
    TCustomJournal::TracerDansJournal("Saisie", "Exception sur le serveur : " + AMessage);
}

void TAnalyseRequeteXML::ReponseModifierIDNathan(uint32_t ANumeroSession, uint32_t AIdSaisie,
                                                 bool AEchec, int32_t AIdentConnexion) {
  if (!ConnexionCourante(AIdentConnexion)) return;
  TParametresHttpSessionMrv* parametres = ParametresSessionMrv(TrouverSession(ANumeroSession));
  if (!parametres) {
    TCustomJournal::TracerDansJournal(
        "Saisie", "  [TAnalyseRequeteXMLMrv.ReponseModifierIDNathan] Reponse serveur - Session " +
                      std::to_string(ANumeroSession) +
                      " n'existe plus - IdSaisie : " + std::to_string(AIdSaisie));
    return;
  }
  // Both a registry and the completion function are needed; if either is missing, the answer is
  // dropped without a trace.
  if (Registre() && FEnvironnement.TerminerModificationIDNathan)
    FEnvironnement.TerminerModificationIDNathan(*parametres, AIdSaisie, AEchec);
}

void TAnalyseRequeteXML::SurExpirationSaisie(TExpirationSaisieHttp& AExpiration) {
  SurErreurSaisie(AExpiration.NumeroSession, std::to_string(AExpiration.IdSaisie));
}

void TAnalyseRequeteXML::SurErreurSaisie(uint32_t ANumeroSession, const std::string& AIdSaisie) {
  TParametresHttpSessionMrv* parametres = ParametresSessionMrv(TrouverSession(ANumeroSession));
  // Polling is the way the page hears about the failure, so without it there is nobody to tell.
  if (!parametres || !parametres->FPolling) return;
  boost::json::object erreur;
  erreur["_erreurSaisie_"] = true;
  // The error takes the place of the answer under the same entry identifier, so the page's wait
  // for that entry ends.
  parametres->FPolling->ReceptionSaisie(AIdSaisie, std::move(erreur));
}

// False leaves the session as it was: FPageInitiale is written only when the whole parameter could
// be read.
bool TAnalyseRequeteXML::DecoderParametrePage(uint32_t ANumeroSession,
                                              const std::string& AParametrePage) {
  TGestionnaireRequetesHttp* registre = Registre();
  TParametresHttpSessionMrv* parametres = ParametresSessionMrv(TrouverSession(ANumeroSession));
  if (!registre || !parametres || AParametrePage.empty()) return false;
  // XmlDonnee belongs to the registry, which the sessions share, while the cipher is this
  // session's own. The loan ties the two for the length of the call and has to exist before the
  // page is decoded.
  TPretCryptageXml pret(registre->XmlDonnee(), parametres->FCryptageXml.get());
  const TUtilitaireHttpPage page(registre->XmlDonnee(), Options().ChiffrerAttributPage,
                                 Options().ClePage);
  std::string texte;
  if (!page.PageVersJSON(AParametrePage, TypeHttpPage{}, texte)) return false;
  parametres->FPageInitiale = std::move(texte);
  return true;
}

namespace {

// The kinds of element that name a row with an external file.
constexpr uint32_t KGenreFichierEleve = 4;
constexpr uint32_t KGenreFichierDocumentJoint = 48;
constexpr uint32_t KGenreFichierInternetCategorie = 49;
constexpr uint32_t KGenreFichierDocJointEtablissement = 50;
constexpr uint32_t KGenreFichierQCM = 55;
constexpr uint32_t KGenreFichierDocJointEleve = 59;
constexpr uint32_t KGenreFichierDevoir = 60;

// The external file of the row of X that the element names, read by AFichier; 0 without
// the table or the row.
template <class X, class F>
uint32_t FichierDeLElement(TBaseXi& ABase, const TXmlDonnee& AXmlDonnee,
                           const boost::json::object& AElement, F AFichier) {
  auto* table = dynamic_cast<X*>(ABase.GetTableFromType(X::ClasseStatique()));
  if (!table) return 0;
  // The element's number is read through AXmlDonnee, so the caller must have lent it the session's
  // cipher beforehand, as GetNumeroFichierExterne does.
  TXmlUtilitaireXi lecteur(*table, nullptr);
  lecteur.SetXmlDonnee(&AXmlDonnee);
  uint32_t numero = 0;
  // The number comes from the request, so the row's existence is checked before Donnees is called.
  if (!lecteur.GetNumeroJSON(&AElement, numero) || !table->ArticleExiste(numero)) return 0;
  return AFichier(table->Donnees(numero));
}

}  // namespace

// Deciphers the text with the session's keys, parses it as JSON, then lets the member "G" choose
// the table and the field that holds the file. 0 stands for every failure, from a missing session
// to a kind that is not listed.
uint32_t TAnalyseRequeteXML::GetNumeroFichierExterne(const std::string& AFlux,
                                                     uint32_t ANumeroSession) {
  TGestionnaireRequetesHttp* registre = Registre();
  TParametresHttpSessionMrv* parametres = ParametresSessionMrv(TrouverSession(ANumeroSession));
  if (!FBaseXi || !registre || !parametres) return 0;
  const std::string texte = DecrypterFlux(AFlux, ANumeroSession);
  TXmlDonnee& xmlDonnee = registre->XmlDonnee();
  // Must stay in scope until the switch has returned, since the row numbers are read inside it.
  TPretCryptageXml pret(xmlDonnee, parametres->FCryptageXml.get());
  const std::optional<boost::json::object> element = TJSONUtilitaire::Parse(texte);
  uint32_t genre = 0;
  if (!element || !TJSONUtilitaire::GetCardinal(&*element, "G", genre)) return 0;
  TBaseXi& base = *FBaseXi;
  // Rows keep their file in two usual ways, inside LienExterne or in a field of their own. Pupils
  // and homework use differently named fields and so get a function of their own in the switch.
  const auto lien = [](const auto& AArticle) { return AArticle.LienExterne.NumeroFichierExterne; };
  const auto fichier = [](const auto& AArticle) { return AArticle.NumeroFichierExterne; };
  switch (genre) {
    case KGenreFichierEleve:
      return FichierDeLElement<TXiEleve>(base, xmlDonnee, *element, [](const TypeEleve& AEleve) {
        return AEleve.NumeroFichierExternePhoto;
      });
    case KGenreFichierDocumentJoint:
      return FichierDeLElement<TXiDocumentJoint>(base, xmlDonnee, *element, lien);
    case KGenreFichierInternetCategorie:
      return FichierDeLElement<TXiInternetCategorie>(base, xmlDonnee, *element, fichier);
    case KGenreFichierDocJointEtablissement:
      return FichierDeLElement<TXiDocJointEtablissement>(base, xmlDonnee, *element, lien);
    case KGenreFichierQCM:
      return FichierDeLElement<TXiQCM>(base, xmlDonnee, *element, fichier);
    case KGenreFichierDocJointEleve:
      return FichierDeLElement<TXiDocJointEleve>(base, xmlDonnee, *element, lien);
    case KGenreFichierDevoir:
      return FichierDeLElement<TXiDevoir>(base, xmlDonnee, *element, [](const TypeDevoir& ADevoir) {
        return ADevoir.NumeroFichierExterneCorrige;
      });
    default:
      return 0;
  }
}

// Serves attached documents only; any other kind gives 0, as do a missing base, table or row.
uint32_t TAnalyseRequeteXML::GetNumeroFichierExterneDocument(uint32_t AGenre, uint32_t AIdent) {
  if (!FBaseXi || AGenre != KGenreFichierDocumentJoint || AIdent == 0) return 0;
  auto* documents = dynamic_cast<TXiDocumentJoint*>(
      FBaseXi->GetTableFromType(TXiDocumentJoint::ClasseStatique()));
  if (!documents) return 0;
  // When the table has identifiers of its own, AIdent is translated into a row number; otherwise
  // it already is that number.
  const uint32_t numero = documents->AIdent() ? documents->NumeroDIdent(AIdent) : AIdent;
  if (numero == 0 || !documents->ArticleExiste(numero)) return 0;
  return documents->Donnees(numero).LienExterne.NumeroFichierExterne;
}

namespace {

// The session of a served page, as the page handler fills it.
class TSessionPageEspaceMrv : public TObjetInterfacable, public virtual ISessionPageEspace {
  CALVANE_CLASSE(TSessionPageEspaceMrv, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, ISessionPageEspace)

 public:
  // Holds the session's number and not the session, which may be erased between two calls. The
  // analyser is held by reference and has to outlive this object.
  TSessionPageEspaceMrv(TAnalyseRequeteXML& AAnalyse, uint32_t ANumero)
      : FAnalyse(AAnalyse), FNumero(ANumero) {}

  uint32_t NumeroSession() override { return FNumero; }
  // A double-authentication value read from the page address is no proof of anything: the
  // session binds a CAS identity only when a live token that the server made holds that value.
  void SetParametreDoubleAuth(const std::string& AValeur) override {
    TParametresHttpSessionMrv* parametres = Parametres();
    TGestionnaireRequetesHttp* registre = FAnalyse.Registre();
    if (parametres && registre)
      TRequeteHttpAuthentification::LierDoubleAuthentification(registre->JetonUtilisateur(),
                                                               *parametres, AValeur);
  }
  void MarquerOuverteParAccesDirect() override {
    if (TParametresHttpSessionMrv* parametres = Parametres()) parametres->FModeJetonDirect = true;
  }
  // Enciphered as the session's replies number that table, which is how the identification
  // reads it back.
  std::string NumeroJetonDansReponse(uint32_t ANumeroArticleJeton) override {
    TParametresHttpSessionMrv* parametres = Parametres();
    // With the session gone or no cipher in use, the number is given as plain digits.
    if (!parametres || !parametres->FCryptageXml) return std::to_string(ANumeroArticleJeton);
    return parametres->FCryptageXml->ChiffrerNumero(ANumeroArticleJeton,
                                                    "TXiJetonconnexionUtilisateur");
  }
  void DecoderParametrePage(const std::string& AParametrePage) override {
    FAnalyse.DecoderParametrePage(FNumero, AParametrePage);
  }

 private:
  // Looked up again on each call, so the result is null as soon as the session has ended, and the
  // methods above test for that.
  TParametresHttpSessionMrv* Parametres() {
    TSessionXML* session = FAnalyse.TrouverSession(FNumero);
    auto* utilisateur =
        session ? dynamic_cast<TSessionUtilisateurXmlMrv*>(&session->SessionUtilisateur())
                : nullptr;
    return utilisateur ? &utilisateur->ParametresMrv() : nullptr;
  }

  TAnalyseRequeteXML& FAnalyse;
  uint32_t FNumero;
};

}  // namespace

TypeJetonPageEspace TAnalyseRequeteXML::JetonConnexion(const std::string& AIdentifiant,
                                                       bool AConsommer) {
  TypeJetonPageEspace resultat;
  TGestionnaireRequetesHttp* registre = Registre();
  // The default result, with no row and not valid, answers for a missing registry, an empty
  // identifier and an unknown token alike.
  if (!registre || AIdentifiant.empty()) return resultat;
  IMrvGestionJetonConnexionUtilisateur& jetons = registre->JetonUtilisateur();
  if (!AConsommer) {
    // Only asked whether the link may pass: reading the token would already use up a token
    // made for one identification.
    resultat.ArticleExiste = resultat.Valide = jetons.EstJetonIdentificationValide(AIdentifiant);
    return resultat;
  }
  TypeMrvJetonConnexionUtilisateur jeton;
  uint32_t numero = 0;
  if (!jetons.VerifierJetonEspace(AIdentifiant, jeton, numero) || numero == 0) return resultat;
  resultat.ArticleExiste = true;
  // The token is found first and judged afterwards: ArticleExiste true with Valide false tells a
  // token that is no longer good from one that is unknown.
  resultat.Valide = jetons.EstJetonValide(numero);
  resultat.GenreEspace = jeton.GenreEspace;
  resultat.NumeroArticle = numero;
  resultat.Cle = jeton.Authentifiant;
  // A user's token opens its space directly; the page's link is good for one page only.
  resultat.AccesDirect = true;
  // Comes after Valide has been read, since it ends the token's validity, and runs whatever that
  // value was, so the same link does not serve twice.
  jetons.InvaliderIdentifiant(numero);
  return resultat;
}

// An empty string means that there is no registry to ask; otherwise the answer is the one given by
// the ENT tokens.
std::string TAnalyseRequeteXML::CleJetonEnt(uint32_t ANumeroArticleJeton) {
  TGestionnaireRequetesHttp* registre = Registre();
  return registre ? registre->JetonsENT().AccederJetonParNumeroArticleJeton(ANumeroArticleJeton)
                  : std::string();
}

bool TAnalyseRequeteXML::RechargementApresModeExclusif() {
  return GetEtatModeExclusif() == TypeEtatModeExclusifHttp::emeh_BaseARechargerApresModeExclusif;
}

// Builds its own queries on the base, as NomEspace and ThemeEspace do, because FRequetesEspaces is
// set only when a dialogue allows a registry. The name is thus available without one.
std::string TAnalyseRequeteXML::NomEtablissement() {
  TBaseXi* base = BaseXi();
  return base ? Creer<TRequetesEspacesBase>(*base)->NomEtablissement() : std::string();
}

std::string TAnalyseRequeteXML::NomEspace(uint32_t AGenreEspace) {
  TBaseXi* base = BaseXi();
  return base ? Creer<TRequetesEspacesBase>(*base)->LibelleEspace(
                    static_cast<TypeGenreEspace>(AGenreEspace))
              : std::string();
}

uint32_t TAnalyseRequeteXML::ThemeEspace(uint32_t AGenreEspace) {
  TBaseXi* base = BaseXi();
  return base ? Creer<TRequetesEspacesBase>(*base)->ThemeEspace(
                    static_cast<TypeGenreEspace>(AGenreEspace))
              : 0;
}

TRef<ISessionPageEspace> TAnalyseRequeteXML::OuvrirSession(IConnexionHttp& AConnexion,
                                                           uint32_t AGenreEspace) {
  const uint32_t numero = CreerSession(AConnexion, static_cast<TypeGenreEspace>(AGenreEspace));
  // 0 is CreerSession's failure, passed on as an empty reference that the page handler has to
  // test.
  if (numero == 0) return {};
  return TRef<ISessionPageEspace>(Creer<TSessionPageEspaceMrv>(*this, numero));
}

// False means that there is no registry to ask, and ANombre is then left untouched; this is not
// the same as true with a count of 0.
bool TAnalyseRequeteXML::NombreSaisiesEnAttente(int32_t& ANombre) {
  TGestionnaireRequetesHttp* registre = Registre();
  if (!registre) return false;
  ANombre = static_cast<int32_t>(registre->GetUtilitaireDialogueServeur().GetNbrSaisiesEnAttente());
  return true;
}

std::optional<TDependancesGestionnaireRequetesHttp> TAnalyseRequeteXML::DependancesRegistre(
    TBaseXi& ABase) {
  TUtilitaireHttpDialogueServeur* dialogue = FEnvironnement.Dialogue;
  // A dialogue given once for all goes before one made for this base. With neither, no registry is
  // built, since its entries would have nowhere to go.
  if (!dialogue && FEnvironnement.DialogueDeBase) dialogue = FEnvironnement.DialogueDeBase(&ABase);
  if (!dialogue) return std::nullopt;
  // The registry is given these two without owning them, so they live in the analyser's fields and
  // SetBaseXi frees them only after the registry.
  FRequetesEspaces = Creer<TRequetesEspacesBase>(ABase);
  if (FEnvironnement.BaseScolaire) FBaseScolaire = FEnvironnement.BaseScolaire(ABase);
  std::optional<TDependancesGestionnaireRequetesHttp> dependances;
  // The values are matched to the structure's fields by position, so a change in the order of
  // those fields has to be repeated here.
  dependances.emplace(TDependancesGestionnaireRequetesHttp{ABase,
                                                           FBaseScolaire.get(),
                                                           *FRequetesEspaces,
                                                           *dialogue,
                                                           FEnvironnement.Version,
                                                           nullptr,
                                                           FEnvironnement.DialogueAuthentification,
                                                           FEnvironnement.NotifierAuthentification,
                                                           Horloge(),
                                                           Options().ChiffrerAttributPage,
                                                           Options().ClePage,
                                                           {},
                                                           {}});
  // The sign-on may answer after the analyser has gone: the relay then reaches nothing.
  dependances->NotifierSSONathan =
      [relais = FRelaisSaisie](uint32_t ANumeroSession, const std::string& AValeur, bool AErreur) {
        // The lambda holds a counted reference to the relay and does not capture the analyser, so
        // it stays callable for as long as the registry's code keeps it.
        relais->NotifierSSONathan(ANumeroSession, AValeur, AErreur);
      };
  return dependances;
}

TRef<TGestionnaireRequetesHttp> TAnalyseRequeteXML::CreerGestionnaireRequetes(TBaseXi& ABase) {
  std::optional<TDependancesGestionnaireRequetesHttp> dependances = DependancesRegistre(ABase);
  if (!dependances) return {};
  // A supplied factory goes before the standard one and also receives the analyser. The
  // dependencies are moved into whichever is called, so they must not be read afterwards.
  if (FEnvironnement.CreerRegistre)
    return FEnvironnement.CreerRegistre(std::move(*dependances), *this);
  return TGestionnaireRequetesHttp::CreerRegistre(std::move(*dependances));
}

}  // namespace calvane
