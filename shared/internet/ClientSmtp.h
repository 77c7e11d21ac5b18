#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/chiffrement/LoginChiffre.h"
#include "shared/attente/ImplAttenteRetourAsynchrone.h"

namespace calvane {

class TCustomTraceur;
class TSocketTcp;
class TSessionTLS;

// The mail settings. Login and password stay enciphered; they are deciphered
// only for the moment they are sent.
struct TypeParametresSmtp {
  bool Confirmes = false;
  std::string NomServeur;
  uint16_t PortTcpServeur = 0;
  std::string NomExpediteur;
  std::string AdresseExpediteur;
  std::string AdresseReponse;
  bool ConserverUneCopie = false;
  std::string AdresseDesCopies;
  bool TousEnCopieCachee = false;
  bool AvecAuthentification = false;
  TypeLoginChiffre Identifiant;
  TypeMotDePasseChiffre MotDePasse;
  bool TLSImplicite = false;
  bool IgnorerStartTls = false;
  // Milliseconds; 0: the client's own bound (TClientSmtp::KDelaiSansTimeOut),
  // so that a silent server never holds the thread for good.
  uint32_t TimeOut = 0;

  bool SontIncomplets() const;
};

// A small SMTP client: greeting, EHLO (or HELO), STARTTLS when offered, AUTH LOGIN
// when asked (refused before it goes out when the session is not enciphered, unless
// the settings ignore STARTTLS), then for each mail MAIL FROM, RCPT TO, DATA and the data, and QUIT.
// Without a waiter each step blocks until the server's reply; with one, the main
// thread keeps handling its messages through the waiter while it waits. TLS checks
// the server's certificate and name. The trace gets every line sent and received,
// except the credentials, which are traced masked.
//
// Main thread; only Interrompre may be called from another thread.
class TClientSmtp {
 public:
  // Asked, for each recipient outside the internal domains when the sender is
  // inside them, whether to send to it; a recipient not confirmed is dropped.
  using TypeConfirmationEnvoi = std::function<bool(const std::string& ADestinataire)>;

  // Raises "Les paramètres d'envoi des e-mails sont incomplets." when they are.
  TClientSmtp(const TypeParametresSmtp& AParametres, TRef<IAttenteRetourAsynchrone> AAttente,
              TCustomTraceur* ATraceur);
  ~TClientSmtp();
  TClientSmtp(const TClientSmtp&) = delete;
  TClientSmtp& operator=(const TClientSmtp&) = delete;

  void DebutSessionSmtp();
  // One mail: the whole message text (headers and parts already 7-bit encoded).
  void Envoyer(const std::string& ADonnees, const std::vector<std::string>& ADestinataires);
  // QUIT and disconnection; never raises.
  void FinSessionSmtp() noexcept;
  // Proves that the server accepts the session and the sender.
  void Tester();
  // The next command, reply read or wait raises EAbort; interrupts the waiter too.
  void Interrompre();

  // The bound of a connection or reply wait when the settings give no time-out.
  static constexpr uint32_t KDelaiSansTimeOut = 120000;
  // The millisecond tick count that the waits measure (tests give their own).
  void DefinirHorloge(std::function<uint32_t()> AHorloge) { FHorloge = std::move(AHorloge); }

  // The internal mail domains (a setting; none by default) and the confirmation.
  void DefinirDomainesInternes(std::vector<std::string> ADomaines,
                               TypeConfirmationEnvoi AConfirmation);

  // The steps; each answers the server's reply.
  std::string Connecter();
  std::string DebutTLS();
  std::string FinTLS();
  std::string EnvoyerEhlo();
  std::string EnvoyerStartTls();
  std::string EnvoyerAuthLogin();
  std::string EnvoyerIdentifiantBase64();
  std::string EnvoyerMotDePasseBase64();
  std::string EnvoyerQuit();
  std::string EnvoyerRSet();
  std::string EnvoyerMailFrom();
  std::string EnvoyerData();
  std::string EnvoyerRcptTo(const std::string& ADestinataire);
  std::string EnvoyerDonnees(const std::string& ADonnees);
  void Deconnecter();

 private:
  std::string EnvoyerCommande(std::string_view ACommande, std::string_view ACodeAttendu,
                              bool ASecret = false, bool AReponseVideRefusee = false,
                              bool ADonnees = false);
  std::string LireReponseEnClair();
  std::string Recevoir();
  std::string EchangeTLS();
  void EtapeAttente(uint32_t ADebut);
  // The settings' time-out, or the client's own bound.
  uint32_t DelaiAttente() const;
  void VerifierInterruption() const;
  void Tracer(const std::string& ATexte);
  bool SessionTLSUtilisee() const;

  TypeParametresSmtp FParametres;
  TRef<IAttenteRetourAsynchrone> FAttente;
  TCustomTraceur* FTraceur;
  std::unique_ptr<TSocketTcp> FSocket;
  std::unique_ptr<TSessionTLS> FSessionTLS;
  bool FESmtp = false;
  std::atomic<bool> FInterrompu{false};
  bool FReinitialisationNecessaire = false;
  std::vector<std::string> FDomainesInternes;
  TypeConfirmationEnvoi FConfirmation;
  std::function<uint32_t()> FHorloge;
};

// The bytes of one server reply as the reads bring them: the reply is whole
// once a read ends with CR LF (a server sends a reply's last line at once).
class TLecteurReponseSmtp {
 public:
  // The bytes of one read; true when they end the reply. A reply longer than
  // any SMTP reply raises "Echec de l'échange SMTP. Message du serveur :
  // (réponse trop longue)".
  bool Ajouter(std::string_view AOctets);
  // The reply's text: ASCII, every other byte U+FFFD.
  std::string Texte() const;

 private:
  std::string FOctets;
};

// The data as sent after DATA: every line that begins with "." gets a second one
// (the first line too), and the text ends with CR LF before the final ".".
std::string DonneesSmtpAvecPoints(std::string_view ADonnees);

}  // namespace calvane
