#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "foundation/texte/Format.h"
#include "foundation/texte/Ressources.h"

namespace calvane {

// Where the program's texts are loaded: resource strings go through the
// translation dictionary (ChargerChaineRessource), and the lookups below read
// the language's resource module in place of the program's own tables, as the
// language switching attaches it.

// Loads the resource module of the default language (the ".lng" file's
// "Defaut"), then answers the resource module attached to the program module
// of that file; 0 when none, or on any error.
TypeModule LoadResourceModuleModifiee(const std::string& ANomFichierModule);

// The string of that identifier from the first module of the program (in module
// order) whose resources hold it, at most 1024 UTF-16 code units; empty when none.
std::string LoadStrModifiee(int32_t AIdentifiant);

// The same string formatted with the arguments.
std::string FmtLoadStrModifiee(int32_t AIdentifiant,
                               std::initializer_list<TArgumentFormat> AArguments);

// Start-up step: the dictionary follows the language changes and the resource
// module of the default language is attached.
void DemarrerHooksTraduction();

}  // namespace calvane
