// The months, grading-period and report-card appraisal choice boxes of the spaces, through the
// registry.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/cryptage/CryptageXml.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Gives each test a fresh base holding one school year, three trimesters, a standard report card,
// class 3A and group LAT. The helpers send one request through the registry and reduce the reply
// to labels or to a piece of text, so that a test compares plain values.
class RequetesHttpListesPeriodesTest : public ::testing::Test {
 protected:
  RequetesHttpListesPeriodesTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    TypeGrilleParDefaut grille;
    // Ten sequences of one place on the first five days of the week; the last two days are not
    // worked.
    grille.SequencesParJour = 10;
    grille.PlacesParSequence = 1;
    grille.JoursOuvres = {true, true, true, true, true, false, false};
    ParametresDeBase<TParametresGrille>(*FBase).InitialiserDepuis(grille);
    ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(
        EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
    auto& periodes = TableDeBase<TXiPeriodeNotation>(*FBase);
    const char* libelles[] = {"1er trimestre", "2e trimestre", "3e trimestre"};
    // The rank feeds three enumerations: the origin takes rang + 1, while the trimester and the
    // official period take rang itself. "2e trimestre", at rank 1, thus has origin 2 and trimester
    // 1.
    for (uint8_t rang = 0; rang < 3; ++rang) {
      TypePeriodeNotation periode = periodes.NouvelArticle();
      periode.Libelle = libelles[rang];
      periode.OrigineCreation = static_cast<TypeOrigineCreationPeriodeNotation>(rang + 1);
      periode.InfosPeriodeNotation.GenreNotation = Trimestrielle;
      periode.InfosPeriodeNotation.NotationTrimestrielle =
          static_cast<TypeNotationTrimestrielle>(rang);
      FTrimestres[rang] = periodes.Creer(periode);
      // Comes after the creation because it needs the number Creer returned. FTrimestres keeps the
      // numbers in rank order, and Appreciations relies on entry 0 being the first trimester.
      periodes.DefinirPeriodePredefinie(FTrimestres[rang],
                                        static_cast<TypePeriodeNotationOfficielle>(rang));
    }
    auto& bulletins = TableDeBase<TXiBulletin>(*FBase);
    bulletins.SetBulletinStandard(bulletins.Creer(bulletins.NouvelArticle()));
    // The class, like the group below, is graded by trimester, so the three periods above are the
    // ones that suit it.
    FClasse = FPersonnes.Classe("3A", Trimestrielle);
    auto& groupes = TableDeBase<TXiGroupe>(*FBase);
    TypeGroupe groupe = groupes.NouvelArticle();
    groupe.NomCALVANE = "LAT";
    groupe.GenreNotation = Trimestrielle;
    FGroupe = groupes.Creer(groupe);
  }

