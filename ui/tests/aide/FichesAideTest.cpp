/*
 * Checks the reading of help sheets written as form text, then their display as dialogs. A small
 * builder supplies sheet text to two readers: one extracts just the title and reports success, the
 * other fills a whole definition or throws. The widget tests load such definitions into an editor,
 * which picks a possible presentation and builds the matching dialog around the text frame. The
 * last fixture writes sheets to a temporary folder, so that a click on a form's help button can be
 * followed through the registered service to the text on screen.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/objet/DictionnaireExtensions.h"
#include "platform/processus/Processus.h"
#include "shared/images/JeuxCouleurs.h"
#include "ui/aide/ImplMonsieurFiche.h"
#include "ui/aide/LectureFicheAide.h"
#include "ui/aide/QSCadreTraductionEditeur.h"
#include "ui/aide/QSMrFicheEditeur.h"
#include "ui/aide/QSSkinCadreEditeur.h"
#include "ui/controls/QSFlatBoutonImage.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/dialogues/QSSkinBoiteDeDialogue.h"
#include "ui/formes/QSFormArrondie.h"
#include "ui/formes/QSPanelTitre.h"
#include "ui/skin/QSbsSkinData.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;
using enum TQSTypeEditeur;
using enum TQSBDBouton;

// A sheet as the program's resources hold it, lines ended by CR LF.
std::string Fiche(const std::string& ATitre, const std::string& ASuite = {}) {
  // ATitre is inserted as it stands, so callers pass the quotes and codes themselves. ASuite lands
  // just before the closing end, so it must be whole lines, each ended by CR LF. The rich text
  // comes in two quoted pieces joined by +, to exercise continuation lines.
  return "object MFicheEssai: TQSTraductionEditeur\r\n"
         "  Left = 0\r\n"
         "  Titre = " +
         ATitre +
         "\r\n"
         "  TexteRiche = \r\n"
         "    '<p>Premi'#232're ligne de l'#39'aide</p>' +\r\n"
         "    '<p>Seconde</p>'\r\n"
         "  LargeurEditeur = 320\r\n"
         "  HauteurEditeur = 120\r\n" +
         ASuite + "end\r\n";
}

TEST(LectureFicheAideTest, TheTitleIsReadFromItsQuotedTextsAndCodes) {
  // Lu is the expected return value and Titre the expected output, which is empty for each refused
  // line.
  struct Cas {
    const char* Nom;
    std::string Ligne;
    bool Lu;
    std::string Titre;
  };
  // The title reader takes one line of quoted pieces and # codes: ''#65#66'c' is an empty piece,
  // then A, B and c. Code 1114112 is 0x110000, one past the last Unicode code point, and 55296 is
  // 0xD800, a surrogate that has no UTF-8 form. The expected literal is cut after \xA9 because the
  // c of "cran" would otherwise be read as another hexadecimal digit.
  const Cas cas[] = {
      {"codes", "'Aide'#233'cran'", true,
       "Aide\xC3\xA9"
       "cran"},
      {"simple", "'Aide'", true, "Aide"},
      {"code final", "'Caf'#233", true, "Caf\xC3\xA9"},
      {"codes suivis", "''#65#66'c'", true, "ABc"},
      {"espace sauté", "' Aide'", true, "Aide"},
      {"guillemet doublé", "'l''aide'", false, ""},
      {"suite", "'Aide' +", false, ""},
      {"code hors Unicode", "'a'#1114112", false, ""},
      {"code de substitution", "'a'#55296'b'", false, ""},
      {"sans fin", "'Aide", false, ""},
  };
  for (const Cas& un : cas) {
    SCOPED_TRACE(un.Nom);
    // Starting from a non-empty string shows that a refused title clears the output instead of
    // leaving the old value.
    std::string titre = "avant";
    EXPECT_EQ(DecoderTitreFiche(Fiche(un.Ligne), titre), un.Lu);
    EXPECT_EQ(titre, un.Titre);
  }
  std::string titre;
  EXPECT_TRUE(DecoderTitreFiche(Fiche("'Aide'#233'cran'"), titre));
  // The accented letter takes two bytes in UTF-8 but one QChar, so ten bytes become 4 + 1 + 4 = 9
  // characters.
  EXPECT_EQ(QString::fromStdString(titre).size(), 9);
  // no title line after a CR LF
  EXPECT_FALSE(DecoderTitreFiche("object A: TQSTraductionEditeur\n  Titre = 'x'\nend", titre));
}

TEST(LectureFicheAideTest, TheWholeSheetGivesItsTextSizeAndPresentations) {
  // The added lines mix values that must be read with a binary block and a child object that must
  // be stepped over without losing the place in the text.
  const TDefinitionFiche fiche =
      LireDefinitionFiche(Fiche("'Aide'#233'cran'",
                                "  TypeCourant = QSConfirmation\r\n"
                                "  Confirmation.Possible = True\r\n"
                                "  Confirmation.Boutons = [QSBOK]\r\n"
                                "  Header.Data = {\r\n    0A0B\r\n  }\r\n"
                                "  object Enfant: TPanel\r\n    Titre = 'ignoré'\r\n  end\r\n"));
  // The child panel has a Titre of its own further down, and it must not replace the one of the
  // root object.
  EXPECT_EQ(fiche.Titre,
            "Aide\xC3\xA9"
            "cran");
  // The two pieces are joined with nothing between them; #232 becomes the two bytes C3 A8 and #39
  // becomes an apostrophe.
  EXPECT_EQ(fiche.TexteRiche, "<p>Premi\xC3\xA8re ligne de l'aide</p><p>Seconde</p>");
  EXPECT_EQ(fiche.LargeurEditeur, 320);
  EXPECT_EQ(fiche.HauteurEditeur, 120);
  EXPECT_EQ(fiche.TypeCourant, QSConfirmation);
  // Possibles is indexed by the integer value of the presentation, so the enumerators must stay
  // valid positions in it.
  const TEditeurPossible& confirmation = fiche.Possibles[static_cast<int>(QSConfirmation)];
  EXPECT_TRUE(confirmation.Possible);
  EXPECT_EQ(confirmation.Boutons, TQSBDBoutons{QSBOK});
  // the defaults of the others stay
  EXPECT_TRUE(fiche.Possibles[static_cast<int>(QSAide)].Possible);
  EXPECT_EQ(fiche.Possibles[static_cast<int>(QSBoite)].Boutons, TQSBDBoutons{QSBFermer});
}

TEST(LectureFicheAideTest, HostileSheetsAreRefusedBeforeAnythingGrows) {
  std::string profonde = "object A: TQSTraductionEditeur\r\n";
  // With the root, this opens 41 levels of objects.
  for (int i = 0; i < 40; ++i) profonde += "object B: TPanel\r\n";
  std::string proprietes = "object A: TQSTraductionEditeur\r\n";
  // The <= is deliberate: it writes one property more than the limit allows.
  for (int i = 0; i <= KProprietesMaxFiche; ++i) proprietes += "  Left = 0\r\n";
  proprietes += "end\r\n";
  std::string chaine = "object A: TQSTraductionEditeur\r\n  Titre = ";
  // Dividing and adding one gives enough pieces of 1000 characters to pass the limit whatever its
  // value: a limit of 2500 would give 3 pieces, so 3000 characters.
  for (size_t i = 0; i < KOctetsMaxChaineFiche / 1000 + 1; ++i)
    chaine += "'" + std::string(1000, 'x') + "' +\r\n";
  chaine += "'x'\r\nend\r\n";
  const struct {
    const char* Nom;
    std::string Texte;
  } cas[] = {
      {"vide", ""},
      {"autre classe", "object A: TForm\r\nend\r\n"},
      {"sans fin", "object A: TQSTraductionEditeur\r\n  Left = 0\r\n"},
      {"trop imbriquée", profonde},
      {"trop de propriétés", proprietes},
      {"chaîne trop longue", chaine},
      {"trop grande", std::string(KOctetsMaxFiche + 1, ' ')},
      {"chaîne ouverte", "object A: TQSTraductionEditeur\r\n  Titre = 'abc\r\nend\r\n"},
      {"nombre énorme",
       "object A: TQSTraductionEditeur\r\n  LargeurEditeur = 99999999999\r\nend\r\n"},
      {"bouton inconnu", "object A: TQSTraductionEditeur\r\n  Aide.Boutons = [QSBRien]\r\nend\r\n"},
      {"présentation inconnue",
       "object A: TQSTraductionEditeur\r\n  TypeCourant = QSAutre\r\nend\r\n"},
      {"bloc ouvert", "object A: TQSTraductionEditeur\r\n  Header.Data = {\r\n  0A0B\r\n"},
      {"code négatif", "object A: TQSTraductionEditeur\r\n  Titre = #-1\r\nend\r\n"},
      {"après la fin", "object A: TQSTraductionEditeur\r\nend\r\nobject\r\n"},
  };
  for (const auto& un : cas) {
    SCOPED_TRACE(un.Nom);
    // Only EFicheAide, or a type derived from it, satisfies this check; a standard exception
    // escaping from a number conversion would fail it.
    EXPECT_THROW(LireDefinitionFiche(un.Texte), EFicheAide);
  }
}

class FichesAideTest : public testing::Test {
 protected:
  // Qt widgets cannot be built before the application object exists, so it is ensured ahead of
  // each test body.
  void SetUp() override { essai::AssurerApplication(); }
};

TEST_F(FichesAideTest, AnImpossiblePresentationGivesWayToTheFirstPossibleOne) {
  TQSTraductionEditeur editeur(nullptr, true);
  // A default definition has QSAide possible, so that is the presentation chosen here and the one
  // fallen back to below.
  editeur.Charger(TDefinitionFiche());
  EXPECT_EQ(editeur.TypeCourant(), QSAide);
  editeur.SetTypeCourant(QSConfirmation);
  EXPECT_EQ(editeur.TypeCourant(), QSAide);
  ASSERT_NE(editeur.Dialogue(), nullptr);
  EXPECT_NE(dynamic_cast<TQSMrFicheEditeur*>(editeur.Dialogue()), nullptr);
  // possible now, with its own buttons; changing them while current gives them to the dialog
  editeur.SetPossibilite(QSConfirmation, {true, {QSBCancel, QSBOK}});
  // Set before the switch, so that finding the word afterwards shows that it was carried over to
  // the new presentation's frame.
  editeur.SetTexteRiche("<p>Garde</p>");
  editeur.SetTypeCourant(QSConfirmation);
  EXPECT_EQ(editeur.TypeCourant(), QSConfirmation);
  EXPECT_EQ(editeur.Dialogue()->Boutons(), (TQSBDBoutons{QSBCancel, QSBOK}));
  editeur.SetPossibilite(QSConfirmation, {true, {QSBOK}});
  EXPECT_EQ(editeur.Dialogue()->Boutons(), TQSBDBoutons{QSBOK});
  // the content survives the change of presentation
  EXPECT_TRUE(editeur.CadreCourant()->Editeur()->toPlainText().contains("Garde"));
  // nothing possible: the bare frame
  editeur.SetPossibilite(QSConfirmation, {false, {QSBOK}});
  // With QSConfirmation already withdrawn, this removes the last possible presentation, so the
  // dialog goes while a frame remains to hold the text.
  editeur.SetPossibilite(QSAide, {false, {QSBFermer}});
  EXPECT_EQ(editeur.TypeCourant(), QSAucun);
  EXPECT_EQ(editeur.Dialogue(), nullptr);
  EXPECT_NE(editeur.CadreCourant(), nullptr);
}

// A sheet shown as a dialog box is a skinned one, in the colours of the skin it is given.
TEST_F(FichesAideTest, ASheetsDialogBoxTakesTheSkinsColours) {
  // Declared before the editor, which receives its address, so that it is destroyed after it.
  TQSbsSkinData olive;
  olive.SetSkinJeuxCouleurs(JeuCouleursOlive());
  TQSTraductionEditeur editeur(nullptr, true, &olive);
  TDefinitionFiche definition;
  // The box must be marked possible before loading, since a current type that is not possible
  // gives way to another one.
  definition.Possibles[static_cast<int>(QSBoite)] = {true, {QSBFermer}};
  definition.TypeCourant = QSBoite;
  definition.Titre = "Boite";
  editeur.Charger(definition);
  ASSERT_EQ(editeur.TypeCourant(), QSBoite);
  auto* boite = dynamic_cast<TQSCustomSkinBoiteDeDialogue*>(editeur.Dialogue());
  ASSERT_NE(boite, nullptr);
  EXPECT_EQ(boite->Caption(), "Boite");
  EXPECT_EQ(boite->Color(), JeuCouleursOlive().CouleurLight);
  EXPECT_EQ(boite->PanelTitre()->Couleur(), JeuCouleursOlive().CouleurFoncee);
}

TEST_F(FichesAideTest, ATallTextShowsBothBarsAndNarrowsTheEditor) {
  TQSSkinCadreEditeur cadre;
  cadre.resize(400, 300);
  cadre.SetTexteRiche("<p>court</p>");
  // The frame is never shown, so isVisible() would be false for its bars in both cases; isHidden()
  // tells whether the bar itself was hidden.
  EXPECT_TRUE(cadre.ScrollBarVert()->isHidden());
  EXPECT_EQ(cadre.Editeur()->size(), QSize(400, 300));
  // about 600 pixels of text
  QString texte;
  // Line height depends on the fonts of the machine, so paragraphs are added until the text is
  // tall enough. The cap of 200 ends the loop if the height stops growing.
  for (int i = 0; i < 200 && cadre.HauteurTexte() < 600; ++i) {
    texte += "<p>ligne</p>";
    cadre.SetTexteRiche(texte);
  }
  ASSERT_GE(cadre.HauteurTexte(), 600);
  EXPECT_FALSE(cadre.ScrollBarVert()->isHidden());
  EXPECT_FALSE(cadre.ScrollBarHor()->isHidden());
  // Each bar takes 18 pixels: 400 - 18 = 382 wide and 300 - 18 = 282 high.
  EXPECT_EQ(cadre.Editeur()->size(), QSize(382, 282));
  EXPECT_EQ(cadre.ScrollBarVert()->x(), 400 - 18);
  // the frame's bar scrolls the text
  cadre.ScrollBarVert()->setValue(50);
  // 50 is well within the range, as at least 600 pixels of text face an editor 282 high, so the
  // value is not clamped.
  EXPECT_EQ(cadre.Editeur()->verticalScrollBar()->value(), 50);
  EXPECT_TRUE(cadre.Editeur()->isReadOnly());
}

class MonsieurFicheTest : public FichesAideTest {
 protected:
  // The process identifier in the folder name keeps test programs running at the same time out of
  // each other's sheets.
  MonsieurFicheTest()
      : FDossier(fs::temp_directory_path() /
                 ("calvane-fiches-" + std::to_string(IdentifiantProcessus()))) {
    fs::create_directories(FDossier);
  }
  ~MonsieurFicheTest() override { fs::remove_all(FDossier); }

  void Ecrire(const std::string& ANom, const std::string& ATexte) {
    // Binary mode keeps the CR LF pairs as written; text mode on Windows would add a second CR.
    // The temporary stream is closed at the end of the statement, so the sheet is complete on disk
    // when the method returns.
    std::ofstream(FDossier / (ANom + ".dfm"), std::ios::binary) << ATexte;
  }

  fs::path FDossier;
};

TEST_F(MonsieurFicheTest, TheHelpButtonShowsTheFormsSheetInTheAssistant) {
  Ecrire("MFicheEssai", Fiche("'Aide'#233'cran'"));
  const TRef<TMonsieurFiche> fiches = Creer<TMonsieurFiche>(TModuleRessources(FDossier.string()));
  // The form is never handed the service: it reaches it through this process-wide registry, under
  // the interface's identifier.
  TSingletonDictionnaireExtensions::AjouterExtension(IMonsieurFiche::IID,
                                                     TRef<IInterface>(fiches.get()));
  TQSCustomFormArrondie forme;
  forme.BarreDeTitre()->SetBoutonAide(true);
  forme.SetIdentifiantAide("MFicheEssai");
  EXPECT_EQ(forme.BarreDeTitre()->BoutonAideControle()->toolTip(), QString::fromUtf8("Aide\xC3\xA9"
                                                                                     "cran"));
  bool evenement = false;
  forme.OnBoutonAideTitreClick = [&](QObject*) { evenement = true; };
  QString caption;
  QString texte;
  // The click further down does not return while the modal dialog is open. This call is therefore
  // queued first, and runs inside the dialog's own event loop, where it can read the dialog and
  // close it.
  QTimer::singleShot(0, [&] {
    auto* fiche = dynamic_cast<TQSMrFicheEditeur*>(QApplication::activeModalWidget());
    ASSERT_NE(fiche, nullptr);
    // Copied to locals because the checks run after the dialog has been closed.
    caption = fiche->Caption();
    texte = fiche->CadreEditeur()->Editeur()->toPlainText();
    essai::GarderCapture(fiche, "fiche_aide");
    QTest::mouseClick(fiche->BoutonDialogue(QSBFermer), Qt::LeftButton, {}, QPoint(5, 5));
  });
  QTest::mouseClick(forme.BarreDeTitre()->BoutonAideControle(), Qt::LeftButton, {}, QPoint(5, 5));
  // When a sheet answers the click, the form's own handler is not called.
  EXPECT_FALSE(evenement);
  EXPECT_EQ(caption, QString::fromUtf8("Aide\xC3\xA9"
                                       "cran"));
  EXPECT_TRUE(texte.contains(QString::fromUtf8("Premi\xC3\xA8re ligne de l'aide")));
  // a missing sheet shows nothing and answers 0, as a malformed one
  Ecrire("MFicheCassee", "object A: TQSTraductionEditeur\r\n");
  EXPECT_EQ(fiches->AfficherFiche("MFicheAbsente"), 0);
  EXPECT_EQ(fiches->AfficherFiche("MFicheCassee"), 0);
  EXPECT_EQ(fiches->AfficherFiche(""), 0);
  std::string titre = "x";
  fiches->GetTitreFiche("MFicheAbsente", titre);
  EXPECT_EQ(titre, "");
  // without a sheet's name the form's event runs
  forme.SetIdentifiantAide("");
  QTest::mouseClick(forme.BarreDeTitre()->BoutonAideControle(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(evenement);
  // The registry outlives the test, so the service is taken out to keep later tests from finding
  // it.
  TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
}

}  // namespace
}  // namespace calvane
