// What a web session keeps for its whole length, as the browser receives it through the listener:
// sent once, and sent again once the base's tables it comes from change.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "application/tests/serveur/EspacesServeurHttpEssai.h"

namespace calvane::espaces_essai {
namespace {

bool AvecAutorisations(const boost::json::object& AReponse) {
  const boost::json::value* signature = AReponse.if_contains("_Signature_");
  return signature && signature->is_object() && signature->as_object().contains("autorisations");
}

// The teacher's rights ride on his replies once; when the school changes his profile, his next
// reply carries them again.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeachersRightsAreSentAgainOnceHisProfileChanges) {
  auto& profs = TableDeBase<TXiProfesseur>(*FBaseServeur);
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBaseServeur);
  uint32_t profil = 0;
  for (uint32_t prof : profs)
    if (profs.Donnees(prof).Nom == "DUPONT") profil = profs.Donnees(prof).NumeroAutorisation;
  ASSERT_TRUE(profils.ArticleExiste(profil));
  boost::json::object premiere, deuxieme, apresChangement;
  TClientEssai navigateur;
  const auto emploiDuTemps = [&] {
    return AppelerRacine(
        navigateur, "PageEmploiDuTemps",
        SigneeEleve(TypeGenreOngletInternet::Onglet_EmploiDuTemps, boost::json::object()));
  };
  AvecNavigateur([&] {
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    premiere = emploiDuTemps();
    deuxieme = emploiDuTemps();
  });
  // On the main thread, between two calls of the same session.
  TypeAutorisationProfesseur ligne = profils.Donnees(profil);
  ligne.AutInternet.AutGestionSemaine.RechercherCreneauLibre =
      !ligne.AutInternet.AutGestionSemaine.RechercherCreneauLibre;
  profils.Modifier(profil, ligne);
  AvecNavigateur([&] { apresChangement = emploiDuTemps(); });
  ASSERT_TRUE(premiere.contains("donnees")) << boost::json::serialize(premiere);
  EXPECT_FALSE(AvecAutorisations(deuxieme)) << boost::json::serialize(deuxieme);
  EXPECT_TRUE(AvecAutorisations(apresChangement)) << boost::json::serialize(apresChangement);
}

}  // namespace
}  // namespace calvane::espaces_essai
