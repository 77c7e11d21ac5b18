// The preview windows driven off screen over a report of recorded A4 pages: navigation, the
// typed zoom and page, the pages window's choices, and the output.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/impression/QSFicheApercuImp.h"
#include "ui/impression/QSFicheApercuImpConfiguration.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

// A report of A4 pages, each a grey band and its number; what the output was asked is noted.
class TRapportApercuEssai : public IRapportApercu {
 public:
  // Pages are numbered from 1 to APages.
  explicit TRapportApercuEssai(int32_t APages, TypeCibleApercu ACible = TypeCibleApercu::Imprimante)
      : FCible(ACible), FPages(APages) {}
  int32_t NombrePages() const override { return FPages; }
  // Sizes are in hundredths of a millimetre, so 21000 by 29700 is 210 x 297 mm. A number outside
  // the report gets a default size.
  TTaillePageApercu TaillePage(int32_t ANumero) const override {
    return ANumero >= 1 && ANumero <= FPages ? TTaillePageApercu{21000, 29700}
                                             : TTaillePageApercu{};
  }
  // The band covers the top tenth of the page, between a tenth and nine tenths of its width.
  std::vector<uint8_t> ImagePage(int32_t ANumero, int32_t ALargeur,
                                 int32_t AHauteur) const override {
    QImage image(ALargeur, AHauteur, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      // The inner block ends the painter before the image is saved; an image must not be read
      // while a painter is still active on it.
      QPainter peintre(&image);
      peintre.fillRect(QRect(ALargeur / 10, 0, ALargeur * 8 / 10, AHauteur / 10),
                       QColor(0xC0, 0xC0, 0xC0));
      peintre.drawText(QPoint(ALargeur / 10, AHauteur / 5), QString("Page %1").arg(ANumero));
    }
    QByteArray octets;
    // The buffer writes into octets, which is then copied out as the bytes of a PNG file.
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return {octets.begin(), octets.end()};
  }
  bool Paysage() const override { return FPaysage; }
  TypeCibleApercu Cible() const override { return FCible; }
  bool UnDocumentParRessource() const override { return FUnDocumentParRessource; }
  // Five millimetres on each side, in the same unit as the page size; the position of the drawn
  // page depends on them.
  TMargesApercu MargesNonImprimables() const override { return {500, 500, 500, 500}; }
  int32_t Copies() const override { return FCopies; }
  void SetCopies(int32_t ACopies) override { FCopies = ACopies; }
  // The range is noted even when the output is told to fail, so FLancements counts attempts and
  // not successes.
  bool Lancer(int32_t APremiere, int32_t ADerniere) override {
    FLancements.emplace_back(APremiere, ADerniere);
    return FReussite;
  }

  // Left public so that a test can set the report before it builds the preview, and read
  // afterwards what the preview asked of it.
  TypeCibleApercu FCible;
  int32_t FPages;
  bool FUnDocumentParRessource = false;
  bool FPaysage = false;
  int32_t FCopies = 1;
  bool FReussite = true;
  std::vector<std::pair<int32_t, int32_t>> FLancements;
};

// A preview whose pages window is answered by the test: the range and copies it leaves.
class TFicheApercuImpEssai : public TFicheApercuImp {
 public:
  using TFicheApercuImp::TFicheApercuImp;
  // Left empty, the window is accepted as it was built.
  std::function<void(TFicheApercuImpConfiguration&)> FReponse;

 protected:
  // Takes the place of the user: the reply works on the real widgets of the window, then true
  // reports it as accepted, so the preview goes on to take its range and copies.
  bool ExecuterConfiguration(TFicheApercuImpConfiguration& AFiche) override {
    if (FReponse) FReponse(AFiche);
    return true;
  }
};

