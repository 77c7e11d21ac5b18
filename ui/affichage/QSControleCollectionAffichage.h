#pragma once

#include <QFont>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/temps/CustomTime.h"
#include "ui/affichage/CollectionAffichage.h"
#include "ui/controls/QSPopupMenu.h"
#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {

class TQSControleCollectionAffichage;

enum TOrientationGraphicTab : uint8_t { OGT_Horizontal, OGT_Vertical };

using TNotifyActionObjetAffichage = std::function<void(TObjetAffichage* AObjet)>;
using TNotifyQueryActionObjetAffichage =
    std::function<void(TObjetAffichage* AObjet, bool& AActiver)>;

// A font with its colour, as the tabs use them.
struct TPoliceOnglet {
  QFont Police;
  TColor Couleur = clBlack;
};

// The tab of one display object on a strip: drawn in its region, activating its object when
// clicked and opening the menu of the object's children.
class TGraphicTab : public QWidget {
 public:
  TGraphicTab(TQSControleCollectionAffichage& AStrip, TObjetAffichage& AObjet);
  ~TGraphicTab() override;

  TObjetAffichage& Objet() const { return FObjet; }
  TQSControleCollectionAffichage& Strip() const { return FStrip; }
  const QString& Texte() const { return FTexte; }
  bool Presse() const { return FPresse; }
  bool Survole() const { return FSurvole; }
  TQSPopupMenu* Menu() const { return FMenu.get(); }
  const TPoliceOnglet& PoliceChoisie() const { return FPoliceChoisie; }

  virtual void DessinerTexte(QPainter& ACanvas);
  virtual std::unique_ptr<TQSPopupMenu> CreerMenu();
  virtual bool ReactivationAutorisee() const { return false; }
  virtual bool DansZoneComplementaire(QPoint APoint) const;
  virtual void Cliquer();
  virtual QRegion CreerRegion() const;
  virtual TColor CouleurSurvol() const;
  virtual QPoint PositionTexte() const;
  virtual QPoint PositionMenu() const;
  virtual int32_t LargeurPourTexte(int32_t ATypeTexte) const;
  bool ContientPoint(QPoint APoint, bool AEnCoordonneesClient) const;

  // The text of the strip's kind, the font, then the width (or height) it needs.
  void MettreAJourTexte();
  // Opens the menu of the object's children when APoint (tab coordinates) is in the region.
  void OuvrirMenu(QPoint APoint, bool& AFait);
  void Entrer();
  void Quitter();
  TColor CouleurRemplissage() const;
  void ChoisirPolice();

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void enterEvent(QEnterEvent* AEvenement) override;
  void leaveEvent(QEvent* AEvenement) override;
  void contextMenuEvent(QContextMenuEvent* AEvenement) override;

 private:
  friend class TQSControleCollectionAffichage;
  void RemplirMenu(TQSPopupMenu& AMenu, TQSMenuItem& AParent,
                   const TCollectionAffichage* ACollection);
  void MenuFerme();

  TObjetAffichage& FObjet;
  TQSControleCollectionAffichage& FStrip;
  QString FTexte;
  bool FPresse = false;
  bool FSurvole = false;
  QRegion FRegion;
  bool FReactivation = false;
  TPoliceOnglet FPoliceChoisie;
  std::unique_ptr<TQSPopupMenu> FMenu;
  std::unique_ptr<TQSPopupMenu> FMenuFerme;
};

// The single hover timer of every strip: a menu opens after a held hover, at once when
// another tab menu closed shortly before.
class TUTabTimer {
 public:
  static TUTabTimer& Instance();
  static bool Existe();

  static constexpr int32_t Intervalle = 100;
  static constexpr int32_t Delai = 1500;

