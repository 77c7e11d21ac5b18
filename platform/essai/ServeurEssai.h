#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace calvane {

// For tests: one accepted connection of a TServeurEssai, read and written by the
// test's script, in clear or through TLS once DemarrerTLS has run.
class TConnexionEssai {
 public:
  virtual ~TConnexionEssai() = default;
  // A line without its CR LF; empty when the peer closed or nothing came within 5 s.
  virtual std::string LireLigne() = 0;
  // Everything up to and including AFin; what came when the peer closed first.
  virtual std::string LireJusquA(std::string_view AFin) = 0;
  // Exactly ANombre bytes; fewer when the peer closed or nothing came within 5 s.
  virtual std::string Lire(size_t ANombre) = 0;
  // False once the peer no longer takes them (closed or reset).
  virtual bool Ecrire(std::string_view AOctets) = 0;
  // With ADemanderCertificatClient, the client is asked for a certificate.
  virtual void DemarrerTLS(const std::string& AFichierCertificat, const std::string& AFichierCle,
                           bool ADemanderCertificatClient = false) = 0;
  // The subject of the client's certificate; empty when it presented none.
  virtual std::string SujetCertificatClient() const = 0;
  virtual void Fermer() = 0;
  // Ends the connection abruptly: the peer's next read fails with a reset, as on a link cut.
  virtual void Rompre() = 0;
  // How long a read waits for the peer: 5000 ms by default; a negative value waits as long as
  // the connection lasts.
  virtual void SetDelaiLecture(int32_t AMillisecondes) = 0;
};

// For tests: a TCP server on the loopback address and a port of the system's
// choice, serving connections one after the other with a script, on its own thread.
class TServeurEssai {
 public:
  using TypeScript = std::function<void(TConnexionEssai&)>;
  explicit TServeurEssai(TypeScript AScript);
  ~TServeurEssai();
  TServeurEssai(const TServeurEssai&) = delete;
  TServeurEssai& operator=(const TServeurEssai&) = delete;

  uint16_t Port() const;
  // Ends the connection being served (its script reads the peer's close) and accepts no more,
  // then waits for the script to return; from any thread but the script's.
  void Arreter();

 private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};

}  // namespace calvane
