#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "platform/fichiers/Fichier.h"

namespace calvane {

CALVANE_EXCEPTION(EFOpenError, EStreamError);
CALVANE_EXCEPTION(EFCreateError, EStreamError);

enum class TypeOrigineFlux : uint8_t { Debut, Courant, Fin };

// A sequence of bytes with a position, read and written in place: the base of
// memory, file and resource streams. Positions and sizes are 64-bit.
class TStream {
 public:
  virtual ~TStream() = default;

  // Reads at most aNombre bytes at the position; answers how many were read.
  virtual int64_t Read(void* ATampon, int64_t ANombre) = 0;
  // Writes at the position; answers how many bytes were written.
  virtual int64_t Write(const void* ATampon, int64_t ANombre) = 0;
  // Answers the new position.
  virtual int64_t Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) = 0;
  virtual int64_t Size();
  virtual void SetSize(int64_t ATaille) = 0;

  int64_t Position() { return Seek(0, TypeOrigineFlux::Courant); }
  void SetPosition(int64_t APosition) { Seek(APosition, TypeOrigineFlux::Debut); }

  // Read or write exactly aNombre bytes, else EReadError / EWriteError.
  void ReadBuffer(void* ATampon, int64_t ANombre);
  void WriteBuffer(const void* ATampon, int64_t ANombre);
  void WriteBuffer(std::string_view AOctets) {
    WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  }
  // Copies aNombre bytes from the source's position (0: the whole source from its start).
  // A source holding fewer bytes raises EReadError before anything is written.
  int64_t CopyFrom(TStream& ASource, int64_t ANombre);

  // Bytes between the position and the end (0 past the end).
  int64_t Restant() { return std::max<int64_t>(0, Size() - Position()); }
};

class TMemoryStream;

// A reader's own cursor over a memory stream's content, lent by the stream
// (TMemoryStream::PreterCurseur): while lent, reads move Position alone, and
// the stream takes its position back from it before anything else touches it
// (any other operation of the stream, another cursor lent, its destruction),
// leaving the cursor empty. An empty cursor has no byte between Position and
// Fin, so a bounds check alone sends its reader back to the stream.
struct TCurseurLectureMemoire {
  const uint8_t* Position = nullptr;
  const uint8_t* Fin = nullptr;
  TMemoryStream* Flux = nullptr;

  TCurseurLectureMemoire() = default;
  TCurseurLectureMemoire(const TCurseurLectureMemoire&) = delete;
  TCurseurLectureMemoire& operator=(const TCurseurLectureMemoire&) = delete;
  // Gives the position back to the stream, if lent.
  inline ~TCurseurLectureMemoire();

  size_t Restant() const { return static_cast<size_t>(Fin - Position); }
  // Reads exactly ANombre bytes; false, and nothing read, when fewer are left.
  bool Lire(void* ATampon, size_t ANombre) {
    if (Restant() < ANombre) return false;
    if (ANombre > 0) std::memcpy(ATampon, Position, ANombre);
    Position += ANombre;
    return true;
  }
  inline void Rendre();
};

