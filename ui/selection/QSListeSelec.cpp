/*
 * Shows the rows of a TContenuSelec in a skinned list and turns clicks, keys, drags and searches
 * into calls on that content. Initialiser takes the content and options, loads the rows and
 * configures the list; later changes come back through Recharger. In check mode FCochees and
 * FDecochees hold the user's changes over the content's initial row states, otherwise FCochees
 * mirrors the selection. MajEtats lets the content adjust both sets, then refreshes the header
 * state and tells the container. List, data and title rows are numbered differently and are
 * converted by LigneDonnees and LigneTitre.
 */
#include "ui/selection/QSListeSelec.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/controls/Fantome.h"
#include "ui/controls/QSFlatBoutonImage.h"
#include "ui/controls/QSPopupMenu.h"
#include "ui/listes/CanevasQt.h"
#include "ui/listes/QSSkinListe.h"
#include "ui/listes/ZavStringList.h"
#include "ui/skin/QSbsSkinData.h"
#include "ui/skin/Skinnable.h"

namespace calvane {

namespace {

// DrawText formats: centred, vertically centred, single line.
constexpr uint32_t KTexteCentre = 0x1 | 0x4 | 0x20;
constexpr uint32_t KTexteGauche = 0x4 | 0x20;
constexpr int32_t KLargeurMarge = 1;
constexpr int32_t KTailleCoche = 14;
constexpr const char* KLibelleCreation = "Nouveau";
constexpr int32_t KHauteurPanelTri = 17;

// The set is rebuilt from a filtered copy of its items; a value that is not in it changes nothing.
void Retirer(TypeEnsembleInteger& AEnsemble, int32_t AValeur) {
  std::vector<int32_t> valeurs = AEnsemble.Items();
  std::erase(valeurs, AValeur);
  AEnsemble.Assign(valeurs);
}

}  // namespace

// Check mode and row selection exclude each other, and eventFilter relies on it: olsAvecCases with
// olsAvecMultiSelec comes out as olsAvecCases with olsSansSelectionLignes. Deletion by the list
// likewise removes row moving.
OptionsListeSelec NormaliserOptionsListeSelec(OptionsListeSelec AOptions) {
  if (AOptions & olsAvecCases) {
    AOptions |= olsSansSelectionLignes;
    AOptions &= ~olsAvecMultiSelec;
  }
  if (AOptions & olsSuppressionParListe) AOptions &= ~olsDeplacementLignes;
  return AOptions;
}

// By default the hint is the cell's own text, or the title's text for row -1. Lower row numbers
// give an empty hint, and the flag parameter is left as received.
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

// The callbacks set here read FContenu when they run, not now, so they test it for null: the list
// exists and can receive events before Initialiser supplies a content.
TListeSelec::TListeSelec(QWidget* AOwner, TRef<IContainerListeSelec> AContainer)
    : TQSSkinFrame(AOwner), FContainer(std::move(AContainer)) {
  setObjectName(QStringLiteral("ListeSelec"));
  resize(226, 304);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(0);
  FPanelTri = new QWidget(this);
  FPanelTri->setObjectName(QStringLiteral("PanelTri"));
  FPanelTri->setFixedHeight(KHauteurPanelTri);
  auto* ligneTri = new QHBoxLayout(FPanelTri);
  ligneTri->setContentsMargins(0, 0, 0, 0);
  ligneTri->setSpacing(3);
  FImgBtnPopupTri = new TQSFlatBoutonImage(FPanelTri);
  FImgBtnPopupTri->setFixedSize(25, KHauteurPanelTri);
  FImgBtnPopupTri->SetCaption(QStringLiteral("▾"));
  FImgBtnPopupTri->OnClick = [this](QObject*) {
    if (FPopupTri) FPopupTri->PopupPour(FListeChoix, FListeChoix->mapToGlobal(QPoint(0, 0)));
  };
  FLabelPar = new QLabel(FPanelTri);
  FLabelTri = new QLabel(FPanelTri);
  ligneTri->addWidget(FImgBtnPopupTri);
  ligneTri->addWidget(FLabelPar);
  ligneTri->addWidget(FLabelTri, 1);
  disposition->addWidget(FPanelTri);
  FListeChoix = new TQSSkinListe(this);
  FListeChoix->setObjectName(QStringLiteral("ListeChoix"));
  FListeChoix->SetCompteursVisibles(false, false);
  FListeChoix->SetScrollBars(TScrollStyle::ssVertical);
  disposition->addWidget(FListeChoix);
  TZavStringList* liste = FListeChoix->ListeInterne();
  liste->SetDefaultRowHeight(KHauteurLigne);
  // The list gives a displayed position from 0, which becomes a column number and then an
  // identifier. A row above the data is renumbered as a title: with two title rows and no creation
  // row, list row 1 gives -1 and row 0 gives -2.
  liste->OnZavHint = [this](QObject*, int32_t AColonne, int32_t ALigne) {
    const int32_t colonne =
        ColonneDuRang(FListeChoix->ListeInterne()->GetNumColParRangAffiche(AColonne + 1));
    if (colonne < 0) return QString();
    const int32_t ligne = LigneDonnees(ALigne);
    return QString::fromStdString(HintAffiche(colonne, ligne >= 0 ? ligne : LigneTitre(ALigne)));
  };
  liste->SurRequeteSelection = [this](QObject*, TListCoord ACellule) {
    if (!FContenu || (FOptions & olsSansSelectionLignes)) return false;
    const int32_t ligne = LigneDonnees(ACellule.Y);
    // The requested row is remembered even when the content then refuses it; SurSelection uses it
    // as the row the other selected rows must be compatible with.
    FLigneDemandee = ligne;
    // The content is told when Shift extends a selection of several rows.
    const bool etendre = (FOptions & olsAvecMultiSelec) && !(FOptions & olsAvecCases) &&
                         (TZavCustomAbstractList::DernierEtatShift().Touches & Qt::ShiftModifier);
    return ligne >= 0 && FContenu->AutoriserSelectionLigne(*this, ligne, ACellule.X, etendre);
  };
  liste->SurSelection = [this](QObject*) { SurSelection(); };
  liste->SurParseur = [this](QObject*, const QString& ATexte) {
    return SurParseur(ATexte.toStdString());
  };
  liste->installEventFilter(this);
  FListeChoix->ListeInterne()->OnDblClick = [this](QObject*) {
    // In check mode the double click is the rows' own (see DoubleClicCase).
    if (!FContenu || (FOptions & olsAvecCases) || FClicEnAttente != 0) return;
    // A double click that edited a cell in place validates nothing.
    if (!FValidationDoubleClicPermise) return;
    if (QApplication::keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) return;
    if (FContenu->ValidationPossible(*this, FCochees, FDecochees)) ValiderChoix();
  };
  // The content's text both allows the deletion and labels the drag image: an empty text refuses
  // it, and a filled one stays in FTexteGlissement for SurAccederInfoFantome.
  liste->SurRequeteSuppression = [this](QObject*, TListCoord) {
    if (!FContenu || (FOptions & olsLectureSeule)) return false;
    FTexteGlissement.clear();
    FContenu->TexteSuppression(*this, LignesCochees(), FTexteGlissement);
    return !FTexteGlissement.empty();
  };
  liste->SurRequeteDeplacement = [this](QObject*, TListCoord) {
    if (!FContenu) return false;
    FTexteGlissement.clear();
    FContenu->TexteDeplacement(*this, LignesCochees(), FTexteGlissement);
    return !FTexteGlissement.empty();
  };
  liste->SurAccederInfoFantome = [this](QObject*, int32_t, int32_t) {
    return QString::fromStdString(FTexteGlissement);
  };
  liste->SurSuppression = [this](QObject*) { SupprimerLignes(); };
  // The drop point arrives in list coordinates and goes through global ones, because the target
  // may be another widget. Without a target nothing is moved.
  liste->SurDeplacement = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t AX,
                                 int32_t AY) {
    if (!FContenu) return;
    QPoint point;
    bool surCetteListe = false;
    QWidget* cible =
        CibleDepot(FListeChoix->ListeInterne()->mapToGlobal(QPoint(AX, AY)), point, surCetteListe);
    if (cible != nullptr)
      FContenu->DeplacerLignes(*this, LignesCochees(), cible, point, surCetteListe);
  };
  liste->SurAccederCouleursFantome = [this](QObject*, TColor& AFond, TColor& AForme) {
    if (!FContenu) return;
    QPoint point;
    bool surCetteListe = false;
    QWidget* cible = CibleDepot(QCursor::pos(), point, surCetteListe);
    if (cible != nullptr)
      FContenu->CouleursDeplacement(*this, cible, AForme, AFond, surCetteListe, point);
  };
  // Scrolling hides the controls placed in cells; releasing the scroll bar or the timer below,
  // whichever comes first, ends that mode.
  liste->OnBeforeScroll = [this](QObject*) { SurAvantDefilement(); };
  FListeChoix->OnScrollBarMouseUp = [this](QObject*) { FinDefilement(); };
  FMinuterieDefilement.setInterval(KDelaiDefilementMs);
  QObject::connect(&FMinuterieDefilement, &QTimer::timeout, this, [this] { FinDefilement(); });
  FixerLignesTitre({});
  // The starting width of 226 gives a column of 224, and FixerColonnes then resizes the frame to 1
  // + 2 + 224 = 227.
  FixerColonnes({0}, {std::max(width() - 2 * KLargeurMarge, 10)});
  FixerChoixRegroupement({}, "Cumul par : ", nullptr, -1);
}

