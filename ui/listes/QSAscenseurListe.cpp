/*
 * Ties scroll bars that count in pixels from 1 to an inner list that moves by whole columns or
 * rows. User actions enter through the bar's signals and become list moves in SurAction,
 * SuivreGlissement and Defiler; Recalculer and SuivrePosition carry the list's sizes and position
 * back to the bar. FEnDeplacement marks a drag and keeps the two directions from fighting over the
 * thumb. The derived bars add labels or buttons and lay them out around the scroll bar, skipping
 * the hidden ones.
 */
#include "ui/listes/QSAscenseurListe.h"

#include <QResizeEvent>
#include <algorithm>

#include "ui/listes/ImagesBoutonsListe.h"
#include "ui/listes/QSSkinListe.h"
#include "ui/saisie/SaisiesEnPlace.h"

namespace calvane {

namespace {

// The standard scroll codes the bars send: line up, line down, page up, page down.
TCodeDefilement CodeAction(int AAction) {
  // SurAction has already turned away the other slider actions, so the default case receives only
  // SliderPageStepAdd.
  switch (AAction) {
    case QAbstractSlider::SliderSingleStepSub:
      return TCodeDefilement::LigneHaut;
    case QAbstractSlider::SliderSingleStepAdd:
      return TCodeDefilement::LigneBas;
    case QAbstractSlider::SliderPageStepSub:
      return TCodeDefilement::PageHaut;
    default:
      return TCodeDefilement::PageBas;
  }
}

}  // namespace

TQSAscenseurListe::TQSAscenseurListe(TQSSkinListe* AListe, Qt::Orientation AOrientation)
    : QWidget(AListe),
      FListe(AListe),
      FOrientation(AOrientation),
      FBarre(new TQSbsSkinScrollBar(AOrientation, this)) {
  // A click on the bar leaves the keyboard focus where it was.
  FBarre->setFocusPolicy(Qt::NoFocus);
  FBarre->setMinimum(1);
  FBarre->setMaximum(1);
  connect(FBarre, &QAbstractSlider::sliderPressed, this, [this] {
    // Raised before the event: from here on SuivrePosition returns at once and the thumb stays
    // under the mouse.
    FEnDeplacement = true;
    if (FListe->OnScrollBarMouseDown) {
      FListe->OnScrollBarMouseDown(FListe);
    }
  });
  connect(FBarre, &QAbstractSlider::sliderReleased, this, [this] {
    // Must come before SuivrePosition, which does nothing while the flag is up. The thumb then
    // settles on the start of the first scrolled column or row.
    FEnDeplacement = false;
    SuivrePosition();
    if (FListe->OnScrollBarMouseUp) {
      FListe->OnScrollBarMouseUp(FListe);
    }
  });
  connect(FBarre, &QAbstractSlider::sliderMoved, this,
          [this](int AValeur) { SuivreGlissement(AValeur); });
  connect(FBarre, &QAbstractSlider::actionTriggered, this,
          [this](int AAction) { SurAction(AAction); });
}

void TQSAscenseurListe::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  DisposerAscenseur();
}

void TQSAscenseurListe::SurAction(int AAction) {
  // Drags are handled by sliderMoved, in SuivreGlissement; the jumps to either end are not passed
  // to the list.
  if (AAction == QAbstractSlider::SliderMove || AAction == QAbstractSlider::SliderNoAction ||
      AAction == QAbstractSlider::SliderToMinimum || AAction == QAbstractSlider::SliderToMaximum) {
    return;
  }
  // The list moves by whole columns or rows and the bar follows it.
  FBarre->setSliderPosition(FBarre->value());
  FEnDeplacement = false;
  Defiler(CodeAction(AAction));
}

// Separators count only between neighbours, not after the last: three columns of 50 with a line of
// 1 give 50 + 1 + 50 + 1 + 50 = 152.
int32_t TQSAscenseurListe::ExtentTotal() const {
  const TZavStringList& liste = *FListe->ListeInterne();
  const int32_t ligne = liste.ListLineWidth();
  int32_t total = 0;
  if (Horizontal()) {
    for (int32_t c = liste.FixedCols(); c < liste.ColCount(); ++c) {
      total += liste.GetColWidths(c) + (c + 1 < liste.ColCount() ? ligne : 0);
    }
  } else {
    for (int32_t r = liste.FixedRows(); r < liste.RowCount(); ++r) {
      total += liste.GetRowHeights(r) + (r + 1 < liste.RowCount() ? ligne : 0);
    }
  }
  return total;
}