  void Demarrer(TGraphicTab* AOnglet);
  void Arreter();
  void Oublier(TGraphicTab* AOnglet);
  // One tick; the timer calls it every Intervalle.
  void Tick();
  void MenuFerme() { FDerniereFermeture = Horloge(); }
  TGraphicTab* Onglet() const { return FOnglet; }
  bool Actif() const { return FTimer.isActive(); }
  // The menu shown by a tab, while it is.
  TQSPopupMenu* MenuOuvert = nullptr;

  std::function<TDateTime()> Horloge;
  std::function<QPoint()> PositionPointeur;
  std::function<bool()> ApplicationActive;

 private:
  TUTabTimer();
  QTimer FTimer;
  TGraphicTab* FOnglet = nullptr;
  TDateTime FDerniereFermeture = 0;
  int32_t FTempsSurvol = 0;
};

// A row or a column of tabs, one per visible object of a display collection.
class TQSControleCollectionAffichage : public QWidget {
 public:
  explicit TQSControleCollectionAffichage(QWidget* AParent = nullptr);
  ~TQSControleCollectionAffichage() override;

  // While raised, no tab activates anything.
  static bool BlocageActivation;

  void AfficherCollection(TCollectionAffichage* ACollection);
  virtual void ActualiserOnglets(bool AStructureInchangee);
  TGraphicTab* ActiverAdresse(const std::string& AAdresse, bool AForcer);
  TGraphicTab* GetGraphicsObjetAffichage(const TObjetAffichage* AObjetAffichage) const;
  TGraphicTab* OngletDeID(std::string_view AID) const;
  void DisposerOnglets();

  virtual void ViderOnglets();
  virtual void SetHauteurOnglet(uint32_t AValeur);
  virtual void OrdonnerOnglets();
  virtual bool AutoriserActivation(TGraphicTab& AOnglet);
  virtual void SignalerActivation(TGraphicTab& AOnglet, bool AParam);
  virtual void TexteOngletsChange() {}
  virtual void InitialiserCouleurs();
  // Activates the tab's object (the tab comes to the front whatever the answer).
  bool SelectionnerOnglet(TGraphicTab& AOnglet, bool AActiver);

  TCollectionAffichage* Collection() const { return FCollection; }
  const std::vector<TGraphicTab*>& Onglets() const { return FOnglets; }
  uint32_t HauteurOnglet() const { return FHauteurOnglet; }
  int32_t TypeTexte() const { return FTypeTexte; }

  std::function<std::unique_ptr<TGraphicTab>(TQSControleCollectionAffichage&, TObjetAffichage&)>
      ClasseOnglet;
  bool CouleursParObjet = true;
  TColor CouleurSelectionne = 0;
  TColor CouleurNonSelectionne = clSilver;
  TNotifyQueryActionObjetAffichage OnQueryPageActivate;
  TNotifyActionObjetAffichage OnPageActivate;
  TNotifyActionObjetAffichage OnPageEnter;
  TNotifyActionObjetAffichage OnPageLeave;
  TLeftRight Alignement = TLeftRight::taLeftJustify;
  TOrientationGraphicTab Orientation = OGT_Horizontal;
  TPoliceOnglet Police;
  TPoliceOnglet PoliceCourant;
  TPoliceOnglet PoliceInactif;
  TPoliceOnglet PoliceSurvol;
  int32_t Chevauchement = 5;
  uint32_t MargeTexte = 10;
  uint32_t RayonCourbure = 13;
  bool CocheSurMenuObjetCourant = false;
  TColor CouleurSurvolOnglet = 0;

 protected:
  void resizeEvent(QResizeEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;

 private:
  std::unique_ptr<TGraphicTab> NouvelOnglet(TObjetAffichage& AObjet);
  void LibererOnglet(TGraphicTab* AOnglet);

  TCollectionAffichage* FCollection = nullptr;
  // In the reverse order of the collection; the strip owns them.
  std::vector<TGraphicTab*> FOnglets;
  uint32_t FHauteurOnglet = 20;
  int32_t FTypeTexte = 0;
};

}  // namespace calvane
