#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <memory>

#include "ui/controls/QSGaugeInfinie.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/UtilitairesCouleur.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

constexpr int KDelaiMax = 20000;  // only bounds a failure

class GaugeInfinieTest : public testing::Test {
 protected:
  void SetUp() override {
    essai::AssurerApplication();
    FFenetre = std::make_unique<QWidget>();
    FFenetre->resize(200, 60);
  }
  void Montrer() {
    FFenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FFenetre.get()));
  }
  static bool AttendrePositions(TQSGaugeInfinie& AJauge, size_t ANombre) {
    return QTest::qWaitFor([&] { return AJauge.PositionsDessinees().size() >= ANombre; },
                           KDelaiMax);
  }
  std::unique_ptr<QWidget> FFenetre;
};

TEST_F(GaugeInfinieTest, AFrameOfTheDefaultGaugeHoldsThreeThirteenPixelBlocks) {
  const QImage etape = TQSGaugeInfinie::ComposerEtape(100, 13, 10, 3, 13, clRed, clWhite, nullptr);
  ASSERT_EQ(etape.size(), QSize(96, 13));
  auto rouge = [&etape](int AX) { return etape.pixelColor(AX, 6) == QCouleur(clRed); };
  std::string ligne;
  for (int x = 8; x < 56; ++x) ligne += rouge(x) ? '#' : '.';
  // blocks at 10, 25 and 40, 2 pixels apart: the group is 43 wide
  EXPECT_EQ(ligne, ".." + std::string(13, '#') + ".." + std::string(13, '#') + ".." +
                       std::string(13, '#') + "...");
  EXPECT_EQ(etape.pixelColor(15, 12), QCouleur(clRed));
}

TEST_F(GaugeInfinieTest, StartsAtMinusThreeWrapsAtNinetyEightAndResumesAtThree) {
  TQSGaugeInfinie jauge(FFenetre.get());
  EXPECT_EQ(jauge.size(), QSize(100, 17));
  Montrer();
  EXPECT_FALSE(jauge.EnAnimation());
  jauge.Demarrer();
  jauge.Demarrer();  // a second start changes nothing
  EXPECT_EQ(jauge.NombreVerrous(), 0);
  ASSERT_TRUE(AttendrePositions(jauge, 1));
  EXPECT_EQ(jauge.PositionsDessinees().front(), -3);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        auto positions = jauge.PositionsDessinees();
        auto tour = std::find(positions.begin(), positions.end(), 98);
        return tour != positions.end() && tour + 1 != positions.end();
      },
      KDelaiMax));
  auto positions = jauge.PositionsDessinees();
  auto tour = std::find(positions.begin(), positions.end(), 98);
  EXPECT_EQ(*(tour - 1), 97);
  EXPECT_EQ(*(tour + 1), -42);  // back to −43, plus one
  EXPECT_EQ(jauge.ImageCourante().size(), QSize(96, 13));
  essai::GarderCapture(&jauge, "GaugeInfinie_animee");
  jauge.Arreter();
  jauge.Arreter();
  EXPECT_EQ(jauge.NombreVerrous(), 1);
  EXPECT_FALSE(jauge.EnAnimation());
  const size_t avant = jauge.PositionsDessinees().size();
  essai::GarderCapture(&jauge, "GaugeInfinie_arretee");
  jauge.Demarrer();
  ASSERT_TRUE(AttendrePositions(jauge, std::min<size_t>(avant + 1, 1024)));
  positions = jauge.PositionsDessinees();
  if (avant < 1024) EXPECT_EQ(positions[avant], 3);
}

TEST_F(GaugeInfinieTest, HidingTheParentFormStopsItAndShowingItStartsItAgain) {
  TQSGaugeInfinie jauge(FFenetre.get());
  jauge.SetStartAuto(true);
  EXPECT_FALSE(jauge.EnAnimation());  // setting the flag starts nothing
  Montrer();
  EXPECT_TRUE(jauge.EnAnimation());
  FFenetre->hide();
  EXPECT_TRUE(jauge.isVisible() || !FFenetre->isVisible());
  EXPECT_FALSE(jauge.EnAnimation());
  Montrer();
  EXPECT_TRUE(jauge.EnAnimation());
}

TEST_F(GaugeInfinieTest, DestroyedRunningOrStoppedItsThreadEnds) {
  for (bool enMarche : {false, true}) {
    auto jauge = std::make_unique<TQSGaugeInfinie>(FFenetre.get());
    Montrer();
    if (enMarche) {
      jauge->Demarrer();
      ASSERT_TRUE(AttendrePositions(*jauge, 1));
    }
    auto fin = jauge->TemoinFinAnimation();
    EXPECT_FALSE(fin->load());
    jauge.reset();
    EXPECT_TRUE(fin->load()) << enMarche;
  }
}

// A gauge closed with deletion on close goes from its own event: the deletion must neither wait
// for a worker that waits for the section, nor leave the event reading a gauge that is gone.
TEST_F(GaugeInfinieTest, DeletedFromItsOwnEventRunningOrStoppedItsThreadEnds) {
  for (bool enMarche : {false, true}) {
    // A step long enough that a stopped worker is still waiting for it when the gauge goes.
    auto* jauge = new TQSGaugeInfinie(
        FFenetre.get(), nullptr, enMarche ? std::chrono::milliseconds(1) : std::chrono::hours(1));
    jauge->SetStartAuto(true);
    Montrer();
    if (enMarche) {
      jauge->Demarrer();
      ASSERT_TRUE(AttendrePositions(*jauge, 1));
    }
    auto fin = jauge->TemoinFinAnimation();
    QPointer<TQSGaugeInfinie> suivi(jauge);
    jauge->deleteLater();
    QCoreApplication::sendPostedEvents(jauge, QEvent::DeferredDelete);
    EXPECT_TRUE(suivi.isNull()) << enMarche;
    EXPECT_TRUE(fin->load()) << enMarche;
  }
}

TEST_F(GaugeInfinieTest, ThePictureMakesTheStripAndIsRecolouredIntoTheColour) {
  const TModuleRessources module(CALVANE_RESSOURCES_IMAGES);
  TQSGaugeInfinie jauge(FFenetre.get(), &module);
  ASSERT_FALSE(jauge.Image().Vide());
  EXPECT_EQ(jauge.height(), jauge.Image().Hauteur() + 4);
  EXPECT_TRUE(jauge.Image().Transparent());
  EXPECT_EQ(jauge.Image().Couleur(0, 0), clFuchsia);
  const TColor olive = TUtilitairesCouleur::CouleurDominante(jauge.Image());
  EXPECT_NE(olive, clRed);
  // the flag recolours the picture into the colour whichever way it goes
  jauge.SetChangeCouleurPicture(true);
  EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(jauge.Image()), clRed);
  jauge.SetChangeCouleurPicture(false);
  jauge.SetCouleur(clBlue);
  EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(jauge.Image()), clRed);
  jauge.SetChangeCouleurPicture(true);
  EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(jauge.Image()), clBlue);
  EXPECT_EQ(jauge.Image().Couleur(0, 0), clFuchsia);
  Montrer();
  jauge.Demarrer();
  ASSERT_TRUE(AttendrePositions(jauge, 1));
  essai::GarderCapture(&jauge, "GaugeInfinie_image");
}

}  // namespace
}  // namespace calvane
