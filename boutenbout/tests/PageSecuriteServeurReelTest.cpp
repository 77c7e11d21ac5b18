// The page "Paramètres de sécurité" of the administration program's window over a real web
// server, as the administrator sees it and uses it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <string>
#include <vector>

#include "admin/pages/FrameParametresSecuriteAS.h"
#include "boutenbout/tests/FenetreAdministrationEssai.h"
#include "ui/controls/QSGroupBox.h"

namespace calvane {
namespace {

class PageSecuriteServeurReel : public essai::FenetreAdministrationEssai {};

// Each group box's title band takes the colour the page shows behind the box: its title stands
// on the page's own background, not on a band of the window's dark colour.
TEST_F(PageSecuriteServeurReel, TheGroupBoxesTitlesStandOnThePagesBackground) {
  DemarrerEtOuvrir(PortLibre());
  ASSERT_FALSE(HasFatalFailure());
  auto* page = OuvrirPage<TFrameParametresSecuriteAS>("PARAMETRESSECURITE");
  ASSERT_NE(page, nullptr);
  QApplication::processEvents();
  const QImage fenetre = FForme->grab().toImage();
  essai::GarderCapture(FForme.get(), "PageSecurite_Titres");
  std::vector<const TQSCustomGroupBox*> boites;
  for (const QWidget* controle : page->findChildren<QWidget*>())
    if (const auto* boite = dynamic_cast<const TQSCustomGroupBox*>(controle))
      boites.push_back(boite);
  ASSERT_EQ(boites.size(), 2u);
  // The page's background, just below the lowest box.
  const TQSCustomGroupBox* derniere = boites.front();
  for (const TQSCustomGroupBox* boite : boites)
    if (boite->geometry().bottom() > derniere->geometry().bottom()) derniere = boite;
  const QPoint sousLaBoite =
      derniere->mapTo(FForme.get(), QPoint(derniere->width() / 2, derniere->height() + 8));
  ASSERT_LT(sousLaBoite.y(), fenetre.height());
  const QColor fond = fenetre.pixelColor(sousLaBoite);
  for (const TQSCustomGroupBox* boite : boites) {
    // At the band's right end, past any title, above the frame's top line.
    const QPoint bande = boite->mapTo(FForme.get(), QPoint(boite->width() - 3, 1));
    EXPECT_EQ(fenetre.pixelColor(bande).name().toStdString(), fond.name().toStdString())
        << boite->objectName().toStdString();
  }
  FermerEtArreter();
}

}  // namespace
}  // namespace calvane
