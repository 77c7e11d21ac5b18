#include "ui/controls/QSbsSkinTabs.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTab>
#include <cmath>

#include "shared/images/JeuxCouleurs.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"

namespace calvane {
namespace {
constexpr TColor KBoutonFace = 0xF0F0F0;
constexpr int KMargeTexte = 16;
}  // namespace

TQSbsSkinTabSheet::TQSbsSkinTabSheet(TQSbsSkinPageControl* APageControl, const QString& ACaption)
    : QWidget(APageControl), FPageControl(APageControl), FCaption(ACaption) {
  SetBorderWidth(5);
  hide();
}

void TQSbsSkinTabSheet::SetBorderWidth(int AValeur) {
  TQSCustomArrondi& arrondi = FPageControl->Arrondi();
  FBorderWidth = std::max(static_cast<int>(arrondi.GetLargeurBordure()) +
                              static_cast<int>(std::nearbyint(arrondi.GetRayonCourbure() * 0.3)),
                          AValeur);
  setContentsMargins(FBorderWidth, FBorderWidth, FBorderWidth, FBorderWidth);
}

void TQSbsSkinTabSheet::paintEvent(QPaintEvent*) {
  if (width() < 1 || height() < 1) return;
  QPainter(this).fillRect(
      rect(), QCouleur(FPageControl->GetQSSkinData() ? FPageControl->CouleurFond() : KBoutonFace));
}

void TQSbsSkinTabSheet::changeEvent(QEvent* AEvenement) {
  QWidget::changeEvent(AEvenement);
  // The tab's text follows the sheet's state.
  if (AEvenement->type() == QEvent::EnabledChange) FPageControl->update();
}

TFlechesOnglets::TFlechesOnglets(QWidget* AParent) : QWidget(AParent) {}

void TFlechesOnglets::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  peintre.fillRect(rect(), palette().color(QPalette::Button));
  peintre.setPen(palette().color(QPalette::ButtonText));
  const int milieu = width() / 2;
  peintre.drawText(QRect(0, 0, milieu, height()), Qt::AlignCenter, "<");
  peintre.drawText(QRect(milieu, 0, width() - milieu, height()), Qt::AlignCenter, ">");
}

void TFlechesOnglets::mousePressEvent(QMouseEvent* AEvenement) {
  const int avant = Position;
  Position = std::clamp(Position + (AEvenement->position().x() < width() / 2 ? -1 : 1), 0, Maximum);
  if (Position != avant && OnChange) OnChange(Position);
}

TQSbsSkinPageControl::TQSbsSkinPageControl(QWidget* AParent)
    : QWidget(AParent),
      FSkin(this),
      FArrondi(this),
      FCouleurFond(KBoutonFace),
      FCouleurOnglet(KBoutonFace),
      FCouleurTexteInactifActif(JeuCouleursSouris().CouleurMoyen1),
      FCouleurTexteInactif(JeuCouleursSouris().CouleurFoncee) {
  FSkin.SetOnInitialiseSkinData([this](TQSbsSkinData* ASkin) { AppliquerSkin(ASkin); });
  FArrondi.SetRayonCourbure(2);
  FArrondi.SetCoinsArrondis({TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akHautDroit,
                             TCoinsArrondisKind::akBasDroit});
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(2);
  FArrondi.SetMAJRegion(true);
  setMouseTracking(true);
  QFont police("Arial");
  police.setPointSize(8);
  setFont(police);
}

TQSbsSkinTabSheet* TQSbsSkinPageControl::AjouterPage(const QString& ACaption) {
  auto* page = new TQSbsSkinTabSheet(this, ACaption);
  FPages.push_back(page);
  if (FSelection < 0) SetActivePageIndex(0);
  Disposer();
  return page;
}

std::vector<TQSbsSkinTabSheet*> TQSbsSkinPageControl::OngletsVisibles() const {
  std::vector<TQSbsSkinTabSheet*> visibles;
  for (TQSbsSkinTabSheet* page : FPages)
    if (page->TabVisible) visibles.push_back(page);
  return visibles;
}

