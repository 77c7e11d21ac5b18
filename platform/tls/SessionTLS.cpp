/*
 * Runs a TLS session with OpenSSL entirely in memory: the caller carries the bytes to and from the
 * peer. DonnerOctetsRecus feeds Entree, Avancer pushes the handshake on or decrypts into
 * FDechiffre, and OctetsAEnvoyer empties Sortie. After each step Recalculer derives FEtatEchange,
 * which tells the caller whether to send, take data or wait. One of the two initialisation methods
 * must come first, and Chiffrer works only once the handshake is done. OpenSSL failures are thrown
 * as ErreurTLS.
 */
#include "platform/tls/SessionTLS.h"

#include <arpa/inet.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace calvane {

namespace {

// Reports the oldest error in OpenSSL's queue, then empties the queue: SSL_get_error consults it,
// and a leftover would distort the result of a later call.
[[noreturn]] void LeverErreur(const std::string& AContexte) {
  char texte[256] = "erreur inconnue";
  if (const unsigned long code = ERR_get_error(); code != 0)
    ERR_error_string_n(code, texte, sizeof(texte));
  ERR_clear_error();
  throw ErreurTLS(AContexte + " : " + texte);
}

bool EstAdresseIP(const std::string& ANom) {
  // Sixteen bytes hold an IPv6 address, the larger of the two forms.
  unsigned char tampon[16];
  return ::inet_pton(AF_INET, ANom.c_str(), tampon) == 1 ||
         ::inet_pton(AF_INET6, ANom.c_str(), tampon) == 1;
}

// One line of a distinguished name, most significant part last (RFC 2253).
std::string TexteNom(const X509_NAME* ANom) {
  BIO* bio = BIO_new(BIO_s_mem());
  // Without the ESC_MSB flag, accented letters stay readable UTF-8 instead of becoming backslash
  // escapes.
  X509_NAME_print_ex(bio, ANom, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
  char* donnees = nullptr;
  const long longueur = BIO_get_mem_data(bio, &donnees);
  // donnees points into the BIO's own memory, so the text is copied before the BIO is freed.
  std::string texte(donnees, static_cast<size_t>(longueur));
  BIO_free(bio);
  return texte;
}

std::string DerNom(const X509_NAME* ANom) {
  // A null pointer makes i2d_X509_NAME allocate the buffer, which must then go back through
  // OPENSSL_free.
  unsigned char* octets = nullptr;
  const int longueur = i2d_X509_NAME(ANom, &octets);
  if (longueur <= 0) return {};
  std::string der(reinterpret_cast<const char*>(octets), static_cast<size_t>(longueur));
  OPENSSL_free(octets);
  return der;
}

}  // namespace

// Owns the OpenSSL objects of one session. An initialisation that throws midway frees what it had
// created through the destructor.
struct TSessionTLS::TImpl {
  SSL_CTX* Contexte = nullptr;
  SSL* Ssl = nullptr;
  BIO* Entree = nullptr;  // bytes from the peer
  BIO* Sortie = nullptr;  // bytes for the peer
  bool Client = true;
  // The choice of a client certificate for the pending request is made: the library's call
  // that resumes the handshake goes on with it.
  bool ChoixFait = false;
  // An earlier request of this session found no certificate that fits.
  bool SansCertificat = false;
  ~TImpl() {
    if (Ssl) SSL_free(Ssl);  // frees both BIOs
    if (Contexte) SSL_CTX_free(Contexte);
  }
};

TSessionTLS::TSessionTLS() = default;
TSessionTLS::~TSessionTLS() = default;

void TSessionTLS::InitialiserClient(const std::string& ANomServeur) {
  auto impl = std::make_unique<TImpl>();
  impl->Contexte = SSL_CTX_new(TLS_client_method());
  if (!impl->Contexte) LeverErreur("SSL_CTX_new");
  SSL_CTX_set_min_proto_version(impl->Contexte, TLS1_2_VERSION);
  SSL_CTX_set_verify(impl->Contexte, SSL_VERIFY_PEER, nullptr);
  if (SSL_CTX_set_default_verify_paths(impl->Contexte) != 1) LeverErreur("autorités");
  // The certificate is chosen outside the library's call: the first call of a request
  // suspends the handshake (SSL_ERROR_WANT_X509_LOOKUP), the one that resumes it goes on.
  SSL_CTX_set_cert_cb(
      impl->Contexte,
      [](SSL*, void* AImpl) {
        // AImpl is the raw address of the TImpl; it stays valid when ownership moves to FImpl,
        // since the object itself does not move.
        auto* session = static_cast<TImpl*>(AImpl);
        if (!session->ChoixFait) return -1;
        // Used up at once, so that a later certificate request suspends again and gets its own
        // choice.
        session->ChoixFait = false;
        return 1;
      },
      impl.get());
  // The session takes its settings from the context at this point, so the context is configured
  // before.
  impl->Ssl = SSL_new(impl->Contexte);
  if (!impl->Ssl) LeverErreur("SSL_new");
  // An IP address is checked against the certificate's address entries and is not sent as a server
  // name, an extension meant for host names only.
  if (EstAdresseIP(ANomServeur)) {
    X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(impl->Ssl), ANomServeur.c_str());
  } else {
    SSL_set_tlsext_host_name(impl->Ssl, ANomServeur.c_str());
    if (SSL_set1_host(impl->Ssl, ANomServeur.c_str()) != 1) LeverErreur("nom du serveur");
  }
  // An empty memory BIO asks for a retry rather than signalling an end, so running out of input
  // shows up as SSL_ERROR_WANT_READ.
  impl->Entree = BIO_new(BIO_s_mem());
  impl->Sortie = BIO_new(BIO_s_mem());
  SSL_set_bio(impl->Ssl, impl->Entree, impl->Sortie);
  SSL_set_connect_state(impl->Ssl);
  FImpl = std::move(impl);
  FDechiffre.clear();
  FAttendReponse = false;
  FEtat = estNegociation;
  // The first step writes the ClientHello into Sortie and then lacks input, so the session comes
  // out as eetPreteAEnvoyer.
  Avancer();
}

