#include "platform/compression/Deflate.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace calvane {

namespace {

// Deflate states per thread, reset between calls: setting up a state costs more than
// compressing a reply of a few kilobytes (some 400 KB to allocate and clear at memory level 9).
// A reset state gives the very bytes that a new one gives. A reset still clears the state's
// hash table, 128 KB at memory level 9: most replies are a few hundred bytes, so they take a
// state whose window and table fit them (4 KB to clear), which any inflater reads alike.
class TEtatDeflate {
 public:
  TEtatDeflate(int ABitsFenetre, int ANiveauMemoire) {
    if (deflateInit2(&FFlux, 1, Z_DEFLATED, -ABitsFenetre, ANiveauMemoire, Z_DEFAULT_STRATEGY) !=
        Z_OK)
      throw ErreurDeflate("Erreur de compression.");
  }
  ~TEtatDeflate() { deflateEnd(&FFlux); }
  TEtatDeflate(const TEtatDeflate&) = delete;
  TEtatDeflate& operator=(const TEtatDeflate&) = delete;
  z_stream& Flux() { return FFlux; }

 private:
  z_stream FFlux{};
};

class TEtatInflate {
 public:
  TEtatInflate() {
    if (inflateInit2(&FFlux, -15) != Z_OK) throw ErreurDeflate("Erreur de Decompression.");
  }
  ~TEtatInflate() { inflateEnd(&FFlux); }
  TEtatInflate(const TEtatInflate&) = delete;
  TEtatInflate& operator=(const TEtatInflate&) = delete;
  z_stream& Flux() { return FFlux; }

 private:
  z_stream FFlux{};
};

z_stream& FluxDeflate(size_t ATaille) {
  thread_local TEtatDeflate etat(15, 9);
  thread_local TEtatDeflate petit(12, 4);
  z_stream& flux = ATaille <= KTaillePetitCorpsDeflate ? petit.Flux() : etat.Flux();
  if (deflateReset(&flux) != Z_OK) throw ErreurDeflate("Erreur de compression.");
  return flux;
}

z_stream& FluxInflate() {
  thread_local TEtatInflate etat;
  z_stream& flux = etat.Flux();
  if (inflateReset(&flux) != Z_OK) throw ErreurDeflate("Erreur de Decompression.");
  return flux;
}

std::string Compresser(std::string_view AOctets) {
  if (AOctets.size() > std::numeric_limits<uInt>::max())
    throw ErreurDeflate("Erreur de compression.");
  z_stream& flux = FluxDeflate(AOctets.size());
  std::string sortie(deflateBound(&flux, static_cast<uLong>(AOctets.size())), '\0');
  flux.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(AOctets.data()));
  flux.avail_in = static_cast<uInt>(AOctets.size());
  flux.next_out = reinterpret_cast<Bytef*>(sortie.data());
  flux.avail_out = static_cast<uInt>(sortie.size());
  int resultat = deflate(&flux, Z_FINISH);
  size_t taille = flux.total_out;
  if (resultat != Z_STREAM_END) throw ErreurDeflate("Erreur de compression.");
  sortie.resize(taille);
  return sortie;
}

std::string Decompresser(std::string_view AOctets, size_t ATailleMax) {
  if (AOctets.size() > std::numeric_limits<uInt>::max())
    throw ErreurDeflate("Erreur de Decompression.");
  z_stream& flux = FluxInflate();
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
  if (resultat != Z_STREAM_END) throw ErreurDeflate("Erreur de Decompression.");
  sortie.resize(taille);
  return sortie;
}

}  // namespace

std::string DeflateBrut(std::string_view AOctets) {
  return Compresser(AOctets);
}

std::string InflateBrut(std::string_view AOctets, size_t ATailleMax) {
  return Decompresser(AOctets, ATailleMax);
}

}  // namespace calvane
