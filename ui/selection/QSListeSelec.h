#pragma once

#include <QCursor>
#include <QImage>
#include <QRect>
#include <QTimer>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/collections/EnsembleInteger.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "ui/listes/CanevasQt.h"
#include "ui/controls/QSFrame.h"

class QLabel;

namespace calvane {

class TListeSelec;
class TQSFlatBoutonImage;
class TQSSkinListe;
class TQSPopupMenu;
class TQSSkinPopupMenu;

// The switches of a selection list, bit by bit.
using OptionsListeSelec = uint32_t;
inline constexpr OptionsListeSelec olsAvecMultiSelec = 1u << 0;
inline constexpr OptionsListeSelec olsAvecCases = 1u << 1;
inline constexpr OptionsListeSelec olsAvecLigneCreation = 1u << 2;
inline constexpr OptionsListeSelec olsTexteCentre = 1u << 3;
inline constexpr OptionsListeSelec olsSansLignesVerticales = 1u << 4;
inline constexpr OptionsListeSelec olsSansRecherche = 1u << 5;
inline constexpr OptionsListeSelec olsCellulesModifiables = 1u << 6;
inline constexpr OptionsListeSelec olsBoutonCrayon = 1u << 7;
inline constexpr OptionsListeSelec olsSansNotification = 1u << 8;
inline constexpr OptionsListeSelec olsBoutonPoubelle = 1u << 9;
inline constexpr OptionsListeSelec olsSuppressionParListe = 1u << 10;
inline constexpr OptionsListeSelec olsToucheSuppr = 1u << 11;
inline constexpr OptionsListeSelec olsDeplacementLignes = 1u << 12;
inline constexpr OptionsListeSelec olsSansSelectionLignes = 1u << 13;
inline constexpr OptionsListeSelec olsValidationLibre = 1u << 14;
inline constexpr OptionsListeSelec olsHintsContenu = 1u << 15;
inline constexpr OptionsListeSelec olsTitresGras = 1u << 16;
inline constexpr OptionsListeSelec olsTitresParContenu = 1u << 17;
inline constexpr OptionsListeSelec olsCreationsEnChaine = 1u << 18;
inline constexpr OptionsListeSelec olsSansLargeursAuto = 1u << 19;
inline constexpr OptionsListeSelec olsLectureSeule = 1u << 20;

// A check column turns row selection off and a deletion by the list turns moves off.
OptionsListeSelec NormaliserOptionsListeSelec(OptionsListeSelec AOptions);

// What a selection list shows: its rows, their texts and what may be done with them. Data rows
// are numbered from 0; title rows are negative.
class TContenuSelec : public TObjetInterfacable {
  CALVANE_CLASSE(TContenuSelec, TObjetInterfacable)

