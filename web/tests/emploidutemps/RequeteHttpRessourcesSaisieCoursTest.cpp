// Who could take a teacher's lesson: the kinds asked, the refusals and the rooms he may not book.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <optional>

#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/WebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// DUPONT teaches class 3A mathematics on Tuesdays at 11h00; MARTIN teaches no lesson; the school
// has room B12, which nobody may book.
class RequeteHttpRessourcesSaisieCoursTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  RequeteHttpRessourcesSaisieCoursTest() {
    FProfesseur = Professeur("DUPONT", "Jean");
    FCollegue = Professeur("MARTIN", "Anne");
    FMaths = Cours(13, Matiere("MATHEMATIQUES"));
    Lien(FMaths, TypeGenreRessource::Classe, FClasseA);
    Lien(FMaths, TypeGenreRessource::Professeur, FProfesseur);
    auto& salles = TableDeBase<TXiSalle>(*FBase);
    TypeSalle salle = salles.NouvelArticle();
    salle.Nom = "B12";
    salle.NumeroSite = TableDeBase<TXiSite>(*FBase).Creer(TypeSite{0, OCS_Utilisateur, "Site", 0});
    FSalle = salles.Creer(salle);
  }

  // Opens a new session for DUPONT at each call, so the requests of one test share the base but no
  // session. The caller chooses the parameters, and may leave some out.
  TRegistreWebEssai::TAppelWeb Demander(boost::json::object AParametres) {
    auto session = FRegistre.SessionWeb(Espace_Professeur, FProfesseur, {O::Onglet_EmploiDuTemps});
    return FRegistre.AppelWeb(
        *session, "RessourcesSaisieCours",
        TRegistreWebEssai::SigneeWeb(O::Onglet_EmploiDuTemps, std::move(AParametres), {}));
  }
  // The kind of resource is left out on purpose: each test adds its own, and its absence is one of
  // the refusals tested. The lesson is named by its ident, not by its row number.
  boost::json::object Parametres() const {
    return {
        {"numeroSemaine", 15},
        {"cours", {{"N", std::to_string(TableDeBase<TXiCours>(*FBase).IdentDeNumero(FMaths))}}}};
  }
  // Gives the labels in the order of the reply. A reply without "liste" and one with an empty list
  // both give an empty vector, so a test that must tell them apart looks at the reply itself.
  std::vector<std::string> Liste(const TRegistreWebEssai::TAppelWeb& AAppel) const {
    std::vector<std::string> libelles;
    EXPECT_FALSE(AAppel.Erreur()) << boost::json::serialize(AAppel.Reponse);
    const boost::json::object donnees = AAppel.Donnees();
    if (!donnees.contains("liste")) return libelles;
    for (const boost::json::value& element : donnees.at("liste").as_array()) {
      EXPECT_FALSE(element.as_object().contains("G")) << boost::json::serialize(element);
      libelles.emplace_back(element.at("L").as_string());
    }
    return libelles;
  }

  // The refusal test reads its messages here, since what it checks in the reply is just that no
  // list came.
  TRef<TJournalWebEssai> FExceptions = Creer<TJournalWebEssai>("Exceptions");
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FProfesseur = 0;
  uint32_t FCollegue = 0;
  uint32_t FMaths = 0;
  uint32_t FSalle = 0;
};

TEST_F(RequeteHttpRessourcesSaisieCoursTest, AKindOtherThanTeachersOrRoomsIsRefused) {
  struct Cas {
    const char* Nom;
    // Without a value the parameter is not sent at all, which has a message of its own.
    std::optional<int> Genre;
    bool SonCours;
    const char* Message;
  };
  // The last row asks for teachers, a kind that is accepted elsewhere, so its refusal can come
  // only from the lesson being MARTIN's.
  const Cas cas[] = {
      {"sans genre", std::nullopt, true, "genreRessource non trouvé"},
      {"classe", 1, true, "genreRessource non gere"},
      {"élève", 4, true, "genreRessource non gere"},
      {"cours d'un collègue", 3, false, "Modification non autorisée"},
  };
  for (const Cas& c : cas) {
    boost::json::object parametres = Parametres();
    if (c.Genre) parametres["genreRessource"] = *c.Genre;
    if (!c.SonCours) {
      const uint32_t autre = Cours(2, Matiere("FRANCAIS"));
      Lien(autre, TypeGenreRessource::Professeur, FCollegue);
      parametres["cours"] = {
          {"N", std::to_string(TableDeBase<TXiCours>(*FBase).IdentDeNumero(autre))}};
    }
    // The journal grows from case to case. Two rows in a row expect the same message, so without
    // this mark the second could pass on the line left by the first.
    const size_t avant = FExceptions->Lignes.size();
    const auto appel = Demander(parametres);
    EXPECT_FALSE(appel.Donnees().contains("liste")) << c.Nom;
    std::string lignes;
    for (size_t i = avant; i < FExceptions->Lignes.size(); ++i) lignes += FExceptions->Lignes[i];
    EXPECT_NE(lignes.find(c.Message), std::string::npos)
        << c.Nom << " " << lignes << boost::json::serialize(appel.Reponse);
  }
}

// Without a constraint engine every candidate fits: the colleague is proposed by his display
// name, and replacing himself asks the same as adding someone.
TEST_F(RequeteHttpRessourcesSaisieCoursTest, TeachersAreProposedAndReplacingHimselfIsAdding) {
  boost::json::object parametres = Parametres();
  parametres["genreRessource"] = 3;
  const std::vector<std::string> ajout = Liste(Demander(parametres));
  // MARTIN is searched for instead of comparing the whole list, so other teachers of the base may
  // be proposed too.
  EXPECT_NE(std::find(ajout.begin(), ajout.end(), "MARTIN A."), ajout.end())
      << testing::PrintToString(ajout);
  parametres["ressourceRemplacee"] = {{"N", std::to_string(FProfesseur)}, {"G", 3}};
  // The whole list is compared, order included: naming DUPONT as the one replaced must change
  // nothing.
  EXPECT_EQ(Liste(Demander(parametres)), ajout);
}

TEST_F(RequeteHttpRessourcesSaisieCoursTest, ARoomTheTeacherMayNotBookIsMarked) {
  boost::json::object parametres = Parametres();
  parametres["genreRessource"] = 17;
  const auto appel = Demander(parametres);
  // The room stays in the list with a mark instead of being left out, so the label is found here
  // and the mark is checked below.
  EXPECT_EQ(Liste(appel), std::vector<std::string>{"B12"});
  // Stops the test here if the list is missing, as the lookups that follow would throw.
  ASSERT_TRUE(appel.Donnees().contains("liste"));
  EXPECT_EQ(appel.Donnees().at("liste").at(0).at("nonEditable").at("V"), "true")
      << boost::json::serialize(appel.Donnees());
}

}  // namespace
}  // namespace calvane
