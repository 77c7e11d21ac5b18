#pragma once

// The client side of the TCP link to the data server: connects, keeps one
// receive and one send buffer, sends frames in the connection's emission
// format, follows the identifiers the server assigns, sends the login
// messages, keeps the link alive and waits for one synchronous order at a
// time by pumping the main loop. Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/chiffrement/LoginChiffre.h"
#include "platform/reseau/SocketClientTcp.h"
#include "transport/communication/CommunicationIp.h"

namespace calvane {

class TBouclePrincipale;

// The socket as the transport sees it; the platform's socket in production.
class ISocketClientTcp {
 public:
  virtual ~ISocketClientTcp() = default;
  virtual void Connecter(const std::string& AHote, uint16_t APort) = 0;
  virtual size_t Envoyer(const uint8_t* AOctets, size_t ATaille) = 0;
  virtual void Fermer() = 0;
  virtual bool Connecte() const = 0;
  virtual uint16_t PortLocal() const = 0;
  virtual std::string AdresseDistante() const = 0;
};

using TFabriqueSocketClientTcp =
    std::function<std::unique_ptr<ISocketClientTcp>(TEvenementsSocketClientTcp)>;

enum class TypeModeDeLogin : uint8_t {
  ML_ModeAdministratif = 0,
  ML_ModeEnseignant = 1,
  ML_VieScolaire = 2
};
using TypeMasqueCryptage = std::array<uint8_t, 16>;
using TypeChallenge = std::array<uint8_t, 16>;

class TCommunicationTcpClient : public TCommunicationIp {
 public:
  // Without a factory, sockets are the platform's, on the application's loop.
  explicit TCommunicationTcpClient(TFabriqueSocketClientTcp AFabrique = {});
  ~TCommunicationTcpClient() override;

  std::string FAdresseDistant = "127.0.0.1";
  std::string FPortDistant = "0";
  bool FKeepAlive = false;

  int32_t IdentConnexionDirecte() const { return FIdentConnexionDirecte; }
  int32_t IdentConnexionServeurDonnees() const { return FIdentConnexionServeurDonnees; }
  bool Connecte() const { return FConnecte; }
  const TypeInfosFluxDonnees& GetInfosFlux() const { return FInfosFluxDonnees; }
  void SetInfosFlux(const TypeInfosFluxDonnees& AInfosFlux) { FInfosFluxDonnees = AInfosFlux; }

  // Login messages.
  void DemanderLogin(uint32_t AIdentServeurDonnees, int32_t AIdentConnexion, uint8_t AStatut);
  void AnnulerLogin(int32_t AIdentConnexion);
  void DemanderIdentification(int32_t AIdentConnexion, TypeModeDeLogin AModeLogin,
                              const TypeLoginChiffre& ALogin, const TypeLoginChiffre& ALoginEtendu);
  // 32 random bytes carrying the challenge at the positions of the mask.
  std::array<uint8_t, 32> AppliquerMasque(const TypeChallenge& AChallenge) const;
  void DemanderAuthentification(int32_t AIdentConnexion, const TypeChallenge& AReponseChallenge,
                                const TypeLoginChiffre& ALogin,
                                const TypeMotDePasseChiffre& AMotDePasse,
                                const TypeLoginChiffre& ALoginEtendu,
                                const TypeMotDePasseChiffre& AMotDePasseEtendu);
  const TypeMasqueCryptage& MasqueCryptage() const { return FMasqueCryptage; }
  const TypeChallenge& Challenge() const { return FChallenge; }
  // Draws a new mask: 16 distinct positions among 32 in the low 5 bits.
  static TypeMasqueCryptage GenererMasque();

  // Sends an order and pumps the main loop until it is validated, abandoned,
  // the delay (ms, when above 0) has passed or the application ends.
  bool EnvoyerOrdreSynchrone(const TypeInfosEchange& AInfosEchange, uint32_t AOrdreID,
                             uint8_t AVersion, int32_t ADelai);
  void ValiderOrdreSynchrone();
  void AbandonnerOrdreSynchrone();
  bool OrdreSynchroneEnCours() const { return !FOrdreSynchroneTermine; }

  void VerrouillerMaJBase();
  void DeverrouillerMaJBase(bool AJouerCommandes);
  bool GetMaJBaseVerrouillee() const { return FVerrouillageMaJBase; }

  TypeInfosEchange DuClientOuAuClient(int32_t AIdentConnexion) const {
    return {AIdentConnexion != 0 ? AIdentConnexion : FIdentConnexionDirecte,
            TypeGenreEchange::GE_Unique};
  }

  std::function<void(TCommunicationTcpClient&, int32_t, int32_t)> FSurConnexion;
  std::function<void(TCommunicationTcpClient&, int32_t, int32_t)> FSurDeconnexion;
  std::function<void(int32_t, int32_t, int32_t, int32_t)> FSurCommunicationPrete;
  std::function<void(int32_t, int32_t)> FSurAffectationIdentConnexion;
  std::function<void(int, TypeEvenementErreurSocket)> FSurErreurSocket;
  std::function<void(int32_t)> FOnReceptionDebutRequete;
  std::function<void(int32_t)> FOnReceptionFinRequete;
  std::function<void(TCommunicationTcpClient&, bool, TypeGenreProcess, int32_t)>
      FOnChangementTraitementLongEnCours;
  std::function<void()> FOnMaJBaseVerrouillee;
  std::function<void(bool)> FOnDeverrouillageMaJBase;

  bool FTraitementLongAccepte = false;
  bool FTraitementLongEnCoursServeur = false;

 protected:
  bool ActiverCommunication() override;
  void DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) override;
  void EnvoyerTrame(const TypeInfosEchange& AInfosEchange, std::vector<uint8_t> ATrame) override;
  void SignalerMauvaisFormat(const TypeAdresse& AAdresse, const std::string& AIdentiteMachine,
                             const std::string& ARaison) override;

 private:
  void ConnexionSocket();
  void DeconnexionSocket();
  void ReceptionSocket(std::vector<uint8_t> AOctets);
  void EcritureSocket();
  void FermerSocket(TypeModeDeconnexionApplicatif AMode);
  void SendHeartBeat();
  void RedemarrerKeepAlive();
  void ArreterKeepAlive();
  bool SetTraitementLongEnCours(bool AValeur, TypeGenreProcess AGenre, int32_t AIdentConnexion);

  bool RecevoirIdentConnexion(const TypeInfosEchange& AInfos, const uint8_t* AOctets,
                              uint32_t ATaille);

  TFabriqueSocketClientTcp FFabrique;
  std::unique_ptr<ISocketClientTcp> FSocket;
  bool FSocketValide = false;
  bool FConnecte = false;
  TBufferDynamique FBufferEmission;
  TBufferDynamique FBufferReception;
  TypeInfosFluxDonnees FInfosFluxDonnees;
  int32_t FIdentConnexionDirecte = 0;
  int32_t FIdentConnexionServeurDonnees = 0;
  bool FTraitementLongEnCours = false;
  bool FVerrouillageMaJBase = false;
  bool FEnMAJBase = false;
  TypeMasqueCryptage FMasqueCryptage{};
  TypeChallenge FChallenge{};
  bool FOrdreSynchroneTermine = true;
  bool FOrdreSynchroneOK = false;
  uint64_t FMinuterieKeepAlive = 0;
  // Events of a socket closed since then are stale.
  uint64_t FGeneration = 0;
};

}  // namespace calvane