 public:
  // Whether the choice is accepted.
  virtual bool ValiderSelection(TListeSelec& AListe, const std::vector<int32_t>& ACochees,
                                const std::vector<int32_t>& ADecochees) = 0;
  // Gives the row count (and may change the overrides); true when loading failed.
  virtual bool ChargerContenu(TListeSelec& AListe, TypeEnsembleInteger& ACochees,
                              TypeEnsembleInteger& ADecochees, int32_t& ANombreLignes,
                              bool ARecharger) = 0;
  virtual void AttacherListe(TListeSelec&) {}
  virtual uint8_t EtatInitialLigne(TListeSelec&, int32_t) { return 0; }
  virtual bool AutoriserSelectionLigne(TListeSelec&, int32_t, int32_t, bool) { return true; }
  // AMode in: 1 for a read-only row; out: 0 normal, 1 read only, 2 the whole row, 3 nothing.
  virtual void TexteCellule(TListeSelec&, int32_t, int32_t, int32_t&, std::string&) {}
  virtual void TexteTitre(TListeSelec&, int32_t, std::string&) {}
  virtual bool LigneEnLectureSeule(TListeSelec&, int32_t) { return false; }
  // A data row's hint is its text; a title row's the title on the row nearest the data.
  virtual void HintCellule(TListeSelec& AListe, int32_t AColonne, int32_t ALigne, bool& AToujours,
                           std::string& ATexte);
  virtual void HintTitre(TListeSelec&, int32_t, std::string&) {}
  // May change the overrides after a change of states (true: they were changed).
  virtual bool AjusterEtats(TListeSelec&, bool, TypeEnsembleInteger&, TypeEnsembleInteger&) {
    return false;
  }
  virtual uint8_t EtatEnTete(TListeSelec&) { return 3; }
  // The header's click: true with ALignes the rows that must end up checked.
  virtual bool BasculerTout(TListeSelec&, uint8_t, std::vector<int32_t>&) { return false; }
  // Whether both rows may be checked (or selected) together.
  virtual bool LignesCompatibles(TListeSelec&, int32_t, int32_t) { return true; }
  virtual void ClicLigneTitre(TListeSelec&, int32_t, int32_t) {}
  // Sorts the rows on those columns (-1: none); AListe is null before the first load.
  virtual void TrierContenu(TListeSelec*, int32_t, int32_t) {}
  // The name of the list's column of that content column; empty: the frame names it.
  virtual void NomColonne(int32_t, std::string&) {}
  // The row a typed text finds: -1 none, -2 the frame's own search.
  virtual int32_t ChercherLigne(TListeSelec&, const std::string&) { return -2; }
  virtual bool LigneCherchable(TListeSelec&, int32_t) { return true; }
  // A typed text found that row in check mode.
  virtual void ApresRecherche(TListeSelec&, int32_t) {}
  // Edits a cell in place: AMode 0 one cell, 1 a row's modification, 2 a row's creation (row
  // -1); 0 nothing done, 1 modified, any other value done without modification.
  virtual uint8_t EditerCelluleContenu(TListeSelec&, int32_t, int32_t, int32_t, const QRect&) {
    return 0;
  }
  // APhase 2 before (whether the row may be modified), then whether the edition stopped early
  // (whether it was modified).
  virtual bool ModifierLigneContenu(TListeSelec&, int32_t, int32_t) { return false; }
  // APhase 2 before, then whether the edition stopped early.
  virtual void CreerLigneContenu(TListeSelec&, int32_t) {}
  // True when rows were deleted.
  virtual bool SupprimerLignesContenu(TListeSelec&, const std::vector<int32_t>&) { return false; }
  // The list's columns were built again.
  virtual void ApresColonnes(TListeSelec&) {}
  // A row without check box: its content spans the check column.
  virtual bool LigneSansCase(int32_t) { return false; }
  // True: the frame draws its tick; by default a row without check box draws its content in
  // the check cell instead.
  virtual bool DessinerCaseCochee(TListeSelec& AListe, int32_t ALigne, const QRect& ARect,
                                  uint8_t AEtat, TCanevasListe& ACanevas);
  // May change a data cell's look before it is drawn, and draw over it after.
  virtual void PreparerCellule(TListeSelec&, int32_t, int32_t, bool, QFont&, TColor&, std::string&,
                               QRect&, uint32_t&) {}
  virtual void ApresDessinCellule(TListeSelec&, int32_t, int32_t, bool, TCanevasListe&,
                                  const QRect&) {}
  // The same for a title cell (title number from 0, the row nearest the data).
  virtual void PreparerTitre(TListeSelec&, int32_t, int32_t, QFont&, TColor&, std::string&, QRect&,
                             uint32_t&) {}
  virtual void DessinerTitre(TListeSelec&, int32_t, int32_t, TCanevasListe&, const QRect&) {}
  // The ghost's text while the rows are dragged out to be deleted or moved; empty refuses.
  virtual void TexteSuppression(TListeSelec&, const std::vector<int32_t>&, std::string&) {}
  virtual void TexteDeplacement(TListeSelec&, const std::vector<int32_t>&, std::string&) {}
  // The rows dropped on ACible at APoint: over this list, the cell (column position, data row)
  // under the drop, (0, row count) outside the cells.
  virtual void DeplacerLignes(TListeSelec&, const std::vector<int32_t>&, QWidget*, QPoint, bool) {}
  // The ghost's colours over ACible.
  virtual void CouleursDeplacement(TListeSelec&, QWidget*, TColor&, TColor&, bool, QPoint) {}
  // AGenre: 0 cell edit, 1 modification, 2 creation, 3 deletion; true when it was dealt with.
  virtual bool TraiterErreur(int32_t, const std::exception&) { return false; }
  virtual bool ValidationPossible(TListeSelec&, const TypeEnsembleInteger& ACochees,
                                  const TypeEnsembleInteger& ADecochees) {
    return ACochees.Count() > 0 || ADecochees.Count() > 0;
  }
};

// Told by a selection list of what changes in it.
struct IContainerListeSelec : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{2A5C2E56-5A7A-4A8D-9EF5-3946E80FCB84}");
  virtual void SurEtatsModifies(TListeSelec& AListe) = 0;
  // 0 accepted, 1 reload failed, 2 reloaded.
  virtual void SurValidation(TListeSelec& AListe, int32_t AResultat) = 0;
  virtual void SurModificationContenu(TListeSelec& AListe, int32_t AGenre, int32_t ALigne) = 0;
  virtual void SurEditionEnCours(TListeSelec& AListe, bool AEnCours) = 0;
  virtual void SurTailleDemandee(TListeSelec& AListe, int32_t ALargeur, int32_t AHauteur) = 0;
};

