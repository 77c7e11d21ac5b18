#pragma once

// Writing a network base: its whole image into a stream or under another
// name, the deletion of its files, and the names of the files that hold the
// parameters of its users.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/basestockee/RuzBase.h"

namespace calvane {

// The file of one user's parameters next to the base: the base's folder, its
// name without extension, "UTILISATEURS", then "%.2X_%.8X_%.2X.<AExtension>"
// of the three values. A file under the older name (without the third
// value) is renamed to it first; a failed rename is ignored.
std::string FichierParametresUtilisateur(const std::string& ANomBase, uint8_t AValeur1,
                                         int32_t AValeur2, uint8_t AValeur3,
                                         const std::string& AExtension = "util");

// Writes the whole image of the base (head, then every datum) through the
// program's default base-file formatter into AFlux. The base is in its
// writing state meanwhile. Errors are collected under "Erreur écriture base"
// and raised as EExceptionEcritureFichier. The data named in ASansDonnees
// are left out of the image.
void EcrireImageBase(TRuzBase& ABase, TStream& AFlux,
                     const std::vector<std::string>& ASansDonnees = {});

// Writes the image of the base into a new file ANomFichier. Answers the
// error, empty on success: the base's own file is refused, so is a target
// whose disk is not ready; with AEcraser an existing file of that name is
// replaced. A write that does not complete leaves no file behind.
std::string EnregistrerSous(TRuzBase& ABase, const std::string& ANomFichier, bool AEcraser);

// Deletes the base file and the files of its users' folder; true when the
// base file is gone (or was absent). Failures on the users' files are ignored.
bool SupprimerFichiersBase(const std::string& ANomBase);

// Declares the texts of the writing of bases.
void EnregistrerRuzBaseEcriture();

}  // namespace calvane
