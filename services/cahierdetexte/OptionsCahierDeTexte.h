#pragma once

// What the homework-book services read of the program that runs them: two product options and
// the file name of a loaded base. The application answers; it registers its answer at start-up.
// Main thread only.

#include <memory>
#include <string>

namespace calvane {

class TRuzBase;

class IOptionsCahierDeTexte {
 public:
  virtual ~IOptionsCahierDeTexte() = default;

  // The automatic attachment writes its trace file.
  virtual bool TraceRattachementsCDTsAuto() const = 0;
  // Homework is kept in progressions too.
  virtual bool ActiverLaGestionDesTAFsDansLesProgressions() const = 0;
  // The base's file name without folder nor extension; empty for a base the list does not know.
  virtual std::string NomFichierDeBase(const TRuzBase& ABase) const = 0;
};

void EnregistrerOptionsCahierDeTexte(std::unique_ptr<IOptionsCahierDeTexte> AOptions);
// Null before a registration: both options off, no file name.
const IOptionsCahierDeTexte* OptionsCahierDeTexte();

}  // namespace calvane
