#include "platform/pdf/AesCbcEntrelace.h"

#include <openssl/crypto.h>

#include <algorithm>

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
};

// The blocks from ADebut to AFin of AN chains. AN known here keeps every chain's block in a
// register: a block through memory would add a store and a load to each round's wait.
template <size_t AN>
CALVANE_CIBLE_AES void ChiffrerBlocs(TEtatChaine* const* AEtats, size_t ADebut, size_t AFin) {
  __m128i precedent[AN];
  for (size_t c = 0; c < AN; ++c) precedent[c] = AEtats[c]->Precedent;
  for (size_t position = ADebut; position < AFin; position += 16) {
    __m128i bloc[AN];
    for (size_t c = 0; c < AN; ++c)
      bloc[c] = _mm_xor_si128(_mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(
                                                AEtats[c]->Chaine->Clair + position)),
                                            precedent[c]),
                              AEtats[c]->Tours[0]);
    for (int tour = 1; tour < KToursAes128; ++tour)
      for (size_t c = 0; c < AN; ++c) bloc[c] = _mm_aesenc_si128(bloc[c], AEtats[c]->Tours[tour]);
    for (size_t c = 0; c < AN; ++c) {
      precedent[c] = _mm_aesenclast_si128(bloc[c], AEtats[c]->Tours[KToursAes128]);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(AEtats[c]->Chaine->Chiffre + position),
                       precedent[c]);
    }
  }
  for (size_t c = 0; c < AN; ++c) AEtats[c]->Precedent = precedent[c];
}

static_assert(KChainesAesCbcEntrelacees == 4, "one case per count of chains");

}  // namespace

struct TAesCbcEntrelaceParMorceaux::TEtats {
  TEtatChaine Etats[KChainesAesCbcEntrelacees];
  // The longest first: the chains still enciphering are always the first ones.
  TEtatChaine* Ordre[KChainesAesCbcEntrelacees];
  size_t Nombre = 0;
};

TAesCbcEntrelaceParMorceaux::TAesCbcEntrelaceParMorceaux() : FEtats(std::make_unique<TEtats>()) {}

TAesCbcEntrelaceParMorceaux::~TAesCbcEntrelaceParMorceaux() {
  OPENSSL_cleanse(FEtats->Etats, sizeof(FEtats->Etats));
}

CALVANE_CIBLE_AES void TAesCbcEntrelaceParMorceaux::Preparer(const TypeChaineAesCbc* AChaines,
                                                             size_t ANombre) {
  FEtats->Nombre = std::min(ANombre, KChainesAesCbcEntrelacees);
  for (size_t c = 0; c < FEtats->Nombre; ++c) {
    TEtatChaine& etat = FEtats->Etats[c];
    PreparerCles(AChaines[c].Cle, etat.Tours);
    etat.Precedent = _mm_loadu_si128(reinterpret_cast<const __m128i*>(AChaines[c].Vecteur));
    etat.Chaine = &AChaines[c];
    FEtats->Ordre[c] = &etat;
  }
  std::sort(FEtats->Ordre, FEtats->Ordre + FEtats->Nombre,
            [](const TEtatChaine* AA, const TEtatChaine* AB) {
              return AA->Chaine->Taille > AB->Chaine->Taille;
            });
}

CALVANE_CIBLE_AES void TAesCbcEntrelaceParMorceaux::Chiffrer(size_t ADebut, size_t AFin) {
  TEtatChaine* const* ordre = FEtats->Ordre;
  size_t debut = ADebut;
  for (size_t actives = FEtats->Nombre; actives > 0 && debut < AFin; --actives) {
    const size_t fin = std::min(AFin, ordre[actives - 1]->Chaine->Taille);
    if (fin <= debut) continue;
    switch (actives) {
      case 1:
        ChiffrerBlocs<1>(ordre, debut, fin);
        break;
      case 2:
        ChiffrerBlocs<2>(ordre, debut, fin);
        break;
      case 3:
        ChiffrerBlocs<3>(ordre, debut, fin);
        break;
      default:
        ChiffrerBlocs<4>(ordre, debut, fin);
        break;
    }
    debut = fin;
  }
}

bool AesCbcEntrelaceDisponible() {
  // The processor's description may not be read yet when a static initialiser calls.
  __builtin_cpu_init();
  return __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse2");
}

void ChiffrerAesCbcEntrelace(const TypeChaineAesCbc* AChaines, size_t ANombre) {
  TAesCbcEntrelaceParMorceaux chiffre;
  for (size_t debut = 0; debut < ANombre; debut += KChainesAesCbcEntrelacees) {
    const size_t nombre = std::min(KChainesAesCbcEntrelacees, ANombre - debut);
    size_t longueur = 0;
    for (size_t c = 0; c < nombre; ++c) longueur = std::max(longueur, AChaines[debut + c].Taille);
    chiffre.Preparer(AChaines + debut, nombre);
    chiffre.Chiffrer(0, longueur);
  }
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
