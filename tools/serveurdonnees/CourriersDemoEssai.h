#pragma once

// Letter templates and a sent letter of the demonstration base whose files are kept in a folder of
// the stand-in, for the server's reads of their files through its data server.

#include <string>

namespace calvane {

class TBaseXiMrv;

// Declares ADossier as the root folder of the templates' files (sub-folder "LettresTypes") and of
// the sent letters' (sub-folder "LettresEnvoyees"), and adds:
// - "Convocation des familles", its file "RESP_Convocation.COU" written there, and "Relance des
//   familles", its file "RESP_Relance.COU" missing; both rows start with FichierPresent false, so
//   that a successful read shows;
// - the letter sent from the first one to the family of the first pupil, its file
//   "Convocation_1.pdf" written there.
void AjouterCourriersDemo(TBaseXiMrv& ABase, const std::string& ADossier);

}  // namespace calvane
