/*
 * Checks the HTML and the item numbers that TObjChargeTAF produces for the homework due on a given
 * day, for one course or for each class of a course. Each test starts from a fixture holding one
 * mathematics course with one homework-book entry, adds the homework and documents it needs to the
 * test base, and then creates the object under test. The expected markup is assembled from shared
 * fragments, so a change in the list layout touches several tests at once. Where the numbering of
 * attached documents matters, one object serves several calls, because the numbers run on inside
 * it.
 */
#include <gtest/gtest.h>

#include "web/cahierdetexte/ObjChargeTAF.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

// Mathematics with MARTIN on Monday 10h00 in class 3A; homework given on Monday of week 2
// (8 September) for Monday of week 3 (15 September).
class ObjChargeTAFTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  ObjChargeTAFTest() {
    FMaths = Matiere("Mathématiques");
    FMartin = Professeur("MARTIN", "Paul");
    // Place 2 of the week is Monday 10h00. The course gets a single entry, in week 2, so homework
    // added to it counts as given on 08/09.
    FCours = Cours(2, FMaths);
    Lien(FCours, TypeGenreRessource::Professeur, FMartin);
    Lien(FCours, TypeGenreRessource::Classe, FClasseA);
    FCahier = Cahier(FCours, 2);
  }

  // A TDateTime counts in days: adding 1 gives the next day and adding 0.5 gives noon of the same
  // day. The tests use both to probe the day comparison.
  TDateTime FPourLe = LundiCahierDeTexteEssai(3);
  uint32_t FMaths = 0;
  uint32_t FMartin = 0;
  uint32_t FCours = 0;
  uint32_t FCahier = 0;
};

// The figure in brackets is the gap between the day given and the day due: 15/09 less 08/09 is 7
// days. The fragment leaves four elements open (div, ul, li, div), which kFinListe closes in
// reverse order.
constexpr const char* kDebutListe =
    "<div class=\"Espace\"><ul style=\"margin: 0px; padding: 0px 0px 0px 20px;\"><li><table "
    "style=\"float: left; width: 100%;\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr><td "
    "class=\"Gras Insecable\">Mathématiques&nbsp;-&nbsp;MARTIN P.</td><td class=\"EspaceGauche\" "
    "style=\"width: 100%\"><hr></td></tr></table><br/><div><div class=\"Espace Gras "
    "Italique\">Donné le 08/09 [7 jours]</div>";
// Opened once per homework item. The table and its first row stay open, so each test must add the
// content cell and the closing tags itself.
constexpr const char* kDebutTravail =
    "<table class=\"GrandEspaceGauche EspaceHaut\" border=\"0\" cellpadding=\"0\" "
    "cellspacing=\"0\"><tr class=\"AlignementHaut\"><td>&nbsp;-&nbsp;</td>";
constexpr const char* kFinListe = "</div></li></ul></div>";

TEST_F(ObjChargeTAFTest, DeuxTravauxDuMemeJourPartagentUnElementEtUneDate) {
  const uint32_t lecon = Travail(FCahier, FPourLe, "Leçon 2", G1_AApprendre);
  // Due at noon on 15/09, so it must still match a request for 15/09 at midnight; the next item, a
  // whole day later, must not.
  const uint32_t exercice = Travail(FCahier, FPourLe + 0.5, "Exercice 1", G2_AFaire);
  Travail(FCahier, FPourLe + 1, "Pour le lendemain", G2_AFaire);
  auto charge = Creer<TObjChargeTAF>(*FBase);
  // Starts at the opposite of the expected value, so the check fails if the call leaves the
  // argument untouched.
  bool nomDuGroupe = true;
  const std::vector<uint32_t> numeros =
      charge->NumerosTAFsCoursPourLaDate(FCours, FPourLe, nomDuGroupe);
  EXPECT_FALSE(nomDuGroupe);
  // The numbers come lesson first, as created, while the HTML checked below puts the exercise
  // first: the two results do not share one order.
  EXPECT_EQ(numeros, (std::vector<uint32_t>{lecon, exercice}));
  // The homework to do comes before the lesson to learn.
  const std::string attendu = std::string(kDebutListe) + kDebutTravail +
                              "<td class=\"AlignementGauche\">Exercice 1\r\n</td></tr><tr "
                              "class=\"AlignementHaut\"><td></td><td></td></tr></table>" +
                              kDebutTravail +
                              "<td class=\"AlignementGauche\">Leçon 2\r\n</td></tr><tr "
                              "class=\"AlignementHaut\"><td></td><td></td></tr></table>" +
                              kFinListe;
  EXPECT_EQ(charge->TAFCoursPourLaDate(FCours, FPourLe, false), attendu);
}

