#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

class TStream;

// A failure of an outgoing HTTP exchange or of an address; the message carries
// the code (see SessionWinHttp.h for its texts).
class EExceptionWinhttp : public Exception {
  CALVANE_CLASSE(EExceptionWinhttp, Exception)
 public:
  explicit EExceptionWinhttp(uint32_t ACode);
  uint32_t Code() const { return FCode; }

 private:
  uint32_t FCode;
};

// Code given when an address cannot be split or built.
inline constexpr uint32_t ERREUR_URL_INVALIDE = 12005;

// An address split into its parts. Any scheme is split as an HTTP address and
// keeps its own name in Protocole, so that it is rebuilt as written.
struct TypeUrlDecomposee {
  bool Https = false;
  std::string Protocole;
  std::string NomServeur;
  uint16_t PortTcp = 0;
  std::string Identifiant;
  std::string MotDePasse;
  std::string ParamUrl;
  // Query and fragment, starting with "?" or "#".
  std::string ExtraInfo;

  // False when the text is not an address (no scheme, no host, a bad port).
  bool TrySetUrlComplete(std::string_view AUrl);
  // The same; raises EExceptionWinhttp when the text is not an address.
  void SetUrlComplete(std::string_view AUrl);
  // False and an empty text when no address can be built (no host).
  bool TryGetUrlComplete(std::string& AUrl) const;
  // "Authorization: Basic " and the Base64 of login:password; empty without a login.
  std::string AutentificationBasique() const;
  // The pieces of the query between "&" (empty ones too), up to any "#"; AParams,
  // when given, is cleared and receives them. 0 without a query.
  int32_t ExtraireListeParametres(std::vector<std::string>* AParams) const;

  friend bool operator==(const TypeUrlDecomposee&, const TypeUrlDecomposee&) = default;
};

// Standard Base64 (RFC 4648) of the text's UTF-8 bytes, on one line.
std::string EncoderBase64(std::string_view ATexte);
// Base64 of the source from its position to its end, written to the destination;
// with line breaks, CR LF after every 76 characters.
void EncoderFluxBase64(TStream& ASource, TStream& ADestination, bool ASautsDeLigne);

}  // namespace calvane
