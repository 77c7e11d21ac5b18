#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "foundation/invocation/InvocateurMultiple.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/objet/ServicesApplication.h"
#include "http/blacklist/BlackListServeurHttp.h"
#include "http/commun/EvenementsModeExclusif.h"
#include "http/espaces/I_AnalyseRequetePagesEspaces.h"
#include "http/espaces/I_AnalyseRequeteXML.h"
#include "sessions/analyse/EtapesSessions.h"
#include "sessions/registre/GestionnaireRequetesHttp.h"
#include "sessions/saisie/UtilitaireHttpDialogueServeur.h"
#include "sessions/scolaire/SessionXML.h"

namespace calvane {

class TAnalyseRequeteXML;
class TBaseXi;
class TRelaisReponsesSaisieMrv;

// Frees the expired sessions on the idle passes of the main loop while sessions exist, at most
// once a second of the sessions' clock: a loaded server passes idle between every few
// requests, and sessions last minutes (a look-up never hands out an expired one).
class TServiceNettoyageSessions : public TServiceQuelmNonReentrant {
  CALVANE_CLASSE(TServiceNettoyageSessions, TServiceQuelmNonReentrant)
 public:
  static constexpr int64_t KIntervalleMs = 1000;

  explicit TServiceNettoyageSessions(TAnalyseRequeteXML& AAnalyse);
  ~TServiceNettoyageSessions() override;
  bool Executer() override;

