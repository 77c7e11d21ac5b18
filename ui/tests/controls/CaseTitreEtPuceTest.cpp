#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>

#include "ui/controls/QSCheckBoxGroupBox.h"
#include "ui/controls/QSPuceTitre.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

QFont PoliceDePixels(int APixels) {
  QFont police(QStringLiteral("Arial"));
  police.setPixelSize(APixels);
  return police;
}

TEST(CaseTitreEtPuceTest, TheTitleLineIsAtLeastAsHighAsTheSquare) {
  essai::AssurerApplication();
  for (const int pixels : {5, 8, 14, 20}) {
    TQSCustomCheckBoxGroupBox boite;
    boite.setFont(PoliceDePixels(pixels));
    const int texte = QFontMetrics(boite.font()).height();
    const int attendu = std::max(TQSCustomCheckBoxGroupBox::KTailleCase, texte);
    EXPECT_EQ(boite.HauteurTitre(), attendu) << pixels;
    EXPECT_EQ(boite.contentsMargins().top(), boite.BorderWidth() + attendu) << pixels;
  }
}

TEST(CaseTitreEtPuceTest, AClickOnTheTitleTicksTheBoxAndRunsOnCBClickOnce) {
  essai::AssurerApplication();
  TQSCustomCheckBoxGroupBox boite;
  boite.SetCaption(QStringLiteral("Mises à jour automatiques"));
  boite.resize(250, 100);
  boite.show();
  int clics = 0;
  boite.OnCBClick() = [&](QObject*) { ++clics; };
  QTest::mouseClick(boite.CaseACocher(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clics, 1);
  EXPECT_TRUE(boite.CBChecked());
  boite.SetCBCheckedSansClic(false);
  EXPECT_EQ(clics, 1);
  EXPECT_FALSE(boite.CBChecked());
  EXPECT_EQ(boite.Caption(), QStringLiteral("Mises à jour automatiques"));
  essai::GarderCapture(&boite, QStringLiteral("GroupeCaseTitre"));
}

TEST(CaseTitreEtPuceTest, ATitleBulletFollowsTheTextOrTheBulletPlusThree) {
  essai::AssurerApplication();
  for (const int pixels : {4, 10, 16}) {
    TQSSkinPuceTitre titre;
    titre.setFont(PoliceDePixels(pixels));
    const int texte = QFontMetrics(titre.font()).height();
    EXPECT_EQ(titre.height(), std::max(texte, 8) + 3) << pixels;
  }
  TQSSkinPuceTitre fixe;
  fixe.SetVertAutoSize(false);
  fixe.resize(200, 40);
  fixe.setFont(PoliceDePixels(10));
  EXPECT_EQ(fixe.height(), 40);
  fixe.SetCaption(QStringLiteral("Serveur d'envoi"));
  fixe.resize(200, 20);
  essai::GarderCapture(&fixe, QStringLiteral("PuceTitre"));
}

}  // namespace
}  // namespace calvane
