#pragma once

// The client of the product's data server: checks the server's host
// description against this program, drives the three-step login
// (identification, authentication, login) that agrees the session key of the
// enciphered frames, routes the orders the server sends and matches its
// replies to the waiting orders. TQsClientDonnees is the variant the
// data-client modules create. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/chiffrement/LoginChiffre.h"
#include "transport/client/I_GestionUtilisateurConnecte.h"
#include "transport/client/QsClientServeur.h"
#include "transport/ordres/OrdresBaseUtilisateurs.h"

namespace calvane {

enum class TypeResultatReponseLogin : uint8_t {
  LoginOk = 0,
  UtilisateurDejaLogue = 1,
  MotDePasseIncorrect = 2,
  LoginInconnu = 3,
  GroupeInconnu = 4,
  ConnexionRefusee = 6,
  GenreClientNonAutorise = 7,
};

struct TEvenementReponseLogin {
  int32_t AIdentConnexion;
  uint8_t AGenreUtilisateur;
  uint32_t AIdentUtilisateur;
  uint32_t AIdentEtendu;
  TypeStatutConnection AStatut;
  TypeResultatReponseLogin AResultat;
};
struct TEvenementChangementStatut {
  TypeStatutConnection AStatut;
};
struct TEvenementMettreAJour {
  const TEnvoiHostServeur& AHost;
  TypeCompatibiliteApplications ACompatibilite;
  bool AMiseAJourReussie;
};
struct TEvenementVersionServeurIncompatible {
  const TEnvoiHostServeur& AHost;
  TypeModeDeconnexionApplicatif ACause;
};
struct TEvenementReceptionHostServeur {
  TypeDefinitionProtocole AProtocole;
  const TEnvoiHostServeur& AHost;
  int32_t AIdentConnexion;
};
struct TEvenementChangementServeursPresents {};
struct TEvenementMauvaisFormatEchangeDonnees {
  std::string AAdresse;
  std::string AIdentiteMachine;
  std::string ARaison;
};
struct TEvenementAvantExecutionRequete {
  int32_t AEmetteur;
};
struct TEvenementApresExecutionRequete {
  int32_t AEmetteur;
};

class TQsClient : public TQsClientServeur {
  CALVANE_CLASSE(TQsClient, TQsClientServeur)

 public:
  // Bounds of the login answers, after the order header.
  static constexpr uint32_t kTailleMinReponseIdentification = 30;
  static constexpr uint32_t kTailleMaxReponseIdentification = 530;
  static constexpr uint32_t kTailleMinReponseAuthentification = 174;
  static constexpr uint32_t kTailleMaxReponseAuthentification = 674;
  static constexpr size_t kTailleCleSession = 122;  // a TypeChaineCourte60

  TQsClient(std::unique_ptr<TCommunicationUdpClient> AUdp = {},
            std::unique_ptr<TCommunicationTcpClient> ATcp = {});
  ~TQsClient() override;

  // Remembers the credentials and sends the identification request.
  void Identifier(int32_t AIdentConnexion, TypeModeDeLogin AModeLogin,
                  const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse,
                  const TypeLoginChiffre& ALoginEtendu,
                  const TypeMotDePasseChiffre& AMotDePasseEtendu);
  void DemanderLogin(int32_t AIdentConnexion, TypeStatutConnection AStatut);
  virtual void Deloguer(int32_t AIdentConnexion);
  // A direct connection to a known data server.
  void ConnecterServeur(const std::string& AAdresse, const std::string& APort);

  // Downloads of the users base for the current connection, synchronous. The
  // users are read into the users base; the server profiles replace its copy
  // (emptied first). Each answers whether they came; a login whose users do
  // not come fails (ConnexionRefusee).
  // Each answers whether the download was read; DemanderInfosUtilisateurs keeps the cause of a
  // failure for CauseEchecLogin.
  bool DemanderInfosUtilisateurs();
  bool DemanderInfosProfilsServeurs();

  // The base-update lock of the TCP transport; unlocking with replay runs the
  // modification commands that arrived meanwhile.
  void VerrouillerMaJBase() { FTcp->VerrouillerMaJBase(); }
  void DeverrouillerMaJBase(bool AJouerCommandes) { FTcp->DeverrouillerMaJBase(AJouerCommandes); }
  bool MaJBaseVerrouillee() const { return FTcp->GetMaJBaseVerrouillee(); }

  bool Connecte() const { return FTcp->Connecte(); }
  int32_t IdentConnexion() const { return FTcp->IdentConnexionDirecte(); }

  TypeStatutConnection FStatutDemande = TypeStatutConnection::DemandeConsult;
  bool FConnexionAutomatique = true;
  uint8_t GenreUtilisateur() const { return FGenreUtilisateur; }
  uint32_t IdentUtilisateur() const { return FIdentUtilisateur; }
  uint32_t IdentEtendu() const { return FIdentEtendu; }
  const TypeLoginChiffre& Login() const { return FLogin; }