TEST_F(ObjChargeTAFTest, LiensDesDocumentsJoints) {
  const uint32_t travail = Travail(FCahier, FPourLe, "", G2_AFaire);
  // The backslash and the space stay as they are in the visible label. In the DocJoint address
  // checked further down, they become a slash and %20.
  const uint32_t sujet = Document(travail, DJ_Fichier, "Cours\\Sujet 1.pdf");
  Document(travail, DJ_URL, "www.exemple.fr/page 1?a=\"b\"");
  Document(travail, DJ_URL, "https://exemple.fr/x");
  auto charge = Creer<TObjChargeTAF>(*FBase);
  const std::string liens =
      "<a href=\"http://www.exemple.fr/page%201?a=%22b%22\" target=\"_blank\">www.exemple.fr/page "
      "1?a=&quot;b&quot;</a><br/><a href=\"https://exemple.fr/x\" "
      "target=\"_blank\">https://exemple.fr/x</a><br/>";
  // Without text nor resources no row is written before the links.
  const auto attendu = [&](const std::string& AIdentifiant) {
    // With the last argument false, a file link has an empty href and carries a numbered
    // identifier instead; MapIdsDocJoints gives the document behind it.
    return std::string(kDebutListe) + kDebutTravail + "<td><a id=\"" + AIdentifiant +
           "\" href=\"\" target=\"_blank\">Cours\\Sujet 1.pdf</a><br/>" + liens +
           "</td></tr></table>" + kFinListe;
  };
  EXPECT_EQ(charge->TAFCoursPourLaDate(FCours, FPourLe, false), attendu("idDocJoint_0"));
  // The numbers go on from one call to the next.
  EXPECT_EQ(charge->TAFCoursPourLaDate(FCours, FPourLe, false), attendu("idDocJoint_1"));
  // Both identifiers lead to the same document: the second call adds an entry rather than reusing
  // the first.
  EXPECT_EQ(charge->MapIdsDocJoints(),
            (std::map<std::string, uint32_t>{{"idDocJoint_0", sujet}, {"idDocJoint_1", sujet}}));
  // With the row numbers in the address, a file is opened in place.
  const std::string avecNumero = charge->TAFCoursPourLaDate(FCours, FPourLe, true);
  EXPECT_NE(avecNumero.find("<a id=\"\" href=\"DocJoint/" + std::to_string(sujet) +
                            "/Cours/Sujet%201.pdf\" target=\"_self\">Cours\\Sujet 1.pdf</a><br/>"),
            std::string::npos)
      << avecNumero;
  // The call with the address in place wrote an empty id, so it used up no number and the map
  // keeps its two entries.
  EXPECT_EQ(charge->MapIdsDocJoints().size(), 2u);
}

TEST_F(ObjChargeTAFTest, SansTravailRienOuLeTexteParClasse) {
  auto charge = Creer<TObjChargeTAF>(*FBase);
  // A course without homework yields an empty string, but the per-class call below still returns
  // one result for the class, holding a sentence instead of a list.
  EXPECT_EQ(charge->TAFCoursPourLaDate(FCours, FPourLe, false), "");
  bool pasUneClasse = true;
  const TArrayResultChargeTravail charges =
      charge->ChargeTAFPourLaDate(FCours, 3, FPourLe, false, pasUneClasse);
  EXPECT_FALSE(pasUneClasse);
  ASSERT_EQ(charges.size(), 1u);
  EXPECT_EQ(charges[0].NumeroClasse, FClasseA);
  EXPECT_EQ(charges[0].StrChargeTravail,
            "<div class=\"Espace\"> Cette classe n'a aucun travail à faire pour ce jour là </div>");
}

TEST_F(ObjChargeTAFTest, ChargeDeChaqueClasseDuCours) {
  Travail(FCahier, FPourLe, "Exercice 1", G2_AFaire);
  // A physics course of both classes on Tuesday, whose homework is not for that day.
  const uint32_t physique = Cours(12, Matiere("Physique"));
  // The second class is linked first, yet the result is expected with FClasseA first, so the order
  // of linking does not show in the answer.
  Lien(physique, TypeGenreRessource::Classe, FClasseB);
  Lien(physique, TypeGenreRessource::Classe, FClasseA);
  Travail(Cahier(physique, 2), FPourLe + 1, "Autre jour", G2_AFaire);
  auto charge = Creer<TObjChargeTAF>(*FBase);
  bool pasUneClasse = false;
  // The question goes through the physics course, but the exercise found belongs to mathematics:
  // the load of a class covers its other courses too.
  const TArrayResultChargeTravail charges =
      charge->ChargeTAFPourLaDate(physique, 3, FPourLe, false, pasUneClasse);
  EXPECT_TRUE(pasUneClasse);
  ASSERT_EQ(charges.size(), 2u);
  EXPECT_EQ(charges[0].NumeroClasse, FClasseA);
  EXPECT_EQ(charges[0].StrChargeTravail,
            std::string("<div class=\"Espace\"> ") + kDebutListe + kDebutTravail +
                "<td class=\"AlignementGauche\">Exercice 1\r\n</td></tr><tr "
                "class=\"AlignementHaut\"><td></td><td></td></tr></table>" +
                kFinListe + "</div>");
  EXPECT_EQ(charges[1].NumeroClasse, FClasseB);
  EXPECT_NE(charges[1].StrChargeTravail.find("aucun travail"), std::string::npos);
}

TEST_F(ObjChargeTAFTest, CahierDontLeCoursNALieuDansSaPremiereSemaineIgnore) {
  TypeCours cours = TableDeBase<TXiCours>(*FBase).Donnees(FCours);
  // The only entry is in week 2. Without that week the course has no lesson there, so its homework
  // drops out although it is due on the day asked.
  cours.DomaineCours.EnleverSemaine(2);
  TableDeBase<TXiCours>(*FBase).Modifier(FCours, cours);
  Travail(FCahier, FPourLe, "Exercice 1", G2_AFaire);
  auto charge = Creer<TObjChargeTAF>(*FBase);
  EXPECT_TRUE(charge->NumerosTAFsCoursPourLaDate(FCours, FPourLe).empty());
}

}  // namespace
}  // namespace calvane
