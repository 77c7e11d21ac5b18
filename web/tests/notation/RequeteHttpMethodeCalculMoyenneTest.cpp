// The average formula, through the server's registry: the pupil's average in a service for a
// period or the year, up to today in a pupil's space.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "platform/xml/DocumentXml.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Martin of 3A has 10 and 14 in the first term in maths (the 14 published on 20 December),
// 16 in the second; the class weighs the terms 1 and 3. Today is 9 December 2025.
class RequeteHttpMethodeCalculMoyenneTest : public ::testing::Test,
                                            public essai::TBaseMoyennesEssai {
 protected:
  // The clock and registry members are initialized before this body runs, so the marks and
  // settings go into a base the registry already refers to.
  RequeteHttpMethodeCalculMoyenneTest() {
    Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 10, 6), .Principale = T(kIndiceTrimestre1)}),
         FEleve3A, N(10));
    Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 11, 3),
                            .Principale = T(kIndiceTrimestre1),
                            .Publication = EncoderDate(2025, 12, 20)}),
         FEleve3A, N(14));
    Note(Devoir(FServiceT,
                {.Date = EncoderDate(2026, 1, 12), .Principale = T(kIndiceTrimestre1 + 1)}),
         FEleve3A, N(16));
    // These weights count only when the year is the mean of the terms: (12 x 1 + 16 x 3) / 4 = 15.
    // A plain year average ignores them: (10 + 14 + 16) / 3 = 13.33.
    ReglagesClasse(F3A, T(kIndiceTrimestre1), N(1));
    ReglagesClasse(F3A, T(kIndiceTrimestre1 + 1), N(3));
  }

  // One request to send; the defaults describe a teacher asking about the maths service. The tests
  // fill it with designated initializers, so these fields must stay in the order the calls name
  // them.
  struct TAppel {
    TypeGenreEspace Espace = Espace_Professeur;
    uint32_t Periode = 0;
    int Genre = 2;
    bool AvecService = true;
    bool Trimestrielle = false;
  };
  // Opens a new session for each call, so no case inherits session state from another. The space
  // decides who signs in: the titular teacher, or Martin himself for any other space. The pupil
  // asked about is Martin in both.
  TRegistreWebEssai::TAppelWeb Appeler(const TAppel& AAppel) {
    const uint32_t utilisateur = AAppel.Espace == Espace_Professeur ? FTitulaire : FEleve3A;
    auto session = FRegistre.SessionWeb(AAppel.Espace, utilisateur, {O::Onglet_Releve});
    std::string xml = "<MethodeCalculMoyenne><Eleve N=\"" + std::to_string(FEleve3A) +
                      "\" G=\"4\"/><Classe N=\"" + std::to_string(F3A) + "\"/>";
    if (AAppel.AvecService) xml += "<Service N=\"" + std::to_string(FServiceT) + "\"/>";
    // Zero stands for no period and leaves the element out altogether, whereas an unknown number
    // is still sent.
    if (AAppel.Periode != 0)
      xml += "<Periode N=\"" + std::to_string(AAppel.Periode) + "\" G=\"" +
             std::to_string(AAppel.Genre) + "\"/>";
    if (AAppel.Trimestrielle) xml += "<MoyenneTrimestrielle>true</MoyenneTrimestrielle>";
    xml += "<MoyenneNette>true</MoyenneNette></MethodeCalculMoyenne>";
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_Releve);
    donnees["xml"] = std::move(xml);
    return FRegistre.AppelWeb(*session, "MethodeCalculMoyenne", std::move(donnees));
  }
  // Gives an empty string when the reply has no xml member, so a caller can search the result for
  // an element without testing for a reply first.
  static std::string Xml(const TRegistreWebEssai::TAppelWeb& AAppel) {
    const boost::json::value* xml = AAppel.Reponse.if_contains("xml");
    return xml ? std::string(xml->at("V").as_string()) : std::string();
  }

  // Must stay declared before the registry, which takes it in its initializer: members are built
  // in declaration order.
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge, true};
};

TEST_F(RequeteHttpMethodeCalculMoyenneTest, TheFormulaEndsOnTheAverageOfThePeriodOrTheYear) {
  struct Cas {
    const char* Nom;
    TAppel Appel;
    const char* Resultat;
  };
  // The term gives (10 + 14) / 2 = 12; the pupil's space drops the 14, leaving 10.
  const Cas cas[] = {
      {"term", {.Periode = T(kIndiceTrimestre1)}, "12.00"},
      // The mean of the terms counts only for the year.
      {"term, terms' mean", {.Periode = T(kIndiceTrimestre1), .Trimestrielle = true}, "12.00"},
      {"year", {.Periode = T(kIndiceAnnuelle), .Genre = 1}, "13.33"},
      {"year, terms' mean",
       {.Periode = T(kIndiceAnnuelle), .Genre = 1, .Trimestrielle = true},
       "15.00"},
      // Today's limit: the 14 is not published yet for the pupil.
      {"pupil", {.Espace = Espace_Eleve, .Periode = T(kIndiceTrimestre1)}, "10.00"},
  };
  for (const Cas& c : cas) {
    const auto appel = Appeler(c.Appel);
    ASSERT_FALSE(appel.Erreur()) << c.Nom << boost::json::serialize(appel.Reponse);
    const std::string xml = Xml(appel);
    const TNoeudXml formule =
        TDocumentXml::Charger(xml).ElementDocument().SelectionnerNoeud("FormuleHTML");
    ASSERT_TRUE(formule) << c.Nom << xml;
    EXPECT_EQ(formule.Attribut("T"), "21");
    // Searches for the figure within the text, because the formula also holds the steps leading to
    // it.
    EXPECT_NE(formule.Texte().find(c.Resultat), std::string::npos) << c.Nom << formule.Texte();
  }
}

TEST_F(RequeteHttpMethodeCalculMoyenneTest, WithoutServiceTheFormulaOfAnEmptyComputation) {
  const auto appel = Appeler({.Periode = T(kIndiceTrimestre1), .AvecService = false});
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  TDescriptionCalculMoyenne vide;
  // Has to match the request, where Appeler always sets MoyenneNette to true; the two texts are
  // compared whole.
  vide.PourMoyenneNette = true;
  // The reply holds the formula alone.
  const TDocumentXml reponse = TDocumentXml::Charger(Xml(appel));
  const std::vector<TNoeudXml> elements = reponse.ElementDocument().Fils();
  // Stops the test here unless there is exactly one element, so that the indexing below stays in
  // range.
  ASSERT_EQ(elements.size(), 1u) << Xml(appel);
  EXPECT_EQ(elements[0].Nom(), "FormuleHTML");
  EXPECT_EQ(elements[0].Texte(), vide.DescriptionEnHTMLBody(false));
}

TEST_F(RequeteHttpMethodeCalculMoyenneTest, AMissingOrUnknownPeriodGetsNoReply) {
  // 0 sends no Periode element, 999 sends one with that number. Error replies are accepted too,
  // since only the absence of a formula is checked.
  for (const uint32_t periode : {0u, 999u}) {
    const auto appel = Appeler({.Periode = periode});
    EXPECT_EQ(Xml(appel).find("FormuleHTML"), std::string::npos) << periode << Xml(appel);
  }
}

}  // namespace
}  // namespace calvane