// What the fixed columns or rows, each with its separator, leave of the inner list's size; 0 when
// they fill it all.
int32_t TQSAscenseurListe::ExtentVisible() const {
  const TZavStringList& liste = *FListe->ListeInterne();
  const int32_t ligne = liste.ListLineWidth();
  int32_t fixes = 0;
  if (Horizontal()) {
    for (int32_t c = 0; c < liste.FixedCols(); ++c) {
      fixes += liste.GetColWidths(c) + ligne;
    }
    return std::max(0, liste.width() - fixes);
  }
  for (int32_t r = 0; r < liste.FixedRows(); ++r) {
    fixes += liste.GetRowHeights(r) + ligne;
  }
  return std::max(0, liste.height() - fixes);
}

void TQSAscenseurListe::Recalculer() {
  // Done first, so that the measures below take in whatever it changes.
  FListe->RecadrerDerniereCellule();
  const int32_t total = std::max(1, ExtentTotal());
  const int32_t page = std::max(1, std::min(total, ExtentVisible()));
  // A new range can move the bar's value, so its signals are held back until the end of the
  // method.
  const QSignalBlocker bloqueur(FBarre);
  FBarre->setMinimum(1);
  // The maximum is the whole extent, not the extent less one page as is usual with Qt bars. With
  // 500 and a page of 200, the last useful position is 500 - 200 + 1 = 301.
  FBarre->setMaximum(total);
  FBarre->setPageStep(page);
  // True as soon as the extent exceeds the page by one pixel: 300 for a page of 300 gives 299 >=
  // 300, so the bar is disabled; 301 enables it.
  FBarre->setEnabled(FBarre->maximum() - FBarre->minimum() >= page);
}

void TQSAscenseurListe::SuivrePosition() {
  const TZavStringList& liste = *FListe->ListeInterne();
  // During a drag the thumb belongs to the user. A single column is scrolled by pixels, so its
  // number says nothing of the position.
  if (FEnDeplacement || (Horizontal() && liste.ColCount() == 1)) {
    return;
  }
  const int32_t ligne = liste.ListLineWidth();
  // Position 1 is the first scrolling column or row. With columns of 50 and 80 scrolled past and a
  // line of 1, the thumb goes to 1 + 51 + 81 = 133.
  int32_t position = 1;
  if (Horizontal()) {
    for (int32_t c = liste.FixedCols(); c < liste.LeftCol(); ++c) {
      position += liste.GetColWidths(c) + ligne;
    }
  } else {
    for (int32_t r = liste.FixedRows(); r < liste.TopRow(); ++r) {
      position += liste.GetRowHeights(r) + ligne;
    }
  }
  const QSignalBlocker bloqueur(FBarre);
  FBarre->setValue(position);
}

void TQSAscenseurListe::SuivreGlissement(int AValeur) {
  if (!FEnDeplacement) {
    return;
  }
  TZavStringList& liste = *FListe->ListeInterne();
  if (liste.EditionModale()) {
    // The list stays where it is while a cell is edited: the thumb goes back.
    FEnDeplacement = false;
    // The flag is lowered just for this call, which would otherwise return at once, and raised
    // again because the drag is still going on.
    SuivrePosition();
    FEnDeplacement = true;
    return;
  }
  // With one column there is no other to jump to, so the list receives the raw thumb position.
  if (Horizontal() && liste.ColCount() == 1) {
    FEnDeplacement = false;
    liste.Defiler(Qt::Horizontal, TCodeDefilement::PositionPouce, AValeur);
    FEnDeplacement = true;
    return;
  }
  const int32_t ligne = liste.ListLineWidth();
  const int32_t premier = Horizontal() ? liste.FixedCols() : liste.FixedRows();
  const int32_t nombre = Horizontal() ? liste.ColCount() : liste.RowCount();
  // The thumb is at its end when the page reaches the maximum: 301 for an extent of 500 and a page
  // of 200.
  const bool fin = AValeur == FBarre->maximum() - FBarre->pageStep() + 1;
  int32_t etendue = 1;
  int32_t cible = -1;
  // Finds the first column or row whose end reaches the thumb. With rows of 19 and a line of 1 the
  // ends are 21, 41, 61: a thumb at 30 passes the first and stops at the second.
  for (int32_t i = premier; i < nombre && cible < 0; ++i) {
    etendue += (Horizontal() ? liste.GetColWidths(i) : liste.GetRowHeights(i)) + ligne;
    if (etendue >= AValeur) {
      // At the end the next one comes first, so that the last shows whole.
      cible = fin ? std::min(nombre - 1, i + 1) : i;
    }
  }
  // Still -1 when there is no scrolling column or row.
  if (cible < 0) {
    return;
  }
  // Fired before the list moves, and with the bar as sender, not the list.
  if (liste.OnBeforeScroll) {
    liste.OnBeforeScroll(FBarre);
  }
  if (Horizontal()) {
    liste.SetLeftCol(cible);
  } else {
    liste.SetTopRow(cible);
  }
}