// A frame that shows a content's rows in a skinned list and lets the user choose among them.
// The frame holds no data: its content answers the rows, their texts and hints. Built: single
// or multiple row selection, titles (bold or not), hints from the content, columns of fixed or
// proportional widths, the height bounds and the double-click validation.
class TListeSelec : public TQSSkinFrame {
 public:
  static constexpr int32_t KHauteurLigne = 18;

  TListeSelec(QWidget* AOwner, TRef<IContainerListeSelec> AContainer = nullptr);
  ~TListeSelec() override;

  // Binds the content, loads it and sets the list up; true when the content loaded.
  bool Initialiser(TContenuSelec* AContenu, OptionsListeSelec AOptions);
  bool Recharger(bool ARecharger);
  // Identifiers of the content columns in display order, and their widths: a value <= 0 is a
  // fixed width (its opposite), a value > 0 a proportional weight.
  void FixerColonnes(const std::vector<int32_t>& AIdentifiants,
                     const std::vector<int32_t>& ALargeurs);
  void FixerColonnesEditables(const std::vector<int32_t>& AModification,
                              const std::vector<int32_t>& ACreation);
  // One factor of the default row height per title row.
  void FixerLignesTitre(const std::vector<double>& AFacteurs);
  void SetNbLignesChoixMax(int32_t ANombre) { FNbLignesChoixMax = ANombre; }
  void SetHauteurMin(int32_t AHauteur) { FHauteurMin = AHauteur; }
  void SetHauteurMax(int32_t AHauteur) { FHauteurMax = AHauteur; }
  int32_t HauteurMin() const { return FHauteurMin; }
  int32_t HauteurMax() const { return FHauteurMax; }
  // Moves the frame onto the panel at that place.
  void Placer(QWidget& APanneau, int32_t AGauche, int32_t AHaut);
  // The chosen rows: the selected data rows, in order.
  std::vector<int32_t> LignesCochees() const;
  // 1 for a row in the checked overrides, 0 in the unchecked ones, else the content's.
  uint8_t EtatLigne(int32_t ALigne);
  // Asks the content to accept the choice and tells the container.
  void ValiderChoix();
  // The grouping choice above the list: one menu item per caption, its position as tag; the
  // item at APosition names the current grouping. No caption hides the choice.
  void FixerChoixRegroupement(const std::vector<std::string>& ACaptions,
                              const std::string& ALibelle,
                              std::function<void(TListeSelec&, int32_t)> AChoix, int32_t APosition);
  void FixerLibelleRegroupement(const std::string& ATexte);
  // A grouping chosen in the menu.
  void SurPopupTriClick(int32_t ATag);
  QWidget& PanelTri() const { return *FPanelTri; }
  QLabel& LabelPar() const { return *FLabelPar; }
  QLabel& LabelTri() const { return *FLabelTri; }
  TQSSkinPopupMenu* PopupTri() const { return FPopupTri.get(); }
  // The two sort columns (-1: none); they take effect at Initialiser.
  void SetColonnesTri(int32_t AColonne1, int32_t AColonne2) {
    FColonneTri1 = AColonne1;
    FColonneTri2 = AColonne2;
  }
  int32_t ColonneTri1() const { return FColonneTri1; }
  int32_t ColonneTri2() const { return FColonneTri2; }
  // The name of a content column in the list: the content's, else "TListeSelec_" + identifier.
  std::string NomColonneContenu(int32_t AColonne) const;
  // The sort cursors moved: each takes the content column under it, or goes back.
  void SurTrierColonnes(const std::set<int32_t>& ATris);
  // A click on a data row in check mode (toggles it, the click kept pending) and a double
  // click (validates the one row a fresh list's first click checked, within the double-click
  // time).
  void ClicCase(int32_t ALigne, int32_t AColonne);
  void DoubleClicCase(int32_t AColonne);
  // The milliseconds of the clicks (steady clock by default).
  void SetHorloge(std::function<uint32_t()> AHorloge) { FHorloge = std::move(AHorloge); }
  // The type-ahead: the row the list goes to (1-based without a check column), -1 for none.
  int32_t SurParseur(const std::string& ATexte);
  // The default search: ordered (the first row not before the text, else the first searchable
  // one) or by prefix; case ignored.
  void SetRecherche(bool AOrdonnee, int32_t ALigneDebut, int32_t AColonne) {
    FRechercheOrdonnee = AOrdonnee;
    FLigneDebutRecherche = ALigneDebut;
    FColonneRecherche = AColonne;
  }
  // Deletes the chosen rows through the content (never read only); the container is told and
  // the content loaded again. The Delete key does it with olsToucheSuppr.
  void SupprimerLignes();
  // Edits one cell of a data row in place through the content (only a modification column);
  // true when something was done.
  bool EditerCellule(int32_t ALigne, int32_t AColonne, const QRect& ARect);
  // Edits those columns of the row in turn; true when it stopped before the last.
  bool EditerColonnes(int32_t AMode, int32_t ALigne, const std::vector<int32_t>& AColonnes);
  bool CelluleNonEditable(int32_t ALigne, int32_t AColonne);
  // A whole row of the list, from its first content column to its last.
  QRect RectLigne(int32_t ALigne) const;
  // A data cell as the list draws it: the content's text and mode (3 nothing, 2 over the whole
  // row), the light colour unless the cell can be edited, the content's changes, then its
  // drawing over it.
  void DessinerCellule(TCanevasListe& ACanevas, int32_t AColonne, int32_t ALigne,
                       bool ASelectionnee, const QRect& ARect);
  // One cell drawn as the list draws it (the content's default check cell uses it).
  void DessinerCelluleContenu(int32_t ALigne, int32_t AColonne, TCanevasListe& ACanevas,
                              bool ASelectionnee, const QRect& ARect) {
    DessinerCellule(ACanevas, AColonne, ALigne, ASelectionnee, ARect);
  }
  void DessinerTitreCellule(TCanevasListe& ACanevas, int32_t ATitre, int32_t AColonne,
                            const QRect& ARect);
  // Where a drag ends: the control under that point of the screen (none over a ghost), the
  // point in its coordinates; over the list, the frame and the cell as the content hears it.
  QWidget* CibleDepot(const QPoint& AGlobal, QPoint& APoint, bool& ASurCetteListe);
  // What a content asks for the controls it places over the list. Placer: AControle is made by
  // AFabrique on the list, named "_<n>_<class>" for n >= 0, at ARect (shown unless the list
  // scrolls); Replacer: it takes the rectangle and shows; both empty the rectangle once used,
  // an empty one does nothing. EditerCelluleDemandee: that cell is edited in place.
  struct TypePlacementControle {
    QRect Rect;
    QWidget* Controle = nullptr;
    std::function<QWidget*(QWidget& AListe)> Fabrique;
  };
  void PlacerControle(int32_t ANumero, TypePlacementControle& APlacement);
  void ReplacerControle(TypePlacementControle& APlacement);
  void EditerCelluleDemandee(int32_t AColonne, int32_t ALigne);
  // The owner's hooks: a right-button press on a cell; the frame's context menu (none: the
  // usual one), given the overrides; the cursor over a cell, given the frame's.
  std::function<void(TListeSelec&, int32_t ALigne, int32_t AColonne)> SurClicDroit;
  std::function<TQSPopupMenu*(TListeSelec&, const TypeEnsembleInteger& ACochees,
                              const TypeEnsembleInteger& ADecochees)>
      SurMenuContextuel;
  std::function<QCursor(TListeSelec&, int32_t ALigne, int32_t AColonne, const QCursor& ACurseur)>
      SurCurseur;
  // The pencil button and F2: the modification columns of the one chosen row, when the list
  // does not edit its cells itself.
  void ModifierLigne(int32_t ALigne);
  // Through the creation row; true when a row was created.
  bool CreerLigne();
  // What the list's edit procedure does on one of its cells (the creation row creates, in a
  // chain with olsCreationsEnChaine).
  void EditerCelluleListe(int32_t ACol, int32_t ARow);
  // The cell's rectangle in the frame once the list shows it.
  QRect MontrerCellule(int32_t ALigne, int32_t AColonne);
  // While the list scrolls the controls placed on it are hidden: from the first scroll until
  // the bar is released or 500 ms pass without another.
  bool ModeDefilement() const { return FModeDefilement; }
  void SurAvantDefilement();
  void FinDefilement();
  const QTimer& MinuterieDefilement() const { return FMinuterieDefilement; }
  static constexpr int KDelaiDefilementMs = 500;
  // A click on a row's check box (AMode 0) or the header's toggling of every row (1).
  void BasculerLigne(int32_t ALigne, int32_t AMode);
  // The header's check box: the content says which rows end up checked.
  void ClicEnTete();
  // The content may adjust the overrides; the selection follows them without a check column.
  bool MajEtats(bool ACoche);
  // The selection of the list became the checked rows (without a check column).
  void SurSelection();
  uint8_t EtatEnTete() const { return FEtatEnTete; }
  const TypeEnsembleInteger& Cochees() const { return FCochees; }
  const TypeEnsembleInteger& Decochees() const { return FDecochees; }
  // The tick a check cell shows for a state: none for 0 unboxed and above 4.
  static QImage ImageCoche(uint8_t AEtat, bool AEncadree);

