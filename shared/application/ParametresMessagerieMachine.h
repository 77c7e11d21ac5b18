#pragma once

#include <string>

#include "shared/application/InformationApplication.h"

namespace calvane {

// The school's mail settings are the machine's: the administration program edits them on its
// mail page and every web server of the machine sends its mails with them. They live in the
// file "Config.xcfg" of the folder "Commun" in the products' common data folder, open to the
// account alone (the login and password are kept enciphered).
std::string FichierParametresMessagerieMachine(IInformationApplication& AInformation);

// Selects that file for the mail settings' storage. AAncienFichier: the file in which this
// program kept its own copy before; while the machine's file holds no settings, those are read
// from it and carried over, and the old file is left as it was. A folder that cannot be made
// makes the saves fail with the message that names it.
void SelectionnerParametresMessagerieMachine(IInformationApplication& AInformation,
                                             const std::string& AAncienFichier);

// The storage back to the key store of the current user.
void LibererParametresMessagerieMachine();

}  // namespace calvane
