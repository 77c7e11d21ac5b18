/*
 * Lays out and runs a window's title band: a caption, an optional picture, a row of image buttons
 * packed from the right edge, and a delayed hint balloon for the button under the pointer. The
 * setters that add, remove or show parts end in AjusterPositions, which recomputes the whole
 * layout and may change the band's own height, reporting that through SurHauteurChange. Button
 * clicks are passed on through the panel's event members, with the panel as sender. Hovering goes
 * from the event filter to SurvolerControle, then through two timers that show and hide the
 * balloon. The flag FAjustement keeps the layout from entering itself.
 */
#include "ui/formes/QSPanelTitre.h"

#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <algorithm>
#include <array>

#include "foundation/objet/DictionnaireExtensions.h"
#include "shared/images/JeuxCouleurs.h"
#include "ui/controls/QSFlatBoutonImage.h"
#include "ui/controls/UtilitairesAffichage.h"
#include "ui/formes/I_MonsieurFiche.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/GestionCacheImages.h"

namespace calvane {
namespace {

constexpr int KTailleBouton = 18;
// Distance between the left edges of neighbouring buttons: 18 pixels of button and a gap of 8.
constexpr int KPasBouton = 26;
constexpr int KHauteurMin = 22;
constexpr int KDureeBulleMs = 2500;

}  // namespace

// AModule may be null, in which case CreerBouton takes the pictures from the image cache. The
// pointer is kept and used again whenever a button is made, so a module must stay alive that long.
TQSCustomPanelTitre::TQSCustomPanelTitre(QWidget* AParent, const TModuleRessources* AModule)
    : TQSPanelArrondi(AParent),
      FModule(AModule),
      FLibelle(new TEllipsisLabel(this)),
      FCouleur(JeuCouleursSouris().CouleurFoncee) {
  QFont police("Arial");
  police.setPointSize(8);
  police.setBold(true);
  setFont(police);
  QPalette palette = FLibelle->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  FLibelle->setPalette(palette);
  FLibelle->setWordWrap(true);
  // Presses on the caption reach the window, which drags itself.
  FLibelle->setAttribute(Qt::WA_TransparentForMouseEvents);
  Arrondi().SetParentRayonCourbure(false);
  Arrondi().SetParentCoinsArrondis(false);
  // Both timers fire once per start: the first waits the style's tooltip delay before the balloon
  // appears, the second takes it away after KDureeBulleMs.
  FMinuterieAffichage.setSingleShot(true);
  FMinuterieAffichage.setInterval(style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay));
  FMinuterieMasquage.setSingleShot(true);
  FMinuterieMasquage.setInterval(KDureeBulleMs);
  QObject::connect(&FMinuterieAffichage, &QTimer::timeout, this,
                   [this] { AfficherBulle(QCursor::pos()); });
  QObject::connect(&FMinuterieMasquage, &QTimer::timeout, this, [this] { MasquerBulle(); });
}

TQSCustomPanelTitre::~TQSCustomPanelTitre() {
  // The layout must not run while the children go.
  FAjustement = true;
  delete FBulle.data();
}

// Records the button under a point of the panel and restarts the wait for its balloon. Returns
// false when nothing changed, so repeated calls over the same button do not push the balloon back;
// otherwise tells whether a button was left or entered.
bool TQSCustomPanelTitre::SurvolerControle(int AX, int AY) {
  QWidget* controle = ControleSousPoint(AX, AY);
  if (controle == FSurvole) return false;
  const bool boutons = dynamic_cast<TQSFlatBoutonImage*>(FSurvole.data()) ||
                       dynamic_cast<TQSFlatBoutonImage*>(controle);
  // Whatever was pending or on display belongs to the previous button, so it goes before the new
  // wait begins.
  FMinuterieAffichage.stop();
  FMinuterieMasquage.stop();
  delete FBulle.data();
  FSurvole = controle;
  if (controle) FMinuterieAffichage.start();
  return boutons;
}

