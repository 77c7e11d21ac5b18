/*
 * Builds a rounded panel around an inner string list and adds a sort strip above it, a button and
 * scroll column on the right, a bar with two counters below and a label over the unused rows. The
 * inner list's callbacks keep these parts in step, then pass the event on to the panel's own
 * handlers. Colours go through AppliquerJeu, first with a default set and later with the skin's. A
 * change in which parts are shown goes through MettreAJourVisibilite, which ends in Disposer;
 * Disposer places the children from their hidden states, so those states must be set first.
 */
#include "ui/listes/QSSkinListe.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <vector>

#include "shared/images/JeuxCouleurs.h"
#include "ui/controls/QSPopupMenu.h"
#include "ui/listes/CouleursSysteme.h"
#include "ui/listes/ExportCSV.h"
#include "ui/skin/BitmapChangeColor.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"

namespace calvane {

TQSSkinListe::TQSSkinListe(QWidget* AParent) : TQSPanelArrondi(AParent) {
  Construire();
}

// From here on the list's SurRequeteDeplacement callback answers false, so the owner's handler is
// no longer asked about cell moves during teardown.
TQSSkinListe::~TQSSkinListe() {
  FDestruction = true;
}

// The panel is the Qt parent and so deletes the list. CouleurSkinListe also relies on this direct
// parent link to get from a list back to its panel.
TZavStringList* TQSSkinListe::CreerListe() {
  return new TZavStringList(this);
}

// The order matters: the labels belong to FBarreBas, the callbacks use the bars and the free zone,
// and AppliquerJeu comes last because it colours all of these children. The skin handler is only
// registered here; event and paintEvent trigger the skin's initialisation.
void TQSSkinListe::Construire() {
  FSkin.SetOnInitialiseSkinData([this](TQSbsSkinData* ASkinData) { AppliquerSkin(ASkinData); });
  Arrondi().SetCoinsArrondis({TCoinsArrondisKind::akBasDroit});
  Arrondi().SetRayonCourbure(8);
  FBandeau = new QWidget(this);
  FBandeau->installEventFilter(this);
  FListe = CreerListe();
  FListe->setParent(this);
  FListe->SetScrollBars(TScrollStyle::ssNone);
  // CouleurSkinListe answers white for a list that is not in this mode, so the skin's shade for
  // non-editable cells depends on it.
  FListe->SetModeCouleursPerso(true);
  FColonneDroite = new TQSAscenseurVListe(this);
  FBarreBas = new TQSAscenseurHListe(this);
  FLibelleExtraction = std::make_unique<TInfosLibelle>(*this, *FBarreBas->LabelLarge());
  FLibelleSelection = std::make_unique<TInfosLibelle>(*this, *FBarreBas->LabelEtroit());
  FZoneLibre = new QWidget(this);
  FZoneLibre->hide();
  FZoneLibre->setAutoFillBackground(true);
  FLabelZoneLibre = new QLabel(FZoneLibre);
  FLabelZoneLibre->setWordWrap(true);
  FLabelZoneLibre->setAlignment(Qt::AlignCenter);
  QFont police(QStringLiteral("Arial"));
  police.setPointSize(9);
  police.setBold(true);
  FLabelZoneLibre->setFont(police);
  FZoneLibre->installEventFilter(this);
  FLabelZoneLibre->installEventFilter(this);

  FColonneDroite->SetAvecBouton(TypeBoutonListe::Copie, true);
  FNombreTris = 2;
  SetNombreTris(0);
  resize(FListe->ColCount() * FListe->DefaultColWidth(),
         FListe->RowCount() * FListe->DefaultRowHeight());
  FListe->SetBorderStyle(TBorderStyle::bsNone);
  FListe->setMouseTracking(true);
  FListe->installEventFilter(this);

  // Scrolling needs a new layout pass because the free zone may show only while the first data row
  // is at the top, and because the sort cursors are placed again with it.
  FListe->OnTopLeftChanged = [this](QObject*) {
    FListe->update();
    Disposer();
    FBarreBas->SuivrePosition();
    FColonneDroite->SuivrePosition();
    if (OnTopLeftChanged) {
      OnTopLeftChanged(this);
    }
  };
  // The owner's handler runs before the free zone is worked out, so row changes it makes are taken
  // into account.
  FListe->OnRowCountChanged = [this](QObject*) {
    FColonneDroite->Recalculer();
    if (OnRowCountChanged) {
      OnRowCountChanged(this);
    }
    ActualiserZoneLibre();
  };
  FListe->OnColWidthsChanged = [this](QObject*) {
    Disposer();
    FBarreBas->Recalculer();
    if (OnColWidthsChanged) {
      OnColWidthsChanged(this);
    }
  };
  FListe->OnRowHeightsChanged = [this](QObject*) {
    Disposer();
    FColonneDroite->Recalculer();
  };
  FListe->SurAfficherInfos = [this](QObject*) {
    RemplirCompteurs();
    if (SurAfficherInfos) {
      SurAfficherInfos(this);
    }
  };
  // Forgets the last hinted cell, so coming back to that same cell shows its hint again.
  FListe->OnMouseEnter = [this](QObject*) { ReinitialiserIndice(); };
  FListe->SurRequeteDeplacement = [this](QObject*, TListCoord ACellule) {
    // The walk starts at the parent, so the panel's own hidden state is not tested. isHidden
    // reports an explicit hide, whereas isVisible would also be false while an ancestor has simply
    // not been shown yet. Without an owner handler the move is accepted.
    for (const QWidget* parent = parentWidget(); parent != nullptr;
         parent = parent->parentWidget()) {
      if (parent->isHidden()) {
        return false;
      }
    }
    if (FDestruction) {
      return false;
    }
    return !SurRequeteDeplacement || SurRequeteDeplacement(this, ACellule);
  };
  FListe->SurAccederCouleursFantome = [this](QObject*, TColor& AFond, TColor& AForme) {
    // An owner handler replaces the default colours entirely. By default the shape is white, on
    // the selection colour while the test below finds the pointer in the rows, otherwise on red
    // for a removal or 0x008000 for another operation.
    if (SurAccederCouleursFantome) {
      SurAccederCouleursFantome(this, AFond, AForme);
      return;
    }
    AForme = clWhite;
    const QRect lignes(QPoint(0, 0), QSize(FListe->LargeurClient(), FListe->HauteurClient()));
    if (lignes.contains(mapFromGlobal(QCursor::pos()))) {
      AFond = FListe->CouleurSelection();
    } else {
      AFond = FListe->OperationEnCours() == AvecSuppression ? clRed : 0x008000;
    }
  };
  FListe->SurDecalageColonne = [this](QObject*, int32_t ADecalage) {
    // While the bar itself is being moved its value is left alone, so the list's reaction does not
    // feed back into the movement that caused it.
    if (!FBarreBas->EnDeplacement()) {
      FBarreBas->Barre()->setValue(ADecalage);
    }
  };
  AppliquerJeu(JeuCouleursSouris(), true);
}

// --- Skin and menus

TColor TQSSkinListe::CouleurCreationSkin() const {
  return clWhite;
}

TColor TQSSkinListe::CouleurTexteCreationSkin() const {
  return FListe->CouleurTexteCreation(CouleurDe(FListe->palette().color(QPalette::WindowText)));
}

namespace {

// A plain child widget does not paint its palette's Window colour by itself, hence
// setAutoFillBackground before the palette is changed.
void Colorer(QWidget* AControle, TColor AFond) {
  AControle->setAutoFillBackground(true);
  QPalette palette = AControle->palette();
  palette.setColor(QPalette::Window, QCouleur(AFond));
  AControle->setPalette(palette);
  AControle->update();
}

void ColorerLabel(QLabel* ALabel, TColor AFond, TColor ATexte) {
  Colorer(ALabel, AFond);
  // The palette is read again after Colorer; a copy taken earlier would put the old background
  // back.
  QPalette palette = ALabel->palette();
  palette.setColor(QPalette::WindowText, QCouleur(ATexte));
  ALabel->setPalette(palette);
}

void ColorerMenu(TQSPopupMenu& AMenu, const TJeuxCouleurs& AJeu) {
  AMenu.BarColor = AJeu.CouleurMoyen1;
  AMenu.Color = AJeu.CouleurMoyen1;
  AMenu.SelectedColor = AJeu.CouleurFoncee;
  AMenu.SelectedBorderColor = AJeu.CouleurMoyen1;
}

}  // namespace

// A null skin leaves the present colours as they are. The buttons are recoloured after the set is
// applied.
void TQSSkinListe::AppliquerSkin(TQSbsSkinData* ASkinData) {
  if (ASkinData != nullptr) {
    AppliquerJeu(ASkinData->SkinJeuxCouleurs(), false);
    FColonneDroite->RecolorerBoutons();
  }
}

// Turns a picture drawn in the default set's colours into the skin's, pairing the seven shades one
// to one. Without a skin, or when both sets are equal, the bitmap is left untouched.
void TQSSkinListe::ColorerImage(TImage32& ABitmap) const {
  const TQSbsSkinData* skin = FSkin.GetQSSkinData();
  if (skin == nullptr) {
    return;
  }
  const TJeuxCouleurs& source = JeuCouleursSouris();
  const TJeuxCouleurs& destination = skin->SkinJeuxCouleurs();
  if (source == destination) {
    return;
  }
  TBitmapChangeColor recoloriage;
  const std::pair<TColor, TColor> paires[] = {{source.CouleurSombre, destination.CouleurSombre},
                                              {source.CouleurFoncee, destination.CouleurFoncee},
                                              {source.CouleurMoyen2, destination.CouleurMoyen2},
                                              {source.CouleurMoyen1, destination.CouleurMoyen1},
                                              {source.CouleurClaire, destination.CouleurClaire},
                                              {source.CouleurLegere, destination.CouleurLegere},
                                              {source.CouleurLight, destination.CouleurLight}};
  for (const auto& [de, vers] : paires) {
    recoloriage.AjouterCouleursEnCorrespondance(de, vers);
  }
  // The pictures are drawn in greys: those are what takes the skin's colours.
  recoloriage.FIgnoreGris = false;
  std::vector<uint32_t>& pixels = ABitmap.Pixels();
  // This has to be a real copy: pixels refers to the bitmap's own storage, which ChangeImage
  // rewrites.
  const std::vector<uint32_t> avant = pixels;
  recoloriage.ChangeImage(ABitmap);
  // The recolouring works on colours alone: each pixel keeps its opacity.
  for (size_t i = 0; i < pixels.size(); ++i) {
    // The low 24 bits come from the new pixel and the top 8 from the old one: 0x80404040
    // recoloured to 0xFF2050A0 ends as 0x802050A0.
    pixels[i] = (pixels[i] & 0x00FFFFFFU) | (avant[i] & 0xFF000000U);
  }
}

// At construction the creation row takes white and keeps its text colour.
void TQSSkinListe::AppliquerJeu(const TJeuxCouleurs& AJeu, bool AConstruction) {
  Colorer(this, AJeu.CouleurMoyen1);
  FListe->SetFixedColor(AJeu.CouleurLight);
  FListe->SetCouleurTexteTitre(AJeu.CouleurFoncee);
  // The row background and the selection keep fixed colours whatever the set; the titles, lines
  // and empty background follow it.
  FListe->SetColor(clWhite);
  FListe->SetCouleurSelection(clHighlight);
  FListe->SetCouleurFondVide(AJeu.CouleurLight);
  FListe->SetCouleurLignes(AJeu.CouleurMoyen1);
  FListe->SetCouleurLignesFixes(AJeu.CouleurMoyen1);
  if (AConstruction) {
    FListe->SetCreateColor(clWhite);
  } else {
    FListe->SetCreateColor(CouleurCreationSkin());
    FListe->SetCouleurTexteCreation(CouleurTexteCreationSkin());
  }
  Colorer(FColonneDroite, AJeu.CouleurMoyen1);
  Colorer(FBarreBas, AJeu.CouleurMoyen1);
  ColorerLabel(FBarreBas->LabelLarge(), AJeu.CouleurFoncee, clWhite);
  ColorerLabel(FBarreBas->LabelEtroit(), clGray, clWhite);
  Colorer(FBandeau, AJeu.CouleurLight);
  // The sort menu does not exist until ConstruireMenuTri creates it, and that method gives it the
  // current colours itself.
  if (FMenuTri != nullptr) {
    ColorerMenu(*FMenuTri, AJeu);
  }
  Colorer(FZoneLibre, AJeu.CouleurLight);
  for (TCurseurTri* curseur : FCurseurs) {
    // Slots of FCurseurs may be null, so each one is tested before use, here and in eventFilter.
    if (curseur != nullptr) {
      curseur->Couleur = AJeu.CouleurSombre;
      curseur->update();
    }
  }
}

bool TQSSkinListe::event(QEvent* AEvenement) {
  const bool resultat = TQSPanelArrondi::event(AEvenement);
  if (AEvenement->type() == QEvent::ParentChange) {
    FSkin.InitSiNecessaire();
  }
  return resultat;
}

void TQSSkinListe::paintEvent(QPaintEvent* AEvenement) {
  // Runs before the base class draws, so colours set by the skin handler already count for this
  // paint.
  FSkin.InitSiNecessaire();
  TQSPanelArrondi::paintEvent(AEvenement);
}

// Creates the menu on first use. FMenuContextuelPropre owns it, while FMenuContextuel and
// PopupMenu only point to it. Calling this getter therefore has an effect: it makes the new menu
// the one contextMenuEvent opens.
TQSSkinPopupMenu* TQSSkinListe::MenuContextuel() {
  if (FMenuContextuel == nullptr) {
    FMenuContextuelPropre = std::make_unique<TQSSkinPopupMenu>();
    FMenuContextuel = FMenuContextuelPropre.get();
    PopupMenu = FMenuContextuel;
  }
  return FMenuContextuel;
}

void TQSSkinListe::contextMenuEvent(QContextMenuEvent* AEvenement) {
  const bool clavier = AEvenement->reason() == QContextMenuEvent::Keyboard;
  const QPoint point = AEvenement->pos();
  // A keyboard request is not tied to the pointer, so its position is not checked against the
  // panel.
  if (!clavier && !rect().contains(point)) {
    AEvenement->ignore();
    return;
  }
  AEvenement->accept();
  // The owner's handler goes first; when it returns true, no menu is opened here.
  if (OnContextPopup && OnContextPopup(this, point)) {
    return;
  }
  if (PopupMenu != nullptr) {
    const QPoint dansListe = FListe->mapFrom(this, point);
    const TListCoord cellule = FListe->CelluleSousPoint(dansListe.x(), dansListe.y());
    // The tests run in this order so that the row number is computed only for a data row; a Y of
    // -1 would wrap round in the unsigned cast. Rows are numbered from 1 after the fixed ones:
    // with 2 fixed rows, Y = 5 is row 4.
    const bool surSelection =
        FListe->geometry().contains(point) && cellule.Y >= FListe->FixedRows() &&
        FListe->LigneEstSelectionnee(static_cast<uint32_t>(cellule.Y - FListe->FixedRows() + 1));
    // The keyboard opens the menu at the panel's top left corner. With the mouse it opens only
    // over a selected row; elsewhere the request is consumed without a menu.
    if (clavier) {
      PopupMenu->Popup(mapToGlobal(QPoint(0, 0)));
    } else if (surSelection) {
      PopupMenu->Popup(AEvenement->globalPos());
    }
    return;
  }
  // Over the rows a request nobody took goes no further.
  if (!FListe->geometry().contains(point)) {
    AEvenement->ignore();
  }
}

void TQSSkinListe::ConstruireMenuTri() {
  // Below two sorts no menu is created, since eventFilter applies a single sort directly. A menu
  // that already exists is still rebuilt, so its entries follow the new count.
  if (FMenuTri == nullptr && FNombreTris < 2) {
    return;
  }
  if (FMenuTri == nullptr) {
    FMenuTri = std::make_unique<TQSSkinPopupMenu>();
    FMenuTri->Degrade = false;
    FMenuTri->BarWidth = 10;
    TQSbsSkinData* skin = FSkin.GetQSSkinData();
    ColorerMenu(*FMenuTri, skin != nullptr ? skin->SkinJeuxCouleurs() : JeuCouleursSouris());
  }
  TQSMenuItem& racine = FMenuTri->Items();
  // Assigning a fresh root drops the earlier entries; without it each rebuild would add to them.
  racine = TQSMenuItem();
  for (TypeTris numero = 1; numero <= FNombreTris; ++numero) {
    const QString libelle = LibelleTri(numero);
    // The sort number is captured by value, but FNomColonneCliquee is read when the entry is
    // chosen, so one menu serves whichever column was clicked last.
    racine.Ajouter(libelle.isEmpty() ? QStringLiteral("Trier") : libelle,
                   [this, numero](QObject*) { ChoisirColonneTri(numero, FNomColonneCliquee); });
  }
}

void TQSSkinListe::OuvrirMenuTri(QPoint APoint) {
  if (FMenuTri != nullptr) {
    // APoint is relative to the strip. Adding the strip's position makes it relative to the panel,
    // as mapToGlobal expects: a click at (40, 5) in a strip placed at (1, 1) becomes (41, 6).
    FMenuTri->Popup(mapToGlobal(APoint + FBandeau->pos()));
  }
}

// --- Layout

TScrollStyle TQSSkinListe::ScrollBars() const {
  // isHidden is used rather than isVisible so that the answer is also right before the panel is
  // first shown.
  const bool v = !FColonneDroite->Barre()->isHidden();
  const bool h = !FBarreBas->Barre()->isHidden();
  if (v && h) {
    return TScrollStyle::ssBoth;
  }
  if (v) {
    return TScrollStyle::ssVertical;
  }
  return h ? TScrollStyle::ssHorizontal : TScrollStyle::ssNone;
}

// Only the scroll bars are switched here. MettreAJourVisibilite then decides whether the strips
// holding them stay, since counters or buttons may still need the room.
void TQSSkinListe::SetScrollBars(TScrollStyle AValeur) {
  FColonneDroite->Barre()->setVisible(AValeur == TScrollStyle::ssVertical ||
                                      AValeur == TScrollStyle::ssBoth);
  FBarreBas->Barre()->setVisible(AValeur == TScrollStyle::ssHorizontal ||
                                 AValeur == TScrollStyle::ssBoth);
  MettreAJourVisibilite();
}

int32_t TQSSkinListe::HauteurBandeauTri() const {
  return FBandeau->isHidden() ? 0 : KHauteurBandeauTri + 1;
}

// The factors s, v and b are 1 for a part that is shown and 0 for a hidden one, which collapses
// its size. In a 200 by 100 panel with all parts shown, the list starts at y = 15 and measures 182
// by 68; with none shown, it starts at y = 1 and measures 198 by 98, leaving a one-pixel edge.
void TQSSkinListe::Disposer() {
  const int32_t w = width();
  const int32_t h = height();
  const int32_t s = FBandeau->isHidden() ? 0 : 1;
  const int32_t v = FColonneDroite->isHidden() ? 0 : 1;
  const int32_t b = FBarreBas->isHidden() ? 0 : 1;
  FBandeau->setGeometry(1, 1, w - 2, KHauteurBandeauTri * s);
  FColonneDroite->setGeometry(w - (LargeurAscenseurVertical * v), 14 * s,
                              LargeurAscenseurVertical * v,
                              h - (LargeurAscenseurVertical * b) - HauteurBandeauTri());
  FBarreBas->setGeometry(0, h - (LargeurAscenseurVertical * b), w - (LargeurAscenseurVertical * v),
                         LargeurAscenseurVertical * b);
  const int32_t haut = 1 + (14 * s);
  FListe->setGeometry(1, haut, v == 1 ? w - 18 : w - 2, h - haut - (b == 1 ? 17 : 1));
  // Both calls depend on the list's geometry and so must follow setGeometry.
  ActualiserZoneLibre();
  ReplacerCurseurs();
}

void TQSSkinListe::MettreAJourArrondi() {
  // The bottom right corner is rounded only when both strips are there to meet in it; otherwise no
  // corner is rounded.
  if (!FColonneDroite->isHidden() && !FBarreBas->isHidden()) {
    Arrondi().SetCoinsArrondis({TCoinsArrondisKind::akBasDroit});
  } else {
    Arrondi().SetCoinsArrondis({});
  }
}

// The bottom strip stays for its scroll bar or either counter, the right one for its scroll bar, a
// visible button or any level. Disposer must come last because it reads the hidden states set
// here. Call this after any change to the scroll bars, counters or buttons.
void TQSSkinListe::MettreAJourVisibilite() {
  const bool bas = !FBarreBas->Barre()->isHidden() ||
                   (FLibelleExtraction != nullptr && FLibelleExtraction->Visible()) ||
                   (FLibelleSelection != nullptr && FLibelleSelection->Visible());
  FBarreBas->setVisible(bas);
  const bool droite = !FColonneDroite->Barre()->isHidden() ||
                      !FColonneDroite->AucunBoutonVisible() || FNombreNiveaux > 0;
  FColonneDroite->setVisible(droite);
  FBarreBas->DisposerAscenseur();
  FColonneDroite->DisposerAscenseur();
  MettreAJourArrondi();
  Disposer();
}

void TQSSkinListe::SetCompteursVisibles(bool AExtraction, bool ASelection) {
  FBarreBas->LabelLarge()->setVisible(AExtraction);
  FBarreBas->LabelEtroit()->setVisible(ASelection);
  MettreAJourVisibilite();
}

void TQSSkinListe::resizeEvent(QResizeEvent* AEvenement) {
  TQSPanelArrondi::resizeEvent(AEvenement);
  // The children are placed first, so the bars are recalculated for a list that already has its
  // new size.
  Disposer();
  RecalculerBarres();
}

void TQSSkinListe::RecalculerBarres() {
  FBarreBas->Recalculer();
  FColonneDroite->Recalculer();
}

// Scrolls back when there is unused room after the last column or row, for example once the panel
// has grown. It only ever lowers LeftCol and TopRow.
void TQSSkinListe::RecadrerDerniereCellule() {
  const TInfosDessin infos = FListe->CalculerInfosDessin();
  // Walks back from the last index while the next size still fits and returns the first index of
  // that final page. With indices 0 to 9, sizes of 50, a line of 1 and a limit of 170, the sum
  // goes 51, 102, 153; a fourth would reach 203, so the answer is 7. If even the last one does not
  // fit, the answer lies past it and the callers' comparison changes nothing.
  const auto premier = [](int32_t ADebut, int32_t AFin, int32_t ALimite, int32_t ALigne,
                          const auto& ATaille) {
    int32_t somme = 0;
    int32_t rang = AFin;
    while (rang >= ADebut && somme + ATaille(rang) <= ALimite) {
      somme += ATaille(rang) + ALigne;
      --rang;
    }
    return std::max(ADebut, rang + 1);
  };
  const int32_t lh = infos.Horz.LargeurLigne;
  const int32_t lv = infos.Vert.LargeurLigne;
  // Columns fixed on the right do not scroll: they are left out of the walk and their widths are
  // taken off the room available.
  const int32_t derniereColonne = FListe->ColCount() - FListe->RightFixedCols() - 1;
  int32_t droiteFixe = 0;
  for (int32_t c = derniereColonne + 1; c < FListe->ColCount(); ++c) {
    droiteFixe += FListe->GetColWidths(c) + lh;
  }
  const int32_t colonne =
      premier(FListe->FixedCols(), derniereColonne,
              FListe->LargeurClient() - infos.Horz.LimiteFixe - lh - droiteFixe, lh,
              [this](int32_t AColonne) { return FListe->GetColWidths(AColonne); });
  if (FListe->LeftCol() > colonne) {
    FListe->SetLeftCol(colonne);
  }
  const int32_t ligne = premier(FListe->FixedRows(), FListe->RowCount() - 1,
                                FListe->HauteurClient() - infos.Vert.LimiteFixe + lv, lv,
                                [this](int32_t ALigne) { return FListe->GetRowHeights(ALigne); });
  if (FListe->TopRow() > ligne) {
    FListe->SetTopRow(ligne);
  }
}

// --- Buttons and levels

bool TQSSkinListe::AvecBouton(TypeBoutonListe AType) const {
  const TQSFlatBoutonImage* bouton = FColonneDroite->Bouton(AType);
  // A button that does not exist counts as hidden, so callers need not tell the two cases apart.
  return bouton != nullptr && !bouton->isHidden();
}

void TQSSkinListe::SetAvecBouton(TypeBoutonListe AType, bool AValeur) {
  FColonneDroite->SetAvecBouton(AType, AValeur);
}

bool TQSSkinListe::AvecBoutonSansCumul() const {
  const TQSFlatBoutonImage* bouton =
      FColonneDroite->BoutonNiveau(TQSAscenseurVListe::KPlaceSansCumul);
  return bouton != nullptr && !bouton->isHidden();
}

void TQSSkinListe::SetAvecBoutonSansCumul(bool AValeur) {
  FColonneDroite->SetAvecBoutonSansCumul(AValeur);
}

// Counts outside 0 to 5 are ignored, as is the present one. A new count of one or more makes level
// 1 the current level.
void TQSSkinListe::SetNombreNiveaux(int32_t AValeur) {
  if (AValeur < 0 || AValeur > 5 || AValeur == FNombreNiveaux) {
    return;
  }
  FNombreNiveaux = AValeur;
  FColonneDroite->CreerBoutonsNiveaux(AValeur);
  if (AValeur <= 0) {
    FColonneDroite->SetAvecBoutonSansCumul(false);
    MettreAJourVisibilite();
  } else {
    FColonneDroite->MettreAJourNiveaux();
  }
  SetNiveauCourant(std::min(1, AValeur));
}

void TQSSkinListe::SetNiveauCourant(int32_t AValeur) {
  if (AValeur < 0 || AValeur > FNombreNiveaux || AValeur == FNiveauCourant) {
    return;
  }
  // Level 0 exists only through its own button, so it is refused while that button is absent or
  // hidden.
  if (AValeur == 0 && !AvecBoutonSansCumul()) {
    return;
  }
  FNiveauCourant = AValeur;
}

QString TQSSkinListe::HintBoutonNiveau(int32_t ANiveau) const {
  if (ANiveau < 0 || ANiveau > FNombreNiveaux) {
    return {};
  }
  // Level buttons are stored from the highest level down: with 3 levels, level 3 is at place 0 and
  // level 1 at place 2. Level 0 has a place of its own. SetHintBoutonNiveau uses the same mapping,
  // so the two must change together.
  const TQSFlatBoutonImage* bouton = FColonneDroite->BoutonNiveau(
      ANiveau == 0 ? TQSAscenseurVListe::KPlaceSansCumul : FNombreNiveaux - ANiveau);
  return bouton != nullptr ? bouton->toolTip() : QString();
}

void TQSSkinListe::SetHintBoutonNiveau(int32_t ANiveau, const QString& ATexte) {
  if (ANiveau < 0 || ANiveau > FNombreNiveaux) {
    return;
  }
  TQSFlatBoutonImage* bouton = FColonneDroite->BoutonNiveau(
      ANiveau == 0 ? TQSAscenseurVListe::KPlaceSansCumul : FNombreNiveaux - ANiveau);
  if (bouton != nullptr) {
    bouton->setToolTip(ATexte);
  }
}

bool TQSSkinListe::BoutonPoubelleActif() const {
  const TQSFlatBoutonImage* bouton = FColonneDroite->Bouton(TypeBoutonListe::Poubelle);
  return bouton != nullptr && bouton->isEnabled();
}

void TQSSkinListe::SetBoutonPoubelleActif(bool AValeur) {
  if (TQSFlatBoutonImage* bouton = FColonneDroite->Bouton(TypeBoutonListe::Poubelle)) {
    bouton->setEnabled(AValeur);
  }
}

// The state is held by the button itself and not by a field: without the button this reads false
// and SetEstDeployee does nothing. EstStatistique works the same way.
bool TQSSkinListe::EstDeployee() const {
  const TQSFlatBoutonImage* bouton = FColonneDroite->Bouton(TypeBoutonListe::Deploiement);
  return bouton != nullptr && bouton->Down();
}

void TQSSkinListe::SetEstDeployee(bool AValeur) {
  if (TQSFlatBoutonImage* bouton = FColonneDroite->Bouton(TypeBoutonListe::Deploiement)) {
    bouton->SetDown(AValeur);
  }
}

bool TQSSkinListe::EstStatistique() const {
  const TQSFlatBoutonImage* bouton = FColonneDroite->Bouton(TypeBoutonListe::Stat);
  return bouton != nullptr && bouton->Down();
}

void TQSSkinListe::SetEstStatistique(bool AValeur) {
  if (TQSFlatBoutonImage* bouton = FColonneDroite->Bouton(TypeBoutonListe::Stat)) {
    bouton->SetDown(AValeur);
  }
}

QString TQSSkinListe::HintBoutonPoubelle() const {
  const TQSFlatBoutonImage* bouton = FColonneDroite->Bouton(TypeBoutonListe::Poubelle);
  return bouton != nullptr ? bouton->toolTip() : QString();
}

void TQSSkinListe::SetHintBoutonPoubelle(const QString& ATexte) {
  if (TQSFlatBoutonImage* bouton = FColonneDroite->Bouton(TypeBoutonListe::Poubelle)) {
    bouton->setToolTip(ATexte);
  }
}

// --- Counters, free zone, hints

void TQSSkinListe::RemplirCompteurs() {
  // Only a visible counter in automatic mode is filled, so a caption set by hand survives. Fixed
  // rows are not counted: 13 rows with 1 fixed give 12. An unchanged caption is not written again.
  if (FLibelleExtraction->Visible() && FLibelleExtraction->Automatique()) {
    const QString texte = QString::number(FListe->RowCount() - FListe->FixedRows());
    if (texte != FLibelleExtraction->Caption()) {
      FLibelleExtraction->SetCaption(texte);
    }
  }
  if (FLibelleSelection->Visible() && FLibelleSelection->Automatique() &&
      (FListe->ZavOptions() & SansSelection) == 0) {
    const QString texte = QString::number(FListe->NombreLignesSelectionnees());
    if (texte != FLibelleSelection->Caption()) {
      FLibelleSelection->SetCaption(texte);
    }
  }
}

void TQSSkinListe::SetLibelleZoneLibre(const QString& ATexte) {
  if (ATexte == FLabelZoneLibre->text()) {
    return;
  }
  FLabelZoneLibre->setText(ATexte);
  // The text decides whether the zone shows at all, as an empty one keeps it hidden.
  ActualiserZoneLibre();
}

void TQSSkinListe::SetAlignementZoneLibre(Qt::Alignment AHorizontal) {
  // Replaces the horizontal bits only; the vertical ones belong to SetDispositionZoneLibre, which
  // does the reverse.
  FLabelZoneLibre->setAlignment((AHorizontal & Qt::AlignHorizontal_Mask) |
                                (FLabelZoneLibre->alignment() & Qt::AlignVertical_Mask));
}

void TQSSkinListe::SetDispositionZoneLibre(Qt::Alignment AVertical) {
  FLabelZoneLibre->setAlignment((FLabelZoneLibre->alignment() & Qt::AlignHorizontal_Mask) |
                                (AVertical & Qt::AlignVertical_Mask));
}

void TQSSkinListe::SetPoliceZoneLibre(const QFont& APolice) {
  FLabelZoneLibre->setFont(APolice);
  // A different font changes the height the text needs, and so whether the zone still fits.
  ActualiserZoneLibre();
}

void TQSSkinListe::SetHintZoneLibre(const QString& ATexte) {
  FZoneLibre->setToolTip(ATexte);
  FLabelZoneLibre->setToolTip(ATexte);
}

// The colour holds until AppliquerJeu next runs, since that gives the zone the set's light colour
// again.
void TQSSkinListe::SetCouleurFondZoneLibre(TColor ACouleur) {
  Colorer(FZoneLibre, ACouleur);
}

void TQSSkinListe::SetZoneLibreVisible(bool AValeur) {
  // This records what the owner wants; ActualiserZoneLibre may still keep the zone hidden for lack
  // of text or room.
  FZoneLibreVisible = AValeur;
  ActualiserZoneLibre();
}

// The area below the last visible row, or below the fixed rows when no data row is visible, in the
// list's coordinates. QRect::bottom is the last pixel inside, hence the + 1: a row at y = 40, 20
// high, ends at 59, and with a line of 1 the area starts at 61. When rows fill the list, the top
// can pass the bottom, which the caller tests.
QRect TQSSkinListe::RectZoneLibre() const {
  const TInfosDessin infos = FListe->CalculerInfosDessin();
  int32_t bas = infos.Vert.LimiteFixe;
  const int32_t derniere = infos.Vert.DerniereVisible;
  if (derniere >= FListe->FixedRows()) {
    bas = FListe->RectCellule(FListe->FixedCols(), derniere).bottom() + 1;
  }
  return {QPoint(infos.Horz.LargeurLigne, bas + infos.Vert.LargeurLigne),
          QPoint(FListe->LargeurClient() - 1, FListe->HauteurClient() - 1)};
}

void TQSSkinListe::ActualiserZoneLibre() {
  if (FListe == nullptr || FZoneLibre == nullptr) {
    return;
  }
  // The zone starts hidden and is shown again only if every condition below holds, so each early
  // return leaves it hidden.
  FZoneLibre->hide();
  if (!FZoneLibreVisible || FLabelZoneLibre->text().isEmpty()) {
    return;
  }
  const QRect zone = RectZoneLibre();
  const int32_t hauteurTexte = QFontMetrics(FLabelZoneLibre->font()).height();
  // The list must be scrolled to its first data row and leave room for one line of text plus the
  // label's 2-pixel margins: a 15-pixel font needs a zone of at least 19.
  if (zone.bottom() < zone.top() || FListe->TopRow() != FListe->FixedRows() ||
      zone.height() < hauteurTexte + 4) {
    return;
  }
  // The zone is a sibling of the list, so its rectangle is shifted from the list's coordinates to
  // the panel's.
  FZoneLibre->setGeometry(zone.translated(FListe->pos()));
  FLabelZoneLibre->setGeometry(2, 2, zone.width() - 4, zone.height() - 4);
  FZoneLibre->show();
}

void TQSSkinListe::ReinitialiserIndice() {
  FListe->setToolTip(QString());
  QToolTip::hideText();
  // -1 matches no cell, so the next move over a cell is handled as a new one.
  FColonneIndice = -1;
  FLigneIndice = -1;
}

void TQSSkinListe::AfficherHintCellule(int32_t AX, int32_t AY) {
  int32_t colonne = -1;
  int32_t ligne = -1;
  FListe->CelluleSousPoint(AX, AY, colonne, ligne);
  // The handlers count columns and data rows from 1. With 1 fixed row, a pointer in row 0 gives
  // numero 0, which is rejected below: titles get no hint.
  const int32_t rang = colonne + 1;
  const int32_t numero = ligne - FListe->FixedRows() + 1;
  if (!ShowHint || !FListe->ShowHint() || colonne < 0 || ligne < 0 || numero <= 0) {
    ReinitialiserIndice();
    return;
  }
  // The mouse is still in the cell last shown, so the hint is neither computed nor moved again.
  if (rang == FColonneIndice && numero == FLigneIndice) {
    return;
  }
  QString nom = FListe->GetNomColParRangAffiche(rang);
  int32_t extra = 0;
  QString texte;
  if (SurAccederHint) {
    texte = SurAccederHint(rang, numero, nom, extra);
  }
  const bool autorise = SurAutoriserHint && SurAutoriserHint(numero, nom);
  // Unless SurAutoriserHint allows it, a hint appears only when the text does not fit the column
  // less 4 pixels. In a column of 100, a text of 90 gives none and one of 110 does.
  if (!autorise && FListe->GetLargeurColParNom(nom) - 4 >=
                       FListe->fontMetrics().horizontalAdvance(texte) + extra) {
    ReinitialiserIndice();
    return;
  }
  FListe->setToolTip(texte);
  QToolTip::showText(FListe->mapToGlobal(QPoint(AX, AY)), texte, FListe);
  FColonneIndice = rang;
  FLigneIndice = numero;
}

namespace {

bool EstToucheDefilement(const QEvent* AEvenement) {
  // The cast is valid only for key events; eventFilter checks the type before calling this.
  switch (static_cast<const QKeyEvent*>(AEvenement)->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Watches the list, the sort strip and the free zone. Only the list's ToolTip event is swallowed;
// the others still go on to the base class. Auto-repeated keys are skipped so that a held key
// gives one press and one release.
bool TQSSkinListe::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AObjet == FListe &&
      (AEvenement->type() == QEvent::KeyPress || AEvenement->type() == QEvent::KeyRelease) &&
      EstToucheDefilement(AEvenement) && !static_cast<QKeyEvent*>(AEvenement)->isAutoRepeat()) {
    // The keys that scroll the rows count as a press and a release on the bar.
    const TNotifyEvent& evenement =
        AEvenement->type() == QEvent::KeyPress ? OnScrollBarMouseDown : OnScrollBarMouseUp;
    if (evenement) {
      evenement(this);
    }
  }
  if (AObjet == FListe && AEvenement->type() == QEvent::MouseMove) {
    const auto* souris = static_cast<QMouseEvent*>(AEvenement);
    AfficherHintCellule(static_cast<int32_t>(souris->position().x()),
                        static_cast<int32_t>(souris->position().y()));
  } else if (AObjet == FListe && AEvenement->type() == QEvent::ToolTip) {
    // The cell hint is shown by the mouse moves, not by the toolkit's delay.
    return true;
  } else if ((AObjet == FZoneLibre || AObjet == FLabelZoneLibre) &&
             AEvenement->type() == QEvent::MouseButtonPress) {
    // The free zone covers part of the list, so a click on it gives the list the focus.
    FListe->setFocus();
  } else if (AObjet == FBandeau && AEvenement->type() == QEvent::MouseButtonRelease) {
    const auto* souris = static_cast<QMouseEvent*>(AEvenement);
    if (souris->button() == Qt::LeftButton && FNombreTris > 0) {
      // The clicked column is kept in a field because a menu entry needs it later, after this
      // event is over.
      FNomColonneCliquee = FListe->NomColParPosition(
          VersPositionAbsolue(static_cast<int32_t>(souris->position().x())));
      if (FNombreTris == 1) {
        ChoisirColonneTri(1, FNomColonneCliquee);
      } else {
        OuvrirMenuTri(souris->position().toPoint());
      }
    }
  } else if (AObjet == FBandeau && AEvenement->type() == QEvent::Resize) {
    for (TCurseurTri* curseur : FCurseurs) {
      if (curseur != nullptr) {
        curseur->resize(curseur->width(), FBandeau->height() - 2);
      }
    }
  }
  return TQSPanelArrondi::eventFilter(AObjet, AEvenement);
}

// --- Widths and copy

int32_t TQSSkinListe::LargeurTotale() const {
  // Adds the column widths with a line between columns but not after the last, then the right
  // strip or 1 pixel when it is hidden, and 4 for a border. Three columns of 100 with lines of 1
  // and no strip or border give 1 + 302 + 1 = 304.
  const int32_t ligne = FListe->ListLineWidth();
  int32_t total = 1;
  for (int32_t c = 0; c < FListe->ColCount(); ++c) {
    total += FListe->GetColWidths(c) + (c + 1 < FListe->ColCount() ? ligne : 0);
  }
  total += FColonneDroite->isHidden() ? 1 : FColonneDroite->width();
  if (FListe->BorderStyle() == TBorderStyle::bsSingle) {
    total += 4;
  }
  return total;
}

// The width at which this column makes the content fill the panel exactly: in a panel of 400 with
// a total of 304, a column of 100 should take 196. The result can be negative when the other
// columns already exceed the panel.
int32_t TQSSkinListe::LargeurColIdealeParNum(int32_t ANumero) const {
  return width() + FListe->GetLargeurColParNum(ANumero) - LargeurTotale();
}

int32_t TQSSkinListe::LargeurColIdealeParNom(const QString& ANom) const {
  const int32_t numero = FListe->GetNumColParNom(ANom);
  // An unknown name gives 0.
  return numero > 0 ? LargeurColIdealeParNum(numero) : 0;
}

void TQSSkinListe::CopierListe() {
  QString texte;
  // When the multi-list export exists, it supplies the whole text in place of this list's own.
  // Both ways separate cells with tabs, the character 9.
  if (GestionExportCSVMultiListes != nullptr) {
    texte = GestionExportCSVMultiListes->TexteExport(QChar(9));
  } else if (FListe->NombreColonnes() > 0) {
    // Without a named column the grid's cells are empty slots: nothing to copy.
    std::vector<QString> lignes;
    int32_t colonnes = 0;
    TSurTexteImage surImage;
    if (SurAccederHint) {
      // The export takes a picture's text from the hint handler, with the column's name looked up
      // again from its displayed rank.
      surImage = [this](QObject*, int32_t AColonne, int32_t ANumeroLigne, QString&, int32_t&,
                        QString& ATexte) {
        QString nom = FListe->GetNomColParRangAffiche(AColonne);
        int32_t extra = 0;
        ATexte = SurAccederHint(AColonne, ANumeroLigne, nom, extra);
      };
    }
    ExporterListeCSV(FListe, QChar(9), this, lignes, nullptr, colonnes, surImage, {});
    for (const QString& ligne : lignes) {
      texte += ligne + QStringLiteral("\r\n");
    }
  }
  QApplication::clipboard()->setText(texte);
}

void TQSSkinListe::Vider(bool AMasquer, TRef<IRestaurationVisibilite>& ARestauration) {
  // Cleared first, so the caller gets a non-null reference only if the panel was visible and has
  // been hidden here.
  ARestauration = nullptr;
  if (AMasquer && isVisible()) {
    ARestauration = TRef<IRestaurationVisibilite>(Creer<TRestaurationVisibilite>(this, true).get());
    hide();
  }
  FListe->ViderColonnes();
}

void TQSSkinListe::FixerNombreLignes(int32_t ANombre, int32_t AMode, int32_t ALigneHaut) {
  FListe->FixerNombreLignes(ANombre, AMode, ALigneHaut);
}

void TQSSkinListe::ChangerEchelle(int32_t AM, int32_t AD) {
  // A zero divisor leaves all the sizes alone. Others are scaled by AM / AD and rounded to the
  // nearest pixel: 75 at 120 / 96 gives 93.75, stored as 94. Working in double avoids overflow in
  // the product.
  if (AD == 0) {
    return;
  }
  const auto echelle = [AM, AD](int32_t AValeur) {
    return static_cast<int32_t>(
        std::lround(static_cast<double>(AValeur) * static_cast<double>(AM) / AD));
  };
  for (int32_t colonne = 0; colonne < FListe->ColCount(); ++colonne) {
    FListe->SetColWidths(colonne, echelle(FListe->GetColWidths(colonne)));
  }
  for (int32_t ligne = 0; ligne < FListe->RowCount(); ++ligne) {
    FListe->SetRowHeights(ligne, echelle(FListe->GetRowHeights(ligne)));
  }
}

// A null list, one outside the custom colour mode, or one that is not the inner list of the
// skinned panel directly above it gets white. A list that passes these tests gets the skin's
// CouleurLegere, or grey while its panel has no skin.
TColor CouleurSkinListe(const TZavCustomAbstractList* AListe) {
  const auto* liste = dynamic_cast<const TZavStringList*>(AListe);
  const auto* skinnee = liste != nullptr && liste->ModeCouleursPerso()
                            ? dynamic_cast<const TQSSkinListe*>(liste->parentWidget())
                            : nullptr;
  if (skinnee == nullptr || skinnee->ListeInterne() != liste) {
    return clWhite;
  }
  TQSbsSkinData* skin = const_cast<TQSSkinListe*>(skinnee)->GetQSSkinData();
  return skin != nullptr ? skin->SkinJeuxCouleurs().CouleurLegere : clGray;
}

}  // namespace calvane
