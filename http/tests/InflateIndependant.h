#pragma once

#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/compression/Deflate.h"

namespace calvane::essai {

// Inflates a whole raw deflate stream with AFlux, a state set up by inflateInit2(-15) and
// fresh or reset: zlib itself, as a peer or a browser reads it, nothing of the server's own
// compression code in the way.
inline std::string InflerAvec(z_stream& AFlux, const std::string& AOctets) {
  AFlux.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(AOctets.data()));
  AFlux.avail_in = static_cast<uInt>(AOctets.size());
  std::string sortie;
  int resultat = Z_OK;
  while (resultat == Z_OK) {
    sortie.resize(sortie.size() + 65536);
    AFlux.next_out = reinterpret_cast<Bytef*>(sortie.data() + AFlux.total_out);
    AFlux.avail_out = static_cast<uInt>(sortie.size() - AFlux.total_out);
    resultat = inflate(&AFlux, Z_NO_FLUSH);
  }
  sortie.resize(AFlux.total_out);
  if (resultat != Z_STREAM_END || AFlux.avail_in != 0)
    throw std::runtime_error("flux deflate invalide");
  return sortie;
}

inline std::string InflateIndependant(const std::string& AOctets) {
  z_stream flux{};
  if (inflateInit2(&flux, -15) != Z_OK) throw std::runtime_error("inflateInit2");
  try {
    std::string sortie = InflerAvec(flux, AOctets);
    inflateEnd(&flux);
    return sortie;
  } catch (...) {
    inflateEnd(&flux);
    throw;
  }
}

// Body sizes to deflate: empty, tiny, each side of the size where the server's deflate state
// changes, and longer than the largest window.
inline constexpr size_t KTaillesEssaiDeflate[] = {0,
                                                  1,
                                                  27,
                                                  KTaillePetitCorpsDeflate - 1,
                                                  KTaillePetitCorpsDeflate,
                                                  KTaillePetitCorpsDeflate + 1,
                                                  100000};

// A reply-like text of ATaille bytes: JSON-ish records drawn from a small vocabulary, so that
// matches come at every distance, near and far beyond a small window.
inline std::string TexteRepetitif(size_t ATaille) {
  static const char* const mots[] = {"Eleve",      "Classe",  "Note",    "Absence", "Cours",
                                     "Professeur", "Matiere", "Periode", "Devoir",  "Salle"};
  std::string texte;
  uint32_t graine = 12345;
  while (texte.size() < ATaille) {
    graine = graine * 1103515245u + 12345u;
    texte += "{\"";
    texte += mots[(graine >> 16) % 10];
    texte += "\":" + std::to_string((graine >> 8) % 997) + "},";
  }
  texte.resize(ATaille);
  return texte;
}

}  // namespace calvane::essai
