#include "application/programme/Type_ParamInstallationHebergee.h"

#include <array>
#include <vector>

#include "foundation/erreurs/Exception.h"
#include "foundation/texte/Chaine.h"

namespace calvane {

namespace {

constexpr std::string_view KMarqueur = "CIHB1";
constexpr std::array<std::string_view, 3> KNomsActions = {"GAIH_Aucune", "GAIH_Installation",
                                                          "GAIH_Desinstallation"};

[[noreturn]] void ParametreIncorrect() {
  throw Exception("Paramètre incorrect");
}

}  // namespace

std::string_view NomActionInstallationHebergee(TypeGenreActionInstallationHebergee AAction) {
  return AAction < KNomsActions.size() ? KNomsActions[AAction] : std::string_view();
}

std::string TypeParamInstallationHebergeeH::EnTexte(const TypeParamInstallationHebergee& AParam) {
  return ConcatenerAvecEchappement(
      {std::string(KMarqueur),
       std::string(NomActionInstallationHebergee(AParam.ConfigInstallationServiceNT.Action)),
       AParam.ConfigInstallationServiceNT.GUID, AParam.ConfigAdministrationDistance.AdresseEcoute,
       AParam.ConfigAdministrationDistance.PortEcoute},
      U';', U'\\');
}

TypeParamInstallationHebergee TypeParamInstallationHebergeeH::DepuisTexte(std::string_view ATexte) {
  const std::vector<std::string> elements = DecouperAvecEchappement(ATexte, U';', U'\\');
  if (elements.size() != 5 || elements[0] != KMarqueur) ParametreIncorrect();
  TypeParamInstallationHebergee param;
  // An action outside the three names would otherwise become an arbitrary value.
  size_t action = 0;
  while (action < KNomsActions.size() && KNomsActions[action] != elements[1]) ++action;
  if (action == KNomsActions.size()) ParametreIncorrect();
  param.ConfigInstallationServiceNT.Action =
      static_cast<TypeGenreActionInstallationHebergee>(action);
  param.ConfigInstallationServiceNT.GUID = elements[2];
  param.ConfigAdministrationDistance.AdresseEcoute = elements[3];
  param.ConfigAdministrationDistance.PortEcoute = elements[4];
  return param;
}

}  // namespace calvane
