#pragma once

// Frames of the client/server link, over TCP and in discovery datagrams:
//   0 byte     version, always 1
//   1 byte     format: 0 or 1 plain (1 written), 2 enciphered
//   2 Integer  payload length, 1..0xC800000
//   6 ...      plain: a zlib stream of one order; enciphered: one
//              TChiffreurClientServeur block whose plain text is a plain frame
// The order inside a plain frame:
//   0 byte     order version; 1 byte reserved (0); 2 Cardinal order identifier;
//   6 Integer  IdentConnexion; 10 byte Genre; 11 Integer order length;
//   15 ...     the order bytes
// All integers little-endian.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "transport/trames/BufferDynamique.h"

namespace calvane {

// To whom a relaying peer sends an order.
enum class TypeGenreEchange : uint8_t {
  GE_TousConnectes = 0,
  GE_TousLogues = 1,
  GE_Unique = 2,
  GE_TousConnectesSauf = 3,
  GE_TousLoguesSauf = 4,
  GE_Diffusion = 5,
  GE_TousLoguesAvecBasePublieeDemandee = 6,
};

// The addressing record of every order: the single addressee, or the one
// excluded by the "Sauf" kinds.
struct TypeInfosEchange {
  int32_t IdentConnexion = 0;
  TypeGenreEchange Genre = TypeGenreEchange::GE_Unique;
  friend bool operator==(const TypeInfosEchange&, const TypeInfosEchange&) = default;
};

inline constexpr uint8_t kVersionProtocole = 1;
inline constexpr uint8_t kFormatTrameClair = 1;
inline constexpr uint8_t kFormatTrameChiffre = 2;
inline constexpr int32_t kTailleMaxTrame = 0xC800000;
inline constexpr size_t kTailleEnteteTrame = 6;
inline constexpr size_t kTailleEnteteOrdre = 15;

// The frame format and key text of one direction.
struct TypeFormatFluxDonnees {
  uint8_t Format = kFormatTrameClair;
  std::string Cle;  // the session key text, at most 60 characters
};

// Per connection: index 0 emission, index 1 reception.
struct TypeInfosFluxDonnees {
  std::array<TypeFormatFluxDonnees, 2> Format;

  void Reinitialiser() { Format = {}; }
  // Both directions enciphered under the session key text.
  void Chiffrer(const std::string& ACle) {
    Format = {{{kFormatTrameChiffre, ACle}, {kFormatTrameChiffre, ACle}}};
  }
};

// The order header written ahead of the order bytes; a version of 0 writes 1.
std::vector<uint8_t> EnteteOrdre(uint8_t AVersion, uint32_t AOrdreID,
                                 const TypeInfosEchange& AInfosEchange, int32_t ALongueur);

// Concatenates the arrays from the last to the first: an order made of the
// parts [A, B, header] goes out as header, B, A.
std::vector<uint8_t> AssemblerTampons(const std::vector<std::vector<uint8_t>>& AParties);

// A plain frame of the arrays that make an order (its header last). Raises
// when compression fails, in which case nothing must be sent.
std::vector<uint8_t> ConstruireTrame(const std::vector<std::vector<uint8_t>>& AParties);

// A whole order as a plain frame: the parts, then their header.
std::vector<uint8_t> ConstruireTrameOrdre(uint32_t AOrdreID, const TypeInfosEchange& AInfosEchange,
                                          std::vector<std::vector<uint8_t>> AParties,
                                          uint8_t AVersion = 0);

// The plain frame in the emission format: as it is, or enciphered whole under
// the emission key text.
std::vector<uint8_t> AppliquerFormatEmission(const TypeInfosFluxDonnees& AInfosFlux,
                                             std::vector<uint8_t> ATrame);

struct TypeOrdreRecu {
  bool Complet = false;  // a frame was consumed
  uint8_t Version = 0;
  uint32_t IdentOrdre = 0;  // 0 for a heartbeat or a frame that was dropped
  TypeInfosEchange InfosEchange;
  std::vector<uint8_t> Octets;
};

// Reports a bad exchange of the peer with its text.
using TSurMauvaisFormat = std::function<void(const std::string&)>;

// Takes one frame from the buffer. An incomplete frame is given back whole. A
// bad version, format or length, or a payload that does not inflate or hold
// its order, empties the buffer and is reported; an enciphered frame that
// does not decipher under the reception key (or arrives while reception is
// plain) is consumed silently without an order.
TypeOrdreRecu DecoderTrame(TBufferDynamique& ABuffer, const TypeInfosFluxDonnees& AInfosFlux,
                           const TSurMauvaisFormat& ASurMauvaisFormat);

// Decodes and hands over every complete frame while AActif answers true,
// until an incomplete frame or until ATraiterOrdre answers false.
void TraiterReception(TBufferDynamique& ABuffer, const TypeInfosFluxDonnees& AInfosFlux,
                      const std::function<bool()>& AActif,
                      const std::function<bool(const TypeOrdreRecu&)>& ATraiterOrdre,
                      const TSurMauvaisFormat& ASurMauvaisFormat);

}  // namespace calvane
