// The general appraisals of a class, through the server's registry: a heading's shown slots in
// order, each pupil's appraisals of them, one slot alone.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "platform/xml/DocumentXml.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_Mention.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// 3A's first term on the standard report card, which shows slots 1, 3, 4 and 8 and hides 2;
// Martin has the appraisal "Bon trimestre" in slot 1 and the council's comment "Bravo".
class RequeteHttpAppreciationsGeneralesTest : public ::testing::Test,
                                              public essai::TBaseMoyennesEssai {
 protected:
  RequeteHttpAppreciationsGeneralesTest() {
    // The class's settings for the term are created first, then changed to use the standard report
    // card and to mark the council's appraisals as closed, which the page reports as Cloture
    // "true".
    const uint32_t relation = ReglagesClasse(F3A, T(kIndiceTrimestre1), N(1));
    TypeRelationPeriodeNotationClasse reglages =
        Table<TXiRelationPeriodeNotationClasse>().Donnees(relation);
    reglages.NumeroBulletin = FBulletinStandard;
    reglages.AppConseilCloturee = true;
    Table<TXiRelationPeriodeNotationClasse>().Modifier(relation, reglages);
    TypeBulletin bulletin = Table<TXiBulletin>().Donnees(FBulletinStandard);
    // Slots are numbered from 1 while the enumeration starts at 0, hence creneau - 1. The
    // condition shows 1, 3, 4 and 8: slot 2 fails the first test, and 5 to 7 fail both the limit
    // of 4 and the equality with 8.
    for (uint32_t creneau = 1; creneau <= 8; ++creneau)
      bulletin.AppreciationsGenerales[static_cast<TypeAppreciationGenerale>(creneau - 1)] = {
          "Titre " + std::to_string(creneau), (creneau != 2 && creneau <= 4) || creneau == 8};
    Table<TXiBulletin>().Modifier(FBulletinStandard, bulletin);
    TypeAppreciation appreciation = Table<TXiAppreciation>().NouvelArticle();
    appreciation.NumeroEleve = FEleve3A;
    appreciation.NumeroClasse = F3A;
    appreciation.NumeroPeriodeNotation = T(kIndiceTrimestre1);
    // The rank is the slot number, so this appraisal comes back under G 1.
    appreciation.Rang = 1;
    appreciation.Intitule = "Bon trimestre";
    Table<TXiAppreciation>().Creer(appreciation);
    // The council's record of a pupil names its mention.
    TypeMention mention = Table<TXiMention>().NouvelArticle();
    mention.Libelle = "Encouragements";
    // The inner Creer stores the mention and gives its number to the pupil's record. The comment
    // "Bravo" in that record is what slot 8 shows, with no appraisal row of its own.
    Table<TXiRelationPeriodeNotationEleve>().Creer(TypeRelationPeriodeNotationEleve{
        0, T(kIndiceTrimestre1), FEleve3A, Table<TXiMention>().Creer(mention), "Bravo"});
  }
  // Asks for the page as the teacher and returns its root element. ARubrique decides how AGenre is
  // understood: Page(1, true) asks for a heading with its several slots, Page(4, false) for slot 4
  // alone. Without XML in the response it returns an empty node, which is why callers assert on
  // the result before using it.
  TNoeudXml Page(int AGenre, bool ARubrique) {
    auto session = FRegistre.SessionWeb(Espace_Professeur, FTitulaire,
                                        {O::Onglet_Saisie_AppreciationsGenerales});
    boost::json::object donnees =
        TRegistreWebEssai::SigneeWeb(O::Onglet_Saisie_AppreciationsGenerales);
    donnees["xml"] = "<PageAppreciationsGenerales><Classe N=\"" + std::to_string(F3A) +
                     "\"/><Periode N=\"" + std::to_string(T(kIndiceTrimestre1)) +
                     "\" G=\"2\"/><Appreciation G=\"" + std::to_string(AGenre) +
                     "\"/><EstUneRubrique T=\"2\">" + (ARubrique ? "true" : "false") +
                     "</EstUneRubrique></PageAppreciationsGenerales>";
    const auto appel =
        FRegistre.AppelWeb(*session, "PageAppreciationsGenerales", std::move(donnees));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    // Kept because the mentions travel in the JSON part of the response, outside the XML this
    // method returns.
    FReponse = appel.Reponse;
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    if (!xml) return {};
    // The document is held by the fixture, not by a local, so it remains available while a test
    // walks the returned node and for the failure messages. Another call to Page replaces it.
    FDocument = TDocumentXml::Charger(std::string(xml->at("V").as_string()));
    return FDocument.ElementDocument();
  }
  // Keeps the order of the nodes, so comparing the result with a list checks both which slots are
  // present and their sequence.
  static std::vector<std::string> Genres(const std::vector<TNoeudXml>& ANoeuds) {
    std::vector<std::string> genres;
    for (const TNoeudXml& noeud : ANoeuds) genres.push_back(noeud.Attribut("G"));
    return genres;
  }

  // The registry is built with this clock, so the clock must stay declared before it.
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge, true};
  TDocumentXml FDocument;
  boost::json::object FReponse;
};