  // Opens a new session for each call, so nothing carries over from one request to the next but
  // the base. A reply in error is reported without stopping the test, and the caller still
  // receives it.
  TRegistreWebEssai::TAppelWeb Appel(TypeGenreEspace AEspace, const std::string& ANom,
                                     const std::string& AXml) {
    auto session = FRegistre.SessionWeb(AEspace, 5, {});
    // Must be set before the call is made, since the numbers inside AXml are read during it.
    if (FChiffrement) session->ParametresMrv().FCryptageXml = FChiffrement;
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_Accueil);
    // An empty AXml leaves the "xml" key out altogether instead of sending an empty text.
    if (!AXml.empty()) donnees["xml"] = AXml;
    auto appel = FRegistre.AppelWeb(*session, ANom, std::move(donnees));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    return appel;
  }
  // The labels of the "Periode" nodes of the "ListePeriodes" answer, in order.
  std::vector<std::string> Periodes(TypeGenreEspace AEspace, uint32_t ARessource, int AGenre) {
    return PeriodesDe(AEspace, std::to_string(ARessource), AGenre);
  }
  // Takes the number as text, so that a test can pass an enciphered one as well as the plain
  // decimal that Periodes writes.
  std::vector<std::string> PeriodesDe(TypeGenreEspace AEspace, const std::string& ANumero,
                                      int AGenre) {
    const auto appel = Appel(AEspace, "ListePeriodes",
                             "<ListePeriodes><Ressource N=\"" + ANumero + "\" G=\"" +
                                 std::to_string(AGenre) + "\"/></ListePeriodes>");
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    // A reply without an "xml" object gives an empty text here, which the next check reports.
    const std::string texte =
        xml && xml->is_object() ? std::string(xml->at("V").as_string()) : std::string();
    // Tells an empty list from a missing one: without this check, the tests that expect no period
    // would also pass on a reply that holds no list at all.
    EXPECT_NE(texte.find("<Liste"), std::string::npos) << texte;
    std::vector<std::string> libelles;
    // Captures the L attribute of each Periode tag, and [^>]* keeps the match inside that tag. The
    // "re" delimiter is needed because the pattern contains a parenthesis followed by a quote,
    // which would end a plain raw string.
    const std::regex motif(R"re(<Periode [^>]*L="([^"]*)")re");
    for (auto it = std::sregex_iterator(texte.begin(), texte.end(), motif);
         it != std::sregex_iterator(); ++it)
      libelles.push_back((*it)[1].str());
    return libelles;
  }

  // The appraisal headings answered for the first trimester of the class, as text; AAffichees are
  // the kinds its report-card model shows.
  std::string Appreciations(std::optional<std::vector<TypeAppreciationGenerale>> AAffichees) {
    // Without model the class has no relation with the period either.
    if (AAffichees) {
      auto& bulletins = TableDeBase<TXiBulletin>(*FBase);
      TypeBulletin modele = bulletins.NouvelArticle();
      modele.Nom = "Essai";
      // A new model shows some appraisals by default: only the asked ones are shown here.
      for (int genre = AG_Assiduite; genre <= AG_Mention; ++genre)
        modele.AppreciationsGenerales[static_cast<TypeAppreciationGenerale>(genre)].Affiche = false;
      // Each shown kind gets a heading made from its own value, kind 7 becoming "T7", so the
      // answer reveals which kind every label came from.
      for (auto genre : *AAffichees) {
        modele.AppreciationsGenerales[genre].Affiche = true;
        modele.AppreciationsGenerales[genre].IntituleBulletin = "T" + std::to_string(genre);
      }
      // This relation is what ties the class and the first trimester to the model; the model is
      // created first, as the relation stores its number.
      auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(*FBase);
      TypeRelationPeriodeNotationClasse relation = relations.NouvelArticle();
      relation.NumeroClasse = FClasse;
      relation.NumeroPeriodeNotation = FTrimestres[0];
      relation.NumeroBulletin = bulletins.Creer(modele);
      relations.Creer(relation);
    }
    const auto appel = Appel(Espace_Professeur, "ListeAprrecioations",
                             "<ListeAprrecioations><Ressource N=\"" + std::to_string(FClasse) +
                                 "\" G=\"1\"/><Periode N=\"" + std::to_string(FTrimestres[0]) +
                                 "\"/></ListeAprrecioations>");
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    std::string texte =
        xml && xml->is_object() ? std::string(xml->at("V").as_string()) : std::string();
    // Keeps the text from the first opening tag to the last closing one, both included; 8 is the
    // length of "</Liste>". When either tag is absent the result is an empty text, which stands
    // for "no list written".
    const size_t debut = texte.find("<Liste>");
    const size_t fin = texte.rfind("</Liste>");
    return debut == std::string::npos || fin == std::string::npos
               ? std::string()
               : texte.substr(debut, fin + 8 - debut);
  }

  // Declared before the members that take a reference to it, so it is built first and destroyed
  // last. FRegistre likewise needs FHorloge above it.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  THorlogeWebEssai FHorloge;
  TPersonnesWebEssai FPersonnes{*FBase};
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FClasse = 0;
  uint32_t FGroupe = 0;
  // The sessions' cipher of numbers; none by default.
  TRef<TCryptageXml> FChiffrement;
  uint32_t FTrimestres[3] = {};
};

// The year runs from 1 September 2025 to 3 July 2026: four months in 2025 and seven in 2026 make
// eleven, July counting although only its first days belong to the year.
TEST_F(RequetesHttpListesPeriodesTest, MonthsOfTheSchoolYearInOrder) {
  const auto appel = Appel(Espace_Professeur, "ListeMois", {});
  // The months are nodes of the reply, as the requests of that form write them.
  const boost::json::value* xml = appel.Reponse.if_contains("xml");
  const std::string texte =
      xml && xml->is_object() ? std::string(xml->at("V").as_string()) : std::string();
  EXPECT_FALSE(appel.Donnees().contains("ListePeriodes")) << boost::json::serialize(appel.Reponse);
  ASSERT_NE(texte.find("<ListeMoisReponse><ListePeriodes><Periode G=\"7\" L=\"septembre 2025\">"
                       "<DateDebut T=\"7\">"),
            std::string::npos)
      << texte;
  std::vector<std::string> mois;
  // Stricter than the pattern of PeriodesDe: the tag must hold the kind 7 and the label, in that
  // order and with nothing else.
  const std::regex motif(R"re(<Periode G="7" L="([^"]*)">)re");
  for (auto it = std::sregex_iterator(texte.begin(), texte.end(), motif);
       it != std::sregex_iterator(); ++it)
    mois.push_back((*it)[1].str());
  // Stops the test on a wrong count, so front and back are never called on an empty vector.
  ASSERT_EQ(mois.size(), 11u) << texte;
  EXPECT_EQ(mois.front(), "septembre 2025");
  EXPECT_EQ(mois.back(), "juillet 2026");
}

// The same class is asked for from two spaces. The teacher's list opens with an entry for the
// whole year, then holds the same three trimesters the other space gets alone.
TEST_F(RequetesHttpListesPeriodesTest, ClassPeriodsWithTheYearEntryForTeachersOnly) {
  const std::vector<std::string> trimestres{"1er trimestre", "2e trimestre", "3e trimestre"};
  std::vector<std::string> professeur{"Année (Trois trimestres)"};
  professeur.insert(professeur.end(), trimestres.begin(), trimestres.end());
  EXPECT_EQ(Periodes(Espace_Professeur, FClasse, 1), professeur);
  EXPECT_EQ(Periodes(Espace_Etablissement, FClasse, 1), trimestres);
}

// In a session that enciphers its numbers, the class named as the lists name it, by its
// table's cipher, still gives its periods; named with another table's cipher it gives none.
TEST_F(RequetesHttpListesPeriodesTest, AClassNamedWithItsTablesCipherGivesItsPeriods) {
  FChiffrement = Creer<TCryptageXml>(12, true);
  // The cipher is applied to the row's ident, not to its number in the table, which is what the
  // tests without a cipher send.
  const uint32_t ident = TableDeBase<TXiClasse>(*FBase).IdentDeNumero(FClasse);
  EXPECT_EQ(PeriodesDe(Espace_Etablissement, FChiffrement->ChiffrerNumero(ident, "TXiClasse"), 1),
            (std::vector<std::string>{"1er trimestre", "2e trimestre", "3e trimestre"}));
  // The same ident under the pupils' table name is not recognised as the class. The reply must
  // still hold a list, only an empty one, and no error.
  EXPECT_TRUE(
      PeriodesDe(Espace_Etablissement, FChiffrement->ChiffrerNumero(ident, "TXiEleve"), 1).empty());
}

TEST_F(RequetesHttpListesPeriodesTest, GroupPeriodsAndOtherKindsEmpty) {
  // Kind 2 names a group where kind 1 names a class.
  EXPECT_EQ(Periodes(Espace_Etablissement, FGroupe, 2),
            (std::vector<std::string>{"1er trimestre", "2e trimestre", "3e trimestre"}));
  // A class read as a pupil, and a row that does not exist, answer an empty list.
  EXPECT_TRUE(Periodes(Espace_Professeur, FClasse, 4).empty());
  // No class was created at that number, and the request must still succeed with an empty list.
  EXPECT_TRUE(Periodes(Espace_Professeur, FClasse + 100, 1).empty());
}

// The kinds are asked for out of order on purpose. The answer sorts them under their headings: 2
// and 7 under the first, 4 under the second, and the third is left out because none of its kinds
// is shown.
TEST_F(RequetesHttpListesPeriodesTest, AppraisalHeadingsHoldTheShownKindsInKindOrder) {
  EXPECT_EQ(Appreciations({{AG_Mention, AG_Commentaire2, AG_Globale}}),
            "<Liste><Appreciation G=\"1\" L=\"Conseil de classe\">"
            "<Appreciation G=\"2\" L=\"T2\"/><Appreciation G=\"7\" L=\"T7\"/></Appreciation>"
            "<Appreciation G=\"2\" L=\"Commentaires\"><Appreciation G=\"4\" L=\"T4\"/>"
            "</Appreciation></Liste>");
}

TEST_F(RequetesHttpListesPeriodesTest, OnlyTheSchoolLifeAppraisalShown) {
  // With a single kind shown, headings 1 and 2 disappear instead of being written empty.
  EXPECT_EQ(Appreciations({{AG_CPE}}),
            "<Liste><Appreciation G=\"3\" L=\"Vie scolaire\"><Appreciation G=\"6\" L=\"T6\"/>"
            "</Appreciation></Liste>");
}

TEST_F(RequetesHttpListesPeriodesTest, NoReportCardModelWritesNoList) {
  // Neither a model nor a relation is created for the class, and the request must succeed all the
  // same.
  EXPECT_EQ(Appreciations(std::nullopt), "");
}

}  // namespace
}  // namespace calvane
