#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace calvane {

struct TReponseClientHttp {
  int Statut = 0;
  std::string Raison;
  std::vector<std::pair<std::string, std::string>> Entetes;
  std::string Corps;
  // The first header of that name (case ignored); empty when absent.
  std::string Entete(std::string_view ANom) const;
  bool AEntete(std::string_view ANom) const;
};

// A blocking HTTP/1.1 client over one connection, for tests and tools that exercise a
// server on this machine. Every read gives up after ADelaiMs. With TLS, the server's
// certificate is checked against AFichierAutorite (a PEM file).
class TClientHttpSimple {
 public:
  TClientHttpSimple(const std::string& AHote, uint16_t APort, bool ATls = false,
                    const std::string& AFichierAutorite = {}, int ADelaiMs = 10000);
  ~TClientHttpSimple();
  TClientHttpSimple(const TClientHttpSimple&) = delete;
  TClientHttpSimple& operator=(const TClientHttpSimple&) = delete;

  // Writes the bytes as they are (a request, or part of one).
  void EnvoyerBrut(std::string_view AOctets);
  // Reads one reply; with AHead, a reply without body whatever its Content-Length.
  // Raises EErreurPlateforme when the connection ends or the delay passes first.
  TReponseClientHttp LireReponse(bool AHead = false);
  // True when the server closes the connection (end of stream) within the delay.
  bool FermeeParLeServeur();
  // The local address of the connection, as text.
  std::string AdresseLocale() const;
  // With TLS, the SHA-1 thumbprint of the server's certificate in upper-case hexadecimal;
  // empty otherwise.
  std::string EmpreinteSha1Serveur() const;

 private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};

}  // namespace calvane
