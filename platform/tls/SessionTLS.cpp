#include "platform/tls/SessionTLS.h"

#include <arpa/inet.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace calvane {

namespace {

[[noreturn]] void LeverErreur(const std::string& AContexte) {
  char texte[256] = "erreur inconnue";
  if (const unsigned long code = ERR_get_error(); code != 0)
    ERR_error_string_n(code, texte, sizeof(texte));
  ERR_clear_error();
  throw ErreurTLS(AContexte + " : " + texte);
}

bool EstAdresseIP(const std::string& ANom) {
  unsigned char tampon[16];
  return ::inet_pton(AF_INET, ANom.c_str(), tampon) == 1 ||
         ::inet_pton(AF_INET6, ANom.c_str(), tampon) == 1;
}

}  // namespace

struct TSessionTLS::TImpl {
  SSL_CTX* Contexte = nullptr;
  SSL* Ssl = nullptr;
  BIO* Entree = nullptr;  // bytes from the peer
  BIO* Sortie = nullptr;  // bytes for the peer
  bool Client = true;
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
  impl->Ssl = SSL_new(impl->Contexte);
  if (!impl->Ssl) LeverErreur("SSL_new");
  if (EstAdresseIP(ANomServeur)) {
    X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(impl->Ssl), ANomServeur.c_str());
  } else {
    SSL_set_tlsext_host_name(impl->Ssl, ANomServeur.c_str());
    if (SSL_set1_host(impl->Ssl, ANomServeur.c_str()) != 1) LeverErreur("nom du serveur");
  }
  impl->Entree = BIO_new(BIO_s_mem());
  impl->Sortie = BIO_new(BIO_s_mem());
  SSL_set_bio(impl->Ssl, impl->Entree, impl->Sortie);
  SSL_set_connect_state(impl->Ssl);
  FImpl = std::move(impl);
  FDechiffre.clear();
  FAttendReponse = false;
  FEtat = estNegociation;
  Avancer();
}

void TSessionTLS::InitialiserServeur(const std::string& AFichierCertificat,
                                     const std::string& AFichierCle,
                                     bool ADemanderCertificatClient) {
  auto impl = std::make_unique<TImpl>();
  impl->Client = false;
  impl->Contexte = SSL_CTX_new(TLS_server_method());
  if (!impl->Contexte) LeverErreur("SSL_CTX_new");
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
  Avancer();
}

// Moves the session on and works out what it needs next.
void TSessionTLS::Avancer() {
  if (!FImpl) {
    FEtatEchange = eetHorsEchange;
    return;
  }
  SSL* ssl = FImpl->Ssl;
  if (FEtat == estNegociation) {
    const int r = SSL_do_handshake(ssl);
    if (r == 1) {
      FEtat = estEtablie;
    } else {
      const int erreur = SSL_get_error(ssl, r);
      if (erreur != SSL_ERROR_WANT_READ && erreur != SSL_ERROR_WANT_WRITE) {
        const long verification = SSL_get_verify_result(ssl);
        if (verification != X509_V_OK) {
          ERR_clear_error();
          throw ErreurTLS(std::string("Certificat du serveur refusé : ") +
                          X509_verify_cert_error_string(verification));
        }
        LeverErreur("Négociation TLS");
      }
    }
  }
  if (FEtat == estEtablie) {
    char tampon[16384];
    for (;;) {
      const int n = SSL_read(ssl, tampon, sizeof(tampon));
      if (n > 0) {
        FDechiffre.append(tampon, static_cast<size_t>(n));
        continue;
      }
      const int erreur = SSL_get_error(ssl, n);
      if (erreur == SSL_ERROR_ZERO_RETURN) {
        FEtat = estFermee;
        break;
      }
      if (erreur == SSL_ERROR_WANT_READ || erreur == SSL_ERROR_WANT_WRITE) break;
      LeverErreur("Lecture TLS");
    }
  }
  Recalculer();
}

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
  Avancer();
}

std::string TSessionTLS::DonneesDechiffrees() {
  std::string donnees = std::move(FDechiffre);
  FDechiffre.clear();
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
  if (!ADonnees.empty() &&
      SSL_write(FImpl->Ssl, ADonnees.data(), static_cast<int>(ADonnees.size())) <= 0)
    LeverErreur("Écriture TLS");
  FAttendReponse = true;
  Recalculer();
}

void TSessionTLS::Finaliser() {
  if (!FImpl) return;
  if (FEtat == estEtablie) SSL_shutdown(FImpl->Ssl);
  ERR_clear_error();
  FEtat = estFermee;
  FAttendReponse = false;
  Recalculer();
}

void TSessionTLS::Abandonner() {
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
  X509_NAME_oneline(X509_get_subject_name(certificat), texte, sizeof(texte));
  X509_free(certificat);
  return texte;
}

}  // namespace calvane