int TQSbsSkinPageControl::NombreOnglets() const {
  return static_cast<int>(OngletsVisibles().size());
}

QRect TQSbsSkinPageControl::RectOnglet(int AIndex) const {
  const auto visibles = OngletsVisibles();
  if (AIndex < 0 || AIndex >= static_cast<int>(visibles.size())) return {};
  QFont gras = font();
  gras.setBold(true);
  const QFontMetrics mesure(gras);
  int x = 0;
  for (int i = FPremier; i < AIndex; ++i)
    x += mesure.horizontalAdvance(visibles[i]->Caption()) + KMargeTexte;
  if (AIndex < FPremier) return {};
  return {x, 0, mesure.horizontalAdvance(visibles[AIndex]->Caption()) + KMargeTexte, FTabHeight};
}

void TQSbsSkinPageControl::SetActivePageIndex(int AIndex) {
  const auto visibles = OngletsVisibles();
  if (AIndex < 0 || AIndex >= static_cast<int>(visibles.size())) return;
  FSelection = AIndex;
  for (TQSbsSkinTabSheet* page : FPages) page->setVisible(page == visibles[AIndex]);
  FSurvole = -1;
  update();
}

void TQSbsSkinPageControl::AppliquerSkin(TQSbsSkinData* ASkinData) {
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  FCouleurFond = jeu.CouleurLight;
  FCouleurBordure = jeu.CouleurFoncee;
  FCouleurOnglet = jeu.CouleurMoyen1;
  FCouleurTexteInactifActif = jeu.CouleurMoyen1;
  FCouleurTexteInactif = jeu.CouleurFoncee;
  if (FFleches) {
    QPalette palette = FFleches->palette();
    palette.setColor(QPalette::Button, QCouleur(FCouleurFond));
    FFleches->setPalette(palette);
  }
  FArrondi.GetCouleurBordure()->SetCouleurActive(FCouleurBordure);
  FArrondi.GetCouleurBordure()->SetCouleurInactive(FCouleurBordure);
  update();
}

void TQSbsSkinPageControl::Disposer() {
  // Inside the page frame.
  const int cadre = static_cast<int>(FArrondi.GetLargeurBordure());
  const QRect pages = QRect(0, FTabHeight, width(), std::max(0, height() - FTabHeight))
                          .adjusted(cadre, cadre, -cadre, -cadre);
  for (TQSbsSkinTabSheet* page : FPages) page->setGeometry(pages);
  MettreAJourFleches();
}

void TQSbsSkinPageControl::MettreAJourFleches() {
  const auto visibles = OngletsVisibles();
  QFont gras = font();
  gras.setBold(true);
  const QFontMetrics mesure(gras);
  int x = 0, horsPlace = 0;
  for (TQSbsSkinTabSheet* page : visibles) {
    x += mesure.horizontalAdvance(page->Caption()) + KMargeTexte;
    if (x > width()) ++horsPlace;
  }
  if (horsPlace == 0 && FFleches) {
    delete FFleches;
    FFleches = nullptr;
    FPremier = 0;
  } else if (horsPlace > 0 && !FFleches) {
    FFleches = new TFlechesOnglets(this);
    FFleches->OnChange = [this](int APosition) {
      FPremier = APosition;
      update();
    };
    FFleches->show();
  }
  if (!FFleches) return;
  FFleches->Maximum = horsPlace;
  FFleches->Position = std::min(FFleches->Position, horsPlace);
  FFleches->setGeometry(width() - 2 * FTabHeight - 2, 0, 2 * FTabHeight + 2, FTabHeight);
  FFleches->raise();
}

void TQSbsSkinPageControl::resizeEvent(QResizeEvent* AEvenement) {
  FArrondi.SetMAJRegion(true);
  QWidget::resizeEvent(AEvenement);
  Disposer();
}

void TQSbsSkinPageControl::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) return;
  FSkin.InitSiNecessaire();
  QPainter peintre(this);
  const QRect affichage(0, FTabHeight, width(), height() - FTabHeight);
  peintre.fillRect(affichage, QCouleur(FCouleurFond));
  FArrondi.AppliquerArrondis(false, peintre, FRegion, affichage, false);
  PeindreOnglets(peintre);
}

