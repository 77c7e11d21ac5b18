#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "foundation/serialisation/InfoType.h"

namespace calvane {

// A file's bytes kept in memory, with what the replies that carry it say of it, found once
// each time the file is read.
struct TFichierEnMemoire {
  std::shared_ptr<const std::string> Octets;
  // The last write as DateFichier gives it.
  TDateTime Date = 0;
  // What the file was when it was read: a change of either reads it again.
  int64_t EcritureNs = 0;
  uint64_t Taille = 0;
};

// The files that a handler serves, read once and read again when their modification time or
// their size changes: a request costs one look at the file instead of opening and reading it.
// A file larger than TailleMaxFichier is not kept; beyond TailleMaxTotale bytes kept, the
// least recently read files are let go, as they are beyond 4,096 files. Main thread only.
class TCacheFichiersHttp {
 public:
  explicit TCacheFichiersHttp(uint64_t ATailleMaxFichier = 4 << 20,
                              uint64_t ATailleMaxTotale = 64 << 20);

  // The file as it is now. Null when it is not a regular file or cannot be read; AExiste then
  // tells whether it is a regular file all the same (too large to be kept, or unreadable).
  std::shared_ptr<const TFichierEnMemoire> Fichier(const std::string& ANomFichier, bool& AExiste);

  uint64_t TailleGardee() const { return FTailleGardee; }
  // How many times a file was read from disk (for tests).
  uint64_t Lectures() const { return FLectures; }

 private:
  struct TEntree {
    std::shared_ptr<const TFichierEnMemoire> Fichier;
    uint64_t Usage = 0;
  };
  void Liberer(uint64_t ATailleVoulue);

  uint64_t FTailleMaxFichier;
  uint64_t FTailleMaxTotale;
  uint64_t FTailleGardee = 0;
  uint64_t FUsage = 0;
  uint64_t FLectures = 0;
  std::unordered_map<std::string, TEntree> FFichiers;
};

}  // namespace calvane
