/*
 * Computes digests of buffers, texts and streams, and turns ErreurCrypto into Exception.
 * Everything held in memory, including memory streams, ends in HacherBuffer, which hashes in one
 * call; other streams are read piece by piece through Calculer. The caller passes the digest size
 * it expects along with its output array, and a mismatch raises before anything is written there.
 * The typed functions take that size from their own result type.
 */
#include "foundation/texte/Hachage.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/texte/Format.h"

namespace calvane {

namespace {

// Largest piece read from a stream at once, which bounds the memory used whatever the stream's
// size.
constexpr int64_t kTailleMorceau = 16384;

// Runs one computation, turning the library's refusals into the system's error.
void Calculer(TypeAlgorithmeHachage AAlgorithme, size_t ATailleAttendue, uint8_t* AEmpreinte,
              const std::function<void(THacheurCrypto&)>& AAjouterDonnees) {
  std::vector<uint8_t> empreinte;
  // The callback runs inside this block too, but errors other than ErreurCrypto, such as those
  // raised while reading, pass through unchanged.
  try {
    THacheurCrypto hacheur(AAlgorithme);
    AAjouterDonnees(hacheur);
    empreinte = hacheur.Empreinte();
  } catch (const ErreurCrypto& e) {
    // The code is written with at least eight hexadecimal digits: 5 gives 0x00000005.
    throw Exception(Formater("Échec de l'opération de hachage (0x%0:.8x) : %1:s",
                             {static_cast<uint32_t>(e.Code()), e.what()}));
  }
  if (empreinte.size() != ATailleAttendue)
    throw Exception("La valeur de hachage n'a pas la taille attendue");
  // AEmpreinte must have room for ATailleAttendue bytes. It is untouched if the computation fails.
  std::memcpy(AEmpreinte, empreinte.data(), empreinte.size());
}

}  // namespace

void HacherBuffer(TypeAlgorithmeHachage AAlgorithme, const void* ADonnees, size_t ATaille,
                  size_t ATailleAttendue, uint8_t* AEmpreinte) {
  // Has to come before the computation: HacherEnUneFois writes straight to AEmpreinte and is not
  // told its size.
  if (TailleEmpreinte(AAlgorithme) != ATailleAttendue)
    throw Exception("La valeur de hachage n'a pas la taille attendue");
  try {
    HacherEnUneFois(AAlgorithme, ADonnees, ATaille, AEmpreinte);
  } catch (const ErreurCrypto& e) {
    throw Exception(Formater("Échec de l'opération de hachage (0x%0:.8x) : %1:s",
                             {static_cast<uint32_t>(e.Code()), e.what()}));
  }
}

void HacherOctets(TypeAlgorithmeHachage AAlgorithme, const std::vector<uint8_t>& AOctets,
                  size_t ATailleAttendue, uint8_t* AEmpreinte) {
  HacherBuffer(AAlgorithme, AOctets.data(), AOctets.size(), ATailleAttendue, AEmpreinte);
}

void HacherChaine(TypeAlgorithmeHachage AAlgorithme, std::string_view ATexte,
                  size_t ATailleAttendue, uint8_t* AEmpreinte) {
  // Hashes the bytes of the text as they are, with no terminator or conversion, so the same text
  // in another encoding gives another digest.
  HacherBuffer(AAlgorithme, ATexte.data(), ATexte.size(), ATailleAttendue, AEmpreinte);
}

void HacherFlux(TypeAlgorithmeHachage AAlgorithme, TStream& AFlux, size_t ATailleAttendue,
                uint8_t* AEmpreinte) {
  // Streams already in memory are hashed whole and in place, without a copy and without touching
  // their position.
  if (auto* memoire = dynamic_cast<TMemoryStream*>(&AFlux)) {
    HacherBuffer(AAlgorithme, memoire->Memory(), memoire->Octets().size(), ATailleAttendue,
                 AEmpreinte);
    return;
  }
  if (auto* memoire = dynamic_cast<TCustomMemoryStream*>(&AFlux)) {
    HacherBuffer(AAlgorithme, memoire->Memory(), memoire->Octets().size(), ATailleAttendue,
                 AEmpreinte);
    return;
  }
  const int64_t positionInitiale = AFlux.Position();
  try {
    Calculer(AAlgorithme, ATailleAttendue, AEmpreinte, [&](THacheurCrypto& h) {
      // The whole stream is hashed, wherever its position was. An empty one skips the loop and
      // gives the digest of no data.
      const int64_t taille = AFlux.Size();
      AFlux.SetPosition(0);
      std::vector<char> morceau(static_cast<size_t>(std::min(taille, kTailleMorceau)));
      for (int64_t lu = 0; lu < taille;) {
        // The last piece is shortened to what remains: 40000 bytes are read as 16384, 16384 and
        // 7232.
        int64_t n = std::min(taille - lu, kTailleMorceau);
        AFlux.ReadBuffer(morceau.data(), n);
        h.Ajouter(morceau.data(), static_cast<size_t>(n));
        lu += n;
      }
    });
  } catch (...) {
    // The caller gets its position back on failure as well as on success, and the original
    // exception continues.
    AFlux.SetPosition(positionInitiale);
    throw;
  }
  AFlux.SetPosition(positionInitiale);
}

TypeEmpreinteMD5 HacherBufferMD5(const void* ADonnees, size_t ATaille) {
  TypeEmpreinteMD5 e;
  // Passing the array's own size makes HacherBuffer refuse an algorithm whose digest would not fit
  // it exactly.
  HacherBuffer(TypeAlgorithmeHachage::MD5, ADonnees, ATaille, e.Valeur.size(), e.Valeur.data());
  return e;
}

TypeEmpreinteMD5 HacherOctetsMD5(const std::vector<uint8_t>& AOctets) {
  return HacherBufferMD5(AOctets.data(), AOctets.size());
}

TypeEmpreinteMD5 HacherMD5(std::string_view ATexte) {
  return HacherBufferMD5(ATexte.data(), ATexte.size());
}

TypeEmpreinteMD5 HacherFluxMD5(TStream& AFlux) {
  TypeEmpreinteMD5 e;
  HacherFlux(TypeAlgorithmeHachage::MD5, AFlux, e.Valeur.size(), e.Valeur.data());
  return e;
}

TypeEmpreinteSha256 HacherBufferSHA256(const void* ADonnees, size_t ATaille) {
  TypeEmpreinteSha256 e{};
  HacherBuffer(TypeAlgorithmeHachage::SHA256, ADonnees, ATaille, e.size(), e.data());
  return e;
}

TypeEmpreinteSha256 HacherChaineSHA256(std::string_view ATexte) {
  return HacherBufferSHA256(ATexte.data(), ATexte.size());
}

}  // namespace calvane