void TSessionTLS::InitialiserServeur(const std::string& AFichierCertificat,
                                     const std::string& AFichierCle,
                                     bool ADemanderCertificatClient) {
  auto impl = std::make_unique<TImpl>();
  impl->Client = false;
  impl->Contexte = SSL_CTX_new(TLS_server_method());
  if (!impl->Contexte) LeverErreur("SSL_CTX_new");
  // The key is loaded after the certificate, and loading it fails if the two do not match.
  if (SSL_CTX_use_certificate_chain_file(impl->Contexte, AFichierCertificat.c_str()) != 1 ||
      SSL_CTX_use_PrivateKey_file(impl->Contexte, AFichierCle.c_str(), SSL_FILETYPE_PEM) != 1)
    LeverErreur("certificat du serveur");
  if (ADemanderCertificatClient)
    SSL_CTX_set_verify(impl->Contexte, SSL_VERIFY_PEER, [](int, X509_STORE_CTX*) { return 1; });
  impl->Ssl = SSL_new(impl->Contexte);
  if (!impl->Ssl) LeverErreur("SSL_new");
  impl->Entree = BIO_new(BIO_s_mem());
  impl->Sortie = BIO_new(BIO_s_mem());
  SSL_set_bio(impl->Ssl, impl->Entree, impl->Sortie);
  SSL_set_accept_state(impl->Ssl);
  FImpl = std::move(impl);
  FDechiffre.clear();
  FAttendReponse = false;
  FEtat = estNegociation;
  // Nothing has been received yet, so this only brings the server to eetAttenteDonnees.
  Avancer();
}