// Each menu entry carries its position in ACaptions, which is what AChoix receives. An APosition
// that matches no entry, such as -1, leaves the current choice blank. An empty ALibelle keeps the
// previous label, and an empty ACaptions hides the whole panel.
void TListeSelec::FixerChoixRegroupement(const std::vector<std::string>& ACaptions,
                                         const std::string& ALibelle,
                                         std::function<void(TListeSelec&, int32_t)> AChoix,
                                         int32_t APosition) {
  FSurChoixRegroupement = std::move(AChoix);
  FChoixRegroupement = ACaptions;
  FPopupTri = std::make_unique<TQSSkinPopupMenu>();
  FLabelTri->clear();
  if (!ALibelle.empty()) FixerLibelleRegroupement(ALibelle);
  for (size_t position = 0; position < ACaptions.size(); ++position) {
    const auto tag = static_cast<int32_t>(position);
    FPopupTri->Items().Ajouter(QString::fromStdString(ACaptions[position]),
                               [this, tag](QObject*) { SurPopupTriClick(tag); });
    if (tag == APosition) FLabelTri->setText(QString::fromStdString(ACaptions[position]));
  }
  FPanelTri->setVisible(!ACaptions.empty());
}

void TListeSelec::FixerLibelleRegroupement(const std::string& ATexte) {
  FLabelPar->setText(QString::fromStdString(ATexte));
}

void TListeSelec::SurPopupTriClick(int32_t ATag) {
  if (ATag < 0 || ATag >= static_cast<int32_t>(FChoixRegroupement.size())) return;
  // The label changes before the callback runs, so the callback already sees the new choice
  // displayed.
  FLabelTri->setText(QString::fromStdString(FChoixRegroupement[static_cast<size_t>(ATag)]));
  if (FSurChoixRegroupement) FSurChoixRegroupement(*this, ATag);
}

TListeSelec::~TListeSelec() = default;

// The list's columns are numbered from 1 in the order they were made: the check column first
// when there is one, then FRangsColonnes.
int32_t TListeSelec::ColonneDuRang(int32_t ANumero) const {
  const int32_t indice = ANumero - 1 - ((FOptions & olsAvecCases) ? 1 : 0);
  if (indice < 0 || indice >= static_cast<int32_t>(FRangsColonnes.size())) return -1;
  return FRangsColonnes[static_cast<size_t>(indice)];
}

// Data rows from 0; above them the creation row (-1) when there is one, then the titles.
int32_t TListeSelec::LigneDonnees(int32_t ARow) const {
  return ARow - NombreLignesFixes();
}

// The title row nearest the data is -1 and the one above it -2. Drawing and clicks turn this into
// -value - 1, so the content sees 0 for the nearest title and 1 for the next one up.
int32_t TListeSelec::LigneTitre(int32_t ARow) const {
  return ARow - static_cast<int32_t>(FTaillesLignesTitre.size());
}

int32_t TListeSelec::NombreLignesFixes() const {
  return static_cast<int32_t>(FTaillesLignesTitre.size()) + (AvecLigneCreation() ? 1 : 0);
}

// The options come first because Recharger builds the columns from them, and the sort comes before
// the load so that the rows arrive in order. The user's earlier checks are dropped. False means
// that there is no content or that its load failed.
bool TListeSelec::Initialiser(TContenuSelec* AContenu, OptionsListeSelec AOptions) {
  FOptions = NormaliserOptionsListeSelec(AOptions);
  FContenu = AContenu;
  if (FContenu) FContenu->AttacherListe(*this);
  FCochees.Clear();
  FDecochees.Clear();
  if (FContenu && FColonneTri1 >= 0) FContenu->TrierContenu(nullptr, FColonneTri1, FColonneTri2);
  const bool charge = Recharger(false);
  if (charge && FContenu) FEtatEnTete = FContenu->EtatEnTete(*this);
  Configurer();
  if (charge) {
    // The cursors move without asking for a sort.
    FListeChoix->SurTrierColonnes = nullptr;
    // The number of sort cursors is set before their columns are named.
    if (FColonneTri1 >= 0 || FColonneTri2 >= 0)
      FListeChoix->SetNombreTris(FColonneTri2 >= 0 ? 2 : 1);
    if (FColonneTri1 >= 0)
      FListeChoix->SetNomColTri(1, QString::fromStdString(NomColonneContenu(FColonneTri1)));
    if (FColonneTri2 >= 0)
      FListeChoix->SetNomColTri(2, QString::fromStdString(NomColonneContenu(FColonneTri2)));
    FListeChoix->SurTrierColonnes = [this](QObject*, const std::set<int32_t>& ATris) {
      SurTrierColonnes(ATris);
    };
  }
  return charge;
}

// ChargerContenu answers true on failure, the opposite of this method. A failed load shows no data
// rows and skips MajEtats. The count passed in starts at the current one, so a content that does
// not write it keeps the same number of rows.
bool TListeSelec::Recharger(bool ARecharger) {
  if (!FContenu) return false;
  int32_t nombre = FNombreLignes;
  const bool echec = FContenu->ChargerContenu(*this, FCochees, FDecochees, nombre, ARecharger);
  FNombreLignes = echec ? 0 : std::max(nombre, 0);
  TZavStringList* liste = FListeChoix->ListeInterne();
  liste->SetRowCount(NombreLignesFixes() + FNombreLignes);
  // The old selection refers to rows that may have moved; outside check mode MajEtats selects
  // again from FCochees.
  liste->ViderSelection();
  ConstruireColonnes();
  Dimensionner();
  // The answer of MajEtats, which elsewhere leads to a reload, is ignored here, since acting on it
  // could make the reload repeat itself.
  if (!echec) MajEtats(true);
  liste->update();
  return !echec;
}

