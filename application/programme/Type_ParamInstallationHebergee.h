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

// What a hosted installation asks of the server program: install or remove its service, and
// where its remote administration listens.
struct TypeParamInstallationHebergee {
  struct {
    TypeGenreActionInstallationHebergee Action = GAIH_Aucune;
    std::string GUID;
  } ConfigInstallationServiceNT;
  struct {
    std::string AdresseEcoute;
    std::string PortEcoute;
  } ConfigAdministrationDistance;

  friend bool operator==(const TypeParamInstallationHebergee& AGauche,
                         const TypeParamInstallationHebergee& ADroite) {
    return AGauche.ConfigInstallationServiceNT.Action ==
               ADroite.ConfigInstallationServiceNT.Action &&
           AGauche.ConfigInstallationServiceNT.GUID == ADroite.ConfigInstallationServiceNT.GUID &&
           AGauche.ConfigAdministrationDistance.AdresseEcoute ==
               ADroite.ConfigAdministrationDistance.AdresseEcoute &&
           AGauche.ConfigAdministrationDistance.PortEcoute ==
               ADroite.ConfigAdministrationDistance.PortEcoute;
  }
};

// The "CIHB1" text form, one command-line word: five items, each followed by ";" (the marker,
// the action's name, the GUID, the listening address and port), a ";" or "\" inside an item
// preceded by "\".
class TypeParamInstallationHebergeeH {
 public:
  TypeParamInstallationHebergeeH() = delete;
  static std::string EnTexte(const TypeParamInstallationHebergee& AParam);
  // Raises "Paramètre incorrect" when the text is not five items, the marker differs or the
  // action is not one of the three names; "Chaîne de caractères tronquée" when it ends inside
  // an item.
  static TypeParamInstallationHebergee DepuisTexte(std::string_view ATexte);
};

// "GAIH_Aucune", "GAIH_Installation" or "GAIH_Desinstallation".
std::string_view NomActionInstallationHebergee(TypeGenreActionInstallationHebergee AAction);

}  // namespace calvane