// APoint is in screen coordinates: it is mapped to the panel to find the button again, since the
// pointer may have moved during the wait, and serves unmapped to place the balloon. A button
// without hint text gets no balloon.
void TQSCustomPanelTitre::AfficherBulle(QPoint APoint) {
  FMinuterieAffichage.stop();
  const QPoint local = mapFromGlobal(APoint);
  QWidget* controle = ControleSousPoint(local.x(), local.y());
  if (!controle || controle->isHidden() || controle->toolTip().isEmpty()) return;
  FMinuterieMasquage.start();
  FBulle = new TQSHintBulle(controle);
  QRect place = FBulle->CalcHintRect(250, controle->toolTip());
  place.translate(APoint);
  FBulle->ActivateHintData(place, controle->toolTip(), {&FHintProprietes, controle});
}

void TQSCustomPanelTitre::MasquerBulle() {
  FMinuterieMasquage.stop();
  delete FBulle.data();
}

bool TQSCustomPanelTitre::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  auto* bouton = dynamic_cast<TQSFlatBoutonImage*>(AObjet);
  if (!bouton || bouton->parentWidget() != this)
    return TQSPanelArrondi::eventFilter(AObjet, AEvenement);
  switch (AEvenement->type()) {
    case QEvent::Enter:
      // The centre stands for the pointer, as hovering is worked out from a point. A disabled
      // button is not found there, so entering one counts as being over nothing.
      SurvolerControle(bouton->geometry().center().x(), bouton->geometry().center().y());
      break;
    case QEvent::Leave:
      // A point outside the panel's area, which clears the hovered button and its balloon.
      SurvolerControle(-1, -1);
      break;
    case QEvent::ToolTip:
      // The balloon stands for the toolkit's tooltip.
      return true;
    default:
      break;
  }
  return TQSPanelArrondi::eventFilter(AObjet, AEvenement);
}

QString TQSCustomPanelTitre::Caption() const {
  return FLibelle->text();
}

void TQSCustomPanelTitre::SetCaption(const QString& ACaption) {
  FLibelle->setText(ACaption);
  // A new text can change the wrapping and the height of the band, hence the full layout.
  AjusterPositions();
}

void TQSCustomPanelTitre::SetCouleur(TColor ACouleur) {
  FCouleur = ACouleur;
  update();
}

// Makes a shown 18 x 18 child button, without placing it: the caller must run AjusterPositions
// afterwards. An empty AImage leaves it without a picture.
TQSFlatBoutonImage* TQSCustomPanelTitre::CreerBouton(const std::string& AImage, bool APng,
                                                     TNotifyEvent* AEvenement) {
  auto* bouton = new TQSFlatBoutonImage(this);
  bouton->installEventFilter(this);
  bouton->SetTransparent(true);
  bouton->resize(KTailleBouton, KTailleBouton);
  if (FModule && !AImage.empty()) {
    if (APng)
      bouton->ChargerImagePng(*FModule, AImage);
    else
      bouton->ChargerImageBitmap(*FModule, AImage);
  } else if (!AImage.empty()) {
    // Without a module of its own, the program's pictures as its image cache reads them.
    if (const TRef<IGestionCacheImages> images =
            TSingletonDictionnaireExtensions::Extension<IGestionCacheImages>()) {
      const TGraphique* graphique =
          images->GetImage(APng ? TypeClasseGraphique::Png : TypeClasseGraphique::Bitmap, AImage);
      // The cache stands a 2 x 2 picture for a missing one.
      if (graphique && graphique->Image.Largeur() > 2) bouton->SetImage(graphique->Image, APng);
    }
  }
  // The address of the event member is captured, not its content, so a handler assigned after the
  // button was made is still called. With a null AEvenement the caller sets OnClick itself.
  if (AEvenement)
    bouton->OnClick = [this, AEvenement](QObject*) {
      if (*AEvenement) (*AEvenement)(this);
    };
  bouton->show();
  return bouton;
}

// Creates or deletes the button held in ABouton, a reference to the panel's own field. Asking for
// the state already in force does nothing, so an existing button keeps its settings. An AGroupe of
// 0 means an ordinary push button.
void TQSCustomPanelTitre::BasculerBouton(TQSFlatBoutonImage*& ABouton, bool AValeur,
                                         const std::string& AImage, TNotifyEvent* AEvenement,
                                         int AGroupe) {
  if (AValeur == (ABouton != nullptr)) return;
  if (AValeur) {
    ABouton = CreerBouton(AImage, false, AEvenement);
    if (AGroupe != 0) {
      // Stays down when pressed; every button of the group may be up.
      ABouton->GroupIndex = AGroupe;
      ABouton->SetAllowAllUp(true);
    }
  } else {
    delete ABouton;
    // Must be null before the layout below, which goes through these fields and would use the
    // deleted button.
    ABouton = nullptr;
  }
  AjusterPositions();
}