// Moves the session on and works out what it needs next.
void TSessionTLS::Avancer() {
  if (!FImpl) {
    FEtatEchange = eetHorsEchange;
    return;
  }
  SSL* ssl = FImpl->Ssl;
  // Goes round again only after a certificate choice; success, missing input and errors all leave
  // the loop.
  while (FEtat == estNegociation) {
    const int r = SSL_do_handshake(ssl);
    if (r == 1) {
      FEtat = estEtablie;
    } else {
      const int erreur = SSL_get_error(ssl, r);
      if (erreur == SSL_ERROR_WANT_X509_LOOKUP) {
        ChoisirCertificatClient();
        continue;
      }
      if (erreur != SSL_ERROR_WANT_READ && erreur != SSL_ERROR_WANT_WRITE) {
        const long verification = SSL_get_verify_result(ssl);
        // A failed certificate check gives its own reason, clearer than the general handshake
        // error, so it is reported first.
        if (verification != X509_V_OK) {
          ERR_clear_error();
          throw ErreurTLS(std::string("Certificat du serveur refusé : ") +
                          X509_verify_cert_error_string(verification));
        }
        LeverErreur("Négociation TLS");
      }
      break;
    }
  }
  // Not an else: application data may arrive along with the last handshake bytes and is read in
  // the same call.
  if (FEtat == estEtablie) {
    char tampon[16384];
    for (;;) {
      // Reads until OpenSSL lacks a complete record. The rest of a partial record waits in Entree
      // for the next bytes.
      const int n = SSL_read(ssl, tampon, sizeof(tampon));
      if (n > 0) {
        FDechiffre.append(tampon, static_cast<size_t>(n));
        continue;
      }
      const int erreur = SSL_get_error(ssl, n);
      if (erreur == SSL_ERROR_ZERO_RETURN) {
        // The peer has closed its side. What was decrypted before stays in FDechiffre and is still
        // announced by Recalculer.
        FEtat = estFermee;
        break;
      }
      if (erreur == SSL_ERROR_WANT_READ || erreur == SSL_ERROR_WANT_WRITE) break;
      // A renegotiation that asks for the client certificate again.
      if (erreur == SSL_ERROR_WANT_X509_LOOKUP) {
        ChoisirCertificatClient();
        continue;
      }
      LeverErreur("Lecture TLS");
    }
  }
  Recalculer();
}

// The server asks for a client certificate: the first one of the user's choice whose
// authority the server accepts; none goes on without a certificate, once per session.
void TSessionTLS::ChoisirCertificatClient() {
  SSL* ssl = FImpl->Ssl;
  // The encoded names serve the choice function; the readable ones, joined as "CN=A ; CN=B", serve
  // the error message.
  std::vector<std::string> autorites;
  std::string noms;
  if (const STACK_OF(X509_NAME)* liste = SSL_get_client_CA_list(ssl))
    for (int i = 0; i < sk_X509_NAME_num(liste); ++i) {
      const X509_NAME* nom = sk_X509_NAME_value(liste, i);
      autorites.push_back(DerNom(nom));
      noms += (noms.empty() ? "" : " ; ") + TexteNom(nom);
    }
  // The first request without a fitting certificate goes on without one; if the server asks again,
  // the exchange stops here.
  if (FImpl->SansCertificat) {
    // When the server named no authority, the issuer of its own certificate stands in for the
    // message.
    if (noms.empty())
      if (X509* serveur = SSL_get1_peer_certificate(ssl)) {
        noms = TexteNom(X509_get_issuer_name(serveur));
        X509_free(serveur);
      }
    ERR_clear_error();
    throw ErreurTLS(
        "Impossible de trouver un certificat client pour poursuivre l'échange TLS - Autorité de "
        "certification : " +
        noms);
  }
  // Without a choice function, the answer counts as no certificate.
  std::string pem = FChoixCertificatClient ? FChoixCertificatClient(autorites) : std::string();
  if (pem.empty()) {
    FImpl->SansCertificat = true;
  } else {
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    // Each read skips PEM blocks of other kinds, so the certificate must come before the key in
    // the text: a key placed first would be passed over.
    X509* certificat = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    EVP_PKEY* cle = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    // The BIO reads pem in place, so the private key is wiped only after both reads and the BIO's
    // release.
    OPENSSL_cleanse(pem.data(), pem.size());
    const bool ok = certificat && cle && SSL_use_certificate(ssl, certificat) == 1 &&
                    SSL_use_PrivateKey(ssl, cle) == 1;
    // The session holds its own references, so these are released on success and failure alike;
    // both calls accept null.
    X509_free(certificat);
    EVP_PKEY_free(cle);
    if (!ok) LeverErreur("Certificat client");
  }
  // Set even without a certificate, otherwise the callback would suspend the resumed handshake
  // again.
  FImpl->ChoixFait = true;
}