void TQSAscenseurListe::Defiler(TCodeDefilement ACode) {
  const int32_t maximum = FBarre->maximum();
  const int32_t page = FBarre->pageStep();
  // Everything fits in one page, so there is nothing to scroll.
  if (page >= maximum) {
    return;
  }
  if (ACode != TCodeDefilement::LigneHaut && FBarre->value() + page - 1 >= maximum) {
    return;
  }
  FListe->ListeInterne()->Defiler(FOrientation, ACode);
}

// --- Bottom bar

TQSAscenseurHListe::TQSAscenseurHListe(TQSSkinListe* AListe)
    : TQSAscenseurListe(AListe, Qt::Horizontal),
      FLabelLarge(new QLabel(this)),
      FLabelEtroit(new QLabel(this)) {
  FLabelLarge->setAlignment(Qt::AlignCenter);
  FLabelEtroit->setAlignment(Qt::AlignCenter);
  // DisposerAscenseur sets only the place and height of the labels, so these widths hold until
  // someone resizes them.
  FLabelLarge->resize(50, FLabelLarge->height());
  FLabelEtroit->resize(20, FLabelEtroit->height());
  FLabelLarge->setAutoFillBackground(true);
  FLabelEtroit->setAutoFillBackground(true);
}

// Hidden labels take no room. With labels of 20 and 50, x goes from 1 to 22 to 73; the bar then
// starts at 72 and stops one pixel short of the right edge.
void TQSAscenseurHListe::DisposerAscenseur() {
  const int32_t h = height();
  int32_t x = 1;
  for (QLabel* label : {FLabelEtroit, FLabelLarge}) {
    if (!label->isHidden()) {
      label->setGeometry(x, 1, label->width(), h - 2);
      x += label->width() + 1;
    }
  }
  if (!Barre()->isHidden()) {
    Barre()->setGeometry(x - 1, 0, width() - x, h - 1);
  }
}

// --- Right column

TQSAscenseurVListe::TQSAscenseurVListe(TQSSkinListe* AListe)
    : TQSAscenseurListe(AListe, Qt::Vertical) {}

void TQSAscenseurVListe::SetAvecBouton(TypeBoutonListe AType, bool AValeur) {
  // A reference to the slot itself, so the assignments below write into FBoutons.
  TQSFlatBoutonImage*& bouton = FBoutons.at(static_cast<size_t>(AType));
  if (AValeur) {
    if (bouton == nullptr) {
      bouton = new TQSFlatBoutonImage(this);
      // The cast needs TypeDessinBouton to list the button types in the same order as
      // TypeBoutonListe; RecolorerBoutons relies on this too.
      bouton->SetImage(ImageBouton(static_cast<TypeDessinBouton>(AType),
                                   TQSSkinListe::LargeurAscenseurVertical - 2),
                       true);
      bouton->OnClick = [this, AType](QObject*) { CliquerBouton(AType); };
      if (AType == TypeBoutonListe::Copie) {
        bouton->setToolTip(QStringLiteral("Copier la liste"));
      } else if (AType == TypeBoutonListe::Stat) {
        bouton->SetCaption(QStringLiteral("%"));
      }
      // The numbers differ, so no two of these buttons share a group. The pencil does not get
      // SetAllowAllUp: CliquerBouton raises it after each click.
      if (AType == TypeBoutonListe::Crayon) {
        bouton->GroupIndex = 1;
      } else if (AType == TypeBoutonListe::Deploiement || AType == TypeBoutonListe::Stat) {
        bouton->GroupIndex = AType == TypeBoutonListe::Deploiement ? 2 : 3;
        bouton->SetAllowAllUp(true);
      }
    }
    bouton->show();
  } else {
    // Deleting null does nothing, so removing an absent button is allowed. The slot must then go
    // back to null, which is how the other methods know there is no button.
    delete bouton;
    bouton = nullptr;
  }
  FListe->MettreAJourVisibilite();
}