// Translates the frame's options into the list's own, then sets rows, buttons, grid lines, columns
// and title hints.
void TListeSelec::Configurer() {
  TZavStringList* liste = FListeChoix->ListeInterne();
  TZavOptions options = 0;
  if (FOptions & olsSansSelectionLignes)
    options |= SansSelection;
  else if (FOptions & olsAvecMultiSelec)
    options |= AvecMultiSelec;
  // In check mode the list does not get its own modification option; a cell edit then starts from
  // the double click handled in eventFilter. ModifierLigne and CreerLigne also look at this option
  // and do nothing when it is on.
  if ((FOptions & olsCellulesModifiables) && !(FOptions & olsAvecCases))
    options |= AvecModification;
  if (AvecLigneCreation()) {
    liste->LibelleCreationCourt = QString::fromUtf8(KLibelleCreation);
    liste->LibelleCreationLong = QString::fromUtf8(KLibelleCreation);
    options |= AvecCreation;
  }
  if (FOptions & olsSuppressionParListe) options |= AvecSuppression;
  if (FOptions & olsDeplacementLignes) options |= AvecDeplacement;
  liste->SetZavOptions(options);
  liste->SetRowCount(NombreLignesFixes() + FNombreLignes);
  liste->SetFixedRows(NombreLignesFixes());
  if (FOptions & olsBoutonCrayon) {
    FListeChoix->SetAvecBouton(TypeBoutonListe::Crayon, true);
    FListeChoix->OnBoutonCrayonClick = [this](QObject*) {
      const std::vector<int32_t> lignes = LignesCochees();
      // The pencil works on exactly one row; with none or several chosen the click does nothing.
      if (lignes.size() == 1) ModifierLigne(lignes.front());
    };
  }
  if (FOptions & olsBoutonPoubelle) {
    FListeChoix->SetAvecBouton(TypeBoutonListe::Poubelle, true);
    FListeChoix->OnBoutonPoubelleClick = [this](QObject*) { SupprimerLignes(); };
  }
  TListOptions grille = liste->Options();
  if (FOptions & olsSansLignesVerticales)
    grille &= static_cast<TListOptions>(~goVertLine);
  else
    grille |= goVertLine;
  liste->SetOptions(grille);
  ConstruireColonnes();
  if (!(FOptions & olsSansSelectionLignes)) liste->RendreSelectionVisible();
  // The columns' title hints, past the check column.
  const int32_t decalage = (FOptions & olsAvecCases) ? 2 : 1;
  for (size_t rang = 0; rang < FRangsColonnes.size(); ++rang) {
    std::string hint;
    if (FContenu) FContenu->HintTitre(*this, FRangsColonnes[rang], hint);
    if (hint.empty()) continue;
    liste->DefinirHintTitreParRangAffiche(static_cast<int32_t>(rang) + decalage,
                                          QString::fromStdString(hint));
    liste->ShowZavHint = true;
  }
}

// A positive width is a weight shared out by RepartirLargeurs, a negative one a fixed width.
// Missing widths become 0 and surplus ones are cut. Two columns with widths {100, -30} resize the
// frame to 2 + 2 + 130 = 134.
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

// Each factor adds one title row and multiplies the default row height: 1.5 over a default of 20
// gives 30. A factor of 0 or less adds the row without setting its height.
void TListeSelec::FixerLignesTitre(const std::vector<double>& AFacteurs) {
  FTaillesLignesTitre = AFacteurs;
  TZavStringList* liste = FListeChoix->ListeInterne();
  const int32_t titres = static_cast<int32_t>(AFacteurs.size());
  liste->SetRowCount(NombreLignesFixes() + FNombreLignes);
  liste->SetFixedRows(NombreLignesFixes());
  for (int32_t ligne = 0; ligne < titres; ++ligne) {
    const double facteur = AFacteurs[static_cast<size_t>(ligne)];
    if (facteur > 0)
      liste->SetRowHeights(ligne, static_cast<int32_t>(facteur * liste->DefaultRowHeight()));
  }
}

// The check column has to be added first, since ColonneDuRang and eventFilter take column number 1
// for it in check mode. The drawing callbacks capture the content's identifier, so they do not
// depend on where a column is displayed.
void TListeSelec::ConstruireColonnes() {
  TZavStringList* liste = FListeChoix->ListeInterne();
  liste->ViderColonnes();
  // The list hands its in-place edits and its creation row to the frame.
  const TZavEditCellProcObj edition = [this](TZavStringList*, int32_t ACol, int32_t ARow,
                                             TypeToucheDeValidation& AToucheFinale,
                                             bool& AContinuer) {
    // EditerCelluleListe does the whole edit itself, so the list is told that no key ended it and
    // that it must not continue.
    AToucheFinale = tvAucune;
    AContinuer = false;
    EditerCelluleListe(ACol, ARow);
  };
  if (FOptions & olsAvecCases) {
    const auto caseCochee = [this](TZavStringList* AListe, int32_t, int32_t ARow, QRect& ARect,
                                   TListZavDrawState) {
      TCanevasListe* canevas = AListe->Canevas();
      if (canevas == nullptr) return;
      const int32_t ligne = LigneDonnees(ARow);
      // The same callback draws rows and titles: a negative row shows the header state in a frame,
      // the others their own state without one.
      const uint8_t etat = ligne < 0 ? FEtatEnTete : EtatLigne(ligne);
      if (ligne >= 0 && FContenu &&
          !FContenu->DessinerCaseCochee(*this, ligne, ARect, etat, *canevas))
        return;
      // The tick is centred in the cell: 14 pixels in a width of 16 leave one pixel on the left.
      const QImage image = ImageCoche(etat, ligne < 0);
      if (!image.isNull())
        canevas->Draw(ARect.left() + (ARect.width() - image.width()) / 2,
                      ARect.top() + (ARect.height() - image.height()) / 2, image);
    };
    liste->AjouterColonne(QStringLiteral("Check"), KTailleCoche + 2, {}, edition, caseCochee,
                          nullptr, caseCochee);
  }
  for (size_t rang = 0; rang < FRangsColonnes.size(); ++rang) {
    const int32_t colonne = FRangsColonnes[rang];
    // The sign only tells fixed from weighted, so the absolute value serves as the first width
    // until RepartirLargeurs shares the room.
    const int32_t largeur = std::max(std::abs(FLargeursColonnes[rang]), FLargeurMinimum);
    liste->AjouterColonne(
        QString::fromStdString(NomColonneContenu(colonne)), largeur, {}, edition,
        [this, colonne](TZavStringList* AListe, int32_t, int32_t ARow, QRect& ARect,
                        TListZavDrawState AEtat) {
          if (TCanevasListe* canevas = AListe->Canevas())
            DessinerCellule(*canevas, colonne, LigneDonnees(ARow), (AEtat & gdSelected) != 0,
                            ARect);
        },
        nullptr,
        [this, colonne](TZavStringList* AListe, int32_t, int32_t ARow, QRect& ARect,
                        TListZavDrawState) {
          if (TCanevasListe* canevas = AListe->Canevas())
            DessinerTitreCellule(*canevas, -LigneTitre(ARow) - 1, colonne, ARect);
        });
  }
  if (FContenu) FContenu->ApresColonnes(*this);
  // This sets widths by column number, so it must run after the columns have been added.
  if (!(FOptions & olsSansLargeursAuto)) RepartirLargeurs(width());
}

// Fixed columns and separators are taken off the width, and the rest is shared by weight. Three
// columns of weight 1 in a width of 105 leave 105 - 5 = 100, so each gets 33 and the last one 34,
// provided the minimum allows 33.
void TListeSelec::RepartirLargeurs(int32_t ALargeur) {
  TZavStringList* liste = FListeChoix->ListeInterne();
  // One pixel is counted per column besides the margins; the check column counts its 16 pixels
  // plus one more.
  int32_t fixe = static_cast<int32_t>(FRangsColonnes.size()) + 2 * KLargeurMarge +
                 ((FOptions & olsAvecCases) ? KTailleCoche + 3 : 0);
  int32_t poids = 0;
  for (const int32_t valeur : FLargeursColonnes) {
    if (valeur <= 0)
      fixe += -valeur;
    else
      poids += valeur;
  }
  const int32_t reste = std::max(ALargeur - fixe, 0);
  // Each weighted column takes its rounded share, the last one what rounding left over; a share
  // under the minimum keeps every width as it was.
  std::vector<int32_t> largeurs(FLargeursColonnes.size());
  int32_t partage = 0;
  std::optional<size_t> derniere;
  for (size_t rang = 0; rang < FLargeursColonnes.size(); ++rang) {
    const int32_t valeur = FLargeursColonnes[rang];
    if (valeur <= 0) {
      largeurs[rang] = -valeur;
      continue;
    }
    // The division cannot be by zero: this line is reached for a positive weight, which is itself
    // part of poids.
    largeurs[rang] = static_cast<int32_t>(
        std::nearbyint(static_cast<double>(reste) * valeur / static_cast<double>(poids)));
    if (largeurs[rang] < FLargeurMinimum) return;
    partage += largeurs[rang];
    derniere = rang;
  }
  if (derniere && partage < reste) largeurs[*derniere] += reste - partage;
  for (size_t rang = 0; rang < largeurs.size(); ++rang) {
    // The list's widths are indexed from 0 here, so a check column occupies index 0 and shifts the
    // others by one.
    const int32_t colonne = static_cast<int32_t>(rang) + ((FOptions & olsAvecCases) ? 1 : 0);
    liste->SetColWidths(colonne, std::max(largeurs[rang], FLargeurMinimum));
  }
}

