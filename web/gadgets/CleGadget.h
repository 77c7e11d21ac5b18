#pragma once

#include <string>

namespace calvane {

// The gadget key: 16 hexadecimal digits that encipher the parameters written into a gadget
// package and decipher the requests of the installed gadgets.
bool EstCleGadgetValide(const std::string& ACle);

// The key of this installation. A valid key set by the operator wins. Otherwise the key kept in
// ANomFichierCle (owner-only file), drawn at random and written there the first time, so that
// every installation has its own key and no published one lets anyone forge a pupil's calls.
// Raises when no key can be kept.
std::string CleGadgetInstallation(const std::string& AReglageOperateur,
                                  const std::string& ANomFichierCle);

}  // namespace calvane
