#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/texte/Ressources.h"

namespace calvane {

// A resource string of the code: the name under which translations find it
// ("Unite_SNom"), its identifier in the program's string table and its French
// text. Units declare theirs as constants and load them with ChaineRessource.
struct TChaineRessource {
  std::string_view Nom;
  int32_t Identifiant = 0;
  std::string_view Valeur;
};

// The text in the current language, through the translation dictionary or the
// module's string table (ChargerChaineRessource); the French text when neither
// knows the string (its unit's declarations not yet made).
std::string ChaineRessource(const TChaineRessource& AChaine,
                            TypeModule AModule = TRessources::ModulePrincipal());

// Adds the strings' declarations to the module's "DRC" resource, which gives
// its string table and lets the dictionary bind translations to the names.
// Declaring a string again changes nothing; an identifier already declared
// under another name raises Exception. Called by each unit's registration on
// the main thread at start-up, before the dictionary is created. The module's
// declarations are read as Windows-1252 unless they start with a byte order
// mark; those added here are plain ASCII.
void DeclarerChainesRessources(std::span<const TChaineRessource> AChaines,
                               TypeModule AModule = TRessources::ModulePrincipal());

// The "DRC" text that declares the strings (values escaped to ASCII).
std::string DeclarationsDrc(std::span<const TChaineRessource> AChaines);

}  // namespace calvane
