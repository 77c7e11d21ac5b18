#include "platform/pdf/AesCbcEntrelace.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define CALVANE_AES_X86 1
#endif

namespace calvane {

#ifdef CALVANE_AES_X86

namespace {

constexpr int KToursAes128 = 10;

#define CALVANE_CIBLE_AES __attribute__((target("aes,sse2")))

CALVANE_CIBLE_AES inline __m128i EtendreCle(__m128i ACle, __m128i AAssistance) {
  AAssistance = _mm_shuffle_epi32(AAssistance, 0xFF);
  ACle = _mm_xor_si128(ACle, _mm_slli_si128(ACle, 4));
  ACle = _mm_xor_si128(ACle, _mm_slli_si128(ACle, 4));
  ACle = _mm_xor_si128(ACle, _mm_slli_si128(ACle, 4));
  return _mm_xor_si128(ACle, AAssistance);
}

// The eleven round keys of AES-128 (the round constants must be immediates).
CALVANE_CIBLE_AES void PreparerCles(const uint8_t* ACle, __m128i* ATours) {
  ATours[0] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ACle));
  ATours[1] = EtendreCle(ATours[0], _mm_aeskeygenassist_si128(ATours[0], 0x01));
  ATours[2] = EtendreCle(ATours[1], _mm_aeskeygenassist_si128(ATours[1], 0x02));
  ATours[3] = EtendreCle(ATours[2], _mm_aeskeygenassist_si128(ATours[2], 0x04));
  ATours[4] = EtendreCle(ATours[3], _mm_aeskeygenassist_si128(ATours[3], 0x08));
  ATours[5] = EtendreCle(ATours[4], _mm_aeskeygenassist_si128(ATours[4], 0x10));
  ATours[6] = EtendreCle(ATours[5], _mm_aeskeygenassist_si128(ATours[5], 0x20));
  ATours[7] = EtendreCle(ATours[6], _mm_aeskeygenassist_si128(ATours[6], 0x40));
  ATours[8] = EtendreCle(ATours[7], _mm_aeskeygenassist_si128(ATours[7], 0x80));
  ATours[9] = EtendreCle(ATours[8], _mm_aeskeygenassist_si128(ATours[8], 0x1B));
  ATours[10] = EtendreCle(ATours[9], _mm_aeskeygenassist_si128(ATours[9], 0x36));
}

struct TEtatChaine {
  __m128i Tours[KToursAes128 + 1];
  __m128i Precedent;
  const TypeChaineAesCbc* Chaine;
  // Where the next block's clear text is read in Clair, and the length after which it comes back
  // to its start (none without a period).
  size_t Lecture;
  size_t Periode;
};

// The blocks from ADebut to AFin of AN chains. AN known here keeps every chain's block in a
// register: a block through memory would add a store and a load to each round's wait.
template <size_t AN>
CALVANE_CIBLE_AES void ChiffrerBlocs(TEtatChaine* const* AEtats, size_t ADebut, size_t AFin) {
  __m128i precedent[AN];
  size_t lecture[AN];
  for (size_t c = 0; c < AN; ++c) {
    precedent[c] = AEtats[c]->Precedent;
    lecture[c] = AEtats[c]->Lecture;
  }
  for (size_t position = ADebut; position < AFin; position += 16) {
    __m128i bloc[AN];
    for (size_t c = 0; c < AN; ++c) {
      bloc[c] = _mm_xor_si128(_mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(
                                                AEtats[c]->Chaine->Clair + lecture[c])),
                                            precedent[c]),
                              AEtats[c]->Tours[0]);
      lecture[c] += 16;
      if (lecture[c] >= AEtats[c]->Periode) lecture[c] -= AEtats[c]->Periode;
    }
    for (int tour = 1; tour < KToursAes128; ++tour)
      for (size_t c = 0; c < AN; ++c) bloc[c] = _mm_aesenc_si128(bloc[c], AEtats[c]->Tours[tour]);
    for (size_t c = 0; c < AN; ++c) {
      precedent[c] = _mm_aesenclast_si128(bloc[c], AEtats[c]->Tours[KToursAes128]);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(AEtats[c]->Chaine->Chiffre + position),
                       precedent[c]);
    }
  }
  for (size_t c = 0; c < AN; ++c) {
    AEtats[c]->Precedent = precedent[c];
    AEtats[c]->Lecture = lecture[c];
  }
}

