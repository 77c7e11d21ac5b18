// The competences tab of a school-life officer's login, through the listener.

#include "application/tests/serveur/EspacesServeurHttpEssai.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"

namespace calvane::espaces_essai {
namespace {

// The pillars the login's description lists on the competences tab: label, "AvecService" and
// the labels of their classes; empty when the description has no such tab.
std::vector<std::tuple<std::string, bool, std::vector<std::string>>> PiliersDecrits(
    const boost::json::object& AAuthentification) {
  std::vector<std::tuple<std::string, bool, std::vector<std::string>>> piliers;
  const boost::json::value* onglets =
      AAuthentification.at("Ressource").at("Ressource").as_object().if_contains("Onglet");
  if (!onglets) return piliers;
  for (const boost::json::value& onglet : onglets->as_array()) {
    if (onglet.at("G") !=
        static_cast<int64_t>(NumeroOnglet(TypeGenreOngletInternet::Onglet_Competences_Releve)))
      continue;
    for (const boost::json::value& pilier : onglet.at("Pilier").as_array()) {
      std::vector<std::string> classes;
      for (const boost::json::value& classe : pilier.at("Classe").as_array())
        classes.emplace_back(classe.at("L").as_string());
      piliers.emplace_back(std::string(pilier.at("L").as_string()),
                           pilier.at("AvecService").as_bool(), std::move(classes));
    }
  }
  return piliers;
}

// The demonstration's school-life officer follows 4A, whose pupils work on the maths pillar,
// and her profile opens that pillar: her login lists it with 4A on the competences tab, which
// stays. Once her profile no longer opens it, no pillar is listed and the tab is switched off.
TEST_F(EspacesApplicationServeurHttpBaseDemo, AStaffLoginListsThePillarsHerRightsOpen) {
  using O = TypeGenreOngletInternet;
  const auto connexion = [&] {
    return ReponseConnexion("viescolaire.html", "claire.martin", "claire.martinDemo4");
  };
  const boost::json::object avecPilier = connexion();
  using P = std::tuple<std::string, bool, std::vector<std::string>>;
  EXPECT_EQ(
      PiliersDecrits(avecPilier),
      (std::vector<P>{
          {"Les principaux éléments de mathématiques et la culture scientifique", false, {"4A"}}}))
      << boost::json::serialize(avecPilier);
  EXPECT_FALSE(OngletInactif(avecPilier, O::Onglet_Competences_Releve))
      << boost::json::serialize(avecPilier);

  auto& profils = TableDeBase<TXiAutorisationPersonnel>(*FBaseServeur);
  for (const uint32_t numero : profils) {
    TypeAutorisationPersonnel profil = profils.Donnees(numero);
    profil.Autorisations[MCP_Trv].AutCompetence.AccesPilier3 = false;
    profils.Modifier(numero, profil);
  }
  const boost::json::object sansPilier = connexion();
  EXPECT_TRUE(PiliersDecrits(sansPilier).empty()) << boost::json::serialize(sansPilier);
  EXPECT_TRUE(OngletInactif(sansPilier, O::Onglet_Competences_Releve))
      << boost::json::serialize(sansPilier);
}

}  // namespace
}  // namespace calvane::espaces_essai
