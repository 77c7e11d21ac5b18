#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace calvane {

enum TypeGenreActionInstallationHebergee : uint8_t {
  GAIH_Aucune,
  GAIH_Installation,
  GAIH_Desinstallation,
};

struct TypeConfigInstallationServiceNT {
  TypeGenreActionInstallationHebergee Action = GAIH_Aucune;
  std::string GUID;
};

struct TypeConfigAdministrationDistance {
  std::string AdresseEcoute;
  std::string PortEcoute;
};

bool operator==(const TypeConfigInstallationServiceNT&, const TypeConfigInstallationServiceNT&);
bool operator==(const TypeConfigAdministrationDistance&, const TypeConfigAdministrationDistance&);

// What the program started with INSTALLATION_HB is to do, carried as one command-line word:
// "CIHB1", the action's name, the GUID, the listening address and port, each followed by ";",
// with ";" and "\" inside a value preceded by "\".
struct TypeParamInstallationHebergee {
  TypeConfigInstallationServiceNT ConfigInstallationServiceNT;
  TypeConfigAdministrationDistance ConfigAdministrationDistance;

  std::string EnChaine() const;
  // Raises "Chaîne de caractères tronquée" for a text cut inside a value, "Paramètre incorrect"
  // for one that is not five values starting with "CIHB1" or names no known action.
  static TypeParamInstallationHebergee DepuisChaine(std::string_view ATexte);

  bool operator==(const TypeParamInstallationHebergee&) const = default;
};

// Whether the process runs with the rights of the system's administrator (root).
bool EstMembreAdministrateurs();

void EnregistrerType_ParamInstallationHebergee();

}  // namespace calvane
