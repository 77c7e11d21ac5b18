/*
 * Draws the report's current page into a bitmap inside a scroll area and keeps the toolbar,
 * thumbnails and counters in step with it. FModele holds the current page, the zoom and the page
 * range to output; user actions change it first, then call Dessiner, which reads it back and
 * refreshes the controls. FModeZoom remembers whether the zoom follows the window, so that a
 * resize can fit the page again. Showing the window sizes it, applies the fit zoom and builds the
 * thumbnails, in that order. Imprimer sends the range held by FModele to the report and closes the
 * window only if the report accepts it.
 */
#include "ui/impression/QSFicheApercuImp.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <exception>
#include <utility>

#include "ui/impression/QSFicheApercuImpConfiguration.h"
#include "ui/outils/Registre.h"

namespace calvane {

namespace {

// The placement of the preview is kept per orientation of the report.
const std::vector<std::string> KClesPlacement = {"Print"};
// The suffix is used both when restoring and when saving, so the two must get the same orientation
// or the placement would be looked up under another name.
std::string SuffixePlacement(bool APaysage) {
  return APaysage ? "poLandscape" : "poPortrait";
}

// The display bitmap is refused past this many pixels: the zoom then steps down.
constexpr int64_t KPixelsMaxBitmap = int64_t{12000} * 12000;
const QColor KCouleurSkin(0x6E, 0x82, 0x9B);
const QColor KCouleurFond(0xB4, 0xBE, 0xC8);

QToolButton* Bouton(QWidget* AParent, const char* ANom, const char* ATexte, const char* AAide) {
  auto* bouton = new QToolButton(AParent);
  bouton->setObjectName(ANom);
  bouton->setText(QString::fromUtf8(ATexte));
  bouton->setToolTip(QString::fromUtf8(AAide));
  return bouton;
}

// The page drawn on white at that size; a null image when it cannot be made.
QImage ImagePage(const IRapportApercu& ARapport, int32_t ANumero, int32_t ALargeur,
                 int32_t AHauteur) {
  // An empty size is answered here without asking the report. Below, bytes that do not decode as
  // PNG also give a null image, so callers have a single failure to test.
  if (ALargeur <= 0 || AHauteur <= 0) return {};
  const std::vector<uint8_t> png = ARapport.ImagePage(ANumero, ALargeur, AHauteur);
  return QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG");
}

}  // namespace

// A negative page count is brought up to 0 before it reaches the model. The output range then
// starts as the whole report, or as 1 to 1 when there are no pages.
TFicheApercuImp::TFicheApercuImp(IRapportApercu& ARapport, QWidget* AParent)
    : QDialog(AParent), FRapport(ARapport), FModele(std::max(0, ARapport.NombrePages())) {
  setObjectName("FicheApercuImp");
  FModele.SetPages(1, std::max(1, FModele.NombrePages()));
  FMessage = [this](const std::string& ATitre, const std::string& ATexte) {
    QMessageBox::warning(this, QString::fromStdString(ATitre), QString::fromStdString(ATexte));
  };

  PaletteOutil = new QWidget(this);
  PaletteOutil->setObjectName("PaletteOutil");
  BoutonZoomAjuste = Bouton(PaletteOutil, "BoutonZoomAjuste", "Ajuster", "Ajuster");
  BoutonZoom100 = Bouton(PaletteOutil, "BoutonZoom100", "100%", "Taille réelle");
  BoutonZoomMoins = Bouton(PaletteOutil, "BoutonZoomMoins", "-", "Zoom -");
  BoutonZoomPlus = Bouton(PaletteOutil, "BoutonZoomPlus", "+", "Zoom +");
  BoutonZoomLargeur =
      Bouton(PaletteOutil, "BoutonZoomLargeur", "Largeur", "Ajuster sur la largeur");
  BoutonPremierePage = Bouton(PaletteOutil, "BoutonPremierePage", "|<", "Première page");
  BoutonPagePrec = Bouton(PaletteOutil, "BoutonPagePrec", "<", "Page précédente");
  BoutonPageSuiv = Bouton(PaletteOutil, "BoutonPageSuiv", ">", "Page suivante");
  BoutonDernierePage = Bouton(PaletteOutil, "BoutonDernierePage", ">|", "Dernière page");
  EditZoom = new QLineEdit(PaletteOutil);
  EditZoom->setObjectName("EditZoom");
  EditPage = new QLineEdit(PaletteOutil);
  EditPage->setObjectName("EditPage");
  auto* outils = new QHBoxLayout(PaletteOutil);
  for (QWidget* controle : std::initializer_list<QWidget*>{
           BoutonZoomAjuste, BoutonZoom100, BoutonZoomLargeur, BoutonZoomMoins, EditZoom,
           BoutonZoomPlus, BoutonPremierePage, BoutonPagePrec, EditPage, BoutonPageSuiv,
           BoutonDernierePage})
    outils->addWidget(controle);

  PanelScroll = new QWidget(this);
  PanelScroll->setObjectName("PanelScroll");
  ScrollBox1 = new QScrollArea(PanelScroll);
  ScrollBox1->setObjectName("ScrollBox1");
  ScrollBox1->setAlignment(Qt::AlignCenter);
  Image1 = new QLabel();
  Image1->setObjectName("Image1");
  // The scroll area takes ownership of the label, which is why it was created without a parent.
  // The area is not set to resize its widget, so Dessiner has to size the label itself.
  ScrollBox1->setWidget(Image1);
  ScrollBarHor = ScrollBox1->horizontalScrollBar();
  ScrollBarHor->setObjectName("ScrollBarHor");
  ScrollBarVert = ScrollBox1->verticalScrollBar();
  ScrollBarVert->setObjectName("ScrollBarVert");
  (new QVBoxLayout(PanelScroll))->addWidget(ScrollBox1);

  PanelImagesMiniatures = new QWidget(this);
  PanelImagesMiniatures->setObjectName("PanelImagesMiniatures");
  ListeMiniatures = new QListWidget(PanelImagesMiniatures);
  ListeMiniatures->setObjectName("ListeMiniatures");
  ListeMiniatures->setFixedWidth(130);
  PanelZoom = new QLabel("Zoom %", PanelImagesMiniatures);
  PanelZoom->setObjectName("PanelZoom");
  PanelPage = new QLabel("Page 0 sur 0", PanelImagesMiniatures);
  PanelPage->setObjectName("PanelPage");
  auto* miniatures = new QVBoxLayout(PanelImagesMiniatures);
  miniatures->addWidget(ListeMiniatures);
  miniatures->addWidget(PanelZoom);
  miniatures->addWidget(PanelPage);

  PaletteBouton = new QWidget(this);
  PaletteBouton->setObjectName("PaletteBouton");
  BoutonFermer = new QPushButton("Fermer", PaletteBouton);
  BoutonFermer->setObjectName("BoutonFermer");
  BoutonOutilImpression = new QPushButton("Configurer", PaletteBouton);
  BoutonOutilImpression->setObjectName("BoutonOutilImpression");
  BoutonOutilImpression->setToolTip("Configurer");
  BoutonImprimer = new QPushButton("Imprimer", PaletteBouton);
  BoutonImprimer->setObjectName("BoutonImprimer");
  auto* boutons = new QHBoxLayout(PaletteBouton);
  boutons->addWidget(BoutonOutilImpression);
  boutons->addStretch();
  boutons->addWidget(BoutonImprimer);
  boutons->addWidget(BoutonFermer);

  auto* milieu = new QHBoxLayout();
  milieu->addWidget(PanelImagesMiniatures);
  milieu->addWidget(PanelScroll, 1);
  auto* colonne = new QVBoxLayout(this);
  colonne->addWidget(PaletteOutil);
  colonne->addLayout(milieu, 1);
  colonne->addWidget(PaletteBouton);

  connect(BoutonZoomAjuste, &QToolButton::clicked, this,
          [this] { AppliquerModeZoom(TypeModeZoom::Ajuste); });
  connect(BoutonZoom100, &QToolButton::clicked, this,
          [this] { AppliquerModeZoom(TypeModeZoom::Cent); });
  connect(BoutonZoomLargeur, &QToolButton::clicked, this,
          [this] { AppliquerModeZoom(TypeModeZoom::Largeur); });
  connect(BoutonZoomPlus, &QToolButton::clicked, this, [this] { Zoomer(1); });
  connect(BoutonZoomMoins, &QToolButton::clicked, this, [this] { Zoomer(-1); });
  connect(BoutonPremierePage, &QToolButton::clicked, this, [this] { AllerPage(1); });
  connect(BoutonPagePrec, &QToolButton::clicked, this,
          [this] { AllerPage(FModele.PageCourante() - 1); });
  connect(BoutonPageSuiv, &QToolButton::clicked, this,
          [this] { AllerPage(FModele.PageCourante() + 1); });
  connect(BoutonDernierePage, &QToolButton::clicked, this,
          [this] { AllerPage(FModele.NombrePages()); });
  // Rows count from 0 and pages from 1, so row 2 asks for page 3. The test drops row -1, which
  // means no selection, and the row of the page already shown.
  connect(ListeMiniatures, &QListWidget::currentRowChanged, this, [this](int ARang) {
    if (ARang >= 0 && ARang + 1 != FModele.PageCourante()) AllerPage(ARang + 1);
  });
  connect(EditZoom, &QLineEdit::editingFinished, this, [this] { SaisirZoom(); });
  connect(EditPage, &QLineEdit::editingFinished, this, [this] { SaisirPage(); });
  connect(BoutonOutilImpression, &QPushButton::clicked, this, [this] { Configurer(); });
  connect(BoutonImprimer, &QPushButton::clicked, this, [this] { Imprimer(); });
  connect(BoutonFermer, &QPushButton::clicked, this, &QDialog::reject);
  // Three objects share one filter: the label for dragging, the page's viewport for the wheel, and
  // the list's viewport so that the wheel turns pages there instead of scrolling the list.
  Image1->installEventFilter(this);
  ScrollBox1->viewport()->installEventFilter(this);
  ListeMiniatures->viewport()->installEventFilter(this);
}

// At 96 dots per inch this gives 96 / 25.4, about 3.78 pixels per millimetre.
double TFicheApercuImp::PixelsParMm() const {
  return logicalDpiX() / 25.4;
}

// The QRect only carries four separate margins in its left, top, right and bottom; its width and
// height mean nothing here. Margins are taken in hundredths of a millimetre: at 96 dpi, 500 gives
// 500 * 0.0378 = 18.9, cut to 18 pixels. The zoom plays no part in them.
QRect TFicheApercuImp::MargesEcran() const {
  const TMargesApercu marges = FRapport.MargesNonImprimables();
  const double echelle = PixelsParMm() / 100.0;
  return QRect(
      QPoint(static_cast<int>(marges.Gauche * echelle), static_cast<int>(marges.Haut * echelle)),
      QPoint(static_cast<int>(marges.Droite * echelle), static_cast<int>(marges.Bas * echelle)));
}

void TFicheApercuImp::showEvent(QShowEvent* AEvenement) {
  const TypeCibleApercu cible = FRapport.Cible();
  const bool impression = cible == TypeCibleApercu::Imprimante || cible == TypeCibleApercu::Mail;
  setWindowTitle(impression ? "Aperçu avant impression" : "Aperçu avant génération");
  // Spontaneous show events come from the window system, for instance when a minimised window
  // returns, and must not undo the size the user gave the window.
  if (!AEvenement->spontaneous()) {
    const QSize principale = parentWidget() ? parentWidget()->size()
                             : screen()     ? screen()->availableSize()
                                            : QSize(1280, 1024);
    const bool paysage = FRapport.Paysage();
    const double part = paysage ? 0.85 : 0.95;
    // The size is a share of the parent, or of the screen, under a fixed ceiling. With a portrait
    // report over a 1280 x 1024 parent, 95% gives 1216 x 972, which is cut to 839 x 889.
    resize(std::min(static_cast<int>(principale.width() * part), paysage ? 1098 : 839),
           std::min(static_cast<int>(principale.height() * part), paysage ? 739 : 889));
    // The default size is set before this call, so that it cannot overwrite a restored placement.
    RestaurerPlacementFenetre(this, TPosition::poMainFormCenter, KClesPlacement,
                              SuffixePlacement(paysage));
  }
  BoutonOutilImpression->setVisible(cible == TypeCibleApercu::Imprimante &&
                                    !FRapport.UnDocumentParRessource());
  BoutonImprimer->setText(cible == TypeCibleApercu::Imprimante ? "Imprimer"
                          : cible == TypeCibleApercu::Mail     ? "Imprimer/Mailer"
                                                               : "Générer");
  AppliquerImagesBoutons();
  QDialog::showEvent(AEvenement);
  // The fit is computed from the viewport, so it comes after the window has been sized. It runs on
  // spontaneous shows too, which puts a freely chosen zoom back to the fit.
  AppliquerModeZoom(TypeModeZoom::Ajuste);
  DessinerMiniatures();
}

// Without a picture provider the buttons keep their words. A null picture skips just its own
// button, so a partial set gives a mix of icons and texts.
void TFicheApercuImp::AppliquerImagesBoutons() {
  if (!FImagesBoutons) return;
  const std::pair<QAbstractButton*, const char*> boutons[] = {
      {BoutonZoomPlus, "ImpZoom+"},           {BoutonZoomMoins, "ImpZoom-"},
      {BoutonZoomAjuste, "ImpAjuster"},       {BoutonZoomLargeur, "ImpZoomLargeur"},
      {BoutonZoom100, "Imp100%"},             {BoutonPremierePage, "ImpPagePremiere"},
      {BoutonPagePrec, "ImpPagePrecedente"},  {BoutonPageSuiv, "ImpPageSuivante"},
      {BoutonDernierePage, "ImpPageDerniere"}, {BoutonOutilImpression, "ImpParametres"}};
  for (const auto& [bouton, nom] : boutons) {
    const QImage image = FImagesBoutons(nom);
    if (image.isNull()) continue;
    bouton->setIcon(QIcon(QPixmap::fromImage(image)));
    bouton->setIconSize(image.size());
    // The picture stands for the text, which stays in the hint.
    if (auto* outil = qobject_cast<QToolButton*>(bouton))
      outil->setToolButtonStyle(Qt::ToolButtonIconOnly);
    else
      bouton->setText(QString());
  }
}

// Accepting and rejecting a QDialog both end here, so the placement is kept whichever way the
// window closes. It is saved before the base class hides the window.
void TFicheApercuImp::done(int AResultat) {
  SauverPlacementFenetre(this, KClesPlacement, SuffixePlacement(FRapport.Paysage()));
  QDialog::done(AResultat);
}

void TFicheApercuImp::resizeEvent(QResizeEvent* AEvenement) {
  QDialog::resizeEvent(AEvenement);
  // A free zoom was chosen by hand and survives a resize; the other modes are applied again for
  // the new viewport.
  if (isVisible() && FModeZoom != TypeModeZoom::Libre) AppliquerModeZoom(FModeZoom);
}

// Remembers the mode, derives the zoom from it and redraws. The fit modes measure the viewport in
// millimetres after removing the margins; a page without a size leaves the zoom as it was.
// Dessiner may still lower the result if the bitmap would be too large.
void TFicheApercuImp::AppliquerModeZoom(TypeModeZoom AMode) {
  FModeZoom = AMode;
  if (AMode == TypeModeZoom::Cent) {
    FModele.SetZoom(100);
  } else if (AMode != TypeModeZoom::Libre) {
    const TTaillePageApercu page = FRapport.TaillePage(FModele.PageCourante());
    const QRect marges = MargesEcran();
    const QSize vue = ScrollBox1->viewport()->size();
    // The larger margin is counted on both sides. With a viewport 800 pixels wide and margins of
    // 18 and 20 at 96 dpi, (800 - 40 - 1) / 3.78 leaves about 200.8 mm for the page.
    const double largeur =
        (vue.width() - 2 * std::max(marges.left(), marges.right()) - 1) / PixelsParMm();
    const double hauteur =
        (vue.height() - 2 * std::max(marges.top(), marges.bottom()) - 1) / PixelsParMm();
    if (page.Largeur > 0 && page.Hauteur > 0)
      FModele.SetZoom(TApercuImpression::ZoomAjuste(largeur, hauteur, page.Largeur, page.Hauteur,
                                                    AMode == TypeModeZoom::Ajuste));
  }
  Dessiner(false);
}

// Stepping the zoom leaves the fit modes; otherwise the next resize would replace the user's
// choice.
void TFicheApercuImp::Zoomer(int32_t ASens) {
  ASens > 0 ? FModele.ZoomPlus() : FModele.ZoomMoins();
  FModeZoom = TypeModeZoom::Libre;
  Dessiner(false);
}

// Callers pass the neighbouring page without checking it, so 0 or one past the end can arrive
// here; bounds are left to the model, and the redraw uses the page it then holds. The zoom is not
// computed again, even in a fit mode.
void TFicheApercuImp::AllerPage(int32_t APage) {
  FModele.AllerPage(APage);
  Dessiner(false);
}

// Lays out the current page with its margins, a border of 10 pixels and a shadow, then brings the
// controls into line with the model. When the page image is refused or fails, the zoom goes down
// one step and the layout starts again; at the minimum zoom the paper is drawn blank instead. A
// page without a size skips the loop and leaves an empty picture.
void TFicheApercuImp::Dessiner(bool AAvecMiniatures) {
  const TTaillePageApercu page = FRapport.TaillePage(FModele.PageCourante());
  const QRect marges = MargesEcran();
  QImage bitmap;
  while (page.Largeur > 0 && page.Hauteur > 0) {
    // Page sizes are in hundredths of a millimetre and the zoom in percent, hence the two
    // divisions by 100. At 96 dpi and 100%, a page of 21000 x 29700 becomes 793 x 1122 pixels.
    const double echelle = PixelsParMm() / 100.0 * FModele.Zoom() / 100.0;
    FRectanglePage =
        QRect(10 + marges.left(), 10 + marges.top(), static_cast<int>(page.Largeur * echelle),
              static_cast<int>(page.Hauteur * echelle));
    const QRect papier =
        FRectanglePage.adjusted(-marges.left(), -marges.top(), marges.right(), marges.bottom());
    // QRect's right and bottom are the last pixels inside, so 1 is added before the border. With
    // margins of 18, a page 793 pixels wide ends at 820, the paper at 838, and the bitmap is 849
    // wide.
    const QSize taille(papier.right() + 1 + 10, papier.bottom() + 1 + 10);
    QImage dessin;
    // The product is computed in 64 bits because two large int sides could overflow. A bitmap over
    // the limit leaves the drawing null, which sends it down the same path as a failed rendering.
    if (int64_t{taille.width()} * taille.height() <= KPixelsMaxBitmap)
      dessin = ImagePage(FRapport, FModele.PageCourante(), FRectanglePage.width(),
                         FRectanglePage.height());
    if (dessin.isNull() && FModele.Zoom() > TApercuImpression::KZoomMin) {
      FModele.SetZoom(FModele.Zoom() - TApercuImpression::KPasZoom);
      continue;
    }
    bitmap = QImage(taille, QImage::Format_RGB32);
    bitmap.fill(KCouleurFond);
    // The painter lives inside the loop body, so it has finished with the bitmap before the pixmap
    // is made from it.
    QPainter peintre(&bitmap);
    peintre.fillRect(papier, Qt::white);
    if (!dessin.isNull()) peintre.drawImage(FRectanglePage, dessin);
    // The shadow is two strips 9 pixels thick, shifted 9 pixels down or right of the paper. They
    // stay inside the 10-pixel border, so changing one number calls for changing the other.
    peintre.fillRect(QRect(papier.right() + 1, papier.top() + 9, 9, papier.height()), KCouleurSkin);
    peintre.fillRect(QRect(papier.left() + 9, papier.bottom() + 1, papier.width(), 9),
                     KCouleurSkin);
    break;
  }
  Image1->setPixmap(QPixmap::fromImage(bitmap));
  Image1->resize(bitmap.size());
  if (AAvecMiniatures) DessinerMiniatures();
  // Moving the selection to the model's page must not be taken for a click on a thumbnail, which
  // would lead back to AllerPage.
  const QSignalBlocker bloqueur(ListeMiniatures);
  ListeMiniatures->setCurrentRow(FModele.PageCourante() - 1);
  // The hand-moving cursor depends on the scroll bars, so they are read after the label has its
  // new size.
  const bool defile = ScrollBarHor->isVisible() || ScrollBarVert->isVisible();
  Image1->setCursor(defile ? Qt::SizeAllCursor : Qt::ArrowCursor);
  BoutonPremierePage->setEnabled(FModele.PrecedentesActives());
  BoutonPagePrec->setEnabled(FModele.PrecedentesActives());
  BoutonPageSuiv->setEnabled(FModele.SuivantesActives());
  BoutonDernierePage->setEnabled(FModele.SuivantesActives());
  BoutonZoomPlus->setEnabled(FModele.ZoomPlusActif());
  BoutonZoomMoins->setEnabled(FModele.ZoomMoinsActif());
  // The fields are filled after the loop, so they show the zoom actually drawn, including the
  // steps it had to give up.
  EditZoom->setText(QString::fromStdString(FModele.TexteZoom()));
  EditPage->setText(QString::fromStdString(FModele.TextePage()));
  PanelZoom->setText(QString(" %1%").arg(FModele.Zoom()));
  PanelPage->setText(QString::fromStdString(FModele.TexteCompteurPages()));
}

// Asks the report for a small image of each page and rebuilds the list from nothing. Signals stay
// blocked until the end, so neither clearing nor selecting turns the page.
void TFicheApercuImp::DessinerMiniatures() {
  const QSignalBlocker bloqueur(ListeMiniatures);
  ListeMiniatures->clear();
  // A list 130 pixels wide gives square cells of 106.
  const int cote = std::max(16, ListeMiniatures->width() - 24);
  ListeMiniatures->setIconSize(QSize(cote, cote));
  for (int32_t numero = 1; numero <= FModele.NombrePages(); ++numero) {
    const TTaillePageApercu page = FRapport.TaillePage(numero);
    QImage cellule(cote, cote, QImage::Format_RGB32);
    cellule.fill(KCouleurSkin);
    if (page.Largeur > 0 && page.Hauteur > 0) {
      // The smaller ratio keeps the whole page in the square. A page of 21000 x 29700 in a cell of
      // 106 is 74 pixels wide, so it starts at (106 - 74) / 2 = 16.
      const double echelle = std::min(double(cote) / page.Largeur, double(cote) / page.Hauteur);
      const QSize taille(static_cast<int>(page.Largeur * echelle),
                         static_cast<int>(page.Hauteur * echelle));
      const QPoint coin((cote - taille.width()) / 2, (cote - taille.height()) / 2);
      QPainter peintre(&cellule);
      peintre.fillRect(QRect(coin, taille), Qt::white);
      const QImage image = ImagePage(FRapport, numero, taille.width(), taille.height());
      if (!image.isNull()) peintre.drawImage(coin, image);
      peintre.drawText(QPoint(2, 12), QString::number(numero));
    }
    // A row is added even for a page that has no size, because page n must stay on row n - 1 for
    // the selection and the click handler.
    auto* ligne = new QListWidgetItem(QIcon(QPixmap::fromImage(cellule)), QString());
    ligne->setSizeHint(QSize(cote + 4, cote + 4));
    ListeMiniatures->addItem(ligne);
  }
  ListeMiniatures->setCurrentRow(FModele.PageCourante() - 1);
}

// The message quotes the text still in the field, so callers must warn before they put the
// accepted value back.
void TFicheApercuImp::Avertir(QLineEdit* AEdit, const std::string& AMessage) {
  FMessage(KTitreSaisieInvalide,
           TApercuImpression::TexteSaisieInvalide(AEdit->text().toStdString(), AMessage));
  AEdit->setFocus();
}

// The model answers with a message when it refuses the text and with nothing when it takes it. A
// refusal restores the field from the model and draws nothing; an accepted value becomes a free
// zoom.
void TFicheApercuImp::SaisirZoom() {
  if (const std::optional<std::string> message =
          FModele.SaisirZoom(EditZoom->text().toStdString())) {
    Avertir(EditZoom, *message);
    EditZoom->setText(QString::fromStdString(FModele.TexteZoom()));
    return;
  }
  FModeZoom = TypeModeZoom::Libre;
  Dessiner(false);
}

// Works like SaisirZoom, except that the zoom mode is left alone: an accepted page is drawn at the
// current zoom.
void TFicheApercuImp::SaisirPage() {
  if (const std::optional<std::string> message =
          FModele.SaisirPage(EditPage->text().toStdString())) {
    Avertir(EditPage, *message);
    EditPage->setText(QString::fromStdString(FModele.TextePage()));
    return;
  }
  Dessiner(false);
}

bool TFicheApercuImp::ExecuterConfiguration(TFicheApercuImpConfiguration& AFiche) {
  return AFiche.exec() == QDialog::Accepted;
}

// With a printer dialog installed, its answer is ignored and the page range stays as it was.
// Otherwise the range is copied from the pages window whatever its result, since that window
// records choices as they are made.
void TFicheApercuImp::Configurer() {
  if (FDialogueImprimante) {
    FDialogueImprimante();
    return;
  }
  TFicheApercuImpConfiguration fiche(FModele.NombrePages(), FModele.PageCourante(),
                                     FRapport.Copies(), this);
  ExecuterConfiguration(fiche);
  const TDocumentImprime& document = fiche.Document();
  FModele.SetPages(document.FPremierePage, document.FDernierePage);
  // The report is told about the copies only when the number has changed.
  if (document.FNombreCopie != FRapport.Copies()) FRapport.SetCopies(document.FNombreCopie);
}

// With no confirmation set, the output starts at once. If the report returns false, the preview
// stays open and no message is shown from here.
void TFicheApercuImp::Imprimer() {
  if (FConfirmation && !FConfirmation()) return;
  try {
    if (FRapport.Lancer(FModele.PremierePage(), FModele.DernierePage())) accept();
  } catch (const std::exception& erreur) {
    // The window stays open after a failure, so its result is set back to rejected. The error
    // handler goes first, and the message box appears only if there is none or it returns false.
    setResult(QDialog::Rejected);
    // A failure cannot leave a button's handler: one the handler leaves is shown.
    if (!FTraitementErreur || !FTraitementErreur(erreur)) FMessage("Impression", erreur.what());
  }
}

// Ctrl with plus or minus zooms; other keys go to QDialog, which gives Escape its closing role.
void TFicheApercuImp::keyPressEvent(QKeyEvent* AEvenement) {
  if ((AEvenement->modifiers() & Qt::ControlModifier) &&
      (AEvenement->key() == Qt::Key_Plus || AEvenement->key() == Qt::Key_Minus)) {
    Zoomer(AEvenement->key() == Qt::Key_Plus ? 1 : -1);
    return;
  }
  QDialog::keyPressEvent(AEvenement);
}

// Returning true consumes the event. That is done for the wheel over the thumbnails and for Ctrl
// with the wheel; a plain wheel over the page goes on to the scroll area, which scrolls it.
bool TFicheApercuImp::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::Wheel) {
    auto* roue = static_cast<QWheelEvent*>(AEvenement);
    const bool haut = roue->angleDelta().y() > 0;
    if (AObjet == ListeMiniatures->viewport()) {
      AllerPage(FModele.PageCourante() + (haut ? -1 : 1));
      return true;
    }
    if (roue->modifiers() & Qt::ControlModifier) {
      Zoomer(haut ? 1 : -1);
      return true;
    }
    return false;
  }
  if (AObjet != Image1) return false;
  if (AEvenement->type() == QEvent::MouseButtonPress) {
    FGlisser = true;
    // Global coordinates are needed because scrolling moves the label under the pointer, which
    // would shift positions measured inside it.
    FPositionSouris = static_cast<QMouseEvent*>(AEvenement)->globalPosition().toPoint();
  } else if (AEvenement->type() == QEvent::MouseButtonRelease) {
    FGlisser = false;
  } else if (AEvenement->type() == QEvent::MouseMove && FGlisser) {
    const QPoint position = static_cast<QMouseEvent*>(AEvenement)->globalPosition().toPoint();
    const QPoint ecart = position - FPositionSouris;
    // The offset is subtracted so that the page follows the pointer: moving 30 pixels right lowers
    // the horizontal bar by 30. The position is then stored again, making each offset a step since
    // the last move.
    ScrollBarHor->setValue(ScrollBarHor->value() - ecart.x());
    ScrollBarVert->setValue(ScrollBarVert->value() - ecart.y());
    FPositionSouris = position;
  }
  return false;
}

}  // namespace calvane
