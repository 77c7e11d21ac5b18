/*
 * Draws and runs a frameless dialog window made of a title band, a client area that may hold a
 * frame, and a row of buttons. Sizes flow from the inside out: the frame gives the client size,
 * the size setters derive the window from it, and Redimensionner then places the parts. FReglage
 * is raised during those changes so that resize events do not lay out half-way. Buttons, Escape
 * and the title's close button record a kind in FBoutonClique and then close the window;
 * closeEvent ends the modal loop and ShowModal translates the kind into a result.
 */
#include "ui/dialogues/QSBoiteDeDialogue.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "shared/images/JeuxCouleurs.h"
#include "ui/controls/QSFrame.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/formes/ApercuTouches.h"
#include "ui/formes/QSPanelTitre.h"
#include "ui/skin/ConversionQt.h"

namespace calvane {
namespace {

// In pixels. ClientHeight and SetClientHeight both count this row and the gap below, so they must
// keep using the same values.
constexpr int KHauteurRangee = 30;
constexpr int KEcartTitre = 4;

// Modal results indexed by button kind, in the same order as the labels in LibelleBouton: index 3,
// "&Non", gives 7. Several kinds share a result, and kinds 11 and 12 give 0 just as no button
// does. A kind added without an entry here would silently give 0.
constexpr std::array<int, KNombreBoutonsDialogue> KResultats = {0, 6, 14, 7, 13, 2, 1, 4,
                                                                1, 1, 1,  0, 0,  1, 1, 6};

int Indice(TQSBDBouton ABouton) {
  return static_cast<int>(ABouton);
}

}  // namespace

TQSCustomBoiteDeDialogue::TQSCustomBoiteDeDialogue(QWidget* AOwner)
    : TQSCustomBoiteDeDialogue(AOwner, {}, {}, nullptr, nullptr) {}

TQSCustomBoiteDeDialogue::TQSCustomBoiteDeDialogue(QWidget* AOwner, TQSBDBoutons ABoutons,
                                                   const QString& ACaption,
                                                   TClasseCadre AClasseCadre,
                                                   TQSbsSkinData* ASkinData)
    : TQSCustomBoiteDeDialogue(AOwner, ABoutons, ACaption, std::move(AClasseCadre), ASkinData,
                               nullptr) {}

TQSCustomBoiteDeDialogue::TQSCustomBoiteDeDialogue(QWidget* AOwner, TQSBDBoutons ABoutons,
                                                   const QString& ACaption,
                                                   TClasseCadre AClasseCadre,
                                                   TQSbsSkinData* ASkinData,
                                                   TClasseTitre AClasseTitre)
    : QWidget(AOwner, Qt::Window | Qt::FramelessWindowHint),
      FQSSkinInformations(this),
      FArrondi(this),
      FClasseTitre(std::move(AClasseTitre)),
      FColor(JeuCouleursViolette().CouleurClaire) {
  // Called from the body, once FClasseTitre is set, because CreerPanelTitre reads it.
  Initialiser(ABoutons, ACaption, std::move(AClasseCadre), ASkinData);
}

// The order matters: title, client panel and button row must exist before anything is laid out,
// and the buttons and frame come last because they size the window.
void TQSCustomBoiteDeDialogue::Initialiser(TQSBDBoutons ABoutons, const QString& ACaption,
                                           TClasseCadre AClasseCadre, TQSbsSkinData* ASkinData) {
  FArrondi.SetRayonCourbure(8);
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetMAJRegion(true);
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(2);
  FArrondi.GetCouleurBordure()->SetCouleurActive(JeuCouleursViolette().CouleurFoncee);
  // A starting size only: both branches at the end refit the window to its frame, or to a client
  // area of 300 by 100 without one.
  resize(424, 211);
  auto* apercu = new TApercuTouches(this);
  // Escape gives the same result as the cancelling button, but goes through Fermer, so that
  // button's own click handler does not run.
  apercu->OnKeyDown = [this](QObject*, int& AKey, Qt::KeyboardModifiers) {
    if (AKey != Qt::Key_Escape) return;
    AKey = 0;
    Fermer(BoutonAnnulation());
  };
  FPanelTitre = CreerPanelTitre();
  FPanelClient = new TQSPanelArrondi(this);
  FPanelClient->SetParentRayonCourbure(false);
  FPanelClient->SetParentCoinsArrondis(false);
  // With no rounded corners on the client panel, MargeClient is 0.
  FPanelClient->SetCoinsArrondis({});
  FPanelClient->setObjectName("_PanelClient");
  SetColor(JeuCouleursViolette().CouleurClaire);
  SetCaption(ACaption);
  // Filled before SetBoutons, which reads these flags to enable each new button. Index 0 means no
  // button and stays false.
  FBoutonsActifs.fill(true);
  FBoutonsActifs[0] = false;
  FPanelBoutons = new QWidget(this);
  FPanelBoutons->setObjectName("_PanelBoutons");
  const int barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  FLargeurAscenseur = barre;
  FHauteurAscenseur = barre;
  if (ASkinData) FQSSkinInformations.SetQSSkinData(ASkinData);
  // The row is measured again when the skin is initialised, since the gap between buttons depends
  // on having one.
  FQSSkinInformations.SetOnInitialiseSkinData([this](TQSbsSkinData*) { PlacerBoutons(); });
  if (!ABoutons.Vide())
    SetBoutons(ABoutons);
  else
    PlacerBoutons();
  if (AClasseCadre)
    SetClassOfCadre(std::move(AClasseCadre));
  else
    AjusterTailleAuCadre();
}

TQSCustomPanelTitre* TQSCustomBoiteDeDialogue::CreerPanelTitre() {
  // A derived look can supply its own title through FClasseTitre; the settings below then apply to
  // it as well.
  TQSCustomPanelTitre* titre = FClasseTitre ? FClasseTitre(this) : new TQSCustomPanelTitre(this);
  // A designed band: no gradient.
  titre->SetDegrade(false);
  QFont police("Arial");
  police.setPointSize(9);
  police.setBold(true);
  titre->setFont(police);
  titre->SetBoutonAide(false);
  titre->SetBoutonFermer(true);
  titre->SetBoutonConfiguration(false);
  titre->SetCouleur(JeuCouleursViolette().CouleurFoncee);
  titre->SetVerticalAlignment(TAlignementVertical::avCentre);
  // The handler is tested at click time, so it can be assigned after the window is built.
  titre->OnAideClick = [this](QObject*) {
    if (OnBoutonAideTitreClick) OnBoutonAideTitreClick(this);
  };
  titre->OnConfigurationClick = [this](QObject*) {
    if (OnBoutonConfigutationTitreClick) OnBoutonConfigutationTitreClick(this);
  };
  titre->OnFermerClick = [this](QObject*) {
    // Recorded before the handler and the close, so the title's close button answers as the
    // cancelling button would. OnBoutonFermerTitreClick is called here, not the button's own
    // handler.
    FBoutonClique = BoutonAnnulation();
    if (OnBoutonFermerTitreClick) OnBoutonFermerTitreClick(this);
    close();
  };
  // A title that grows or shrinks (a caption wrapped or not) moves the client area, which
  // keeps its height: the window takes the difference.
  titre->SurHauteurChange = [this](QObject*, int AAncienne, int ANouvelle) {
    // Skipped while a size setter is at work, as that setter computes the height itself. Otherwise
    // a title going from 24 to 40 makes the window 16 taller and leaves the client height
    // unchanged.
    if (!FReglage) {
      FReglage = true;
      resize(width(), height() + ANouvelle - AAncienne);
      FReglage = false;
    }
    Redimensionner();
  };
  return titre;
}

int TQSCustomBoiteDeDialogue::ResultatModal(TQSBDBouton ABouton) {
  return KResultats[Indice(ABouton)];
}

// SetBoutons uses this text both as caption and as object name, so SetLibelleBouton changes what
// is shown but not the name used to find the button.
QString TQSCustomBoiteDeDialogue::LibelleBouton(TQSBDBouton ABouton) {
  static const std::array<QString, KNombreBoutonsDialogue> libelles = {
      QString(),
      "&Oui",
      "Oui pour tous",
      "&Non",
      "Non pour tous",
      "&Annuler",
      "&Valider",
      QString::fromUtf8("&Réessayer"),
      QString::fromUtf8("Voir les données concernées"),
      QString::fromUtf8("Extraire les données concernées"),
      "&Fermer",
      QString::fromUtf8("&Créer"),
      "&Interrompre",
      "&Exporter",
      "&Envoyer le rapport",
      "Confirmer la suppression"};
  return libelles[Indice(ABouton)];
}

// The kind that closing without a choice stands for: Cancel first, then No to all, then No. A
// Yes/No box closed by Escape thus gives 7, and a box with none of the three gives QSBFermer,
// hence 1, even if it has no such button.
TQSBDBouton TQSCustomBoiteDeDialogue::BoutonAnnulation() const {
  for (TQSBDBouton bouton : {TQSBDBouton::QSBCancel, TQSBDBouton::QSBNoToAll, TQSBDBouton::QSBNo})
    if (FBoutons.Contient(bouton)) return bouton;
  return TQSBDBouton::QSBFermer;
}

// The search starts with the control itself and returns null for a null control or one outside any
// dialog.
TQSCustomBoiteDeDialogue* TQSCustomBoiteDeDialogue::TrouverBoiteDeDialogue(QWidget* AControle) {
  for (QWidget* controle = AControle; controle; controle = controle->parentWidget())
    if (auto* boite = dynamic_cast<TQSCustomBoiteDeDialogue*>(controle)) return boite;
  return nullptr;
}

// Rebuilds the row from nothing, so captions set by SetLibelleBouton return to their defaults.
// Enabled flags and click handlers are kept by kind and survive.
void TQSCustomBoiteDeDialogue::SetBoutons(TQSBDBoutons ABoutons) {
  FBoutons = {};
  FLargeursBoutons.fill(0);
  for (TQSbsSkinButton*& bouton : FBoutonsDialogue) {
    delete bouton;
    bouton = nullptr;
  }
  // Stops at 1 because index 0 stands for no button.
  for (int i = KNombreBoutonsDialogue - 1; i >= 1; --i) {
    const auto kind = static_cast<TQSBDBouton>(i);
    if (!ABoutons.Contient(kind)) continue;
    FBoutons.Inclure(kind);
    auto* bouton = new TQSbsSkinButton(FPanelBoutons);
    bouton->SetCharteGraphique(false);
    bouton->SetCaption(LibelleBouton(kind));
    bouton->setObjectName(LibelleBouton(kind));
    bouton->setEnabled(FBoutonsActifs[i]);
    bouton->OnClick = [this, kind](QObject*) { CliquerBouton(kind); };
    // The width is also stored by kind, because PlacerBoutons adds up the stored widths rather
    // than asking the buttons.
    const int largeur = TQSbsSkinButton::LargeurIdeale(bouton->font(), bouton->Caption());
    bouton->resize(largeur, bouton->height());
    FLargeursBoutons[i] = largeur;
    FBoutonsDialogue[i] = bouton;
    bouton->show();
  }
  // The tab order follows the kinds' order.
  QWidget* precedent = nullptr;
  // The buttons were created from the last kind down, and Qt's default tab order is the order of
  // creation, so the chain is linked again here.
  for (TQSbsSkinButton* bouton : FBoutonsDialogue) {
    if (!bouton) continue;
    if (precedent) setTabOrder(precedent, bouton);
    precedent = bouton;
  }
  PlacerBoutons();
}

TQSbsSkinButton* TQSCustomBoiteDeDialogue::BoutonDialogue(TQSBDBouton ABouton) const {
  return FBoutonsDialogue[Indice(ABouton)];
}

// Has no effect for a button not in the row, so it must follow SetBoutons. A longer caption widens
// the button, which can raise the window's minimum width.
void TQSCustomBoiteDeDialogue::SetLibelleBouton(TQSBDBouton ABouton, const QString& ALibelle) {
  TQSbsSkinButton* bouton = BoutonDialogue(ABouton);
  if (!bouton) return;
  bouton->SetCaption(ALibelle);
  const int largeur = TQSbsSkinButton::LargeurIdeale(bouton->font(), ALibelle);
  bouton->resize(largeur, bouton->height());
  FLargeursBoutons[Indice(ABouton)] = largeur;
  PlacerBoutons();
  Redimensionner();
}

bool TQSCustomBoiteDeDialogue::GetBoutonActif(TQSBDBouton ABouton) const {
  return FBoutonsActifs[Indice(ABouton)];
}

// The flag is kept even when the button does not exist yet; SetBoutons applies it on creation.
// QSBAucun is refused so that index 0 stays false.
void TQSCustomBoiteDeDialogue::SetBoutonActif(TQSBDBouton ABouton, bool AValeur) {
  if (ABouton == TQSBDBouton::QSBAucun) return;
  FBoutonsActifs[Indice(ABouton)] = AValeur;
  for (int i = 1; i < KNombreBoutonsDialogue; ++i)
    if (FBoutonsDialogue[i]) FBoutonsDialogue[i]->setEnabled(FBoutonsActifs[i]);
  update();
}

TNotifyEvent TQSCustomBoiteDeDialogue::GetOnBoutonClick(TQSBDBouton ABouton) const {
  return FOnBoutonClick[Indice(ABouton)];
}

// Handlers are stored by kind, so one can be set before its button exists.
void TQSCustomBoiteDeDialogue::SetOnBoutonClick(TQSBDBouton ABouton, TNotifyEvent AEvenement) {
  if (ABouton != TQSBDBouton::QSBAucun) FOnBoutonClick[Indice(ABouton)] = std::move(AEvenement);
}

TQSFlatBoutonImage* TQSCustomBoiteDeDialogue::GetBoutonPersoTitre(const std::string& ANom) const {
  return FPanelTitre->GetBoutonPerso(ANom);
}

TQSFlatBoutonImage* TQSCustomBoiteDeDialogue::AjouterBoutonPersoTitre(int APosition,
                                                                      const std::string& ANom) {
  return FPanelTitre->AjouterBoutonPerso(APosition, ANom);
}

void TQSCustomBoiteDeDialogue::SupprimerBoutonPersoTitre(const std::string& ANom) {
  FPanelTitre->SupprimerBoutonPerso(ANom);
}

// Replaces the frame: the old one is deleted first, and an empty factory leaves the window without
// a frame.
void TQSCustomBoiteDeDialogue::SetClassOfCadre(TClasseCadre AClasseCadre) {
  delete FCadre;
  FCadre = nullptr;
  FClasseCadre = std::move(AClasseCadre);
  if (!FClasseCadre) {
    resize(300, 100);
    AjusterTailleAuCadre();
    return;
  }
  FCadre = FClasseCadre(FPanelClient);
  // Makes the client panel the parent whatever the factory did with its argument; the panel then
  // deletes the frame with itself.
  FCadre->setParent(FPanelClient);
  AjusterTailleAuCadre();
  // Qt leaves a child added to a visible parent hidden until it is shown.
  FCadre->show();
}

void TQSCustomBoiteDeDialogue::AjusterTailleAuCadre() {
  // Read first: sizing the window fits the frame to it.
  const QSize taille = FCadre ? FCadre->size() : QSize(300, 100);
  // Width goes first: it may change how the caption wraps and so the title's height, which
  // SetClientHeight then adds in.
  SetClientWidth(taille.width());
  SetClientHeight(taille.height());
}

void TQSCustomBoiteDeDialogue::DonnerFocusBouton(TQSBDBouton ABouton) {
  if (TQSbsSkinButton* bouton = FBoutonsDialogue[Indice(ABouton)])
    bouton->setFocus();
  else
    FPanelBoutons->setFocus();
}

int TQSCustomBoiteDeDialogue::HauteurRangee() const {
  return FBoutons.Vide() ? 0 : KHauteurRangee;
}

QRect TQSCustomBoiteDeDialogue::ClientReel() const {
  return rect().adjusted(FBorderWidth, FBorderWidth, -FBorderWidth, -FBorderWidth);
}

// The client panel's border counts only when the panel has rounded corners.
int TQSCustomBoiteDeDialogue::MargeClient() const {
  return FPanelClient->GetCoinsArrondis().Vide() ? 0 : FPanelClient->BorderWidth();
}

int TQSCustomBoiteDeDialogue::ClientHeight() const {
  const int rangee = FBoutons.Vide() ? 0 : HauteurRangee() + KEcartTitre;
  return ClientReel().height() - FPanelTitre->height() - KEcartTitre - rangee - 2 * MargeClient();
}

// The inverse of ClientHeight. With a border of 2, a title of 24, buttons and no client margin, a
// client height of 100 gives 100 + 24 + 4 + 34 + 4 = 166.
void TQSCustomBoiteDeDialogue::SetClientHeight(int AValeur) {
  const int rangee = FBoutons.Vide() ? 0 : HauteurRangee() + KEcartTitre;
  // Keeps the resize event from laying out the parts; the one explicit call below does it once the
  // size is final.
  FReglage = true;
  resize(width(), AValeur + FPanelTitre->height() + KEcartTitre + rangee + 2 * MargeClient() +
                      2 * FBorderWidth);
  FReglage = false;
  Redimensionner();
}

int TQSCustomBoiteDeDialogue::ClientWidth() const {
  return ClientReel().width() - 2 * MargeClient();
}

void TQSCustomBoiteDeDialogue::SetClientWidth(int AValeur) {
  FReglage = true;
  // Never narrower than the minimum set by PlacerBoutons, so a small frame cannot cut off the
  // button row.
  resize(std::max(AValeur + 2 * MargeClient() + 2 * FBorderWidth, minimumWidth()), height());
  FReglage = false;
  Redimensionner();
}

QString TQSCustomBoiteDeDialogue::Caption() const {
  return FPanelTitre->Caption();
}

void TQSCustomBoiteDeDialogue::SetCaption(const QString& ACaption) {
  FPanelTitre->SetCaption(ACaption);
  setWindowTitle(ACaption);
}

void TQSCustomBoiteDeDialogue::SetColor(TColor AValeur) {
  FColor = AValeur;
  update();
}

// Measures the row and refits the window; the buttons themselves are moved later, by
// Redimensionner. Example without a skin: widths 75 and 60 give 1 + 77 + 62 = 140, so a minimum
// width of 156; with a skin, 136 and 152.
void TQSCustomBoiteDeDialogue::PlacerBoutons() {
  FLargeurRangee = 0;
  if (!FBoutons.Vide()) {
    // Without a skin each button counts two pixels more; a skin may come after the buttons.
    const int ecart = FQSSkinInformations.GetQSSkinData() ? 0 : 2;
    FLargeurRangee = 1;
    for (int i = 1; i < KNombreBoutonsDialogue; ++i)
      if (FBoutonsDialogue[i]) FLargeurRangee += FLargeursBoutons[i] + ecart;
  }
  // Set before the refit below, because SetClientWidth reads this minimum.
  setMinimumWidth(FBoutons.Vide() ? 0 : FLargeurRangee + 16);
  AjusterTailleAuCadre();
}

void TQSCustomBoiteDeDialogue::Redimensionner() {
  // Does nothing during a guarded size change or before the three panels exist, as when the
  // constructor sets its first size.
  if (FReglage || !FPanelTitre || !FPanelClient || !FPanelBoutons) return;
  FArrondi.SetMAJRegion(true);
  const QRect client = ClientReel();
  // ClientHeight leaves out the client margins, but the panel itself includes them, so they are
  // added back.
  const int hauteur = ClientHeight() + 2 * MargeClient();
  FPanelTitre->setGeometry(client.left(), client.top(), client.width(), FPanelTitre->height());
  FPanelClient->setGeometry(client.left(), client.top() + FPanelTitre->height() + KEcartTitre,
                            client.width(), std::max(0, hauteur));
  if (FCadre) FCadre->setGeometry(FPanelClient->contentsRect());
  FPanelBoutons->setVisible(!FBoutons.Vide());
  FPanelBoutons->setGeometry(client.left(), height() - HauteurRangee() - 12, client.width(),
                             HauteurRangee());
  // Placed from the right end of the row, which follows the window's width.
  const bool sansSkin = !FQSSkinInformations.GetQSSkinData();
  // Going from the last kind leftwards makes the row read in the order of the kinds. In a row of
  // 300 without a skin, No at 60 wide lands at 240 and Yes at 75 wide at 163.
  int position = FPanelBoutons->width();
  for (int i = KNombreBoutonsDialogue - 1; i >= 1; --i) {
    TQSbsSkinButton* bouton = FBoutonsDialogue[i];
    if (!bouton) continue;
    bouton->move(position - bouton->width(), 0);
    position = bouton->x() - (sansSkin ? 2 : 0);
  }
  update();
}

// AClient is measured from the corner inside the border, as mousePressEvent passes it. A window
// that cannot be resized answers zfClient everywhere, which the caller treats as a drag.
TZoneFormeArrondie TQSCustomBoiteDeDialogue::ZoneSous(QPoint AClient) const {
  if (!FResizeable) return TZoneFormeArrondie::zfClient;
  const QRect client = ClientReel();
  const int droite = client.width() + 2 * FBorderWidth;
  const int bas = client.height() + 2 * FBorderWidth;
  const QRect poignee(droite - FLargeurAscenseur, bas - FHauteurAscenseur, FLargeurAscenseur,
                      FHauteurAscenseur);
  return ZoneRedimensionnement(AClient, poignee, !FPanelTitre->isHidden(), FPanelTitre->height(),
                               size(), TZoneFormeArrondie::zfClient);
}

// The kind is recorded first, then the handler runs while the window is still open, and the close
// follows whatever the handler did.
void TQSCustomBoiteDeDialogue::CliquerBouton(TQSBDBouton ABouton) {
  FBoutonClique = ABouton;
  if (FBoutons.Contient(ABouton) && FOnBoutonClick[Indice(ABouton)])
    FOnBoutonClick[Indice(ABouton)](this);
  close();
}

// Closes with the given answer without running that button's click handler.
void TQSCustomBoiteDeDialogue::Fermer(TQSBDBouton ABouton) {
  FBoutonClique = ABouton;
  close();
}

int TQSCustomBoiteDeDialogue::ShowModal() {
  // Cleared so that an earlier answer cannot leak into this run: a close that names no button
  // gives 0.
  FBoutonClique = TQSBDBouton::QSBAucun;
  setWindowModality(Qt::ApplicationModal);
  // A box that nobody placed opens over the window it answers, not at the screen's corner.
  QWidget* fenetre = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
  // Qt sets WA_Moved once a window has been moved, so a position chosen by the caller is
  // respected.
  if (!testAttribute(Qt::WA_Moved) && fenetre != nullptr && fenetre != this)
    move(fenetre->frameGeometry().center() - QPoint(width() / 2, height() / 2));
  QEventLoop boucle;
  // Refers to the local loop, so it must be emptied before this function returns; closeEvent tests
  // it before calling.
  FFinModale = [&boucle] { boucle.quit(); };
  show();
  // If the window was already closed while being shown, the quit came before the loop began and
  // exec would wait for ever.
  if (isVisible()) boucle.exec();
  FFinModale = nullptr;
  return ResultatModal(FBoutonClique);
}

// The argument has no effect here: the call blocks until the box closes.
int TQSCustomBoiteDeDialogue::Afficher(bool) {
  return ShowModal();
}

void TQSCustomBoiteDeDialogue::closeEvent(QCloseEvent* AEvenement) {
  QWidget::closeEvent(AEvenement);
  // Only an accepted close ends the loop; a refused one leaves ShowModal waiting with the window
  // open.
  if (AEvenement->isAccepted() && FFinModale) FFinModale();
}

void TQSCustomBoiteDeDialogue::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  // The background goes first, so that the rounded border is drawn over it.
  peintre.fillRect(rect(), QCouleur(FColor));
  FArrondi.AppliquerArrondis(true, peintre, FRegion, rect(), true);
}

void TQSCustomBoiteDeDialogue::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  Redimensionner();
}

void TQSCustomBoiteDeDialogue::mousePressEvent(QMouseEvent* AEvenement) {
  if (AEvenement->button() != Qt::LeftButton) return QWidget::mousePressEvent(AEvenement);
  // Shifts the point to the origin inside the border that ZoneSous expects.
  const QPoint client = AEvenement->position().toPoint() - ClientReel().topLeft();
  const TZoneFormeArrondie zone = ZoneSous(client);
  // Anywhere but on a control or an edge, the window drags.
  DeplacerSelonZone(this,
                    zone == TZoneFormeArrondie::zfClient ? TZoneFormeArrondie::zfTitre : zone);
}

}  // namespace calvane
