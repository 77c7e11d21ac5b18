// The class results, through the server's registry: the columns a teacher sees, the pupils'
// and the class's averages for a term or the year.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Titulaire is 3A's principal teacher; Martin of 3A has 10 and 14 in maths in the first term,
// 16 in the second; Durand is in 3B. Algebra and geometry, under maths, have no grade; maths
// alone is graded in the year.
class RequeteHttpResultatsClassesTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  // The grades are chosen so that the ways of averaging differ. The first term gives (10 + 14) / 2
  // = 12, the second 16, and the year (12 + 16) / 2 = 14; a plain mean of the three grades would
  // give 13.33.
  RequeteHttpResultatsClassesTest() {
    Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 10, 6), .Principale = T(kIndiceTrimestre1)}),
         FEleve3A, N(10));
    Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 11, 3), .Principale = T(kIndiceTrimestre1)}),
         FEleve3A, N(14));
    Note(Devoir(FServiceT,
                {.Date = EncoderDate(2026, 1, 12), .Principale = T(kIndiceTrimestre1 + 1)}),
         FEleve3A, N(16));
    ReglagesClasse(F3A, T(kIndiceTrimestre1), N(1));
    ReglagesClasse(F3A, T(kIndiceTrimestre1 + 1), N(1));
    // This link is what sets Titulaire apart from the other teacher in the tests below, who has
    // none.
    Table<TXiRelationClassePP>().Creer(TypeRelationClassePP{0, F3A, FTitulaire});
    // Switched on for the whole base, so when general averages are withheld, it is because of who
    // asks.
    ParametresDeBase<TParametresNotation>(*FBase).SetAfficherMoyenneGenerale(true);
    // Maths is graded in the first two terms, which makes it a column of the year.
    for (const int32_t terme : {kIndiceTrimestre1, kIndiceTrimestre1 + 1}) {
      TypeRelationPeriodeNotationService relation =
          Table<TXiRelationPeriodeNotationService>().NouvelArticle();
      relation.NumeroService = FServiceT;
      // Here terme already includes kIndiceTrimestre1: it is the index itself, not an offset from
      // it.
      relation.NumeroPeriodeNotation = T(terme);
      relation.PeriodeActive = true;
      Table<TXiRelationPeriodeNotationService>().Creer(relation);
    }
  }

  // Asks the results of 3A, always the same class, as the given teacher, in a session opened for
  // this call. APeriode and AGenre go together: 2 with a term, 1 with the whole year.
  boost::json::object Resultats(uint32_t AProfesseur, uint32_t APeriode, int AGenre) {
    auto session =
        FRegistre.SessionWeb(Espace_Professeur, AProfesseur, {O::Onglet_ResultatClasses});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_ResultatClasses);
    donnees["xml"] = "<ResultatsClasses><Classe N=\"" + std::to_string(F3A) +
                     "\" G=\"1\"/><Periode N=\"" + std::to_string(APeriode) + "\" G=\"" +
                     std::to_string(AGenre) + "\"/></ResultatsClasses>";
    const auto appel = FRegistre.AppelWeb(*session, "ResultatsClasses", std::move(donnees));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    return appel.Donnees();
  }
  // Reads a member as text, whether it is wrapped in an object under V or given plainly. What is
  // not a string is serialized, so a boolean true compares as "true"; a member that does not exist
  // gives "<absent>".
  static std::string Valeur(const boost::json::object& AObjet, const char* ANom) {
    const boost::json::value* variable = AObjet.if_contains(ANom);
    if (!variable) return "<absent>";
    const boost::json::value& valeur =
        variable->is_object() ? variable->as_object().at("V") : *variable;
    return valeur.is_string() ? std::string(valeur.as_string()) : boost::json::serialize(valeur);
  }
  // Service numbers in the order of the reply. That order matters: the index of a column is also
  // the index of its average in a pupil's MoyService.
  std::vector<uint32_t> Colonnes(const boost::json::object& AReponse) const {
    std::vector<uint32_t> colonnes;
    for (const boost::json::value& service : AReponse.at("ListeServices").as_array())
      colonnes.push_back(std::stoul(std::string(service.at("N").as_string())));
    return colonnes;
  }
  // The pupil's row.
  static const boost::json::object* Ligne(const boost::json::object& AReponse, uint32_t AEleve) {
    // The pointer returned leads into AReponse, so the reply must be kept in a variable as long as
    // the row is used. Null means that the pupil has no row.
    for (const boost::json::value& eleve : AReponse.at("ListeEleves").as_array())
      if (eleve.at("N").as_string() == std::to_string(AEleve)) return &eleve.as_object();
    return nullptr;
  }

  // Declared before the registry, which receives it in its initializer.
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge, true};
};

