#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calvane {

// Handle of a module: the program itself, or a resource module loaded beside it
// (a language's texts). 0 is no module.
using TypeModule = uintptr_t;

// The resources of the modules of the process: raw-data resources by name (such
// as "CHAINES" and "DRC") and string tables by identifier. The program's own
// resources are compiled into it from files of the repository and added at
// start-up by its generated registration function.
//
// Modules are set up on the main thread at start-up; lookups may come from any
// thread afterwards.
class TRessources {
 public:
  TRessources() = delete;

  // The program itself; always the first of the module list.
  static TypeModule ModulePrincipal();
  // Every module of code, in load order, the program first; modules loaded for
  // their resources only are not listed.
  static std::vector<TypeModule> Modules();
  // Adds a module and answers its handle.
  static TypeModule AjouterModule(const std::string& AChemin, bool ARessourcesSeulement = false);
  // Forgets a module and its resources (not the program).
  static void RetirerModule(TypeModule AModule);
  static bool ModuleExiste(TypeModule AModule);
  static std::string CheminModule(TypeModule AModule);

  // The module whose resources stand for AModule's (a language module attached to
  // it); AModule itself when none is attached. 0 detaches.
  static void AttacherModuleDeRessources(TypeModule AModule, TypeModule AModuleRessources);
  static TypeModule ModuleDeRessources(TypeModule AModule);

  // Raw-data resources; names are compared without regard to ASCII case. The bytes
  // are copied unless AStatique says that they live as long as the program.
  static void AjouterDonneesBrutes(TypeModule AModule, std::string_view ANom,
                                   std::string_view AOctets, bool AStatique = false);
  static std::optional<std::string_view> DonneesBrutes(TypeModule AModule, std::string_view ANom);

  // String tables. A module that has no entry of its own takes its string table
  // from its "DRC" resource (the declaration of its resource strings).
  static void AjouterChaine(TypeModule AModule, int32_t AIdentifiant, std::string ATexte);
  static std::optional<std::string> Chaine(TypeModule AModule, int32_t AIdentifiant);
};

// One resource string declared by a "DRC" text: its name, identifier and value.
struct TypeDeclarationRessource {
  std::string Nom;
  int32_t Identifiant = 0;
  std::string Valeur;
};

// Reads the bytes of a "DRC" text: Windows-1252 unless a byte order mark says otherwise.
std::string TexteDeclarationsRessources(std::string_view AOctets);

// Every "#define NAME ID" line of the text (the identifier: the number of up to 5
// characters after the space), in text order, with the value that the string table
// declares for the name (a tab, the name, a comma and a tab, then the value between
// double quotes, optionally after L, with the escapes \r \n \t \xHHHH and a backslash
// taking any other character literally); empty when not declared. Line breaks of
// the values come out as CR LF.
std::vector<TypeDeclarationRessource> AnalyserDeclarationsRessources(std::string_view ATexte);

}  // namespace calvane
