#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/erreurs/Exception.h"

namespace calvane {

// A refusal of the certificate library, with its error code.
class ErreurCertificat : public EErreurPlateforme {
 public:
  ErreurCertificat(uint32_t ACode, const std::string& ATexte)
      : EErreurPlateforme(ATexte), FCode(ACode) {}
  uint32_t Code() const { return FCode; }

 private:
  uint32_t FCode;
};

// Roles read from the extended key usage extension.
inline constexpr uint8_t ROLE_AUTHENTIFICATION_CLIENT = 1;
inline constexpr uint8_t ROLE_AUTHENTIFICATION_SERVEUR = 2;

// An X.509 certificate, with its private key when one was given (OpenSSL).
class TCertificatX509 {
 public:
  ~TCertificatX509();
  TCertificatX509(const TCertificatX509&) = delete;
  TCertificatX509& operator=(const TCertificatX509&) = delete;

  // Raise ErreurCertificat when the bytes hold no certificate.
  static std::unique_ptr<TCertificatX509> DepuisDer(std::string_view AOctets);
  // A PEM text: the certificate, then optionally its private key.
  static std::unique_ptr<TCertificatX509> DepuisPem(std::string_view ATexte);
  // A PKCS#12 file (DER): its certificate and key, opened with the password (may be empty).
  static std::unique_ptr<TCertificatX509> DepuisPkcs12(std::string_view AOctets,
                                                       const std::string& AMotDePasse);
  std::unique_ptr<TCertificatX509> Copie() const;

  std::string Der() const;
  // The certificate, with its private key when asked and present.
  std::string Pem(bool AAvecCle) const;
  // 1: the simple name (common name, else organisational unit, else organisation);
  // any other: the whole subject in one line.
  std::string Nom(uint32_t AType) const;
  // The issuer's distinguished name, DER-encoded.
  std::string EmetteurDer() const;
  uint8_t Roles() const;
  // Seconds since 1970 (UTC).
  int64_t DebutValidite() const;
  int64_t FinValidite() const;
  std::array<uint8_t, 20> EmpreinteSha1() const;
  bool ClePrivee() const;
  // SHA-1 signature of the data with the private key, big-endian.
  std::string Signer(std::string_view ADonnees) const;

 private:
  struct TImpl;
  explicit TCertificatX509(std::unique_ptr<TImpl> AImpl);
  std::unique_ptr<TImpl> FImpl;
};

}  // namespace calvane