void TQSbsSkinPageControl::PeindreOnglets(QPainter& ACanvas) {
  const int nombre = NombreOnglets();
  if (nombre == 0) return;
  ACanvas.fillRect(QRect(0, 0, width(), FTabHeight),
                   QCouleur(FSkin.GetQSSkinData() ? FCouleurFond : KBoutonFace));
  for (int i = FPremier; i < nombre; ++i)
    PeindreOnglet(i, RectOnglet(i), ACanvas, i == FSurvole, i == FSelection);
  // The selected tab over its neighbours.
  if (FSelection >= FPremier && FSelection < nombre)
    PeindreOnglet(FSelection, RectOnglet(FSelection), ACanvas, false, true);
}

void TQSbsSkinPageControl::PeindreOnglet(int ANumero, const QRect& ARect, QPainter& ACanvas,
                                         bool ASurvole, bool ASelection) {
  const auto visibles = OngletsVisibles();
  if (ANumero >= static_cast<int>(visibles.size()) || ARect.width() <= 0 || ARect.height() <= 0)
    return;
  TQSbsSkinTabSheet* page = visibles[ANumero];
  if (!QSMode) {
    // The style's own tab.
    QStyleOptionTab option;
    option.initFrom(this);
    option.rect = ARect;
    option.text = page->Caption();
    option.shape = QTabBar::RoundedNorth;
    if (ASelection) option.state |= QStyle::State_Selected;
    if (ASurvole) option.state |= QStyle::State_MouseOver;
    style()->drawControl(QStyle::CE_TabBarTab, &option, &ACanvas, this);
    return;
  }
  const bool avecSkin = FSkin.GetQSSkinData() != nullptr;
  ACanvas.save();
  ACanvas.fillRect(ARect, QCouleur(avecSkin ? FCouleurFond : KBoutonFace));
  const QRect forme(ARect.left(), ARect.top(), ARect.width() - QSRayonCourbure, ARect.height());
  const bool focus = hasFocus();
  TColor fond;
  if (ASurvole && !ASelection)
    fond = avecSkin ? FCouleurOnglet : 0xB6BDD2;
  else if (ASelection)
    fond = avecSkin ? FCouleurBordure : (focus ? 0x8593B5 : 0xB6BDD2);
  else
    fond = avecSkin ? FCouleurOnglet : KBoutonFace;
  ACanvas.fillRect(forme, QCouleur(fond));
  if (ASelection && focus)
    DessinerCadrePointille(ACanvas, forme.adjusted(2, 2, 0, -2), Qt::black, false);
  QFont police = font();
  QColor couleur = Qt::black;
  const bool actif = isEnabled() && page->isEnabled();
  if (!actif) {
    couleur = QCouleur(ASelection ? FCouleurTexteInactifActif : FCouleurTexteInactif);
  } else {
    police.setBold(ASelection || ASurvole);
  }
  ACanvas.setFont(police);
  ACanvas.setPen(couleur);
  ACanvas.drawText(forme, Qt::AlignCenter | Qt::TextSingleLine, page->Caption());
  ACanvas.restore();
}

void TQSbsSkinPageControl::mouseMoveEvent(QMouseEvent* AEvenement) {
  int survole = -1;
  for (int i = FPremier; i < NombreOnglets(); ++i)
    if (RectOnglet(i).contains(AEvenement->position().toPoint())) survole = i;
  if (survole != FSurvole) {
    FSurvole = survole;
    update();
  }
}

void TQSbsSkinPageControl::mousePressEvent(QMouseEvent* AEvenement) {
  for (int i = FPremier; i < NombreOnglets(); ++i)
    if (RectOnglet(i).contains(AEvenement->position().toPoint())) {
      SetActivePageIndex(i);
      return;
    }
}

void TQSbsSkinPageControl::leaveEvent(QEvent*) {
  FSurvole = -1;
  update();
}

}  // namespace calvane