  OptionsListeSelec Options() const { return FOptions; }
  int32_t NombreLignes() const { return FNombreLignes; }
  int32_t NombreLignesTitre() const { return static_cast<int32_t>(FTaillesLignesTitre.size()); }
  const std::vector<int32_t>& RangsColonnes() const { return FRangsColonnes; }
  const std::vector<int32_t>& ColonnesModification() const { return FColonnesModification; }
  const std::vector<int32_t>& ColonnesCreation() const { return FColonnesCreation; }
  TQSSkinListe& ListeChoix() const { return *FListeChoix; }
  // The texts the list shows for a data row (ALigne >= 0) or a title row (-1 the nearest).
  std::string TexteAffiche(int32_t AColonne, int32_t ALigne);
  std::string HintAffiche(int32_t AColonne, int32_t ALigne);

 protected:
  // Run at the end of each update of the states.
  virtual void ApresMajEtats() {}
  // Draws over a title cell: the content's drawing.
  virtual void DessinerTitreColonne(int32_t ATitre, int32_t AColonne, const QRect& ARect,
                                    TCanevasListe& ACanevas);
  void resizeEvent(QResizeEvent* AEvenement) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  void Configurer();
  void ConstruireColonnes();
  void RepartirLargeurs(int32_t ALargeur);
  void Dimensionner();
  int32_t LigneDonnees(int32_t ARow) const;
  // The title rows from the one nearest the data, -1, upwards.
  int32_t LigneTitre(int32_t ARow) const;
  int32_t NombreLignesFixes() const;
  bool AvecLigneCreation() const { return (FOptions & olsAvecLigneCreation) != 0; }
  TColor CouleurLegere() const;
  void DecocherIncompatibles(int32_t ALigne);
  // The content column at a rank of the list's columns; -1 for the check column.
  int32_t ColonneDuRang(int32_t ANumero) const;
  bool ColonneEditee(int32_t AColonne) const;
  uint32_t Horloge() const;

