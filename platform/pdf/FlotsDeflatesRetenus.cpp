/*
 * Stands in front of zlib's deflateInit_, deflate and deflateEnd so that input already deflated
 * once gets its kept bytes back. deflateInit_ puts a stream on its thread's list when an
 * activation is in force; deflate gathers the input until Z_FINISH, then finds the output or has
 * zlib make it, and hands it out piece by piece; deflateEnd takes the stream off the list. Streams
 * that are not on the list pass straight to zlib. The list and the active store are per thread,
 * but the store itself has no lock.
 */
#include "platform/pdf/FlotsDeflatesRetenus.h"

#include <dlfcn.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace calvane {

namespace {

// A stream begun while its thread's activation named kept streams: its input gathered whole,
// then its bytes, kept or made, given as the caller's room allows.
struct TFlotSuivi {
  // The stream's address is what identifies it on the list.
  z_streamp Flot = nullptr;
  // Taken from the activation when the stream began and not owned: the store must outlive the
  // stream, even if the activation ends first.
  TFlotsDeflatesRetenus* Flots = nullptr;
  int Niveau = Z_DEFAULT_COMPRESSION;
  std::string Entree;
  std::vector<uint8_t> Sortie;
  // Bytes of Sortie already copied to the caller.
  size_t Donnes = 0;
  // Set at Z_FINISH; from then on Entree no longer grows and calls only hand out Sortie.
  bool Termine = false;
};

struct TEtatFil {
  TFlotsDeflatesRetenus* Actifs = nullptr;
  std::vector<std::unique_ptr<TFlotSuivi>> Suivis;
};

TEtatFil& EtatFil() {
  thread_local TEtatFil etat;
  return etat;
}

// Does nothing for a stream that is not on the list, so deflateEnd can call it for every stream.
void OublierSuivi(z_streamp AFlot) {
  std::vector<std::unique_ptr<TFlotSuivi>>& suivis = EtatFil().Suivis;
  suivis.erase(std::remove_if(suivis.begin(), suivis.end(),
                              [AFlot](const std::unique_ptr<TFlotSuivi>& ASuivi) {
                                return ASuivi->Flot == AFlot;
                              }),
               suivis.end());
}

TFlotSuivi* Suivi(z_streamp AFlot) {
  for (const std::unique_ptr<TFlotSuivi>& suivi : EtatFil().Suivis)
    if (suivi->Flot == AFlot) return suivi.get();
  return nullptr;
}

// zlib's own function, the one this unit's definition hides: looked up in the library itself,
// whichever comes first in the program's order of loaded objects.
template <class TFonction>
TFonction Reelle(const char* ANom) {
  // RTLD_NOLOAD gives a handle on the library when the process already has it; otherwise it is
  // loaded with its symbols kept local. Looking a name up through this handle reaches zlib's
  // function and not the definition below, which would call itself without end.
  static void* const bibliotheque = [] {
    void* chargee = dlopen("libz.so.1", RTLD_NOW | RTLD_NOLOAD);
    return chargee != nullptr ? chargee : dlopen("libz.so.1", RTLD_NOW | RTLD_LOCAL);
  }();
  void* fonction = bibliotheque != nullptr ? dlsym(bibliotheque, ANom) : nullptr;
  if (fonction == nullptr) {
    std::fprintf(stderr, "zlib : %s introuvable\n", ANom);
    std::abort();
  }
  return reinterpret_cast<TFonction>(fonction);
}

using TDeflateInit = int (*)(z_streamp, int, const char*, int);
using TDeflate = int (*)(z_streamp, int);
using TDeflateEnd = int (*)(z_streamp);

TDeflateInit DeflateInitReel() {
  static const TDeflateInit fonction = Reelle<TDeflateInit>("deflateInit_");
  return fonction;
}
TDeflate DeflateReel() {
  static const TDeflate fonction = Reelle<TDeflate>("deflate");
  return fonction;
}
TDeflateEnd DeflateEndReel() {
  static const TDeflateEnd fonction = Reelle<TDeflateEnd>("deflateEnd");
  return fonction;
}

// The bytes of a stream not kept yet: its whole input deflated by zlib in one call on the stream
// itself, which gives what the same input given in pieces gives.
int Deflater(TFlotSuivi& ASuivi) {
  // The caller's pointers and counters are set aside while zlib works on Entree and Sortie, then
  // put back: deflate does its own accounting of what the caller gave and received.
  z_streamp flot = ASuivi.Flot;
  const uLong totalEntree = flot->total_in;
  const uLong totalSortie = flot->total_out;
  Bytef* const suivantEntree = flot->next_in;
  Bytef* const suivantSortie = flot->next_out;
  const uInt resteSortie = flot->avail_out;
  // deflateBound gives room enough for a single Z_FINISH call to end the stream. The unused part
  // is cut off afterwards: with a bound of 1000 and 700 left in avail_out, 300 bytes remain.
  ASuivi.Sortie.resize(deflateBound(flot, static_cast<uLong>(ASuivi.Entree.size())));
  flot->next_in = reinterpret_cast<Bytef*>(ASuivi.Entree.data());
  flot->avail_in = static_cast<uInt>(ASuivi.Entree.size());
  flot->next_out = ASuivi.Sortie.data();
  flot->avail_out = static_cast<uInt>(ASuivi.Sortie.size());
  flot->total_in = 0;
  const int etat = DeflateReel()(flot, Z_FINISH);
  ASuivi.Sortie.resize(ASuivi.Sortie.size() - flot->avail_out);
  flot->next_in = suivantEntree;
  flot->avail_in = 0;
  flot->next_out = suivantSortie;
  flot->avail_out = resteSortie;
  flot->total_in = totalEntree;
  flot->total_out = totalSortie;
  return etat;
}

}  // namespace