// The height follows the number of rows, kept between the row and height limits. The inner
// std::max calls keep each upper bound at or above the lower one, which std::clamp requires.
void TListeSelec::Dimensionner() {
  const int32_t titres = static_cast<int32_t>(FTaillesLignesTitre.size());
  const int32_t lignes =
      std::clamp(FNombreLignes, FLignesMinimum, std::max(FNbLignesChoixMax, FLignesMinimum));
  const int32_t creation = AvecLigneCreation() ? 1 : 0;
  const int32_t voulue =
      std::clamp((titres + creation + lignes) * KHauteurLigne + 2 * KLargeurMarge, FHauteurMin,
                 std::max(FHauteurMin, FHauteurMax));
  // With a container the frame only asks for its height and leaves the resizing to it.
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

// In check mode a row counts when the user checked it, or when its initial state is 1 and the user
// left it alone. With rows 0 and 2 checked at first, FDecochees {2} and FCochees {4}, the answer
// is 0 and 4. The result is sorted and free of duplicates.
std::vector<int32_t> TListeSelec::LignesCochees() const {
  std::vector<int32_t> lignes(FCochees.begin(), FCochees.end());
  if ((FOptions & olsAvecCases) && FContenu)
    for (int32_t ligne = 0; ligne < FNombreLignes; ++ligne)
      if (!FCochees.Contains(ligne) && !FDecochees.Contains(ligne) &&
          FContenu->EtatInitialLigne(const_cast<TListeSelec&>(*this), ligne) == 1)
        lignes.push_back(ligne);
  std::sort(lignes.begin(), lignes.end());
  lignes.erase(std::unique(lignes.begin(), lignes.end()), lignes.end());
  return lignes;
}

// The content works on copies of both sets, and they are adopted only when it answers true. That
// answer is passed back, and callers that handle a user's change then reload. ACoche tells the
// content whether the change was a check or an uncheck.
bool TListeSelec::MajEtats(bool ACoche) {
  if (!FContenu) return false;
  TypeEnsembleInteger cochees = FCochees;
  TypeEnsembleInteger decochees = FDecochees;
  const bool ajuste = FContenu->AjusterEtats(*this, ACoche, cochees, decochees);
  if (ajuste) {
    FCochees = cochees;
    FDecochees = decochees;
  }
  if (!(FOptions & olsAvecCases)) {
    // The list keeps its rows' own numbers: it adds its fixed rows to the data rows given.
    std::vector<uint32_t> selection;
    for (const int32_t ligne : FCochees) selection.push_back(static_cast<uint32_t>(ligne));
    FListeChoix->ListeInterne()->DefinirLignesSelectionnees(selection);
  }
  // The header state is computed once the sets are final, and before the container is told, so
  // both see the same result.
  FEtatEnTete = FContenu->EtatEnTete(*this);
  if (FContainer && !(FOptions & olsSansNotification)) FContainer->SurEtatsModifies(*this);
  ApresMajEtats();
  return ajuste;
}

// Rebuilds FCochees from the list's selection each time rather than following single changes.
// Selected rows outside the data, such as titles, are skipped.
void TListeSelec::SurSelection() {
  if (!FContenu || (FOptions & olsSansSelectionLignes)) return;
  const TypeEnsembleInteger avant = FCochees;
  FCochees.Clear();
  FDecochees.Clear();
  TZavStringList* liste = FListeChoix->ListeInterne();
  std::vector<uint32_t> ecartees;
  // The list counts its selected rows from 1.
  for (int32_t indice = 1; indice <= liste->NombreLignesSelectionnees(); ++indice) {
    const uint32_t numero = liste->GetLigneSelectionnee(indice);
    const int32_t ligne = LigneDonnees(static_cast<int32_t>(numero));
    if (ligne < 0 || ligne >= FNombreLignes) continue;
    // A row incompatible with the one the user asked for is set aside; the requested row itself is
    // not compared.
    if (ligne != FLigneDemandee && FLigneDemandee >= 0 &&
        !FContenu->LignesCompatibles(*this, FLigneDemandee, ligne))
      ecartees.push_back(numero);
    else
      FCochees.Add(ligne);
  }
  // The rows are taken out after the loop, because removing one inside it would shift the
  // positions still to be read.
  for (const uint32_t numero : ecartees) liste->RetirerLigneSelectionnee(numero);
  // A single selected row counts as a check when it was not selected before; otherwise the count
  // must not have shrunk. Going from {2} to {2, 3} is a check, from {2, 3} to {3} an uncheck.
  const bool coche =
      FCochees.Count() == 1 ? !avant.Contains(FCochees[0]) : FCochees.Count() >= avant.Count();
  if (MajEtats(coche)) Recharger(true);
}

// The sets keep only differences from the initial state. A row initially 0 goes into FCochees, and
// the next click simply takes it out. A row initially 2 becomes 1, then 0, then 2 again as it
// leaves both sets. AMode 0 also unchecks incompatible rows and reloads on demand; ClicEnTete uses
// 1 to avoid that for each row.
void TListeSelec::BasculerLigne(int32_t ALigne, int32_t AMode) {
  if (!FContenu || ALigne < 0 || ALigne >= FNombreLignes) return;
  const uint8_t initial = FContenu->EtatInitialLigne(*this, ALigne);
  uint8_t avant = initial;
  if (FCochees.Contains(ALigne)) {
    Retirer(FCochees, ALigne);
    avant = 1;
  } else if (FDecochees.Contains(ALigne)) {
    Retirer(FDecochees, ALigne);
    avant = 0;
    // Leaving FDecochees brings the row back to its initial state, and its incompatible rows give
    // way just as for a new check.
    if (AMode == 0) DecocherIncompatibles(ALigne);
  }
  const auto cocher = [&] {
    FCochees.Add(ALigne);
    if (AMode == 0) DecocherIncompatibles(ALigne);
  };
  switch (avant) {
    case 0:
      if (initial == 0) cocher();
      break;
    case 1:
      // A row whose initial state is not 0 needs an explicit entry here; being absent from both
      // sets would show that initial state again.
      if (initial != 0) FDecochees.Add(ALigne);
      break;
    case 2:
      if (initial != 1) cocher();
      break;
    default:
      // The fixed states do not change.
      break;
  }
  // The state before the click gives the direction: from 0 or 2 the click is reported as a check,
  // from the others as an uncheck.
  const bool coche = avant == 0 || avant == 2;
  if (AMode == 0) {
    if (MajEtats(coche)) Recharger(true);
    FListeChoix->ListeInterne()->update();
  } else {
    MajEtats(coche);
  }
}

// Only rows in state 1 or 2 give way; the fixed states 3 and 4 stay even when incompatible.
void TListeSelec::DecocherIncompatibles(int32_t ALigne) {
  for (int32_t ligne = 0; ligne < FNombreLignes; ++ligne) {
    if (ligne == ALigne) continue;
    const uint8_t etat = EtatLigne(ligne);
    if ((etat != 1 && etat != 2) || FContenu->LignesCompatibles(*this, ligne, ALigne)) continue;
    Retirer(FCochees, ligne);
    // Removing the row from FCochees is not enough when it started checked, so it is recorded as
    // unchecked.
    if (FContenu->EtatInitialLigne(*this, ligne) != 0) FDecochees.Add(ligne);
  }
}

// The content fills the list of rows it wants checked, and only rows that differ from it are
// toggled.
void TListeSelec::ClicEnTete() {
  if (!FContenu) return;
  std::vector<int32_t> lignes;
  if (FContenu->BasculerTout(*this, FEtatEnTete, lignes)) {
    // The checked rows are read once before the loop, since each toggle below changes the sets
    // they come from.
    const std::vector<int32_t> cochees = LignesCochees();
    bool change = false;
    for (int32_t ligne = 0; ligne < FNombreLignes; ++ligne) {
      const bool voulue = std::find(lignes.begin(), lignes.end(), ligne) != lignes.end();
      const bool cochee = std::find(cochees.begin(), cochees.end(), ligne) != cochees.end();
      if (voulue == cochee) continue;
      BasculerLigne(ligne, 1);
      change = true;
    }
    // Without a toggle MajEtats has not run, so the header state is refreshed here.
    if (!change) FEtatEnTete = FContenu->EtatEnTete(*this);
  }
  FListeChoix->ListeInterne()->update();
  Recharger(true);
}

// A column without a name gets one from its identifier, such as TListeSelec_3. Sorting finds
// columns again by this text, so two columns must not share a name.
std::string TListeSelec::NomColonneContenu(int32_t AColonne) const {
  std::string nom;
  if (FContenu) FContenu->NomColonne(AColonne, nom);
  return nom.empty() ? "TListeSelec_" + std::to_string(AColonne) : nom;
}

void TListeSelec::SurTrierColonnes(const std::set<int32_t>& ATris) {
  if (!FContenu) return;
  const auto garde = std::move(FListeChoix->SurTrierColonnes);
  // Setting a cursor's column below could call this handler again, so it is detached until the
  // cursors are settled.
  FListeChoix->SurTrierColonnes = nullptr;
  for (const int32_t numero : ATris) {
    if (numero != 1 && numero != 2) continue;
    int32_t& tri = numero == 1 ? FColonneTri1 : FColonneTri2;
    const std::string nom = FListeChoix->NomColTri(numero).toStdString();
    int32_t trouvee = -1;
    for (const int32_t colonne : FRangsColonnes)
      if (NomColonneContenu(colonne) == nom) trouvee = colonne;
    // A cursor on a column that is not shown goes back to the column it sorted before, when it had
    // one, and the sort itself does not change.
    if (trouvee >= 0)
      tri = trouvee;
    else if (tri >= 0)
      FListeChoix->SetNomColTri(numero, QString::fromStdString(NomColonneContenu(tri)));
  }
  FListeChoix->SurTrierColonnes = garde;
  FContenu->TrierContenu(this, FColonneTri1, FColonneTri2);
  Recharger(true);
}

// The content may search by itself; its answer -2 asks for the search below, and another negative
// answer is returned as it stands. Outside check mode a found row is returned plus one, so row 4
// gives 5; in check mode the content is told and the row is returned unchanged.
int32_t TListeSelec::SurParseur(const std::string& ATexte) {
  if (!FContenu || (FOptions & olsSansRecherche) || FNombreLignes == 0 || ATexte.empty()) return -1;
  int32_t trouvee = FContenu->ChercherLigne(*this, ATexte);
  if (trouvee == -2) {
    // The search column falls back on the first one shown when none is set.
    const int32_t colonne = FColonneRecherche >= 0 || FRangsColonnes.empty()
                                ? FColonneRecherche
                                : FRangsColonnes.front();
    const QString tape = QString::fromStdString(ATexte);
    trouvee = -1;
    int32_t premiere = -1;
    for (int32_t ligne = std::max(FLigneDebutRecherche, 0); ligne < FNombreLignes; ++ligne) {
      if (!FContenu->LigneCherchable(*this, ligne)) continue;
      if (premiere < 0) premiere = ligne;
      const QString texte = QString::fromStdString(TexteAffiche(colonne, ligne)).trimmed();
      // The ordered search stops at the first text equal to or after the typed one, so it needs
      // rows sorted on that column. Typing "c" over Alpha and Delta finds Delta; the plain search
      // wants a prefix and finds nothing.
      const bool convient = FRechercheOrdonnee
                                ? QString::localeAwareCompare(texte.toLower(), tape.toLower()) >= 0
                                : texte.startsWith(tape, Qt::CaseInsensitive);
      if (convient) {
        trouvee = ligne;
        break;
      }
    }
    // When each searchable row comes before the typed text, the ordered search settles on the
    // first searchable one.
    if (trouvee < 0 && FRechercheOrdonnee) trouvee = premiere;
  }
  if (trouvee < 0) return trouvee;
  if (!(FOptions & olsAvecCases)) return trouvee + 1;
  FContenu->ApresRecherche(*this, trouvee);
  return trouvee;
}

// An exception goes first to the content with code 3 and is thrown on when the content does not
// handle it. A refusal or a handled failure leaves the rows as they are, without notice or reload.
void TListeSelec::SupprimerLignes() {
  if (!FContenu || (FOptions & olsLectureSeule)) return;
  const std::vector<int32_t> lignes = LignesCochees();
  if (lignes.empty()) return;
  try {
    if (!FContenu->SupprimerLignesContenu(*this, lignes)) return;
  } catch (const std::exception& erreur) {
    if (!FContenu->TraiterErreur(3, erreur)) throw;
    return;
  }
  if (FContainer) FContainer->SurModificationContenu(*this, 2, INT32_MIN);
  Recharger(true);
}

// Sees the inner list's events first: true swallows an event, false lets the list process it. The
// order of the tests matters, because creation row, titles and data rows are told apart by the
// sign of the row and the tests already passed.
bool TListeSelec::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::KeyPress && AObjet == FListeChoix->ListeInterne() &&
      static_cast<QKeyEvent*>(AEvenement)->key() == Qt::Key_Delete && (FOptions & olsToucheSuppr) &&
      !(FOptions & olsSuppressionParListe)) {
    SupprimerLignes();
    return true;
  }
  if (AEvenement->type() == QEvent::KeyPress && AObjet == FListeChoix->ListeInterne() &&
      static_cast<QKeyEvent*>(AEvenement)->key() == Qt::Key_F2 && FContenu) {
    const std::vector<int32_t> lignes = LignesCochees();
    // F2 is swallowed even when it edits nothing because no row, or more than one, is chosen.
    if (lignes.size() == 1) ModifierLigne(lignes.front());
    return true;
  }
  if (AObjet == FListeChoix->ListeInterne() && FContenu) {
    if (AEvenement->type() == QEvent::ContextMenu && SurMenuContextuel) {
      // A null menu lets the event go on to the list.
      if (TQSPopupMenu* menu = SurMenuContextuel(*this, FCochees, FDecochees)) {
        menu->Popup(static_cast<QContextMenuEvent*>(AEvenement)->globalPos());
        return true;
      }
    }
    const bool mouvement = AEvenement->type() == QEvent::MouseMove && SurCurseur;
    const bool droit = AEvenement->type() == QEvent::MouseButtonPress && SurClicDroit &&
                       static_cast<QMouseEvent*>(AEvenement)->button() == Qt::RightButton;
    if (mouvement || droit) {
      const QPoint point = static_cast<QMouseEvent*>(AEvenement)->position().toPoint();
      int32_t numero = 0;
      int32_t rangee = 0;
      TZavStringList* liste = FListeChoix->ListeInterne();
      liste->CelluleSousPoint(point.x(), point.y(), numero, rangee);
      // These two callbacks only observe: the event continues below. The check column is reported
      // as -1, and so is a position without a column.
      const int32_t ligne = LigneDonnees(rangee);
      const int32_t colonne = ((FOptions & olsAvecCases) && numero == 0)
                                  ? -1
                                  : ColonneDuRang(liste->GetNumColParRangAffiche(numero + 1));
      if (mouvement) FListeChoix->setCursor(SurCurseur(*this, ligne, colonne, cursor()));
      if (droit) SurClicDroit(*this, ligne, colonne);
    }
  }
  const bool doubleClic = AEvenement->type() == QEvent::MouseButtonDblClick;
  if ((AEvenement->type() != QEvent::MouseButtonPress && !doubleClic) || !FContenu ||
      AObjet != FListeChoix->ListeInterne())
    return TQSSkinFrame::eventFilter(AObjet, AEvenement);
  const auto* souris = static_cast<QMouseEvent*>(AEvenement);
  if (souris->button() != Qt::LeftButton) return TQSSkinFrame::eventFilter(AObjet, AEvenement);
  TZavStringList* liste = FListeChoix->ListeInterne();
  int32_t numero = 0;
  int32_t rangee = 0;
  liste->CelluleSousPoint(souris->position().toPoint().x(), souris->position().toPoint().y(),
                          numero, rangee);
  // Tested before the titles, because the creation row also has a negative data row. A single
  // click is left to the base class; the double click starts the creation.
  if (AvecLigneCreation() && LigneDonnees(rangee) == -1) {
    if (!doubleClic) return TQSSkinFrame::eventFilter(AObjet, AEvenement);
    EditerCelluleListe(numero, rangee);
    return true;
  }
  const int32_t ligne = LigneDonnees(rangee);
  const bool caseCochee =
      (FOptions & olsAvecCases) && liste->GetNumColParRangAffiche(numero + 1) == 1;
  const int32_t colonne =
      caseCochee ? -1 : ColonneDuRang(liste->GetNumColParRangAffiche(numero + 1));
  if (ligne < 0) {
    const int32_t titre = LigneTitre(rangee);
    // Only the title row nearest the data carries the header check; a click higher up in that
    // column goes to the content like other title clicks.
    if (caseCochee && titre == -1) {
      ClicEnTete();
      return true;
    }
    FContenu->ClicLigneTitre(*this, -titre - 1, colonne);
    // In check mode the title click stops here, otherwise the list still receives it.
    return (FOptions & olsAvecCases) != 0;
  }
  if (doubleClic && ColonneEditee(colonne) && ligne < FNombreLignes) {
    // Clearing the pending click keeps the double click that opens an editor from also counting as
    // a choice.
    FClicEnAttente = 0;
    EditerCelluleListe(numero, rangee);
    return true;
  }
  if (!(FOptions & olsAvecCases) || !(FOptions & olsSansSelectionLignes))
    return TQSSkinFrame::eventFilter(AObjet, AEvenement);
  if (doubleClic) {
    DoubleClicCase(colonne);
    return true;
  }
  ClicCase(ligne, colonne);
  return true;
}

