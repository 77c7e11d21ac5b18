#pragma once

#include <functional>
#include <string>

#include "shared/systeme/Type_ParamConfigAdminWindows.h"

namespace calvane {

// What the start-up check of the data folder needs from outside, replaceable in tests.
struct TypeActionsDroitsDossierDonnees {
  // Whether this account may really write in the folder (a file is made and removed).
  std::function<bool(const std::string& ADossier)> PeutEcrire;
  // The question to the user: true for yes.
  std::function<bool(const std::string& AQuestion)> Demander;
  // Runs the Windows-settings mode of the program on the request and waits for its end.
  std::function<void(const TypeParamConfigAdminWindows& AParam)> LancerConfigAdminWindows;
};

// The real actions: the write test of TFile, the question through the message stack while a
// plain skin manager is registered, the program itself started in its Windows-settings mode.
TypeActionsDroitsDossierDonnees ActionsDroitsDossierDonnees();

// Ends on a folder this account may write in; asks, when it may not, whether the
// Windows-settings mode should make the folder the account's own, and raises "Droits
// insuffisants" when writing is still refused.
void VerifierDroitsDossierDonnees(const std::string& ADossier,
                                  const TypeActionsDroitsDossierDonnees& AActions);

}  // namespace calvane