  TContenuSelec* FContenu = nullptr;
  TRef<IContainerListeSelec> FContainer;
  int32_t FNombreLignes = 0;
  TypeEnsembleInteger FCochees;
  TypeEnsembleInteger FDecochees;
  int32_t FHauteurMin = 0;
  int32_t FHauteurMax = 2147483647;
  OptionsListeSelec FOptions = 0;
  uint8_t FEtatEnTete = 3;
  // The time of the pending click (0: none) and whether it checked a row of a fresh list.
  uint32_t FClicEnAttente = 0;
  bool FPremiereBascule = false;
  std::function<uint32_t()> FHorloge;
  int32_t FColonneTri1 = -1;
  int32_t FColonneTri2 = -1;
  bool FRechercheOrdonnee = true;
  int32_t FLigneDebutRecherche = 0;
  int32_t FColonneRecherche = -1;
  int32_t FLigneDemandee = -1;
  std::vector<int32_t> FColonnesModification;
  std::vector<int32_t> FColonnesCreation;
  int32_t FNbLignesChoixMax = 25;
  int32_t FLignesMinimum = 2;
  int32_t FLargeurMinimum = 10;
  std::vector<double> FTaillesLignesTitre;
  std::vector<int32_t> FLargeursColonnes{150};
  std::vector<int32_t> FRangsColonnes{0};
  TQSSkinListe* FListeChoix;
  QWidget* FPanelTri;
  TQSFlatBoutonImage* FImgBtnPopupTri;
  QLabel* FLabelPar;
  QLabel* FLabelTri;
  std::unique_ptr<TQSSkinPopupMenu> FPopupTri;
  std::vector<std::string> FChoixRegroupement;
  std::function<void(TListeSelec&, int32_t)> FSurChoixRegroupement;
  bool FValidationDoubleClicPermise = true;
  std::string FTexteGlissement;
  bool FModeDefilement = false;
  QTimer FMinuterieDefilement;
};

}  // namespace calvane
