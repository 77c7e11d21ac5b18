/*
 * Speaks HTTP over a single blocking connection, plain or TLS, opened by the constructor. Requests
 * go out as raw bytes through EnvoyerBrut, and LireReponse parses what comes back into a
 * TReponseClientHttp. Both go through Avec, which picks the TLS stream when there is one and the
 * socket otherwise. Tampon lives as long as the connection, so bytes read beyond one reply serve
 * the next LireReponse.
 */
#include "platform/httpapi/ClientHttpSimple.h"

#include <openssl/x509.h>
#include <strings.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <stdexcept>

#include "platform/erreurs/Exception.h"

namespace calvane {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

std::string TReponseClientHttp::Entete(std::string_view ANom) const {
  for (const auto& [nom, valeur] : Entetes)
    if (nom.size() == ANom.size() && strncasecmp(nom.data(), ANom.data(), nom.size()) == 0)
      return valeur;
  return {};
}

// Tells a header present with an empty value from an absent one, which Entete cannot.
bool TReponseClientHttp::AEntete(std::string_view ANom) const {
  for (const auto& entete : Entetes)
    if (entete.first.size() == ANom.size() &&
        strncasecmp(entete.first.data(), ANom.data(), ANom.size()) == 0)
      return true;
  return false;
}

struct TClientHttpSimple::TImpl {
  // Declaration order matters: members are destroyed in reverse, so the TLS stream goes before the
  // socket it refers to, and the socket before its io_context.
  asio::io_context Contexte;
  std::unique_ptr<asio::ssl::context> ContexteTls;
  tcp::socket Socket{Contexte};
  std::unique_ptr<asio::ssl::stream<tcp::socket&>> Tls;
  beast::flat_buffer Tampon;

  template <class F>
  auto Avec(F&& AAction) {
    // AAction is instantiated for both stream types, so it must compile with each and return the
    // same type.
    if (Tls) return AAction(*Tls);
    return AAction(Socket);
  }
};

TClientHttpSimple::TClientHttpSimple(const std::string& AHote, uint16_t APort, bool ATls,
                                     const std::string& AFichierAutorite, int ADelaiMs)
    : FImpl(std::make_unique<TImpl>()) {
  // make_address takes a numeric address only; a host name raises, as nothing is resolved here.
  tcp::endpoint point(asio::ip::make_address(AHote), APort);
  FImpl->Socket.connect(point);
  // Splits milliseconds into seconds and microseconds: 1500 gives 1 and 500000.
  timeval delai{ADelaiMs / 1000, (ADelaiMs % 1000) * 1000};
  setsockopt(FImpl->Socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof delai);
  setsockopt(FImpl->Socket.native_handle(), SOL_SOCKET, SO_SNDTIMEO, &delai, sizeof delai);
  if (ATls) {
    FImpl->ContexteTls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_client);
    // The authority and the verify mode are set before the stream is made from this context, so
    // that the handshake applies them.
    FImpl->ContexteTls->load_verify_file(AFichierAutorite);
    FImpl->ContexteTls->set_verify_mode(asio::ssl::verify_peer);
    FImpl->Tls =
        std::make_unique<asio::ssl::stream<tcp::socket&>>(FImpl->Socket, *FImpl->ContexteTls);
    FImpl->Tls->handshake(asio::ssl::stream_base::client);
  }
}

TClientHttpSimple::~TClientHttpSimple() = default;

void TClientHttpSimple::EnvoyerBrut(std::string_view AOctets) {
  // asio::write loops until every byte is sent and raises on failure.
  FImpl->Avec([&](auto& AFlux) { asio::write(AFlux, asio::buffer(AOctets)); });
}

TReponseClientHttp TClientHttpSimple::LireReponse(bool AHead) {
  http::response_parser<http::string_body> analyseur;
  // Lifts Beast's default body limit, which would make a large reply fail.
  analyseur.body_limit(std::numeric_limits<uint64_t>::max());
  // Without this the parser would wait for the bytes a HEAD reply's Content-Length announces.
  if (AHead) analyseur.skip(true);
  beast::error_code erreur;
  FImpl->Avec([&](auto& AFlux) { http::read(AFlux, FImpl->Tampon, analyseur, erreur); });
  if (erreur) throw EErreurPlateforme("réponse HTTP non lue : " + erreur.message());
  TReponseClientHttp reponse;
  auto& message = analyseur.get();
  reponse.Statut = static_cast<int>(message.result_int());
  reponse.Raison = std::string(message.reason());
  // Repeated headers stay separate entries.
  for (auto& champ : message)
    reponse.Entetes.emplace_back(std::string(champ.name_string()), std::string(champ.value()));
  reponse.Corps = std::move(message.body());
  return reponse;
}

bool TClientHttpSimple::FermeeParLeServeur() {
  char octet;
  beast::error_code erreur;
  // Reads past Tampon, straight from the stream. A byte that does arrive is consumed and gives
  // false, so this belongs after the last expected reply.
  FImpl->Avec([&](auto& AFlux) { AFlux.read_some(asio::buffer(&octet, 1), erreur); });
  return erreur == asio::error::eof || erreur == asio::error::connection_reset ||
         erreur == asio::ssl::error::stream_truncated;
}

std::string TClientHttpSimple::AdresseLocale() const {
  return FImpl->Socket.local_endpoint().address().to_string();
}

std::string TClientHttpSimple::EmpreinteSha1Serveur() const {
  if (!FImpl->Tls) return {};
  // The get1 form returns a counted reference, which X509_free must release on every path from
  // here.
  X509* certificat = SSL_get1_peer_certificate(FImpl->Tls->native_handle());
  if (!certificat) return {};
  unsigned char empreinte[EVP_MAX_MD_SIZE];
  unsigned int taille = 0;
  const bool calculee = X509_digest(certificat, EVP_sha1(), empreinte, &taille) == 1;
  X509_free(certificat);
  if (!calculee) return {};
  static constexpr char KChiffres[] = "0123456789ABCDEF";
  std::string hexa;
  for (unsigned int i = 0; i < taille; ++i) {
    // High half first: byte 0xAF gives "AF", so the 20 bytes of SHA-1 give 40 characters.
    hexa += KChiffres[empreinte[i] >> 4];
    hexa += KChiffres[empreinte[i] & 0x0F];
  }
  return hexa;
}

}  // namespace calvane
