#pragma once

#include <QLabel>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>

#include "foundation/objet/Interface.h"
#include "ui/listes/CurseurTri.h"
#include "ui/listes/InfosLibelle.h"
#include "ui/listes/QSAscenseurListe.h"
#include "ui/listes/RestaurationVisibilite.h"
#include "ui/listes/ZavStringList.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/Evenements.h"
#include "ui/skin/Skinnable.h"

namespace calvane {

struct TJeuxCouleurs;
class TQSPopupMenu;
class TQSSkinPopupMenu;

using TypeTris = int32_t;
using TypeTrisChanges = std::set<TypeTris>;
using TTrisChangesEvent = std::function<void(QObject* ASender, const TypeTrisChanges& ATris)>;
// The hint of a cell: the displayed rank, the data row, the column name and an extra width
// (both may be changed).
using TSurAccederHintEvent =
    std::function<QString(int32_t ARang, int32_t ALigne, QString& ANom, int32_t& AExtra)>;
using TSurAutoriserHintEvent = std::function<bool(int32_t ALigne, const QString& ANom)>;

// Supplies the whole text that the copy button puts on the clipboard.
class IGestionExportCSVMultiListes {
 public:
  virtual ~IGestionExportCSVMultiListes() = default;
  virtual QString TexteExport(QChar ASeparateur) = 0;
};

// The list every screen shows: an owner-drawn list of named columns framed by a sort strip,
// a right column of buttons and vertical bar, a bottom bar of counters and horizontal bar,
// and a free text zone over the empty part of the data area.
class TQSSkinListe : public TQSPanelArrondi, public virtual ISkinnable {
  CALVANE_INTERFACES(TQSPanelArrondi, ISkinnable)
  CALVANE_SKINNABLE_PAR(FSkin)

 public:
  static constexpr int32_t LargeurMarge = 1;
  static constexpr int32_t LargeurAscenseurVertical = 17;
  static constexpr int32_t KHauteurBandeauTri = 13;

  explicit TQSSkinListe(QWidget* AParent = nullptr);
  ~TQSSkinListe() override;

  TZavStringList* ListeInterne() const { return FListe; }
  TQSAscenseurVListe* ColonneDroite() const { return FColonneDroite; }
  TQSAscenseurHListe* BarreBas() const { return FBarreBas; }
  QWidget* BandeauTri() const { return FBandeau; }
  QWidget* ZoneLibre() const { return FZoneLibre; }
  QLabel* LabelZoneLibre() const { return FLabelZoneLibre; }

  TScrollStyle ScrollBars() const;
  void SetScrollBars(TScrollStyle AValeur);
  void Disposer();
  void MettreAJourArrondi();
  // Both bars' visibility from their parts, then the layout.
  void MettreAJourVisibilite();
  // Drops the empty space after the last column or row when the list grew.
  void RecadrerDerniereCellule();
  void RecalculerBarres();

  bool AvecBouton(TypeBoutonListe AType) const;
  void SetAvecBouton(TypeBoutonListe AType, bool AValeur);
  bool AvecBoutonSansCumul() const;
  void SetAvecBoutonSansCumul(bool AValeur);
  int32_t NombreNiveaux() const { return FNombreNiveaux; }
  void SetNombreNiveaux(int32_t AValeur);
  int32_t NiveauCourant() const { return FNiveauCourant; }
  void SetNiveauCourant(int32_t AValeur);
  QString HintBoutonNiveau(int32_t ANiveau) const;
  void SetHintBoutonNiveau(int32_t ANiveau, const QString& ATexte);
  bool BoutonPoubelleActif() const;
  void SetBoutonPoubelleActif(bool AValeur);
  bool EstDeployee() const;
  void SetEstDeployee(bool AValeur);
  bool EstStatistique() const;
  void SetEstStatistique(bool AValeur);
  // The bin's hint, empty without a bin; written only on an existing bin.
  QString HintBoutonPoubelle() const;
  void SetHintBoutonPoubelle(const QString& ATexte);

