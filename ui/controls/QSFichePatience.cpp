/*
 * Shows a progress window that callers drive through reference-counted interfaces while their own
 * work occupies the thread. Initialiser builds it in a fixed order through virtual steps that the
 * skinnable class fills in: controls first, then options, then values, then size. Later value
 * changes reach the gauge at once at the important bounds and otherwise through a time-limited
 * refresh, which can also process events so that the interrupt button answers. A click merely
 * raises a flag that the working code has to read. Showing the window disables the other visible
 * ones, and hiding or destroying it enables them again.
 */
#include "ui/controls/QSFichePatience.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <chrono>

#include "platform/erreurs/Exception.h"
#include "shared/attente/DansDelai.h"
#include "shared/images/JeuxCouleurs.h"
#include "shared/images/QSPngImage.h"
#include "ui/controls/QSGaugeInfinie.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"

namespace calvane {
namespace {

constexpr const char* KVeuillezPatienter = "Veuillez patienter.";
constexpr const char* KInterrompre = "&Interrompre";
// Margin in pixels between the window's edge and FClient, where the painted background and rounded
// border remain visible.
constexpr int KBordure = 8;
// Milliseconds that spare the gauge a redraw for each small step of a fast loop.
constexpr uint32_t KDelaiRafraichissement = 250;

// Wraps around at 32 bits, so readings serve for differences, not as absolute times.
uint32_t TickCount() {
  using namespace std::chrono;
  return static_cast<uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// With ALigneFixe the text wraps at 316 pixels and a long one makes the label taller; otherwise
// the label is as wide as its text asks. The parent owns the label.
QLabel* Libelle(QWidget* AParent, bool ALigneFixe) {
  auto* libelle = new QLabel(AParent);
  if (ALigneFixe) {
    libelle->setWordWrap(true);
    libelle->setFixedWidth(316);
  }
  return libelle;
}

// The size of a label as it shows its text.
QSize Taille(const QLabel* ALibelle) {
  // heightForWidth can answer -1, for instance for a label without text; the floor of 0 keeps that
  // out of the sums in AjusterTaille.
  if (ALibelle->wordWrap())
    return {ALibelle->width(), std::max(ALibelle->heightForWidth(ALibelle->width()), 0)};
  return ALibelle->sizeHint();
}

}  // namespace

// The controls are not created here, since a virtual call in this constructor would not reach the
// derived class; Initialiser does it afterwards.
TQSMerePatience::TQSMerePatience(QWidget* AOwner, const TModuleRessources& AModule)
    : QWidget(AOwner, Qt::Window | Qt::FramelessWindowHint),
      FModule(AModule),
      FClient(new QWidget(this)),
      FHorloge(TickCount) {
  // The lifetime belongs to the reference count in _Release, so closing must not free the window.
  setAttribute(Qt::WA_DeleteOnClose, false);
}

// Needed when the window is destroyed while shown: by the time QWidget's destructor hides it, the
// hideEvent override below can no longer be reached.
TQSMerePatience::~TQSMerePatience() {
  // Its children go with it; the windows it disabled come back.
  for (const QPointer<QWidget>& fenetre : FFenetresDesactivees)
    if (fenetre) fenetre->setEnabled(true);
}

THResult TQSMerePatience::QueryInterface(const TGUID& AIid, void** AObj) {
  *AObj = nullptr;
  return TrouverInterface(AIid, AObj) ? S_OK_ : E_NOINTERFACE_;
}

// The level that recognises the identifier adds the reference, so one successful query counts
// exactly one, which the caller must release. An unknown identifier leaves *AObj null.
bool TQSMerePatience::TrouverInterface(const TGUID& AIid, void** AObj) {
  if (AIid == IInterface::IID)
    *AObj = static_cast<IInterface*>(static_cast<IProgression*>(this));
  else if (AIid == IProgression::IID)
    *AObj = static_cast<IProgression*>(this);
  else if (AIid == IRequeteFenetreDesactivable::IID)
    *AObj = static_cast<IRequeteFenetreDesactivable*>(this);
  else
    return false;
  _AddRef();
  return true;
}

// The result is copied first because the member is gone after the delete. The count is a plain
// integer, so references are to be taken and released on one thread.
int32_t TQSMerePatience::_Release() {
  const int32_t reste = --FRefCount;
  if (reste == 0) delete this;
  return reste;
}

// Meant to run once per window: a second call would create a second set of controls in FClient.
void TQSMerePatience::Initialiser(const std::string& ACaption, TQSPatienceOptions AOptions) {
  PreparerFenetre();
  QFont police("Arial");
  police.setPointSize(9);
  setFont(police);
  FInterrompu = false;
  FValeurMin = 0;
  FValeurMax = 100;
  FValeur = 0;
  FDernierRafraichissement = 0;
  FOptions = AOptions;
  FLibelleTitre = Libelle(FClient, true);
  FLibelleTitre->setText(QTexte(ACaption));
  FLibelleInfo = Libelle(FClient, true);
  FLibelleAttente = Libelle(FClient, false);
  FLibelleAttente->setText(KVeuillezPatienter);
  FJauge = CreerJauge();
  FJaugeInfinie = CreerJaugeInfinie();
  TQSPngImage logo;
  if (!ChargerPng(FModule, "LogoQuelmFairePatienter", logo))
    throw Exception("Ressource introuvable : LogoQuelmFairePatienter");
  // The controls made so far are children of FClient, so when the logo is missing, deleting the
  // window frees them too.
  FLogo = new QLabel(FClient);
  FLogo->setScaledContents(true);
  FLogo->setPixmap(QPixmap::fromImage(QImageDe(logo.Image(), true)));
  FBouton = CreerBouton();
  // Needs the labels, both gauges and the button to exist, and must come before AjusterTaille,
  // which measures just the controls left unhidden.
  AppliquerOptions();
  RafraichirProgression();
  AjusterTaille();
  // Centred on the screen of the main window.
  if (QScreen* ecran = QApplication::primaryScreen())
    move(ecran->geometry().center() - rect().center());
}

void TQSMerePatience::AppliquerOptions() {
  if (FOptions.Contient(TQSPatienceOption::QSPOInfinie)) {
    FJaugeInfinie->SetStartAuto(true);
    FJaugeInfinie->setVisible(true);
  } else {
    FJaugeInfinie->setVisible(false);
    FJaugeInfinie->SetStartAuto(false);
  }
  // Exactly one gauge shows. isHidden reads the control's own flag, whereas isVisible would be
  // false as long as the window itself is not shown.
  FJauge->setVisible(FJaugeInfinie->isHidden());
  FLibelleInfo->setVisible(FOptions.Contient(TQSPatienceOption::QSPOInfoSecondaire));
  FBouton->setVisible(FOptions.Contient(TQSPatienceOption::QSPOAvecInterruption));
}

// Adds up the title, the unhidden second line and gauge with 4 pixels for each, then the bottom
// row, as high as the taller of the waiting text and the button.
void TQSMerePatience::AjusterTaille() {
  if (!FLibelleTitre) return;
  int hauteur = Taille(FLibelleTitre).height();
  for (QWidget* controle : {static_cast<QWidget*>(FLibelleInfo),
                            static_cast<QWidget*>(FJaugeInfinie), static_cast<QWidget*>(FJauge)})
    if (!controle->isHidden())
      hauteur +=
          (controle == FLibelleInfo ? Taille(FLibelleInfo).height() : controle->height()) + 4;
  int bas = Taille(FLibelleAttente).height();
  if (!FBouton->isHidden()) bas = std::max(bas, FBouton->height());
  int largeur = std::max(
      {Taille(FLibelleTitre).width(), Taille(FLibelleInfo).width(),
       Taille(FLibelleAttente).width() + (FBouton->isHidden() ? 0 : FBouton->width() + 4)});
  // The logo is a square as high as the client (bas + hauteur + 4) followed by a gap of 4, hence
  // the 8 in the width. With hauteur 40, bas 25 and largeur 316, the sums 389 and 69 give way to
  // the minimum of 400 by 80; with hauteur 74 they give 423 by 103.
  const QSize client(std::max(400, largeur + bas + hauteur + 8), std::max(80, bas + hauteur + 4));
  FClient->setGeometry(KBordure, KBordure, client.width(), client.height());
  resize(client.width() + 2 * KBordure, client.height() + 2 * KBordure);
  // Called directly because resize sends no event for an unchanged size and delays it for a hidden
  // window, while the texts may have changed.
  DisposerControles();
}

void TQSMerePatience::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  FClient->setGeometry(KBordure, KBordure, width() - 2 * KBordure, height() - 2 * KBordure);
  // Before Initialiser has made the controls there is nothing to place, and DisposerControles
  // would use null pointers.
  if (FLibelleTitre) DisposerControles();
}

// repaint draws immediately; update would wait for the event loop, which a busy caller may not
// reach for a long time. SetTexteInfo does the same.
void TQSMerePatience::SetChangeTitre(const std::string& ATexte) {
  FLibelleTitre->setText(QTexte(ATexte));
  AjusterTaille();
  repaint();
}

void TQSMerePatience::SetTexteInfo(const std::string& ATexte) {
  FLibelleInfo->setText(QTexte(ATexte));
  AjusterTaille();
  repaint();
}

// Reaching a bound bypasses the time limit, so a finished gauge does not stay at an older value.
// The value is stored as given; limiting it to the bounds is done in Progresser.
void TQSMerePatience::SetValeur(uint32_t AValeur) {
  if (AValeur == FValeur) return;
  FValeur = AValeur;
  if (FValeur == FValeurMax || FValeur == FValeurMin)
    RafraichirProgression();
  else
    RafraichissementLimite();
}

// Setting the bound where a run begins restarts the value there: the minimum when rising, the
// maximum when falling (SetValeurMax). Set the bounds before the value, or the value is lost.
void TQSMerePatience::SetValeurMin(uint32_t AValeurMin) {
  FValeurMin = AValeurMin;
  if (!FOptions.Contient(TQSPatienceOption::QSPODecroissant)) FValeur = AValeurMin;
  RafraichirProgression();
}

void TQSMerePatience::SetValeurMax(uint32_t AValeurMax) {
  // An unchanged maximum does not restart a falling run.
  if (AValeurMax == FValeurMax) return;
  FValeurMax = AValeurMax;
  if (FOptions.Contient(TQSPatienceOption::QSPODecroissant)) FValeur = AValeurMax;
  RafraichirProgression();
}

// The subtraction is capped by the value itself, as an unsigned value would wrap below 0: from 3,
// a variation of 5 gives 0, then the minimum if that is higher. Rising from 95 by 10 with a
// maximum of 100 gives 100.
void TQSMerePatience::Progresser(uint32_t AVariation) {
  if (FOptions.Contient(TQSPatienceOption::QSPODecroissant))
    FValeur -= std::min(AVariation, FValeur);
  else
    FValeur += AVariation;
  if (FValeur < FValeurMin)
    FValeur = FValeurMin;
  else if (FValeur > FValeurMax)
    FValeur = FValeurMax;
  if (FValeur == FValeurMax)
    RafraichirProgression();
  else
    RafraichissementLimite();
}

// Skipped refreshes lose nothing: FValeur is already stored and the next refresh shows the latest
// one.
void TQSMerePatience::RafraichissementLimite() {
  const uint32_t maintenant = FHorloge();
  if (DansDelai(maintenant, FDernierRafraichissement, KDelaiRafraichissement)) return;
  // Noted before the events are processed, so that a handler which itself advances the value finds
  // the time limit already in force.
  FDernierRafraichissement = maintenant;
  RafraichirProgression();
  // This is where a click on the interrupt button gets through during a long task. Other handlers
  // can run here too, so callers must expect their state to change during a progress call.
  if (FOptions.Contient(TQSPatienceOption::QSPOAvecInterruption) ||
      FOptions.Contient(TQSPatienceOption::QSPOForcerProcessMessage))
    QCoreApplication::processEvents();
}

void TQSMerePatience::SetOptions(TQSPatienceOptions AOptions) {
  // Visibility first, size second: AjusterTaille counts what AppliquerOptions has left unhidden.
  FOptions = AOptions;
  AppliquerOptions();
  AjusterTaille();
  if (isVisible()) repaint();
}

// A new showing forgets an earlier interruption. show leads to showEvent, which disables the other
// windows.
void TQSMerePatience::Afficher() {
  FInterrompu = false;
  show();
  repaint();
}

void TQSMerePatience::Masquer() {
  hide();
}

std::vector<QWidget*> TQSMerePatience::FenetresDesactivees() const {
  std::vector<QWidget*> fenetres;
  for (const QPointer<QWidget>& fenetre : FFenetresDesactivees)
    if (fenetre) fenetres.push_back(fenetre);
  return fenetres;
}

void TQSMerePatience::showEvent(QShowEvent* AEvenement) {
  QWidget::showEvent(AEvenement);
  // Spontaneous events come from the window system, for example on restoring a minimised window;
  // reacting to them would change the other windows although the program neither showed nor hid
  // this one.
  if (AEvenement->spontaneous()) return;
  for (QWidget* fenetre : QApplication::topLevelWidgets())
    if (fenetre != this && fenetre->isVisible() && fenetre->isEnabled()) {
      fenetre->setEnabled(false);
      // Windows found disabled are not recorded, so hiding does not enable what other code had
      // disabled.
      FFenetresDesactivees.emplace_back(fenetre);
    }
}

void TQSMerePatience::hideEvent(QHideEvent* AEvenement) {
  QWidget::hideEvent(AEvenement);
  if (AEvenement->spontaneous()) return;
  for (const QPointer<QWidget>& fenetre : FFenetresDesactivees)
    if (fenetre) fenetre->setEnabled(true);
  // Emptied so that neither the next hiding nor the destructor enables a window that was disabled
  // for another reason since.
  FFenetresDesactivees.clear();
}

void TQSMerePatience::closeEvent(QCloseEvent* AEvenement) {
  // The code that shows it hides it; the user cannot close it.
  AEvenement->ignore();
}

// Keeps the offset of the pointer from the window's corner. Pressed at (320, 210) on a window at
// (300, 200), it is (20, 10); dragging to (400, 260) then moves the window to (380, 250).
void TQSMerePatience::mousePressEvent(QMouseEvent* AEvenement) {
  // A borderless window moves by being dragged anywhere.
  FPrise = AEvenement->globalPosition().toPoint() - pos();
}

void TQSMerePatience::mouseMoveEvent(QMouseEvent* AEvenement) {
  if (AEvenement->buttons() & Qt::LeftButton) move(AEvenement->globalPosition().toPoint() - FPrise);
}

// ---------------------------------------------------------------------------------------------

TQSCustomPatienceSkinnable::TQSCustomPatienceSkinnable(QWidget* AOwner,
                                                       const TModuleRessources& AModule)
    : TQSMerePatience(AOwner, AModule), FArrondi(this), FSkin(this) {}

// Its own interfaces come first and the rest go to the base class, which adds the reference
// itself; that path returns before the _AddRef below.
bool TQSCustomPatienceSkinnable::TrouverInterface(const TGUID& AIid, void** AObj) {
  if (AIid == IFichePatienceVcl::IID)
    *AObj = static_cast<IFichePatienceVcl*>(this);
  else if (AIid == ISkinnable::IID)
    *AObj = static_cast<ISkinnable*>(this);
  else if (AIid == IArrondissable::IID)
    *AObj = static_cast<IArrondissable*>(this);
  else
    return TQSMerePatience::TrouverInterface(AIid, AObj);
  _AddRef();
  return true;
}

void TQSCustomPatienceSkinnable::PreparerFenetre() {
  FArrondi.SetRayonCourbure(8);
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetMAJRegion(true);
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(2);
  FArrondi.GetCouleurBordure()->SetCouleurActive(JeuCouleursSouris().CouleurFoncee);
  // The smallest client of AjusterTaille, 400 by 80, plus the margin of 8 on both sides.
  setMinimumSize(416, 96);
  // Default background, kept until TQSSkinPatience applies the colours of a skin.
  FCouleur = JeuCouleursSouris().CouleurClaire;
}

// Just the height is settled here; the width comes from DisposerControles. The texts stay off
// until AppliquerOptions reads the options.
TQSbsSkinGauge* TQSCustomPatienceSkinnable::CreerJauge() {
  auto* jauge = new TQSbsSkinGauge(FClient);
  jauge->resize(jauge->width(), 16);
  jauge->ShowProgressText = false;
  jauge->ShowPercent = false;
  jauge->SetQSCouleur(0x33FF33);
  return jauge;
}

TQSGaugeInfinie* TQSCustomPatienceSkinnable::CreerJaugeInfinie() {
  auto* jauge = new TQSGaugeInfinie(FClient, &FModule);
  jauge->resize(jauge->width(), 16);
  // Stopped at first: AppliquerOptions starts the animation if the endless gauge is chosen.
  jauge->SetStartAuto(false);
  jauge->SetCouleurFond(clWhite);
  jauge->SetNbImage(3);
  jauge->SetChangeCouleurPicture(true);
  jauge->SetCouleur(clRed);
  return jauge;
}

TQSbsSkinButton* TQSCustomPatienceSkinnable::CreerBouton() {
  auto* bouton = new TQSbsSkinButton(FClient);
  bouton->resize(bouton->width(), 25);
  bouton->AllowAllUp = true;
  bouton->SetCanFocused(true);
  bouton->SetCharteGraphique(true);
  bouton->SetGroupeAlignement(TLeftRight::taRightJustify);
  bouton->SetCaption(KInterrompre);
  // The handler interrupts nothing itself: the working code must ask GetInterrompu and stop. The
  // button is a child of this window, so the captured pointer stays valid for it.
  bouton->OnClick = [this](QObject*) { FInterrompu = true; };
  return bouton;
}

void TQSCustomPatienceSkinnable::AppliquerOptions() {
  TQSMerePatience::AppliquerOptions();
  FJauge->ShowProgressText = FOptions.Contient(TQSPatienceOption::QSPOChiffreProgression);
  FJauge->ShowPercent = FOptions.Contient(TQSPatienceOption::QSPOPourcentageProgression);
  // The two settings above are plain assignments, so the redraw is asked for here.
  FJauge->update();
}

// The gauge is touched for values that differ, which avoids needless work at each refresh.
void TQSCustomPatienceSkinnable::RafraichirProgression() {
  if (FJauge->MinValue() != static_cast<int>(FValeurMin))
    FJauge->SetMinValue(static_cast<int>(FValeurMin));
  if (FJauge->MaxValue() != static_cast<int>(FValeurMax))
    FJauge->SetMaxValue(static_cast<int>(FValeurMax));
  if (FJauge->Value() != static_cast<int>(FValeur)) FJauge->SetValue(static_cast<int>(FValeur));
  const bool restant = FOptions.Contient(TQSPatienceOption::QSPOAfficherRestant) &&
                       !FOptions.Contient(TQSPatienceOption::QSPODecroissant);
  // With a maximum of 100 and a value of 30, the remaining display shows 70. A falling value
  // already is what remains, so it is shown as it stands.
  FJauge->SetProgressText(QString::number(restant ? FValeurMax - FValeur : FValeur));
}

// Lays out from left to right and top to bottom. For a client of 400 by 80 the logo takes 80 by
// 80, the texts start at x = 84 and the gauge gets 316 pixels, the width of the wrapped labels.
void TQSCustomPatienceSkinnable::DisposerControles() {
  FArrondi.SetMAJRegion(true);
  const int hauteur = FClient->height(), largeur = FClient->width();
  FLogo->setGeometry(0, 0, hauteur, hauteur);
  const int x = FLogo->width() + 4;
  FLibelleTitre->setGeometry(x, 0, FLibelleTitre->width(), Taille(FLibelleTitre).height());
  // QRect's bottom is the last row inside the rectangle, so 1 leads to the first free row and 4 is
  // the gap.
  int y = FLibelleTitre->geometry().bottom() + 1 + 4;
  if (!FLibelleInfo->isHidden()) {
    FLibelleInfo->setGeometry(x, y, FLibelleInfo->width(), Taille(FLibelleInfo).height());
    y += FLibelleInfo->height() + 4;
  }
  for (QWidget* jauge : {static_cast<QWidget*>(FJaugeInfinie), static_cast<QWidget*>(FJauge)}) {
    if (!jauge->isHidden()) {
      jauge->setGeometry(x, y, largeur - x, jauge->height());
      y += jauge->height() + 4;
    } else {
      // Parked above the client, and placed again by this method once it is unhidden.
      jauge->move(jauge->x(), -100);
    }
  }
  FLibelleAttente->setGeometry(QRect(QPoint(x, y), Taille(FLibelleAttente)));
  if (!FBouton->isHidden()) FBouton->move(x + FLibelleAttente->width() + 4, y);
  update();
}

void TQSCustomPatienceSkinnable::InitialiserAvecSkin(const std::string& ACaption,
                                                     TQSPatienceOptions AOptions,
                                                     TQSbsSkinData* ASkinData) {
  Initialiser(ACaption, AOptions);
  // Given after Initialiser, when the controls exist; a null skin keeps the default colours.
  if (ASkinData) FSkin.SetQSSkinData(ASkinData);
}

void TQSCustomPatienceSkinnable::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  // The background goes first, or it would cover the rounded border.
  peintre.fillRect(rect(), QCouleur(FCouleur));
  FArrondi.AppliquerArrondis(true, peintre, FRegion, rect(), false);
}