TEST_F(RequeteHttpAppreciationsGeneralesTest, TheCouncilHeadingShowsItsShownSlotsInOrder) {
  TNoeudXml page = Page(1, true);
  ASSERT_TRUE(page);
  EXPECT_EQ(page.SelectionnerNoeud("Cloture").Texte(), "true") << FDocument.EnTexte();
  EXPECT_EQ(page.SelectionnerNoeud("IntituleAppreciation").Attribut("L"), "Conseil de classe");
  // Slot 4 is shown on the report card but does not belong to this heading, and slot 2 belongs to
  // neither list, so 1, 3 and 8 remain. Each pupil must repeat the same slots in the same order,
  // with or without an appraisal.
  EXPECT_EQ(Genres(page.SelectionnerNoeuds("LibelleAppreciation")),
            (std::vector<std::string>{"1", "3", "8"}))
      << FDocument.EnTexte();
  const std::string martin = "Eleve[@N='" + std::to_string(FEleve3A) + "']";
  EXPECT_EQ(Genres(page.SelectionnerNoeuds(martin + "/Appreciation")),
            (std::vector<std::string>{"1", "3", "8"}))
      << FDocument.EnTexte();
  EXPECT_EQ(page.SelectionnerNoeud(martin + "/Appreciation[@G='1']").Attribut("L"),
            "Bon trimestre");
  // No appraisal: an empty row element, still titled.
  EXPECT_EQ(page.SelectionnerNoeud(martin + "/Appreciation[@G='3']").Attribut("N"), "");
  EXPECT_EQ(page.SelectionnerNoeud(martin + "/Appreciation[@G='3']/Intitule").Texte(), "Titre 3");
  // This text comes from the council's record of the pupil, not from the appraisal table.
  EXPECT_EQ(page.SelectionnerNoeud(martin + "/Appreciation[@G='8']").Attribut("L"), "Bravo");
  // Durand is of 3B.
  EXPECT_EQ(page.SelectionnerNoeuds("Eleve").size(), 1u) << FDocument.EnTexte();
}

TEST_F(RequeteHttpAppreciationsGeneralesTest, OneSlotAloneCarriesItsOwnTitle) {
  TNoeudXml page = Page(4, false);
  ASSERT_TRUE(page);
  // For a single slot the page title is the slot's own title from the report card, and the list of
  // slot labels is absent.
  EXPECT_EQ(page.SelectionnerNoeud("IntituleAppreciation").Attribut("L"), "Titre 4")
      << FDocument.EnTexte();
  EXPECT_FALSE(page.SelectionnerNoeud("LibelleAppreciation"));
  EXPECT_EQ(Genres(page.SelectionnerNoeuds("Eleve/Appreciation")), (std::vector<std::string>{"4"}));
}

// The class's pupils come in the pupils' order, by name, whatever order they were made in.
TEST_F(RequeteHttpAppreciationsGeneralesTest, ThePupilsComeInTheirNamesOrder) {
  // Created in reverse alphabetical order, and after Martin. The creation order would be Martin,
  // Zola, Abel, while the page must give Abel, Martin, Zola.
  const uint32_t zola = NouvelEleve("ZOLA");
  const uint32_t abel = NouvelEleve("ABEL");
  Membre(zola, TypeGenreRessource::Classe, F3A);
  Membre(abel, TypeGenreRessource::Classe, F3A);
  const TNoeudXml page = Page(1, false);
  ASSERT_TRUE(page);
  std::vector<std::string> numeros;
  for (const TNoeudXml& eleve : page.SelectionnerNoeuds("Eleve"))
    numeros.push_back(eleve.Attribut("N"));
  EXPECT_EQ(numeros, (std::vector<std::string>{std::to_string(abel), std::to_string(FEleve3A),
                                               std::to_string(zola)}))
      << FDocument.EnTexte();
}

// The mentions a council may give come as the report card has them, "Aucune" first, so that a
// mention given can be taken back.
TEST_F(RequeteHttpAppreciationsGeneralesTest, TheMentionsComeAfterNone) {
  // Called for its side effect of filling FReponse; the XML itself only has to exist.
  ASSERT_TRUE(Page(1, true));
  const boost::json::value* donnees = FReponse.if_contains("donnees");
  // Each missing level leads to a null pointer, so the assertion below fails with the whole
  // response printed instead of an exception being thrown.
  const boost::json::value* mentions =
      donnees && donnees->is_object() ? donnees->as_object().if_contains("Mentions") : nullptr;
  ASSERT_TRUE(mentions && mentions->is_array()) << boost::json::serialize(FReponse);
  std::vector<std::string> libelles;
  for (const boost::json::value& element : mentions->as_array())
    libelles.emplace_back(element.as_object().at("L").as_string());
  // The fixture creates only "Encouragements", so "Aucune" has to be added ahead of the stored
  // mentions by the page. The exact comparison also rejects duplicates.
  EXPECT_EQ(libelles, (std::vector<std::string>{"Aucune", "Encouragements"}));
}

}  // namespace
}  // namespace calvane
