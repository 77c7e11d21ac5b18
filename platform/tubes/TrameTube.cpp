#include "platform/tubes/TrameTube.h"

#include <cstring>

namespace calvane {

TypeOctetsTube EncadrerMessage(const TypeOctetsTube& APayload) {
  TypeOctetsTube trame(kTailleEnteteTrameTube + APayload.size());
  const uint64_t entete =
      static_cast<uint64_t>(APayload.size()) * static_cast<uint64_t>(kMultiplicateurTrame);
  for (size_t i = 0; i < kTailleEnteteTrameTube; ++i)
    trame[i] = static_cast<uint8_t>(entete >> (8 * i));
  if (!APayload.empty())
    std::memcpy(trame.data() + kTailleEnteteTrameTube, APayload.data(), APayload.size());
  return trame;
}

TypeResultatTrames ExtraireTrames(TypeOctetsTube& AAccumulation,
                                  std::deque<TypeOctetsTube>& AMessages) {
  size_t debut = 0;
  TypeResultatTrames resultat = TypeResultatTrames::Correct;
  // An empty payload is a whole frame of 8 bytes, delivered like any other.
  while (AAccumulation.size() - debut >= kTailleEnteteTrameTube) {
    uint64_t brut = 0;
    for (size_t i = 0; i < kTailleEnteteTrameTube; ++i)
      brut |= static_cast<uint64_t>(AAccumulation[debut + i]) << (8 * i);
    const auto entete = static_cast<int64_t>(brut);
    if (entete < 0 || entete % kMultiplicateurTrame != 0) {
      resultat = TypeResultatTrames::EnteteIncorrecte;
      break;
    }
    const int64_t longueur = entete / kMultiplicateurTrame;
    if (longueur > kTailleMaxTrameTube) {
      resultat = TypeResultatTrames::TropLong;
      break;
    }
    const size_t total = kTailleEnteteTrameTube + static_cast<size_t>(longueur);
    if (AAccumulation.size() - debut < total) break;
    const auto premier = AAccumulation.begin() + static_cast<std::ptrdiff_t>(debut);
    AMessages.emplace_back(premier + kTailleEnteteTrameTube,
                           premier + static_cast<std::ptrdiff_t>(total));
    debut += total;
  }
  AAccumulation.erase(AAccumulation.begin(),
                      AAccumulation.begin() + static_cast<std::ptrdiff_t>(debut));
  return resultat;
}

}  // namespace calvane
