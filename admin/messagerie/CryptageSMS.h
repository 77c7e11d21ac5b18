#pragma once

#include <cstdint>
#include <string>

#include "platform/erreurs/Exception.h"

namespace calvane {

// A stream that does not start with the gateway's marker.
class EMauvaisFormat : public Exception {
  CALVANE_CLASSE(EMauvaisFormat, Exception)
 public:
  EMauvaisFormat() : Exception("Format de flux incorrect.") {}
};

// The constants the SMS gateway shares with the program (settings: the gateway owns them).
struct TypeConstantesCryptageSMS {
  uint32_t Marqueur = 0x534D5331;  // written most significant byte first
  uint16_t Graine = 0x5A17;
  uint16_t Multiplicateur = 0x6C4B;
  uint16_t Additif = 0x3E91;
};

// Replaces AFlux by its scrambled form: the 4-byte marker, then one byte per byte.
void CrypterFlux(std::string& AFlux, const TypeConstantesCryptageSMS& AConstantes = {});
// The reverse; raises EMauvaisFormat when the marker is missing.
void DecrypterFlux(std::string& AFlux, const TypeConstantesCryptageSMS& AConstantes = {});

}  // namespace calvane