TQSSkinPatience::TQSSkinPatience(QWidget* AOwner, const TModuleRessources& AModule)
    : TQSCustomPatienceSkinnable(AOwner, AModule) {}

// Hides the base method rather than overriding it, so it must be called on this type for the
// skin's colours to be followed.
void TQSSkinPatience::InitialiserAvecSkin(const std::string& ACaption, TQSPatienceOptions AOptions,
                                          TQSbsSkinData* ASkinData) {
  TQSCustomPatienceSkinnable::InitialiserAvecSkin(ACaption, AOptions, ASkinData);
  FSkin.SetOnInitialiseSkinData([this](TQSbsSkinData* ASkin) { AppliquerSkin(ASkin); });
  // The handler is registered after the base call has set the skin, so the first colours are
  // applied by hand; later changes come through the handler.
  if (ASkinData) AppliquerSkin(ASkinData);
}

void TQSSkinPatience::AppliquerSkin(TQSbsSkinData* ASkinData) {
  FCouleur = ASkinData->SkinJeuxCouleurs().CouleurLight;
  FArrondi.GetCouleurBordure()->SetCouleurActive(ASkinData->SkinJeuxCouleurs().CouleurFoncee);
  update();
}

TRef<IProgression> CreerPatience(QWidget* AOwner, const std::string& ACaption,
                                 TQSPatienceOptions AOptions, TQSbsSkinData* ASkinData,
                                 const TModuleRessources& AModule) {
  auto* fenetre = new TQSSkinPatience(AOwner, AModule);
  try {
    fenetre->InitialiserAvecSkin(ACaption, AOptions, ASkinData);
  } catch (...) {
    // No reference has been taken yet, so nothing else would free the window when its building
    // fails.
    delete fenetre;
    throw;
  }
  return TRef<IProgression>(static_cast<IProgression*>(fenetre));
}

TRef<IProgression> CreerPatienceParDefaut(QWidget* AOwner, TQSPatienceOptions AOptions,
                                          TQSbsSkinData* ASkinData,
                                          const TModuleRessources& AModule) {
  return CreerPatience(AOwner, KTitrePatienceParDefaut, AOptions, ASkinData, AModule);
}

}  // namespace calvane