// The chains' round keys and vectors, AEtats ordered into AOrdre the longest first: the chains
// still enciphering are always the first ones.
CALVANE_CIBLE_AES void PreparerEtats(const TypeChaineAesCbc* AChaines, size_t ANombre,
                                     TEtatChaine* AEtats, TEtatChaine** AOrdre) {
  for (size_t c = 0; c < ANombre; ++c) {
    TEtatChaine& etat = AEtats[c];
    PreparerCles(AChaines[c].Cle, etat.Tours);
    etat.Precedent = _mm_loadu_si128(reinterpret_cast<const __m128i*>(AChaines[c].Vecteur));
    etat.Chaine = &AChaines[c];
    etat.Lecture = 0;
    etat.Periode = AChaines[c].Periode != 0 ? AChaines[c].Periode : SIZE_MAX;
    AOrdre[c] = &etat;
  }
  std::sort(AOrdre, AOrdre + ANombre, [](const TEtatChaine* AA, const TEtatChaine* AB) {
    return AA->Chaine->Taille > AB->Chaine->Taille;
  });
}

// ChiffrerBlocs for each count of chains, from one.
template <size_t... AN>
constexpr auto TableBlocs(std::index_sequence<AN...>) {
  return std::array{&ChiffrerBlocs<AN + 1>...};
}
constexpr auto KChiffrerBlocs = TableBlocs(std::make_index_sequence<KChainesAesCbcEnsemble>());

// Bytes ADebut to AFin of the ANombre chains of AOrdre, each as far as its length.
CALVANE_CIBLE_AES void ChiffrerOrdonnes(TEtatChaine* const* AOrdre, size_t ANombre, size_t ADebut,
                                        size_t AFin) {
  size_t debut = ADebut;
  for (size_t actives = ANombre; actives > 0 && debut < AFin; --actives) {
    const size_t fin = std::min(AFin, AOrdre[actives - 1]->Chaine->Taille);
    if (fin <= debut) continue;
    KChiffrerBlocs[actives - 1](AOrdre, debut, fin);
    debut = fin;
  }
}

static_assert(KChainesAesCbcEntrelacees <= KChainesAesCbcEnsemble && KChainesAesCbcEnsemble == 8,
              "one case per count of chains");

}  // namespace

struct TAesCbcEntrelaceParMorceaux::TEtats {
  TEtatChaine Etats[KChainesAesCbcEntrelacees];
  TEtatChaine* Ordre[KChainesAesCbcEntrelacees];
  size_t Nombre = 0;
};

TAesCbcEntrelaceParMorceaux::TAesCbcEntrelaceParMorceaux() : FEtats(std::make_unique<TEtats>()) {}

TAesCbcEntrelaceParMorceaux::~TAesCbcEntrelaceParMorceaux() {
  OPENSSL_cleanse(FEtats->Etats, sizeof(FEtats->Etats));
}

void TAesCbcEntrelaceParMorceaux::Preparer(const TypeChaineAesCbc* AChaines, size_t ANombre) {
  FEtats->Nombre = std::min(ANombre, KChainesAesCbcEntrelacees);
  PreparerEtats(AChaines, FEtats->Nombre, FEtats->Etats, FEtats->Ordre);
}

void TAesCbcEntrelaceParMorceaux::Chiffrer(size_t ADebut, size_t AFin) {
  ChiffrerOrdonnes(FEtats->Ordre, FEtats->Nombre, ADebut, AFin);
}

bool AesCbcEntrelaceDisponible() {
  // The processor's description may not be read yet when a static initialiser calls.
  __builtin_cpu_init();
  return __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse2");
}

void ChiffrerAesCbcEntrelace(const TypeChaineAesCbc* AChaines, size_t ANombre) {
  TEtatChaine etats[KChainesAesCbcEnsemble];
  TEtatChaine* ordre[KChainesAesCbcEnsemble];
  for (size_t debut = 0; debut < ANombre; debut += KChainesAesCbcEnsemble) {
    const size_t nombre = std::min(KChainesAesCbcEnsemble, ANombre - debut);
    PreparerEtats(AChaines + debut, nombre, etats, ordre);
    ChiffrerOrdonnes(ordre, nombre, 0, ordre[0]->Chaine->Taille);
  }
  OPENSSL_cleanse(etats, sizeof(etats));
}

#else

bool AesCbcEntrelaceDisponible() {
  return false;
}

void ChiffrerAesCbcEntrelace(const TypeChaineAesCbc*, size_t) {}

struct TAesCbcEntrelaceParMorceaux::TEtats {};

TAesCbcEntrelaceParMorceaux::TAesCbcEntrelaceParMorceaux() : FEtats(std::make_unique<TEtats>()) {}

TAesCbcEntrelaceParMorceaux::~TAesCbcEntrelaceParMorceaux() = default;

void TAesCbcEntrelaceParMorceaux::Preparer(const TypeChaineAesCbc*, size_t) {}

void TAesCbcEntrelaceParMorceaux::Chiffrer(size_t, size_t) {}

#endif

}  // namespace calvane
