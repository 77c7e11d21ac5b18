#pragma once

// Discovery of the data servers on the local network: a presence request is
// broadcast over UDP every 5 seconds; the servers that answer are kept in a
// table, asked for their description, and forgotten after four silent ticks.
// Only a server whose description names an expected product and version
// becomes visible. The same channel carries orders to a present server.
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/reseau/SocketUdp.h"
#include "transport/communication/CommunicationIp.h"

namespace calvane {

// The socket as discovery sees it; the platform's socket in production.
class ISocketUdp {
 public:
  virtual ~ISocketUdp() = default;
  virtual int Ouvrir(const std::string& AAdresseLocale, uint16_t APort) = 0;
  virtual bool Envoyer(const std::string& AAdresse, uint16_t APort,
                       std::vector<uint8_t> AOctets) = 0;
  virtual void Fermer() = 0;
  virtual uint16_t PortLocal() const = 0;
};

using TFabriqueSocketUdp = std::function<std::unique_ptr<ISocketUdp>(TEvenementsSocketUdp)>;

inline constexpr uint32_t CM_DEMANDER_PRESENCE = 1;
inline constexpr uint32_t CM_SIGNALER_PRESENCE = 2;

// One present server.
struct TypeServeurIP {
  std::string Adresse;  // dotted address
  uint16_t PortUdp = 0;
  int32_t IdentConnexion = 0;
  uint16_t PortTCPEcoute = 0;
  std::string Hote;
  TypeProduitQuelmSorbalint GenreProduit = PQS_NONASSIGNE;
  std::string NomFichier;
  std::string IdentBase;
  TBufferDynamique Buffer;
  uint32_t ClientsConsult = 0;
  uint32_t ClientsModifs = 0;
  TypeVersion VersionBase;
  std::string StrVersion;
  // The client's verdict on the server's description, and why.
  TypeCompatibiliteApplications VersionCompatible =
      TypeCompatibiliteApplications::CA_VersionsIncompatibles;
  TypeModeDeconnexionApplicatif CauseIncompatibilite = TypeModeDeconnexionApplicatif::MDA_Aucun;
  int32_t CompteurActivite = 3;
  bool Visible = false;
};

class TCommunicationUdpClient : public TCommunicationIp {
 public:
  static constexpr int kIntervalleMs = 5000;

  // Without a factory, sockets are the platform's, on the application's loop.
  explicit TCommunicationUdpClient(TFabriqueSocketUdp AFabrique = {});
  ~TCommunicationUdpClient() override;

  std::string FAdresseLocal = "0.0.0.0";
  std::string FPortLocal = "0";
  // The servers' UDP port: a number or a service name.
  const std::string& GetPortDistant() const { return FPortDistant; }
  // Clears the table and, when active, asks at once on the new port.
  void SetPortDistant(const std::string& APort);

  // The products a server may describe; empty: this program's product.
  std::vector<TypeProduitQuelmSorbalint> FProduitsCompatibles;
  // The numbers a server's version must begin with; empty: any version.
  TypeVersion FVersionAttendue;

  void DemanderServeursPresents();
  // The activity tick: a silent server is removed on its fourth tick.
  void ControlerActivite();
  // Visible servers first, then by file name.
  std::vector<const TypeServeurIP*> ServeursPresents() const;
  const TypeServeurIP* Serveur(int32_t AIdentConnexion) const;
  // The row of the server at that address ("a.b.c.d:port"); null when absent.
  TypeServeurIP* ServeurParAdresse(const TypeAdresse& AAdresse) { return Trouver(AAdresse); }

  static TypeInfosEchange EnMultiDiffusion() { return {0, TypeGenreEchange::GE_Diffusion}; }
  static TypeInfosEchange AuDestinataire(int32_t AIdent) {
    return {AIdent, TypeGenreEchange::GE_Unique};
  }

  std::function<void(TCommunicationUdpClient&)> FSurChangementServeursPresents;
  // Asked before a new server is taken in (address "a.b.c.d:port"); unset: yes.
  std::function<bool(const TypeAdresse&)> FSurDemandeCreationInfosDistant;
  std::function<void(int32_t, int32_t)> FSurSuppressionInfosDistant;
  std::function<void(int)> FSurErreurSocket;

 protected:
  bool ActiverCommunication() override;
  void DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) override;
  void EnvoyerTrame(const TypeInfosEchange& AInfosEchange, std::vector<uint8_t> ATrame) override;
  bool RecevoirHost(const TypeAdresse& AAdresse, const TypeInfosEchange& AInfosEchange,
                    const uint8_t* AOctets, uint32_t ATaille) override;
  bool RecevoirDeconnexion(const TypeAdresse& AAdresse, const TypeInfosEchange& AInfosEchange,
                           const uint8_t* AOctets, uint32_t ATaille) override;

 private:
  void ReceptionDatagramme(const std::string& AAdresse, uint16_t APort,
                           std::vector<uint8_t> AOctets);
  TypeServeurIP* TrouverOuCreer(const std::string& AAdresse, uint16_t APort);
  TypeServeurIP* Trouver(const TypeAdresse& AAdresse);
  void Supprimer(int32_t AIdent, bool AEvenement);
  void Vider(bool AEvenement);
  void Changement();
  bool DescriptionAttendue(const TEnvoiHostServeur& AHote) const;
  void ArreterMinuteries();

  TFabriqueSocketUdp FFabrique;
  std::unique_ptr<ISocketUdp> FSocket;
  std::string FPortDistant = "0";
  std::map<int32_t, std::unique_ptr<TypeServeurIP>> FServeurs;
  int32_t FProchainIdent = 1;
  uint64_t FMinuteriePresence = 0;
  uint64_t FMinuterieActivite = 0;
};

}  // namespace calvane