// Each test gets a fresh fixture, hence an empty list of messages.
class FicheApercuImpTest : public testing::Test {
 protected:
  void SetUp() override { essai::AssurerApplication(); }
  // Types the text in the edit and leaves it.
  static void Saisir(QLineEdit* AEdit, const QString& ATexte) {
    // setText() does not emit editingFinished, which Qt sends on Enter or when the focus leaves.
    // Without the explicit emission the window would never read the text.
    AEdit->setText(ATexte);
    Q_EMIT AEdit->editingFinished();
  }
  // Messages are gathered as "title | text" in FMessages instead of being shown. The handler keeps
  // a pointer to the fixture, so the window must not outlive it; the windows here are locals of
  // the test body.
  void Ouvrir(TFicheApercuImp& AFiche) {
    AFiche.SetMessage([this](const std::string& ATitre, const std::string& ATexte) {
      FMessages.push_back(ATitre + " | " + ATexte);
    });
    AFiche.show();
  }
  std::vector<std::string> FMessages;
};

TEST_F(FicheApercuImpTest, AOnePageReportDisablesPageNavigationAndOffersOnlyAllPages) {
  TRapportApercuEssai rapport(1);
  TFicheApercuImp fiche(rapport);
  Ouvrir(fiche);
  for (QToolButton* bouton : {fiche.BoutonPremierePage, fiche.BoutonPagePrec, fiche.BoutonPageSuiv,
                              fiche.BoutonDernierePage})
    EXPECT_FALSE(bouton->isEnabled()) << bouton->objectName().toStdString();
  EXPECT_EQ(fiche.PanelPage->text(), " Page 1 sur 1 ");

  // The pages window is built directly here, from the page count, the current page and the copies.
  // With one page, every page is the single choice left, and the range edits are off with their
  // button.
  TFicheApercuImpConfiguration configuration(1, 1, 1);
  EXPECT_TRUE(configuration.RadioBoutonToutesLesPages->isChecked());
  EXPECT_TRUE(configuration.RadioBoutonToutesLesPages->isEnabled());
  EXPECT_FALSE(configuration.RadioBoutonPageEnCours->isEnabled());
  EXPECT_FALSE(configuration.RadioBoutonPagesChoisies->isEnabled());
  EXPECT_FALSE(configuration.EditPremierePageImp->isEnabled());
  EXPECT_FALSE(configuration.EditDernierePageImp->isEnabled());
}

// The cases run in order on one window and each starts from the state the previous one left: "abc"
// keeps page 5 because "Page 12" had just been brought to it, and "x%" keeps the 20 left by "15%".
TEST_F(FicheApercuImpTest, TypedPagesAndZoomsAreBoundedAndAWrongOneIsRefused) {
  TRapportApercuEssai rapport(5);
  TFicheApercuImp fiche(rapport);
  Ouvrir(fiche);
  struct TCas {
    // A pointer to member, because the table is written without a particular window; it is applied
    // to fiche in the loop.
    QLineEdit* TFicheApercuImp::*Edit;
    const char* Texte;
    // A zoom of 0 means that the case does not check the zoom.
    int32_t Page, Zoom;
    const char* Affiche;
    const char* Message;
  };
  const TCas cas[] = {
      {&TFicheApercuImp::EditPage, "Page 12", 5, 0, "Page 5", nullptr},
      {&TFicheApercuImp::EditPage, "abc", 5, 0, "Page 5",
       "Saisie invalide | abc : Nombre entier attendu !"},
      {&TFicheApercuImp::EditPage, "2", 2, 0, "Page 2", nullptr},
      {&TFicheApercuImp::EditZoom, "300", 2, 240, "240%", nullptr},
      {&TFicheApercuImp::EditZoom, "15%", 2, 20, "20%", nullptr},
      {&TFicheApercuImp::EditZoom, "x%", 2, 20, "20%",
       "Saisie invalide | x% : Nombre entier attendu !"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Texte);
    FMessages.clear();
    QLineEdit* edit = fiche.*c.Edit;
    Saisir(edit, c.Texte);
    EXPECT_EQ(fiche.Modele().PageCourante(), c.Page);
    if (c.Zoom != 0) EXPECT_EQ(fiche.Modele().Zoom(), c.Zoom);
    EXPECT_EQ(edit->text().toStdString(), c.Affiche);
    // The whole list is compared, so an accepted text must give no message and a refused one
    // exactly one.
    EXPECT_EQ(FMessages,
              c.Message ? std::vector<std::string>{c.Message} : std::vector<std::string>{});
  }
  EXPECT_EQ(fiche.PanelPage->text(), " Page 2 sur 5 ");
  EXPECT_TRUE(fiche.BoutonPagePrec->isEnabled());
  EXPECT_TRUE(fiche.BoutonPageSuiv->isEnabled());
  fiche.BoutonDernierePage->click();
  EXPECT_EQ(fiche.Modele().PageCourante(), 5);
  EXPECT_FALSE(fiche.BoutonPageSuiv->isEnabled());
  EXPECT_EQ(fiche.ListeMiniatures->count(), 5);
  // List rows count from 0 and pages from 1: page 5 is row 4, and row 1 chosen below shows page 2.
  EXPECT_EQ(fiche.ListeMiniatures->currentRow(), 4);
  fiche.ListeMiniatures->setCurrentRow(1);
  EXPECT_EQ(fiche.Modele().PageCourante(), 2) << "a thumbnail shows its page";
}

