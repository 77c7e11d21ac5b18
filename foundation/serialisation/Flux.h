#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/erreurs/Exception.h"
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
  virtual int64_t Read(void* aTampon, int64_t aNombre) = 0;
  // Writes at the position; answers how many bytes were written.
  virtual int64_t Write(const void* aTampon, int64_t aNombre) = 0;
  // Answers the new position.
  virtual int64_t Seek(int64_t aDecalage, TypeOrigineFlux aOrigine) = 0;
  virtual int64_t Size();
  virtual void SetSize(int64_t aTaille) = 0;

  int64_t Position() { return Seek(0, TypeOrigineFlux::Courant); }
  void SetPosition(int64_t aPosition) { Seek(aPosition, TypeOrigineFlux::Debut); }

  // Read or write exactly aNombre bytes, else EReadError / EWriteError.
  void ReadBuffer(void* aTampon, int64_t aNombre);
  void WriteBuffer(const void* aTampon, int64_t aNombre);
  void WriteBuffer(std::string_view aOctets) {
    WriteBuffer(aOctets.data(), static_cast<int64_t>(aOctets.size()));
  }
  // Copies aNombre bytes from the source's position (0: the whole source from its start).
  // A source holding fewer bytes raises EReadError before anything is written.
  int64_t CopyFrom(TStream& aSource, int64_t aNombre);

  // Bytes between the position and the end (0 past the end).
  int64_t Restant() { return std::max<int64_t>(0, Size() - Position()); }
};

// A stream over a block of memory that it owns and grows.
class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::string_view aOctets) : FDonnees(aOctets) {}

  int64_t Read(void* aTampon, int64_t aNombre) override;
  int64_t Write(const void* aTampon, int64_t aNombre) override;
  int64_t Seek(int64_t aDecalage, TypeOrigineFlux aOrigine) override;
  int64_t Size() override { return static_cast<int64_t>(FDonnees.size()); }
  void SetSize(int64_t aTaille) override;

  void Clear();
  const char* Memory() const { return FDonnees.data(); }
  std::string_view Octets() const { return FDonnees; }

 private:
  std::string FDonnees;
  int64_t FPosition = 0;
};

// A read-only stream over bytes that outlive it (embedded resources).
class TCustomMemoryStream : public TStream {
 public:
  explicit TCustomMemoryStream(std::string_view aOctets = {}) : FOctets(aOctets) {}
  int64_t Read(void* aTampon, int64_t aNombre) override;
  int64_t Write(const void* aTampon, int64_t aNombre) override;
  int64_t Seek(int64_t aDecalage, TypeOrigineFlux aOrigine) override;
  int64_t Size() override { return static_cast<int64_t>(FOctets.size()); }
  void SetSize(int64_t aTaille) override;

  const char* Memory() const { return FOctets.data(); }
  std::string_view Octets() const { return FOctets; }

 protected:
  void SetOctets(std::string_view aOctets) {
    FOctets = aOctets;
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
  TFileStream(const std::string& aNomFichier, TypeOuvertureFichier aOuverture,
              TypePartageFichier aPartage = TypePartageFichier::Libre);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  int64_t Read(void* aTampon, int64_t aNombre) override;
  int64_t Write(const void* aTampon, int64_t aNombre) override;
  int64_t Seek(int64_t aDecalage, TypeOrigineFlux aOrigine) override;
  void SetSize(int64_t aTaille) override;

  const std::string& NomFichier() const { return FNomFichier; }

 private:
  std::string FNomFichier;
  TFichier FFichier;
};

}  // namespace calvane
