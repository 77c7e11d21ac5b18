#pragma once

// A read-only stream over the next bytes of a source stream (a block of a base image), of
// which it holds only a window, in a memory stream that a formatter reads directly. Positions
// and the size are the block's own; the source is read forward as the reading reaches the
// window's end. A reader that goes through the block row by row says where each row begins
// (DebutLigne): the bytes before it are let go at the next refill, and the window is refilled
// there, between rows, when little of it is left ahead. Until a first row is announced nothing
// is let go, and each refill doubles the window. A cursor lent over the window ends at the window's
// end: a read that needs more comes back to this stream (Read), which refills the window first; a
// row that runs across the window's end keeps its start, so that a reader may step back to it.
// Stepping back before the current row raises EReadError.

#include <cstddef>
#include <cstdint>

#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Flux.h"

namespace calvane {

class TFluxFenetre : public TStream {
 public:
  static constexpr size_t kTailleFenetre = 32 * 1024;

  // The block is the next ATaille bytes of ASource from its position, which the caller has
  // checked that it holds; ASource must outlive this stream and is read by it alone until
  // Terminer. A source that gives fewer bytes raises EReadError when they are read.
  TFluxFenetre(TStream& ASource, int64_t ATaille, size_t ATailleFenetre = kTailleFenetre);

  // The window's memory, which a formatter reads directly.
  TMemoryStream& Fenetre() { return FFenetre; }

  // The formatter that reads the window's memory directly, or null: a row's start is then its
  // cursor's, which is left lent to it, so that the row's first value is read in place as the
  // others are.
  void SetLecteur(TBinaryFormatter* ALecteur) { FLecteur = ALecteur; }
  // A row begins at the position.
  void DebutLigne() {
    // The cursor, when lent, is the window's: any other use of the window takes it back first.
    const uint8_t* curseur = FLecteur ? FLecteur->LireEnPlace(0) : nullptr;
    if (!curseur) {
      DebutLigneDepuisPosition();
      return;
    }
    FLigne = FDebut + (curseur - reinterpret_cast<const uint8_t*>(FFenetre.Memory()));
    // Refilled between rows rather than inside one, while a quarter of the window is still ahead.
    if (FinFenetre() - FLigne < static_cast<int64_t>(FTailleFenetre / 4) && FinFenetre() < FTaille)
      Charger(FLigne + static_cast<int64_t>(FTailleFenetre));
  }
  // Leaves the source at the block's end, whatever was read of it; the block is not read after.
  void Terminer();

  // The bytes held (for the measure of what a read keeps).
  int64_t OctetsRetenus() const { return static_cast<int64_t>(FFenetre.Octets().size()); }

  int64_t Read(void* ATampon, int64_t ANombre) override;
  int64_t Write(const void* ATampon, int64_t ANombre) override;
  int64_t Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) override;
  int64_t Size() override { return FTaille; }
  void SetSize(int64_t ATaille) override;

 private:
  void DebutLigneDepuisPosition();
  // Makes the window reach the block's byte AFin (at most the block's end), letting go of what
  // lies before the current row.
  void Charger(int64_t AFin);
  int64_t FinFenetre() const { return FDebut + static_cast<int64_t>(FFenetre.Octets().size()); }

  TStream& FSource;
  TBinaryFormatter* FLecteur = nullptr;
  int64_t FTaille;
  size_t FTailleFenetre;
  TMemoryStream FFenetre;
  // The block's offset of the window's first byte, and of the current row's (-1 before the first).
  int64_t FDebut = 0;
  int64_t FLigne = -1;
  // The block's bytes taken from the source.
  int64_t FLus = 0;
};

}  // namespace calvane
