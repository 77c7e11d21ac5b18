#pragma once

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "admin/serveurs/GestionServeursAdministres.h"
#include "shared/images/JeuxCouleurs.h"
#include "ui/menus/UtilAffichageListeActions.h"

class QMenu;

namespace calvane {

class TBarreServeursAdministrables;

// One administered server in the server bar: its picture, its name and the diode of its
// state; a click makes it the current server.
class TControleServeurAdministrable : public QWidget {
 public:
  explicit TControleServeurAdministrable(TBarreServeursAdministrables& ABarre);
  ~TControleServeurAdministrable() override;

  void Initialiser(TGestionServeurAdministre& AGestion, bool ASelectionne,
                   const TJeuxCouleurs& ACouleurs, const QImage* AImage);
  void Actualiser();
  void AfficherEtat();
  // Without a picture, an empty 48 x 48 box.
  void SetImage(const QImage* AImage);
  void SetSelectionne(bool ASelectionne);
  void MettreEnEvidence(bool AEnEvidence);
  void Disposer();
  // The menu of the two commands, each enabled as the server's state allows.
  void ConstruireMenuContextuel(QMenu& AMenu);
  // Stops following the server, which is going.
  void Detacher();

  bool Selectionne() const { return FSelectionne; }
  TGestionServeurAdministre* Gestion() const { return FGestion; }
  QLabel& LabelNom() const { return *FLabelNom; }
  QLabel& LabelEtat() const { return *FLabelEtat; }
  QLabel& ImageEtat() const { return *FImageEtat; }
  QLabel& Image() const { return *FImage; }
  TQSAction& ActionModifierLibelles() const { return *FActionModifierLibelles; }
  TQSAction& ActionSupprimer() const { return *FActionSupprimer; }

 protected:
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void enterEvent(QEnterEvent* AEvenement) override;
  void leaveEvent(QEvent* AEvenement) override;
  void contextMenuEvent(QContextMenuEvent* AEvenement) override;

 private:
  void MettreAJourActions();

  TBarreServeursAdministrables& FBarre;
  TGestionServeurAdministre* FGestion = nullptr;
  TRef<IAbonneGestionServeurAdministre> FAbonne;
  QLabel* FImage;
  QLabel* FLabelNom;
  QLabel* FImageEtat;
  QLabel* FLabelEtat;
  TJeuxCouleurs FCouleurs;
  TListeActions FActions;
  TQSAction* FActionModifierLibelles;
  TQSAction* FActionSupprimer;
  bool FSelectionne = false;
};

// Tiles compare by their name, ignoring case, in the user's locale.
class TComparateurControleServeurAdministrable {
 public:
  static int Compare(const TControleServeurAdministrable& AGauche,
                     const TControleServeurAdministrable& ADroite);
};

// The current server changes: the previous one (or none), the new one.
using TypeSurChangementServeurActif = std::function<void(
    TGestionServeurAdministre* AAncienneGestion, TGestionServeurAdministre* ANouvelleGestion)>;

// The tiles of the administered servers, sorted by name, one of them selected.
class TBarreServeursAdministrables : public QWidget {
 public:
  explicit TBarreServeursAdministrables(QWidget* AParent = nullptr);
  ~TBarreServeursAdministrables() override;

  // Only the first call counts.
  void Initialiser(const QImage* AImage, const TJeuxCouleurs& ACouleurs,
                   TGestionServeursAdministres* AGestions);
  void AjouterTuile(TGestionServeurAdministre& AGestion, bool ASelectionner);
  void Selectionner(TControleServeurAdministrable* ATuile);
  void Disposer();
  void SupprimerServeur(TGestionServeurAdministre& AGestion);

  void SurAjoutServeur(TGestionServeurAdministre& AGestion);
  void SurSuppressionServeur(TGestionServeurAdministre& AGestion);

  std::vector<TControleServeurAdministrable*> TuilesTriees() const;
  TControleServeurAdministrable* Tuile(const std::string& AIdentifiantServiceWindows) const;
  TControleServeurAdministrable* TuileSelectionnee() const;
  const TJeuxCouleurs& Couleurs() const { return FCouleurs; }

  // Told of each selection, as the list's subscribers are.
  TypeSurChangementServeurActif SurChangementServeurActif;

 protected:
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  std::map<std::string, std::unique_ptr<TControleServeurAdministrable>> FTuiles;
  const QImage* FImage = nullptr;
  TJeuxCouleurs FCouleurs;
  TGestionServeursAdministres* FGestions = nullptr;
  TRef<IAbonneGestionServeursAdministres> FAbonne;
};

}  // namespace calvane
