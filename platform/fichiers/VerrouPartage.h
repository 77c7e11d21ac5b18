#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/erreurs/Exception.h"

namespace calvane {

// Another opener of the file holds it in a conflicting mode.
class ErreurPartage : public EErreurPlateforme {
 public:
  using EErreurPlateforme::EErreurPlateforme;
};

// What the opener does with the file and what it lets others do meanwhile.
enum class TypeAccesFichier : uint8_t { Lecture, LectureEcriture };
enum class TypePartageAutorise : uint8_t { LectureEtEcriture, Lecture, Rien };

// The share mode of an open file, kept between processes (and between opens of
// one process) with open-file-description byte-range locks placed beyond any
// data: every opener holds a shared lock on one byte, writers on a second,
// openers that refuse writers on a third, an exclusive opener an exclusive
// lock on the first. A conflict fails at once, never waits. The file's content
// is untouched. Released when the object is destroyed.
class TVerrouPartage {
 public:
  // Raises ErreurPartage on a conflict, std::system_error when the file
  // cannot be opened.
  TVerrouPartage(const std::string& ANomFichier, TypeAccesFichier AAcces,
                 TypePartageAutorise APartage);
  ~TVerrouPartage();
  TVerrouPartage(const TVerrouPartage&) = delete;
  TVerrouPartage& operator=(const TVerrouPartage&) = delete;

  // Whether the file still answers through the held handle (a vanished share
  // does not).
  bool EstAccessible() const;
  // Forces the file's written bytes to the disk; false when the system refuses.
  bool Synchroniser();

 private:
  int FDescripteur = -1;
};

}  // namespace calvane
