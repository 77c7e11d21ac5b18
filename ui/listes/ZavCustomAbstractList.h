#pragma once

#include <QCursor>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/temps/CustomTime.h"
#include "ui/listes/CanevasQt.h"
#include "ui/listes/EtendueListe.h"
#include "ui/listes/ListCoord.h"
#include "ui/skin/Evenements.h"

class QScrollBar;
class QTimer;

namespace calvane {

// The list options, bits in this order.
enum TListOption : uint16_t {
  goFixedVertLine = 1 << 0,
  goFixedHorzLine = 1 << 1,
  goVertLine = 1 << 2,
  goHorzLine = 1 << 3,
  goRangeSelect = 1 << 4,
  goRowSizing = 1 << 5,
  goColSizing = 1 << 6,
  goRowMoving = 1 << 7,
  goColMoving = 1 << 8,
  goEditing = 1 << 9,
  goTabs = 1 << 10,
  goThumbTracking = 1 << 11
};
using TListOptions = uint16_t;

// What the owner lets the user do with the rows, bits in this order.
enum TZavOption : uint8_t {
  AvecMultiSelec = 1 << 0,
  AvecCreation = 1 << 1,
  AvecSuppression = 1 << 2,
  AvecModification = 1 << 3,
  SansSelection = 1 << 4,
  AvecToggle = 1 << 5,
  AvecDeplacement = 1 << 6,
  AvecSelectionFixedCol = 1 << 7
};
using TZavOptions = uint8_t;

enum TListZavDrawStateFlag : uint8_t { gdSelected = 1 << 0, gdFixed = 1 << 1 };
using TListZavDrawState = uint8_t;

enum class TBorderStyle : uint8_t { bsNone, bsSingle };
enum class TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };

class TFantome;
class TQSPopupMenu;

enum class TEtatGrille : uint8_t {
  gsNormal,
  gsSelecting,
  gsRowSizing,
  gsColSizing,
  gsRowMoving,
  gsColMoving
};

// The keys and buttons held at the last key, mouse move, release or accepted press of any list.
struct TEtatShift {
  Qt::KeyboardModifiers Touches;
  Qt::MouseButtons Boutons;
  bool DoubleClic = false;
};

// Where the cells of one axis lie for a given client size.
struct TInfosAxe {
  int32_t LargeurLigne = 0;
  // End of the fixed columns (rows), lines included.
  int32_t LimiteFixe = 0;
  // Where the right fixed columns start (columns only).
  int32_t DebutFixesDroite = 0;
  // End of the last cell drawn (the client size when the last one is cut).
  int32_t LimiteGrille = 0;
  // End of the last fully visible cell.
  int32_t LimiteVisible = 0;
  int32_t DerniereVisible = 0;
  // The walk ended on a cell only partly visible.
  bool SuivantePartielle = false;
  int32_t Premiere = 0;
  int32_t Compte = 0;
  int32_t NombreFixes = 0;
  int32_t TailleClient = 0;
};

struct TInfosDessin {
  TInfosAxe Horz;
  TInfosAxe Vert;
};

// The grid engine of every list: rows and columns with fixed zones at the top, left and
// right, extents, the current cell and a selection of data rows (numbered from 1). It
// holds no data: its owner draws the cells and answers its requests.
// What a scroll bar asks, in the window's terms.
enum class TCodeDefilement : uint8_t {
  LigneHaut,
  LigneBas,
  PageHaut,
  PageBas,
  PositionPouce,
  SuiviPouce,
  Debut,
  Fin,
  FinDefilement
};

class TZavCustomAbstractList : public QWidget {
 public:
  // The client size of a recording pass, which never cuts a cell.
  static constexpr int32_t KTailleExport = 1073741823;

  explicit TZavCustomAbstractList(QWidget* AParent = nullptr);
  ~TZavCustomAbstractList() override;

