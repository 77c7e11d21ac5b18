/*
 * Draws a vertical tab strip in which the current tab grows to show links to its visible
 * sub-pages. Activating a tab hides the old links, announces the page, then builds new links and
 * places them under the tab's text. Clicking a link activates its sub-page and only moves the
 * underline. RectTexte is the common measure for a tab's height, its text and the position of its
 * links, so a change there affects all three.
 */
#include "admin/fenetre/MoteurAffichageAS.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "admin/serveurs/GestionServeurAdministre.h"
#include "ui/controls/QSFlatBoutonImage.h"

namespace calvane {

// ----- TOngletAS -----

TOngletAS::TOngletAS(std::string AID, TGestionServeurAdministre* AGestion, bool AAvecSousPages)
    : TAffichageAS(std::move(AID), AGestion) {
  // The tests short-circuit: when AParam is false or there is no server the answer is yes without
  // a password; otherwise the authentication's result is the answer.
  SurDemandeActivation = [this](TObjetAffichage&, bool AParam, bool& AAccepter) {
    // Asked by the user: the password while the server's interface is locked.
    AAccepter = !AParam || Gestion == nullptr || Gestion->AuthentifierSuperUtilisateur();
  };
  if (AAvecSousPages) {
    CreerSousCollection();
  }
}

// Takes one picture holding three states of equal width: 96 by 32 gives three images of 32 by 32.
// A null picture removes all three.
void TOngletAS::DefinirImages(const TImage32* AGraphic) {
  if (AGraphic == nullptr) {
    for (auto& image : FImages) image.reset();
    return;
  }
  TGestionPngImage gestion;
  const int largeur = AGraphic->Largeur() / 3;
  const int hauteur = AGraphic->Hauteur();
  for (int etat = 0; etat < 3; ++etat) {
    if (!FImages[etat]) {
      FImages[etat] = gestion.InstancierGraphicEtat(largeur, hauteur, true, clFuchsia);
    }
    gestion.CopierGraphicEtatDepuisGraphicComplet(*FImages[etat], *AGraphic, largeur, hauteur,
                                                  etat);
  }
}

// ----- TGraphicOngletAS -----

QRect TGraphicOngletAS::RectTexte(int32_t ATypeTexte) const {
  // The normal image sets the text's left edge whatever state is painted, so the text does not
  // shift. An image 32 wide, drawn at 5, puts the text at 42; without an image it starts at 10.
  const auto& image = Onglet().ImageNormale();
  const QRect zone((image ? image->width() : 0) + 10, 5, 0, 0);
  // The corners are inclusive: a tab 200 wide with text at 42 ends at 194, which leaves 153 pixels
  // for wrapping. The bottom at 499 only leaves room for the wrapped lines to be measured.
  const QRect limite(QPoint(zone.left(), 5), QPoint(width() - 5 - 1, 500 - 1));
  const QString texte = QString::fromStdString(
      ATypeTexte == 1 && !Objet().LibelleCourt.empty() ? Objet().LibelleCourt : Objet().Libelle);
  const QRect mesure =
      QFontMetrics(PoliceChoisie().Police)
          .boundingRect(limite, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texte);
  return {limite.left(), limite.top(), mesure.width(), mesure.height()};
}

void TGraphicOngletAS::DessinerTexte(QPainter& ACanvas) {
  ACanvas.setFont(PoliceChoisie().Police);
  ACanvas.setPen(CouleurAffichee(PoliceChoisie().Couleur));
  const QRect zone = RectTexte(Strip().TypeTexte());
  // Uses the full available width, not the measured one: 200 - 5 - 42 is the same 153 that
  // RectTexte wraps at. Different widths could break lines differently and overflow the measured
  // height.
  ACanvas.drawText(QRect(zone.left(), zone.top(), width() - 5 - zone.left(), zone.height()),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Texte());
}

TColor TGraphicOngletAS::CouleurSurvol() const {
  return Strip().CouleurSurvolOnglet;
}

// The result is a height, as the strip is vertical. Text 40 high beside an image of 32 gives h =
// 40: 115 for the current tab with three visible links, 50 for another tab. The 20 per link must
// match the step in PlacerLiens.
int32_t TGraphicOngletAS::LargeurPourTexte(int32_t ATypeTexte) const {
  const auto& image = Onglet().ImageNormale();
  const int32_t h = std::max(image ? image->height() : 0, RectTexte(ATypeTexte).height());
  const TCollectionAffichage* sous = Objet().SousCollection();
  const int32_t visibles = sous != nullptr ? sous->NombreVisibles() : 0;
  // Without links to show the current tab is no taller than the others.
  if (Objet().EstCourant() && isEnabled() && visibles > 0) {
    return h + visibles * 20 + 15;
  }
  return h + 10;
}

// The image goes on after the base painting so that it stays on top. Being disabled wins over
// being current or hovered, and a state without an image draws none.
void TGraphicOngletAS::paintEvent(QPaintEvent* AEvenement) {
  TGraphicTab::paintEvent(AEvenement);
  const std::optional<QImage>* image = &Onglet().ImageNormale();
  if (!isEnabled() || !Strip().isEnabled()) {
    image = &Onglet().ImageInactive();
  } else if (Objet().EstCourant() || Survole()) {
    image = &Onglet().ImageActive();
  }
  if (*image) {
    QPainter canvas(this);
    canvas.drawImage(5, 5, **image);
  }
}

// ----- TLabelAS -----

TLabelAS::TLabelAS(TQSControleCollectionAffichageAS& AStrip, TAffichageAS& APage)
    : QLabel(&AStrip), FStrip(AStrip), FPage(APage) {
  setText(QString::fromStdString(APage.Libelle));
  setToolTip(QString::fromStdString(APage.Description));
  setAttribute(Qt::WA_TranslucentBackground);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  setPalette(palette);
  Souligner(APage.EstCourant());
  adjustSize();
  // Stays hidden until PlacerLiens has given it a position.
  hide();
}

void TLabelAS::Souligner(bool ASouligne) {
  QFont police = font();
  police.setUnderline(ASouligne);
  setFont(police);
}

void TLabelAS::mouseReleaseEvent(QMouseEvent* AEvenement) {
  // Releasing the button outside the label cancels the click.
  if (AEvenement->button() == Qt::LeftButton && rect().contains(AEvenement->position().toPoint())) {
    FStrip.CliquerLien(*this);
  }
}

// The current page's link is underlined permanently, so entering and leaving change only the other
// links.
void TLabelAS::enterEvent(QEnterEvent*) {
  if (!FPage.EstCourant()) Souligner(true);
}

void TLabelAS::leaveEvent(QEvent*) {
  if (!FPage.EstCourant()) Souligner(false);
}

// ----- TQSControleCollectionAffichageAS -----

TQSControleCollectionAffichageAS::TQSControleCollectionAffichageAS(QWidget* AParent)
    : TQSControleCollectionAffichage(AParent) {
  // Makes the strip create its tabs as TGraphicOngletAS; the static_cast in SignalerActivation
  // depends on it.
  ClasseOnglet = [](TQSControleCollectionAffichage& AStrip, TObjetAffichage& AObjet) {
    return std::make_unique<TGraphicOngletAS>(AStrip, AObjet);
  };
  Orientation = OGT_Vertical;
  CouleursParObjet = false;
  // A gap of 5 pixels between the tabs.
  Chevauchement = -5;
}

TQSControleCollectionAffichageAS::~TQSControleCollectionAffichageAS() {
  ViderLiens();
}

// The links are also Qt children of the strip. Deleting one detaches it from its parent, so it is
// not deleted twice, and clearing the list leaves no dangling pointers.
void TQSControleCollectionAffichageAS::ViderLiens() {
  for (TLabelAS* lien : FLiens) delete lien;
  FLiens.clear();
}

void TQSControleCollectionAffichageAS::ViderOnglets() {
  ViderLiens();
  TQSControleCollectionAffichage::ViderOnglets();
}

void TQSControleCollectionAffichageAS::OrdonnerOnglets() {
  TQSControleCollectionAffichage::OrdonnerOnglets();
  // Links are siblings of the tabs, not their children, so they must be raised again after the
  // tabs are ordered or a tab could cover them.
  for (TLabelAS* lien : FLiens) lien->raise();
}

void TQSControleCollectionAffichageAS::SignalerActivation(TGraphicTab& AOnglet, bool AParam) {
  TQSControleCollectionAffichage::SignalerActivation(AOnglet, AParam);
  for (TLabelAS* lien : FLiens) lien->hide();
  update();
  // For a tab with visible sub-pages, the handler receives the current sub-page instead of the
  // tab's own page.
  TObjetAffichage* page = &AOnglet.Objet();
  const TCollectionAffichage* sous = page->SousCollection();
  if (sous != nullptr && sous->NombreVisibles() > 0) {
    page = sous->ObjetAffichageCourant();
  }
  if (SurChangementPage) {
    SurChangementPage(this, page);
  }
  auto& onglet = static_cast<TGraphicOngletAS&>(AOnglet);
  // Done after the handler, so sub-pages it has shown or hidden are taken into account.
  CreerLiens(onglet);
  PlacerLiens(onglet);
}

void TQSControleCollectionAffichageAS::CreerLiens(TGraphicOngletAS& AOnglet) {
  ViderLiens();
  const TCollectionAffichage* sous = AOnglet.Objet().SousCollection();
  if (sous == nullptr) {
    return;
  }
  for (int32_t i = 0; i < sous->Nombre(); ++i) {
    // Items that are not TAffichageAS give null here and get no link, like hidden pages.
    auto* page = dynamic_cast<TAffichageAS*>(sous->GetItemFromIndex(i));
    if (page != nullptr && page->Visible()) {
      FLiens.push_back(new TLabelAS(*this, *page));
    }
  }
}

void TQSControleCollectionAffichageAS::PlacerLiens(TGraphicOngletAS& AOnglet) {
  if (BlocageActivation || !isEnabled() || !AOnglet.isEnabled()) {
    return;
  }
  // Blocks a nested call while the links are being shown. It must be reset on each way out, or
  // links would never be placed again.
  BlocageActivation = true;
  const QRect texte = AOnglet.RectTexte(TypeTexte());
  // With text at 5 and 40 high in a tab at y = 0, bottom() is 44 and the links start at 55, 75 and
  // 95; the third slot ends at 115, the height LargeurPourTexte gives.
  int32_t y = AOnglet.y() + texte.bottom() + 1 + 10;
  for (TLabelAS* lien : FLiens) {
    lien->move(AOnglet.x() + texte.left(), y);
    y += 20;
    lien->raise();
    lien->show();
    lien->setEnabled(AOnglet.isEnabled());
    lien->update();
  }
  update();
  BlocageActivation = false;
}

// A refused activation changes nothing. Otherwise the links are kept and each is underlined
// afresh, which clears the former current page's line and any left by hovering.
void TQSControleCollectionAffichageAS::CliquerLien(TLabelAS& ALien) {
  TAffichageAS& page = ALien.Page();
  if (!page.Activer(false, true)) {
    return;
  }
  if (SurChangementPage) {
    SurChangementPage(this, &page);
  }
  for (TLabelAS* lien : FLiens) lien->Souligner(lien->Page().EstCourant());
}

}  // namespace calvane