// The order is a priority: pending output goes first, because the peer may be waiting for it, then
// decrypted data, then waiting. During the handshake the state thus passes from eetPreteAEnvoyer
// to eetAttenteDonnees once Sortie is emptied.
void TSessionTLS::Recalculer() {
  if (FImpl && BIO_ctrl_pending(FImpl->Sortie) > 0)
    FEtatEchange = eetPreteAEnvoyer;
  else if (!FDechiffre.empty())
    FEtatEchange = eetDonneesRecues;
  else if (FEtat == estNegociation || (FEtat == estEtablie && FAttendReponse))
    FEtatEchange = eetAttenteDonnees;
  else
    FEtatEchange = eetHorsEchange;
}

std::string TSessionTLS::OctetsAEnvoyer() {
  std::string octets;
  if (!FImpl) return octets;
  char tampon[16384];
  for (;;) {
    const int n = BIO_read(FImpl->Sortie, tampon, sizeof(tampon));
    // An empty memory BIO answers a negative value, which ends the loop.
    if (n <= 0) break;
    octets.append(tampon, static_cast<size_t>(n));
  }
  Recalculer();
  return octets;
}

void TSessionTLS::DonnerOctetsRecus(std::string_view AOctets) {
  if (!FImpl) return;
  if (!AOctets.empty() &&
      BIO_write(FImpl->Entree, AOctets.data(), static_cast<int>(AOctets.size())) <= 0)
    LeverErreur("Réception TLS");
  // Runs even for empty input, and may throw if the bytes make the handshake or the reading fail.
  Avancer();
}

std::string TSessionTLS::DonneesDechiffrees() {
  std::string donnees = std::move(FDechiffre);
  // A moved-from string has no guaranteed content, and Recalculer tests whether it is empty.
  FDechiffre.clear();
  // Taking data counts as having the answer. A caller that holds only part of a message calls
  // AttendreMessageSuivant to return to eetAttenteDonnees.
  FAttendReponse = false;
  Recalculer();
  return donnees;
}

void TSessionTLS::AttendreMessageSuivant() {
  FAttendReponse = true;
  Recalculer();
}

void TSessionTLS::Chiffrer(std::string_view ADonnees) {
  if (!FImpl || FEtat != estEtablie) throw ErreurTLS("Session TLS non établie");
  // SSL_write is not defined for zero bytes, so an empty text skips it but still marks an answer
  // as awaited.
  if (!ADonnees.empty() &&
      SSL_write(FImpl->Ssl, ADonnees.data(), static_cast<int>(ADonnees.size())) <= 0)
    LeverErreur("Écriture TLS");
  FAttendReponse = true;
  Recalculer();
}

void TSessionTLS::Finaliser() {
  if (!FImpl) return;
  // Puts the closing alert into Sortie without waiting for the peer's. FImpl is kept so that
  // OctetsAEnvoyer can still fetch it.
  if (FEtat == estEtablie) SSL_shutdown(FImpl->Ssl);
  ERR_clear_error();
  FEtat = estFermee;
  FAttendReponse = false;
  Recalculer();
}

void TSessionTLS::Abandonner() {
  // Unlike Finaliser, drops any output still pending and sends no closing alert; the session must
  // be initialised again before use.
  FImpl.reset();
  FDechiffre.clear();
  FAttendReponse = false;
  FEtat = estNonInitialisee;
  FEtatEchange = eetHorsEchange;
}

std::string TSessionTLS::Description() const {
  if (!FImpl || FEtat != estEtablie) return {};
  return std::string(SSL_get_version(FImpl->Ssl)) + " " + SSL_get_cipher_name(FImpl->Ssl);
}

std::string TSessionTLS::SujetCertificatPair() const {
  if (!FImpl) return {};
  X509* certificat = SSL_get1_peer_certificate(FImpl->Ssl);
  if (!certificat) return {};
  char texte[512];
  // Writes the subject in the "/C=FR/CN=..." form, cut to fit the buffer with its final zero.
  X509_NAME_oneline(X509_get_subject_name(certificat), texte, sizeof(texte));
  X509_free(certificat);
  return texte;
}

}  // namespace calvane