  int32_t ColCount() const { return FColCount; }
  void SetColCount(int32_t AValeur);
  int32_t RowCount() const { return FRowCount; }
  void SetRowCount(int32_t AValeur);
  int32_t FixedCols() const { return FFixedCols; }
  void SetFixedCols(int32_t AValeur);
  int32_t RightFixedCols() const { return FRightFixedCols; }
  void SetRightFixedCols(int32_t AValeur);
  int32_t FixedRows() const { return FFixedRows; }
  void SetFixedRows(int32_t AValeur);
  int32_t DefaultColWidth() const { return FDefaultColWidth; }
  void SetDefaultColWidth(int32_t AValeur);
  int32_t DefaultRowHeight() const { return FDefaultRowHeight; }
  void SetDefaultRowHeight(int32_t AValeur);
  int32_t DefaultMinColWidth() const { return FDefaultMinColWidth; }
  void SetDefaultMinColWidth(int32_t AValeur);
  int32_t ListLineWidth() const { return FListLineWidth; }
  void SetListLineWidth(int32_t AValeur);
  TListOptions Options() const { return FOptions; }
  void SetOptions(TListOptions AValeur);
  TZavOptions ZavOptions() const { return FZavOptions; }
  void SetZavOptions(TZavOptions AValeur);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle AValeur);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle AValeur) { FScrollBars = AValeur; }
  TColor Color() const { return FColor; }
  void SetColor(TColor AValeur);
  TColor FixedColor() const { return FFixedColor; }
  void SetFixedColor(TColor AValeur);
  TColor CreateColor() const { return FCreateColor; }
  void SetCreateColor(TColor AValeur);
  bool DefaulTZavDrawing = true;
  bool SansFillRectImpose = false;
  bool Editable = true;
  bool ShowZavHint = false;
  bool ShowZavLigne = false;
  bool Ctl3D = true;

  // The six colours of the custom colour mode; outside it they answer the plain ones.
  bool ModeCouleursPerso() const { return FModeCouleursPerso; }
  void SetModeCouleursPerso(bool AValeur);
  TColor CouleurSelection() const;
  TColor CouleurFondVide() const;
  TColor CouleurLignes() const;
  TColor CouleurLignesFixes() const;
  // ACouleurPolice: the font's colour, used outside the mode.
  TColor CouleurTexteTitre(TColor ACouleurPolice) const;
  TColor CouleurTexteCreation(TColor ACouleurPolice) const;
  void SetCouleurSelection(TColor AValeur);
  void SetCouleurFondVide(TColor AValeur);
  void SetCouleurLignes(TColor AValeur);
  void SetCouleurLignesFixes(TColor AValeur);
  void SetCouleurTexteTitre(TColor AValeur);
  void SetCouleurTexteCreation(TColor AValeur);
  QString LibelleCreationCourt;
  QString LibelleCreationLong;

  int32_t GetColWidths(int32_t AColonne) const;
  void SetColWidths(int32_t AColonne, int32_t ALargeur);
  int32_t GetRowHeights(int32_t ALigne) const;
  void SetRowHeights(int32_t ALigne, int32_t AHauteur);
  bool GetTabStops(int32_t AColonne) const;
  void SetTabStops(int32_t AColonne, bool AArret);
  bool ColWidthsStockees() const { return FLargeurs.Existe(); }
  // The stored widths (heights) as one integer per column (row), the list's description;
  // empty when none are stored or when they equal those of AAncetre (same count, same entries).
  std::vector<int32_t> DecrireColWidths(const TZavCustomAbstractList* AAncetre = nullptr) const;
  std::vector<int32_t> DecrireRowHeights(const TZavCustomAbstractList* AAncetre = nullptr) const;
  // A description read back entry by entry, through SetColWidths (SetRowHeights); entries past
  // the columns (rows) of the list are left out.
  void LireColWidths(const std::vector<int32_t>& AValeurs);
  void LireRowHeights(const std::vector<int32_t>& AValeurs);
  // Inserts (ANombre > 0) or removes (ANombre < 0, from APosition on) rows or columns: their
  // stored extents go with them and the current cell follows.
  virtual void ModifierLignesColonnes(int32_t APosition, int32_t ANombre, bool ALignes);
  // SaisirTexteDansListe ends a value on Return, Tab or the right arrow, each as Return.
  bool AvecFiltreRetourTabulationDroite = false;

  int32_t LeftCol() const { return FTopLeft.X; }
  void SetLeftCol(int32_t AValeur);
  int32_t TopRow() const { return FTopLeft.Y; }
  void SetTopRow(int32_t AValeur);
  // NombreLignes data rows under the fixed ones; ALigneHaut > 0 becomes the first data
  // row shown; mode 2 then brings the selection into view.
  void FixerNombreLignes(int32_t ANombreLignes, int32_t AMode, int32_t ALigneHaut);
  void RendreSelectionVisible();
  void MontrerCellule(int32_t AColonne, int32_t ALigne) { MontrerCellule(AColonne, ALigne, true); }
  // The largest top-left that still shows the target at the right and bottom of a client
  // area of that size.
  TListCoord TopLeftMaximum(TListCoord ACible, int32_t ALargeur, int32_t AHauteur) const;
  TListCoord TopLeftMaximum(TListCoord ACible) const {
    return TopLeftMaximum(ACible, LargeurClient(), HauteurClient());
  }
  // A scroll bar's action as the window receives it; APosition for the thumb codes.
  void Defiler(Qt::Orientation AOrientation, TCodeDefilement ACode, int32_t APosition = 0);
  int32_t PositionBarre(Qt::Orientation AOrientation) const;
  int32_t MaximumBarre(Qt::Orientation AOrientation) const;
  bool BarreMontree(Qt::Orientation AOrientation) const;
  QScrollBar* Barre(Qt::Orientation AOrientation) const;
  int32_t DecalageColonne() const { return FDecalageColonne; }
  // The control's size less the scroll bars shown.
  int32_t LargeurClient() const;
  int32_t HauteurClient() const;
  int32_t Col() const { return FCourante.X; }
  int32_t Row() const { return FCourante.Y; }
  TListCoord Courante() const { return FCourante; }
  TListCoord Ancre() const { return FAncre; }
  // Whether the current cell was shown since the last reset.
  bool CouranteMontree() const { return FCouranteMontree; }
  QWidget* Conteneur() const { return FConteneur; }
  int32_t VisibleColCount() const;
  int32_t VisibleRowCount() const;

  // The AIndex-th smallest selected data-row number (from 1), 0 out of range.
  uint32_t GetLigneSelectionnee(int32_t AIndex) const;
  int32_t NombreLignesSelectionnees() const { return FSelection.Count(); }
  const TypeEnsembleCardinal& Selection() const { return FSelection; }
  // The silent ones: no event, no repaint.
  void AjouterLigneSelectionnee(uint32_t ANumero) { FSelection.Add(ANumero); }
  bool RetirerLigneSelectionnee(uint32_t ANumero) { return FSelection.Remove(ANumero); }
  void ViderSelection() { FSelection.Clear(); }
  bool LigneEstSelectionnee(uint32_t ANumero) const {
    return FSelection.Count() > 0 && FSelection.Contains(ANumero);
  }
  void DefinirLignesSelectionnees(const std::vector<uint32_t>& AValeurs);
  // Repaints the rows of the old and of the new set.
  void ChangerSelection(const TypeEnsembleCardinal& AEnsemble);
  // The cell's data row alone, when the owner accepts it.
  void SelectionnerLigneSeule(TListCoord ACellule);
  void SignalerSelection();
  void DeselectionnerTout();
  // The data-row number of a row position.
  int32_t NumeroLigne(int32_t ALigne) const { return ALigne - FFixedRows + 1; }

  // The geometry for the control's client size.
  TInfosDessin CalculerInfosDessin() const {
    return CalculerInfosDessin(LargeurClient(), HauteurClient());
  }
  TInfosDessin CalculerInfosDessin(int32_t ALargeur, int32_t AHauteur) const;
  // (-1, -1) outside the cells; a point on a grid line is the cell left of or above it.
  TListCoord CelluleSousPoint(int32_t AX, int32_t AY) const;
  void CelluleSousPoint(int32_t AX, int32_t AY, int32_t& AColonne, int32_t& ALigne) const;
  // The block of cells (inclusive) in client pixels, empty when not visible.
  QRect RectBloc(int32_t AGauche, int32_t AHaut, int32_t ADroite, int32_t ABas,
                 bool AAvecLignes) const;
  QRect RectCellule(int32_t AColonne, int32_t ALigne) const;
  QRect RectCelluleEcran(int32_t AColonne, int32_t ALigne) const;

  void MoveCurrent(int32_t AColonne, int32_t ALigne, bool AMoveAnchor, bool AShow);
  void FocusCell(int32_t AColonne, int32_t ALigne, bool AMoveAnchor);

  void InvaliderCellule(int32_t AColonne, int32_t ALigne);
  void InvaliderLigne(int32_t ALigne);
  void InvaliderBloc(int32_t AGauche, int32_t AHaut, int32_t ADroite, int32_t ABas);
  void InvaliderLignes(const TypeEnsembleCardinal& ANumeros);
  // A ghost or title hint shown goes first: it described rows that may have changed.
  void InvaliderTout() {
    FermerPopupMontre();
    update();
  }

  // The process-wide shift state, empty when the program starts.
  static TEtatShift& DernierEtatShift();
  TEtatGrille EtatGrille() const { return FEtatGrille; }
  // The grid state a press at that point would start (sizing only), and the sized position.
  TEtatGrille EtatAuPoint(int32_t AX, int32_t AY, int32_t* APosition = nullptr,
                          int32_t* ABord = nullptr) const;
  // A press on a data row that started an operation waits for this timer before the ghost
  // shows.
  bool MinuterieGlisserEnAttente() const { return FMinuterie != nullptr; }
  int MinuterieGlisserIntervalle() const;
  // What the drag timer does when it fires.
  void DemarrerFantome();
  TFantome* Fantome() const { return FFantome; }
  bool FantomeMontre() const { return FFantomeMontre; }
  bool IndiceTitreMontre() const { return FIndiceMontre; }
  // Whether a row of the titles can show a hint: row 0 always, the creation row never.
  bool EstCelluleTitre(int32_t ALigne) const;
  uint8_t OperationEnCours() const { return FOperationEnCours; }
  // A column's edit procedure runs.
  bool EditionModale() const { return FEditionModale; }
  void FermerPopup();
  // Closes the ghost or the title hint when one is up, and only then.
  void FermerPopupMontre() {
    if (FFantome != nullptr) {
      FermerPopup();
    }
  }
  // Whether the list shows hints (its own tooltip and its container's cell hints).
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool AValeur) { FShowHint = AValeur; }
  // Hints stay off while a popup or an edit is up; each call acts only after the other one.
  void SupprimerHints();
  void RendreHints();
  // With ShowZavHint, over a title that has a hint: a number of the screens' cursor table
  // (2, the right-click cursor); elsewhere the list's own cursor.
  int32_t HintCursor = 2;
  QCursor NormalCursor;
  std::function<QString(QObject* ASender, int32_t AColonne, int32_t ALigne)> OnZavHint;
  // Shown by a right click on a selected data row.
  TQSPopupMenu* PopupMenu = nullptr;

  // The form or frame that holds the list (itself when it stands alone).
  static QWidget* ConteneurProprietaire(const TZavCustomAbstractList* AListe);

  // Where drawing goes: the export canvas when one is set, else the window's during a paint.
  TCanevasListe* Canevas() const {
    return FCanevasExport != nullptr ? FCanevasExport : FCanevasPeinture;
  }
  void SetCanevasExport(TCanevasListe* ACanevas) { FCanevasExport = ACanevas; }
  // The export's walk: every cell of every row, unscrolled, drawn on ACanevas in turn (each
  // cell after ACellule has cleared what the last one left), the data cursor moved as in
  // painting; AFinLigne after each row. The top-left comes back in every case.
  void ParcourirExport(TCanevasListe& ACanevas,
                       const std::function<void(int32_t ACol, int32_t ARow)>& AAvantCellule,
                       const std::function<void(int32_t ACol, int32_t ARow)>& AApresCellule,
                       const std::function<void(int32_t ARow)>& AFinLigne);
  // Paints every zone for that client size on the canvas.
  void Peindre(int32_t ALargeur, int32_t AHauteur);

  // The type-ahead's clock, in days.
  std::function<TDateTime()> Horloge = &TUtilitaireDateTime::Maintenant;

  TNotifyEvent SurAfficherInfos;
  TNotifyEvent SurSelection;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  std::function<QString(QObject* ASender, int32_t AColonne, int32_t ALigne)> SurAccederInfoFantome;
  std::function<void(QObject* ASender, TColor& ACouleurFond, TColor& ACouleurForme)>
      SurAccederCouleursFantome;
  // May this column be sized; may it move there. Unassigned: yes.
  std::function<bool(QObject* ASender, int32_t AColonne)> SurAutoriserTailleColonne;
  std::function<bool(QObject* ASender, int32_t ADe, int32_t AVers)> SurAutoriserDeplacementColonne;
  TNotifyEvent OnBeforeScroll;
  using TRequeteListe = std::function<bool(QObject* ASender, TListCoord ACellule)>;
  TRequeteListe SurRequeteCreation;
  TRequeteListe SurRequeteModification;
  TRequeteListe SurRequeteSuppression;
  TRequeteListe SurRequeteDeplacement;
  TRequeteListe SurRequeteSelection;
  // Type-ahead: the data-row number matching the text typed so far, or a negative value.
  std::function<int32_t(QObject* ASender, const QString& AChaine)> SurParseur;
  std::function<void(QObject* ASender, int32_t ADecalage)> SurDecalageColonne;
  TNotifyEvent SurSauverPointeurs;
  std::function<void(QObject* ASender, TListCoord ACellule)> SurAccederAuPremier;
  std::function<void(QObject* ASender, TListCoord ACellule)> SurAvancer;
  TNotifyEvent SurRestaurerPointeurs;
  TNotifyEvent OnColWidthsChanged;
  TNotifyEvent OnRowHeightsChanged;
  TNotifyEvent OnClick;
  std::function<bool(QObject* ASender)> SurCreation;
  TNotifyEvent SurModification;
  TNotifyEvent SurSuppression;
  std::function<void(QObject* ASender, Qt::MouseButton ABouton, Qt::KeyboardModifiers AShift,
                     int32_t AX, int32_t AY)>
      SurDeplacement;

 protected:
  virtual bool EditionPossible();
  virtual void RowCountChanged() = 0;
  virtual bool Creation();
  virtual void Modification();
  virtual void Suppression();
  virtual void Deplacement(Qt::MouseButton ABouton, Qt::KeyboardModifiers AShift, int32_t AX,
                           int32_t AY);
  virtual bool RequeteSuppression(TListCoord ACellule);
  virtual bool RequeteDeplacement(TListCoord ACellule);
  virtual bool RequeteSelection(TListCoord ACellule);
  virtual bool RequeteCreation(TListCoord ACellule);
  virtual bool RequeteModification(TListCoord ACellule);
  virtual void PreTopLeftChanged(TListCoord AAncien, TListCoord ANouveau);
  virtual bool AccepteTouche(int ATouche, Qt::KeyboardModifiers AShift);
  virtual void ColumnMoved(int32_t ADe, int32_t AVers) = 0;
  virtual void RowMoved(int32_t ADe, int32_t AVers);
  virtual void DrawCell(int32_t AColonne, int32_t ALigne, QRect& ARect,
                        TListZavDrawState AEtat) = 0;
  virtual bool SelectCell(int32_t AColonne, int32_t ALigne);
  virtual void SizeChanged(int32_t AAncienColonnes, int32_t AAnciennesLignes);
  virtual void TopLeftChanged();
  virtual void ColWidthsChanged();
  virtual void RowHeightsChanged();

  bool event(QEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;
  void mouseMoveEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void contextMenuEvent(QContextMenuEvent* AEvenement) override;
  void enterEvent(QEnterEvent* AEvenement) override;
  void leaveEvent(QEvent* AEvenement) override;
  // The title hints: the text of a cell's hint (empty: none), and whether the list has them.
  virtual QString TexteIndiceTitre(int32_t AColonne, int32_t ALigne);
  virtual bool AvecIndicesTitres() const { return false; }
  // A creation started from the creation row, a modification by a double click: the
  // editing of the columns takes them over.
  virtual void LancerCreation(TListCoord ACellule);
  virtual void LancerModification(TListCoord ACellule);
  // The edited row alone selected, the current cell on it, in view, the owner told.
  void SelectionnerLigneEditee(TListCoord ACellule);
  void resizeEvent(QResizeEvent* AEvenement) override;
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void wheelEvent(QWheelEvent* AEvenement) override;
  void focusInEvent(QFocusEvent* AEvenement) override;
  void focusOutEvent(QFocusEvent* AEvenement) override;
  bool EstLigneCreation(int32_t ALigne) const {
    return (FZavOptions & AvecCreation) != 0 && ALigne == FFixedRows - 1;
  }

  TypeEnsembleCardinal FSelection;
  TListCoord FTopLeft;
  // The ZavOptions value of the operation in progress, 0 when none.
  uint8_t FOperationEnCours = 0;
  // The pixel scroll of a list of one column.
  int32_t FDecalageColonne = 0;
  // A column's edit procedure runs: the scroll bars and the wheel wait.
  bool FEditionModale = false;
  // The cell under an edit, painted white while its edit runs; (-1, -1) when none.
  TListCoord FCelluleBlanche{-1, -1};
  bool FSuppressionParTouche = false;

 private:
  bool FShowHint = true;
  bool FHintsSupprimes = false;
  bool FShowHintSauve = true;

  struct TZone {
    int32_t PremiereColonne;
    int32_t PremiereLigne;
    QRect Rect;
    TColor Fond;
    TListZavDrawState Etat;
    bool LignesVerticales;
    bool LignesHorizontales;
    TColor CouleurLignes;
    int32_t DebutCellules;
  };
  void PeindreLignes(const TInfosDessin& AInfos, const TZone& AZone);
  void PeindreCellules(const TInfosDessin& AInfos, const TZone& AZone);
  void PeindreCellule(int32_t AColonne, int32_t ALigne, const QRect& ARect, const TZone& AZone);
  void PeindreInviteCreation(const TInfosDessin& AInfos);
  // The owner's data cursor for the next data row of a pass: saved and placed on the first,
  // then moved one record.
  void AvancerCurseurDonnees(bool& ASauve, TListCoord ACellule);
  bool RectVisible(const QRect& ARect) const;
  void FixerCouleurPerso(TColor& AChamp, TColor AValeur);
  void ChangerTaille(int32_t AColonnes, int32_t ALignes);
  void AppliquerTaille(int32_t AAncienColonnes, int32_t AAnciennesLignes);
  void ReinitialiserCourante();
  int32_t GaucheColonne(const TInfosAxe& AHorz, int32_t AColonne) const;
  int32_t HautLigne(const TInfosAxe& AVert, int32_t ALigne) const;
  QRect RectBlocAvec(const TInfosDessin& AInfos, int32_t AGauche, int32_t AHaut, int32_t ADroite,
                     int32_t ABas, bool AAvecLignes) const;
  int32_t LargeurLigneHorz() const;
  int32_t LargeurLigneVert() const;
  int32_t DebutFixesDroite(int32_t ALargeurClient, int32_t ALimiteFixe) const;
  int32_t LimiteFixeColonnes() const;
  int32_t LimiteFixeLignes() const;
  TListCoord CibleDefilement() const;
  void DeplacerTopLeft(TListCoord ANouveau);
  void DefilerContenu(TListCoord AAncien);
  void MettreAJourPositions();
  void MettreAJourPlages();
  void PlacerBarres();
  void DefilerPixels(TCodeDefilement ACode, int32_t APosition);
  void MontrerCellule(int32_t AColonne, int32_t ALigne, bool AAvecCreation);
  void ToucheEnfoncee(int ATouche, Qt::KeyboardModifiers AShift);
  void CaractereFrappe(QChar ACaractere);
  // After a key: the row selected alone when it moved, the top-left and the current cell
  // kept inside the list.
  void SuivreCourante(TListCoord ACourante, TListCoord ATopLeft, bool ASelectionner,
                      int32_t AVisibles, bool AShift);
  void PrendreFocus();
  bool PresserGauche(QPoint APoint, Qt::KeyboardModifiers AShift, bool ADoubleClic);
  void SelectionPlage(TListCoord ACellule);
  void Basculer(TListCoord ACellule);
  void DemarrerMinuterie(TListCoord ACellule, QPoint APointEcran, int AIntervalle);
  void LibererMinuterie();
  void ColorerFantome(QPoint APointEcran);
  QString TexteFantome(TListCoord ACellule);
  void SuivreFantome(QPoint APoint);
  void Lacher(QMouseEvent* AEvenement);
  void TerminerEtatGrille();
  void PresserDroit(QPoint APoint);
  void PlacerIndice(QPoint APoint);
  void SurvolerTitres(QPoint APoint);
  // The sizing or moving line, drawn over the cells until it is erased.
  void BasculerLigne();
  QRect RectLigne() const;
  int32_t Suivre(int32_t AValeur, int32_t ADe, int32_t AVers) const;
  bool Demander(const TRequeteListe& AEvenement, TListCoord ACellule) const {
    return AEvenement ? AEvenement(const_cast<TZavCustomAbstractList*>(this), ACellule) : true;
  }

  int32_t FColCount = 5;
  int32_t FRowCount = 5;
  int32_t FFixedCols = 1;
  int32_t FRightFixedCols = 0;
  int32_t FFixedRows = 1;
  int32_t FDefaultColWidth = 64;
  int32_t FDefaultRowHeight = 19;
  int32_t FDefaultMinColWidth = 5;
  int32_t FListLineWidth = 1;
  TListOptions FOptions =
      goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goThumbTracking;
  TZavOptions FZavOptions = AvecMultiSelec;
  TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
  TScrollStyle FScrollBars = TScrollStyle::ssBoth;
  TColor FColor = clWindow;
  TColor FFixedColor = clBtnFace;
  TColor FCreateColor = 0xFFFF80;
  bool FModeCouleursPerso = false;
  TColor FCouleurSelection = clHighlight;
  TColor FCouleurFondVide = clWindow;
  TColor FCouleurLignes = 0xC0C0C0;
  TColor FCouleurLignesFixes = 0;
  TColor FCouleurTexteTitre = 0;
  TColor FCouleurTexteCreation = clBlack;
  TEtendueListe FLargeurs;
  TEtendueListe FHauteurs;
  TEtendueListe FArretsTab;
  TListCoord FCourante;
  TListCoord FAncre;
  bool FCouranteMontree = false;
  QString FTexteParseur;
  TDateTime FTempsParseur = 0;
  int FResteMolette = 0;
  QScrollBar* FBarreHorz = nullptr;
  QScrollBar* FBarreVert = nullptr;
  bool FBarreHorzMontree = false;
  bool FBarreVertMontree = false;
  int32_t FMaxHorz = 0;
  int32_t FMaxVert = 0;
  int32_t FPositionHorz = 0;
  int32_t FPositionVert = 0;
  bool FPlagesEnCours = false;
  TEtatGrille FEtatGrille = TEtatGrille::gsNormal;
  int32_t FIndexTaille = 0;
  int32_t FPositionTaille = 0;
  int32_t FDecalageTaille = 0;
  int32_t FIndexDeplace = 0;
  int32_t FCibleDeplace = 0;
  bool FLigneVisible = false;
  QRect FLigne;
  QTimer* FMinuterie = nullptr;
  QPoint FPointPression;
  TListCoord FCellulePression;
  TFantome* FFantome = nullptr;
  bool FFantomeMontre = false;
  bool FIndiceMontre = false;
  QWidget* FConteneur = nullptr;
  TCanevasListe* FCanevasExport = nullptr;
  TCanevasListe* FCanevasPeinture = nullptr;
  const QRegion* FRegionPeinte = nullptr;
};