TEST_F(FicheApercuImpTest, ZoomStepsStopAtTheirBoundsAndThePageFollowsTheZoom) {
  TRapportApercuEssai rapport(2);
  TFicheApercuImp fiche(rapport);
  Ouvrir(fiche);
  // A step that would leave less than 40 goes to 20, where the button is off; the keypad still
  // zooms out from 30.
  Saisir(fiche.EditZoom, "50");
  // 50 - 20 = 30 is under 40, so the zoom drops straight to its lower bound.
  fiche.BoutonZoomMoins->click();
  EXPECT_EQ(fiche.Modele().Zoom(), 20);
  EXPECT_FALSE(fiche.BoutonZoomMoins->isEnabled());
  Saisir(fiche.EditZoom, "30");
  // The typed 30 is kept as it is, but a whole step no longer fits under it (30 - 20 = 10), so the
  // button is off.
  EXPECT_FALSE(fiche.BoutonZoomMoins->isEnabled());
  QTest::keyClick(&fiche, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_EQ(fiche.Modele().Zoom(), 20);
  Saisir(fiche.EditZoom, "210");
  // The same at the other end: 210 + 20 = 230 is over 220 and goes on to 240.
  fiche.BoutonZoomPlus->click();
  EXPECT_EQ(fiche.Modele().Zoom(), 240);
  EXPECT_FALSE(fiche.BoutonZoomPlus->isEnabled());
  Saisir(fiche.EditZoom, "230");
  QTest::keyClick(&fiche, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_EQ(fiche.Modele().Zoom(), 240);
  EXPECT_EQ(fiche.EditZoom->text(), "240%");
  fiche.BoutonZoom100->click();
  EXPECT_EQ(fiche.Modele().Zoom(), 100);
  EXPECT_EQ(fiche.PanelZoom->text(), " 100%");
  // At 100 % an A4 page is 210 mm wide on the screen.
  const double pixelsParMm = fiche.logicalDpiX() / 25.4;
  // At 96 dots per inch, for example, 96 / 25.4 = 3.78 pixels per millimetre make the page about
  // 794 pixels wide. One pixel of tolerance leaves room for rounding.
  EXPECT_NEAR(fiche.RectanglePage().width(), 210 * pixelsParMm, 1.0);
  EXPECT_NEAR(fiche.RectanglePage().height(), 297 * pixelsParMm, 1.0);
  // The page starts after a border of 10 pixels and the 5 mm margin. At 96 dots per inch the
  // margin is 18.9 pixels, cut to 18, which puts the corner at 28, 28.
  EXPECT_EQ(fiche.RectanglePage().topLeft(),
            QPoint(10 + static_cast<int>(500 * pixelsParMm / 100),
                   10 + static_cast<int>(500 * pixelsParMm / 100)));
  // An assertion, since the pixel checks below would mean nothing on an empty picture.
  ASSERT_FALSE(fiche.Image1->pixmap().isNull());
  // The page sits on white paper, its grey band drawn from the page's picture.
  const QImage image = fiche.Image1->pixmap().toImage();
  const QRect page = fiche.RectanglePage();
  // Two pixels in from the corner is left of the band, which starts at a tenth of the width.
  EXPECT_EQ(image.pixelColor(page.topLeft() + QPoint(2, 2)), QColor(Qt::white));
  // Half the width and a twentieth of the height fall in the middle of the band, which is a tenth
  // of the height.
  EXPECT_EQ(image.pixelColor(page.topLeft() + QPoint(page.width() / 2, page.height() / 20)),
            QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(image.pixelColor(page.topLeft() - QPoint(2, 2)), QColor(Qt::white))
      << "the margins the target cannot reach are paper too";
  // The zoom depends on the room the window has, so the test compares the page with the viewport
  // and not with a fixed percentage.
  fiche.BoutonZoomAjuste->click();
  EXPECT_LE(fiche.RectanglePage().height(), fiche.ScrollBox1->viewport()->height())
      << "the whole page fits";
  essai::GarderCapture(&fiche, "FicheApercuImp");
}

TEST_F(FicheApercuImpTest, TheCaptionAndTheButtonsFollowTheOutput) {
  struct TCas {
    TypeCibleApercu Cible;
    bool UnDocumentParRessource;
    const char* Titre;
    const char* Bouton;
    bool Configuration;
  };
  // The button that opens the pages window shows in one case alone: a printer as the target and a
  // report that is not one document per resource. The captions depend on the target and not on
  // that flag.
  const TCas cas[] = {
      {TypeCibleApercu::Imprimante, false, "Aperçu avant impression", "Imprimer", true},
      {TypeCibleApercu::Imprimante, true, "Aperçu avant impression", "Imprimer", false},
      {TypeCibleApercu::Mail, false, "Aperçu avant impression", "Imprimer/Mailer", false},
      {TypeCibleApercu::PDF, false, "Aperçu avant génération", "Générer", false},
      {TypeCibleApercu::Publication, false, "Aperçu avant génération", "Générer", false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Bouton);
    TRapportApercuEssai rapport(1, c.Cible);
    rapport.FUnDocumentParRessource = c.UnDocumentParRessource;
    TFicheApercuImp fiche(rapport);
    // The window must be shown before isVisible() can tell a hidden button from one whose window
    // is closed.
    Ouvrir(fiche);
    EXPECT_EQ(fiche.windowTitle().toStdString(), c.Titre);
    EXPECT_EQ(fiche.BoutonImprimer->text().toStdString(), c.Bouton);
    EXPECT_EQ(fiche.BoutonOutilImpression->isVisible(), c.Configuration);
  }
}

// The same rules as those of the model, reached through the edits: a refused bound leaves the
// document unchanged and the edit goes back to the value in force.
TEST_F(FicheApercuImpTest, ThePagesWindowKeepsItsBoundsWithinTheReportAndInOrder) {
  TFicheApercuImpConfiguration fiche(5, 3, 1);
  // The range is chosen before its bounds are typed.
  fiche.RadioBoutonPagesChoisies->setChecked(true);
  Saisir(fiche.EditDernierePageImp, "4");
  Saisir(fiche.EditDernierePageImp, "5");
  EXPECT_EQ(fiche.Document().FDernierePage, 5);
  Saisir(fiche.EditDernierePageImp, "6");
  EXPECT_EQ(fiche.Document().FDernierePage, 5) << "past the report";
  EXPECT_EQ(fiche.EditDernierePageImp->text(), "5");
  Saisir(fiche.EditPremierePageImp, "2");
  // 1 lies within the report but before the first page, just set to 2, so 5 stays.
  Saisir(fiche.EditDernierePageImp, "1");
  EXPECT_EQ(fiche.Document().FDernierePage, 5) << "before the first";
  EXPECT_EQ(fiche.Document().FPremierePage, 2);
  // Choosing the current page replaces the typed range 2 to 5 by 3 to 3.
  fiche.RadioBoutonPageEnCours->setChecked(true);
  EXPECT_EQ(fiche.Document().FPremierePage, 3);
  EXPECT_EQ(fiche.Document().FDernierePage, 3);
  EXPECT_EQ(fiche.RadioBoutonPageEnCours->text(), "Page courante (n°3)");
  Saisir(fiche.EditNombreCopies, "0");
  EXPECT_EQ(fiche.Document().FNombreCopie, 1);
  Saisir(fiche.EditNombreCopies, "4");
  EXPECT_EQ(fiche.Document().FNombreCopie, 4);
}

TEST_F(FicheApercuImpTest, TheOutputSendsTheChosenRangeAndCopies) {
  TRapportApercuEssai rapport(5);
  TFicheApercuImpEssai fiche(rapport);
  // The reply runs when the pages window is opened, not here.
  fiche.FReponse = [](TFicheApercuImpConfiguration& AConfiguration) {
    AConfiguration.RadioBoutonPagesChoisies->setChecked(true);
    Saisir(AConfiguration.EditPremierePageImp, "2");
    Saisir(AConfiguration.EditDernierePageImp, "3");
    Saisir(AConfiguration.EditNombreCopies, "3");
  };
  Ouvrir(fiche);
  fiche.BoutonOutilImpression->click();
  // The copies reach the report as soon as the pages window is accepted, before any output is
  // asked.
  EXPECT_EQ(rapport.FCopies, 3);

  bool confirme = false;
  // confirme is captured by reference, so changing it below changes the answer given to the next
  // click.
  fiche.SetConfirmation([&confirme] { return confirme; });
  fiche.BoutonImprimer->click();
  EXPECT_TRUE(rapport.FLancements.empty()) << "not confirmed";
  confirme = true;
  rapport.FReussite = false;
  fiche.BoutonImprimer->click();
  EXPECT_TRUE(fiche.isVisible()) << "nothing printed: the preview stays";
  rapport.FReussite = true;
  fiche.BoutonImprimer->click();
  // Three clicks but two attempts: the unconfirmed one never reached the report. The failed
  // attempt and the successful one both send the chosen range 2 to 3, so a failure does not lose
  // the choice.
  EXPECT_EQ(rapport.FLancements, (std::vector<std::pair<int32_t, int32_t>>{{2, 3}, {2, 3}}));
  EXPECT_FALSE(fiche.isVisible());
  EXPECT_EQ(fiche.result(), QDialog::Accepted);
}

TEST_F(FicheApercuImpTest, TheWindowTakesItsShareOfTheMainWindowUpToItsLargestSize) {
  struct TCas {
    bool Paysage;
    QSize Principale, Attendue;
  };
  // Upright pages take 95 % of the main window, up to 839 x 889: 600 x 500 gives 570 x 475, while
  // 950 x 950 is cut to the limit. Landscape pages take 85 %, up to 1098 x 739: 1000 x 1000 gives
  // 850 wide and 739 high, and 2000 x 600 gives 1098 wide and 510 high. Each side is limited by
  // itself, so the proportions are not kept.
  const TCas cas[] = {
      {false, {1000, 1000}, {839, 889}},
      {false, {600, 500}, {570, 475}},
      {true, {1000, 1000}, {850, 739}},
      {true, {2000, 600}, {1098, 510}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Principale.width());
    // Declared before the preview, which is its child, so that the preview is destroyed first and
    // its parent does not try to delete a local object.
    QWidget principale;
    principale.resize(c.Principale);
    TRapportApercuEssai rapport(1);
    rapport.FPaysage = c.Paysage;
    TFicheApercuImp fiche(rapport, &principale);
    Ouvrir(fiche);
    EXPECT_EQ(fiche.size(), c.Attendue);
  }
}

}  // namespace
}  // namespace calvane
