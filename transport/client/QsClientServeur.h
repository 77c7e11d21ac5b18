#pragma once

// The object that the rest of the program talks to for its link with a data
// server: it joins the discovery transport (UDP) and the connection (TCP),
// activates and deactivates them, forwards their notifications as typed
// events, sends orders synchronously (pumping the main loop until the reply
// comes, or its deadline passes) or without waiting, matches replies to the orders that wait for
// them, and runs the orders that the peer sends. Main thread only.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/erreurs/Erreur.h"
#include "foundation/invocation/InvocateurMultiple.h"
#include "transport/communication/CommunicationTcp.h"
#include "transport/communication/ListeNotificationsBU.h"
#include "transport/decouverte/CommunicationUdp.h"
#include "transport/ordres/OrdreReseau.h"

namespace calvane {

enum class TypeModeEnvoiOrdre : uint8_t { MEO_Synchrone = 0, MEO_Asynchrone = 1 };

// In the activation and deactivation contexts (TypesCommunication.h), an empty
// set of protocols means both transports.

enum class TypeGenreChangementActivation : uint8_t { ECA_Pre = 0, ECA_Post = 1 };

// Events of the link. Each is one struct, so that each has its own invoker in
// the event manager; subscribers take it by reference (out fields included).
struct TEvenementChangementActivation {
  TypeGenreChangementActivation AGenre;
  bool AActive;
};
struct TEvenementChangementActivationUdp {
  bool AActive;
};
struct TEvenementChangementActivationTcp {
  bool AActive;
};
// A subscriber refuses by raising.
struct TEvenementQueryActivation {
  const TypeContexteActivation& AContexte;
};
struct TEvenementQueryDesactivation {
  const TypeContexteDesactivation& AContexte;
};
struct TEvenementConnexionServeur {
  bool AActive;
  int32_t AIdentConnexion;
  int32_t AIdentConnexionServeur;
};
struct TEvenementDeconnexionServeur {
  bool AActive;
  int32_t AIdentConnexion;
  int32_t AIdentConnexionServeur;
};
struct TEvenementIdentConnexionAttribue {
  int32_t AIdentLocal, AIdentDirect, AIdentServeurDonnees, AIdentReserve;
};
struct TEvenementCommunicationTcpPrete {
  int32_t AIdentLocal, AIdentDirect, AIdentServeurDonnees, AIdentReserve;
};
struct TEvenementDeconnexionApplicatif {
  int32_t AIdentConnexion;
  TypeModeDeconnexionApplicatif ACauseDeconnexion;
  double ADateDeconnexion;
};
struct TEvenementChangementBaseUtilisateurs {
  TypeGenreTableBU ATable;
  TypeGenreModifBU AGenre;
  uint32_t AIdent;
};
// Before a synchronous order leaves; a subscriber may refuse it by raising. AOrdre is the order
// itself, for a subscriber that tells orders of one class apart (the service a call invokes).
struct TEvenementDebugAvantEnvoiOrdreSynchrone {
  std::string ANomOrdre;
  const TOrdreReseau* AOrdre = nullptr;
};
// AIdentConnexion and AAdresse identify the socket (0 and empty here); APoste
// is the peer host.
struct TEvenementErreurSocketTCP {
  TypeEvenementErreurSocket AErrorEvent;
  int AErrorCode;
  int32_t AIdentConnexion;
  std::string AAdresse;
  std::string APoste;
};

template <class E>
using TGestionnaireEvenement = TPtrMethode<void(E&)>;

// What interlocutors and orders see of a client/server connection.
struct ICommuniquantReseau : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{4E7B2C1D-93A8-4F06-B5D2-7C1E8A9F3B60}");
  virtual void EnvoyerOrdreReseauSynchrone(TypeDefinitionProtocole AProtocole,
                                           const TypeInfosEchange& AInfosEchange,
                                           TRef<IErreur>& AErreur, int32_t AAutorisations,
                                           TOrdreReseau& AOrdre) = 0;
  virtual void EnvoyerOrdreReseauAsynchrone(TypeDefinitionProtocole AProtocole,
                                            const TypeInfosEchange& AInfosEchange,
                                            TRef<IErreur>& AErreur, int32_t AAutorisations,
                                            TOrdreReseau& AOrdre) = 0;
  virtual TGestionnaireInvocateursMultiples& GetGestionnaireInvocateurs() = 0;
  virtual bool UdpActif() = 0;
  virtual bool TcpActif() = 0;
};

class TQsClientServeur : public TObjetInterfacable, public virtual ICommuniquantReseau {
  CALVANE_CLASSE(TQsClientServeur, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, ICommuniquantReseau)

