// The teachers a teacher may pick for a timetable, through the registry.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <string>
#include <vector>

#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// DUPONT and BERNARD teach in 3A, ZOLA in 3B only; AUTEUR teaches nowhere.
class RequeteHttpListeProfesseursTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  RequeteHttpListeProfesseursTest() {
    FDupont = Professeur("DUPONT", "Jean");
    const uint32_t maths = Matiere("MATHEMATIQUES");
    const auto enseigne = [&](uint32_t AProfesseur, uint32_t AClasse, uint32_t APlace) {
      const uint32_t cours = Cours(APlace, maths);
      Lien(cours, TypeGenreRessource::Classe, AClasse);
      Lien(cours, TypeGenreRessource::Professeur, AProfesseur);
    };
    enseigne(FDupont, FClasseA, 12);
    enseigne(Professeur("BERNARD", "Anne"), FClasseA, 13);
    enseigne(Professeur("ZOLA", "Emile"), FClasseB, 14);
  }

  void Droits(bool AMonEquipe, bool AProfs) {
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    profil.Libelle = "Essai " + std::to_string(++FProfils);
    profil.AutInternet.AccesZAVMonEquipe = AMonEquipe;
    profil.AutInternet.AutCompetence.AccesZAVProfs = AProfs;
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    TypeProfesseur professeur = professeurs.Donnees(FDupont);
    professeur.NumeroAutorisation = profils.Creer(profil);
    ASSERT_TRUE(professeurs.Modifier(FDupont, professeur));
  }
  // The names answered, sorted; each element is a teacher with its rank.
  std::vector<std::string> Noms() {
    auto session =
        FRegistre.SessionWeb(Espace_Professeur, FDupont, {O::Onglet_EmploiDuTempsProfesseur});
    const auto appel =
        FRegistre.AppelWeb(*session, "ListeProfesseurs",
                           TRegistreWebEssai::SigneeWeb(O::Onglet_EmploiDuTempsProfesseur));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::object donnees = appel.Donnees();
    const boost::json::value* liste = donnees.if_contains("liste");
    if (!liste || !liste->is_array()) {
      ADD_FAILURE() << boost::json::serialize(appel.Reponse);
      return {};
    }
    std::vector<std::string> noms;
    for (const auto& valeur : liste->as_array()) {
      const auto& element = valeur.as_object();
      EXPECT_EQ(element.at("G").as_int64(), 3);
      EXPECT_TRUE(element.contains("P")) << boost::json::serialize(element);
      const std::string libelle(element.at("L").as_string());
      noms.push_back(libelle.substr(0, libelle.find(' ')));
    }
    std::sort(noms.begin(), noms.end());
    return noms;
  }

  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FDupont = 0;
  int FProfils = 0;
};

TEST_F(RequeteHttpListeProfesseursTest, WhoTheProfileLetsTheTeacherSee) {
  const std::vector<std::string> tous{"AUTEUR", "BERNARD", "DUPONT", "ZOLA"};
  const struct {
    bool MonEquipe;
    bool Profs;
    std::vector<std::string> Attendus;
  } cas[] = {
      {true, false, {"BERNARD", "DUPONT"}},
      {true, true, tous},
      {false, true, tous},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.MonEquipe) + std::to_string(c.Profs));
    Droits(c.MonEquipe, c.Profs);
    EXPECT_EQ(Noms(), c.Attendus);
  }
}

}  // namespace
}  // namespace calvane
