#pragma once

#include <cstdint>
#include <string>

#include "shared/application/InformationApplication.h"

namespace calvane {

// Where an application keeps its files, by root kind and level.
enum TypeRacineRepertoire : uint8_t {
  RR_DonneesCommunes,     // the machine-wide application data
  RR_DonneesUtilisateur,  // the user's application data
  RR_Temporaire,          // the temporary folder
};

// Options of RepertoireApplication.
inline constexpr uint32_t KRepertoireCree = 1;        // the folder is created with its parents
inline constexpr uint32_t KRepertoireAvecLangue = 2;  // the language code is appended

// The two data roots of the process.
struct TypeRacinesDonnees {
  std::string Commune;
  std::string Utilisateur;
};

// The key of the machine's registry root whose values "CSIDL_COMMON_APPDATA" and
// "CSIDL_APPDATA" move the two data roots.
inline constexpr const char* KCleSurchargeRepertoires =
    "SOFTWARE\\Quelm Sorbalint\\SurchargeRepertoiresWindows";

// The roots: the override values of the machine's registry root when present (a store that
// cannot be read overrides nothing), else the program data and application data folders.
TypeRacinesDonnees LireRacinesDonnees();

// The folder of an application, ending with "/":
//   the root of the kind, then "QuelmSorbalint"; from level 1 the product name; from level 2
//   the application folder (the kind folder when empty); at level 3 "TOUTES VERSIONS"; at
//   level 4 "VERSION <major>-<minor> (<version label>)"; then, with KRepertoireAvecLangue, the
//   language code in upper case; then the extra name when given.
// Without a root (an empty one), the folder of the executable stands for all of it before the
// options. With KRepertoireCree the folder is created.
std::string RepertoireApplication(IInformationApplication& AInformation,
                                  const TypeRacinesDonnees& ARacines, TypeRacineRepertoire ARacine,
                                  int32_t ANiveau, uint32_t AOptions,
                                  const std::string& ANomSupplementaire = {},
                                  const std::string& ADossierApplication = {});

// "VERSION 3-14 (2014)" for the version 3.14.x labelled "2014".
std::string NomRepertoireVersion(const TypeVersion& AVersion, const std::string& ALibelle);

}  // namespace calvane
