#pragma once

// Base of the transports to the data server (TCP connection, UDP discovery):
// the table of the messages understood, with their payload bounds; the
// dispatch of every decoded order; the sending of orders, control messages
// and network-order envelopes; activation and deactivation. Main thread only:
// handlers run inside the notification that delivered their bytes.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "transport/communication/EnvoiHost.h"
#include "transport/communication/TypesCommunication.h"
#include "transport/trames/Trames.h"

namespace calvane {

CALVANE_EXCEPTION(EConversionPortImpossible, Exception);
CALVANE_EXCEPTION(EActivationImpossible, Exception);
CALVANE_EXCEPTION(EErreurReseau, Exception);

EConversionPortImpossible ExceptionConversionPort(const std::string& APort);
// AApplication: the process that holds the port, empty when unknown.
EActivationImpossible ExceptionActivation(TypeDefinitionProtocole AProtocole, int32_t APortNum,
                                          const std::string& AApplication);
EErreurReseau ExceptionReseau(int32_t AErreur, const std::string& AAdresse);

class TCommunicationIp {
 public:
  // The peer's address as text ("a.b.c.d:port").
  using TypeAdresse = std::string;
  using TypeTraitementOrdre = std::function<bool(const TypeAdresse&, const TypeInfosEchange&,
                                                 uint32_t, const uint8_t*, uint32_t)>;
  struct TypeOrdreReseau {
    uint32_t OrdreID = 0;
    std::string Nom;
    uint32_t TailleMin = 0;
    uint32_t TailleMax = 0;
    TypeTraitementOrdre TraitementOrdre;
  };

  explicit TCommunicationIp(TypeDefinitionProtocole AProtocole);
  virtual ~TCommunicationIp() = default;
  TCommunicationIp(const TCommunicationIp&) = delete;
  TCommunicationIp& operator=(const TCommunicationIp&) = delete;

  // Bounds above the frame limit (a maximum of -1 among them) are the frame limit.
  void DefinirOrdreReseau(uint32_t AOrdreID, std::string ANom, int64_t ATailleMin,
                          int64_t ATailleMax, TypeTraitementOrdre ATraitement);
  // The row's name, or the identifier in hexadecimal.
  std::string StrOrdreReseau(uint32_t AOrdreId) const;

  bool Activer(bool AForcer = false);
  bool Desactiver(TypeModeDeconnexionApplicatif AMode, bool AForcer = false);
  bool Actif() const { return FActif; }

  void EnvoyerOrdre(const TypeInfosEchange& AInfosEchange, uint32_t AOrdreID, uint8_t AVersion = 0);
  void EnvoyerOrdre(const TypeInfosEchange& AInfosEchange, uint32_t AOrdreID,
                    std::vector<std::vector<uint8_t>> ABuffer, uint8_t AVersion = 0);
  void EnvoyerOrdreRecord(const TypeInfosEchange& AInfosEchange, uint32_t AOrdreID,
                          const void* ABuffer, size_t ATaille, uint8_t AVersion = 0);
  void EnvoyerOrdreReseau(const TypeInfosEchange& AInfosEchange, const std::string& ANomOrdre,
                          int32_t AAutorisations, int32_t AIdentifiantInterlocuteur,
                          std::vector<uint8_t> ABuffer);
  void RepondreOrdreReseau(const TypeInfosEchange& AInfosEchange, const std::string& ANomOrdre,
                           const std::vector<uint8_t>& ABuffer);
  void SignalerArretImminent(const TypeInfosEchange& AInfosEchange,
                             TypeModeDeconnexionApplicatif AMode, double AParam);
  // Fills a client description (through FOnRemplirInfosHostClient, then the
  // machine's host name and IPv4 addresses) and sends it.
  void EnvoyerHostClient(const TypeInfosEchange& AInfosEchange, TypeVersionHostClient AVersion);
  void EnvoyerHostClient(const TypeInfosEchange& AInfosEchange, const TEnvoiHostClient& AHostClient,
                         TypeVersionHostClient AVersion);
  void EnvoyerHostServeur(const TypeInfosEchange& AInfosEchange,
                          const TEnvoiHostServeur& AHostServeur, TypeVersionHostServeur AVersion);

