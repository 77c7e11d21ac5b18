/*
 * Checks how a result and its sub-results become text, then how that text is shown. The three text
 * functions are compared on small trees built by hand: a flat detail, a prefixed list with titles,
 * and an indented tree with a limit per level. The display tests register a recording display in
 * the extension dictionary, where AfficherResultat finds it, and remove it afterwards. The value
 * returned tells whether the display answered, the result was a cancellation, or no display was
 * registered.
 */
#include <gtest/gtest.h>

#include "application/resultats/FormatageResultat.h"
#include "foundation/erreurs/Erreur.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "shared/messages/I_MessageSimple.h"

namespace calvane {
namespace {

class TResultatTitre : public TErreur, public virtual IResultatAvecTitre {
  CALVANE_INTERFACES(TErreur, IResultatAvecTitre)

 public:
  TResultatTitre(std::string AMessage, std::string ATitre)
      : TErreur(std::move(AMessage)), FTitre(std::move(ATitre)) {}
  // Titles are reached through a separate interface, so a plain TErreur has none and is formatted
  // without one.
  std::string GetTitre() override { return FTitre; }

 private:
  std::string FTitre;
};

class TAnnulation : public TErreur {
 public:
  using TErreur::TErreur;
  // Marks the result as a cancellation, which AfficherResultat may answer without showing
  // anything, depending on its last argument.
  bool EstAnnulation() override { return true; }
};

// Keeps what it is asked to show and answers 2.
class TAffichageEssai : public TObjetInterfacable, public virtual IGestionMessageSimple {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionMessageSimple)

 public:
  int32_t MessageSimple(int32_t, const std::string& AMessage, const std::string& ATitre,
                        int32_t ATypeMessage, uint16_t ABoutons, int32_t, bool, bool) override {
    Affiches.push_back(ATitre + "|" + std::to_string(ATypeMessage) + "|" +
                       std::to_string(ABoutons) + "|" + AMessage);
    // Differs from the 1 of a silent cancellation and the 6 of a missing display, so a 2 proves
    // that the answer came from here.
    return 2;
  }
  int32_t MessageTemporise(const std::string&, const std::string&, int32_t, int32_t, uint16_t,
                           bool) override {
    return 0;
  }
  std::vector<std::string> Affiches;
};

TRef<IResultat> AvecDeuxSousResultats() {
  TRef<IResultat> resultat = Creer<TErreur>("Echec de la copie");
  resultat->AjouterResultat(Creer<TErreur>("Fichier a"));
  // Only the second sub-result has a title, so one tree covers both cases.
  resultat->AjouterResultat(Creer<TResultatTitre>("Fichier b", "Titre b"));
  return resultat;
}

TEST(FormatageResultatTest, DetailedTextListsSubResultsAfterDetail) {
  // Without sub-results the "Détail" block is left out and the message stands alone.
  EXPECT_EQ(TexteDetailleResultat(*Creer<TErreur>("Seul")), "Seul");
  EXPECT_EQ(TexteDetailleResultat(*AvecDeuxSousResultats()),
            "Echec de la copie\r\n\r\nDétail :\r\n\r\nFichier a\r\nFichier b");
}

TEST(FormatageResultatTest, TextWithSubResultsPutsSeparatorAndTitles) {
  // With titles on, the prefix goes before the title and the message follows on its own line
  // without a prefix. With titles off, or when a result has none, the prefix goes before the
  // message.
  EXPECT_EQ(TexteResultatAvecSousResultats(*AvecDeuxSousResultats(), true, "- "),
            "Echec de la copie\r\n- Fichier a\r\n- Titre b\r\nFichier b");
  EXPECT_EQ(TexteResultatAvecSousResultats(*AvecDeuxSousResultats(), false, "- "),
            "Echec de la copie\r\n- Fichier a\r\n- Fichier b");
}

// A load's errors as the journal gets them: every level indented, the count of each level's
// results, and past the first ones of a level a count of the others.
TEST(FormatageResultatTest, TreeTextIndentsEachLevelAndCountsWhatItLeavesOut) {
  TRef<IResultat> table = Creer<TErreur>("LireDonnee CLASSE : Erreur chargement");
  for (const char* ligne : {"Erreur de création - [Nom] 6E", "Ident = 0", "abandonné"})
    table->AjouterResultat(Creer<TErreur>(ligne));
  TRef<IResultat> lecture = Creer<TErreur>("Lecture de la base");
  lecture->AjouterResultat(table);
  lecture->AjouterResultat(Creer<TErreur>("LireDonnee ELEVE : Erreur chargement"));
  // The limit of 2 applies to each level. The table has 3 results, so its heading says (3), two
  // are listed and "... et 1 autres" stands for the last; the root has exactly 2 and gets no such
  // line. Leaves carry no count.
  EXPECT_EQ(TexteArbreResultat(*lecture, 2),
            "Lecture de la base (2)\r\n"
            "  LireDonnee CLASSE : Erreur chargement (3)\r\n"
            "    Erreur de création - [Nom] 6E\r\n"
            "    Ident = 0\r\n"
            "    ... et 1 autres\r\n"
            "  LireDonnee ELEVE : Erreur chargement");
  EXPECT_EQ(TexteArbreResultat(*Creer<TErreur>("Seul"), 2), "Seul");
}

class AffichageResultatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TSingletonDictionnaireExtensions::Ajouter<IPileGestionMessageSimple>(
        TRef<IPileGestionMessageSimple>(
            Creer<TPileGestionMessageSimple>(TRef<IGestionMessageSimple>(FAffichage))));
  }
  void TearDown() override {
    // The dictionary is shared by the whole program, so a display left in it would answer in later
    // tests.
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  }
  TBouclePrincipale FBoucle;
  TRef<TAffichageEssai> FAffichage = Creer<TAffichageEssai>();
};

TEST_F(AffichageResultatTest, ShowsTheDetailedTextByKind) {
  EXPECT_EQ(AfficherResultat(*AvecDeuxSousResultats(), "Copie", true), 2);
  // A plain result, not an error and without a message: it is shown as type 3 with an empty text,
  // where the error above is shown as type 0.
  TRef<IResultat> information = Creer<TResultat>();
  EXPECT_EQ(AfficherResultat(*information, "Info", true), 2);
  ASSERT_EQ(FAffichage->Affiches.size(), 2u);
  EXPECT_EQ(FAffichage->Affiches[0],
            "Copie|0|8|Echec de la copie\r\n\r\nDétail :\r\n\r\nFichier a\r\nFichier b");
  EXPECT_EQ(FAffichage->Affiches[1], "Info|3|8|");
}

TEST_F(AffichageResultatTest, CancelledResultWithTheFlagAnswersOneWithoutShowing) {
  auto annule = Creer<TAnnulation>("Annulé");
  EXPECT_EQ(AfficherResultat(*annule, "T", true), 1);
  EXPECT_TRUE(FAffichage->Affiches.empty());
  // With the flag off, a cancellation is shown like any other result and the display's answer
  // comes back.
  EXPECT_EQ(AfficherResultat(*annule, "T", false), 2);
  EXPECT_EQ(FAffichage->Affiches.size(), 1u);
}

TEST(AffichageSansPileTest, AnswersSixWhenNoDisplayIsRegistered) {
  // Removed here as well, so the test does not depend on which ones ran before it.
  TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  EXPECT_EQ(AfficherResultat(*Creer<TErreur>("x"), "T", true), 6);
}

}  // namespace
}  // namespace calvane