 private:
  TAnalyseRequeteXML& FAnalyse;
  std::optional<int64_t> FDernierNettoyage;
};

// What the registries of the loaded bases are made with, beyond the base itself.
struct TEnvironnementRegistresScolaires {
  // The web-write dialogue with the data server; without it no registry is made.
  TUtilitaireHttpDialogueServeur* Dialogue = nullptr;
  // Without Dialogue: the dialogue of each base, made when its registry is (it lasts until the
  // next call, which is made with none when the base goes or no registry was made, and when the
  // analyser goes); none makes no registry.
  std::function<TUtilitaireHttpDialogueServeur*(TBaseXi*)> DialogueDeBase;
  // The registry of a base, over what the analyser gives it; none: the plain registry (the
  // publisher's reads and the plain writes, with plain request objects).
  std::function<TRef<TGestionnaireRequetesHttp>(TDependancesGestionnaireRequetesHttp,
                                                TAnalyseRequeteXML&)>
      CreerRegistre;
  // Completes a session's pending change of publisher identifier, told whether the data server
  // refused it; the product's dialogue knows how. Nothing is done without it.
  std::function<void(TParametresHttpSessionMrv&, uint32_t, bool)> TerminerModificationIDNathan;
  TVersionProduitEspaces Version;
  // The rows, relations and rights of a base as the requests read them; none when not given.
  std::function<TRef<IBaseScolaireEspaces>(TBaseXi&)> BaseScolaire;
  IDialogueServeurAuthentification* DialogueAuthentification = nullptr;
  std::function<void(uint32_t, TypeGenreEspace)> NotifierAuthentification;
  // The identifier of the server's current connection to the data server: only what comes
  // over it is taken as an answer to the web entries. Without it, every answer is refused.
  std::function<int32_t()> IdentConnexion;
  // Told, each time the loaded base changes, what the CAS sign-on is to read from then on: the
  // new registry's data, or none when no registry was made (the CAS client then answers
  // "La base n'est pas chargée."). Without it nobody is told.
  std::function<void(TRef<IDonneesClientCas>)> SuivreDonneesClientCas;
};

// The session table of the web spaces and the road of every call to its session. Session
// numbers lie in 1..9,999,999; at most 10,000 sessions are open. Its sessions are made as its
// steps say; a loaded base gets a registry of its own, made as the environment says (the
// plain sessions' tests give the registry themselves), and the page handlers open a session
// per page served through it. Main thread only.
class TAnalyseRequeteXML final : public TObjetInterfacable,
                                 public virtual IAnalyseRequeteXML,
                                 public virtual IAnalyseRequetePagesEspaces {
  CALVANE_CLASSE(TAnalyseRequeteXML, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAnalyseRequeteXML, IAnalyseRequetePagesEspaces)

 public:
  static constexpr uint32_t KNumeroSessionMax = 9999999;
  static constexpr size_t KNombreMaxSessions = 10000;

  // ACleRsa deciphers the browsers' vectors.
  TAnalyseRequeteXML(TRef<IBlackListServeurHttp> ABlackList, TOptionsDialogueHttp AOptions,
                     const TCleRsaEspaces* ACleRsa, TEtapesSessions AEtapes,
                     TEnvironnementRegistresScolaires AEnvironnement = {},
                     const THorlogeSessions& AHorloge = THorlogeSessions::Systeme());
  ~TAnalyseRequeteXML() override;

  // The registry the sessions call; none while no base is loaded.
  void SetGestionnaireRequetes(TRef<IGestionnaireRequetesHttp> AGestionnaire) {
    FGestionnaireRequetes = std::move(AGestionnaire);
  }
  TypeEtatModeExclusifHttp GetEtatModeExclusif() const { return FEtatModeExclusif; }
  const TOptionsDialogueHttp& Options() const { return FOptions; }
  const THorlogeSessions& Horloge() const { return FHorloge; }

  // Lets the sessions survive the reload of the base that follows an exclusive mode with
  // changes, and refreshes the exclusive-mode state. Raises "La base n'est pas chargée"
  // without a request registry (and is then inactive).
  void Activer();
  bool EstActif() const { return FActif; }
  // What answers whether the data server is in exclusive mode; without it, never.
  void SetConsultationModeExclusif(std::function<bool()> AConsultation) {
    FConsultationModeExclusif = std::move(AConsultation);
  }
  // The state from the data server's exclusive mode: 1 when on, else 0.
  void ActualiserEtatModeExclusif();
  // Follows the exclusive-mode changes published on AGestionnaire, until destroyed or given
  // another (none follows nothing).
  void AbonnerModeExclusif(TGestionnaireInvocateursMultiples* AGestionnaire);

  // The new session's number; 0 when the table is full or no number is free.
  uint32_t CreerSession(IConnexionHttp& AConnexion, TypeGenreEspace AGenreEspace);
  // Frees an expired session on the way.
  TSessionXML* TrouverSession(uint32_t ANumeroSession);
  size_t NombreSessions() const { return FSessions.size(); }
  // Frees every session and makes the analyser inactive.
  void LibererToutesLesSessions();
  // One run of the cleaning: drops stale one-time contents and expired sessions.
  void NettoyerSessions(TDateTime AMaintenant);
  // The exclusive mode of the data server changed. Errors are journalled, never raised.
  void OnChangementModeExclusif(bool AModeExclusif, bool AModificationsValidees);
  std::string GetXMLConnexions() override;
  // For each space that has authenticated sessions, the number of distinct users in them.
  void ListerSessionsParEspace(std::map<TypeGenreEspace, size_t>& AEspaces) const;
  // The space's name as the connections document shows it, as the steps name it.
  std::string GetNomEspace(TypeGenreEspace AGenreEspace) const;
  // A text enciphered for the session (its key once authenticated, its vector, no
  // compression); empty on any failure or for an unknown session.
  std::string DecrypterFlux(const std::string& AFlux, uint32_t ANumeroSession);

  // A base that finished loading gets a registry of its own; the sessions opened over the former
  // one are freed, unless the base is reloaded after an exclusive mode with changes while the
  // analyser is active: they are then told the normal state and kept when their user still
  // exists. None (the base closes) forgets the registry and, but before such a reload, frees the
  // sessions and makes the analyser inactive. The state ends normal after a load.
  void SetBaseXi(TBaseXi* ABase);
  TBaseXi* BaseXi() const { return FBaseXi; }
  // The registry of the loaded base; none without base or dialogue.
  TGestionnaireRequetesHttp* Registre() const;

  // The data server's answers to the web entries, heard only from the server's current
  // connection; they arrive as notifications of the loaded base, to which the analyser
  // listens while the base is its own. An answer to a session that is gone is journalled in
  // "Saisie".
  void Saisie(uint32_t ANumeroSession, uint32_t AIdSaisie, const std::string& AJSON,
              int32_t AIdentConnexion);
  void TraceExceptionSaisie(const std::string& AMessage, int32_t AIdentConnexion);
  void ReponseModifierIDNathan(uint32_t ANumeroSession, uint32_t AIdSaisie, bool AEchec,
                               int32_t AIdentConnexion);
  // An entry of the session could not be made: its polling queue is told so.
  void SurErreurSaisie(uint32_t ANumeroSession, const std::string& AIdSaisie);
  // The analyser's event manager: the web-write dialogues publish on it, and an entry that
  // waited too long for its answer is told to its session's polling queue as failed.
  TGestionnaireInvocateursMultiples& GestionnaireEvenements() { return FGestionnaireEvenements; }
  // The page parameter of the address a session's page was asked with, read with the
  // session's row cipher: the page the session is to open once authenticated. False (and the
  // session keeps none) without registry or session, or when the parameter does not decode.
  bool DecoderParametrePage(uint32_t ANumeroSession, const std::string& AParametrePage);
  // The external file of the row that an element of a reply names, the element's JSON text
  // enciphered for the session: a pupil's photograph (kind 4), an attached document (48), a
  // news category (49), an establishment document (50), a quiz (55), a pupil's document (59)
  // or an assignment's correction (60). 0 for any other kind, an element that does not read, a
  // missing row, or without base, registry or session.
  uint32_t GetNumeroFichierExterne(const std::string& AFlux, uint32_t ANumeroSession);
  // The external file of the attached document (kind 48 only) of that identifier; else 0.
  uint32_t GetNumeroFichierExterneDocument(uint32_t AGenre, uint32_t AIdent);

  // IAnalyseRequeteXML
  TRef<ISessionHttpEspace> ObtenirSession(uint32_t ANumeroSession) override;
  void SupprimerSession(uint32_t ANumeroSession) override;
  void Polling(IConnexionHttp& AConnexion, TParametresRequetePolling& AParametres) override;
  std::string AppelFonction(IConnexionHttp& AConnexion,
                            TParametresAppelFonction& AParametres) override;
  bool VerifierPost(IConnexionHttp& AConnexion) override;
  std::string UploadFichier(IConnexionHttp& AConnexion, uint32_t ANumeroSession,
                            std::unique_ptr<TFluxSerialisable> AFlux, const std::string& AIDFichier,
                            const std::string& ANomFichier, const std::string& AIDSaisie,
                            const std::string& ANumeroOrdre) override;

  // IAnalyseRequetePagesEspaces
  bool BaseChargee() override { return BaseXi() != nullptr; }
  bool RechargementApresModeExclusif() override;
  std::string NomEtablissement() override;
  std::string NomEspace(uint32_t AGenreEspace) override;
  uint32_t ThemeEspace(uint32_t AGenreEspace) override;
  TRef<ISessionPageEspace> OuvrirSession(IConnexionHttp& AConnexion,
                                         uint32_t AGenreEspace) override;
  // A user's connection token named by a page address: only checked, or taken for the page
  // (its identification then used up).
  TypeJetonPageEspace JetonConnexion(const std::string& AIdentifiant, bool AConsommer) override;
  std::string CleJetonEnt(uint32_t ANumeroArticleJeton) override;
  uint32_t NumeroFichierExterneDeSession(const std::string& AFlux,
                                         uint32_t ANumeroSession) override {
    return GetNumeroFichierExterne(AFlux, ANumeroSession);
  }
  uint32_t NumeroFichierExterneGadget(uint32_t AGenre, uint32_t AIdent) override {
    return GetNumeroFichierExterneDocument(AGenre, AIdent);
  }
  // The entries that the loaded base's dialogue still waits for; false without registry.
  bool NombreSaisiesEnAttente(int32_t& ANombre) override;

 private:
  // The number drawn first: the steps', else uniform in 1..9,999,998.
  uint32_t TirerNumeroSession();
  // Frees every session; the active flag stays.
  void LibererSessions() { FSessions.clear(); }
  // Tells every session the state with the present registry; those that answer false go.
  void ChangerEtatSessions(TypeEtatModeExclusifHttp AEtat);
  // Gives the exclusive-mode flag to the web-write dialogue of the registry, when one exists.
  void CopierModeExclusifDialogue(bool AModeExclusif);
  void SurChangementModeExclusif(TEvenementChangementModeExclusif& AEvenement);
  // The registry of a base, as the environment makes it; none without a dialogue for the base.
  TRef<TGestionnaireRequetesHttp> CreerGestionnaireRequetes(TBaseXi& ABase);
  // What the registry of the base is made over; none without a dialogue for the base.
  std::optional<TDependancesGestionnaireRequetesHttp> DependancesRegistre(TBaseXi& ABase);
  bool ConnexionCourante(int32_t AIdentConnexion) const;
  // Listens to the answers that the base's notifications bring, or stops listening.
  void Abonner();
  void Desabonner();
  void SurExpirationSaisie(TExpirationSaisieHttp& AExpiration);

  bool FActif = false;
  TRef<IBlackListServeurHttp> FBlackList;
  TOptionsDialogueHttp FOptions;
  const TCleRsaEspaces* FCleRsa;
  TEtapesSessions FEtapes;
  TEnvironnementRegistresScolaires FEnvironnement;
  const THorlogeSessions& FHorloge;
  TRef<IGestionnaireRequetesHttp> FGestionnaireRequetes;
  std::unordered_map<uint32_t, TRef<TSessionXML>> FSessions;
  uint32_t FDernierNumeroSession = 0;
  TypeEtatModeExclusifHttp FEtatModeExclusif = TypeEtatModeExclusifHttp::emeh_Normal;
  TRef<TServiceNettoyageSessions> FServiceNettoyage;
  std::function<bool()> FConsultationModeExclusif;
  TGestionnaireInvocateursMultiples* FEvenementsModeExclusif = nullptr;
  TGestionnaireInvocateursMultiples FGestionnaireEvenements;
  TBaseXi* FBaseXi = nullptr;
  // What the registry of the loaded base reads; kept as long as it.
  TRef<IBaseScolaireEspaces> FBaseScolaire;
  TRef<IRequetesEspacesBase> FRequetesEspaces;
  // What the base's notifications reach; it forgets the analyser when the analyser goes.
  TRef<TRelaisReponsesSaisieMrv> FRelaisSaisie;
};

}  // namespace calvane