void TQSCustomPanelTitre::SetBoutonFermer(bool AValeur) {
  BasculerBouton(FFermer, AValeur, "CroixPourFermetureFenetre", &OnFermerClick);
}

void TQSCustomPanelTitre::SetBoutonConfiguration(bool AValeur) {
  BasculerBouton(FConfiguration, AValeur, "OutilsPourBandeauTitre", &OnConfigurationClick);
  // The hint is kept in the panel, so it survives the removal of the button and is given to the
  // next one.
  if (FConfiguration) FConfiguration->setToolTip(FHintBoutonConfiguration);
}

void TQSCustomPanelTitre::SetBoutonAide(bool AValeur) {
  // No event is passed because a click has two possible outcomes, chosen in CliquerAide.
  BasculerBouton(FAide, AValeur, "MonsieurFiche", nullptr);
  if (!FAide) return;
  FAide->OnClick = [this](QObject*) { CliquerAide(); };
  FAide->setToolTip(FHintBoutonAide);
}

void TQSCustomPanelTitre::CliquerAide() {
  // The panel's help sheet when it names one and the service is there, else the event.
  const TRef<IMonsieurFiche> fiches = TSingletonDictionnaireExtensions::Extension<IMonsieurFiche>();
  if (!FIdentifiantAide.empty() && fiches)
    fiches->AfficherFiche(FIdentifiantAide);
  else if (OnAideClick)
    OnAideClick(this);
}

void TQSCustomPanelTitre::SetIdentifiantAide(const std::string& AValeur) {
  FIdentifiantAide = AValeur;
  std::string titre;
  const TRef<IMonsieurFiche> fiches = TSingletonDictionnaireExtensions::Extension<IMonsieurFiche>();
  // Without an identifier or a help service the title stays empty, which clears the previous hint.
  if (!AValeur.empty() && fiches) fiches->GetTitreFiche(AValeur, titre);
  SetHintBoutonAide(QString::fromStdString(titre));
}

void TQSCustomPanelTitre::SetHintBoutonAide(const QString& AValeur) {
  FHintBoutonAide = AValeur;
  if (FAide) FAide->setToolTip(AValeur);
}

void TQSCustomPanelTitre::SetHintBoutonConfiguration(const QString& AValeur) {
  FHintBoutonConfiguration = AValeur;
  if (FConfiguration) FConfiguration->setToolTip(AValeur);
}

bool TQSCustomPanelTitre::BoutonConfigurationEnabled() const {
  return FConfiguration && FConfiguration->isEnabled();
}

void TQSCustomPanelTitre::SetBoutonConfigurationEnabled(bool AValeur) {
  // The state is not remembered: without a button the call has no effect, and one made later does
  // not receive it.
  if (FConfiguration) FConfiguration->setEnabled(AValeur);
}

void TQSCustomPanelTitre::SetBoutonPleinEcran(bool AValeur) {
  BasculerBouton(FPleinEcran, AValeur, "PleinEcranPourBandeauTitre", &OnPleinEcranClick, 5);
}

void TQSCustomPanelTitre::SetBoutonContact(bool AValeur) {
  BasculerBouton(FContact, AValeur, "ContactPourBandeauTitre", &OnContactClick, 3);
}

void TQSCustomPanelTitre::SetBoutonPhoto(bool AValeur) {
  BasculerBouton(FPhoto, AValeur, "PhotoPourBandeauTitre", &OnPhotoClick, 2);
}

void TQSCustomPanelTitre::SetBoutonPunaise(bool AValeur) {
  BasculerBouton(FPunaise, AValeur, "PunaisePourBandeauTitre", &OnPunaiseClick, 1);
}

void TQSCustomPanelTitre::SetBoutonAssistant(bool AValeur) {
  BasculerBouton(FAssistant, AValeur, "AssistantSaisieAppreciation", &OnAssistantClick, 4);
}

