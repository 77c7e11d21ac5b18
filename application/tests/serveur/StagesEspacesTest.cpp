// The web spaces published by the server program, reached through its listener: the teacher's
// internships.

#include "application/tests/serveur/EspacesServeurHttpEssai.h"

namespace calvane::espaces_essai {
namespace {

// The demonstration base with class 3B, whose only pupil has an internship of last year.
class StagesEspacesTest : public EspacesApplicationServeurHttp {
 protected:
  StagesEspacesTest() {
    FBaseDemo = true;
    FOptionsDonnees = {"--base-demo-stage-historique"};
  }
};

// The names of the classes a tab of the teacher's lists offers.
std::vector<std::string> ClassesDeLOnglet(const boost::json::object& AParametres,
                                          TypeGenreOngletInternet AOnglet) {
  std::vector<std::string> noms;
  for (const auto& onglet : AParametres.at("Ressource").at("Ressource").at("Onglet").as_array()) {
    if (onglet.at("G").as_int64() != NumeroOnglet(AOnglet)) continue;
    const boost::json::value* classes = onglet.as_object().if_contains("Classe");
    if (classes && classes->is_array())
      for (const auto& classe : classes->as_array()) noms.emplace_back(classe.at("L").as_string());
  }
  return noms;
}

// DUPONT may see every pupil's internship; the internship tab offers 4A, where Léa has an
// internship of this year's session, and not 3B, whose pupil's only internship is of last year
// and which the tab would list without a pupil.
TEST_F(StagesEspacesTest, TheInternshipTabOffersNoClassWhoseInternshipsAreAllOfPastYears) {
  boost::json::object parametres;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    parametres = SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
  });
  ASSERT_FALSE(parametres.empty());
  const std::string base = boost::json::serialize(parametres.at("Ressource").at("Ressource"));
  ASSERT_NE(base.find("\"3B\""), std::string::npos) << base;
  EXPECT_EQ(
      ClassesDeLOnglet(parametres, TypeGenreOngletInternet::Onglet_Saisie_AppreciationDeFinDeStage),
      (std::vector<std::string>{"4A"}))
      << base;
}

}  // namespace
}  // namespace calvane::espaces_essai