// The list is scrolled first, since the rectangle is valid only for the position the cell then
// has. Row -1 leads to the creation row: with one title, -1 + 2 gives list row 1. A column that is
// not shown falls back on the first data column.
QRect TListeSelec::MontrerCellule(int32_t ALigne, int32_t AColonne) {
  TZavStringList* liste = FListeChoix->ListeInterne();
  const auto rang = std::find(FRangsColonnes.begin(), FRangsColonnes.end(), AColonne);
  int32_t numero = (FOptions & olsAvecCases) ? 1 : 0;
  if (rang != FRangsColonnes.end()) numero += static_cast<int32_t>(rang - FRangsColonnes.begin());
  const int32_t rangee = ALigne + NombreLignesFixes();
  liste->MontrerCellule(numero, rangee);
  const QRect cellule = liste->RectCellule(numero, rangee);
  return QRect(liste->mapTo(this, cellule.topLeft()), cellule.size());
}

// The creation row is editable whatever the read-only settings. For the others the content has the
// last word: any mode other than 0 after TexteCellule forbids the edit.
bool TListeSelec::CelluleNonEditable(int32_t ALigne, int32_t AColonne) {
  if (ALigne == -1 && AvecLigneCreation()) return false;
  if (!FContenu || (FOptions & olsLectureSeule) || FContenu->LigneEnLectureSeule(*this, ALigne))
    return true;
  int32_t mode = 0;
  std::string texte;
  FContenu->TexteCellule(*this, AColonne, ALigne, mode, texte);
  return mode != 0;
}

