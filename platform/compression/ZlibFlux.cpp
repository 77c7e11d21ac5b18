/*
 * Makes and reads whole zlib streams in memory. Compression is one call into a buffer of the
 * worst-case size, while decompression loops over pieces of input and output and judges the
 * outcome after the loop.
 */
#include "platform/compression/ZlibFlux.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace calvane {

std::vector<uint8_t> CompresserZlib(const uint8_t* ADonnees, size_t ATaille) {
  if (ATaille > std::numeric_limits<uLong>::max() / 2) throw ErreurZlib("données trop longues");
  // taille goes in as the room available and comes back as the bytes written, hence the final
  // resize.
  uLongf taille = compressBound(static_cast<uLong>(ATaille));
  std::vector<uint8_t> resultat(taille);
  if (compress2(resultat.data(), &taille, ADonnees, static_cast<uLong>(ATaille),
                Z_DEFAULT_COMPRESSION) != Z_OK)
    throw ErreurZlib("échec de la compression");
  resultat.resize(taille);
  return resultat;
}

std::vector<uint8_t> DecompresserZlib(const uint8_t* ADonnees, size_t ATaille, size_t ATailleMax) {
  z_stream flux{};
  if (inflateInit(&flux) != Z_OK) throw ErreurZlib("échec de l'initialisation de zlib");
  std::vector<uint8_t> resultat;
  size_t consommes = 0;
  int etat = Z_OK;
  constexpr size_t kMorceau = 64 * 1024;
  while (etat != Z_STREAM_END) {
    // avail_in is a uInt, so input is handed over in pieces of at most 1 GiB, the next one only
    // when the last is used up.
    if (flux.avail_in == 0 && consommes < ATaille) {
      const size_t morceau = std::min<size_t>(ATaille - consommes, 1u << 30);
      flux.next_in = const_cast<Bytef*>(ADonnees + consommes);
      flux.avail_in = static_cast<uInt>(morceau);
      consommes += morceau;
    }
    // One byte beyond the limit may be produced so that an oversized stream shows itself: with
    // ATailleMax 10 the buffer can reach 11 bytes, and the size check after the loop then raises.
    if (resultat.size() >= ATailleMax + 1) break;
    const size_t avant = resultat.size();
    const size_t ajout = std::min(kMorceau, ATailleMax + 1 - avant);
    resultat.resize(avant + ajout);
    flux.next_out = resultat.data() + avant;
    flux.avail_out = static_cast<uInt>(ajout);
    etat = inflate(&flux, Z_NO_FLUSH);
    resultat.resize(avant + ajout - flux.avail_out);
    if (etat != Z_OK && etat != Z_STREAM_END) break;
    // Input used up with output room left means the stream stopped early; a full output piece only
    // calls for another turn.
    if (etat == Z_OK && flux.avail_in == 0 && consommes >= ATaille && flux.avail_out != 0) {
      etat = Z_DATA_ERROR;  // truncated stream
      break;
    }
  }
  const bool reste = flux.avail_in != 0 || consommes < ATaille;
  inflateEnd(&flux);
  if (resultat.size() > ATailleMax) throw ErreurZlib("données décompressées trop longues");
  if (etat != Z_STREAM_END) throw ErreurZlib("flux zlib invalide");
  if (reste) throw ErreurZlib("octets après le flux zlib");
  return resultat;
}

}  // namespace calvane