void TQSCustomPanelTitre::SetBasculeCours(bool AValeur) {
  BasculerBouton(FBasculeCours, AValeur, {}, nullptr, 1);
  if (!FBasculeCours) return;
  // The button is down when FAfficherCoursSelection is false. This runs again even if the button
  // already existed.
  FBasculeCours->SetDown(!FAfficherCoursSelection);
  FBasculeCours->OnClick = [this](QObject*) {
    // The flag is flipped before the event is raised, so the handler reads the new value.
    SetAfficherCoursSelection(!FAfficherCoursSelection);
    if (OnBasculeCoursClick) OnBasculeCoursClick(this);
  };
}

void TQSCustomPanelTitre::SetAfficherCoursSelection(bool AValeur) {
  FAfficherCoursSelection = AValeur;
  if (FBasculeCours) FBasculeCours->SetDown(!AValeur);
}

void TQSCustomPanelTitre::SetImage(const TImage32& AImage) {
  // The unmasked picture is kept so that SetImageTransparentColor can build the mask again with
  // another colour.
  FImage = AImage;
  if (FImage.Vide()) {
    delete FImageControle;
    FImageControle = nullptr;
  } else {
    if (!FImageControle) {
      FImageControle = new QLabel(this);
      FImageControle->setAttribute(Qt::WA_TransparentForMouseEvents);
      FImageControle->show();
    }
    QPixmap image = QPixmap::fromImage(QImageDe(FImage));
    // Pixels of exactly the transparent colour are masked out and let the band show through.
    image.setMask(image.createMaskFromColor(QCouleur(FImageTransparentColor)));
    FImageControle->setPixmap(image);
    FImageControle->resize(KTailleBouton, KTailleBouton);
  }
  AjusterPositions();
}

void TQSCustomPanelTitre::SetImageTransparentColor(TColor AValeur) {
  FImageTransparentColor = AValeur;
  // A temporary copy is passed so that SetImage does not assign FImage from itself.
  SetImage(TImage32(FImage));
}

void TQSCustomPanelTitre::SetDegrade(bool AValeur) {
  FDegrade = AValeur;
  update();
}

void TQSCustomPanelTitre::SetCouleurDebutDegrade(TColor AValeur) {
  FCouleurDebutDegrade = AValeur;
  update();
}

void TQSCustomPanelTitre::SetCouleurFinDegrade(TColor AValeur) {
  FCouleurFinDegrade = AValeur;
  update();
}

// The maximise and restore buttons are created and deleted as a pair: the code below and
// AjusterPositions test only FMaximiser before using FRestaurer. Both raise the same event.
void TQSCustomPanelTitre::SetBoutonMaximiser(bool AValeur) {
  if (AValeur == (FMaximiser != nullptr)) return;
  if (AValeur) {
    FMaximiser = CreerBouton("FenetreTailleMaximiser", true, &OnMaximiserClick);
    FRestaurer = CreerBouton("FenetreTaillePersonnalisee", true, &OnMaximiserClick);
  } else {
    delete FMaximiser;
    delete FRestaurer;
    FMaximiser = FRestaurer = nullptr;
  }
  AfficherMaximiser(true);
}

// True shows the maximise button, false the restore button. The layout reserves the slot through
// FMaximiser even while it is hidden, so swapping them moves nothing else.
void TQSCustomPanelTitre::AfficherMaximiser(bool AValeur) {
  if (FMaximiser) {
    FMaximiser->setVisible(AValeur);
    FRestaurer->setVisible(!AValeur);
  }
  AjusterPositions();
}

TQSFlatBoutonImage* TQSCustomPanelTitre::AjouterBoutonPerso(int APosition,
                                                            const std::string& ANom) {
  auto* bouton = CreerBouton({}, false, nullptr);
  bouton->setObjectName(QString::fromStdString(ANom));
  const auto nombre = static_cast<int>(FBoutonsPerso.size());
  // A position out of range appends: with three buttons, -1 or 7 gives 3, while 1 inserts after
  // the first. Positions count from right to left, the direction in which the buttons are laid
  // out.
  const int position = (APosition < 0 || APosition > nombre) ? nombre : APosition;
  FBoutonsPerso.insert(FBoutonsPerso.begin() + position, {ANom, bouton});
  AjusterPositions();
  return bouton;
}