// The content answers 0 when nothing was edited and 1 when the value changed; another answer
// counts as edited without a change. True therefore means that the edit took place, and it is also
// returned after a failure the content handled.
bool TListeSelec::EditerCellule(int32_t ALigne, int32_t AColonne, const QRect& ARect) {
  if (!FContenu || ALigne < 0 ||
      std::find(FColonnesModification.begin(), FColonnesModification.end(), AColonne) ==
          FColonnesModification.end())
    return false;
  if (FContainer) FContainer->SurEditionEnCours(*this, true);
  // Tells the container that the edit is over on every way out of the block, exceptions included,
  // and before it hears of a change.
  struct TFinEdition {
    TListeSelec& Liste;
    ~TFinEdition() {
      if (Liste.FContainer) Liste.FContainer->SurEditionEnCours(Liste, false);
    }
  };
  uint8_t resultat = 0;
  {
    const TFinEdition fin{*this};
    try {
      resultat = FContenu->EditerCelluleContenu(*this, 0, ALigne, AColonne, ARect);
    } catch (const std::exception& erreur) {
      if (!FContenu->TraiterErreur(0, erreur)) throw;
      return true;
    }
  }
  if (resultat == 0) return false;
  if (resultat == 1) {
    if (FContainer) FContainer->SurModificationContenu(*this, 1, ALigne);
    if (isVisible()) Recharger(true);
  }
  return true;
}

// Edits the columns one after the other and returns true when the series stopped early. With {1,
// 2, 3}, an answer of 0 on column 2 leaves 3 unasked. An empty list also counts as stopped, so the
// callers then treat the row as abandoned.
bool TListeSelec::EditerColonnes(int32_t AMode, int32_t ALigne,
                                 const std::vector<int32_t>& AColonnes) {
  if (AColonnes.empty()) return true;
  for (const int32_t colonne : AColonnes) {
    if (CelluleNonEditable(ALigne, colonne) ||
        std::find(FRangsColonnes.begin(), FRangsColonnes.end(), colonne) == FRangsColonnes.end())
      return true;
    const QRect zone = MontrerCellule(ALigne, colonne);
    // The list is repainted after each column, even when the edit throws.
    struct TRepeindre {
      QWidget& Liste;
      ~TRepeindre() { Liste.update(); }
    } repeindre{*FListeChoix->ListeInterne()};
    if (FContenu->EditerCelluleContenu(*this, AMode, ALigne, colonne, zone) == 0) return true;
    if (FContainer) FContainer->SurModificationContenu(*this, 1, ALigne);
  }
  return false;
}

// The content is called with 2 to open the row, then with 0 to finish or 1 when the series was
// stopped; refusing the opening call ends everything before the container is told.
void TListeSelec::ModifierLigne(int32_t ALigne) {
  if (!FContenu || (FListeChoix->ListeInterne()->ZavOptions() & AvecModification)) return;
  if (LignesCochees().size() != 1) return;
  if (!FContenu->ModifierLigneContenu(*this, 2, ALigne)) return;
  bool modifiee = false;
  if (FContainer) FContainer->SurEditionEnCours(*this, true);
  try {
    const bool arretee = EditerColonnes(1, ALigne, FColonnesModification);
    modifiee = FContenu->ModifierLigneContenu(*this, arretee ? 1 : 0, ALigne);
    if (modifiee && !arretee && FContainer) FContainer->SurModificationContenu(*this, 1, ALigne);
  } catch (const std::exception& erreur) {
    if (FContainer) FContainer->SurEditionEnCours(*this, false);
    if (!FContenu->TraiterErreur(1, erreur)) throw;
    return;
  }
  // The container learns that the edit is over before the reload starts.
  if (FContainer) FContainer->SurEditionEnCours(*this, false);
  if (modifiee) Recharger(true);
}