// The hidden activation is remembered here and restored by the destructor, so nested activations
// must end in reverse order and on the thread that made them.
TFlotsDeflatesRetenus::TActivation::TActivation(TFlotsDeflatesRetenus* AFlots)
    : FPrecedents(std::exchange(EtatFil().Actifs, AFlots)) {}

TFlotsDeflatesRetenus::TActivation::~TActivation() {
  EtatFil().Actifs = FPrecedents;
}

std::string& TFlotsDeflatesRetenus::Cle(int ANiveau, std::string_view AEntree) {
  // The level leads the key, so the same input at two levels makes two entries.
  // Z_DEFAULT_COMPRESSION, -1, becomes 1 and level 9 becomes 11. The returned string is reused,
  // and the next call overwrites it.
  FCle.assign(1, static_cast<char>(ANiveau + 2));
  FCle.append(AEntree);
  return FCle;
}

const std::vector<uint8_t>* TFlotsDeflatesRetenus::Trouver(int ANiveau, std::string_view AEntree) {
  const auto trouve = FFlots.find(Cle(ANiveau, AEntree));
  if (trouve == FFlots.end()) return nullptr;
  ++FRedonnes;
  // The pointer holds until Garder empties the store; deflate copies the bytes at once.
  return &trouve->second;
}

void TFlotsDeflatesRetenus::Garder(int ANiveau, std::string_view AEntree,
                                   std::vector<uint8_t> ASortie) {
  const size_t octets = AEntree.size() + ASortie.size();
  // With 8,000,000 bytes kept, a stream of 400,000 bytes in and 100,000 out would pass the
  // 8,388,608 allowed: everything is dropped and the count restarts at 500,000. A single stream
  // above the limit is still kept.
  if (FOctets + octets > KMaxOctets) {
    FFlots.clear();
    FOctets = 0;
  }
  // An entry already present is left as it is and not counted twice.
  if (FFlots.emplace(Cle(ANiveau, AEntree), std::move(ASortie)).second) FOctets += octets;
}

}  // namespace calvane

using calvane::EtatFil;
using calvane::Suivi;
using calvane::TFlotSuivi;

extern "C" int deflateInit_(z_streamp AFlot, int ANiveau, const char* AVersion, int ATaille) {
  // The real stream is set up even if its bytes turn out to be kept: a miss needs it to deflate,
  // and deflateEnd to free it.
  const int etat = calvane::DeflateInitReel()(AFlot, ANiveau, AVersion, ATaille);
  calvane::TEtatFil& fil = EtatFil();
  // A stream never ended (its writer stopped half-way) must not pass its following for a new
  // stream made at the same address.
  if (!fil.Suivis.empty()) calvane::OublierSuivi(AFlot);
  if (etat != Z_OK || fil.Actifs == nullptr) return etat;
  auto suivi = std::make_unique<TFlotSuivi>();
  suivi->Flot = AFlot;
  suivi->Flots = fil.Actifs;
  suivi->Niveau = ANiveau;
  fil.Suivis.push_back(std::move(suivi));
  return etat;
}

extern "C" int deflate(z_streamp AFlot, int AVidage) {
  TFlotSuivi* suivi = EtatFil().Suivis.empty() ? nullptr : Suivi(AFlot);
  if (suivi == nullptr) return calvane::DeflateReel()(AFlot, AVidage);
  if (AVidage != Z_NO_FLUSH && AVidage != Z_FINISH) return Z_STREAM_ERROR;
  if (!suivi->Termine) {
    // Takes all the input and advances the fields as zlib would, so the caller may reuse its
    // buffer as soon as the call returns.
    if (AFlot->avail_in > 0) {
      suivi->Entree.append(reinterpret_cast<const char*>(AFlot->next_in), AFlot->avail_in);
      AFlot->next_in += AFlot->avail_in;
      AFlot->total_in += AFlot->avail_in;
      AFlot->avail_in = 0;
    }
    if (AVidage == Z_NO_FLUSH) return Z_OK;
    suivi->Termine = true;
    if (const std::vector<uint8_t>* garde = suivi->Flots->Trouver(suivi->Niveau, suivi->Entree)) {
      suivi->Sortie = *garde;
      // zlib leaves the input's Adler-32 in this field; it did not run here, so the value is
      // computed from the gathered input.
      AFlot->adler =
          adler32(adler32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(suivi->Entree.data()),
                  static_cast<uInt>(suivi->Entree.size()));
    } else {
      const int etat = calvane::Deflater(*suivi);
      if (etat != Z_STREAM_END) return etat;
      suivi->Flots->Garder(suivi->Niveau, suivi->Entree, suivi->Sortie);
    }
  }
  // Hands out what fits. With 1000 bytes ready and room for 400 a call, three calls give 400, 400
  // and 200; the first two return Z_OK and the third Z_STREAM_END.
  const size_t nombre = std::min<size_t>(suivi->Sortie.size() - suivi->Donnes, AFlot->avail_out);
  if (nombre > 0) std::memcpy(AFlot->next_out, suivi->Sortie.data() + suivi->Donnes, nombre);
  AFlot->next_out += nombre;
  AFlot->avail_out -= static_cast<uInt>(nombre);
  AFlot->total_out += nombre;
  suivi->Donnes += nombre;
  return suivi->Donnes == suivi->Sortie.size() ? Z_STREAM_END : Z_OK;
}

extern "C" int deflateEnd(z_streamp AFlot) {
  // Forgotten before zlib frees the stream, since a later one may have the same address. After
  // kept bytes were given, the real stream has seen no input, and zlib ends it without an error.
  calvane::OublierSuivi(AFlot);
  return calvane::DeflateEndReel()(AFlot);
}
