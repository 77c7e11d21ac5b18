#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/erreurs/Exception.h"

namespace calvane {

// A refusal of the system's network layer, with the errno value.
class ErreurReseau : public EErreurPlateforme {
 public:
  ErreurReseau(int ACode, const std::string& ATexte) : EErreurPlateforme(ATexte), FCode(ACode) {}
  int Code() const { return FCode; }

 private:
  int FCode;
};

// A TCP client connection. Reads wait at most the time given, so that callers can
// check an interruption flag or a deadline between reads.
class TSocketTcp {
 public:
  TSocketTcp() = default;
  ~TSocketTcp();
  TSocketTcp(const TSocketTcp&) = delete;
  TSocketTcp& operator=(const TSocketTcp&) = delete;

  // Resolves the host and connects to the first address that answers within
  // ADelaiMs (negative: no limit). Raises ErreurReseau.
  void Connecter(const std::string& AHote, uint16_t APort, int32_t ADelaiMs);
  bool Connecte() const { return FDescripteur >= 0; }
  // Sends every byte; raises ErreurReseau.
  void Envoyer(std::string_view AOctets);
  // At most AMaximum bytes, waiting at most ADelaiMs (negative: no limit). Empty
  // when nothing came in time or when the peer closed (then Ferme() is true).
  std::string Recevoir(size_t AMaximum, int32_t ADelaiMs);
  bool FermeParLePair() const { return FFermeParLePair; }
  void Fermer();

 private:
  int FDescripteur = -1;
  bool FFermeParLePair = false;
};

// The machine's host name ("localhost" when it cannot be read).
std::string NomHoteLocal();

// Milliseconds of a monotonic clock, wrapping at 32 bits like the tick counter.
uint32_t CompteurMillisecondes();

}  // namespace calvane
