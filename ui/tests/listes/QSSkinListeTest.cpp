/*
 * Drives a skinned list as a user and a screen would, then checks its layout, sorting, menus,
 * colours, counters and editing. The outer control places an inner list, a right-hand column with
 * a bar and buttons, a bottom bar with counters and a sort strip; the tests act on one part and
 * look at its effect on the others. Sort requests are logged in Traces, which tests clear after
 * their setup. Where a menu or an entry field blocks in its own event loop, the user's next step
 * is queued with a timer before the blocking call. A skin must be detached before it is destroyed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "shared/images/JeuxCouleurs.h"
#include "ui/controls/QSPopupMenu.h"
#include "ui/listes/CouleursSysteme.h"
#include "ui/listes/QSSkinListe.h"
#include "ui/saisie/SaisiesEnPlace.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"
#include "ui/skin/UtilitairesCouleur.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

// A skinned list of named columns of 100 pixels, 1 title row and ALignes data rows.
class TListeSkinneeEssai : public TQSSkinListe {
 public:
  // Columns are named A, B, C and so on, and the title row is added to ALignes, so the defaults
  // give three columns and six rows. The list is shown at once because several tests read real
  // visibility and geometry.
  explicit TListeSkinneeEssai(int32_t AColonnes = 3, int32_t ALignes = 5) {
    for (int32_t c = 0; c < AColonnes; ++c) {
      ListeInterne()->AjouterColonne(QString(QChar('A' + c)), 100, "", TZavEditCellProc(nullptr),
                                     nullptr, nullptr, nullptr);
    }
    ListeInterne()->SetFixedCols(0);
    ListeInterne()->SetFixedRows(1);
    ListeInterne()->SetRowCount(ALignes + 1);
    SurTrierColonnes = [this](QObject*, const TypeTrisChanges& ATris) {
      Traces.push_back("Trier " + Texte(ATris));
    };
    SurInverserTri = [this](QObject*, const TypeTrisChanges& ATris) {
      Traces.push_back("Inverser " + Texte(ATris));
    };
    resize(400, 200);
    show();
  }
  // Joins the sort numbers with commas: 1 and 2 give "1,2", so one request for two sorts can be
  // told from two requests.
  static std::string Texte(const TypeTrisChanges& ATris) {
    std::string texte;
    for (const TypeTris numero : ATris) {
      texte += (texte.empty() ? "" : ",") + std::to_string(numero);
    }
    return texte;
  }
  // Drops cursor ANumero with the pointer over the centre of column ANom.
  void Deposer(TypeTris ANumero, const QString& ANom) {
    TCurseurTri* curseur = CurseurTri(ANumero);
    // The cursor is grabbed at the middle of its picture, three pixels down.
    const QPoint prise(TCurseurTri::KLargeurImage / 2, 3);
    QTest::mousePress(curseur, Qt::LeftButton, {}, prise);
    // The column's position is first converted to what is visible, as the list may be scrolled,
    // then half the width is added to reach the middle.
    const int32_t centre = VersPositionVisible(ListeInterne()->PositionColParNom(ANom)) +
                           (ListeInterne()->GetLargeurColParNom(ANom) / 2);
    // QTest takes positions relative to the widget it is given, here the cursor, hence the
    // subtraction of its own x. No move is sent between press and release: the release point alone
    // decides the column.
    QTest::mouseRelease(curseur, Qt::LeftButton, {}, QPoint(centre - curseur->x(), 3));
  }

  std::vector<std::string> Traces;
};

TEST(QSSkinListeTest, WithoutBarButtonOrCounterTheInnerListFillsTheControlLessOnePixel) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste;
  liste.SetScrollBars(TScrollStyle::ssNone);
  liste.SetAvecBouton(TypeBoutonListe::Copie, false);
  // The counters live in the bottom bar and would keep it shown even without a scroll bar.
  liste.SetCompteursVisibles(false, false);
  EXPECT_TRUE(liste.ColonneDroite()->isHidden());
  EXPECT_TRUE(liste.BarreBas()->isHidden());
  // One pixel is left free on each side: 400 - 2 by 200 - 2.
  EXPECT_EQ(liste.ListeInterne()->geometry(), QRect(1, 1, 398, 198));
  EXPECT_TRUE(liste.GetCoinsArrondis().Vide());

  liste.SetAvecBouton(TypeBoutonListe::Copie, true);
  EXPECT_FALSE(liste.ColonneDroite()->isHidden());
  EXPECT_EQ(liste.ColonneDroite()->width(), TQSSkinListe::LargeurAscenseurVertical);
  // The one pixel on the left stays and the 17 pixel column takes the right side: 400 - 1 - 17 =
  // 382.
  EXPECT_EQ(liste.ListeInterne()->width(), 400 - 18);
}

TEST(QSSkinListeTest, BothBarsShownRoundTheBottomRightCorner) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste;
  EXPECT_EQ(liste.ScrollBars(), TScrollStyle::ssBoth);
  EXPECT_TRUE(liste.GetCoinsArrondis().Contient(TCoinsArrondisKind::akBasDroit));
  // The bar stops where the right-hand column begins: 400 - 17 = 383 wide, and 200 - 17 = 183 from
  // the top.
  EXPECT_EQ(liste.BarreBas()->geometry(), QRect(0, 183, 383, 17));
  liste.SetScrollBars(TScrollStyle::ssHorizontal);
  EXPECT_EQ(liste.ScrollBars(), TScrollStyle::ssHorizontal);
  // The copy button keeps the column, at its top.
  EXPECT_FALSE(liste.ColonneDroite()->isHidden());
  EXPECT_EQ(liste.ColonneDroite()->Bouton(TypeBoutonListe::Copie)->y(), 1);
}

TEST(QSSkinListeTest, TheSortStripPushesTheInnerListDownOnlyWithSorts) {
  essai::AssurerApplication();
  struct TCas {
    int32_t Demande;
    int32_t Nombre;
    int32_t Haut;
  };
  // Requests are brought into the range 0 to 2: 3 gives two sorts and -1 none. A strip moves the
  // inner list from y 1 to y 15, the same for one sort as for two.
  for (const TCas& cas :
       {TCas{0, 0, 1}, TCas{1, 1, 15}, TCas{2, 2, 15}, TCas{3, 2, 15}, TCas{-1, 0, 1}}) {
    TListeSkinneeEssai liste;
    liste.SetNombreTris(cas.Demande);
    EXPECT_EQ(liste.NombreTris(), cas.Nombre) << cas.Demande;
    EXPECT_EQ(liste.ListeInterne()->y(), cas.Haut) << cas.Demande;
    EXPECT_EQ(liste.BandeauTri()->isHidden(), cas.Nombre == 0) << cas.Demande;
  }
}

TEST(QSSkinListeTest, OneHintPerCellAndOnlyForACutText) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste;
  int32_t demandes = 0;
  QString texte = QStringLiteral("un texte bien trop long pour tenir dans cent pixels");
  // The handler supplies the cell's text; counting its calls shows when the list really asks.
  liste.SurAccederHint = [&](int32_t, int32_t, QString&, int32_t&) {
    ++demandes;
    return texte;
  };
  TZavStringList* interne = liste.ListeInterne();
  const QRect cellule = interne->RectCellule(1, 2);
  liste.AfficherHintCellule(cellule.center().x(), cellule.center().y());
  // One pixel further is still the same cell, so the handler must not be asked a second time.
  liste.AfficherHintCellule(cellule.center().x() + 1, cellule.center().y());
  EXPECT_EQ(demandes, 1);
  // Hinted columns are numbered from 1, so the cell at index 1 is column 2. Rows keep their index,
  // as the title is row 0.
  EXPECT_EQ(liste.ColonneIndicee(), 2);
  EXPECT_EQ(liste.LigneIndicee(), 2);

  const QRect titre = interne->RectCellule(1, 0);
  liste.AfficherHintCellule(titre.center().x(), titre.center().y());
  // A title has no hint, and -1 also forgets the previous cell, which lets the same cell be asked
  // about again below.
  EXPECT_EQ(liste.ColonneIndicee(), -1);

  texte = QStringLiteral("court");
  liste.AfficherHintCellule(cellule.center().x(), cellule.center().y());
  EXPECT_EQ(liste.ColonneIndicee(), -1);
  // This handler overrides the rule about cut texts: "court" fits in its 100 pixels and still gets
  // a hint. The refusal just before was not remembered for the cell.
  liste.SurAutoriserHint = [](int32_t, const QString&) { return true; };
  liste.AfficherHintCellule(cellule.center().x(), cellule.center().y());
  EXPECT_EQ(liste.ColonneIndicee(), 2);
}

TEST(QSSkinListeTest, TheFreeZoneShowsOnlyAtTheFirstDataRowWithRoomForItsText) {
  essai::AssurerApplication();
  TListeSkinneeEssai courte(3, 2);
  // This is only a wish: the zone appears if there is room under the last row. Two data rows leave
  // plenty in a control 200 pixels high, whereas 200 rows leave none.
  courte.SetZoneLibreVisible(true);
  courte.SetLibelleZoneLibre(QStringLiteral("Aucun autre élément"));
  EXPECT_FALSE(courte.ZoneLibre()->isHidden());
  EXPECT_GT(courte.ZoneLibre()->y(), courte.ListeInterne()->RectCellule(0, 2).bottom());

  TListeSkinneeEssai longue(3, 200);
  longue.SetZoneLibreVisible(true);
  longue.SetLibelleZoneLibre(QStringLiteral("Aucun autre élément"));
  EXPECT_TRUE(longue.ZoneLibre()->isHidden());
}

TEST(QSSkinListeTest, CopyingAnEmptyListPutsAnEmptyText) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste(0, 0);
  // A known text goes in first, so that finding an empty one proves the copy replaced it.
  QApplication::clipboard()->setText(QStringLiteral("avant"));
  QTest::mouseClick(liste.ColonneDroite()->Bouton(TypeBoutonListe::Copie), Qt::LeftButton);
  EXPECT_EQ(QApplication::clipboard()->text(), QString());

  struct TExport : IGestionExportCSVMultiListes {
    QString TexteExport(QChar ASeparateur) override { return QString("a") + ASeparateur + "b"; }
  } gestion;
  // Once an export manager is set, its text is copied instead of the list's own, with a tab as the
  // separator.
  liste.GestionExportCSVMultiListes = &gestion;
  liste.CopierListe();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("a\tb"));
}

TEST(QSSkinListeTest, AllColumnsFittingDisableTheHorizontalBar) {
  essai::AssurerApplication();
  // Three columns take 300 pixels and fit in the inner list; ten take 1000 and do not.
  TListeSkinneeEssai etroite(3, 5);
  EXPECT_FALSE(etroite.BarreBas()->Barre()->isEnabled());
  TListeSkinneeEssai large(10, 5);
  EXPECT_TRUE(large.BarreBas()->Barre()->isEnabled());
}

TEST(QSSkinListeTest, TheThumbAtItsEndShowsTheLastColumnWhole) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste(10, 5);
  QScrollBar* barre = liste.BarreBas()->Barre();
  barre->setSliderDown(true);
  // The page counts as part of the range, so the thumb's last position is maximum - pageStep + 1:
  // with a maximum of 100 and a page of 10 that would be 91. Setting the slider down around the
  // move makes it look like a drag.
  barre->setSliderPosition(barre->maximum() - barre->pageStep() + 1);
  barre->setSliderDown(false);
  TZavStringList* interne = liste.ListeInterne();
  const QRect derniere = interne->RectCellule(9, 1);
  EXPECT_FALSE(derniere.isEmpty());
  EXPECT_LE(derniere.right(), interne->LargeurClient());
  EXPECT_GE(derniere.left(), 0);
}

TEST(QSSkinListeTest, AtTheListsEndOnlyLineUpScrolls) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste(3, 100);
  TZavStringList* interne = liste.ListeInterne();
  QScrollBar* barre = liste.ColonneDroite()->Barre();
  // TopLeftMaximum gives the furthest top row that still leaves the last row in view, so the list
  // starts at its very end.
  interne->SetTopRow(interne->TopLeftMaximum({0, interne->RowCount() - 1}).Y);
  const int32_t fin = interne->TopRow();
  // Needed for the last step: from a top row of 1 there would be no data row left to scroll up to.
  ASSERT_GT(fin, 1);
  barre->triggerAction(QAbstractSlider::SliderPageStepAdd);
  barre->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(interne->TopRow(), fin);
  barre->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(interne->TopRow(), fin - 1);
}

// The rows are reached from the keyboard as a list standing alone is: Tab brings the focus
// to them, and so does scrolling them with the bar, unless rows are modified there.
TEST(QSSkinListeTest, TabAndTheScrollBarBringTheFocusToTheRows) {
  essai::AssurerApplication();
  QWidget forme;
  auto* champ = new QLineEdit(&forme);
  // The form owns both children, so neither is deleted here.
  auto* liste = new TQSSkinListe(&forme);
  TZavStringList* interne = liste->ListeInterne();
  interne->AjouterColonne("A", 100, "", TZavEditCellProc(nullptr), nullptr, nullptr, nullptr);
  interne->SetFixedCols(0);
  interne->SetRowCount(101);
  liste->setGeometry(0, 30, 300, 200);
  forme.resize(300, 240);
  forme.show();
  forme.activateWindow();
  // Focus is only granted in the active window, so nothing below can be judged before this holds.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&forme));
  champ->setFocus();
  QTest::keyClick(champ, Qt::Key_Tab);
  EXPECT_TRUE(interne->hasFocus());
  champ->setFocus();
  liste->ColonneDroite()->Barre()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(interne->TopRow(), 2);
  EXPECT_TRUE(interne->hasFocus());
  // When rows can be modified, taking the focus could disturb an entry in progress elsewhere: the
  // bar still scrolls, from 2 to 3, but the field keeps the focus.
  interne->SetZavOptions(AvecMultiSelec | AvecModification);
  champ->setFocus();
  liste->ColonneDroite()->Barre()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(interne->TopRow(), 3);
  EXPECT_TRUE(champ->hasFocus());
}

TEST(QSSkinListeTest, LevelButtonsStackBottomUpAndAClickChoosesTheirLevel) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste;
  int32_t clics = 0;
  liste.OnBoutonNiveauClick = [&](QObject* ASender) {
    // The sender is the list itself, not the button that was clicked.
    EXPECT_EQ(ASender, &liste);
    ++clics;
  };
  // Places count from the bottom and levels from the top, so level = number of levels - place.
  // With three levels, the click on place 1 below gives level 3 - 1 = 2.
  liste.SetNombreNiveaux(3);
  EXPECT_EQ(liste.NiveauCourant(), 1);
  TQSAscenseurVListe* colonne = liste.ColonneDroite();
  // Place 2 shows level 1 on top, place 0 level 3 at the bottom.
  EXPECT_LT(colonne->BoutonNiveau(2)->y(), colonne->BoutonNiveau(1)->y());
  EXPECT_LT(colonne->BoutonNiveau(1)->y(), colonne->BoutonNiveau(0)->y());
  QTest::mouseClick(colonne->BoutonNiveau(1), Qt::LeftButton);
  EXPECT_EQ(liste.NiveauCourant(), 2);
  EXPECT_EQ(clics, 1);

  liste.SetNiveauCourant(0);
  EXPECT_EQ(liste.NiveauCourant(), 2) << "no level 0 without the no-accumulation button";
  // The extra button is what makes level 0 valid; it sits above all the numbered ones.
  liste.SetAvecBoutonSansCumul(true);
  liste.SetNiveauCourant(0);
  EXPECT_EQ(liste.NiveauCourant(), 0);
  EXPECT_LT(colonne->BoutonNiveau(TQSAscenseurVListe::KPlaceSansCumul)->y(),
            colonne->BoutonNiveau(2)->y());
  // A count of 6 is not taken; the list stays at three levels.
  liste.SetNombreNiveaux(6);
  EXPECT_EQ(liste.NombreNiveaux(), 3);
}

TEST(QSSkinListeTest, TheBinSwitchedOnTwiceIsOneButton) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste;
  // Counts the buttons really present under the column, so a duplicate would show even though the
  // list only reports one.
  const auto boutons = [&] {
    return liste.ColonneDroite()->findChildren<TQSFlatBoutonImage*>().size();
  };
  const auto avant = boutons();
  liste.SetAvecBouton(TypeBoutonListe::Poubelle, true);
  liste.SetAvecBouton(TypeBoutonListe::Poubelle, true);
  EXPECT_EQ(boutons(), avant + 1);
  EXPECT_TRUE(liste.BoutonPoubelleActif());
  liste.SetBoutonPoubelleActif(false);
  EXPECT_FALSE(liste.BoutonPoubelleActif());
  liste.SetAvecBouton(TypeBoutonListe::Poubelle, false);
  // The count is read straight after the call, so the button must leave the column at once and not
  // at a later pass of the event loop.
  EXPECT_EQ(boutons(), avant);
  EXPECT_FALSE(liste.AvecBouton(TypeBoutonListe::Poubelle));
}

TEST(QSSkinListeTest, DroppingACursorBackOnItsColumnInvertsTheSort) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste;
  liste.SetNombreTris(1);
  liste.SetNomColTri(1, QStringLiteral("B"));
  EXPECT_EQ(liste.Traces, (std::vector<std::string>{"Trier 1"}));
  liste.Traces.clear();
  // Naming the column a cursor already has asks for nothing; only a drop by the user on that same
  // column means an inversion.
  liste.SetNomColTri(1, QStringLiteral("B"));
  EXPECT_TRUE(liste.Traces.empty());
  liste.Deposer(1, QStringLiteral("B"));
  EXPECT_EQ(liste.Traces, (std::vector<std::string>{"Inverser 1"}));
  liste.Traces.clear();
  // On another column the same gesture moves the sort, and the request is a plain sort again.
  liste.Deposer(1, QStringLiteral("C"));
  EXPECT_EQ(liste.Traces, (std::vector<std::string>{"Trier 1"}));
  EXPECT_EQ(liste.NomColTri(1), QStringLiteral("C"));
}

TEST(QSSkinListeTest, CursorTwoDroppedOnCursorOnesColumnSwapsThemInOneRequest) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste;
  liste.SetNombreTris(2);
  liste.SetNomColTri(1, QStringLiteral("A"));
  liste.SetNomColTri(2, QStringLiteral("C"));
  liste.Traces.clear();
  // Two sorts cannot share a column: cursor 2 takes A and cursor 1 gets the C that cursor 2 has
  // left. Both numbers travel in one request, so the owner sorts once with the final columns.
  liste.Deposer(2, QStringLiteral("A"));
  EXPECT_EQ(liste.Traces, (std::vector<std::string>{"Trier 1,2"}));
  EXPECT_EQ(liste.NomColTri(1), QStringLiteral("C"));
  EXPECT_EQ(liste.NomColTri(2), QStringLiteral("A"));
}

TEST(QSSkinListeTest, AHiddenSortedColumnMovesItsCursorToTheNearestVisibleOnItsLeft) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste(4, 5);
  liste.SetNombreTris(1);
  liste.SetNomColTri(1, QStringLiteral("C"));
  liste.Traces.clear();
  // Columns are numbered from 1 here, so 3 is C. B is its visible neighbour on the left, and since
  // the sorted column has changed, a new sort is requested.
  liste.SetColVisibleParNum(3, false);
  EXPECT_EQ(liste.NomColTri(1), QStringLiteral("B"));
  EXPECT_EQ(liste.Traces, (std::vector<std::string>{"Trier 1"}));
  essai::GarderCapture(&liste, QStringLiteral("ListeSkinneeTri"));
}

TEST(QSSkinListeTest, ASkinnedListWithBarsCursorsAndButtons) {
  essai::AssurerApplication();
  // Eight columns and forty rows exceed the control both ways, so both bars have something to
  // scroll.
  TListeSkinneeEssai liste(8, 40);
  liste.SetNombreTris(2);
  liste.SetLibelleTri(1, QStringLiteral("Nom"));
  liste.SetNomColTri(1, QStringLiteral("A"));
  liste.SetNomColTri(2, QStringLiteral("C"));
  liste.SetAvecBouton(TypeBoutonListe::Crayon, true);
  liste.SetAvecBouton(TypeBoutonListe::Poubelle, true);
  liste.SetNombreNiveaux(3);
  EXPECT_EQ(liste.LibelleTri(1), QStringLiteral("Nom"));
  // A sort without a label of its own reports an empty one, even if its menu entry shows a default
  // caption.
  EXPECT_EQ(liste.LibelleTri(2), QString());
  essai::GarderCapture(&liste, QStringLiteral("ListeSkinnee"));
}

TColor Fond(const QWidget* AControle) {
  return CouleurDe(AControle->palette().color(QPalette::Window));
}

// A set whose colours all differ, so that each part shows which one it took.
const TJeuxCouleurs& JeuEssai() {
  for (const TJeuxCouleurs& jeu : JeuxCouleursNommes()) {
    if (jeu.CouleurLight != JeuCouleursSouris().CouleurLight && jeu.CouleurLight != clWhite &&
        jeu.CouleurMoyen1 != jeu.CouleurLight && jeu.CouleurFoncee != jeu.CouleurMoyen1) {
      return jeu;
    }
  }
  return JeuxCouleursNommes().back();
}

TEST(QSSkinListeTest, TheSkinColoursEveryPartFromItsColourSet) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste;
  // Two sorts are needed for the sort menu to exist; MenuTri() is null without them and the table
  // below reads through it.
  liste.SetNombreTris(2);
  TZavStringList* interne = liste.ListeInterne();
  // Before any skin: the default set, and a white creation row.
  EXPECT_EQ(Fond(&liste), JeuCouleursSouris().CouleurMoyen1);
  EXPECT_EQ(interne->FixedColor(), JeuCouleursSouris().CouleurLight);
  EXPECT_EQ(interne->CreateColor(), clWhite);

  TQSbsSkinData skin;
  const TJeuxCouleurs& jeu = JeuEssai();
  skin.SetSkinJeuxCouleurs(jeu);
  liste.SetQSSkinData(&skin);
  EXPECT_TRUE(liste.IsInitialized());
  // Each pair holds the colour found and the colour expected, read once the skin is applied. A
  // failure prints the pair's index, counted from 0 in this order.
  const std::vector<std::pair<TColor, TColor>> attendues{
      {Fond(&liste), jeu.CouleurMoyen1},
      {interne->FixedColor(), jeu.CouleurLight},
      {interne->CouleurTexteTitre(clBlack), jeu.CouleurFoncee},
      {interne->Color(), clWhite},
      {interne->CouleurSelection(), clHighlight},
      {interne->CouleurFondVide(), jeu.CouleurLight},
      {interne->CouleurLignes(), jeu.CouleurMoyen1},
      {interne->CouleurLignesFixes(), jeu.CouleurMoyen1},
      {interne->CreateColor(), clWhite},
      {Fond(liste.ColonneDroite()), jeu.CouleurMoyen1},
      {Fond(liste.BarreBas()), jeu.CouleurMoyen1},
      {Fond(liste.BarreBas()->LabelLarge()), jeu.CouleurFoncee},
      {CouleurDe(liste.BarreBas()->LabelLarge()->palette().color(QPalette::WindowText)), clWhite},
      {Fond(liste.BarreBas()->LabelEtroit()), clGray},
      {Fond(liste.BandeauTri()), jeu.CouleurLight},
      {Fond(liste.ZoneLibre()), jeu.CouleurLight},
      {liste.MenuTri()->Color, jeu.CouleurMoyen1},
      {liste.MenuTri()->BarColor, jeu.CouleurMoyen1},
      {liste.MenuTri()->SelectedColor, jeu.CouleurFoncee},
      {liste.MenuTri()->SelectedBorderColor, jeu.CouleurMoyen1},
  };
  for (size_t i = 0; i < attendues.size(); ++i) {
    EXPECT_EQ(attendues[i].first, attendues[i].second) << "part " << i;
  }
  // The skin was declared after the list and is destroyed before it, so the list must let go of it
  // here.
  liste.SetQSSkinData(nullptr);
}

TEST(QSSkinListeTest, TheButtonsAndCursorsAreDrawnAgainInTheSkinsColours) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste;
  liste.SetNombreTris(1);
  liste.SetNombreNiveaux(2);
  // Reads one pixel near the left edge at mid-height as a sample of the button's background.
  const auto fond = [&](const TQSFlatBoutonImage* ABouton) {
    const QImage& image = ABouton->ImageEtat();
    return image.pixelColor(2, image.height() / 2);
  };
  const TQSFlatBoutonImage* copie = liste.ColonneDroite()->Bouton(TypeBoutonListe::Copie);
  const TQSFlatBoutonImage* niveau = liste.ColonneDroite()->BoutonNiveau(0);
  ASSERT_NE(copie, nullptr);
  ASSERT_NE(niveau, nullptr);
  const QColor avant = fond(copie);
  // Equal red, green and blue mean a grey button, the state expected before any skin.
  EXPECT_EQ(avant.red(), avant.green());
  EXPECT_EQ(avant.green(), avant.blue());
  const QColor niveauAvant = fond(niveau);
  TQSbsSkinData skin;
  const TJeuxCouleurs& jeu = JeuEssai();
  // A grey medium colour would make the check for a tinted button below meaningless, so the test
  // stops here if the set has one.
  ASSERT_FALSE(TUtilitairesCouleur::EstUnNiveauDeGris(jeu.CouleurMoyen1));
  skin.SetSkinJeuxCouleurs(jeu);
  liste.SetQSSkinData(&skin);
  // The button is fetched again, so the test does not depend on the skin keeping the same object.
  copie = liste.ColonneDroite()->Bouton(TypeBoutonListe::Copie);
  const QColor apres = fond(copie);
  EXPECT_NE(apres, avant);
  EXPECT_FALSE(apres.red() == apres.green() && apres.green() == apres.blue());
  // still opaque: the recolouring keeps the picture's transparency as it was
  EXPECT_EQ(avant.alpha(), 255);
  EXPECT_EQ(apres.alpha(), 255);
  EXPECT_NE(fond(liste.ColonneDroite()->BoutonNiveau(0)), niveauAvant);
  EXPECT_EQ(liste.CurseurTri(1)->Couleur, jeu.CouleurSombre);
  // a cursor made after the skin takes its colour too
  liste.SetNombreTris(2);
  EXPECT_EQ(liste.CurseurTri(2)->Couleur, jeu.CouleurSombre);
  essai::GarderCapture(&liste, QStringLiteral("ListeSkinneeCouleurs"));
  liste.SetQSSkinData(nullptr);
}

// A list whose creation row has colours of its own under a skin.
class TListeCreationBleue : public TListeSkinneeEssai {
 protected:
  // These two colours are used only once a skin is applied; before that the creation row stays
  // white, as the test below checks first.
  TColor CouleurCreationSkin() const override { return clNavy; }
  TColor CouleurTexteCreationSkin() const override { return clRed; }
};

TEST(QSSkinListeTest, ASubclassGivesTheCreationRowItsOwnSkinColours) {
  essai::AssurerApplication();
  TListeCreationBleue liste;
  EXPECT_EQ(liste.ListeInterne()->CreateColor(), clWhite);
  TQSbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuEssai());
  liste.SetQSSkinData(&skin);
  EXPECT_EQ(liste.ListeInterne()->CreateColor(), clNavy);
  // The black passed in is not what comes back: the subclass's red wins.
  EXPECT_EQ(liste.ListeInterne()->CouleurTexteCreation(clBlack), clRed);
  liste.SetQSSkinData(nullptr);
}

TEST(QSSkinListeTest, NonEditableCellsTakeTheSkinsLightColourInsideASkinnedList) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste;
  // Four cases give three colours: grey in a skinned list that has no skin yet, the set's light
  // shade once it has one, and white for a list standing alone or for no list at all.
  EXPECT_EQ(CouleurSkinListe(liste.ListeInterne()), clGray);
  TQSbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuEssai());
  liste.SetQSSkinData(&skin);
  EXPECT_EQ(CouleurSkinListe(liste.ListeInterne()), JeuEssai().CouleurLegere);
  TZavStringList seule;
  EXPECT_EQ(CouleurSkinListe(&seule), clWhite);
  EXPECT_EQ(CouleurSkinListe(nullptr), clWhite);
  liste.SetQSSkinData(nullptr);
}

// Counts the openings instead of waiting for a choice.
class TMenuCompte : public TQSPopupMenu {
 public:
  // Recording the point and returning at once keeps the test from blocking in the menu's own loop.
  void Popup(QPoint APoint) override { Ouvertures.push_back(APoint); }
  std::vector<QPoint> Ouvertures;
};

void MenuContextuelSur(QWidget* AControle, QPoint APoint, QContextMenuEvent::Reason ARaison) {
  // The event carries both the local point and its screen position, as a real one does. It is sent
  // directly, so the menu has been asked for, or not, by the time this returns.
  QContextMenuEvent evenement(ARaison, APoint, AControle->mapToGlobal(APoint));
  QApplication::sendEvent(AControle, &evenement);
}

TEST(QSSkinListeTest, TheContextMenuOpensOnSelectedRowsOrFromTheKeyboardOnly) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste;
  TMenuCompte menu;
  liste.PopupMenu = &menu;
  TZavStringList* interne = liste.ListeInterne();
  interne->AjouterLigneSelectionnee(2);
  const QPoint selectionnee = interne->RectCellule(1, 2).center();
  const QPoint autre = interne->RectCellule(1, 4).center();
  // Row 4 is not selected and row 0 is the title: neither opens the menu.
  MenuContextuelSur(interne, autre, QContextMenuEvent::Mouse);
  MenuContextuelSur(interne, interne->RectCellule(1, 0).center(), QContextMenuEvent::Mouse);
  EXPECT_TRUE(menu.Ouvertures.empty());
  MenuContextuelSur(interne, selectionnee, QContextMenuEvent::Mouse);
  ASSERT_EQ(menu.Ouvertures.size(), 1U);
  EXPECT_EQ(menu.Ouvertures[0], interne->mapToGlobal(selectionnee));
  // From the keyboard there is no meaningful pointer position: (-1, -1) is replaced by the
  // control's top left corner, and no selected row is needed under it.
  MenuContextuelSur(&liste, QPoint(-1, -1), QContextMenuEvent::Keyboard);
  ASSERT_EQ(menu.Ouvertures.size(), 2U);
  EXPECT_EQ(menu.Ouvertures[1], liste.mapToGlobal(QPoint(0, 0)));

  // The screen's own handler goes first.
  int demandes = 0;
  // Returning true means the request has been dealt with, so the count of openings stays at two.
  liste.OnContextPopup = [&](QObject*, QPoint) {
    ++demandes;
    return true;
  };
  MenuContextuelSur(interne, selectionnee, QContextMenuEvent::Mouse);
  EXPECT_EQ(demandes, 1);
  EXPECT_EQ(menu.Ouvertures.size(), 2U);
}

TEST(QSSkinListeTest, TheContextMenuIsMadeOnFirstUseAndAReplacementChangesOnlyTheReference) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste;
  // PopupMenu stays null until MenuContextuel() is first called, which creates the menu and stores
  // it in both places.
  EXPECT_EQ(liste.PopupMenu, nullptr);
  TQSSkinPopupMenu* menu = liste.MenuContextuel();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(liste.MenuContextuel(), menu);
  EXPECT_EQ(liste.PopupMenu, menu);
  TQSSkinPopupMenu autre;
  // From here the two differ: MenuContextuel() returns the replacement, while a right click still
  // goes to the menu held by PopupMenu.
  liste.SetMenuContextuel(&autre);
  EXPECT_EQ(liste.MenuContextuel(), &autre);
  EXPECT_EQ(liste.PopupMenu, menu);
}

TEST(QSSkinListeTest, WithTwoSortsAClickOnTheStripAsksWhichSortTakesTheColumn) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste;
  EXPECT_EQ(liste.MenuTri(), nullptr);
  liste.SetNombreTris(2);
  liste.SetLibelleTri(2, QStringLiteral("Date"));
  liste.SetNomColTri(1, QStringLiteral("A"));
  liste.SetNomColTri(2, QStringLiteral("C"));
  liste.Traces.clear();
  ASSERT_NE(liste.MenuTri(), nullptr);
  std::vector<QString> libelles;
  // Sort 1 has no label and gets the caption "Trier"; sort 2 shows the one it was given.
  for (const auto& item : liste.MenuTri()->Items().Items()) {
    libelles.push_back(item->Caption);
  }
  EXPECT_EQ(libelles, (std::vector<QString>{"Trier", "Date"}));

  bool ouvert = false;
  // The click on the strip blocks until a menu entry is chosen, so the choice is queued first and
  // runs inside the menu's loop. The flag proves that the window was really open at that moment.
  QTimer::singleShot(0, &liste, [&] {
    TFenetreMenu* fenetre = liste.MenuTri()->Fenetre();
    ouvert = fenetre != nullptr && fenetre->isVisible();
    ASSERT_TRUE(ouvert);
    // Entries count from 0, so entry 1 is sort 2.
    QTest::mouseClick(fenetre, Qt::LeftButton, {}, fenetre->RectItem(1).center());
  });
  // The middle of column B, in the strip's coordinates; the same point serves for both clicks.
  const int32_t centreB = liste.VersPositionVisible(liste.ListeInterne()->PositionColParNom("B")) +
                          (liste.ListeInterne()->GetLargeurColParNom("B") / 2);
  QTest::mouseClick(liste.BandeauTri(), Qt::LeftButton, {}, QPoint(centreB, 5));
  EXPECT_TRUE(ouvert);
  EXPECT_EQ(liste.NomColTri(2), QStringLiteral("B"));
  EXPECT_EQ(liste.NomColTri(1), QStringLiteral("A"));
  // Only the chosen sort is requested; sort 1 keeps column A.
  EXPECT_EQ(liste.Traces, (std::vector<std::string>{"Trier 2"}));

  // Back to one sort: the menu is kept, with one entry, and a click sorts at once.
  liste.SetNombreTris(1);
  EXPECT_EQ(liste.MenuTri()->Items().Items().size(), 1U);
  liste.Traces.clear();
  // No timer is queued this time: if a menu still opened, the call would wait for a choice.
  QTest::mouseClick(liste.BandeauTri(), Qt::LeftButton, {}, QPoint(centreB, 5));
  EXPECT_EQ(liste.NomColTri(1), QStringLiteral("B"));
  EXPECT_EQ(liste.Traces, (std::vector<std::string>{"Trier 1"}));
}

TEST(QSSkinListeTest, EmptyingAShownListHidesItUntilTheRestorerGoes) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste;
  ASSERT_TRUE(liste.isVisible());
  TRef<IRestaurationVisibilite> restauration;
  // The list hides itself and hands back an object whose release shows it again, so columns can be
  // rebuilt without being seen half done.
  liste.Vider(true, restauration);
  EXPECT_EQ(liste.ListeInterne()->NombreColonnes(), 0);
  ASSERT_NE(restauration.get(), nullptr);
  EXPECT_FALSE(liste.isVisible());
  liste.ListeInterne()->AjouterColonne("N", 50, "", TZavEditCellProc(nullptr), nullptr, nullptr,
                                       nullptr);
  // Dropping the last reference is what shows the list.
  restauration = nullptr;
  EXPECT_TRUE(liste.isVisible());
  EXPECT_EQ(liste.ListeInterne()->NombreColonnes(), 1);
  // without the flag, or on a hidden list, there is nothing to restore
  liste.Vider(false, restauration);
  EXPECT_EQ(restauration.get(), nullptr);
  EXPECT_TRUE(liste.isVisible());
  liste.hide();
  // A list that was already hidden gets no restorer, so emptying it cannot make it appear later.
  liste.Vider(true, restauration);
  EXPECT_EQ(restauration.get(), nullptr);
  EXPECT_FALSE(liste.isVisible());
}

TEST(QSSkinListeTest, ARowIsNeverOfferedForDraggingWhileAParentIsHidden) {
  essai::AssurerApplication();
  QWidget forme;
  auto* liste = new TListeSkinneeEssai;
  // Reparenting a widget hides it and gives it to its new parent. The form has not been shown yet,
  // so the list is out of sight for the first request.
  liste->setParent(&forme);
  int demandes = 0;
  liste->SurRequeteDeplacement = [&](QObject* ASender, TListCoord) {
    EXPECT_EQ(ASender, liste);
    ++demandes;
    return false;
  };
  const auto requete = [&] {
    // Calls the handler the outer list has put on its inner one, with no sender; the screen's
    // handler must still receive the outer list.
    return liste->ListeInterne()->SurRequeteDeplacement(nullptr, {0, 2});
  };
  // The refusal comes before the screen is consulted, hence zero requests.
  EXPECT_FALSE(requete());
  EXPECT_EQ(demandes, 0);
  forme.show();
  EXPECT_FALSE(requete());
  EXPECT_EQ(demandes, 1);
  // With no handler to object, dragging from a visible list is accepted.
  liste->SurRequeteDeplacement = nullptr;
  EXPECT_TRUE(requete());
}

TEST(QSSkinListeTest, TheGhostShowsTheSelectionColourOverTheRowsAndRedOutsideForADeletion) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste;
  TZavStringList* interne = liste.ListeInterne();
  interne->SetZavOptions(AvecMultiSelec | AvecSuppression);
  const QPoint rangee = interne->RectCellule(1, 2).center();
  QMouseEvent pression(QEvent::MouseButtonPress, QPointF(rangee),
                       interne->mapToGlobal(QPointF(rangee)), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
  QApplication::sendEvent(interne, &pression);
  // The press alone must have started the deletion: the ghost's colours depend on the operation in
  // progress.
  ASSERT_EQ(interne->OperationEnCours(), AvecSuppression);
  const auto couleurs = [&](QPoint AEcran) {
    // The handler receives no position, so the real pointer is moved before it is called. Both
    // colours go in as 0 and are filled by reference.
    QCursor::setPos(AEcran);
    TColor fond = 0;
    TColor forme = 0;
    interne->SurAccederCouleursFantome(interne, fond, forme);
    return std::pair{fond, forme};
  };
  EXPECT_EQ(couleurs(liste.mapToGlobal(QPoint(20, 20))),
            std::pair(interne->CouleurSelection(), clWhite));
  // 30 pixels left of the control counts as outside, where letting go would delete.
  EXPECT_EQ(couleurs(liste.mapToGlobal(QPoint(-30, 20))), std::pair(clRed, clWhite));
  // the screen's own colours win
  liste.SurAccederCouleursFantome = [](QObject*, TColor& AFond, TColor&) { AFond = clNavy; };
  EXPECT_EQ(couleurs(liste.mapToGlobal(QPoint(20, 20))).first, clNavy);
  QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(rangee),
                      interne->mapToGlobal(QPointF(rangee)), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  // The release ends the operation begun by the press, so that the list is not destroyed in the
  // middle of a drag.
  QApplication::sendEvent(interne, &relache);
}

TEST(QSSkinListeTest, TheKeysThatScrollTheRowsCountAsAPressAndAReleaseOnTheBar) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste(3, 30);
  std::vector<std::string> traces;
  liste.OnScrollBarMouseDown = [&](QObject*) { traces.emplace_back("bas"); };
  liste.OnScrollBarMouseUp = [&](QObject*) { traces.emplace_back("haut"); };
  // Each of the three keys moves the rows and must give one press followed by one release, six
  // entries in all.
  for (const Qt::Key touche : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Home}) {
    QTest::keyClick(liste.ListeInterne(), touche);
  }
  // A letter and a sideways move do not scroll the rows, so they add nothing.
  QTest::keyClick(liste.ListeInterne(), Qt::Key_A);
  QTest::keyClick(liste.ListeInterne(), Qt::Key_Left);
  EXPECT_EQ(traces, (std::vector<std::string>{"bas", "haut", "bas", "haut", "bas", "haut"}));
}

TEST(QSSkinListeTest, AScaleChangeScalesEveryWidthAndHeight) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste(2, 3);
  // One row gets its own height, to show that each is scaled from what it had: 30 * 3 / 2 = 45,
  // while the default 19 gives 28.5, kept as 29.
  liste.ListeInterne()->SetRowHeights(2, 30);
  liste.ChangerEchelle(3, 2);
  EXPECT_EQ(liste.ListeInterne()->GetColWidths(0), 150);
  EXPECT_EQ(liste.ListeInterne()->GetColWidths(1), 150);
  EXPECT_EQ(liste.ListeInterne()->GetRowHeights(1), 29);
  EXPECT_EQ(liste.ListeInterne()->GetRowHeights(2), 45);
  // A zero divisor is ignored and the widths stay as they were.
  liste.ChangerEchelle(1, 0);
  EXPECT_EQ(liste.ListeInterne()->GetColWidths(0), 150);
}

TEST(QSSkinListeTest, CountersFollowThePaintsWhileAutomaticAndTheirTextWithAutosize) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste(3, 7);
  liste.ListeInterne()->AjouterLigneSelectionnee(2);
  // The counters are brought up to date by a painting, and grab() forces one. The title row is not
  // counted: seven data rows give "7".
  liste.ListeInterne()->grab();
  TInfosLibelle& lignes = liste.LibelleExtraction();
  TInfosLibelle& selection = liste.LibelleSelection();
  EXPECT_EQ(lignes.Caption(), "7");
  EXPECT_EQ(selection.Caption(), "1");
  // a counter the screen fills itself keeps its text
  selection.SetAutomatique(false);
  selection.SetCaption(QStringLiteral("aucune"));
  liste.ListeInterne()->AjouterLigneSelectionnee(3);
  liste.ListeInterne()->grab();
  EXPECT_EQ(selection.Caption(), "aucune");

  const QFontMetrics mesure(lignes.Font());
  lignes.SetWidth(60);
  EXPECT_EQ(lignes.Width(), 60);
  lignes.SetAutosize(true);
  // Switching autosize on fits the width to the bare text; a caption set afterwards adds a margin
  // of ten pixels.
  EXPECT_EQ(lignes.Width(), mesure.horizontalAdvance("7"));
  lignes.SetCaption(QStringLiteral("1234"));
  EXPECT_EQ(lignes.Width(), mesure.horizontalAdvance("1234") + 10);
  // While autosize is on, a width given by hand has no effect.
  lignes.SetWidth(80);
  EXPECT_EQ(lignes.Width(), mesure.horizontalAdvance("1234") + 10);
  // the bar is laid out again: the narrow counter first, then the wide one
  EXPECT_EQ(lignes.Label().x(), selection.Label().x() + selection.Width() + 1);

  // With the horizontal bar gone, only the counters keep the bottom bar: it stays while one of
  // them is visible, goes with the second and returns as soon as one is shown again.
  liste.SetScrollBars(TScrollStyle::ssVertical);
  lignes.SetVisible(false);
  EXPECT_FALSE(liste.BarreBas()->isHidden());
  selection.SetVisible(false);
  EXPECT_TRUE(liste.BarreBas()->isHidden());
  lignes.SetVisible(true);
  EXPECT_FALSE(liste.BarreBas()->isHidden());
}

TEST(QSSkinListeTest, TheFreeZoneTakesItsPlacementFontHintAndBackground) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste(3, 2);
  liste.SetAlignementZoneLibre(Qt::AlignRight);
  liste.SetDispositionZoneLibre(Qt::AlignTop);
  EXPECT_EQ(liste.LabelZoneLibre()->alignment(), Qt::AlignRight | Qt::AlignTop);
  // Horizontal and vertical placement are kept apart: changing one leaves AlignTop in force.
  liste.SetAlignementZoneLibre(Qt::AlignLeft);
  EXPECT_EQ(liste.LabelZoneLibre()->alignment(), Qt::AlignLeft | Qt::AlignTop);
  liste.SetCouleurFondZoneLibre(clNavy);
  EXPECT_EQ(Fond(liste.ZoneLibre()), clNavy);
  liste.SetHintZoneLibre(QStringLiteral("Aucun élément"));
  EXPECT_EQ(liste.LabelZoneLibre()->toolTip(), QStringLiteral("Aucun élément"));
  liste.SetLibelleZoneLibre(QStringLiteral("Rien"));
  liste.SetZoneLibreVisible(true);
  EXPECT_TRUE(liste.ZoneLibre()->isVisible());
  // a font too tall for the room left hides it
  QFont grande = liste.LabelZoneLibre()->font();
  // 400 pixels is twice the height of the whole control, so no room could be enough.
  grande.setPixelSize(400);
  liste.SetPoliceZoneLibre(grande);
  EXPECT_FALSE(liste.ZoneLibre()->isVisible());
}

TEST(QSSkinListeTest, ThePencilOnlyEndsAnOpenEntryWhileTheDeploymentButtonEndsItAndActs) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste;
  liste.SetAvecBouton(TypeBoutonListe::Crayon, true);
  liste.SetAvecBouton(TypeBoutonListe::Deploiement, true);
  std::vector<std::string> traces;
  liste.OnBoutonCrayonClick = [&](QObject* ASender) {
    EXPECT_EQ(ASender, &liste);
    traces.emplace_back("crayon");
  };
  liste.OnBoutonDeploiementClick = [&](QObject*) { traces.emplace_back("deploiement"); };
  TQSFlatBoutonImage* crayon = liste.ColonneDroite()->Bouton(TypeBoutonListe::Crayon);
  TQSFlatBoutonImage* deploiement = liste.ColonneDroite()->Bouton(TypeBoutonListe::Deploiement);
  // Opens an entry holding "avant", types an x into it, then triggers the button while the entry
  // is still open. SaisirTexte() blocks until the entry ends, so these steps are queued first and
  // run inside its loop. A cancelled entry would give "annulee" instead of the text.
  const auto saisir = [&](TQSFlatBoutonImage* ABouton) {
    QTimer::singleShot(0, &liste, [&, ABouton] {
      auto* champ = liste.findChild<QLineEdit*>();
      ASSERT_NE(champ, nullptr);
      QTest::keyClicks(champ, "x");
      ABouton->OnClick(ABouton);
    });
    QString texte = "avant";
    TypeToucheDeValidation sortie = tvAucune;
    const bool validee = SaisirTexte(&liste, QRect(10, 30, 80, 19), 0, {}, texte, sortie, false,
                                     nullptr, false, false);
    return validee ? texte.toStdString() : std::string("annulee");
  };
  EXPECT_EQ(saisir(crayon), "avantx");
  // The click was used up in validating the entry, so the screen's handler was not called.
  EXPECT_TRUE(traces.empty());
  EXPECT_FALSE(crayon->Down());
  // With no entry open, the same button does reach the handler, and it does not stay pressed.
  crayon->OnClick(crayon);
  EXPECT_EQ(traces, std::vector<std::string>{"crayon"});
  EXPECT_FALSE(crayon->Down());
  traces.clear();
  // Here one click does both: the text is kept and the handler is called.
  EXPECT_EQ(saisir(deploiement), "avantx");
  EXPECT_EQ(traces, std::vector<std::string>{"deploiement"});
}

TEST(QSSkinListeTest, TheBinsHintAndTheStatisticStateLiveOnlyWithTheirButtons) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste;
  // Without the button there is nowhere to keep the hint, so it is dropped and has to be set again
  // once the button exists. The statistic state behaves the same way.
  liste.SetHintBoutonPoubelle(QStringLiteral("Supprimer"));
  EXPECT_TRUE(liste.HintBoutonPoubelle().isEmpty());
  liste.SetEstStatistique(true);
  EXPECT_FALSE(liste.EstStatistique());
  liste.SetAvecBouton(TypeBoutonListe::Poubelle, true);
  liste.SetAvecBouton(TypeBoutonListe::Stat, true);
  liste.SetHintBoutonPoubelle(QStringLiteral("Supprimer"));
  EXPECT_EQ(liste.HintBoutonPoubelle(), QStringLiteral("Supprimer"));
  liste.SetEstStatistique(true);
  EXPECT_TRUE(liste.EstStatistique());
  liste.SetEstStatistique(false);
  EXPECT_FALSE(liste.EstStatistique());
}

TEST(QSSkinListeTest, TheThumbCannotMoveTheListWhileACellIsEdited) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste(10, 5);
  TZavStringList* interne = liste.ListeInterne();
  QScrollBar* barre = liste.BarreBas()->Barre();
  // Values neither reading is expected to give, so the checks below also prove that the editing
  // procedure ran.
  int32_t gauchePendant = -1;
  int valeurPendant = -1;
  interne->AjouterColonne("Edite", 100, "",
                          TZavEditCellProcObj([&](TZavStringList*, int32_t, int32_t,
                                                  TypeToucheDeValidation&, bool& AContinuer) {
                            // The same drag to the far end that scrolls the list elsewhere, tried
                            // here from within the edit.
                            barre->setSliderDown(true);
                            barre->setSliderPosition(barre->maximum() - barre->pageStep() + 1);
                            barre->setSliderDown(false);
                            gauchePendant = interne->LeftCol();
                            valeurPendant = barre->value();
                            // Ends the editing after this cell; otherwise it could go on to
                            // another one.
                            AContinuer = false;
                          }),
                          nullptr, nullptr, nullptr);
  // The new column is added last, so it is moved to the first rank, where cell (0, 2) can be
  // double-clicked without scrolling.
  interne->SetRangColParNom("Edite", 1);
  interne->SetZavOptions(AvecMultiSelec | AvecModification);
  const int valeurAvant = barre->value();
  const QPoint point = interne->RectCellule(0, 2).center();
  QMouseEvent clic(QEvent::MouseButtonDblClick, QPointF(point),
                   interne->mapToGlobal(QPointF(point)), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
  // The edit runs entirely inside this call, so both readings are available when it returns.
  QApplication::sendEvent(interne, &clic);
  EXPECT_EQ(gauchePendant, 0);
  // The thumb must also return to its former value, or it would no longer match the columns shown.
  EXPECT_EQ(valeurPendant, valeurAvant);
  // once the edit is over the thumb moves the list again
  barre->setSliderDown(true);
  barre->setSliderPosition(barre->maximum() - barre->pageStep() + 1);
  barre->setSliderDown(false);
  EXPECT_GT(interne->LeftCol(), 0);
}

}  // namespace
}  // namespace calvane
