#pragma once

#include <cstdint>
#include <vector>

namespace calvane {

// A byte stream with a position: what formatters write to and read from.
// Positions and sizes are in bytes; a position may lie past the end, where a
// write first extends the stream with zeros.
class TFlux {
 public:
  virtual ~TFlux() = default;

  // Reads at most `n` bytes; answers how many were read (fewer at the end).
  virtual int64_t Lire(void* tampon, int64_t n) = 0;
  // Writes `n` bytes; answers how many were written.
  virtual int64_t Ecrire(const void* tampon, int64_t n) = 0;
  virtual int64_t GetPosition() const = 0;
  virtual void SetPosition(int64_t position) = 0;
  virtual int64_t GetTaille() const = 0;
  virtual void SetTaille(int64_t taille) = 0;

  // Bytes between the position and the end (0 past the end).
  int64_t Restant() const;

  // Exactly `n` bytes or EReadError "Erreur de lecture du flux".
  void LireTout(void* tampon, int64_t n);
  // Exactly `n` bytes or EWriteError "Erreur d'écriture dans le flux".
  void EcrireTout(const void* tampon, int64_t n);
  // Copies `n` bytes of `source` from its position into this stream; with
  // n == 0, the whole of `source` from its beginning. Answers the count copied;
  // a short source or destination raises as LireTout / EcrireTout do.
  int64_t CopierDepuis(TFlux& source, int64_t n);
};

// A stream held in memory.
class TFluxMemoire : public TFlux {
 public:
  TFluxMemoire() = default;
  explicit TFluxMemoire(std::vector<uint8_t> octets) : FOctets(std::move(octets)) {}

  int64_t Lire(void* tampon, int64_t n) override;
  int64_t Ecrire(const void* tampon, int64_t n) override;
  int64_t GetPosition() const override { return FPosition; }
  void SetPosition(int64_t position) override { FPosition = position < 0 ? 0 : position; }
  int64_t GetTaille() const override { return static_cast<int64_t>(FOctets.size()); }
  void SetTaille(int64_t taille) override;

  // Empties the stream and puts the position back at 0; the memory is kept.
  void Vider();
  const std::vector<uint8_t>& Octets() const { return FOctets; }

 private:
  std::vector<uint8_t> FOctets;
  int64_t FPosition = 0;
};

}  // namespace calvane
