#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <typeindex>

#include "foundation/collections/Ensemble.h"
#include "http/nathan/I_AnalyseRequeteNathan.h"
#include "sessions/dialogue/ParametresHttpSession.h"
#include "sessions/scolaire/I_GestionnaireRequetesHttpMrv.h"
#include "sessions/scolaire/Type_HttpNotificationDonnes.h"

namespace calvane {

struct TCleRsaEspaces;

// The table of the space's users and the form in which a user is described; false for the
// spaces without users.
bool TableUtilisateursDeLEspace(TypeGenreEspace AGenreEspace, TypeTableUtilisateursEspace& ATable,
                                int32_t& AFormeDescription);

// The parameters of a web session of the school product: its space, its user, the
// subscriptions to data changes, the interfaces that features attach to it, and the
// sign-on states. Main thread only.
class TParametresHttpSessionMrv : public TParametresHttpSession, public virtual ISessionNathan {
  CALVANE_CLASSE(TParametresHttpSessionMrv, TParametresHttpSession)
  CALVANE_INTERFACES(TParametresHttpSession, ISessionNathan)

 public:
  // Tab kinds 0 to 103, in 13 bytes.
  using TypeEnsembleOnglets = TEnsemble<uint8_t, 0, 103>;

  TParametresHttpSessionMrv(uint32_t ANumeroSession, TypeGenreEspace AGenreEspace,
                            TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
                            TypeEtatModeExclusifHttp AEtatModeExclusifHttp, std::string AChallenge,
                            std::string ACleAES, TRef<ICryptageXml> ACryptageXml,
                            std::unique_ptr<TPolling> APolling,
                            const THorlogeSessions& AHorloge = THorlogeSessions::Systeme());
  ~TParametresHttpSessionMrv() override;

  // Once the session may be told of data changes, it listens to them; an authenticated session
  // may, so that the lists and rights it was sent are sent again after their tables change.
  void SetAvecNotifications(bool AValeur) override;
  void SetAuthentifie(bool AValeur) override;
  void Reinitialiser() override;

  // A kind above 7 is not kept, but the subscription is announced all the same.
  void MarquerDonneeEnvoyee(TypeHttpNotificationDonnes AType);
  bool DonneeEnvoyee(TypeHttpNotificationDonnes AType) const;
  const TypeEnsembleHttpNotificationDonnes& Abonnements() const { return FAbonnements; }

  // Raises EListError when the class already has an interface.
  void AjouterInterface(std::type_index AClasse, TRef<IInterface> AInterface);
  void RetirerInterface(std::type_index AClasse);
  TRef<IInterface> Interface(std::type_index AClasse) const;

  // The description of the user's row; empty without a user number.
  std::string GetLibelleUtilisateur(IBaseScolaireEspaces* ABase);
  // Tells the page the outcome of the publisher's sign-on through the polling channel.
  void NotifierSSONathan(const std::string& AValeur, bool AErreur);

  // ISessionNathan
  bool GetAutoriseNathan() override { return FAutoriserNathan; }
  std::string GetSessionNathan() override { return FIdSessionNathan; }
  void SetSessionNathan(const std::string& AIdentifiant) override {
    FIdSessionNathan = AIdentifiant;
  }
  std::string GetCleRelaisNathan() override { return FCleRelaisNathan; }
  void SetCleRelaisNathan(const std::string& ACle) override { FCleRelaisNathan = ACle; }
  // The user's number in a teachers' space, 0 elsewhere.
  uint32_t GetNumeroProfesseur() override;

  const TypeGenreEspace FGenreEspace;
  bool FENT = false;
  uint32_t FNumeroConnexionENT = 0;
  std::string FIdConnexionENT;
  TypeEnsembleOnglets FOngletsAutorises{0};
  std::string FIdSessionNathan;
  std::string FCleRelaisNathan;
  bool FAutoriserNathan = false;
  // The user's row in the table of the space.
  uint32_t FNumeroArticleUtilisateur = 0;
  bool FArticleUtilisateurValide = false;
  std::string FLibelleUtilisateur;
  std::string FIdentifiantTransfertAnnonce;
  // 0: none; 1: address asked; 3: code asked; 4: waiting for the data server.
  uint8_t FEtatRecuperationMotDePasse = 0;
  // The recovery is closed: a wrong or expired key, a busy data server or its answer.
  bool FRecuperationMotDePasseRefusee = false;
  std::string FAdresseRecuperationMotDePasse;
  // The one security key a session may issue, when, and for which account.
  std::string FCleSecuriteRecuperation;
  TDateTime FDateCleSecuriteRecuperation = 0;
  uint32_t FNumeroCompteRecuperation = 0;
  uint8_t FGenreCompteRecuperation = 0;
  // The installation's RSA pair, by which the recovery's last step comes enciphered.
  const TCleRsaEspaces* FCleRsa = nullptr;
  // Identification: the login account found, the token (user or ENT) used and its key
  // text, and whether the page was opened with a user connection token.
  uint32_t FNumeroAuthentifiant = 0;
  bool FModeJetonDirect = false;
  uint32_t FNumeroJeton = 0;
  std::string FCleJeton;
  // The page asked for in the address of the space page (JSON), given back on success.
  std::string FPageInitiale;
  // A CAS identifier that the server's own sign-on bound to a one-time double-authentication
  // token: only this, presented by the page with the same token, unexpired and unused, is
  // recorded as the user's CAS login. The page address alone (FLoginCAS) proves nothing.
  struct TLiaisonDoubleAuthentification {
    std::string Jeton;
    std::string IdentifiantCAS;
    TDateTime Expiration = 0;
    bool Utilisee = false;
  };
  TLiaisonDoubleAuthentification FLiaisonDoubleAuthentification;

 private:
  void SurNotificationDonnees(THttpNotificationDonnes& AEvenement);
  void Lier(bool AAbonner);

  TGestionnaireInvocateursMultiples* FGestionnaireEvenements;
  TypeEnsembleHttpNotificationDonnes FAbonnements;
  std::map<std::type_index, TRef<IInterface>> FInterfaces;
  bool FLie = false;
};

}  // namespace calvane