void TQSCustomPanelTitre::SupprimerBoutonPerso(const std::string& ANom) {
  const auto trouve =
      std::ranges::find(FBoutonsPerso, ANom, [](const auto& AP) { return AP.first; });
  if (trouve == FBoutonsPerso.end()) return;
  // The button is deleted while the iterator is still valid. Only the first entry of that name
  // goes if several share it.
  delete trouve->second;
  FBoutonsPerso.erase(trouve);
  AjusterPositions();
}

TQSFlatBoutonImage* TQSCustomPanelTitre::GetBoutonPerso(const std::string& ANom) const {
  const auto trouve =
      std::ranges::find(FBoutonsPerso, ANom, [](const auto& AP) { return AP.first; });
  return trouve == FBoutonsPerso.end() ? nullptr : trouve->second;
}

// Hidden and disabled buttons are passed over, so they give no balloon and count as bare band for
// a double click. This also tells apart the maximise and restore buttons, which share one place.
QWidget* TQSCustomPanelTitre::ControleSousPoint(int AX, int AY) const {
  for (QObject* enfant : children()) {
    auto* bouton = dynamic_cast<TQSFlatBoutonImage*>(enfant);
    if (bouton && !bouton->isHidden() && bouton->isEnabled() && bouton->geometry().contains(AX, AY))
      return bouton;
  }
  return nullptr;
}

void TQSCustomPanelTitre::SetVertAutoSize(bool AValeur) {
  FVertAutoSize = AValeur;
  AjusterPositions();
}

void TQSCustomPanelTitre::SetVerticalAlignment(TAlignementVertical AValeur) {
  FVerticalAlignment = AValeur;
  AjusterPositions();
}

