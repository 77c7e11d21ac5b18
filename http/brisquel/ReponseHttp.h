#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/serialisation/Flux.h"
#include "foundation/serialisation/InfoType.h"

namespace calvane {

// The reply of one request of the web-spaces server, from the trigger that creates it until
// it has been sent.
class TReponseHttp {
 public:
  // Keep-Alive when the library option allows it and the connection asks for it.
  explicit TReponseHttp(bool AKeepAlive);

  bool FCompresse = false;
  std::string FFormatCompression;
  bool ReponseEnAttente = false;
  int32_t Statut = 0;
  std::string Description;
  std::string Location;
  std::string Corps;
  std::unique_ptr<TStream> CorpsStream;
  std::unique_ptr<TMemoryStream> CorpsStreamAEnvoyer;
  std::string TypeMime;
  std::string Charset;
  std::string Boundary;
  std::string Pragma;
  std::string CacheControl;
  std::string Connexion;
  std::string ConnexionProxy;
  std::string ContentDisposition;
  std::string Authentification;
  std::string ETag;
  std::string Vary;
  TDateTime LastModified = 0;
  TDateTime Date = 0;
  TDateTime Expires = 0;

  // Frees the stream and empties the charset; with a message, the body is an HTML page.
  void SetStatut(int32_t AStatut, const std::string& ADescriptif, const std::string& AMessage);
  void Ok() { StatutStandard(200); }
  void MovedPermanently() { StatutStandard(301); }
  void MovedTemporarily() { StatutStandard(302); }
  void NotModified();
  void Unauthorized(const std::string& AMethode);
  void Forbidden() { StatutStandard(403); }
  void NotFound() { StatutStandard(404); }
  void NotAcceptable() { StatutStandard(406); }
  void InternalServerError(const std::string& AMessage);
  void NonCachable();
  void NonCachableEtendu();
  void Cachable();
  void Cachable(TDateTime ADateExpiration);
  void StreamCompresse(bool ACompresse, const std::string& ANomFormat);

 private:
  void StatutStandard(int32_t AStatut);
};

}  // namespace calvane