 public:
  static constexpr const char* kMessageConflit =
      "Données techniques à transmettre au SAV :\r\nConflit d'ordres réseau :\r\n1 : %s\r\n2 : %s";
  static constexpr const char* kMessagePerteConnexion =
      "Erreur réseau : probablement dûe à une perte de connexion";
  static constexpr const char* kMessageDelaiDepasse =
      "Le serveur n'a pas répondu à l'ordre \"%s\" dans le délai de %s secondes";
  // How long a synchronous order waits for its reply by default.
  static constexpr std::chrono::milliseconds kDelaiMaxOrdreSynchrone{60000};

  // Takes both transports; null transports are the platform's.
  TQsClientServeur(std::unique_ptr<TCommunicationUdpClient> AUdp,
                   std::unique_ptr<TCommunicationTcpClient> ATcp);
  ~TQsClientServeur() override;

  TCommunicationUdpClient& Udp() { return *FUdp; }
  TCommunicationTcpClient& Tcp() { return *FTcp; }

  bool UdpActif() override { return FUdp->Actif(); }
  bool TcpActif() override { return FTcp->Actif(); }
  TGestionnaireInvocateursMultiples& GetGestionnaireInvocateurs() override { return FGestionnaire; }

  void SetGenreApplication(TypeGenreProcess AGenre);
  void SetGenreProduit(TypeProduitQuelmSorbalint AProduit);
  void SetNomApplication(const std::string& ANom);
  void SetPortLocalUdp(const std::string& APort) { FUdp->FPortLocal = APort; }
  void SetPortDistantUdp(const std::string& APort);
  void SetPortDistantTcp(const std::string& APort);
  void SetKeepAlive(bool AValeur) { FTcp->FKeepAlive = AValeur; }
  virtual void ReinitialiserPorts();
  // The discovery port first given, which the administration offers as the default.
  const std::string& PremierPortDistantUdp() const { return FPremierPortDistantUdp; }

  // How long a synchronous order waits for its reply before it fails; the reply that comes
  // later is taken as an answer to nobody.
  void SetDelaiMaxOrdreSynchrone(std::chrono::milliseconds ADelai) { FDelaiMaxOrdre = ADelai; }

  void ActiverCommunications(TypeContexteActivation AContexte, bool AForcer);
  void DesactiverCommunications(TypeContexteDesactivation AContexte, bool AForcer);

  void EnvoyerOrdreReseauSynchrone(TypeDefinitionProtocole AProtocole,
                                   const TypeInfosEchange& AInfosEchange, TRef<IErreur>& AErreur,
                                   int32_t AAutorisations, TOrdreReseau& AOrdre) override;
  void EnvoyerOrdreReseauAsynchrone(TypeDefinitionProtocole AProtocole,
                                    const TypeInfosEchange& AInfosEchange, TRef<IErreur>& AErreur,
                                    int32_t AAutorisations, TOrdreReseau& AOrdre) override;

  int32_t IdentServeurDonnees() const { return FIdentServeurDonnees; }
  // No main loop, or it is ending: synchronous orders send nothing.
  static bool ApplicationTerminee();
  bool OrdreEnCours() const { return FOrdreEnCours; }
  size_t NombreOrdresEnAttente() const { return FOrdresEnAttente.size(); }

  template <class E>
  void Abonner(TGestionnaireEvenement<E> AGestionnaire) {
    FGestionnaire.InvocateurDeMethode<void(E&)>()->Abonner(AGestionnaire);
  }
  template <class E>
  void Desabonner(TGestionnaireEvenement<E> AGestionnaire) {
    FGestionnaire.InvocateurDeMethode<void(E&)>()->Desabonner(AGestionnaire);
  }
  template <class E>
  void Declencher(E& AEvenement) {
    FGestionnaire.InvocateurDeMethode<void(E&)>()->GetInvocateur()(AEvenement);
  }

  // Single handlers, each called before the event of the same moment.
  std::function<void()> FSurActivationTcp;
  std::function<void()> FSurDesactivationTcp;
  std::function<void(int32_t)> FSurConnexionServeur;
  std::function<void(int32_t)> FSurDeconnexionServeur;
  std::function<void(int32_t)> FSurIdentConnexionAttribue;
  std::function<void(int32_t, TypeModeDeconnexionApplicatif)> FSurDeconnexionApplicatif;
  // When set, it alone decides what a socket error does; TEvenementErreurSocketTCP is raised
  // after it all the same.
  std::function<void(int, TypeEvenementErreurSocket)> FSurErreurSocket;

  // The text of a socket error shown to the user, and the texts of its steps.
  static std::string MessageErreurSocket(TypeEvenementErreurSocket AEvenement,
                                         const std::string& APoste);
  static const char* TexteEvenementErreurSocket(TypeEvenementErreurSocket AEvenement);