// Follows the same 2, then 0 or 1, calls as ModifierLigne, with row -1 and the creation columns.
// It returns true only when the whole series of columns was completed, which is what keeps chained
// creations going.
bool TListeSelec::CreerLigne() {
  if (!FContenu || (FListeChoix->ListeInterne()->ZavOptions() & AvecModification)) return false;
  bool creee = false;
  if (FContainer) FContainer->SurEditionEnCours(*this, true);
  try {
    FContenu->CreerLigneContenu(*this, 2);
    const bool arretee = EditerColonnes(2, -1, FColonnesCreation);
    FContenu->CreerLigneContenu(*this, arretee ? 1 : 0);
    creee = !arretee;
    if (creee && FContainer) FContainer->SurModificationContenu(*this, 0, -1);
  } catch (const std::exception& erreur) {
    if (FContainer) FContainer->SurEditionEnCours(*this, false);
    if (!FContenu->TraiterErreur(2, erreur)) throw;
    return false;
  }
  if (FContainer) FContainer->SurEditionEnCours(*this, false);
  return creee;
}

// Common entry for edits started by the list and by eventFilter.
void TListeSelec::EditerCelluleListe(int32_t ACol, int32_t ARow) {
  if (!FContenu) return;
  TZavStringList* liste = FListeChoix->ListeInterne();
  if (AvecLigneCreation() && LigneDonnees(ARow) == -1) {
    bool creee = false;
    do {
      creee = CreerLigne();
      // Reloaded after each attempt, so a new row is displayed before the next one is typed; with
      // olsCreationsEnChaine the loop goes on until a creation is stopped.
      Recharger(true);
    } while (creee && (FOptions & olsCreationsEnChaine));
    return;
  }
  const int32_t ligne = LigneDonnees(ARow);
  const int32_t colonne = ColonneDuRang(liste->GetNumColParRangAffiche(ACol + 1));
  const bool editee = EditerCellule(ligne, colonne, MontrerCellule(ligne, colonne));
  if (liste->ZavOptions() & AvecModification)
    FValidationDoubleClicPermise = !editee && !(FOptions & olsSansSelectionLignes);
  MajEtats(true);
}

// Joins the first and last cells of the row, for a text that spreads over the whole row. With a
// check column and three data columns it covers columns 1 to 3.
QRect TListeSelec::RectLigne(int32_t ALigne) const {
  TZavStringList* liste = FListeChoix->ListeInterne();
  const int32_t rangee = ALigne + NombreLignesFixes();
  const int32_t premiere =
      ((FOptions & olsAvecCases) && !(FContenu && FContenu->LigneSansCase(ALigne))) ? 1 : 0;
  const int32_t derniere = premiere + static_cast<int32_t>(FRangsColonnes.size()) - 1;
  return liste->RectCellule(premiere, rangee).united(liste->RectCellule(derniere, rangee));
}

// False tells the caller that the cell has been drawn here, as column -1 of a row without a check;
// true lets it draw the tick.
bool TContenuSelec::DessinerCaseCochee(TListeSelec& AListe, int32_t ALigne, const QRect& ARect,
                                       uint8_t, TCanevasListe& ACanevas) {
  if (!LigneSansCase(ALigne)) return true;
  AListe.DessinerCelluleContenu(ALigne, -1, ACanevas, false, ARect);
  return false;
}

TColor TListeSelec::CouleurLegere() const {
  TQSbsSkinData* skin = nullptr;
  if (TOutilSkinnable::ChercherSkinData(FListeChoix, skin) && skin != nullptr)
    return skin->SkinJeuxCouleurs().CouleurLight;
  return clGray;
}

// The content may change the mode it receives: 3 leaves the cell undrawn, 2 widens it to the whole
// row, and any mode but 0 gives an unselected cell the light colour. The creation row comes in as
// -1 and skips PreparerCellule.
void TListeSelec::DessinerCellule(TCanevasListe& ACanevas, int32_t AColonne, int32_t ALigne,
                                  bool ASelectionnee, const QRect& ARect) {
  if (!FContenu || ALigne >= FNombreLignes) return;
  int32_t mode = ((FOptions & olsLectureSeule) ||
                  (ALigne >= 0 && FContenu->LigneEnLectureSeule(*this, ALigne)))
                     ? 1
                     : 0;
  std::string texte;
  FContenu->TexteCellule(*this, AColonne, ALigne, mode, texte);
  if (mode == 3) return;
  QRect zone = mode == 2 ? RectLigne(ALigne) : ARect;
  // Only the cells that can be edited keep the list's colour.
  if (!ASelectionnee && (mode != 0 || !(FOptions & (olsCellulesModifiables | olsBoutonCrayon)) ||
                         std::find(FColonnesModification.begin(), FColonnesModification.end(),
                                   AColonne) == FColonnesModification.end()))
    ACanevas.CouleurBrosse = CouleurLegere();
  uint32_t alignement = (FOptions & olsTexteCentre) ? KTexteCentre : KTexteGauche;
  // The fill keeps the rectangle from before PreparerCellule, so a content that narrows the text
  // zone does not leave part of the cell unpainted.
  const QRect remplissage = zone;
  if (ALigne >= 0)
    FContenu->PreparerCellule(*this, AColonne, ALigne, ASelectionnee, ACanevas.Police,
                              ACanevas.CouleurBrosse, texte, zone, alignement);
  ACanevas.FillRect(remplissage);
  QRect zoneTexte = zone.adjusted(2, 2, -2, 0);
  ACanevas.DrawText(zoneTexte, QString::fromStdString(texte), alignement);
  FContenu->ApresDessinCellule(*this, AColonne, ALigne, ASelectionnee, ACanevas, zone);
}

// Only title 0, the one nearest the data, starts with the column's text; the others start empty
// and depend on PreparerTitre. With olsTitresParContenu this part is skipped and DessinerTitre
// does the drawing.
void TListeSelec::DessinerTitreCellule(TCanevasListe& ACanevas, int32_t ATitre, int32_t AColonne,
                                       const QRect& ARect) {
  if (!FContenu) return;
  ACanevas.Police.setBold((FOptions & olsTitresGras) != 0);
  std::string texte;
  if (!(FOptions & olsTitresParContenu)) {
    if (ATitre == 0) FContenu->TexteTitre(*this, AColonne, texte);
    QRect zone = ARect;
    uint32_t alignement = KTexteCentre;
    FContenu->PreparerTitre(*this, ATitre, AColonne, ACanevas.Police, ACanevas.CouleurBrosse, texte,
                            zone, alignement);
    ACanevas.DrawText(zone, QString::fromStdString(texte), alignement);
  }
  DessinerTitreColonne(ATitre, AColonne, ARect, ACanevas);
}

void TListeSelec::DessinerTitreColonne(int32_t ATitre, int32_t AColonne, const QRect& ARect,
                                       TCanevasListe& ACanevas) {
  if (FContenu) FContenu->DessinerTitre(*this, ATitre, AColonne, ACanevas, ARect);
}

// The drag image's own window is not a target. Over another widget APoint is a pixel position;
// over this list it holds a column and a row, so list column 2 with a check column and data row 4
// give (1, 4). Off the data rows it is (0, FNombreLignes), just past the end.
QWidget* TListeSelec::CibleDepot(const QPoint& AGlobal, QPoint& APoint, bool& ASurCetteListe) {
  ASurCetteListe = false;
  QWidget* cible = QApplication::widgetAt(AGlobal);
  if (cible == nullptr || dynamic_cast<TFantome*>(cible->window()) != nullptr) return nullptr;
  TZavStringList* liste = FListeChoix->ListeInterne();
  if (cible != liste) {
    APoint = cible->mapFromGlobal(AGlobal);
    return cible;
  }
  ASurCetteListe = true;
  const QPoint local = liste->mapFromGlobal(AGlobal);
  int32_t numero = -1;
  int32_t rangee = -1;
  liste->CelluleSousPoint(local.x(), local.y(), numero, rangee);
  const int32_t ligne = LigneDonnees(rangee);
  if (numero < 0 || rangee < 0 || ligne < 0 || ligne >= FNombreLignes)
    APoint = QPoint(0, FNombreLignes);
  else
    APoint = QPoint(numero - ((FOptions & olsAvecCases) ? 1 : 0), ligne);
  return this;
}

