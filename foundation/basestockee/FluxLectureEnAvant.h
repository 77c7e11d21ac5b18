#pragma once

// A read-only stream over a copy of bytes, held in pieces that are let go once the reading has
// gone a whole piece past them: a reader that goes forward through an image holds little more
// than two pieces of what it has already read, while all of it was read before the reading
// began. Reading bytes already let go raises EReadError; a short step back (a peek) stays
// within the pieces held.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/serialisation/Flux.h"

namespace calvane {

class TFluxLectureEnAvant : public TStream {
 public:
  static constexpr int64_t kTailleMorceau = 4 * 1024;

  // Copies at most ATaille bytes of ASource from its position; answers how many were copied.
  // Only before the first read.
  int64_t Remplir(TStream& ASource, int64_t ATaille);

  int64_t Read(void* ATampon, int64_t ANombre) override;
  int64_t Write(const void* ATampon, int64_t ANombre) override;
  int64_t Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) override;
  int64_t Size() override { return FTaille; }
  void SetSize(int64_t ATaille) override;

  // The bytes still held, for the measure of what the reading keeps.
  int64_t OctetsRetenus() const;

 private:
  // Lets go of every piece that lies wholly before the piece preceding the position's.
  void Lacher();

  std::vector<std::unique_ptr<uint8_t[]>> FMorceaux;
  int64_t FTaille = 0;
  int64_t FPosition = 0;
  size_t FPremierRetenu = 0;
};

}  // namespace calvane
