// The class council page, through the server's registry: its date, its mentions, its lines
// with the class's appraisal of each service, and its publication for families.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "platform/xml/DocumentXml.h"
#include "schooldata/notation/TableMrv_Mention.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// 3A's first term on the standard report card; Martin has 10 in maths and the mention
// "Encouragements"; nobody has "Félicitations". Today is 9 December 2025.
class RequeteHttpConseilDeClasseTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  RequeteHttpConseilDeClasseTest() {
    Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 10, 6), .Principale = T(kIndiceTrimestre1)}),
         FEleve3A, N(10));
    FRelation = ReglagesClasse(F3A, T(kIndiceTrimestre1), N(1));
    Relation([&](TypeRelationPeriodeNotationClasse& ALigne) {
      ALigne.NumeroBulletin = FBulletinStandard;
    });
    FFelicitations = Table<TXiMention>().Creer(TypeMention{0, "Félicitations", OCMent_Utilisateur});
    FEncouragements =
        Table<TXiMention>().Creer(TypeMention{0, "Encouragements", OCMent_Utilisateur});
    Table<TXiRelationPeriodeNotationEleve>().Creer(
        TypeRelationPeriodeNotationEleve{0, T(kIndiceTrimestre1), FEleve3A, FEncouragements, ""});
  }
  template <class F>
  void Relation(F AChanger) {
    TypeRelationPeriodeNotationClasse ligne =
        Table<TXiRelationPeriodeNotationClasse>().Donnees(FRelation);
    AChanger(ligne);
    Table<TXiRelationPeriodeNotationClasse>().Modifier(FRelation, ligne);
  }
  TNoeudXml Conseil(TypeGenreEspace AEspace) {
    const uint32_t utilisateur = AEspace == Espace_Professeur ? FTitulaire : FEleve3A;
    auto session = FRegistre.SessionWeb(AEspace, utilisateur, {O::Onglet_ConseilDeClasse});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_ConseilDeClasse);
    donnees["xml"] = "<PageConseilDeClasse><Eleve N=\"" + std::to_string(FEleve3A) +
                     "\" G=\"4\"/><Classe N=\"" + std::to_string(F3A) + "\"/><Periode N=\"" +
                     std::to_string(T(kIndiceTrimestre1)) + "\" G=\"2\"/></PageConseilDeClasse>";
    const auto appel = FRegistre.AppelWeb(*session, "PageConseilDeClasse", std::move(donnees));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    if (!xml) return {};
    FDocument = TDocumentXml::Charger(std::string(xml->at("V").as_string()));
    return FDocument.ElementDocument();
  }

  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge, true};
  TDocumentXml FDocument;
  uint32_t FRelation = 0, FFelicitations = 0, FEncouragements = 0;
};

TEST_F(RequeteHttpConseilDeClasseTest, TheCouncilsDateMentionsAndClassAppraisals) {
  TNoeudXml conseil = Conseil(Espace_Professeur);
  ASSERT_TRUE(conseil);
  // No council date, no "Date".
  EXPECT_FALSE(conseil.SelectionnerNoeud("Date")) << FDocument.EnTexte();
  const std::vector<TNoeudXml> mentions = conseil.SelectionnerNoeuds("ListeMentions/Mention");
  ASSERT_EQ(mentions.size(), 1u) << FDocument.EnTexte();
  EXPECT_EQ(mentions[0].Attribut("N"), std::to_string(FEncouragements));
  EXPECT_EQ(mentions[0].SelectionnerNoeud("Nombre").Texte(), "1");
  // The maths line carries the class's appraisal of the service.
  EXPECT_TRUE(conseil.SelectionnerNoeud("ListeServices/Service[@N='" + std::to_string(FServiceT) +
                                        "']/Appreciation[@G='9']"))
      << FDocument.EnTexte();

  Relation([](TypeRelationPeriodeNotationClasse& ALigne) {
    ALigne.DateConseilSaisie = EncoderDate(2025, 12, 4) + 0.75;
  });
  conseil = Conseil(Espace_Professeur);
  EXPECT_EQ(conseil.SelectionnerNoeud("Date").Texte().substr(0, 10), "04/12/2025")
      << FDocument.EnTexte();
}

TEST_F(RequeteHttpConseilDeClasseTest, BeforeItsPublicationAFamilyGetsOnlyItsDate) {
  Relation([](TypeRelationPeriodeNotationClasse& ALigne) {
    ALigne.DatePublicationBulletin = EncoderDate(2025, 12, 20);
  });
  const TNoeudXml eleve = Conseil(Espace_Eleve);
  ASSERT_TRUE(eleve);
  EXPECT_EQ(eleve.SelectionnerNoeud("Message").Texte(),
            "Le conseil de classe sera publié à partir du 20/12/25.");
  EXPECT_FALSE(eleve.SelectionnerNoeud("ListeServices"));
  EXPECT_TRUE(Conseil(Espace_Professeur).SelectionnerNoeud("ListeServices"));
}

}  // namespace
}  // namespace calvane
