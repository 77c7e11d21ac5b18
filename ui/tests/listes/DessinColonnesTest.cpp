/*
 * Checks what list columns paint by lending the list a canvas that records calls instead of
 * drawing. A test fills a TypeInfosCellule from a cell rectangle, passes it to the column's
 * display methods and compares the recorded rectangles, formats and colours. The same infos may go
 * through several calls, because a picture reduces the room left for the text after it. The last
 * test takes the canvas away and reads pixels from a grab of the widget itself.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "shared/images/JeuxCouleurs.h"
#include "ui/listes/QSInfoColonneClientGraphique.h"
#include "ui/listes/QSInfoColonneSkinnee.h"
#include "ui/listes/QSSkinListe.h"
#include "ui/listes/ZavStringList.h"
#include "ui/skin/QSbsSkinData.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

// Keeps every fill and text with the colours of the moment.
class TCanevasNote : public TCanevasListe {
 public:
  struct TTexte {
    QRect Rect;
    QString Texte;
    uint32_t Format;
    TColor Couleur;
  };
  // The rectangle and the brush are stored together, so Remplissages[i] and Brosses[i] describe
  // the same fill.
  void FillRect(const QRect& ARect) override {
    Remplissages.push_back(ARect);
    Brosses.push_back(CouleurBrosse);
  }
  void Polyline(const std::vector<QPoint>&) override {}
  void TextOut(int32_t, int32_t, const QString&) override {}
  // Seven pixels a character, whatever the font, makes fitting and wrapping independent of the
  // installed fonts: "court" measures 35 and "bien trop long" 98.
  int32_t TextWidth(const QString& ATexte) override {
    return static_cast<int32_t>(ATexte.size()) * 7;
  }
  void TextRect(const QRect&, int32_t, int32_t, const QString&) override {}
  void Draw(int32_t AX, int32_t AY, const QImage&) override { Images.emplace_back(AX, AY); }
  // The font colour is copied at the call, since an embossed title draws its text twice in two
  // colours.
  void DrawText(QRect& ARect, const QString& ATexte, uint32_t AFormat) override {
    Textes.push_back({ARect, ATexte, AFormat, CouleurPolice});
  }
  std::vector<QRect> Remplissages;
  std::vector<TColor> Brosses;
  std::vector<TTexte> Textes;
  std::vector<QPoint> Images;
};

class TColonneTexte : public TQSInfoColonneClientGraphique {
 public:
  using TQSInfoColonneClientGraphique::TQSInfoColonneClientGraphique;
  // Reached when the list paints itself, as in the grab test; the other tests call the display
  // methods directly.
  void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect,
                       TListZavDrawState AState) override {
    TypeInfosCellule infos;
    InitialiserParametresCellule(infos, ACol, ARow, ARect, AState);
    AfficherChaine(infos, !Editable(), "texte", 0);
  }
};

class DessinColonnesTest : public testing::Test {
 protected:
  // The application must exist before a widget is built. The list takes ownership of the column,
  // so the raw pointer is read before the move and stays usable as long as the list holds the
  // column.
  void SetUp() override {
    essai::AssurerApplication();
    FListe = std::make_unique<TZavStringList>();
    auto colonne = std::make_unique<TColonneTexte>("A", 60, "");
    FColonne = colonne.get();
    FListe->AjouterColonne(std::move(colonne));
    FListe->SetCanevasExport(&FCanevas);
  }
  // FCanevas is declared after FListe and is therefore destroyed before it, so the list has to let
  // go of the pointer first.
  void TearDown() override { FListe->SetCanevasExport(nullptr); }

  std::unique_ptr<TZavStringList> FListe;
  TColonneTexte* FColonne = nullptr;
  TCanevasNote FCanevas;
};

TEST_F(DessinColonnesTest, ACentredTextTooWideStartsAtTheLeftFivePixelsIn) {
  TypeInfosCellule infos;
  TQSInfoColonneClientGraphique::InitialiserParametresCellule(infos, 0, 1, QRect(10, 20, 60, 19),
                                                              0);
  FColonne->AfficherChaine(infos, false, "court", DT_CENTER);
  FColonne->AfficherChaine(infos, false, "bien trop long", DT_CENTER);
  ASSERT_EQ(FCanevas.Textes.size(), 2U);
  // The text rectangle loses 2 pixels at the left, top and right: 10 + 2 = 12, 20 + 2 = 22, 60 - 4
  // = 56 and 19 - 2 = 17. At 35 pixels "court" fits and keeps DT_CENTER.
  EXPECT_EQ(FCanevas.Textes[0].Rect, QRect(12, 22, 56, 17));
  EXPECT_EQ(FCanevas.Textes[0].Format, DT_CENTER | DT_NOPREFIX | DT_SINGLELINE);
  // At 98 pixels the text exceeds the 56 available, so DT_CENTER is dropped and the text starts at
  // 10 + 5 = 15, which keeps its beginning visible.
  EXPECT_EQ(FCanevas.Textes[1].Rect.left(), 15);
  EXPECT_EQ(FCanevas.Textes[1].Format, DT_NOPREFIX | DT_SINGLELINE);
  // a word-wrapped text stays centred
  FColonne->AfficherChaine(infos, false, "bien trop long", DT_CENTER | DT_WORDBREAK);
  EXPECT_EQ(FCanevas.Textes[2].Format, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
}

TEST(DessinColonnesSkinneesTest, NonEditableCellsOfASkinnedListTakeTheSkinsLightColour) {
  essai::AssurerApplication();
  TQSSkinListe liste;
  auto colonne = std::make_unique<TQSInfoColonneSkinnee>("A", 60, "");
  TQSInfoColonneSkinnee* skinnee = colonne.get();
  liste.ListeInterne()->AjouterColonne(std::move(colonne));
  TCanevasNote canevas;
  liste.ListeInterne()->SetCanevasExport(&canevas);
  TypeInfosCellule infos;
  TQSInfoColonneClientGraphique::InitialiserParametresCellule(infos, 0, 1, QRect(0, 0, 60, 19), 0);
  // No skin is set yet, so this call gives the clGray expected first.
  skinnee->AfficherChaine(infos, true, "x", 0);
  TQSbsSkinData skin;
  const TJeuxCouleurs& jeu = JeuxCouleursNommes()[5];
  // If this light colour were clGray, the fills before and after the skin could not be told apart.
  ASSERT_NE(jeu.CouleurLegere, clGray);
  skin.SetSkinJeuxCouleurs(jeu);
  liste.SetQSSkinData(&skin);
  skinnee->AfficherChaine(infos, true, "x", 0);
  // an editable cell keeps the brush of the moment
  canevas.CouleurBrosse = clWhite;
  skinnee->AfficherChaine(infos, false, "x", 0);
  EXPECT_EQ(canevas.Brosses, (std::vector<TColor>{clGray, jeu.CouleurLegere, clWhite}));
  // The canvas and the skin are locals destroyed before liste, so both pointers are withdrawn
  // here.
  liste.ListeInterne()->SetCanevasExport(nullptr);
  liste.SetQSSkinData(nullptr);
}

TEST_F(DessinColonnesTest, NonEditableCellsAreShadedUnlessSelected) {
  TypeInfosCellule infos;
  TQSInfoColonneClientGraphique::InitialiserParametresCellule(infos, 0, 1, QRect(0, 0, 60, 19), 0);
  FCanevas.CouleurBrosse = clWhite;
  FColonne->AfficherChaine(infos, true, "x", 0);
  // In the selected state the column leaves the brush alone and the second fill shows the
  // clHighlight set just below. The unselected cell above replaced clWhite with clGray.
  infos.State = gdSelected;
  FCanevas.CouleurBrosse = clHighlight;
  FColonne->AfficherChaine(infos, true, "x", 0);
  EXPECT_EQ(FCanevas.Brosses, (std::vector<TColor>{clGray, clHighlight}));
}

TEST_F(DessinColonnesTest, APictureOnTheLeftPushesTheFollowingText) {
  const QImage image(16, 10, QImage::Format_RGB32);
  TypeInfosCellule infos;
  TQSInfoColonneClientGraphique::InitialiserParametresCellule(infos, 0, 1, QRect(10, 20, 80, 20),
                                                              0);
  // The picture lands 3 pixels in and vertically centred: 10 + 3 = 13 and 20 + (20 - 10) / 2 = 25.
  // The call also moves the left edge kept in infos, so it has to come before the text.
  FColonne->AfficherImageGauche(infos, false, &image);
  FColonne->AfficherChaine(infos, false, "après", 0);
  EXPECT_EQ(FCanevas.Images, std::vector<QPoint>{QPoint(13, 25)});
  ASSERT_EQ(FCanevas.Remplissages.size(), 2U);
  EXPECT_EQ(FCanevas.Remplissages[1].left(), 10 + 16 + 5);
  // The remaining room starts at 31 and is 80 - 21 = 59 wide, so it ends at 90. The picture stops
  // 2 pixels short of that, at x = 72, and the call adds no fill.
  FColonne->AfficherImageDroite(infos, false, &image, false);
  EXPECT_EQ(FCanevas.Images.back(), QPoint(31 + 59 - 16 - 2, 25));
  EXPECT_EQ(FCanevas.Remplissages.size(), 2U);
}

// An empty Lignes stands for a single fill of the whole cell and no text. Brosse is the colour
// expected of every fill in the case.
struct TypeCasMultiLigne {
  const char* Nom;
  const char* Texte;
  bool NonEditable;
  // One entry per line: its text and the top of its fill and of its text.
  std::vector<std::pair<QString, int32_t>> Lignes;
  TColor Brosse;
};

class DessinMultiLigneTest : public DessinColonnesTest,
                             public testing::WithParamInterface<TypeCasMultiLigne> {};

// The column is 60 wide and the rows 19 high; a character is 7 pixels: 8 fit in 56.
TEST_P(DessinMultiLigneTest, EachLineFillsFromItsRowToTheCellBottom) {
  const TypeCasMultiLigne& cas = GetParam();
  // The default row height is the step between lines: tops at 20, 39 and 58 in a cell of 57 = 3 *
  // 19.
  FListe->SetDefaultRowHeight(19);
  TypeInfosCellule infos;
  TQSInfoColonneClientGraphique::InitialiserParametresCellule(infos, 0, 1, QRect(10, 20, 60, 57),
                                                              0);
  FCanevas.CouleurBrosse = clWhite;
  // Bold is switched on beforehand so that the check after the call shows the method turning it
  // off.
  FCanevas.Police.setBold(true);
  FColonne->AfficherChaineMultiLigne(infos, cas.NonEditable, cas.Texte, uint16_t{0});
  EXPECT_FALSE(FCanevas.Police.bold());
  if (cas.Lignes.empty()) {
    EXPECT_EQ(FCanevas.Remplissages, std::vector<QRect>{QRect(10, 20, 60, 57)});
    EXPECT_TRUE(FCanevas.Textes.empty());
  } else {
    ASSERT_EQ(FCanevas.Textes.size(), cas.Lignes.size());
    ASSERT_EQ(FCanevas.Remplissages.size(), cas.Lignes.size());
    for (size_t i = 0; i < cas.Lignes.size(); ++i) {
      const int32_t haut = cas.Lignes[i].second;
      // The corners are inclusive: 10 + 60 - 1 = 69 and 20 + 57 - 1 = 76. The fill of a later line
      // therefore covers the lower part of the one before.
      EXPECT_EQ(FCanevas.Remplissages[i], QRect(QPoint(10, haut), QPoint(69, 76))) << i;
      EXPECT_EQ(FCanevas.Textes[i].Texte, cas.Lignes[i].first) << i;
      EXPECT_EQ(FCanevas.Textes[i].Rect.top(), haut + 2) << i;
      EXPECT_EQ(FCanevas.Textes[i].Format, DT_NOPREFIX | DT_SINGLELINE) << i;
    }
  }
  for (const TColor brosse : FCanevas.Brosses) {
    EXPECT_EQ(brosse, cas.Brosse);
  }
}

// "un deux trois" measures 91 pixels and breaks at a blank: "un deux" takes 49 of the 56, "trois"
// moves down to 39 and the blank between them disappears. A text made only of blanks counts as
// empty. Nom becomes part of the test name, so it must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cas, DessinMultiLigneTest,
    testing::Values(
        TypeCasMultiLigne{"Vide", "", false, {}, clWhite},
        TypeCasMultiLigne{"VideNonEditable", "  ", true, {}, clGray},
        TypeCasMultiLigne{"UneLigne", "un deux", false, {{"un deux", 20}}, clWhite},
        TypeCasMultiLigne{
            "AuxEspaces", "un deux trois", true, {{"un deux", 20}, {"trois", 39}}, clGray},
        TypeCasMultiLigne{"AuxRetours",
                          "un\r\ndeux\r\ntrois",
                          false,
                          {{"un", 20}, {"deux", 39}, {"trois", 58}},
                          clWhite}),
    [](const testing::TestParamInfo<TypeCasMultiLigne>& AInfo) { return AInfo.param.Nom; });

TEST_F(DessinColonnesTest, ADisabledListEmbossesItsTitles) {
  FColonne->AfficherTitreEnCouleurSurFondEnCouleur(QRect(0, 0, 60, 19), "Titre", clBlack,
                                                   clBtnFace);
  ASSERT_EQ(FCanevas.Textes.size(), 1U);
  EXPECT_EQ(FCanevas.Textes[0].Couleur, clBlack);
  EXPECT_TRUE(FCanevas.Police.bold());
  FListe->setEnabled(false);
  FCanevas.Textes.clear();
  FColonne->AfficherTitreEnCouleurSurFondEnCouleur(QRect(0, 0, 60, 19), "Titre", clBlack,
                                                   clBtnFace);
  ASSERT_EQ(FCanevas.Textes.size(), 2U);
  // The highlight copy, shifted one pixel right and down, is drawn first; in the other order it
  // would cover part of the shadow text.
  EXPECT_EQ(FCanevas.Textes[0].Couleur, clBtnHighlight);
  EXPECT_EQ(FCanevas.Textes[0].Rect.topLeft(), QPoint(1, 1));
  EXPECT_EQ(FCanevas.Textes[1].Couleur, clBtnShadow);
}

TEST_F(DessinColonnesTest, ANonEditableColumnPaintsGreyInTheList) {
  // Without the recording canvas the list paints on its own, which gives the grab real pixels to
  // read.
  FListe->SetCanevasExport(nullptr);
  FListe->SetRowCount(4);
  FListe->resize(100, 80);
  FListe->AjouterLigneSelectionnee(2);
  FColonne->SetEditable(false);
  const QImage image = FListe->grab().toImage();
  // The point at y = 30 is outside the selected row and shows the grey. The one at y = 50 is in
  // selected row 2, where the highlight wins although the column is not editable.
  EXPECT_EQ(image.pixelColor(30, 30), QColor(0x80, 0x80, 0x80));
  EXPECT_EQ(image.pixelColor(55, 50), CouleurAffichee(clHighlight));
  essai::GarderCapture(FListe.get(), "ListeColonneNonEditable");
}

}  // namespace
}  // namespace calvane
