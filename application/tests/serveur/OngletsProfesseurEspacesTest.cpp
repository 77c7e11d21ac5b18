// The tabs a teacher's login to the teachers' space leaves him, through the listener.

#include "application/tests/serveur/EspacesServeurHttpEssai.h"

namespace calvane::espaces_essai {
namespace {

// The demonstration's teacher, who grades maths in 4A and no third-year class, logs in to the
// teachers' space through the listener: the exam sheet, which lists third-year classes only,
// is switched off, and comes back once he grades a third-year class; his grade entry stays.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeachersLoginSwitchesOffTheTabsWithoutAClassOfHis) {
  const auto connexion = [&] {
    return ReponseConnexion("professeur.html", "jean.dupont", "jean.dupontDemo3");
  };
  const boost::json::object sansTroisieme = connexion();
  EXPECT_TRUE(OngletInactif(sansTroisieme, TypeGenreOngletInternet::Onglet_FicheBrevet))
      << boost::json::serialize(sansTroisieme);
  EXPECT_FALSE(OngletInactif(sansTroisieme, TypeGenreOngletInternet::Onglet_Saisie_Notes));

  ServiceDansNouvelleClasse("DUPONT", "3A", NiveauTroisieme());
  const boost::json::object avecTroisieme = connexion();
  EXPECT_FALSE(OngletInactif(avecTroisieme, TypeGenreOngletInternet::Onglet_FicheBrevet))
      << boost::json::serialize(avecTroisieme);
  EXPECT_FALSE(OngletInactif(avecTroisieme, TypeGenreOngletInternet::Onglet_Saisie_Notes));
}

}  // namespace
}  // namespace calvane::espaces_essai
