#pragma once

// Two letter templates of the demonstration base whose model files are kept in a folder of the
// stand-in, for the server's reads of a template's file through its data server.

#include <string>

namespace calvane {

class TBaseXiMrv;

// Declares ADossier as the root folder of the templates' files (sub-folder "LettresTypes") and
// adds "Convocation des familles", its file "RESP_Convocation.COU" written there, and "Relance
// des familles", its file "RESP_Relance.COU" missing. Both rows start with FichierPresent false,
// so that a successful read shows.
void AjouterLettresTypesDemo(TBaseXiMrv& ABase, const std::string& ADossier);

}  // namespace calvane