void TQSCustomPanelTitre::AjusterPositions() {
  // The resize below can come back here through resizeEvent, as can a SurHauteurChange handler;
  // such nested calls return at once.
  if (FAjustement) return;
  FAjustement = true;
  int x = width();
  std::vector<TQSFlatBoutonImage*> places;
  // Order from the right edge leftwards. In a band 400 wide the first button starts at 374 and the
  // next at 348; absent ones leave no gap.
  for (TQSFlatBoutonImage* bouton : {FFermer, FPleinEcran, FMaximiser, FConfiguration, FAide,
                                     FPunaise, FContact, FPhoto, FAssistant})
    if (bouton) places.push_back(bouton);
  // isHidden tells an explicit hide from a window merely not shown yet, so the layout also works
  // before the first display.
  if (FBasculeCours && !FBasculeCours->isHidden()) places.push_back(FBasculeCours);
  for (const auto& [nom, bouton] : FBoutonsPerso)
    if (!bouton->isHidden()) places.push_back(bouton);
  for (TQSFlatBoutonImage* bouton : places) {
    bouton->setGeometry(x - KPasBouton, bouton->y(), KTailleBouton, KTailleBouton);
    // The restore button takes the maximise button's place.
    if (bouton == FMaximiser) FRestaurer->setGeometry(bouton->geometry());
    x = bouton->x();
  }
  int base = 0;
  if (FImageControle) {
    FImageControle->setGeometry(8, FImageControle->y(), KTailleBouton, KTailleBouton);
    // With a picture, base is 8 + 18 = 26 and the caption starts at 34; without one it starts at
    // 8.
    base = FImageControle->geometry().right() + 1;
  }
  const int gauche = base + 8;
  // Another control left of the buttons keeps the caption on one line, under which it goes
  // when the caption does not fit.
  std::vector<QWidget*> autres;
  int limite = x;
  for (QObject* enfant : children()) {
    auto* controle = qobject_cast<QWidget*>(enfant);
    if (!controle || controle == FLibelle || controle == FImageControle || controle->isHidden() ||
        dynamic_cast<TQSFlatBoutonImage*>(controle))
      continue;
    autres.push_back(controle);
    limite = std::min(limite, controle->x());
  }
  FLibelle->setWordWrap(limite == x);
  const int largeurCaption = FLibelle->fontMetrics().horizontalAdvance(FLibelle->text());
  // The caption on one line is compared with the whole width of the band, buttons included: in a
  // band 400 wide without a picture, it overflows from 393 pixels on.
  FDeborde = width() < gauche + largeurCaption;
  // When it fits, the caption stops at the leftmost other control. When it overflows, those
  // controls go below it and it may run up to the buttons.
  if (!FDeborde) x = limite;
  const int largeur = std::max(0, x - base - 8);
  const int hauteurLibelle = FLibelle->text().isEmpty()
                                 ? 0
                                 : (FLibelle->wordWrap() ? FLibelle->heightForWidth(largeur)
                                                         : FLibelle->fontMetrics().height());
  FLibelle->setGeometry(gauche, FLibelle->y(), largeur, hauteurLibelle);
  for (QWidget* controle : autres)
    controle->move(controle->x(),
                   FDeborde ? hauteurLibelle + 8 : (height() - controle->height()) / 2);
  if (FVertAutoSize || FDeborde) {
    // The larger margin leaves room for the controls under a one-line caption: a caption 15 high
    // gives a band of 43, against 23 in the other cases. An empty caption gives the minimum of 22.
    const int marge = (!FDeborde || FLibelle->wordWrap()) ? 8 : 28;
    const int hauteur = std::max(hauteurLibelle + marge, KHauteurMin);
    if (hauteur != height()) {
      const int ancienne = height();
      resize(width(), hauteur);
      // Called only for a real change, once the new height is in force, with the old and new
      // values.
      if (SurHauteurChange) SurHauteurChange(this, ancienne, hauteur);
    }
  }
  int hautBoutons = 0;
  int hautLibelle = 0;
  switch (FVerticalAlignment) {
    case TAlignementVertical::avHaut:
      hautBoutons = std::min(2, height());
      hautLibelle = std::min(4, height());
      break;
    case TAlignementVertical::avCentre:
      hautBoutons = (height() - KTailleBouton) / 2;
      hautLibelle = (height() - FLibelle->height()) / 2;
      break;
    // Leaves 2 pixels under the buttons and 4 under the caption: at height 30 the buttons start at
    // 10 and a caption 15 high at 11.
    case TAlignementVertical::avBas:
      hautBoutons = std::max(0, height() - 20);
      hautLibelle = std::max(0, height() - FLibelle->height() - 4);
      break;
  }
  // Goes through all the child buttons rather than the placed ones, so the restore button and
  // hidden ones get the same top.
  for (QObject* enfant : children())
    if (auto* bouton = dynamic_cast<TQSFlatBoutonImage*>(enfant))
      bouton->move(bouton->x(), hautBoutons);
  if (FImageControle) FImageControle->move(FImageControle->x(), hautBoutons);
  FLibelle->move(FLibelle->x(), hautLibelle);
  // A return added above without this line would stop every later layout.
  FAjustement = false;
}

void TQSCustomPanelTitre::paintEvent(QPaintEvent* AEvenement) {
  {
    // The inner block ends this painter before the base class paints, as a widget takes only one
    // active painter at a time. The gradient, when enabled, goes over the plain fill.
    QPainter peintre(this);
    peintre.fillRect(rect(), QCouleur(FCouleur));
    if (FDegrade) {
      const std::array<TColor, 2> couleurs = {FCouleurDebutDegrade, FCouleurFinDegrade};
      TQSDessinerObjet::DrawGradient(peintre, rect(), true, couleurs);
    }
  }
  TQSPanelArrondi::paintEvent(AEvenement);
}

void TQSCustomPanelTitre::resizeEvent(QResizeEvent* AEvenement) {
  TQSPanelArrondi::resizeEvent(AEvenement);
  AjusterPositions();
}

void TQSCustomPanelTitre::mouseDoubleClickEvent(QMouseEvent* AEvenement) {
  if (OnDblClick && !ControleSousPoint(AEvenement->position().toPoint().x(),
                                       AEvenement->position().toPoint().y())) {
    OnDblClick(this);
    return;
  }
  // Ignoring the event passes it to the parent widget, which happens over a usable button or when
  // there is no handler.
  AEvenement->ignore();
}

}  // namespace calvane