TEST_F(RequeteHttpResultatsClassesTest, APrincipalTeacherSeesEveryServiceOfTheClassAndItsMeans) {
  const boost::json::object reponse = Resultats(FTitulaire, T(kIndiceTrimestre1), 2);
  const std::vector<uint32_t> colonnes = Colonnes(reponse);
  // Presence alone is checked, in any order. Algebra and geometry have no grade and are columns
  // all the same.
  for (const uint32_t service : {FServiceT, FServiceA, FServiceB, FPart3A, FLecturePart3A})
    EXPECT_NE(std::find(colonnes.begin(), colonnes.end(), service), colonnes.end())
        << service << boost::json::serialize(reponse);
  EXPECT_EQ(std::find(colonnes.begin(), colonnes.end(), FPart3B), colonnes.end());
  EXPECT_EQ(Valeur(reponse, "AvecMoyenneGenerale"), "true");
  const boost::json::object* martin = Ligne(reponse, FEleve3A);
  ASSERT_NE(martin, nullptr) << boost::json::serialize(reponse);
  // Durand is in 3B, so he has no row in the results of 3A.
  EXPECT_EQ(Ligne(reponse, FEleve3B), nullptr);
  const boost::json::array& moyennes = martin->at("MoyService").as_array();
  // One average per column, which makes the comparison by index below valid.
  ASSERT_EQ(moyennes.size(), colonnes.size());
  for (size_t rang = 0; rang < colonnes.size(); ++rang) {
    // A service without an average shows "-".
    const std::string attendue = colonnes[rang] == FServiceT ? "12.00" : "-";
    // Two columns are compared: maths with its 12.00 and FServiceB with the dash. The others are
    // left out of this check.
    if (colonnes[rang] == FServiceT || colonnes[rang] == FServiceB)
      EXPECT_EQ(std::string(moyennes[rang].at("L").as_string()), attendue) << colonnes[rang];
  }
  // A term gives one value: no separator.
  for (const boost::json::value& service : reponse.at("ListeServices").as_array()) {
    EXPECT_EQ(Valeur(service.as_object(), "MoyClasse").find("#|#"), std::string::npos);
    if (service.at("N").as_string() == std::to_string(FServiceT))
      EXPECT_EQ(Valeur(service.as_object(), "MoyClasse"), "12.00");
  }
  EXPECT_EQ(Valeur(*martin, "MoyGenerale").find("#|#"), std::string::npos);
  // The list of periods goes with the whole-year reply, where the figures have several parts to
  // label.
  EXPECT_FALSE(reponse.contains("ListePeriodes"));
}

TEST_F(RequeteHttpResultatsClassesTest, AnotherTeacherSeesOnlyWhatHeTeachesWithoutGeneralMeans) {
  // The same class and term as the principal teacher's request; the user alone changes.
  const boost::json::object reponse = Resultats(FCoA, T(kIndiceTrimestre1), 2);
  const std::vector<uint32_t> colonnes = Colonnes(reponse);
  // He teaches algebra, a part of the maths service.
  EXPECT_EQ(colonnes, (std::vector<uint32_t>{FServiceT, FServiceA}))
      << boost::json::serialize(reponse);
  // The general averages are switched on in the settings, yet this teacher is not given them.
  EXPECT_EQ(Valeur(reponse, "AvecMoyenneGenerale"), "false");
}

TEST_F(RequeteHttpResultatsClassesTest, TheYearFollowsEachFigureWithTheTermsOfTheCycle) {
  const boost::json::object reponse = Resultats(FTitulaire, T(kIndiceAnnuelle), 1);
  const boost::json::object* martin = Ligne(reponse, FEleve3A);
  ASSERT_NE(martin, nullptr) << boost::json::serialize(reponse);
  const std::vector<uint32_t> colonnes = Colonnes(reponse);
  // When the service is not found, the subtraction gives the size of the list; the assertion that
  // follows stops the test before this index is used.
  const size_t maths = std::find(colonnes.begin(), colonnes.end(), FServiceT) - colonnes.begin();
  ASSERT_LT(maths, colonnes.size());
  // The year, then the three terms.
  EXPECT_EQ(std::string(martin->at("MoyService").as_array()[maths].at("L").as_string()),
            "14.00#|#12.00#|#16.00#|#-");
  // The year, the weighted mean of the terms, then each term.
  EXPECT_EQ(Valeur(*martin, "MoyGenerale").substr(Valeur(*martin, "MoyGenerale").find("#|#")),
            "#|#14.00#|#12.00#|#16.00#|#-")
      << Valeur(*martin, "MoyGenerale");
  // Martin is the one pupil with grades in these results, so the class's figures equal his.
  EXPECT_EQ(Valeur(reponse.at("ListeServices").as_array()[maths].as_object(), "MoyClasse"),
            "14.00#|#12.00#|#16.00#|#-");
  // The third term is listed although it has no grade, in agreement with the dash that ends the
  // figures above.
  EXPECT_EQ(reponse.at("ListePeriodes").as_array().size(), 3u);
}

TEST_F(RequeteHttpResultatsClassesTest, AnUnknownClassOrPeriodGetsNoReply) {
  // One session serves both requests: an order that gets no results does not prevent the next from
  // being handled.
  auto session = FRegistre.SessionWeb(Espace_Professeur, FTitulaire, {O::Onglet_ResultatClasses});
  // Each order joins one unknown number, 999, to a valid one, so the two refusals are tested
  // separately.
  for (const std::string& parametres :
       {"<Classe N=\"999\"/><Periode N=\"" + std::to_string(T(kIndiceTrimestre1)) + "\" G=\"2\"/>",
        "<Classe N=\"" + std::to_string(F3A) + "\"/><Periode N=\"999\" G=\"2\"/>"}) {
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_ResultatClasses);
    donnees["xml"] = "<ResultatsClasses>" + parametres + "</ResultatsClasses>";
    const auto appel = FRegistre.AppelWeb(*session, "ResultatsClasses", std::move(donnees));
    // The refusal shows in the data, which lack the pupils' list; the test does not require an
    // error.
    EXPECT_FALSE(appel.Donnees().contains("ListeEleves")) << parametres;
  }
}

}  // namespace
}  // namespace calvane