TImage32 TQSAscenseurVListe::ImageBouton(TypeDessinBouton ADessin, int32_t ACote,
                                         int32_t ANuance) const {
  TImage32 image = ImageBoutonListe(ADessin, ACote, ANuance);
  FListe->ColorerImage(image);
  return image;
}

void TQSAscenseurVListe::RecolorerBoutons() {
  for (size_t type = 0; type < FBoutons.size(); ++type) {
    if (FBoutons.at(type) != nullptr) {
      FBoutons.at(type)->SetImage(ImageBouton(static_cast<TypeDessinBouton>(type),
                                              TQSSkinListe::LargeurAscenseurVertical - 2),
                                  true);
    }
  }
  // Must repeat the drawings and sizes used at creation: the last place is the blank button, and
  // the others take their place as shade.
  for (size_t place = 0; place < FNiveaux.size(); ++place) {
    if (FNiveaux.at(place) != nullptr) {
      FNiveaux.at(place)->SetImage(
          place == KPlaceSansCumul
              ? ImageBouton(TypeDessinBouton::Vide, 15)
              : ImageBouton(TypeDessinBouton::Niveau, 15, static_cast<int32_t>(place)),
          true);
    }
  }
}

void TQSAscenseurVListe::CliquerBouton(TypeBoutonListe AType) {
  // An event nobody has set is passed over.
  const auto tirer = [this](const TNotifyEvent& AEvenement) {
    if (AEvenement) {
      AEvenement(FListe);
    }
  };
  switch (AType) {
    case TypeBoutonListe::Cle:
      tirer(FListe->OnBoutonCleClick);
      break;
    case TypeBoutonListe::Crayon:
      // A click that ends an open entry does only that.
      if (!SaisieDynamiqueEnCours(false)) {
        tirer(FListe->OnBoutonCrayonClick);
      }
      // Looked up again after the event, since its handler may have removed the button through
      // SetAvecBouton.
      if (TQSFlatBoutonImage* bouton = Bouton(AType)) {
        bouton->SetDown(false);
      }
      break;
    case TypeBoutonListe::Poubelle:
      tirer(FListe->OnBoutonPoubelleClick);
      break;
    case TypeBoutonListe::Plus:
      tirer(FListe->OnBoutonPlusClick);
      break;
    case TypeBoutonListe::Deploiement:
      if (FListe->OnBoutonDeploiementClick) {
        // Unlike the pencil, the result is ignored: the click goes on to its event whether or not
        // an entry was open.
        SaisieDynamiqueEnCours(false);
        tirer(FListe->OnBoutonDeploiementClick);
      }
      break;
    case TypeBoutonListe::Stat:
      tirer(FListe->OnBoutonStatClick);
      break;
    case TypeBoutonListe::Copie:
      FListe->CopierListe();
      break;
  }
}

void TQSAscenseurVListe::SetAvecBoutonSansCumul(bool AValeur) {
  TQSFlatBoutonImage*& bouton = FNiveaux.at(KPlaceSansCumul);
  // Without levels the button is refused; turning it off is still accepted.
  if (AValeur && FListe->NombreNiveaux() <= 0) {
    return;
  }
  if (bouton != nullptr) {
    // Once made, this button is only hidden; CreerBoutonsNiveaux frees it when the count falls to
    // 0.
    bouton->setVisible(AValeur);
  } else if (AValeur) {
    bouton = new TQSFlatBoutonImage(this);
    bouton->SetImage(ImageBouton(TypeDessinBouton::Vide, 15), true);
    bouton->OnClick = [this](QObject*) { CliquerNiveau(KPlaceSansCumul); };
    bouton->show();
  }
  FListe->MettreAJourVisibilite();
}

