#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace calvane {

// A first-in first-out byte buffer kept as the chain of blocks that were put
// in, with a mark so that a reader can take bytes tentatively and give them
// back. Blocks that were read stay owned until the next commit, so a frame is
// never copied before all of it has arrived. Main thread only.
class TBufferDynamique {
 public:
  // Reported as the free room; the buffer itself has no bound.
  static constexpr int32_t kFreeSize = 134217726;

  // Appends a copy of the bytes as one block; nothing for 0 bytes.
  bool Put(const void* ABuf, size_t ACount);
  void Put(std::vector<uint8_t>&& ABloc);
  // Copies the next bytes out and advances; false, nothing consumed, when
  // fewer are buffered.
  bool Get(void* ABuf, size_t ACount);
  size_t GetSize() const;
  bool EstVide() const { return FPremier >= FBlocs.size(); }
  int32_t FreeSize() const { return kFreeSize; }

  // Marks the read position; Restaurer goes back to it and clears the mark.
  void Sauver();
  void Restaurer();
  // Commits: frees the blocks already read and clears the mark.
  void ReInitSauvegarde();
  void Clear();

  // Sends buffered bytes in chunks of at most 1024 through AEnvoyer, which
  // answers how many it took (0 or less for none). Stops at the first chunk not
  // wholly taken, keeping exactly the bytes not sent.
  void EcrireSocket(const std::function<int(const uint8_t*, int)>& AEnvoyer);

 private:
  std::deque<std::vector<uint8_t>> FBlocs;
  size_t FPremier = 0;  // block of the next unread byte
  size_t FSrc = 0;      // read offset in that block
  size_t FSauvePremier = 0;
  size_t FSauveSrc = 0;
  bool FMarque = false;
};

}  // namespace calvane
