// The web-space statistics: a user's row names a row of its space's table of users, a space
// without users refuses every number, the connection days are replaced whole, and a page row
// keeps the time of its date.

#include <gtest/gtest.h>

#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "services/internet/ServicesInternet.h"
#include "services/tests/relations/ServicesDecritsEssai.h"

namespace calvane {
namespace {

// Holds the two statistics services, one for users and one for pages. The tests write through them
// and compare the rows stored in the tables.
class StatsInternet : public essai::TServicesDecritsEssai {
 protected:
  StatsInternet() {
    FUtilisateurs = Service<TServiceStatsUtilisateurInternet>();
    FPages = Service<TServiceStatsPageInternet>();
  }

  TXiStatsUtilisateurInternet& Utilisateurs() {
    return FEssai.Table<TXiStatsUtilisateurInternet>();
  }
  // Gives every month its own value: Jours(1) runs from 1 to 12 and Jours(10) from 10 to 21. The
  // same month always differs between the two, so a single month left unreplaced would be noticed.
  static TypeTableauFixeDeDomaineJour Jours(uint8_t APremier) {
    TypeTableauFixeDeDomaineJour jours;
    for (int32_t mois = 0; mois < 12; ++mois)
      jours.SetValeur(mois, TypeDomaineJours{static_cast<uint8_t>(APremier + mois)});
    return jours;
  }

  TRef<TServiceStatsUtilisateurInternet> FUtilisateurs;
  TRef<TServiceStatsPageInternet> FPages;
};

TEST_F(StatsInternet, AUserRowNamesALiveRowOfItsSpacesTable) {
  const uint32_t eleve = FEssai.NouvelEleve("Léa");
  uint32_t ligne = 0;
  FUtilisateurs->Creer(Espace_Eleve, eleve, Jours(1), ligne);
  ASSERT_TRUE(Utilisateurs().ArticleExiste(ligne));
  EXPECT_EQ(Utilisateurs().Donnees(ligne).NumeroUtilisateur, eleve);
  EXPECT_EQ(Utilisateurs().Donnees(ligne).Espace, Espace_Eleve);
  // Creer is given no rank, so the row starts at 0.
  EXPECT_EQ(Utilisateurs().Donnees(ligne).RangUtilisateur, 0u);
  EXPECT_EQ(Utilisateurs().Donnees(ligne).Connexion.FValeurs, Jours(1).FValeurs);
}

TEST_F(StatsInternet, ASpaceWithoutUsersOrAMissingUserCreatesNothing) {
  const uint32_t eleve = FEssai.NouvelEleve("Léa");
  uint32_t ligne = 0;
  // The pupil exists, but this space has no table of users in which to look the number up, so it
  // gets the same message as a missing user. Mobile_Eleve below is refused in the same way.
  EXPECT_EQ(Message([&] { FUtilisateurs->Creer(Espace_Commun, eleve, Jours(1), ligne); }),
            "Article inexistant");
  EXPECT_EQ(Message([&] { FUtilisateurs->Creer(Mobile_Eleve, eleve, Jours(1), ligne); }),
            "Article inexistant");
  // This space does have users, but the number lies 50 past the pupil just created; the next case
  // tries 0.
  EXPECT_EQ(Message([&] { FUtilisateurs->Creer(Espace_Eleve, eleve + 50, Jours(1), ligne); }),
            "Article inexistant");
  EXPECT_EQ(Message([&] { FUtilisateurs->Creer(Espace_Eleve, 0, Jours(1), ligne); }),
            "Article inexistant");
  // Equal begin and end mean an empty table: none of the four refusals left a row.
  EXPECT_TRUE(Utilisateurs().ListeNumeros().begin() == Utilisateurs().ListeNumeros().end());
}

TEST_F(StatsInternet, TheConnectionDaysAreReplacedWhole) {
  uint32_t ligne = 0;
  FUtilisateurs->Creer(Espace_Eleve, FEssai.NouvelEleve("Léa"), Jours(1), ligne);
  FUtilisateurs->ModifierConnexion(ligne, Jours(10));
  EXPECT_EQ(Utilisateurs().Donnees(ligne).Connexion.FValeurs, Jours(10).FValeurs);
}

TEST_F(StatsInternet, APageRowKeepsTheTimeOfItsDate) {
  uint32_t ligne = 0;
  // The fraction is the time of day: 0.75 of a day is 18:00. It is exact in binary, so the
  // comparison below can ask for strict equality.
  const TDateTime date = 45000.75;
  // The two counts, 3 and 2, differ so that swapping them would be caught by the check on
  // NombreDeVisualisation.
  FPages->Creer(static_cast<TypeGenreOngletInternet>(7), Espace_Professeur, date, 3, 2, 0.01,
                ligne);
  const TypeStatsPageInternet& stats = FEssai.Table<TXiStatsPageInternet>().Donnees(ligne);
  EXPECT_EQ(stats.Date, date);
  EXPECT_EQ(stats.Onglet, 7);
  EXPECT_EQ(stats.Espace, Espace_Professeur);
  EXPECT_EQ(stats.NombreDeVisualisation, 2u);
  FPages->ModifierNombreDAcces(ligne, 9);
  // The row is fetched again instead of being read through stats, so the check does not depend on
  // that reference following the change.
  EXPECT_EQ(FEssai.Table<TXiStatsPageInternet>().Donnees(ligne).NombreDAcces, 9u);
}

}  // namespace
}  // namespace calvane