  // The counters of the data rows and of the selected rows.
  TInfosLibelle& LibelleExtraction() { return *FLibelleExtraction; }
  TInfosLibelle& LibelleSelection() { return *FLibelleSelection; }
  void SetCompteursVisibles(bool AExtraction, bool ASelection);

  int32_t NombreTris() const { return FNombreTris; }
  void SetNombreTris(int32_t AValeur);
  TCurseurTri* CurseurTri(TypeTris ANumero);
  TCurseurTri* CurseurExistant(TypeTris ANumero) const;
  QString LibelleTri(TypeTris ANumero) const;
  void SetLibelleTri(TypeTris ANumero, const QString& ATexte);
  QString NomColTri(TypeTris ANumero) const;
  void SetNomColTri(TypeTris ANumero, const QString& ANom);
  void SetColVisibleParNum(int32_t ANumero, bool AVisible);
  int32_t VersPositionVisible(int32_t AX) const;
  int32_t VersPositionAbsolue(int32_t AX) const;
  void PlacerSurColonne(TCurseurTri* ACurseur, int32_t ANumero);
  void PlacerSurColonneParNom(TCurseurTri* ACurseur, const QString& ANom);
  void DemanderTri(TCurseurTri* ACurseur, bool AForcer, int32_t AAncienne, int32_t ANouvelle);
  void ReplacerCurseurs();
  // A click on the strip over column ANom: cursor ANumero takes it as the user's choice.
  void ChoisirColonneTri(TypeTris ANumero, const QString& ANom);
  void PoserParUtilisateur(bool AValeur) { FPoseeParUtilisateur = AValeur; }
  void ViderTrisChanges() { FTrisChanges.clear(); }
  void AjouterTriChange(TypeTris ANumero) { FTrisChanges.insert(ANumero); }

  QString LibelleZoneLibre() const { return FLabelZoneLibre->text(); }
  void SetLibelleZoneLibre(const QString& ATexte);
  bool ZoneLibreVisible() const { return FZoneLibreVisible; }
  void SetZoneLibreVisible(bool AValeur);
  // The free zone's text placement (left, centre or right; top, centre or bottom), font,
  // hint and background.
  void SetAlignementZoneLibre(Qt::Alignment AHorizontal);
  void SetDispositionZoneLibre(Qt::Alignment AVertical);
  void SetPoliceZoneLibre(const QFont& APolice);
  void SetHintZoneLibre(const QString& ATexte);
  void SetCouleurFondZoneLibre(TColor ACouleur);
  QRect RectZoneLibre() const;
  void ActualiserZoneLibre();

  void AfficherHintCellule(int32_t AX, int32_t AY);
  int32_t ColonneIndicee() const { return FColonneIndice; }
  int32_t LigneIndicee() const { return FLigneIndice; }

  int32_t LargeurTotale() const;
  int32_t LargeurColIdealeParNum(int32_t ANumero) const;
  int32_t LargeurColIdealeParNom(const QString& ANom) const;
  int32_t HauteurBandeauTri() const;
  void CopierListe();

  // Removes every column; with AMasquer, a shown list is hidden until ARestauration, the
  // restorer returned, is released (null otherwise).
  void Vider(bool AMasquer, TRef<IRestaurationVisibilite>& ARestauration);
  // ANombre data rows; with ALigneHaut > 0 the top row becomes that data row; mode 2 brings
  // the selection into view.
  void FixerNombreLignes(int32_t ANombre, int32_t AMode, int32_t ALigneHaut);
  // After the panel's own scaling by AM / AD: every width and height of the inner list too.
  void ChangerEchelle(int32_t AM, int32_t AD);
  // Whether a row may be dragged; never asked while the list goes or one of its parents is
  // hidden (true when not given).
  std::function<bool(QObject* ASender, TListCoord ACellule)> SurRequeteDeplacement;
  // The ghost's colours; by default white on the selection colour over the rows, red (a
  // deletion) or green (a move) elsewhere.
  std::function<void(QObject* ASender, TColor& ACouleurFond, TColor& ACouleurForme)>
      SurAccederCouleursFantome;

