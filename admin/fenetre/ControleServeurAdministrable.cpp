/*
 * Draws the list of administered servers as a column of tiles and tells its owner which one is
 * selected. The bar owns the tiles, keyed by service identifier, and follows the server list; each
 * tile follows its own server through a small subscriber object. Server events refresh the tile's
 * texts first and lay it out afterwards, since the layout measures those texts. Selection always
 * passes through the bar, which updates the tiles in one pass and then calls
 * SurChangementServeurActif.
 */
#include "admin/fenetre/ControleServeurAdministrable.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <algorithm>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/texte/Chaine.h"
#include "platform/texte/ComparaisonLocale.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/GestionCacheImages.h"

namespace calvane {

namespace {

constexpr int KTailleImageVide = 48;

// The tile hears of its server through this object: the server holds it, not the widget.
class TAbonneTuile : public TObjetInterfacable, public virtual IAbonneGestionServeurAdministre {
  CALVANE_CLASSE(TAbonneTuile, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAbonneGestionServeurAdministre)

 public:
  TAbonneTuile(TControleServeurAdministrable& ATuile, TBarreServeursAdministrables& ABarre)
      : FTuile(ATuile), FBarre(ABarre) {}
  // Lays out the whole bar again, where the two handlers below lay out just this tile.
  void SurSignalement(TGestionServeurAdministre&) override {
    FTuile.Actualiser();
    FBarre.Disposer();
  }
  void SurChangementEtat(TGestionServeurAdministre&) override {
    FTuile.Actualiser();
    FTuile.Disposer();
  }
  void SurModificationLibelles(TGestionServeurAdministre&) override {
    FTuile.Actualiser();
    FTuile.Disposer();
  }

 private:
  TControleServeurAdministrable& FTuile;
  TBarreServeursAdministrables& FBarre;
};

class TAbonneBarre : public TObjetInterfacable, public virtual IAbonneGestionServeursAdministres {
  CALVANE_CLASSE(TAbonneBarre, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAbonneGestionServeursAdministres)

 public:
  explicit TAbonneBarre(TBarreServeursAdministrables& ABarre) : FBarre(ABarre) {}
  void SurAjoutServeur(TGestionServeurAdministre& AGestion) override {
    FBarre.SurAjoutServeur(AGestion);
  }
  void SurSuppressionServeur(TGestionServeurAdministre& AGestion) override {
    FBarre.SurSuppressionServeur(AGestion);
  }

