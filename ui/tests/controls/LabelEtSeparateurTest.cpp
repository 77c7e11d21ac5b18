#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "ui/controls/QSLabel.h"
#include "ui/controls/QSSkinPanel.h"
#include "ui/controls/QSSkinSplitter.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

// The first and last columns holding a dark pixel; -1 when none does.
std::pair<int, int> ColonnesEncrees(const QImage& AImage) {
  int premiere = -1;
  int derniere = -1;
  for (int x = 0; x < AImage.width(); ++x)
    for (int y = 0; y < AImage.height(); ++y)
      if (AImage.pixelColor(x, y).lightness() < 100) {
        if (premiere < 0) premiere = x;
        derniere = x;
        break;
      }
  return {premiere, derniere};
}

TEST(LabelEtSeparateurTest, TheMarginsKeepTheTextInsideButNotTheAutomaticSize) {
  essai::AssurerApplication();
  struct TCas {
    Qt::Alignment Alignement;
    int Gauche;
    int Droite;
  };
  for (const TCas& cas : {TCas{Qt::AlignLeft | Qt::AlignVCenter, 10, 0},
                          TCas{Qt::AlignRight | Qt::AlignVCenter, 0, 12},
                          TCas{Qt::AlignLeft | Qt::AlignVCenter, 0, 0}}) {
    TQSLabel libelle;
    libelle.setAlignment(cas.Alignement);
    libelle.SetTransparent(false);
    QPalette palette = libelle.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    libelle.setPalette(palette);
    libelle.SetAutoSize(true);
    libelle.SetCaption(QStringLiteral("Adresse IP"));
    QLabel temoin(QStringLiteral("Adresse IP"));
    temoin.setFont(libelle.font());
    // Measured without the margins.
    EXPECT_EQ(libelle.size(), temoin.sizeHint());
    libelle.Marges().SetLeft(cas.Gauche);
    libelle.Marges().SetRight(cas.Droite);
    EXPECT_EQ(libelle.size(), temoin.sizeHint());
    libelle.resize(200, 24);
    const auto [premiere, derniere] = ColonnesEncrees(libelle.grab().toImage());
    ASSERT_GE(premiere, 0);
    EXPECT_GE(premiere, cas.Gauche) << cas.Gauche;
    EXPECT_LE(derniere, 200 - 1 - cas.Droite) << cas.Droite;
    if (cas.Alignement & Qt::AlignRight) {
      EXPECT_GE(derniere, 200 - 1 - cas.Droite - 3);
    } else {
      EXPECT_LE(premiere, cas.Gauche + 3);
    }
  }
}

TEST(LabelEtSeparateurTest, TheMarginsAreReadAndWrittenByPosition) {
  essai::AssurerApplication();
  TQSLabel libelle;
  for (int position = 0; position < 4; ++position)
    libelle.Marges().SetValeur(position, 10 * (position + 1));
  EXPECT_EQ(libelle.Marges().Top(), 10);
  EXPECT_EQ(libelle.Marges().Left(), 20);
  EXPECT_EQ(libelle.Marges().Bottom(), 30);
  EXPECT_EQ(libelle.Marges().Right(), 40);
  libelle.resize(100, 60);
  EXPECT_EQ(libelle.RectangleTexte(), QRect(QPoint(20, 10), QPoint(59, 29)));
  // A text wider than its room is cut at the right margin.
  libelle.Marges().SetValeur(1, 0);
  libelle.Marges().SetValeur(3, 0);
  EXPECT_EQ(libelle.RectangleTexte(), QRect(QPoint(0, 10), QPoint(99, 29)));
  EXPECT_FALSE(libelle.AutoSize());
}

TEST(LabelEtSeparateurTest, TheSplitterBarLightsUpUnderTheMouseAndGivesItBack) {
  essai::AssurerApplication();
  for (const bool avecSkin : {false, true}) {
    TQSbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuxCouleursNommes()[6]);
    TQSSkinPanel parent;
    parent.SetCouleur(clWhite);
    parent.resize(300, 100);
    auto* separateur = new TQSSkinSplitter(Qt::Horizontal, &parent);
    separateur->addWidget(new QWidget);
    separateur->addWidget(new QWidget);
    separateur->setHandleWidth(6);
    separateur->resize(300, 100);
    if (avecSkin) separateur->SetQSSkinData(&skin);
    parent.show();
    EXPECT_TRUE(separateur->opaqueResize());
    const TColor survol = avecSkin ? JeuxCouleursNommes()[6].CouleurClaire : TColor{0};
    EXPECT_EQ(separateur->CouleurSurvol(), survol);
    QSplitterHandle* barre = separateur->handle(1);
    ASSERT_NE(barre, nullptr);
    const QPoint milieu(barre->width() / 2, barre->height() / 2);
    QEnterEvent entree(milieu, barre->mapToGlobal(milieu), barre->mapToGlobal(milieu));
    QApplication::sendEvent(barre, &entree);
    EXPECT_EQ(barre->grab().toImage().pixelColor(milieu), QCouleur(survol)) << avecSkin;
    if (avecSkin) essai::GarderCapture(&parent, QStringLiteral("SplitterSurvole"));
    QEvent sortie(QEvent::Leave);
    QApplication::sendEvent(barre, &sortie);
    // The parent's colour shows through the bar again.
    EXPECT_EQ(parent.grab().toImage().pixelColor(barre->geometry().center()), QCouleur(clWhite))
        << avecSkin;
  }
}

}  // namespace
}  // namespace calvane
