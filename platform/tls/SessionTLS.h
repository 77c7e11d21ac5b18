#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/erreurs/Exception.h"

namespace calvane {

// A refusal of the TLS library, with its text.
class ErreurTLS : public EErreurPlateforme {
 public:
  using EErreurPlateforme::EErreurPlateforme;
};

enum TypeEtatSessionTLS : uint8_t { estNonInitialisee, estNegociation, estEtablie, estFermee };

// What the session waits for from its user.
enum TypeEtatEchangeTLS : uint8_t {
  eetHorsEchange,     // nothing: the exchange is over
  eetPreteAEnvoyer,   // bytes are ready: take them with OctetsAEnvoyer and send them
  eetAttenteDonnees,  // bytes from the peer are needed: give them with DonnerOctetsRecus
  eetDonneesRecues,   // deciphered bytes are ready: take them with DonneesDechiffrees
};

// A TLS session that owns no socket: the caller moves bytes between the session
// and the network, driven by the exchange state (memory BIOs underneath).
//
// A client checks the peer's certificate chain against the system's trusted
// authorities (SSL_CERT_FILE / SSL_CERT_DIR override them) and its name against the
// host name; a failed check ends the handshake with ErreurTLS.
class TSessionTLS {
 public:
  // Asked when the server wants a client certificate: AAutorites holds the DER names of the
  // authorities it accepts. Answers a PEM text (the certificate, then its private key), or an
  // empty text when no certificate fits.
  using TypeChoixCertificatClient =
      std::function<std::string(const std::vector<std::string>& AAutorites)>;

  TSessionTLS();
  ~TSessionTLS();
  TSessionTLS(const TSessionTLS&) = delete;
  TSessionTLS& operator=(const TSessionTLS&) = delete;

  // Used by the handshakes started after it. Without one, no certificate is sent.
  void DefinirChoixCertificatClient(TypeChoixCertificatClient AChoix) {
    FChoixCertificatClient = std::move(AChoix);
  }
  // Starts a client handshake with ANomServeur. When the server asks for a client certificate
  // and none fits, the handshake goes on without one; a second request of the same session
  // raises "Impossible de trouver un certificat client pour poursuivre l'échange TLS - Autorité
  // de certification : " followed by the authorities the server named.
  void InitialiserClient(const std::string& ANomServeur);
  // Starts a server handshake with a PEM certificate and key (files). With
  // ADemanderCertificatClient the client is asked for a certificate (any is taken).
  void InitialiserServeur(const std::string& AFichierCertificat, const std::string& AFichierCle,
                          bool ADemanderCertificatClient = false);

  TypeEtatSessionTLS Etat() const { return FEtat; }
  TypeEtatEchangeTLS EtatEchange() const { return FEtatEchange; }

  std::string OctetsAEnvoyer();
  void DonnerOctetsRecus(std::string_view AOctets);
  std::string DonneesDechiffrees();
  // The caller expects more deciphered data (a reply not complete yet).
  void AttendreMessageSuivant();
  // Enciphers application data; the bytes are then ready to send, and the session
  // waits for the peer's answer.
  void Chiffrer(std::string_view ADonnees);
  // Sends the closing notice.
  void Finaliser();
  // Drops the session without any exchange.
  void Abandonner();
  // Protocol and cipher, for traces.
  std::string Description() const;
  // The subject of the certificate the peer presented; empty when none.
  std::string SujetCertificatPair() const;

 private:
  void Avancer();
  void Recalculer();
  void ChoisirCertificatClient();
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
  TypeEtatSessionTLS FEtat = estNonInitialisee;
  TypeEtatEchangeTLS FEtatEchange = eetHorsEchange;
  std::string FDechiffre;
  bool FAttendReponse = false;
  TypeChoixCertificatClient FChoixCertificatClient;
};

}  // namespace calvane
