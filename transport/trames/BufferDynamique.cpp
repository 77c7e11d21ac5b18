/*
 * Queues byte blocks and reads them through a cursor made of a block index and an offset in that
 * block. Reading moves the cursor and leaves the blocks in place, which lets Restaurer undo reads
 * made since Sauver; ReInitSauvegarde later drops the blocks passed. Empty blocks are not stored,
 * so a cursor inside the queue points at an unread byte.
 */
#include "transport/trames/BufferDynamique.h"

#include <algorithm>
#include <cstring>

namespace calvane {

bool TBufferDynamique::Put(const void* ABuf, size_t ACount) {
  if (ACount == 0) return true;
  const auto octets = static_cast<const uint8_t*>(ABuf);
  FBlocs.emplace_back(octets, octets + ACount);
  return true;
}

void TBufferDynamique::Put(std::vector<uint8_t>&& ABloc) {
  if (!ABloc.empty()) FBlocs.push_back(std::move(ABloc));
}

size_t TBufferDynamique::GetSize() const {
  size_t taille = 0;
  for (size_t i = FPremier; i < FBlocs.size(); ++i) taille += FBlocs[i].size();
  return taille - (FPremier < FBlocs.size() ? FSrc : 0);
}

bool TBufferDynamique::Get(void* ABuf, size_t ACount) {
  // Checked before copying, so a refused read changes nothing and the loop cannot run past the
  // last block.
  if (ACount > GetSize()) return false;
  auto destination = static_cast<uint8_t*>(ABuf);
  while (ACount > 0) {
    const std::vector<uint8_t>& bloc = FBlocs[FPremier];
    const size_t morceau = std::min(ACount, bloc.size() - FSrc);
    std::memcpy(destination, bloc.data() + FSrc, morceau);
    destination += morceau;
    ACount -= morceau;
    FSrc += morceau;
    if (FSrc == bloc.size()) {
      ++FPremier;
      FSrc = 0;
    }
  }
  return true;
}

void TBufferDynamique::Sauver() {
  FSauvePremier = FPremier;
  FSauveSrc = FSrc;
  FMarque = true;
}

void TBufferDynamique::Restaurer() {
  if (!FMarque) return;
  FPremier = FSauvePremier;
  FSrc = FSauveSrc;
  FMarque = false;
}

void TBufferDynamique::ReInitSauvegarde() {
  // FSrc is kept: the block holding the cursor becomes the first one, and the offset inside it
  // still holds.
  FBlocs.erase(FBlocs.begin(), FBlocs.begin() + static_cast<std::ptrdiff_t>(FPremier));
  FPremier = 0;
  FMarque = false;
}

void TBufferDynamique::Clear() {
  FBlocs.clear();
  FPremier = 0;
  FSrc = 0;
  FMarque = false;
}

void TBufferDynamique::EcrireSocket(const std::function<int(const uint8_t*, int)>& AEnvoyer) {
  uint8_t morceau[1024];
  while (!EstVide()) {
    const size_t taille = std::min(GetSize(), sizeof(morceau));
    Sauver();
    Get(morceau, taille);
    const int envoyes = AEnvoyer(morceau, static_cast<int>(taille));
    if (envoyes == static_cast<int>(taille)) {
      ReInitSauvegarde();
      continue;
    }
    // Goes back to the mark, then rereads just the bytes taken: with 300 accepted out of 1024, the
    // cursor ends 300 past the mark. For 0 or a negative answer it stays there.
    Restaurer();
    if (envoyes > 0) Get(morceau, static_cast<size_t>(envoyes));
    ReInitSauvegarde();
    return;
  }
}

}  // namespace calvane
