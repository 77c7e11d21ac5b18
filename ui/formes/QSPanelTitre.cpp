#include "ui/formes/QSPanelTitre.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "shared/images/JeuxCouleurs.h"
#include "ui/controls/QSFlatBoutonImage.h"
#include "ui/skin/ConversionQt.h"

namespace calvane {
namespace {

constexpr int KTailleBouton = 18;
constexpr int KPasBouton = 26;
constexpr int KHauteurMin = 22;

}  // namespace

TQSCustomPanelTitre::TQSCustomPanelTitre(QWidget* AParent, const TModuleRessources* AModule)
    : TQSPanelArrondi(AParent),
      FModule(AModule),
      FLibelle(new QLabel(this)),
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
}

TQSCustomPanelTitre::~TQSCustomPanelTitre() {
  // The layout must not run while the children go.
  FAjustement = true;
}

QString TQSCustomPanelTitre::Caption() const {
  return FLibelle->text();
}

void TQSCustomPanelTitre::SetCaption(const QString& ACaption) {
  FLibelle->setText(ACaption);
  AjusterPositions();
}

void TQSCustomPanelTitre::SetCouleur(TColor ACouleur) {
  FCouleur = ACouleur;
  update();
}

TQSFlatBoutonImage* TQSCustomPanelTitre::CreerBouton(const std::string& AImage, bool APng,
                                                     TNotifyEvent* AEvenement) {
  auto* bouton = new TQSFlatBoutonImage(this);
  bouton->SetTransparent(true);
  bouton->resize(KTailleBouton, KTailleBouton);
  if (FModule && !AImage.empty()) {
    if (APng)
      bouton->ChargerImagePng(*FModule, AImage);
    else
      bouton->ChargerImageBitmap(*FModule, AImage);
  }
  if (AEvenement)
    bouton->OnClick = [this, AEvenement](QObject*) {
      if (*AEvenement) (*AEvenement)(this);
    };
  bouton->show();
  return bouton;
}

void TQSCustomPanelTitre::BasculerBouton(TQSFlatBoutonImage*& ABouton, bool AValeur,
                                         const std::string& AImage, TNotifyEvent* AEvenement) {
  if (AValeur == (ABouton != nullptr)) return;
  if (AValeur) {
    ABouton = CreerBouton(AImage, false, AEvenement);
  } else {
    delete ABouton;
    ABouton = nullptr;
  }
  AjusterPositions();
}

void TQSCustomPanelTitre::SetBoutonFermer(bool AValeur) {
  BasculerBouton(FFermer, AValeur, "CroixPourFermetureFenetre", &OnFermerClick);
}

void TQSCustomPanelTitre::SetBoutonConfiguration(bool AValeur) {
  BasculerBouton(FConfiguration, AValeur, "OutilsPourBandeauTitre", &OnConfigurationClick);
}

void TQSCustomPanelTitre::SetBoutonAide(bool AValeur) {
  BasculerBouton(FAide, AValeur, "MonsieurFiche", &OnAideClick);
}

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
  const int position = (APosition < 0 || APosition > nombre) ? nombre : APosition;
  FBoutonsPerso.insert(FBoutonsPerso.begin() + position, {ANom, bouton});
  AjusterPositions();
  return bouton;
}

void TQSCustomPanelTitre::SupprimerBoutonPerso(const std::string& ANom) {
  const auto trouve =
      std::ranges::find(FBoutonsPerso, ANom, [](const auto& AP) { return AP.first; });
  if (trouve == FBoutonsPerso.end()) return;
  delete trouve->second;
  FBoutonsPerso.erase(trouve);
  AjusterPositions();
}

TQSFlatBoutonImage* TQSCustomPanelTitre::GetBoutonPerso(const std::string& ANom) const {
  const auto trouve =
      std::ranges::find(FBoutonsPerso, ANom, [](const auto& AP) { return AP.first; });
  return trouve == FBoutonsPerso.end() ? nullptr : trouve->second;
}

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
  if (FAjustement) return;
  FAjustement = true;
  int x = width();
  std::vector<TQSFlatBoutonImage*> places;
  for (TQSFlatBoutonImage* bouton : {FFermer, FMaximiser, FConfiguration, FAide})
    if (bouton) places.push_back(bouton);
  for (const auto& [nom, bouton] : FBoutonsPerso)
    if (!bouton->isHidden()) places.push_back(bouton);
  for (TQSFlatBoutonImage* bouton : places) {
    bouton->setGeometry(x - KPasBouton, bouton->y(), KTailleBouton, KTailleBouton);
    // The restore button takes the maximise button's place.
    if (bouton == FMaximiser) FRestaurer->setGeometry(bouton->geometry());
    x = bouton->x();
  }
  const int gauche = 8;
  const int largeur = std::max(0, x - gauche);
  FLibelle->setGeometry(gauche, FLibelle->y(), largeur,
                        FLibelle->text().isEmpty() ? 0 : FLibelle->heightForWidth(largeur));
  if (FVertAutoSize) {
    const int hauteur = std::max(FLibelle->height() + 8, KHauteurMin);
    if (hauteur != height()) {
      const int ancienne = height();
      resize(width(), hauteur);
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
    case TAlignementVertical::avBas:
      hautBoutons = std::max(0, height() - 20);
      hautLibelle = std::max(0, height() - FLibelle->height() - 4);
      break;
  }
  for (QObject* enfant : children())
    if (auto* bouton = dynamic_cast<TQSFlatBoutonImage*>(enfant))
      bouton->move(bouton->x(), hautBoutons);
  FLibelle->move(FLibelle->x(), hautLibelle);
  FAjustement = false;
}

void TQSCustomPanelTitre::paintEvent(QPaintEvent* AEvenement) {
  {
    QPainter peintre(this);
    peintre.fillRect(rect(), QCouleur(FCouleur));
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
  AEvenement->ignore();
}

}  // namespace calvane
