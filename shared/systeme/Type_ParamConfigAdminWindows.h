#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "shared/internet/SessionWinHttp.h"

namespace calvane {

enum TypeAffichageConfigAdminWindows : uint8_t { cawServeurHttp, cawProxyWinhttp, cawServices };
using TypeAffichagesConfigAdminWindows =
    TEnsemble<TypeAffichageConfigAdminWindows, cawServeurHttp, cawServices>;

enum TypeGenreActionServiceWindows : uint8_t {
  GASW_Aucune,
  GASW_Creation,
  GASW_CreationDemarrage,
  GASW_Suppression,
  GASW_SuppressionServicesWindowsQuelm,
  GASW_Demarrage,
  GASW_Arret,
};

struct TypeParamGestionServiceWindows {
  TypeGenreActionServiceWindows Action = GASW_Aucune;
  std::string NomApplication;
  std::string Identifiant;
  std::string Titre;
  std::string Description;
  std::string Executable;
  std::string LigneDeCommande;
  std::string Groupe;
  std::string CritereTitre;
  std::vector<std::string> Dependances;
  friend bool operator==(const TypeParamGestionServiceWindows&,
                         const TypeParamGestionServiceWindows&) = default;
};

// A change of system settings that needs administrator rights, described so that
// it can be handed, as one command-line word, to an elevated copy of the program.
struct TypeParamConfigAdminWindows {
  bool ModeSilencieux = false;
  TypeAffichagesConfigAdminWindows Affichages;
  std::string Titre;
  std::string DossierConfig;
  std::string UrlAReserver;
  std::string FiltreReservations;
  TypeInfoProxyHttp InfoProxyHttp;
  TypeParamGestionServiceWindows ServiceWindows;
  friend bool operator==(const TypeParamConfigAdminWindows&,
                         const TypeParamConfigAdminWindows&) = default;
};

// The "CAW1" text form: 20 items, each followed by ";", with ";" and "\" inside
// an item preceded by "\".
class TypeParamConfigAdminWindowsH {
 public:
  TypeParamConfigAdminWindowsH() = delete;
  static std::string EnTexte(const TypeParamConfigAdminWindows& AParam);
  // Raises "Paramètre incorrect" for a text that is not a CAW1 form, and
  // "Chaîne de caractères tronquée" for a truncated one.
  static TypeParamConfigAdminWindows DepuisTexte(std::string_view ATexte);
};

// The word that tells a program to apply a request given after it.
inline constexpr std::string_view KMotConfigAdminWindows = "CONFIG_ADMIN_WINDOWS";

// The text followed by " :".
std::string Libelle(std::string_view ATexte);

}  // namespace calvane
