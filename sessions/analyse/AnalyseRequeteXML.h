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
#include "http/espaces/I_AnalyseRequeteXML.h"
#include "sessions/dialogue/SessionXML.h"

namespace calvane {

class TAnalyseRequeteXML;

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

// The session table of the web spaces and the road of every call to its session. Session
// numbers lie in 1..9,999,999; at most 10,000 sessions are open. Main thread only.
class TAnalyseRequeteXML : public TObjetInterfacable, public virtual IAnalyseRequeteXML {
  CALVANE_CLASSE(TAnalyseRequeteXML, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAnalyseRequeteXML)

 public:
  static constexpr uint32_t KNumeroSessionMax = 9999999;
  static constexpr size_t KNombreMaxSessions = 10000;

  // ACleRsa deciphers the browsers' vectors; AGestionnaire is the registry of the loaded base
  // (none while no base is loaded).
  TAnalyseRequeteXML(TRef<IBlackListServeurHttp> ABlackList, TOptionsDialogueHttp AOptions,
                     const TCleRsaEspaces* ACleRsa,
                     const THorlogeSessions& AHorloge = THorlogeSessions::Systeme());
  ~TAnalyseRequeteXML() override;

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
  std::string GetXMLConnexions();
  // For each space that has authenticated sessions, the number of distinct users in them.
  void ListerSessionsParEspace(std::map<TypeGenreEspace, size_t>& AEspaces) const;
  // The space's name as the connections document shows it; the product's analyser gives its
  // display text, this one the space's number.
  virtual std::string GetNomEspace(TypeGenreEspace AGenreEspace) const;
  // A text enciphered for the session (its key once authenticated, its vector, no
  // compression); empty on any failure or for an unknown session.
  std::string DecrypterFlux(const std::string& AFlux, uint32_t ANumeroSession);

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

 protected:
  // The number drawn first: uniform in 1..9,999,998. Tests fix it.
  virtual uint32_t TirerNumeroSession();
  // The user part of a new session and its parameters; the product's analyser gives its own.
  virtual std::unique_ptr<TSessionUtilisateurXml> CreerSessionUtilisateur(
      uint32_t ANumeroSession, TypeGenreEspace AGenreEspace, std::string AChallenge,
      std::string ACleAES, TRef<ICryptageXml> ACryptageXml, std::unique_ptr<TPolling> APolling);
  TRef<IGestionnaireRequetesHttp> GestionnaireRequetes() const { return FGestionnaireRequetes; }
  const TCleRsaEspaces* CleRsa() const { return FCleRsa; }
  // Frees every session; the active flag stays.
  void LibererSessions() { FSessions.clear(); }
  // Tells every session the state with the present registry; those that answer false go.
  void ChangerEtatSessions(TypeEtatModeExclusifHttp AEtat);
  void SetEtatModeExclusif(TypeEtatModeExclusifHttp AEtat) { FEtatModeExclusif = AEtat; }
  // Gives the exclusive-mode flag to the web-write dialogue of the registry, when one exists.
  virtual void CopierModeExclusifDialogue(bool) {}

 private:
  void SurChangementModeExclusif(TEvenementChangementModeExclusif& AEvenement);

  bool FActif = false;
  TRef<IBlackListServeurHttp> FBlackList;
  TOptionsDialogueHttp FOptions;
  const TCleRsaEspaces* FCleRsa;
  const THorlogeSessions& FHorloge;
  TRef<IGestionnaireRequetesHttp> FGestionnaireRequetes;
  std::unordered_map<uint32_t, TRef<TSessionXML>> FSessions;
  uint32_t FDernierNumeroSession = 0;
  TypeEtatModeExclusifHttp FEtatModeExclusif = TypeEtatModeExclusifHttp::emeh_Normal;
  TRef<TServiceNettoyageSessions> FServiceNettoyage;
  std::function<bool()> FConsultationModeExclusif;
  TGestionnaireInvocateursMultiples* FEvenementsModeExclusif = nullptr;
};

}  // namespace calvane