  // Dispatches one decoded order; false stops the reception pass.
  bool TraiterOrdreReseau(const TypeAdresse& AAdresse, const TypeInfosEchange& AInfosEchange,
                          uint32_t AIdentOrdre, const std::vector<uint8_t>& AOctets);
  // Decodes and dispatches every complete frame of a receive buffer.
  void TraiterReception(TBufferDynamique& ABuffer, const TypeAdresse& AAdresse,
                        const TypeInfosFluxDonnees& AInfosFlux);

  static TypeInfosEchange AToutLeMondeConnecte() { return {0, TypeGenreEchange::GE_TousConnectes}; }

  // Events, all empty at creation.
  std::function<void(const TypeAdresse&, const std::string&, const std::string&)>
      FSurMauvaisFormatEchangeDonnees;
  std::function<bool(TCommunicationIp&)> FSurRequeteActivation;
  std::function<bool(TCommunicationIp&)> FSurRequeteDesactivation;
  std::function<void(TCommunicationIp&)> FSurActivation;
  std::function<void(TCommunicationIp&)> FSurDesactivation;
  std::function<void(TCommunicationIp&, int32_t, TEnvoiHostClient&)> FOnRemplirInfosHostClient;
  std::function<bool(TCommunicationIp&, int32_t, const TypeAdresse&, const TEnvoiHostServeur&)>
      FOnReceptionHostServeur;
  std::function<void(TCommunicationIp&, int32_t, TypeModeDeconnexionApplicatif, double)>
      FOnDeconnexionApplicatif;
  // A network order received: the sender's address, its exchange record, class
  // name, authorisations, interlocutor and serialised bytes.
  std::function<void(const TypeAdresse&, const TypeInfosEchange&, const std::string&, int32_t,
                     int32_t, std::vector<uint8_t>)>
      FExecuterOrdreReseau;
  // The reply to an order: the sender's address, exchange record, class name and bytes.
  std::function<void(const TypeAdresse&, const TypeInfosEchange&, const std::string&,
                     const std::vector<uint8_t>&)>
      FOnReceptionReponseOrdre;

  TypeGenreProcess FGenreApplication = TypeGenreProcess::GP_Client;
  TypeProduitQuelmSorbalint FGenreProduit = PQS_NONASSIGNE;
  std::string FNomApplication;

 protected:
  virtual void SignalerMauvaisFormat(const TypeAdresse& AAdresse,
                                     const std::string& AIdentiteMachine,
                                     const std::string& ARaison);
  virtual void AvantTraitementOrdre(const TypeInfosEchange&, uint32_t) {}
  // Sends a built plain frame; the transport applies its emission format.
  virtual void EnvoyerTrame(const TypeInfosEchange&, std::vector<uint8_t>) {}
  virtual bool RecevoirHost(const TypeAdresse& AAdresse, const TypeInfosEchange& AInfosEchange,
                            const uint8_t* AOctets, uint32_t ATaille);
  virtual bool RecevoirDeconnexion(const TypeAdresse& AAdresse,
                                   const TypeInfosEchange& AInfosEchange, const uint8_t* AOctets,
                                   uint32_t ATaille);
  virtual bool ActiverCommunication();
  virtual void DesactiverCommunication(TypeModeDeconnexionApplicatif AMode);
  // Defines the envelopes of the network orders and of their replies, whose
  // contents go to FExecuterOrdreReseau and FOnReceptionReponseOrdre.
  void DefinirOrdresReseauEnveloppes();

  bool FActif = false;
  TypeDefinitionProtocole FProtocole;

 private:
  bool RecevoirOrdreReseau(const TypeAdresse& AAdresse, const uint8_t* AOctets, uint32_t ATaille);
  bool RecevoirReponseOrdre(const TypeAdresse& AAdresse, const TypeInfosEchange& AInfos,
                            const uint8_t* AOctets, uint32_t ATaille);

  std::map<uint32_t, TypeOrdreReseau> FTableOrdreReseau;
};

}  // namespace calvane