// The list that tells its notifications through events.
class TZavDrawAbstractList : public TZavCustomAbstractList {
 public:
  using TZavCustomAbstractList::TZavCustomAbstractList;

  TNotifyEvent OnRowCountChanged;
  TNotifyEvent OnTopLeftChanged;
  std::function<void(QObject* ASender, TListCoord AAncien, TListCoord ANouveau)>
      OnPreTopLeftChanged;
  std::function<void(QObject* ASender, int32_t ADe, int32_t AVers)> OnColumnMoved;
  std::function<void(QObject* ASender, int32_t ADe, int32_t AVers)> OnRowMoved;
  std::function<void(QObject* ASender, int32_t AColonne, int32_t ALigne, QRect& ARect,
                     TListZavDrawState AEtat)>
      OnDrawCell;
  std::function<void(QObject* ASender, int32_t AColonne, int32_t ALigne, bool& ACanSelect)>
      OnSelectCell;

 protected:
  void RowCountChanged() override;
  void PreTopLeftChanged(TListCoord AAncien, TListCoord ANouveau) override;
  void ColumnMoved(int32_t ADe, int32_t AVers) override;
  void RowMoved(int32_t ADe, int32_t AVers) override;
  void DrawCell(int32_t AColonne, int32_t ALigne, QRect& ARect, TListZavDrawState AEtat) override;
  bool SelectCell(int32_t AColonne, int32_t ALigne) override;
  void TopLeftChanged() override;
};

}  // namespace calvane