  // The colours of the parts from the skin's colour set.
  void AppliquerSkin(TQSbsSkinData* ASkinData);
  // A picture drawn in the default colour set, into the skin's set once a skin is applied.
  void ColorerImage(TImage32& ABitmap) const;
  // The context menu, made on first use and then shown over the selected rows.
  TQSSkinPopupMenu* MenuContextuel();
  // Replaces the reference only: the menu shown stays PopupMenu.
  void SetMenuContextuel(TQSSkinPopupMenu* AMenu) { FMenuContextuel = AMenu; }
  // The menu shown over a selected row or from the keyboard; not owned.
  TQSPopupMenu* PopupMenu = nullptr;
  // Asked first; true when it handled the request.
  std::function<bool(QObject* ASender, QPoint APoint)> OnContextPopup;
  // The sort-choice menu of the strip, once two sorts were shown.
  TQSSkinPopupMenu* MenuTri() const { return FMenuTri.get(); }
  void ConstruireMenuTri();

  IGestionExportCSVMultiListes* GestionExportCSVMultiListes = nullptr;
  // The cell hints of cut texts.
  bool ShowHint = true;
  TSurAccederHintEvent SurAccederHint;
  TSurAutoriserHintEvent SurAutoriserHint;
  TTrisChangesEvent SurTrierColonnes;
  TTrisChangesEvent SurInverserTri;
  TNotifyEvent OnTopLeftChanged;
  TNotifyEvent OnRowCountChanged;
  TNotifyEvent OnColWidthsChanged;
  TNotifyEvent SurAfficherInfos;
  TNotifyEvent OnScrollBarMouseDown;
  TNotifyEvent OnScrollBarMouseUp;
  TNotifyEvent OnBoutonCleClick;
  TNotifyEvent OnBoutonCrayonClick;
  TNotifyEvent OnBoutonPoubelleClick;
  TNotifyEvent OnBoutonPlusClick;
  TNotifyEvent OnBoutonDeploiementClick;
  TNotifyEvent OnBoutonStatClick;
  TNotifyEvent OnBoutonNiveauClick;

 protected:
  // Another inner list class for a subclass.
  virtual TZavStringList* CreerListe();
  // The creation row's background and text colours under a skin.
  virtual TColor CouleurCreationSkin() const;
  virtual TColor CouleurTexteCreationSkin() const;
  bool event(QEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvenement) override;
  void contextMenuEvent(QContextMenuEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  void Construire();
  void ReinitialiserIndice();
  void RemplirCompteurs();
  void AppliquerJeu(const TJeuxCouleurs& AJeu, bool AConstruction);
  void OuvrirMenuTri(QPoint APoint);

  TQSCustomSkinnable FSkin{this};
  std::unique_ptr<TQSSkinPopupMenu> FMenuContextuelPropre;
  TQSSkinPopupMenu* FMenuContextuel = nullptr;
  std::unique_ptr<TQSSkinPopupMenu> FMenuTri;
  QString FNomColonneCliquee;

  TZavStringList* FListe = nullptr;
  QWidget* FBandeau = nullptr;
  TQSAscenseurVListe* FColonneDroite = nullptr;
  TQSAscenseurHListe* FBarreBas = nullptr;
  QWidget* FZoneLibre = nullptr;
  QLabel* FLabelZoneLibre = nullptr;
  bool FZoneLibreVisible = false;
  std::unique_ptr<TInfosLibelle> FLibelleExtraction;
  std::unique_ptr<TInfosLibelle> FLibelleSelection;
  std::array<TCurseurTri*, 2> FCurseurs{};
  int32_t FNombreTris = 0;
  int32_t FNombreNiveaux = 0;
  int32_t FNiveauCourant = 0;
  TypeTrisChanges FTrisChanges;
  bool FPoseeParUtilisateur = false;
  int32_t FColonneIndice = -1;
  int32_t FLigneIndice = -1;
  bool FDestruction = false;
};

// The shade of the cells that cannot be edited in a list: the skin's light colour when the list
// is the inner list of a skinned list (grey without skin data), else white.
TColor CouleurSkinListe(const TZavCustomAbstractList* AListe);

}  // namespace calvane
