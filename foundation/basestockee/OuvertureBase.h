#pragma once

#include <cstdint>
#include <string>

#include "foundation/objet/Interface.h"
#include "foundation/serialisation/Version.h"
#include "foundation/basestockee/VerificationArticles.h"

namespace calvane {

// Choices of the opening of a base that a held key decided on a desktop
// (Shift: run the repair patches as after a conversion). On a server they
// are settings, off unless the configuration turns them on.
struct TReglagesOuvertureBase {
  bool ForcerConversion = false;
};

// What the program's configuration sets for every base made from then on:
// the choices that held keys made on a desktop, off unless turned on.
struct TReglagesBasesProgramme {
  TReglagesOuvertureBase Ouverture;
  TReglagesVerificationFinLecture VerificationFinLecture;
};
const TReglagesBasesProgramme& ReglagesBasesProgramme();
void DefinirReglagesBasesProgramme(const TReglagesBasesProgramme& AReglages);

// True when the repair patches of a conversion run on this opening.
inline bool ForcerConversion(bool AForcageAutorise, const TReglagesOuvertureBase& AReglages) {
  return AForcageAutorise && AReglages.ForcerConversion;
}

// What the progress of an opening shows: "Lecture de la base %s" with the
// base's path, or, for a file of an older version than the program's (first
// three numbers) or a forced conversion, "Conversion de la base de %s en %s"
// with both versions.
std::string TexteProgressionOuverture(const std::string& ANomBase,
                                      const TypeVersion& AVersionFichier,
                                      const TypeVersion& AVersionProgramme, bool AConversionForcee);

// -1 with "Lecture de base ultérieure impossible" for a file (version code 1)
// whose first three version numbers exceed the program's; 0 otherwise.
int32_t AccepterFichier(int32_t ACode, const TypeVersion& AVersionFichier,
                        const TypeVersion& AVersionProgramme, std::string& AErreur);

// The refusal of a base file from its version code (LireVersionFichier) and
// versions; empty when the file may be opened. Raises nothing.
std::string ErreurVersionFichier(int32_t ACode, const TypeVersion& AVersionFichier,
                                 const TypeVersion& AVersionProgramme);

// ErreurVersionFichier raised as EExceptionRuz when not empty.
void VerifierVersionFichier(int32_t ACode, const TypeVersion& AVersionFichier,
                            const TypeVersion& AVersionProgramme);

// Declares the texts of the opening.
void EnregistrerOuvertureBase();

}  // namespace calvane
