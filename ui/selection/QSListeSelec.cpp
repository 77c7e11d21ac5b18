#include "ui/selection/QSListeSelec.h"

#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "ui/listes/CanevasQt.h"
#include "ui/listes/QSSkinListe.h"
#include "ui/listes/ZavStringList.h"

namespace calvane {

namespace {

// DrawText formats: centred, vertically centred, single line.
constexpr uint32_t KTexteCentre = 0x1 | 0x4 | 0x20;
constexpr uint32_t KTexteGauche = 0x4 | 0x20;
constexpr int32_t KLargeurMarge = 1;

}  // namespace

OptionsListeSelec NormaliserOptionsListeSelec(OptionsListeSelec AOptions) {
  if (AOptions & olsAvecCases) {
    AOptions |= olsSansSelectionLignes;
    AOptions &= ~olsAvecMultiSelec;
  }
  if (AOptions & olsSuppressionParListe) AOptions &= ~olsDeplacementLignes;
  return AOptions;
}

void TContenuSelec::HintCellule(TListeSelec& AListe, int32_t AColonne, int32_t ALigne, bool&,
                                std::string& ATexte) {
  ATexte.clear();
  if (ALigne >= 0) {
    int32_t mode = LigneEnLectureSeule(AListe, ALigne) ? 1 : 0;
    TexteCellule(AListe, AColonne, ALigne, mode, ATexte);
  } else if (ALigne == -1) {
    TexteTitre(AListe, AColonne, ATexte);
  }
}

TListeSelec::TListeSelec(QWidget* AOwner, TRef<IContainerListeSelec> AContainer)
    : TQSSkinFrame(AOwner), FContainer(std::move(AContainer)) {
  setObjectName(QStringLiteral("ListeSelec"));
  resize(226, 304);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  FListeChoix = new TQSSkinListe(this);
  FListeChoix->setObjectName(QStringLiteral("ListeChoix"));
  FListeChoix->SetCompteursVisibles(false, false);
  FListeChoix->SetScrollBars(TScrollStyle::ssVertical);
  disposition->addWidget(FListeChoix);
  TZavStringList* liste = FListeChoix->ListeInterne();
  liste->SetDefaultRowHeight(KHauteurLigne);
  liste->OnZavHint = [this](QObject*, int32_t AColonne, int32_t ALigne) {
    // The list's columns are numbered from 1 in the order they were made, as FRangsColonnes.
    const int32_t rang = FListeChoix->ListeInterne()->GetNumColParRangAffiche(AColonne + 1) - 1;
    if (rang < 0 || rang >= static_cast<int32_t>(FRangsColonnes.size())) return QString();
    return QString::fromStdString(
        HintAffiche(FRangsColonnes[static_cast<size_t>(rang)], LigneDonnees(ALigne)));
  };
  liste->SurRequeteSelection = [this](QObject*, TListCoord ACellule) {
    if (!FContenu || (FOptions & olsSansSelectionLignes)) return false;
    const int32_t ligne = LigneDonnees(ACellule.Y);
    return ligne >= 0 && FContenu->AutoriserSelectionLigne(*this, ligne, ACellule.X, false);
  };
  FListeChoix->ListeInterne()->OnDblClick = [this](QObject*) { ValiderChoix(); };
  FixerLignesTitre({});
  FixerColonnes({0}, {std::max(width() - 2 * KLargeurMarge, 10)});
}

TListeSelec::~TListeSelec() = default;

// Data rows from 0; the title rows count down from -1, the one nearest the data.
int32_t TListeSelec::LigneDonnees(int32_t ARow) const {
  return ARow - static_cast<int32_t>(FTaillesLignesTitre.size());
}

bool TListeSelec::Initialiser(TContenuSelec* AContenu, OptionsListeSelec AOptions) {
  FOptions = NormaliserOptionsListeSelec(AOptions);
  FContenu = AContenu;
  if (FContenu) FContenu->AttacherListe(*this);
  const bool charge = Recharger(false);
  Configurer();
  return charge;
}

bool TListeSelec::Recharger(bool ARecharger) {
  if (!FContenu) return false;
  int32_t nombre = FNombreLignes;
  const bool echec = FContenu->ChargerContenu(*this, FCochees, FDecochees, nombre, ARecharger);
  FNombreLignes = echec ? 0 : std::max(nombre, 0);
  TZavStringList* liste = FListeChoix->ListeInterne();
  liste->SetRowCount(static_cast<int32_t>(FTaillesLignesTitre.size()) + FNombreLignes);
  liste->ViderSelection();
  ConstruireColonnes();
  Dimensionner();
  liste->update();
  if (FContainer && !(FOptions & olsSansNotification)) FContainer->SurEtatsModifies(*this);
  return !echec;
}

void TListeSelec::Configurer() {
  TZavStringList* liste = FListeChoix->ListeInterne();
  TZavOptions options = 0;
  if (FOptions & olsAvecMultiSelec) options |= AvecMultiSelec;
  if (FOptions & olsSansSelectionLignes) options |= SansSelection;
  liste->SetZavOptions(options);
  TListOptions grille = liste->Options();
  if (FOptions & olsSansLignesVerticales)
    grille &= static_cast<TListOptions>(~goVertLine);
  else
    grille |= goVertLine;
  liste->SetOptions(grille);
  ConstruireColonnes();
}

void TListeSelec::FixerColonnes(const std::vector<int32_t>& AIdentifiants,
                                const std::vector<int32_t>& ALargeurs) {
  FRangsColonnes = AIdentifiants;
  FLargeursColonnes = ALargeurs;
  FLargeursColonnes.resize(FRangsColonnes.size(), 0);
  int32_t largeur = static_cast<int32_t>(FRangsColonnes.size()) + 2 * KLargeurMarge;
  for (const int32_t valeur : FLargeursColonnes) largeur += std::abs(valeur);
  resize(largeur, height());
  ConstruireColonnes();
}

void TListeSelec::FixerColonnesEditables(const std::vector<int32_t>& AModification,
                                         const std::vector<int32_t>& ACreation) {
  FColonnesModification = AModification;
  FColonnesCreation = ACreation;
}

void TListeSelec::FixerLignesTitre(const std::vector<double>& AFacteurs) {
  FTaillesLignesTitre = AFacteurs;
  TZavStringList* liste = FListeChoix->ListeInterne();
  const int32_t titres = static_cast<int32_t>(AFacteurs.size());
  liste->SetRowCount(titres + FNombreLignes);
  liste->SetFixedRows(titres);
  for (int32_t ligne = 0; ligne < titres; ++ligne) {
    const double facteur = AFacteurs[static_cast<size_t>(ligne)];
    if (facteur > 0)
      liste->SetRowHeights(ligne, static_cast<int32_t>(facteur * liste->DefaultRowHeight()));
  }
}

void TListeSelec::ConstruireColonnes() {
  TZavStringList* liste = FListeChoix->ListeInterne();
  liste->ViderColonnes();
  for (size_t rang = 0; rang < FRangsColonnes.size(); ++rang) {
    const int32_t colonne = FRangsColonnes[rang];
    const int32_t largeur = std::max(std::abs(FLargeursColonnes[rang]), FLargeurMinimum);
    liste->AjouterColonne(
        {}, largeur, {}, nullptr,
        [this, colonne](TZavStringList* AListe, int32_t, int32_t ARow, QRect& ARect,
                        TListZavDrawState) {
          TCanevasListe* canevas = AListe->Canevas();
          if (canevas == nullptr) return;
          const QString texte = QString::fromStdString(TexteAffiche(colonne, LigneDonnees(ARow)));
          QRect zone = ARect.adjusted(3, 0, -3, 0);
          canevas->DrawText(zone, texte, (FOptions & olsTexteCentre) ? KTexteCentre : KTexteGauche);
        },
        nullptr,
        [this, colonne](TZavStringList* AListe, int32_t, int32_t ARow, QRect& ARect,
                        TListZavDrawState) {
          TCanevasListe* canevas = AListe->Canevas();
          if (canevas == nullptr || (FOptions & olsTitresParContenu)) return;
          canevas->Police.setBold((FOptions & olsTitresGras) != 0);
          QRect zone = ARect;
          canevas->DrawText(zone, QString::fromStdString(TexteAffiche(colonne, LigneDonnees(ARow))),
                            KTexteCentre);
        });
  }
  if (!(FOptions & olsSansLargeursAuto)) RepartirLargeurs(width());
}

void TListeSelec::RepartirLargeurs(int32_t ALargeur) {
  TZavStringList* liste = FListeChoix->ListeInterne();
  int32_t fixe = static_cast<int32_t>(FRangsColonnes.size()) + 2 * KLargeurMarge;
  int32_t poids = 0;
  for (const int32_t valeur : FLargeursColonnes) {
    if (valeur <= 0)
      fixe += -valeur;
    else
      poids += valeur;
  }
  const int32_t reste = std::max(ALargeur - fixe, 0);
  for (size_t rang = 0; rang < FLargeursColonnes.size(); ++rang) {
    const int32_t valeur = FLargeursColonnes[rang];
    const int32_t largeur = valeur <= 0 ? -valeur : (poids > 0 ? reste * valeur / poids : 0);
    liste->SetColWidths(static_cast<int32_t>(rang), std::max(largeur, FLargeurMinimum));
  }
}

void TListeSelec::Dimensionner() {
  const int32_t titres = static_cast<int32_t>(FTaillesLignesTitre.size());
  const int32_t lignes =
      std::clamp(FNombreLignes, FLignesMinimum, std::max(FNbLignesChoixMax, FLignesMinimum));
  const int32_t voulue = std::clamp((titres + lignes) * KHauteurLigne + 2 * KLargeurMarge,
                                    FHauteurMin, std::max(FHauteurMin, FHauteurMax));
  if (FContainer) {
    FContainer->SurTailleDemandee(*this, width(), voulue);
    return;
  }
  setMinimumHeight(std::min(voulue, FHauteurMin));
  resize(width(), voulue);
}

void TListeSelec::resizeEvent(QResizeEvent* AEvenement) {
  TQSSkinFrame::resizeEvent(AEvenement);
  if (!(FOptions & olsSansLargeursAuto)) RepartirLargeurs(AEvenement->size().width());
}

void TListeSelec::Placer(QWidget& APanneau, int32_t AGauche, int32_t AHaut) {
  setParent(&APanneau);
  move(AGauche, AHaut);
  show();
}

std::vector<int32_t> TListeSelec::LignesCochees() const {
  std::vector<int32_t> lignes;
  const TZavStringList* liste = FListeChoix->ListeInterne();
  const int32_t titres = static_cast<int32_t>(FTaillesLignesTitre.size());
  for (int32_t ligne = 0; ligne < FNombreLignes; ++ligne)
    if (liste->LigneEstSelectionnee(static_cast<uint32_t>(liste->NumeroLigne(titres + ligne))))
      lignes.push_back(ligne);
  return lignes;
}

uint8_t TListeSelec::EtatLigne(int32_t ALigne) {
  if (FCochees.Contains(ALigne)) return 1;
  if (FDecochees.Contains(ALigne)) return 0;
  return FContenu ? FContenu->EtatInitialLigne(*this, ALigne) : 0;
}

void TListeSelec::ValiderChoix() {
  if (!FContenu || (FOptions & olsLectureSeule)) return;
  std::vector<int32_t> cochees = LignesCochees();
  const bool acceptee = FContenu->ValiderSelection(*this, cochees, FDecochees.Items());
  if (FContainer && !(FOptions & olsSansNotification))
    FContainer->SurValidation(*this, acceptee ? 0 : (Recharger(true) ? 2 : 1));
}

std::string TListeSelec::TexteAffiche(int32_t AColonne, int32_t ALigne) {
  std::string texte;
  if (!FContenu) return texte;
  if (ALigne >= 0) {
    if (ALigne >= FNombreLignes) return texte;
    int32_t mode =
        ((FOptions & olsLectureSeule) || FContenu->LigneEnLectureSeule(*this, ALigne)) ? 1 : 0;
    FContenu->TexteCellule(*this, AColonne, ALigne, mode, texte);
    if (mode == 3) texte.clear();
  } else if (ALigne == -1) {
    FContenu->TexteTitre(*this, AColonne, texte);
  }
  return texte;
}

std::string TListeSelec::HintAffiche(int32_t AColonne, int32_t ALigne) {
  std::string texte;
  if (!FContenu || !(FOptions & olsHintsContenu)) return texte;
  bool toujours = false;
  if (ALigne == -1) FContenu->HintTitre(*this, AColonne, texte);
  if (texte.empty()) FContenu->HintCellule(*this, AColonne, ALigne, toujours, texte);
  return texte;
}

}  // namespace calvane
