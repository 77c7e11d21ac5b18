#include "shared/systeme/Type_ParamConfigAdminWindows.h"

#include <array>
#include <charconv>

#include "foundation/texte/Chaine.h"
#include "foundation/texte/Format.h"

namespace calvane {

namespace {

constexpr std::array<std::string_view, 7> KNomsActions = {
    "GASW_Aucune",
    "GASW_Creation",
    "GASW_CreationDemarrage",
    "GASW_Suppression",
    "GASW_SuppressionServicesWindowsQuelm",
    "GASW_Demarrage",
    "GASW_Arret",
};

[[noreturn]] void ParametreIncorrect() {
  throw Exception("Paramètre incorrect");
}

template <class T>
T Nombre(std::string_view ATexte, int ABase) {
  T valeur{};
  const auto [fin, erreur] =
      std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), valeur, ABase);
  if (ATexte.empty() || erreur != std::errc() || fin != ATexte.data() + ATexte.size())
    ParametreIncorrect();
  return valeur;
}

}  // namespace

std::string TypeParamConfigAdminWindowsH::EnTexte(const TypeParamConfigAdminWindows& AParam) {
  const auto& service = AParam.ServiceWindows;
  const std::vector<std::string> elements = {
      "CAW1",
      AParam.ModeSilencieux ? "-1" : "0",
      Formater("%.2x", {uint32_t{AParam.Affichages.Octets()[0]}}),
      AParam.Titre,
      AParam.DossierConfig,
      AParam.UrlAReserver,
      AParam.FiltreReservations,
      std::to_string(AParam.InfoProxyHttp.GenreConfig),
      AParam.InfoProxyHttp.ServeurProxy,
      AParam.InfoProxyHttp.PasDeProxyPour,
      std::string(KNomsActions.at(service.Action)),
      service.NomApplication,
      service.Identifiant,
      service.Titre,
      service.Description,
      service.Executable,
      service.LigneDeCommande,
      service.Groupe,
      service.CritereTitre,
      ConcatenerAvecEchappement(service.Dependances, U';', U'\\'),
  };
  return ConcatenerAvecEchappement(elements, U';', U'\\');
}

TypeParamConfigAdminWindows TypeParamConfigAdminWindowsH::DepuisTexte(std::string_view ATexte) {
  const std::vector<std::string> e = DecouperAvecEchappement(ATexte, U';', U'\\');
  if (e.size() != 20 || e[0] != "CAW1") ParametreIncorrect();
  TypeParamConfigAdminWindows param;
  param.ModeSilencieux = Nombre<int32_t>(e[1], 10) != 0;
  const auto affichages = Nombre<uint32_t>(e[2], 16);
  if (affichages > 7) ParametreIncorrect();
  const uint8_t octet = static_cast<uint8_t>(affichages);
  param.Affichages =
      TypeAffichagesConfigAdminWindows::DepuisOctets(std::span<const uint8_t, 1>(&octet, 1));
  param.Titre = e[3];
  param.DossierConfig = e[4];
  param.UrlAReserver = e[5];
  param.FiltreReservations = e[6];
  param.InfoProxyHttp.GenreConfig = Nombre<uint32_t>(e[7], 10);
  param.InfoProxyHttp.ServeurProxy = e[8];
  param.InfoProxyHttp.PasDeProxyPour = e[9];
  auto& service = param.ServiceWindows;
  size_t action = 0;
  while (action < KNomsActions.size() && KNomsActions[action] != e[10]) ++action;
  if (action == KNomsActions.size()) ParametreIncorrect();
  service.Action = static_cast<TypeGenreActionServiceWindows>(action);
  service.NomApplication = e[11];
  service.Identifiant = e[12];
  service.Titre = e[13];
  service.Description = e[14];
  service.Executable = e[15];
  service.LigneDeCommande = e[16];
  service.Groupe = e[17];
  service.CritereTitre = e[18];
  service.Dependances = DecouperAvecEchappement(e[19], U';', U'\\');
  return param;
}

std::string Libelle(std::string_view ATexte) {
  return Formater("%s :", {ATexte});
}

}  // namespace calvane
