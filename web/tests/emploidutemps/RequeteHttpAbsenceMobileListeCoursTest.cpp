// The lessons of the mobile teacher's roll-call list.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// The clock stands on Tuesday 9 December 2025 (week 15). DUPONT teaches 3A on Fridays at 10h00,
// Mondays at 10h00 and Tuesdays at 11h00.
class RequeteHttpAbsenceMobileListeCoursTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  RequeteHttpAbsenceMobileListeCoursTest() {
    FProfesseur = Professeur("DUPONT", "Jean");
    const uint32_t maths = Matiere("MATHEMATIQUES");
    for (uint32_t place : {42u, 2u, 13u}) {
      const uint32_t cours = Cours(place, maths);
      Lien(cours, TypeGenreRessource::Classe, FClasseA);
      Lien(cours, TypeGenreRessource::Professeur, FProfesseur);
    }
  }

  // The teacher's profile lets him take a roll call that many working days back.
  void JoursAvant(uint32_t ANombre) {
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    profil.Libelle = "Appel " + std::to_string(ANombre);
    profil.AutInternet.AutAbsence.SaisieNbJoursAvant = ANombre;
    TypeProfesseur professeur = TableDeBase<TXiProfesseur>(*FBase).Donnees(FProfesseur);
    professeur.NumeroAutorisation = profils.Creer(profil);
    TableDeBase<TXiProfesseur>(*FBase).Modifier(FProfesseur, professeur);
  }
  // The dates of the listed lessons; "aucune" without a list.
  std::vector<std::string> Liste() {
    auto session =
        FRegistre.SessionWeb(Mobile_Professeur, FProfesseur, {O::Onglet_Saisie_Absences});
    const auto appel = FRegistre.AppelWeb(*session, "PageMobileListeCours",
                                          TRegistreWebEssai::SigneeWeb(O::Onglet_Saisie_Absences));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::object donnees = appel.Donnees();
    if (!donnees.contains("ListeCours")) return {"aucune"};
    std::vector<std::string> dates;
    for (const auto& cours : donnees.at("ListeCours").as_array())
      dates.emplace_back(cours.at("DateDuCours").at("V").as_string());
    return dates;
  }

  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FProfesseur = 0;
};

TEST_F(RequeteHttpAbsenceMobileListeCoursTest, TheListGoesBackByTheProfilesWorkingDays) {
  JoursAvant(0);
  EXPECT_EQ(Liste(), std::vector<std::string>{"09/12/2025 11:00:00"});
  JoursAvant(1);
  EXPECT_EQ(Liste(), (std::vector<std::string>{"08/12/2025 10:00:00", "09/12/2025 11:00:00"}));
  // Two working days back from Tuesday is Friday, over the weekend.
  JoursAvant(2);
  EXPECT_EQ(Liste(), (std::vector<std::string>{"05/12/2025 10:00:00", "08/12/2025 10:00:00",
                                               "09/12/2025 11:00:00"}));
}

TEST_F(RequeteHttpAbsenceMobileListeCoursTest, ABankHolidayAnswersNothing) {
  JoursAvant(1);
  TableDeBase<TXiJourFerie>(*FBase).Creer(
      TypeJourFerie{0, EncoderDate(2025, 12, 9), EncoderDate(2025, 12, 9), "Férié"});
  EXPECT_EQ(Liste(), std::vector<std::string>{"aucune"});
}

}  // namespace
}  // namespace calvane