// A stream over a block of memory that it owns and grows. Its capacity is kept
// when it is emptied (Clear), so that a stream reused for the next value writes
// into memory it already has; LibererMemoire gives the memory back. Writing and
// reading at the position also have inline forms (EcrireDirect, LireDirect) for
// the formatters, which reach them without a virtual call when the stream is
// exactly a TMemoryStream.
class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::string_view AOctets);
  // A copy has the content and position of the source and no cursor lent.
  TMemoryStream(const TMemoryStream& ASource);
  TMemoryStream(TMemoryStream&& ASource) noexcept;
  TMemoryStream& operator=(const TMemoryStream& ASource);
  TMemoryStream& operator=(TMemoryStream&& ASource) noexcept;
  ~TMemoryStream() override { Reprendre(); }

  int64_t Read(void* ATampon, int64_t ANombre) override;
  int64_t Write(const void* ATampon, int64_t ANombre) override;
  int64_t Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) override;
  int64_t Size() override { return FTaille; }
  void SetSize(int64_t ATaille) override;

  // Empties the stream and keeps its capacity.
  void Clear() {
    Reprendre();
    FTaille = 0;
    FPosition = 0;
  }
  // Empties the stream and gives its memory back.
  void LibererMemoire();
  const char* Memory() const {
    return FTampon.empty() ? "" : reinterpret_cast<const char*>(FTampon.data());
  }
  std::string_view Octets() const { return {Memory(), static_cast<size_t>(FTaille)}; }

  // Takes the bytes as its content, position 0, without copying them.
  void Adopter(std::vector<uint8_t>&& AOctets);
  // Gives its content away without copying it (with the capacity behind it) and
  // is left empty.
  std::vector<uint8_t> Extraire();

  // Write at the position; the same as WriteBuffer.
  void EcrireDirect(const void* ATampon, size_t ANombre) {
    if (ANombre == 0) return;
    Reprendre();
    const int64_t fin = FPosition + static_cast<int64_t>(ANombre);
    if (FPosition <= FTaille && fin <= static_cast<int64_t>(FTampon.size())) [[likely]] {
      std::memcpy(FTampon.data() + FPosition, ATampon, ANombre);
      FPosition = fin;
      FTaille = std::max(FTaille, fin);
    } else {
      EcrireAvecCroissance(ATampon, ANombre);
    }
  }
  // Reads exactly ANombre bytes at the position; false, and nothing read, when
  // fewer are left.
  bool LireDirect(void* ATampon, size_t ANombre) {
    Reprendre();
    if (static_cast<int64_t>(ANombre) > FTaille - FPosition) return false;
    if (ANombre == 0) return true;
    std::memcpy(ATampon, FTampon.data() + FPosition, ANombre);
    FPosition += static_cast<int64_t>(ANombre);
    return true;
  }
  // The same for a value of a fixed size, as the formatters read their
  // primitives: the new position is computed once and checked against the size.
  template <size_t KTaille>
  bool LireDirectFixe(void* ATampon) {
    Reprendre();
    const int64_t fin = FPosition + static_cast<int64_t>(KTaille);
    if (fin > FTaille) [[unlikely]]
      return false;
    std::memcpy(ATampon, FTampon.data() + FPosition, KTaille);
    FPosition = fin;
    return true;
  }
  // The next ANombre bytes in place, the position moved past them; null when
  // fewer are left. Valid until the next write.
  const char* LireEnPlace(size_t ANombre) {
    Reprendre();
    if (static_cast<int64_t>(ANombre) > FTaille - FPosition) return nullptr;
    const char* octets = Memory() + FPosition;
    FPosition += static_cast<int64_t>(ANombre);
    return octets;
  }

  // Lends ACurseur the bytes from the position to the end, after taking the
  // position back from any cursor lent before. A position past the end lends
  // nothing. Valid until the stream's next operation, which takes it back.
  void PreterCurseur(TCurseurLectureMemoire& ACurseur) {
    Reprendre();
    ACurseur.Rendre();
    if (FPosition > FTaille) return;
    ACurseur.Position = FTampon.data() + FPosition;
    ACurseur.Fin = FTampon.data() + FTaille;
    ACurseur.Flux = this;
    FCurseur = &ACurseur;
  }
  // The position from the lent cursor, which is left empty.
  void Reprendre() {
    if (FCurseur) [[unlikely]]
      ReprendreCurseur();
  }

 private:
  void ReprendreCurseur();
  void EcrireAvecCroissance(const void* ATampon, size_t ANombre);
  // Makes room for ATaille bytes; the bytes between the size and ATaille are
  // zero, as the gap left by a write past the end must be.
  void Etendre(int64_t ATaille);

  // The memory; its size is the capacity in use, FTaille the content's.
  std::vector<uint8_t> FTampon;
  int64_t FTaille = 0;
  int64_t FPosition = 0;
  // The cursor lent, whose Position is then the stream's.
  TCurseurLectureMemoire* FCurseur = nullptr;
};

inline void TCurseurLectureMemoire::Rendre() {
  if (Flux) Flux->Reprendre();
}

inline TCurseurLectureMemoire::~TCurseurLectureMemoire() {
  Rendre();
}

// A read-only stream over bytes that outlive it (embedded resources).
class TCustomMemoryStream : public TStream {
 public:
  explicit TCustomMemoryStream(std::string_view AOctets = {}) : FOctets(AOctets) {}
  int64_t Read(void* ATampon, int64_t ANombre) override;
  int64_t Write(const void* ATampon, int64_t ANombre) override;
  int64_t Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) override;
  int64_t Size() override { return static_cast<int64_t>(FOctets.size()); }
  void SetSize(int64_t ATaille) override;

  const char* Memory() const { return FOctets.data(); }
  std::string_view Octets() const { return FOctets; }

 protected:
  void SetOctets(std::string_view AOctets) {
    FOctets = AOctets;
    FPosition = 0;
  }

 private:
  std::string_view FOctets;
  int64_t FPosition = 0;
};

// A stream over a file. Creer creates the file or empties it. Raises EFCreateError
// or EFOpenError when the file cannot be had in the mode asked for.
class TFileStream : public TStream {
 public:
  TFileStream(const std::string& ANomFichier, TypeOuvertureFichier AOuverture,
              TypePartageFichier APartage = TypePartageFichier::Libre);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  int64_t Read(void* ATampon, int64_t ANombre) override;
  int64_t Write(const void* ATampon, int64_t ANombre) override;
  int64_t Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) override;
  void SetSize(int64_t ATaille) override;

  const std::string& NomFichier() const { return FNomFichier; }

 private:
  std::string FNomFichier;
  TFichier FFichier;
};

}  // namespace calvane
