#include "platform/compression/Deflate.h"

#include <zlib.h>

#include <limits>

namespace calvane {

namespace {

std::string Compresser(std::string_view AOctets, int ANiveau, int ABitsFenetre, int AMemoire) {
  if (AOctets.size() > std::numeric_limits<uInt>::max())
    throw ErreurDeflate("Erreur de compression.");
  z_stream flux{};
  if (deflateInit2(&flux, ANiveau, Z_DEFLATED, ABitsFenetre, AMemoire, Z_DEFAULT_STRATEGY) != Z_OK)
    throw ErreurDeflate("Erreur de compression.");
  std::string sortie(deflateBound(&flux, static_cast<uLong>(AOctets.size())), '\0');
  flux.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(AOctets.data()));
  flux.avail_in = static_cast<uInt>(AOctets.size());
  flux.next_out = reinterpret_cast<Bytef*>(sortie.data());
  flux.avail_out = static_cast<uInt>(sortie.size());
  int resultat = deflate(&flux, Z_FINISH);
  size_t taille = flux.total_out;
  deflateEnd(&flux);
  if (resultat != Z_STREAM_END) throw ErreurDeflate("Erreur de compression.");
  sortie.resize(taille);
  return sortie;
}

std::string Decompresser(std::string_view AOctets, int ABitsFenetre, size_t ATailleMax) {
  if (AOctets.size() > std::numeric_limits<uInt>::max())
    throw ErreurDeflate("Erreur de Decompression.");
  z_stream flux{};
  if (inflateInit2(&flux, ABitsFenetre) != Z_OK) throw ErreurDeflate("Erreur de Decompression.");
  size_t pas = (AOctets.size() + 255) / 256 * 256;
  if (pas == 0) pas = 256;
  std::string sortie;
  flux.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(AOctets.data()));
  flux.avail_in = static_cast<uInt>(AOctets.size());
  int resultat = Z_OK;
  while (resultat != Z_STREAM_END) {
    size_t produit = flux.total_out;
    if (produit >= ATailleMax) break;
    size_t ajout = std::min(pas, ATailleMax - produit);
    sortie.resize(produit + ajout);
    flux.next_out = reinterpret_cast<Bytef*>(sortie.data() + produit);
    flux.avail_out = static_cast<uInt>(ajout);
    resultat = inflate(&flux, Z_NO_FLUSH);
    if (resultat < 0 && resultat != Z_BUF_ERROR) break;
    if (resultat == Z_BUF_ERROR && flux.avail_in == 0) break;  // the stream ends early
  }
  size_t taille = flux.total_out;
  inflateEnd(&flux);
  if (resultat != Z_STREAM_END) throw ErreurDeflate("Erreur de Decompression.");
  sortie.resize(taille);
  return sortie;
}

}  // namespace

std::string DeflateBrut(std::string_view AOctets) {
  return Compresser(AOctets, 1, -15, 9);
}

std::string InflateBrut(std::string_view AOctets, size_t ATailleMax) {
  return Decompresser(AOctets, -15, ATailleMax);
}

}  // namespace calvane