  // When set, it decides the compatibility of a server (and the cause).
  std::function<TypeCompatibiliteApplications(const TEnvoiHostServeur&,
                                              TypeModeDeconnexionApplicatif&)>
      FSurVerifierCompatibilite;
  std::function<void(const TEvenementReponseLogin&)> FSurReponseLogin;
  std::function<bool(const TEnvoiHostServeur&)> FSurReceptionHostServeur;
  std::function<void(TEnvoiHostClient&)> FSurRemplirHostClient;
  std::function<void()> FSurChangementServeursPresents;
  // A frame of the TCP link refused, with the peer's address and the reason; the link is
  // closed already.
  std::function<void(const std::string& AAdresse, const std::string& ARaison)> FSurTrameRejetee;
  // Why the last accepted login was failed here (the users base could not be downloaded);
  // empty otherwise.
  const std::string& CauseEchecLogin() const { return FCauseEchecLogin; }

  // Back to the first remote ports given (the others to "0").
  void ReinitialiserPorts() override;

  // This program's version, from the application information.
  static TypeVersion VersionApplication();
  TypeCompatibiliteApplications VerifierCompatibilite(const TEnvoiHostServeur& AHost,
                                                      TypeModeDeconnexionApplicatif& ACause);

 protected:
  bool GererOrdresEnAttente() const override { return true; }
  void TraiterDesactivationTcp() override;
  void ExecutionOrdreTcp(const TypeInfosEchange& AInfosEchange, const std::string& ANom,
                         int32_t AAutorisations, int32_t AInterlocuteur,
                         std::vector<uint8_t> AOctets) override;
  // Only orders to this connection alone run.
  void ExecutionOrdreUdp(const TCommunicationIp::TypeAdresse& AAdresse,
                         const TypeInfosEchange& AInfosEchange, const std::string& ANom,
                         int32_t AAutorisations, int32_t AInterlocuteur,
                         std::vector<uint8_t> AOctets) override;

  // Over UDP, a present server's verdict goes into its row and, with automatic
  // connection, a compatible server is connected to over TCP at once.
  virtual bool TraiterHostServeur(TypeDefinitionProtocole AProtocole, int32_t AIdentConnexion,
                                  const TCommunicationIp::TypeAdresse& AAdresse,
                                  const TEnvoiHostServeur& AHost);
  virtual void RemplirHostClient(TEnvoiHostClient& AHost);
  virtual void TraiterReponseIdentification(const uint8_t* AOctets, uint32_t ATaille);
  virtual void TraiterReponseAuthentification(const uint8_t* AOctets, uint32_t ATaille);
  virtual void TraiterReponseLogin(const uint8_t* AOctets, uint32_t ATaille);
  void ReporterReponseLogin(const TEvenementReponseLogin& AReponse);
  virtual void TraiterVerrouillageMaJBase() {}
  virtual void TraiterDeverrouillageMaJBase(bool) {}
  // Whether Identifier keeps the credentials given for that connection.
  virtual bool MemoriserIdentifiants(int32_t AIdentConnexion) const {
    return AIdentConnexion == 0 || AIdentConnexion == IdentConnexion();
  }

  TypeModeDeLogin FModeLogin = TypeModeDeLogin::ML_ModeAdministratif;
  TypeLoginChiffre FLogin;
  TypeLoginChiffre FLoginEtendu;
  TypeMotDePasseChiffre FMotDePasse;
  TypeMotDePasseChiffre FMotDePasseEtendu;
  uint8_t FGenreUtilisateur = 0;
  uint32_t FIdentUtilisateur = 0;
  uint32_t FIdentEtendu = 0;
  std::string FCauseEchecLogin;
};

// The client a data-client module creates: it also remembers the credentials
// of another connection, and logging out returns the link to plain frames.
class TQsClientDonnees : public TQsClient {
  CALVANE_CLASSE(TQsClientDonnees, TQsClient)

 public:
  using TQsClient::TQsClient;
  void Deloguer(int32_t AIdentConnexion) override;

 protected:
  bool MemoriserIdentifiants(int32_t) const override { return true; }
  void RemplirHostClient(TEnvoiHostClient& AHost) override;
  void TraiterDeconnexionApplicatif(int32_t AIdentConnexion, TypeModeDeconnexionApplicatif ACause,
                                    double ADate) override;
  // While the base is being updated, the modification commands that arrive
  // wait here, in arrival order.
  void TraiterVerrouillageMaJBase() override;
  void TraiterDeverrouillageMaJBase(bool AJouerCommandes) override;
  bool IntercepterOrdre(const TypeInfosEchange& AInfosEchange, const std::string& ANom,
                        int32_t AAutorisations, int32_t AInterlocuteur,
                        const std::vector<uint8_t>& AOctets) override;

 private:
  struct TBufferCommandeModification {
    TypeInfosEchange FInfosEchange;
    std::string FNomOrdre;
    int32_t FAutorisationsSpeciales;
    int32_t FIdentifiantInterlocuteur;
    std::vector<uint8_t> FParametre;
  };
  // Present only while the lock is taken.
  std::unique_ptr<std::vector<TBufferCommandeModification>> FCommandesModification;

 public:
  size_t NombreCommandesEnAttente() const {
    return FCommandesModification ? FCommandesModification->size() : 0;
  }
};

}  // namespace calvane
