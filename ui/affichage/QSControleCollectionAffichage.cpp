#include "ui/affichage/QSControleCollectionAffichage.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/texte/Casse.h"

namespace calvane {

namespace {

QString TexteDe(const TObjetAffichage& AObjet, int32_t ATypeTexte) {
  if (ATypeTexte == 1 && !AObjet.LibelleCourt.empty()) {
    return QString::fromStdString(AObjet.LibelleCourt);
  }
  return QString::fromStdString(AObjet.Libelle);
}

TUTabTimer* FTabTimer = nullptr;

}  // namespace

bool TQSControleCollectionAffichage::BlocageActivation = false;

// ----- TGraphicTab -----

TGraphicTab::TGraphicTab(TQSControleCollectionAffichage& AStrip, TObjetAffichage& AObjet)
    : QWidget(&AStrip), FObjet(AObjet), FStrip(AStrip) {
  FTexte = QString::fromStdString(AObjet.Libelle);
  setToolTip(QString::fromStdString(AObjet.Description));
  setEnabled(AObjet.Actif() && AStrip.isEnabled());
  setMouseTracking(true);
  if (AStrip.Orientation == OGT_Horizontal) {
    setGeometry(0, 3, 40, static_cast<int>(AStrip.HauteurOnglet()));
  } else {
    setGeometry(0, 0, AStrip.width(), 20);
  }
  setFont(AStrip.Police.Police);
}

TGraphicTab::~TGraphicTab() {
  if (TUTabTimer::Existe()) {
    TUTabTimer::Instance().Oublier(this);
  }
}

QRegion TGraphicTab::CreerRegion() const {
  return QRegion(0, 0, width(), height());
}

TColor TGraphicTab::CouleurSurvol() const {
  return FStrip.CouleursParObjet ? FObjet.CouleurActif() : FStrip.CouleurSelectionne;
}

QPoint TGraphicTab::PositionTexte() const {
  const int32_t hauteurTexte = QFontMetrics(FPoliceChoisie.Police).height();
  return {static_cast<int32_t>(FStrip.MargeTexte), (height() - hauteurTexte) / 2};
}

QPoint TGraphicTab::PositionMenu() const {
  return mapToGlobal(QPoint(0, height()));
}

int32_t TGraphicTab::LargeurPourTexte(int32_t ATypeTexte) const {
  const int32_t texte =
      QFontMetrics(FPoliceChoisie.Police).horizontalAdvance(TexteDe(FObjet, ATypeTexte));
  return std::max(40, texte + 2 * static_cast<int32_t>(FStrip.MargeTexte));
}

bool TGraphicTab::DansZoneComplementaire(QPoint) const {
  return false;
}

bool TGraphicTab::ContientPoint(QPoint APoint, bool AEnCoordonneesClient) const {
  const QPoint point = AEnCoordonneesClient ? APoint : mapFromGlobal(APoint);
  return CreerRegion().contains(point);
}

TColor TGraphicTab::CouleurRemplissage() const {
  if (!isEnabled() || !FStrip.isEnabled() || (!FObjet.EstCourant() && !FSurvole)) {
    return FStrip.CouleurNonSelectionne;
  }
  if (FObjet.EstCourant()) {
    return FStrip.CouleursParObjet ? FObjet.CouleurActif() : FStrip.CouleurSelectionne;
  }
  return CouleurSurvol();
}

void TGraphicTab::ChoisirPolice() {
  if (isEnabled() && FStrip.isEnabled()) {
    if (FObjet.EstCourant()) {
      FPoliceChoisie = FStrip.PoliceCourant;
    } else if (FSurvole) {
      FPoliceChoisie = FStrip.PoliceSurvol;
    } else {
      FPoliceChoisie = {font(), FStrip.Police.Couleur};
    }
  } else {
    QFont simple = font();
    simple.setBold(false);
    simple.setItalic(false);
    simple.setUnderline(false);
    simple.setStrikeOut(false);
    FPoliceChoisie = {simple, FStrip.PoliceInactif.Couleur};
  }
}

void TGraphicTab::MettreAJourTexte() {
  FTexte = TexteDe(FObjet, FStrip.TypeTexte());
  ChoisirPolice();
  const int32_t taille = std::max(40, LargeurPourTexte(FStrip.TypeTexte()));
  if (FStrip.Orientation == OGT_Horizontal) {
    resize(taille, height());
  } else {
    resize(width(), taille);
  }
}

void TGraphicTab::DessinerTexte(QPainter& ACanvas) {
  ACanvas.setFont(FPoliceChoisie.Police);
  ACanvas.setPen(CouleurAffichee(FPoliceChoisie.Couleur));
  const QPoint position = PositionTexte();
  ACanvas.drawText(QRect(position.x(), position.y(), width() - position.x(), height()),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, FTexte);
}

void TGraphicTab::paintEvent(QPaintEvent*) {
  QPainter canvas(this);
  FRegion = CreerRegion();
  canvas.setClipRegion(FRegion);
  canvas.fillRect(rect(), CouleurAffichee(CouleurRemplissage()));
  ChoisirPolice();
  DessinerTexte(canvas);
}

void TGraphicTab::mousePressEvent(QMouseEvent* AEvenement) {
  if (AEvenement->button() == Qt::LeftButton &&
      ContientPoint(AEvenement->position().toPoint(), true)) {
    FPresse = true;
  }
}

void TGraphicTab::mouseReleaseEvent(QMouseEvent* AEvenement) {
  if (AEvenement->button() == Qt::LeftButton && FPresse) {
    FPresse = false;
    if (rect().contains(AEvenement->position().toPoint())) {
      Cliquer();
    }
  }
}

void TGraphicTab::Cliquer() {
  if (!isEnabled() || !FStrip.isEnabled() || (FObjet.EstCourant() && !FReactivation) ||
      !FStrip.AutoriserActivation(*this)) {
    return;
  }
  if (TUTabTimer::Existe()) {
    TUTabTimer::Instance().Arreter();
  }
  if (!FStrip.SelectionnerOnglet(*this, true)) {
    return;
  }
  FStrip.DisposerOnglets();
  FStrip.SignalerActivation(*this, false);
}

void TGraphicTab::enterEvent(QEnterEvent*) {
  if (isEnabled() && FStrip.isEnabled()) {
    Entrer();
  }
}

void TGraphicTab::leaveEvent(QEvent*) {
  if (isEnabled() && TUTabTimer::Existe() && TUTabTimer::Instance().MenuOuvert == nullptr) {
    Quitter();
  }
}

void TGraphicTab::Entrer() {
  for (TGraphicTab* autre : FStrip.Onglets()) {
    if (autre != this && autre->FSurvole) {
      autre->Quitter();
    }
  }
  FSurvole = true;
  if (FStrip.OnPageEnter) {
    FStrip.OnPageEnter(&FObjet);
  }
  update();
  TUTabTimer::Instance().Demarrer(this);
}

void TGraphicTab::Quitter() {
  if (TUTabTimer::Existe()) {
    TUTabTimer::Instance().Arreter();
  }
  FSurvole = false;
  if (FStrip.OnPageLeave) {
    FStrip.OnPageLeave(&FObjet);
  }
  update();
}

void TGraphicTab::contextMenuEvent(QContextMenuEvent* AEvenement) {
  bool fait = false;
  OuvrirMenu(AEvenement->pos(), fait);
}

std::unique_ptr<TQSPopupMenu> TGraphicTab::CreerMenu() {
  auto menu = std::make_unique<TQSPopupMenu>();
  menu->OnPopupClosed = [this](QObject*) { MenuFerme(); };
  menu->Degrade = false;
  menu->BarColor = FObjet.CouleurMenu();
  menu->Color = FObjet.CouleurMenu();
  menu->BorderColor = FObjet.CouleurBordureMenu();
  menu->CheckedColor = FObjet.CouleurBordureMenu();
  menu->SelectedColor = FObjet.CouleurSelectionMenu();
  menu->SelectedBorderColor = FObjet.CouleurSelectionMenu();
  menu->SeparatorColor = FObjet.CouleurSelectionMenu();
  menu->MenuItemHeight = 20;
  menu->BarWidth = 26;
  menu->FlatMenu = true;
  menu->PositionnementLikeBarMenu = true;
  RemplirMenu(*menu, menu->Items(), FObjet.SousCollection());
  return menu;
}

void TGraphicTab::RemplirMenu(TQSPopupMenu& AMenu, TQSMenuItem& AParent,
                              const TCollectionAffichage* ACollection) {
  if (ACollection == nullptr) {
    return;
  }
  for (int32_t i = 0; i < ACollection->Nombre(); ++i) {
    TObjetAffichage* objet = ACollection->GetItemFromIndex(i);
    if (!objet->Visible()) {
      continue;
    }
    const QString libelle = objet->Libelle.empty()
                                ? QString::fromStdString(objet->ID()) + " Oubli de la description !"
                                : QString::fromStdString(objet->Libelle);
    const bool avecEnfants =
        objet->SousCollection() != nullptr && objet->SousCollection()->NombreVisibles() > 0;
    TNotifyEvent choix;
    if (!avecEnfants) {
      choix = [this, objet](QObject*) {
        if (FStrip.AutoriserActivation(*this) && objet->Activer(true, true)) {
          FStrip.ActualiserOnglets(true);
        }
      };
    }
    TQSMenuItem* item = AParent.Ajouter(libelle, choix);
    if (const TImage32* image = objet->ImageMenu()) {
      item->Bitmap = *image;
    }
    item->Checked = FStrip.CocheSurMenuObjetCourant && objet->EstCourant();
    RemplirMenu(AMenu, *item, objet->SousCollection());
  }
}

void TGraphicTab::OuvrirMenu(QPoint APoint, bool& AFait) {
  if (!CreerRegion().contains(APoint)) {
    AFait = false;
    return;
  }
  std::unique_ptr<TQSPopupMenu> menu;
  try {
    menu = CreerMenu();
  } catch (...) {
    menu.reset();
    if (TUTabTimer::Existe()) {
      TUTabTimer::Instance().Arreter();
    }
    return;
  }
  if (menu == nullptr) {
    return;
  }
  AFait = true;
  FMenu = std::move(menu);
  TUTabTimer::Instance().MenuOuvert = FMenu.get();
  FMenu->Ouvrir(PositionMenu());
}

void TGraphicTab::MenuFerme() {
  TUTabTimer& timer = TUTabTimer::Instance();
  if (timer.Onglet() != nullptr &&
      !timer.Onglet()->ContientPoint(timer.PositionPointeur(), false)) {
    timer.Onglet()->Quitter();
  }
  timer.Arreter();
  timer.MenuOuvert = nullptr;
  timer.MenuFerme();
  // Kept until the next menu closes: this runs inside the closing menu's own event.
  if (FMenu != nullptr) {
    FMenuFerme = std::move(FMenu);
  }
}

// ----- TUTabTimer -----

TUTabTimer::TUTabTimer()
    : Horloge(&TUtilitaireDateTime::Maintenant),
      PositionPointeur([] { return QCursor::pos(); }),
      ApplicationActive(
          [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }) {
  FTimer.setInterval(Intervalle);
  QObject::connect(&FTimer, &QTimer::timeout, [this] { Tick(); });
}

// Kept to the end of the process: strips and tabs may outlive any scope that would free it.
TUTabTimer& TUTabTimer::Instance() {
  if (FTabTimer == nullptr) {
    FTabTimer = new TUTabTimer();
  }
  return *FTabTimer;
}

bool TUTabTimer::Existe() {
  return FTabTimer != nullptr;
}

void TUTabTimer::Demarrer(TGraphicTab* AOnglet) {
  FTempsSurvol = 0;
  FOnglet = AOnglet;
  FTimer.start();
}

void TUTabTimer::Arreter() {
  FTimer.stop();
  FOnglet = nullptr;
  FTempsSurvol = 0;
}

void TUTabTimer::Oublier(TGraphicTab* AOnglet) {
  if (FOnglet == AOnglet) {
    Arreter();
  }
}

void TUTabTimer::Tick() {
  TGraphicTab* onglet = FOnglet;
  if (onglet == nullptr || !ApplicationActive()) {
    FTimer.stop();
    return;
  }
  if (onglet->Presse()) {
    return;
  }
  const QPoint pointeur = PositionPointeur();
  if (MenuOuvert != nullptr) {
    QWidget* sous = QApplication::widgetAt(pointeur);
    const bool surMenu = sous != nullptr && dynamic_cast<TFenetreMenu*>(sous) != nullptr;
    const bool surOnglet = onglet->ContientPoint(pointeur, false) ||
                           onglet->DansZoneComplementaire(onglet->mapFromGlobal(pointeur));
    if (!surOnglet && !surMenu && MenuOuvert->Fenetre() != nullptr) {
      MenuOuvert->Fenetre()->close();
    }
    return;
  }
  if (onglet->ContientPoint(pointeur, false)) {
    bool fait = false;
    const double ecoule = (Horloge() - FDerniereFermeture) * 86400000.0;
    if (FDerniereFermeture != 0 && ecoule < Delai) {
      onglet->OuvrirMenu(onglet->mapFromGlobal(pointeur), fait);
      return;
    }
    if (FTempsSurvol < Delai) {
      FTempsSurvol = std::min(Delai, FTempsSurvol + Intervalle);
    } else {
      onglet->OuvrirMenu(onglet->mapFromGlobal(pointeur), fait);
    }
    return;
  }
  onglet->Quitter();
}

// ----- TQSControleCollectionAffichage -----

TQSControleCollectionAffichage::TQSControleCollectionAffichage(QWidget* AParent)
    : QWidget(AParent) {
  ClasseOnglet = [](TQSControleCollectionAffichage& AStrip, TObjetAffichage& AObjet) {
    return std::make_unique<TGraphicTab>(AStrip, AObjet);
  };
  Police.Police = QFont("Arial", 9);
  setFont(Police.Police);
  resize(width(), 3);
  PoliceCourant.Police = Police.Police;
  PoliceCourant.Police.setBold(true);
  PoliceInactif.Police = Police.Police;
  PoliceInactif.Police.setBold(true);
  PoliceSurvol.Police = Police.Police;
  PoliceSurvol.Police.setBold(true);
  InitialiserCouleurs();
}

TQSControleCollectionAffichage::~TQSControleCollectionAffichage() {
  ViderOnglets();
}

void TQSControleCollectionAffichage::InitialiserCouleurs() {
  Police.Couleur = clBlack;
  PoliceCourant.Couleur = clBlack;
  PoliceInactif.Couleur = clGray;
  PoliceSurvol.Couleur = clWhite;
}

void TQSControleCollectionAffichage::SetHauteurOnglet(uint32_t AValeur) {
  FHauteurOnglet = AValeur;
  resize(width(), static_cast<int>(AValeur) + 3);
}

void TQSControleCollectionAffichage::LibererOnglet(TGraphicTab* AOnglet) {
  delete AOnglet;
}

void TQSControleCollectionAffichage::ViderOnglets() {
  for (TGraphicTab* onglet : FOnglets) {
    LibererOnglet(onglet);
  }
  FOnglets.clear();
}

std::unique_ptr<TGraphicTab> TQSControleCollectionAffichage::NouvelOnglet(TObjetAffichage& AObjet) {
  std::unique_ptr<TGraphicTab> onglet = ClasseOnglet(*this, AObjet);
  onglet->FReactivation = onglet->ReactivationAutorisee();
  onglet->show();
  return onglet;
}

void TQSControleCollectionAffichage::AfficherCollection(TCollectionAffichage* ACollection) {
  FCollection = ACollection;
  if (TUTabTimer::Existe()) {
    TUTabTimer::Instance().Arreter();
  }
  ViderOnglets();
  if (ACollection == nullptr) {
    return;
  }
  TObjetAffichage* courant = ACollection->ObjetAffichageCourant();
  const bool nouveauCourant =
      isEnabled() && (courant == nullptr || !courant->Visible() || !courant->Actif());
  TGraphicTab* ongletCourant = nullptr;
  bool remplace = false;
  for (int32_t i = ACollection->Nombre() - 1; i >= 0; --i) {
    TObjetAffichage* objet = ACollection->GetItemFromIndex(i);
    if (objet == nullptr || !objet->Visible()) {
      continue;
    }
    FOnglets.push_back(NouvelOnglet(*objet).release());
    if (nouveauCourant && !remplace) {
      ACollection->SetObjetAffichageCourant(objet);
      remplace = true;
    }
    if (objet == ACollection->ObjetAffichageCourant()) {
      ongletCourant = FOnglets.back();
    }
  }
  DisposerOnglets();
  if (ongletCourant != nullptr && isEnabled()) {
    SignalerActivation(*ongletCourant, true);
  }
}

void TQSControleCollectionAffichage::ActualiserOnglets(bool AStructureInchangee) {
  if (FCollection == nullptr) {
    return;
  }
  if (!AStructureInchangee) {
    std::vector<TGraphicTab*> copie = FOnglets;
    std::vector<TGraphicTab*> liste;
    for (int32_t i = FCollection->Nombre() - 1; i >= 0; --i) {
      TObjetAffichage* objet = FCollection->GetItemFromIndex(i);
      if (!objet->Visible()) {
        continue;
      }
      auto trouve = std::find_if(copie.begin(), copie.end(), [objet](TGraphicTab* AOnglet) {
        return &AOnglet->Objet() == objet;
      });
      if (trouve != copie.end()) {
        TGraphicTab* onglet = *trouve;
        copie.erase(trouve);
        onglet->setEnabled(objet->Actif() && isEnabled());
        liste.push_back(onglet);
      } else {
        liste.push_back(NouvelOnglet(*objet).release());
      }
    }
    for (TGraphicTab* reste : copie) {
      LibererOnglet(reste);
    }
    FOnglets = std::move(liste);
  }
  if (TGraphicTab* onglet = GetGraphicsObjetAffichage(FCollection->ObjetAffichageCourant())) {
    SelectionnerOnglet(*onglet, false);
    DisposerOnglets();
    SignalerActivation(*onglet, false);
  }
  DisposerOnglets();
}

TGraphicTab* TQSControleCollectionAffichage::GetGraphicsObjetAffichage(
    const TObjetAffichage* AObjetAffichage) const {
  for (TGraphicTab* onglet : FOnglets) {
    if (&onglet->Objet() == AObjetAffichage) {
      return onglet;
    }
  }
  return nullptr;
}

TGraphicTab* TQSControleCollectionAffichage::OngletDeID(std::string_view AID) const {
  const std::string cherche = EnMajuscules(AID);
  for (TGraphicTab* onglet : FOnglets) {
    if (EnMajuscules(onglet->Objet().ID()) == cherche) {
      return onglet;
    }
  }
  return nullptr;
}

bool TQSControleCollectionAffichage::SelectionnerOnglet(TGraphicTab& AOnglet, bool AActiver) {
  bool active = true;
  if (AActiver) {
    active = AOnglet.Objet().Activer(false, true);
  }
  AOnglet.raise();
  for (TGraphicTab* onglet : FOnglets) {
    onglet->update();
  }
  return active;
}

bool TQSControleCollectionAffichage::AutoriserActivation(TGraphicTab& AOnglet) {
  if (BlocageActivation) {
    return false;
  }
  if (!OnQueryPageActivate) {
    return true;
  }
  bool activer = true;
  OnQueryPageActivate(&AOnglet.Objet(), activer);
  return activer;
}

void TQSControleCollectionAffichage::SignalerActivation(TGraphicTab& AOnglet, bool) {
  if (OnPageActivate) {
    OnPageActivate(&AOnglet.Objet());
  }
}

void TQSControleCollectionAffichage::OrdonnerOnglets() {
  for (TGraphicTab* onglet : FOnglets) {
    onglet->raise();
  }
  if (FCollection != nullptr) {
    if (TGraphicTab* courant = GetGraphicsObjetAffichage(FCollection->ObjetAffichageCourant())) {
      courant->raise();
    }
  }
}

void TQSControleCollectionAffichage::DisposerOnglets() {
  const int32_t disponible = Orientation == OGT_Horizontal ? width() : height();
  const int32_t ancienType = FTypeTexte;
  int32_t somme = 5;
  for (size_t i = 0; i < FOnglets.size(); ++i) {
    somme += FOnglets[i]->LargeurPourTexte(0) - (i > 0 ? Chevauchement : 0);
  }
  FTypeTexte = somme < disponible ? 0 : 1;
  if (Orientation == OGT_Horizontal && Alignement == TLeftRight::taLeftJustify) {
    int32_t x = 5;
    bool premier = true;
    for (auto it = FOnglets.rbegin(); it != FOnglets.rend(); ++it) {
      (*it)->MettreAJourTexte();
      if (!premier) {
        x -= Chevauchement;
      }
      premier = false;
      (*it)->move(x, (*it)->y());
      x += (*it)->width();
    }
  } else if (Orientation == OGT_Horizontal) {
    int32_t x = width() - 5;
    bool premier = true;
    for (TGraphicTab* onglet : FOnglets) {
      onglet->MettreAJourTexte();
      x -= onglet->width();
      if (!premier) {
        x += Chevauchement;
      }
      premier = false;
      onglet->move(x, onglet->y());
    }
  } else {
    int32_t y = 5;
    for (auto it = FOnglets.rbegin(); it != FOnglets.rend(); ++it) {
      (*it)->move((*it)->x(), y);
      (*it)->MettreAJourTexte();
      y += (*it)->height();
      if (std::next(it) != FOnglets.rend()) {
        y -= Chevauchement;
      }
    }
  }
  OrdonnerOnglets();
  if (FTypeTexte != ancienType) {
    TexteOngletsChange();
  }
}

TGraphicTab* TQSControleCollectionAffichage::ActiverAdresse(const std::string& AAdresse,
                                                            bool AForcer) {
  const auto parties = TCollectionAffichage::SplitAdresse(AAdresse);
  if (parties == nullptr || FCollection == nullptr) {
    return nullptr;
  }
  TObjetAffichage* c = FCollection->ObjetAffichageCourant();
  TGraphicTab* onglet = OngletDeID((*parties)[0]);
  if (onglet == nullptr) {
    return nullptr;
  }
  TObjetAffichage* o = &onglet->Objet();
  if (o == c && !AForcer) {
    onglet = nullptr;
  }
  for (size_t i = 1; i < parties->size() && o != nullptr && o->SousCollection() != nullptr; ++i) {
    if (c != nullptr && c->SousCollection() != nullptr &&
        c->SousCollection()->ObjetAffichageCourant() != nullptr) {
      c = c->SousCollection()->ObjetAffichageCourant();
    }
    TCollectionAffichage* sous = o->SousCollection();
    TObjetAffichage* enfant = sous->GetItemFromID((*parties)[i]);
    o = enfant != nullptr ? enfant : sous->ObjetAffichageCourant();
  }
  if (onglet == nullptr) {
    return nullptr;
  }
  TObjetAffichage* cible = o != nullptr ? o : &onglet->Objet();
  if (!cible->Activer(cible != c, true)) {
    return nullptr;
  }
  DisposerOnglets();
  SignalerActivation(*onglet, true);
  return onglet;
}

void TQSControleCollectionAffichage::changeEvent(QEvent* AEvenement) {
  QWidget::changeEvent(AEvenement);
  if (AEvenement->type() != QEvent::EnabledChange) {
    return;
  }
  for (TGraphicTab* onglet : FOnglets) {
    onglet->setEnabled(isEnabled() && onglet->Objet().Actif());
  }
  if (!isEnabled()) {
    if (FCollection != nullptr) {
      FCollection->SetObjetAffichageCourant(nullptr);
    }
    if (TUTabTimer::Existe()) {
      TUTabTimer::Instance().Arreter();
    }
  }
  DisposerOnglets();
}

void TQSControleCollectionAffichage::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  DisposerOnglets();
}

}  // namespace calvane