 private:
  TBarreServeursAdministrables& FBarre;
};

// A named picture of the image cache; null without cache or picture.
QPixmap ImageDuCache(const std::string& ANom) {
  const TRef<IGestionCacheImages> cache = Interroger<IGestionCacheImages>(
      TSingletonDictionnaireExtensions::GetExtension(IGestionCacheImages::IID));
  if (cache == nullptr) return {};
  const TGraphique* image = cache->GetImage(TypeClasseGraphique::Png, ANom);
  // A picture of zero width counts as missing; the caller then gets a null pixmap, whose size is 0
  // x 0.
  if (image == nullptr || image->Image.Largeur() == 0) return {};
  return QPixmap::fromImage(QImageDe(image->Image, true));
}

// Without autoFillBackground a child widget does not paint its own Window colour, and the parent's
// would show through.
void ColorerFond(QWidget& AControle, TColor ACouleur) {
  QPalette palette = AControle.palette();
  palette.setColor(QPalette::Window, QCouleur(ACouleur));
  AControle.setPalette(palette);
  AControle.setAutoFillBackground(true);
}

void ColorerTexte(QLabel& ALabel, const QColor& ACouleur, bool AGras) {
  QPalette palette = ALabel.palette();
  palette.setColor(QPalette::WindowText, ACouleur);
  ALabel.setPalette(palette);
  QFont police = ALabel.font();
  police.setBold(AGras);
  ALabel.setFont(police);
}

QLabel* CreerLabel(QWidget* AParent) {
  auto* label = new QLabel(AParent);
  // A click on any part of the tile is a click on the tile.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

}  // namespace

TControleServeurAdministrable::TControleServeurAdministrable(TBarreServeursAdministrables& ABarre)
    : QWidget(&ABarre),
      FBarre(ABarre),
      FImage(CreerLabel(this)),
      FLabelNom(CreerLabel(this)),
      FImageEtat(CreerLabel(this)),
      FLabelEtat(CreerLabel(this)),
      FActionModifierLibelles(FActions.Ajouter(QStringLiteral("Modifier les libellés ..."), {})),
      FActionSupprimer(FActions.Ajouter(QStringLiteral("Supprimer"), {})) {
  setCursor(Qt::PointingHandCursor);
  QFont police(QStringLiteral("Arial"));
  police.setPixelSize(11);
  police.setPointSize(8);
  for (QLabel* label : {FLabelNom, FLabelEtat}) {
    label->setFont(police);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  }
  // Both commands test FGestion when triggered: it is null before Initialiser and after Detacher.
  QObject::connect(FActionModifierLibelles, &QAction::triggered, this, [this] {
    if (FGestion != nullptr) FGestion->ModifierLibelles();
  });
  QObject::connect(FActionSupprimer, &QAction::triggered, this, [this] {
    if (FGestion != nullptr) FBarre.SupprimerServeur(*FGestion);
  });
}

// The server would otherwise keep a subscriber that refers to a destroyed tile.
TControleServeurAdministrable::~TControleServeurAdministrable() {
  Detacher();
}

// Can be called twice, as happens on removal: the bar detaches the tile, then the destructor finds
// both fields null and does nothing.
void TControleServeurAdministrable::Detacher() {
  if (FGestion != nullptr && FAbonne != nullptr) FGestion->Desabonner(FAbonne);
  FGestion = nullptr;
  FAbonne = nullptr;
}

void TControleServeurAdministrable::Initialiser(TGestionServeurAdministre& AGestion,
                                                bool ASelectionne, const TJeuxCouleurs& ACouleurs,
                                                const QImage* AImage) {
  // Not owned: the server must outlive the tile, or Detacher must be called before it goes.
  FGestion = &AGestion;
  FAbonne = TRef<IAbonneGestionServeurAdministre>(Creer<TAbonneTuile>(*this, FBarre).get());
  FGestion->Abonner(FAbonne);
  SetImage(AImage);
  // Copied before SetSelectionne, which reads CouleurClaire.
  FCouleurs = ACouleurs;
  // Unselected at first: the texts take their plain look even when ASelectionne is false.
  FSelectionne = !ASelectionne;
  SetSelectionne(ASelectionne);
  Actualiser();
  Disposer();
}

// Puts the full name back in the label. Disposer then shortens it to the tile's width, so the two
// are run in this order.
void TControleServeurAdministrable::Actualiser() {
  if (FGestion == nullptr) return;
  setToolTip(QString::fromStdString(FGestion->GetHint()));
  FLabelNom->setText(QString::fromStdString(FGestion->Nom()));
  AfficherEtat();
}

void TControleServeurAdministrable::AfficherEtat() {
  // A tile without a server is shown as switched off.
  const TypeEtatServeurAdministre etat = FGestion != nullptr ? FGestion->GetEtat() : ESA_Eteint;
  QPixmap diode;
  switch (etat) {
    case ESA_Eteint:
      FLabelEtat->setText(QStringLiteral("Eteint"));
      break;
    case ESA_Arrete:
      FLabelEtat->setText(QStringLiteral("Arrêté"));
      diode = ImageDuCache("DiodeRouge");
      break;
    case ESA_EnService:
      FLabelEtat->setText(QStringLiteral("En service"));
      diode = ImageDuCache("DiodeVerte");
      break;
  }
  FLabelEtat->adjustSize();
  // For a server switched off the pixmap is null and the label hidden, so Disposer reserves no
  // room for the diode.
  FImageEtat->setPixmap(diode);
  FImageEtat->resize(diode.size());
  FImageEtat->setVisible(etat != ESA_Eteint);
  MettreAJourActions();
}

// The picture is copied into a pixmap and the pointer is not kept. The new size moves the other
// parts only at the next Disposer.
void TControleServeurAdministrable::SetImage(const QImage* AImage) {
  if (AImage != nullptr && !AImage->isNull()) {
    FImage->setPixmap(QPixmap::fromImage(*AImage));
    FImage->resize(AImage->size());
  } else {
    FImage->setPixmap({});
    FImage->resize(KTailleImageVide, KTailleImageVide);
  }
}

void TControleServeurAdministrable::SetSelectionne(bool ASelectionne) {
  if (ASelectionne == FSelectionne) return;
  FSelectionne = ASelectionne;
  MettreEnEvidence(ASelectionne);
  // The unselected shade is read from the bar's palette, so the bar must be coloured before its
  // tiles are initialised.
  ColorerFond(*this, ASelectionne ? FCouleurs.CouleurClaire
                                  : CouleurDe(FBarre.palette().color(QPalette::Window)));
}

// Also used while the mouse is over an unselected tile, which is why it leaves FSelectionne and
// the background alone.
void TControleServeurAdministrable::MettreEnEvidence(bool AEnEvidence) {
  const QColor couleur = AEnEvidence ? QColor(Qt::black) : QColor(255, 255, 255);
  ColorerTexte(*FLabelNom, couleur, AEnEvidence);
  ColorerTexte(*FLabelEtat, couleur, AEnEvidence);
  // Bold text is wider than plain text; at its old size the label would cut the end.
  FLabelEtat->adjustSize();
}

void TControleServeurAdministrable::Disposer() {
  if (parentWidget() == nullptr) return;
  const int largeur = parentWidget()->width();
  const int hauteurNom = FLabelNom->sizeHint().height();
  const int hauteurEtat = std::max(FLabelEtat->height(), FImageEtat->height());
  // 19 is the sum of the gaps: 10 above the picture, then 3 after the picture, the name and the
  // state. With a 48-pixel picture and two texts of 15, the tile is 97 high, the name starts at 61
  // and the state at 79.
  resize(largeur, hauteurEtat + FImage->height() + hauteurNom + 19);
  FImage->move((largeur - FImage->width()) / 2, 10);
  const int hautNom = FImage->y() + FImage->height() + 3;
  FLabelNom->setGeometry(2, hautNom, largeur - 4, hauteurNom);
  // Shortened from the server's name and not from the label's text, so a wider bar brings the full
  // name back.
  FLabelNom->setText(FLabelNom->fontMetrics().elidedText(
      QString::fromStdString(FGestion != nullptr ? FGestion->Nom() : std::string()), Qt::ElideRight,
      FLabelNom->width()));
  const int hautEtat = hautNom + hauteurNom + 3;
  // isVisibleTo, because the tile itself may still be hidden when it is laid out and isVisible
  // would then be false. In a width of 150 with a 16-pixel diode and a 50-pixel text, the shift is
  // 19, the diode goes to 40 and the text to 59.
  const int decalage = FImageEtat->isVisibleTo(this) ? FImageEtat->width() + 3 : 0;
  const int gauche = (largeur - decalage - FLabelEtat->width()) / 2;
  FImageEtat->move(gauche, hautEtat);
  FLabelEtat->move(gauche + decalage, hautEtat);
}

// The two commands exclude each other: the labels can be changed only while the server is not
// ESA_Eteint, and it can be removed only when it is. A stopped server, ESA_Arrete, is therefore
// not removable.
void TControleServeurAdministrable::MettreAJourActions() {
  const bool eteint = FGestion == nullptr || FGestion->GetEtat() == ESA_Eteint;
  FActionModifierLibelles->setEnabled(!eteint);
  FActionSupprimer->setEnabled(eteint);
}

void TControleServeurAdministrable::ConstruireMenuContextuel(QMenu& AMenu) {
  AMenu.clear();
  MettreAJourActions();
  TUtilAffichageListeActions::ConstruireMenu(FActions, AMenu, true);
}

void TControleServeurAdministrable::mouseReleaseEvent(QMouseEvent* AEvenement) {
  QWidget::mouseReleaseEvent(AEvenement);
  // Qt sends the release to the widget that was pressed even when the mouse has left it, so
  // dragging off the tile cancels the click. The selected tile ignores clicks, which avoids
  // announcing the same server again.
  if (AEvenement->button() == Qt::LeftButton && rect().contains(AEvenement->position().toPoint()) &&
      !FSelectionne)
    FBarre.Selectionner(this);
}

void TControleServeurAdministrable::enterEvent(QEnterEvent* AEvenement) {
  QWidget::enterEvent(AEvenement);
  // The selected tile is already highlighted, and leaving it must not take that away.
  if (!FSelectionne) MettreEnEvidence(true);
}

void TControleServeurAdministrable::leaveEvent(QEvent* AEvenement) {
  QWidget::leaveEvent(AEvenement);
  if (!FSelectionne) MettreEnEvidence(false);
}

void TControleServeurAdministrable::contextMenuEvent(QContextMenuEvent* AEvenement) {
  AEvenement->accept();
  // The menu is a child of the tile and lives on the stack while its commands run. Deleting the
  // tile during exec would also delete this menu, hence the deferred deletion in the bar.
  QMenu menu(this);
  ConstruireMenuContextuel(menu);
  menu.exec(AEvenement->globalPos());
}

int TComparateurControleServeurAdministrable::Compare(
    const TControleServeurAdministrable& AGauche, const TControleServeurAdministrable& ADroite) {
  // A tile without a server sorts as an empty name.
  const std::string gauche = AGauche.Gestion() != nullptr ? AGauche.Gestion()->Nom() : "";
  const std::string droite = ADroite.Gestion() != nullptr ? ADroite.Gestion()->Nom() : "";
  return ComparerChainesSelon(gauche, droite, kComparaisonIgnorerCasse);
}

TBarreServeursAdministrables::TBarreServeursAdministrables(QWidget* AParent) : QWidget(AParent) {}

TBarreServeursAdministrables::~TBarreServeursAdministrables() {
  // The list must not notify a bar that is going. The tiles are Qt children too: deleting them
  // here takes them off the parent's list, so QWidget does not delete them again.
  if (FGestions != nullptr) FGestions->Desabonner(FAbonne);
  FTuiles.clear();
}

void TBarreServeursAdministrables::Initialiser(const QImage* AImage, const TJeuxCouleurs& ACouleurs,
                                               TGestionServeursAdministres* AGestions) {
  if (FGestions != nullptr || AGestions == nullptr) return;
  // Only the pointer is kept, so the picture must outlive the bar; tiles added later use it too.
  FImage = AImage;
  FCouleurs = ACouleurs;
  FGestions = AGestions;
  FAbonne = TRef<IAbonneGestionServeursAdministres>(Creer<TAbonneBarre>(*this).get());
  FGestions->Abonner(FAbonne);
  // No tile is selected here; Disposer selects the first by name once they are all present.
  for (TGestionServeurAdministre* gestion : FGestions->GetServeurs()) AjouterTuile(*gestion, false);
  Disposer();
}

void TBarreServeursAdministrables::AjouterTuile(TGestionServeurAdministre& AGestion,
                                                bool ASelectionner) {
  auto tuile = std::make_unique<TControleServeurAdministrable>(*this);
  // Hidden until Disposer has given it a place, so it does not flash at the top of the bar.
  tuile->hide();
  tuile->Initialiser(AGestion, false, FCouleurs, FImage);
  TControleServeurAdministrable* ajoutee = tuile.get();
  // If the identifier already has a tile, this assignment destroys the former one.
  FTuiles[AGestion.IdentifiantServiceWindows()] = std::move(tuile);
  if (ASelectionner) Selectionner(ajoutee);
}

std::vector<TControleServeurAdministrable*> TBarreServeursAdministrables::TuilesTriees() const {
  std::vector<TControleServeurAdministrable*> tuiles;
  tuiles.reserve(FTuiles.size());
  // The map is ordered by identifier, so the order by name is made afresh at each call and follows
  // a renaming.
  for (const auto& [cle, tuile] : FTuiles) tuiles.push_back(tuile.get());
  std::sort(tuiles.begin(), tuiles.end(), [](const auto* AGauche, const auto* ADroite) {
    return TComparateurControleServeurAdministrable::Compare(*AGauche, *ADroite) < 0;
  });
  return tuiles;
}

TControleServeurAdministrable* TBarreServeursAdministrables::Tuile(
    const std::string& AIdentifiantServiceWindows) const {
  const auto trouve = FTuiles.find(AIdentifiantServiceWindows);
  return trouve != FTuiles.end() ? trouve->second.get() : nullptr;
}

TControleServeurAdministrable* TBarreServeursAdministrables::TuileSelectionnee() const {
  for (const auto& [cle, tuile] : FTuiles)
    if (tuile->Selectionne()) return tuile.get();
  return nullptr;
}

void TBarreServeursAdministrables::Disposer() {
  const std::vector<TControleServeurAdministrable*> tuiles = TuilesTriees();
  // The column starts a fifth of the way down: in a bar 500 high the first tile is at 100 and, if
  // it is 97 high, the second at 202.
  int haut = height() / 5;
  for (TControleServeurAdministrable* tuile : tuiles) {
    tuile->move(0, haut);
    tuile->Disposer();
    tuile->show();
    haut += tuile->height() + 5;
  }
  // Keeps one tile selected as long as there are tiles, notably after the selected one was
  // removed.
  if (!tuiles.empty() && TuileSelectionnee() == nullptr) Selectionner(tuiles.front());
}

void TBarreServeursAdministrables::Selectionner(TControleServeurAdministrable* ATuile) {
  TGestionServeurAdministre* ancienne = nullptr;
  TGestionServeurAdministre* nouvelle = nullptr;
  for (const auto& [cle, tuile] : FTuiles) {
    // Read before SetSelectionne changes it. A removed tile has already left the map, so the
    // previous server is then reported as null.
    if (tuile->Selectionne()) ancienne = tuile->Gestion();
    tuile->SetSelectionne(tuile.get() == ATuile);
    if (tuile->Selectionne()) nouvelle = tuile->Gestion();
  }
  if (SurChangementServeurActif) SurChangementServeurActif(ancienne, nouvelle);
}

void TBarreServeursAdministrables::SupprimerServeur(TGestionServeurAdministre& AGestion) {
  // Only asks the list; the tile goes when the list reports the removal to SurSuppressionServeur.
  if (FGestions != nullptr) FGestions->SupprimerServeur(AGestion);
}

void TBarreServeursAdministrables::SurAjoutServeur(TGestionServeurAdministre& AGestion) {
  // A server added while the bar is running becomes the current one.
  AjouterTuile(AGestion, true);
  Disposer();
}

void TBarreServeursAdministrables::SurSuppressionServeur(TGestionServeurAdministre& AGestion) {
  const auto trouve = FTuiles.find(AGestion.IdentifiantServiceWindows());
  if (trouve == FTuiles.end()) return;
  // The tile may be running its own remove command: it leaves its server now, the widget later.
  TControleServeurAdministrable* tuile = trouve->second.release();
  FTuiles.erase(trouve);
  // Done at once, while AGestion is still valid; the widget itself lives until control is back in
  // the event loop.
  tuile->Detacher();
  tuile->hide();
  tuile->deleteLater();
  Disposer();
}

void TBarreServeursAdministrables::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  // Tile widths and the top of the column both come from the bar's size.
  Disposer();
}

}  // namespace calvane