// A non-empty Rect is the request to place a control, and it is emptied once served so that the
// same request is not carried out twice.
void TListeSelec::PlacerControle(int32_t ANumero, TypePlacementControle& APlacement) {
  if (APlacement.Rect.isEmpty() || !APlacement.Fabrique) return;
  TZavStringList* liste = FListeChoix->ListeInterne();
  QWidget* controle = APlacement.Fabrique(*liste);
  if (controle == nullptr) return;
  APlacement.Controle = controle;
  controle->setGeometry(APlacement.Rect);
  // The name joins the number and the class name without its namespace: 3 and calvane::TChamp give
  // _3_TChamp.
  if (ANumero >= 0)
    controle->setObjectName(QString("_%1_%2").arg(ANumero).arg(
        QString::fromLatin1(controle->metaObject()->className()).section("::", -1)));
  // Being a direct child of the list is what lets SurAvantDefilement find and hide the control.
  // Visibility is set afterwards, because changing a widget's parent hides it.
  controle->setParent(liste);
  controle->setVisible(!FModeDefilement);
  APlacement.Rect = QRect();
}

void TListeSelec::ReplacerControle(TypePlacementControle& APlacement) {
  if (APlacement.Rect.isEmpty() || APlacement.Controle == nullptr) return;
  QWidget* controle = APlacement.Controle;
  // Setting the geometry only when it differs avoids needless move and resize events while the
  // list is painted.
  if (controle->geometry() != APlacement.Rect) controle->setGeometry(APlacement.Rect);
  if (!FModeDefilement && !controle->isVisible()) {
    controle->show();
    controle->raise();
  }
  APlacement.Rect = QRect();
}

void TListeSelec::EditerCelluleDemandee(int32_t AColonne, int32_t ALigne) {
  // MontrerCellule would fall back on the first column for an identifier that is not shown, so
  // such a request is dropped here.
  if (std::find(FRangsColonnes.begin(), FRangsColonnes.end(), AColonne) == FRangsColonnes.end())
    return;
  EditerCellule(ALigne, AColonne, MontrerCellule(ALigne, AColonne));
}

// Later scroll steps return at once, so the timer runs from the first step and is not restarted by
// the following ones.
void TListeSelec::SurAvantDefilement() {
  if (FModeDefilement) return;
  for (QWidget* enfant :
       FListeChoix->ListeInterne()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    enfant->hide();
  FModeDefilement = true;
  FMinuterieDefilement.start();
}

void TListeSelec::FinDefilement() {
  FMinuterieDefilement.stop();
  FModeDefilement = false;
  // The repaint comes after the mode is cleared, since ReplacerControle shows a hidden control
  // only outside scrolling.
  FListeChoix->ListeInterne()->update();
}

bool TListeSelec::ColonneEditee(int32_t AColonne) const {
  return (FOptions & olsCellulesModifiables) &&
         std::find(FColonnesModification.begin(), FColonnesModification.end(), AColonne) !=
             FColonnesModification.end();
}

// A refused click also forgets the pending one, so a double click cannot validate it. In an
// editable column the click only records its time and leaves the row's state alone.
void TListeSelec::ClicCase(int32_t ALigne, int32_t AColonne) {
  if (!FContenu || ALigne < 0 || ALigne >= FNombreLignes ||
      !FContenu->AutoriserSelectionLigne(*this, ALigne, AColonne, false)) {
    FClicEnAttente = 0;
    FPremiereBascule = false;
    return;
  }
  FClicEnAttente = Horloge();
  if (ColonneEditee(AColonne)) return;
  // This must be read before BasculerLigne fills the sets; it tells DoubleClicCase that the first
  // click started from an untouched list.
  FPremiereBascule =
      FCochees.Count() == 0 && FDecochees.Count() == 0 && !(FOptions & olsSansNotification);
  BasculerLigne(ALigne, 0);
}

void TListeSelec::DoubleClicCase(int32_t AColonne) {
  // A double click on a row of a fresh list takes the row its first click checked as the choice.
  if (!ColonneEditee(AColonne) && FContenu && FClicEnAttente != 0 && FPremiereBascule &&
      FCochees.Count() == 1 && FDecochees.Count() == 0 &&
      Horloge() - FClicEnAttente <= static_cast<uint32_t>(QApplication::doubleClickInterval()) &&
      FContenu->ValidationPossible(*this, FCochees, FDecochees))
    ValiderChoix();
  FClicEnAttente = 0;
}

// Milliseconds on 32 bits; an unsigned difference stays right when the count wraps: from
// 4294967291 to 105 gives 110. The low bit is forced to 1 because 0 means that no click is
// pending.
uint32_t TListeSelec::Horloge() const {
  if (FHorloge) return FHorloge();
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count()) |
         1u;
}

// States 1 and 3 give a green tick, 2 and 4 a grey one. State 0 gives an empty box when framed and
// a null image otherwise, as does any state above 4 in both cases.
QImage TListeSelec::ImageCoche(uint8_t AEtat, bool AEncadree) {
  const bool verte = AEtat == 1 || AEtat == 3;
  const bool grise = AEtat == 2 || AEtat == 4;
  if (AEtat > 4 || (!AEncadree && !verte && !grise)) return {};
  QImage image(KTailleCoche, KTailleCoche, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter pinceau(&image);
  pinceau.setRenderHint(QPainter::Antialiasing);
  if (AEncadree) {
    pinceau.setPen(QPen(QColor(110, 110, 110), 1));
    pinceau.setBrush(Qt::white);
    // The half-pixel offset centres the one-pixel pen on pixels, which keeps the frame sharp under
    // antialiasing.
    pinceau.drawRect(QRectF(0.5, 0.5, KTailleCoche - 1, KTailleCoche - 1));
  }
  if (verte || grise) {
    QPainterPath coche;
    coche.moveTo(3, 7.5);
    coche.lineTo(6, 10.5);
    coche.lineTo(11, 3.5);
    pinceau.setPen(QPen(verte ? QColor(30, 150, 40) : QColor(150, 150, 150), 2.2, Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    pinceau.setBrush(Qt::NoBrush);
    pinceau.drawPath(coche);
  }
  return image;
}

// The user's change wins over the content's initial state.
uint8_t TListeSelec::EtatLigne(int32_t ALigne) {
  if (FCochees.Contains(ALigne)) return 1;
  if (FDecochees.Contains(ALigne)) return 0;
  return FContenu ? FContenu->EtatInitialLigne(*this, ALigne) : 0;
}

// The container receives 0 for an accepted choice. After a refusal the rows are reloaded and it
// receives 2, or 1 when that reload failed; without a container to notify, a refused choice does
// not reload.
void TListeSelec::ValiderChoix() {
  if (!FContenu || (FOptions & olsLectureSeule)) return;
  const bool acceptee = FContenu->ValiderSelection(*this, LignesCochees(), FDecochees.Items());
  if (FContainer && !(FOptions & olsSansNotification))
    FContainer->SurValidation(*this, acceptee ? 0 : (Recharger(true) ? 2 : 1));
}

// Gives the text as the list would show it, which the search depends on: mode 3, which
// DessinerCellule leaves undrawn, comes back empty, and so does a row past the end. Row -1 gives
// the column's title.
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
  // A title's own hint comes first; when it is empty, HintCellule is asked, and its default gives
  // the title's text.
  if (ALigne == -1) FContenu->HintTitre(*this, AColonne, texte);
  if (texte.empty()) FContenu->HintCellule(*this, AColonne, ALigne, toujours, texte);
  return texte;
}

}  // namespace calvane
