#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <string>
#include <vector>

#include "ui/listes/QSSkinListe.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

// A skinned list of named columns of 100 pixels, 1 title row and ALignes data rows.
class TListeSkinneeEssai : public TQSSkinListe {
 public:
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
    const QPoint prise(TCurseurTri::KLargeurImage / 2, 3);
    QTest::mousePress(curseur, Qt::LeftButton, {}, prise);
    const int32_t centre = VersPositionVisible(ListeInterne()->PositionColParNom(ANom)) +
                           (ListeInterne()->GetLargeurColParNom(ANom) / 2);
    QTest::mouseRelease(curseur, Qt::LeftButton, {}, QPoint(centre - curseur->x(), 3));
  }

  std::vector<std::string> Traces;
};

TEST(QSSkinListeTest, WithoutBarButtonOrCounterTheInnerListFillsTheControlLessOnePixel) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste;
  liste.SetScrollBars(TScrollStyle::ssNone);
  liste.SetAvecBouton(TypeBoutonListe::Copie, false);
  liste.SetCompteursVisibles(false, false);
  EXPECT_TRUE(liste.ColonneDroite()->isHidden());
  EXPECT_TRUE(liste.BarreBas()->isHidden());
  EXPECT_EQ(liste.ListeInterne()->geometry(), QRect(1, 1, 398, 198));
  EXPECT_TRUE(liste.GetCoinsArrondis().Vide());

  liste.SetAvecBouton(TypeBoutonListe::Copie, true);
  EXPECT_FALSE(liste.ColonneDroite()->isHidden());
  EXPECT_EQ(liste.ColonneDroite()->width(), TQSSkinListe::LargeurAscenseurVertical);
  EXPECT_EQ(liste.ListeInterne()->width(), 400 - 18);
}

TEST(QSSkinListeTest, BothBarsShownRoundTheBottomRightCorner) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste;
  EXPECT_EQ(liste.ScrollBars(), TScrollStyle::ssBoth);
  EXPECT_TRUE(liste.GetCoinsArrondis().Contient(TCoinsArrondisKind::akBasDroit));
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
  liste.SurAccederHint = [&](int32_t, int32_t, QString&, int32_t&) {
    ++demandes;
    return texte;
  };
  TZavStringList* interne = liste.ListeInterne();
  const QRect cellule = interne->RectCellule(1, 2);
  liste.AfficherHintCellule(cellule.center().x(), cellule.center().y());
  liste.AfficherHintCellule(cellule.center().x() + 1, cellule.center().y());
  EXPECT_EQ(demandes, 1);
  EXPECT_EQ(liste.ColonneIndicee(), 2);
  EXPECT_EQ(liste.LigneIndicee(), 2);

  const QRect titre = interne->RectCellule(1, 0);
  liste.AfficherHintCellule(titre.center().x(), titre.center().y());
  EXPECT_EQ(liste.ColonneIndicee(), -1);

  texte = QStringLiteral("court");
  liste.AfficherHintCellule(cellule.center().x(), cellule.center().y());
  EXPECT_EQ(liste.ColonneIndicee(), -1);
  liste.SurAutoriserHint = [](int32_t, const QString&) { return true; };
  liste.AfficherHintCellule(cellule.center().x(), cellule.center().y());
  EXPECT_EQ(liste.ColonneIndicee(), 2);
}

TEST(QSSkinListeTest, TheFreeZoneShowsOnlyAtTheFirstDataRowWithRoomForItsText) {
  essai::AssurerApplication();
  TListeSkinneeEssai courte(3, 2);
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
  QApplication::clipboard()->setText(QStringLiteral("avant"));
  QTest::mouseClick(liste.ColonneDroite()->Bouton(TypeBoutonListe::Copie), Qt::LeftButton);
  EXPECT_EQ(QApplication::clipboard()->text(), QString());

  struct TExport : IGestionExportCSVMultiListes {
    QString TexteExport(QChar ASeparateur) override { return QString("a") + ASeparateur + "b"; }
  } gestion;
  liste.GestionExportCSVMultiListes = &gestion;
  liste.CopierListe();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("a\tb"));
}

TEST(QSSkinListeTest, AllColumnsFittingDisableTheHorizontalBar) {
  essai::AssurerApplication();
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
  interne->SetTopRow(interne->TopLeftMaximum({0, interne->RowCount() - 1}).Y);
  const int32_t fin = interne->TopRow();
  ASSERT_GT(fin, 1);
  barre->triggerAction(QAbstractSlider::SliderPageStepAdd);
  barre->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(interne->TopRow(), fin);
  barre->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(interne->TopRow(), fin - 1);
}

TEST(QSSkinListeTest, LevelButtonsStackBottomUpAndAClickChoosesTheirLevel) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste;
  int32_t clics = 0;
  liste.OnBoutonNiveauClick = [&](QObject* ASender) {
    EXPECT_EQ(ASender, &liste);
    ++clics;
  };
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
  liste.SetAvecBoutonSansCumul(true);
  liste.SetNiveauCourant(0);
  EXPECT_EQ(liste.NiveauCourant(), 0);
  EXPECT_LT(colonne->BoutonNiveau(TQSAscenseurVListe::KPlaceSansCumul)->y(),
            colonne->BoutonNiveau(2)->y());
  liste.SetNombreNiveaux(6);
  EXPECT_EQ(liste.NombreNiveaux(), 3);
}

TEST(QSSkinListeTest, TheBinSwitchedOnTwiceIsOneButton) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste;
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
  liste.SetNomColTri(1, QStringLiteral("B"));
  EXPECT_TRUE(liste.Traces.empty());
  liste.Deposer(1, QStringLiteral("B"));
  EXPECT_EQ(liste.Traces, (std::vector<std::string>{"Inverser 1"}));
  liste.Traces.clear();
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
  liste.SetColVisibleParNum(3, false);
  EXPECT_EQ(liste.NomColTri(1), QStringLiteral("B"));
  EXPECT_EQ(liste.Traces, (std::vector<std::string>{"Trier 1"}));
  essai::GarderCapture(&liste, QStringLiteral("ListeSkinneeTri"));
}

TEST(QSSkinListeTest, ASkinnedListWithBarsCursorsAndButtons) {
  essai::AssurerApplication();
  TListeSkinneeEssai liste(8, 40);
  liste.SetNombreTris(2);
  liste.SetLibelleTri(1, QStringLiteral("Nom"));
  liste.SetNomColTri(1, QStringLiteral("A"));
  liste.SetNomColTri(2, QStringLiteral("C"));
  liste.SetAvecBouton(TypeBoutonListe::Crayon, true);
  liste.SetAvecBouton(TypeBoutonListe::Poubelle, true);
  liste.SetNombreNiveaux(3);
  EXPECT_EQ(liste.LibelleTri(1), QStringLiteral("Nom"));
  EXPECT_EQ(liste.LibelleTri(2), QString());
  essai::GarderCapture(&liste, QStringLiteral("ListeSkinnee"));
}

}  // namespace
}  // namespace calvane