// ANombre must not exceed KPlaceSansCumul: the levels fill places 0 to 4, and a sixth would
// overwrite the slot of the button without cumulation. That button survives a new positive count.
void TQSAscenseurVListe::CreerBoutonsNiveaux(int32_t ANombre) {
  for (size_t place = 0; place < KPlaceSansCumul; ++place) {
    delete FNiveaux.at(place);
    FNiveaux.at(place) = nullptr;
  }
  if (ANombre <= 0) {
    delete FNiveaux.at(KPlaceSansCumul);
    FNiveaux.at(KPlaceSansCumul) = nullptr;
    return;
  }
  QFont police(QStringLiteral("Arial"));
  police.setPointSize(8);
  police.setBold(true);
  for (int32_t place = 0; place < ANombre; ++place) {
    auto* bouton = new TQSFlatBoutonImage(this);
    bouton->SetImage(ImageBouton(TypeDessinBouton::Niveau, 15, place), true);
    bouton->SetPolice(police);
    bouton->setProperty("tag", place);
    // The place is captured by value, so each button keeps its own.
    bouton->OnClick = [this, place](QObject*) { CliquerNiveau(place); };
    bouton->show();
    FNiveaux.at(static_cast<size_t>(place)) = bouton;
  }
}

void TQSAscenseurVListe::MettreAJourNiveaux() {
  const int32_t n = FListe->NombreNiveaux();
  for (int32_t place = 0; place < KPlaceSansCumul; ++place) {
    TQSFlatBoutonImage* bouton = FNiveaux.at(static_cast<size_t>(place));
    if (bouton != nullptr && !bouton->isHidden()) {
      // Captions run against the places: with 3 levels, places 0, 1 and 2 show 3, 2 and 1.
      bouton->SetCaption(QString::number(n - place));
    }
  }
  if (n == 0) {
    SetAvecBoutonSansCumul(false);
  }
  FListe->MettreAJourVisibilite();
}

void TQSAscenseurVListe::CliquerNiveau(int32_t APlace) {
  // Inverse of the captions: with 3 levels, place 0 gives level 3, and the last place gives 0. Set
  // before the event, so its handler reads the new level.
  FListe->SetNiveauCourant(APlace == KPlaceSansCumul ? 0 : FListe->NombreNiveaux() - APlace);
  if (FListe->OnBoutonNiveauClick) {
    FListe->OnBoutonNiveauClick(FListe);
  }
}

// Looks at the action buttons only; the level buttons do not count.
bool TQSAscenseurVListe::AucunBoutonVisible() const {
  return std::all_of(FBoutons.begin(), FBoutons.end(), [](const TQSFlatBoutonImage* ABouton) {
    return ABouton == nullptr || ABouton->isHidden();
  });
}

void TQSAscenseurVListe::DisposerAscenseur() {
  const int32_t s = width() - 2;
  int32_t y = 1;
  const auto placer = [&](TQSFlatBoutonImage* ABouton, int32_t AEcart) {
    if (ABouton != nullptr && !ABouton->isHidden()) {
      ABouton->setGeometry(1, y, s, s);
      y += ABouton->height() + AEcart;
      return true;
    }
    return false;
  };
  if (TQSFlatBoutonImage* cle = Bouton(TypeBoutonListe::Cle); cle != nullptr && !cle->isHidden()) {
    cle->setGeometry(1, y, s, s);
    // The key starts at 1, so this leaves the same gap of 4 as the buttons below it.
    y = cle->height() + 5;
  }
  for (const TypeBoutonListe type :
       {TypeBoutonListe::Crayon, TypeBoutonListe::Plus, TypeBoutonListe::Poubelle,
        TypeBoutonListe::Deploiement, TypeBoutonListe::Stat}) {
    placer(Bouton(type), 4);
  }
  bool niveau = false;
  // Downwards, so the button without cumulation is on top and the captions then increase: 1, 2, 3
  // for three levels.
  for (int32_t place = KPlaceSansCumul; place >= 0; --place) {
    // The call to placer must stay on the left of ||; on the right it would be skipped after the
    // first button placed.
    niveau = placer(FNiveaux.at(static_cast<size_t>(place)), 1) || niveau;
  }
  if (niveau) {
    // Level buttons are 1 apart; these 3 make up the usual gap of 4 before the copy button.
    y += 3;
  }
  placer(Bouton(TypeBoutonListe::Copie), 4);
  if (!Barre()->isHidden()) {
    Barre()->setGeometry(0, y - 1, width() - 1, height() - y);
  }
}

}  // namespace calvane
