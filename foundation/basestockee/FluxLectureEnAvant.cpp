/*
 * Copies a source into 4096-byte pieces, then serves that copy as a stream and frees its front as
 * the reading advances. Remplir cuts full pieces, except perhaps the last, and Read relies on this
 * to find a byte's piece by division. Read ends in Lacher, which advances FPremierRetenu, the
 * index of the first piece still held; Seek moves the position and frees nothing.
 */
#include "foundation/basestockee/FluxLectureEnAvant.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace calvane {

int64_t TFluxLectureEnAvant::Remplir(TStream& ASource, int64_t ATaille) {
  // The source is read a run of pieces at a time, then cut into pieces: a file's read is a system
  // call, and an image read a piece at a time made some 400 of them. Nothing past ATaille is read.
  constexpr int64_t kTailleLecture = 16 * kTailleMorceau;
  const int64_t tailleLecture = std::min(kTailleLecture, ATaille);
  if (tailleLecture <= 0) return 0;
  // Written by the reads before anything reads it, as each piece is by its copy: not zeroed first.
  auto lecture = std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(tailleLecture));
  int64_t copies = 0;
  while (copies < ATaille) {
    const int64_t voulus = std::min(tailleLecture, ATaille - copies);
    int64_t lus = 0;
    // A read may give fewer bytes than asked, so reads repeat until the run is full: a short piece
    // in the middle would shift every byte after it.
    while (lus < voulus) {
      const int64_t n = ASource.Read(lecture.get() + lus, voulus - lus);
      if (n <= 0) break;
      lus += n;
    }
    // For an ATaille of 100000, runs of 65536 and 34464 bytes give 16 and 9 pieces, the last of
    // 1696 bytes.
    for (int64_t debut = 0; debut < lus; debut += kTailleMorceau) {
      const int64_t taille = std::min(kTailleMorceau, lus - debut);
      auto morceau = std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(taille));
      std::memcpy(morceau.get(), lecture.get() + debut, static_cast<size_t>(taille));
      FMorceaux.push_back(std::move(morceau));
    }
    copies += lus;
    FTaille += lus;
    if (lus < voulus) break;
  }
  return copies;
}

int64_t TFluxLectureEnAvant::Read(void* ATampon, int64_t ANombre) {
  // Zero at or past the end, or for a negative ANombre; such a read returns before the test for
  // freed pieces and can't raise.
  const int64_t n = std::clamp<int64_t>(FTaille - FPosition, 0, std::max<int64_t>(ANombre, 0));
  if (n == 0) return 0;
  // Pieces go from the front only, so testing the first piece touched covers the whole read.
  if (static_cast<size_t>(FPosition / kTailleMorceau) < FPremierRetenu)
    throw EReadError("Lecture d'une partie de l'image déjà libérée");
  auto* destination = static_cast<uint8_t*>(ATampon);
  int64_t faits = 0;
  while (faits < n) {
    const int64_t position = FPosition + faits;
    const int64_t decalage = position % kTailleMorceau;
    // 200 bytes from position 4000 take 96 from piece 0, then 104 from piece 1.
    const int64_t pris = std::min(n - faits, kTailleMorceau - decalage);
    std::memcpy(destination + faits,
                FMorceaux[static_cast<size_t>(position / kTailleMorceau)].get() + decalage,
                static_cast<size_t>(pris));
    faits += pris;
  }
  FPosition += n;
  Lacher();
  return n;
}

int64_t TFluxLectureEnAvant::Write(const void*, int64_t) {
  throw EWriteError("Impossible d'écrire dans un flux en lecture seule");
}

int64_t TFluxLectureEnAvant::Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) {
  const int64_t depart = AOrigine == TypeOrigineFlux::Debut     ? 0
                         : AOrigine == TypeOrigineFlux::Courant ? FPosition
                                                                : FTaille;
  // A target before the start becomes 0; one past the end is kept, and Read then answers 0.
  FPosition = std::max<int64_t>(0, depart + ADecalage);
  return FPosition;
}

void TFluxLectureEnAvant::SetSize(int64_t) {
  throw EWriteError("Impossible de modifier la taille d'un flux en lecture seule");
}

int64_t TFluxLectureEnAvant::OctetsRetenus() const {
  int64_t octets = 0;
  for (size_t i = FPremierRetenu; i < FMorceaux.size(); ++i)
    octets += std::min(kTailleMorceau, FTaille - static_cast<int64_t>(i) * kTailleMorceau);
  return octets;
}

void TFluxLectureEnAvant::Lacher() {
  // At position 12288 courant is 3: pieces 0 and 1 go and piece 2 stays. reset frees the bytes but
  // keeps the slot, so indexes still match positions.
  const size_t courant = static_cast<size_t>(std::min(FPosition, FTaille) / kTailleMorceau);
  while (FPremierRetenu + 1 < courant) FMorceaux[FPremierRetenu++].reset();
}

}  // namespace calvane
