/*
 * Ties the web sessions to the open base: SetBaseXi takes down the query registry built on the
 * former base and has CreerGestionnaireRequetes build the next one, which is handed to the
 * sessions made by CreerSessionUtilisateur. Answers of the data server enter through Saisie and
 * ReponseModifierIDNathan, which ignore those of another connection, look up the session and pass
 * the result to the write dialogue or to TerminerModificationIDNathan. The registry can be absent,
 * so the methods that go through Registre() test it before use.
 */
#include "sessions/scolaire/AnalyseRequeteXMLMrv.h"

#include "http/journaux/CustomJournal.h"
#include "sessions/authentification/RequetesEspacesBase.h"
#include "sessions/polling/Polling.h"
#include "sessions/reponses/UtilitaireHttpPage.h"
#include "sessions/saisie/UtilitaireHttpDialogueServeur.h"
#include "sessions/scolaire/SessionUtilisateurXmlMrv.h"

namespace calvane {

TAnalyseRequeteXMLMrv::TAnalyseRequeteXMLMrv(TRef<IBlackListServeurHttp> ABlackList,
                                             TOptionsDialogueHttp AOptions,
                                             const TCleRsaEspaces* ACleRsa,
                                             TEnvironnementRegistresScolaires AEnvironnement,
                                             const THorlogeSessions& AHorloge)
    : TAnalyseRequeteXML(std::move(ABlackList), std::move(AOptions), ACleRsa, AHorloge),
      FEnvironnement(std::move(AEnvironnement)) {}

TAnalyseRequeteXMLMrv::~TAnalyseRequeteXMLMrv() {
  // The sessions hold the registry, which reads the base's queries.
  LibererToutesLesSessions();
  // Done while FRequetesEspaces and FBaseScolaire still exist, since the registry was built on
  // both.
  SetGestionnaireRequetes({});
}

// The order is sessions, registry, CAS data, then the objects the registry refers to: each step
// lets go of something that the next one frees. A null base only takes down.
void TAnalyseRequeteXMLMrv::SetBaseXi(TBaseXi* ABase) {
  using M = TypeEtatModeExclusifHttp;
  // The reload that follows an exclusive mode with changes keeps the sessions while the
  // analyser is active: the end of that mode already took the former registry from them.
  const bool rechargement = GetEtatModeExclusif() == M::emeh_BaseARechargerApresModeExclusif;
  // A null base ends the sessions unless a reload is pending; a new base ends them unless a reload
  // is pending and the analyser is active. A reload done as a call with null and then one with the
  // base therefore keeps the sessions of an active analyser.
  if (!ABase) {
    if (!rechargement) LibererToutesLesSessions();
  } else if (!rechargement || !EstActif()) {
    LibererSessions();
  }
  SetGestionnaireRequetes({});
  // The CAS sign-on lets go of the former base before anything of it is freed.
  if (FEnvironnement.SuivreDonneesClientCas) FEnvironnement.SuivreDonneesClientCas({});
  FRequetesEspaces.Reset();
  FBaseScolaire.Reset();
  FBaseXi = ABase;
  // Returns before SetEtatModeExclusif, so a call with null does not itself close a pending reload
  // and the call that brings the base can still recognise it.
  if (!FBaseXi) return;
  if (TRef<TGestionnaireRequetesHttp> registre = CreerGestionnaireRequetes(*FBaseXi)) {
    SetGestionnaireRequetes(TRef<IGestionnaireRequetesHttp>(registre.get()));
    if (FEnvironnement.SuivreDonneesClientCas)
      FEnvironnement.SuivreDonneesClientCas(registre->DonneesClientCas());
  }
  // Only this path has kept sessions to bring back to the normal state; otherwise they were
  // released above and the analyser's own state is enough.
  if (rechargement && EstActif()) {
    ActualiserEtatModeExclusif();
    ChangerEtatSessions(M::emeh_Normal);
  }
  SetEtatModeExclusif(M::emeh_Normal);
}

// Without a registry the value is dropped, not remembered for the next one.
void TAnalyseRequeteXMLMrv::CopierModeExclusifDialogue(bool AModeExclusif) {
  if (TGestionnaireRequetesHttp* registre = Registre())
    registre->GetUtilitaireDialogueServeur().SetModeExclusif(AModeExclusif);
}

// Null when no registry is installed or when the handler is of another class.
TGestionnaireRequetesHttp* TAnalyseRequeteXMLMrv::Registre() const {
  return dynamic_cast<TGestionnaireRequetesHttp*>(GestionnaireRequetes().get());
}

namespace {

// The cast works on a pointer so that a session user of another class gives null, as an unknown
// session does, instead of raising.
TParametresHttpSessionMrv* ParametresSessionMrv(TSessionXML* ASession) {
  auto* utilisateur =
      ASession ? dynamic_cast<TSessionUtilisateurXmlMrv*>(&ASession->SessionUtilisateur())
               : nullptr;
  return utilisateur ? &utilisateur->ParametresMrv() : nullptr;
}

}  // namespace

// When no IdentConnexion function is supplied, no connection counts as current and the answers
// checked here are ignored.
bool TAnalyseRequeteXMLMrv::ConnexionCourante(int32_t AIdentConnexion) const {
  return FEnvironnement.IdentConnexion && AIdentConnexion == FEnvironnement.IdentConnexion();
}

void TAnalyseRequeteXMLMrv::Saisie(uint32_t ANumeroSession, uint32_t AIdSaisie,
                                   const std::string& AJSON, int32_t AIdentConnexion) {
  if (!ConnexionCourante(AIdentConnexion)) return;
  TParametresHttpSessionMrv* parametres = ParametresSessionMrv(TrouverSession(ANumeroSession));
  // The session may have ended while the data server was working. The answer is then only traced,
  // and the waiting entry is left to the dialogue's own expiry.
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
  // The session is removed only once the dialogue has returned, because parametres points into it
  // during the call.
  if (detruire) SupprimerSession(ANumeroSession);
}

void TAnalyseRequeteXMLMrv::TraceExceptionSaisie(const std::string& AMessage,
                                                 int32_t AIdentConnexion) {
  if (ConnexionCourante(AIdentConnexion))
    TCustomJournal::TracerDansJournal("Saisie", "Exception sur le serveur : " + AMessage);
}

void TAnalyseRequeteXMLMrv::ReponseModifierIDNathan(uint32_t ANumeroSession, uint32_t AIdSaisie,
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
  if (Registre()) TerminerModificationIDNathan(*parametres, AIdSaisie, AEchec);
}

void TAnalyseRequeteXMLMrv::SurErreurSaisie(uint32_t ANumeroSession, const std::string& AIdSaisie) {
  TParametresHttpSessionMrv* parametres = ParametresSessionMrv(TrouverSession(ANumeroSession));
  // The error travels only through the polling queue; a session without one is told nothing.
  if (!parametres || !parametres->FPolling) return;
  boost::json::object erreur;
  erreur["_erreurSaisie_"] = true;
  parametres->FPolling->ReceptionSaisie(AIdSaisie, std::move(erreur));
}

bool TAnalyseRequeteXMLMrv::DecoderParametrePage(uint32_t ANumeroSession,
                                                 const std::string& AParametrePage) {
  TGestionnaireRequetesHttp* registre = Registre();
  TParametresHttpSessionMrv* parametres = ParametresSessionMrv(TrouverSession(ANumeroSession));
  if (!registre || !parametres || AParametrePage.empty()) return false;
  // Declared before the page decoder and alive until the method returns, so it covers the
  // PageVersJSON call, which works on the same XmlDonnee with this session's cipher.
  TPretCryptageXml pret(registre->XmlDonnee(), parametres->FCryptageXml.get());
  const TUtilitaireHttpPage page(registre->XmlDonnee(), Options().ChiffrerAttributPage,
                                 Options().ClePage);
  std::string texte;
  if (!page.PageVersJSON(AParametrePage, TypeHttpPage{}, texte)) return false;
  // Stored only after a successful decoding, so a parameter that does not read leaves the previous
  // initial page in place.
  parametres->FPageInitiale = std::move(texte);
  return true;
}

TRef<TGestionnaireRequetesHttp> TAnalyseRequeteXMLMrv::CreerGestionnaireRequetes(TBaseXi& ABase) {
  TUtilitaireHttpDialogueServeur* dialogue = FEnvironnement.Dialogue;
  // A dialogue given by the environment wins over the factory. With neither, the registry stays
  // empty and SetBaseXi installs no handler.
  if (!dialogue && FEnvironnement.DialogueDeBase) dialogue = FEnvironnement.DialogueDeBase(ABase);
  if (!dialogue) return {};
  // Both objects are kept as members because the registry receives a reference to one and a raw
  // pointer to the other, null when there is no school base; they must outlive it.
  FRequetesEspaces = Creer<TRequetesEspacesBase>(ABase);
  if (FEnvironnement.BaseScolaire) FBaseScolaire = FEnvironnement.BaseScolaire(ABase);
  return TGestionnaireRequetesHttp::CreerRegistre(TDependancesGestionnaireRequetesHttp{
      ABase, FBaseScolaire.get(), *FRequetesEspaces, *dialogue, FEnvironnement.Version, nullptr,
      FEnvironnement.DialogueAuthentification, FEnvironnement.NotifierAuthentification, Horloge()});
}

std::unique_ptr<TSessionUtilisateurXml> TAnalyseRequeteXMLMrv::CreerSessionUtilisateur(
    uint32_t ANumeroSession, TypeGenreEspace AGenreEspace, std::string AChallenge,
    std::string ACleAES, TRef<ICryptageXml> ACryptageXml, std::unique_ptr<TPolling> APolling) {
  // The session starts in the analyser's current exclusive state and receives the registry
  // installed at that moment, so one made before a base is set gets an empty handler.
  return std::make_unique<TSessionUtilisateurXmlMrv>(
      ANumeroSession, AGenreEspace, GetEtatModeExclusif(), std::move(AChallenge),
      std::move(ACleAES), std::move(ACryptageXml), std::move(APolling), GestionnaireRequetes(),
      CleRsa(), Horloge());
}

}  // namespace calvane