 protected:
  struct TInfosOrdreEnAttente {
    TypeModeEnvoiOrdre FMode;
    std::string FNomOrdre;
  };

  virtual bool GererOrdresEnAttente() const { return false; }
  virtual void TraiterDesactivationTcp();
  virtual void TraiterConnexion(int32_t AIdentConnexion, int32_t AIdentServeur);
  virtual void TraiterDeconnexion(int32_t AIdentConnexion, int32_t AIdentServeur);
  virtual void TraiterDeconnexionApplicatif(int32_t AIdentConnexion,
                                            TypeModeDeconnexionApplicatif ACause, double ADate);
  virtual void TraiterCommunicationPrete(int32_t ALocal, int32_t ADirect, int32_t AServeur,
                                         int32_t AReserve);
  virtual void TraiterChangementBaseUtilisateurs(TypeGenreModifBU AGenre, uint32_t AIdent,
                                                 TypeGenreTableBU ATable);
  virtual bool IntercepterOrdre(const TypeInfosEchange&, const std::string&, int32_t, int32_t,
                                const std::vector<uint8_t>&) {
    return false;
  }
  virtual void AvantExecutionOrdre(TOrdreReseau&) {}
  virtual void ApresExecutionOrdre(TOrdreReseau&) {}
  // The network orders each transport received, and the replies.
  virtual void ExecutionOrdreTcp(const TypeInfosEchange& AInfosEchange, const std::string& ANom,
                                 int32_t AAutorisations, int32_t AInterlocuteur,
                                 std::vector<uint8_t> AOctets);
  virtual void ReceptionReponseTcp(const TypeInfosEchange& AInfosEchange, const std::string& ANom,
                                   const std::vector<uint8_t>& AOctets);
  virtual void ExecutionOrdreUdp(const TCommunicationIp::TypeAdresse& AAdresse,
                                 const TypeInfosEchange& AInfosEchange, const std::string& ANom,
                                 int32_t AAutorisations, int32_t AInterlocuteur,
                                 std::vector<uint8_t> AOctets);
  virtual void ReceptionReponseUdp(const TypeInfosEchange& AInfosEchange, const std::string& ANom,
                                   const std::vector<uint8_t>& AOctets);
  // Runs one received order and answers it when a reply is wanted: over TCP to
  // the sender's connection, over UDP to the sender's address.
  bool ExecuterOrdreTcp(const TypeInfosEchange& AInfosEchange, const std::string& ANom,
                        int32_t AAutorisations, int32_t AInterlocuteur,
                        const std::vector<uint8_t>& AOctets, bool AInterceptionPermise);
  bool ExecuterOrdreUdp(const TCommunicationIp::TypeAdresse& AAdresse,
                        const TypeInfosEchange& AInfosEchange, const std::string& ANom,
                        int32_t AAutorisations, int32_t AInterlocuteur,
                        const std::vector<uint8_t>& AOctets);
  // Without a handler: shows the error (not for a closing error) for 5 s through
  // the simple-message service. In every case then raises TEvenementErreurSocketTCP.
  void SignalerErreurSocket(int ACode, TypeEvenementErreurSocket AEvenement);
  // The reply bytes of the synchronous order, and the end of its wait.
  void RecevoirReponseSynchrone(const std::vector<uint8_t>& AOctets);

  std::unique_ptr<TCommunicationUdpClient> FUdp;
  std::unique_ptr<TCommunicationTcpClient> FTcp;
  int32_t FIdentServeurDonnees = 0;
  std::deque<TInfosOrdreEnAttente> FOrdresEnAttente;
  // The first non-empty remote ports given.
  std::string FPremierPortDistantUdp;
  std::string FPremierPortDistantTcp;

 private:
  void LierUdp();
  void LierTcp();
  static void NotificationBU(void* AObjet, TypeGenreModifBU AGenre, uint32_t AIdent,
                             TypeGenreTableBU ATable);
  std::vector<uint8_t> SerialiserOrdre(TOrdreReseau& AOrdre, bool AReponseAttendue);
  void ExecuterOrdre(const std::function<void(const std::string&, std::vector<uint8_t>)>& ARepondre,
                     const TypeInfosEchange& AInfosEchange, int32_t AInterlocuteur,
                     const std::vector<uint8_t>& AOctets);
  void ReceptionReponse(const std::vector<uint8_t>& AOctets);
  // Pumps the main loop until the reply comes, the loop ends or the deadline passes; false
  // on the deadline.
  bool Attendre();

  TGestionnaireInvocateursMultiples FGestionnaire;
  std::chrono::milliseconds FDelaiMaxOrdre = kDelaiMaxOrdreSynchrone;
  bool FOrdreEnCours = false;
  bool FReponseRecue = false;
  std::unique_ptr<std::vector<uint8_t>> FReponse;
};

}  // namespace calvane
