#pragma once

#include <QAction>
#include <QLabel>
#include <memory>
#include <string>
#include <vector>

#include "admin/fenetre/TraitementDiffereApresSortieSaisieEtFermetureFiches.h"
#include "admin/fenetre/UtilitairesAffichageAdminServeur.h"
#include "admin/serveurs/ServiceQuelmActualisation.h"
#include "ui/controls/QSFrame.h"

namespace calvane {

class TGestionServeurAdministreServeurHttpCalvane;
class TQSbsSkinButton;
class TQSGaugeInfinie;

// Shows a page of the server in the tab strip once the user has left any entry and every
// window but the main one is closed; nothing when the server or its strip is gone meanwhile.
class TTraitementDiffereChangementAffichage
    : public TTraitementDiffereApresSortieSaisieEtFermetureFiches {
 public:
  TTraitementDiffereChangementAffichage(std::string AAdresse,
                                        TGestionServeurAdministreServeurHttpCalvane& AGestion);
  bool Executer() override;

 private:
  std::string FAdresse;
  TGestionServeurAdministreServeurHttpCalvane& FGestion;
  std::shared_ptr<const bool> FVivant;
};

// The banner above a web server's page: its state, the connection in progress, the base it
// loaded and the button of the next useful command; its commands go to the window's menus,
// and a change of state brings the user to the page it calls for.
class TFrameBandeauServeurHttp : public TQSSkinFrame {
 public:
  TFrameBandeauServeurHttp(QWidget* AOwner, TGestionServeurAdministreServeurHttpCalvane& AGestion);
  ~TFrameBandeauServeurHttp() override;

  // The commands' captions and states, the button's command, then the labels.
  void ActualiserBouton();
  void Actualiser();
  void SurChangementEtat();
  // "Fichier": stop (after a separator), service, connection, publication; "Assistance": the
  // remote log.
  std::vector<TypeInfosMenus> GetInfosMenus();

  QLabel& LabelEtat() const { return *FLabelEtat; }
  QLabel& LabelCnxEnCours() const { return *FLabelCnxEnCours; }
  QLabel& LabelNomBase() const { return *FLabelNomBase; }
  TQSGaugeInfinie& Gauge() const { return *FGauge; }
  TQSbsSkinButton& BtnAction() const { return *FBtnAction; }
  QAction& ActionStopperApplication() const { return *FActionStopperApplication; }
  QAction& ActionGererServiceWindows() const { return *FActionGererServiceWindows; }
  QAction& ActionConnexion() const { return *FActionConnexion; }
  QAction& ActionPublication() const { return *FActionPublication; }
  QAction& ActionAutoriserLogADistance() const { return *FActionAutoriserLogADistance; }
  // The command the button runs.
  QAction* ActionBouton() const { return FActionBouton; }

 private:
  class TAbonne;

  void MettreAJourActions();

  TGestionServeurAdministreServeurHttpCalvane& FGestion;
  TRef<IActualisable> FActualisable;
  TRef<TAbonne> FAbonne;
  QLabel* FLabelEtat;
  QLabel* FLabelCnxEnCours;
  TQSbsSkinButton* FBtnAction;
  TQSGaugeInfinie* FGauge;
  QLabel* FLabelNomBase;
  QAction* FActionStopperApplication;
  QAction* FActionGererServiceWindows;
  QAction* FActionConnexion;
  QAction* FActionPublication;
  QAction* FActionAutoriserLogADistance;
  QAction* FActionBouton = nullptr;
};

// What the base's line shows at its width: the text cut in its middle when it does not fit.
QString TexteAfficheLabelNomBase(const QLabel& ALabel);

// The banner of this product's web servers, as the main window asks for it.
class TInstanciateurFrameBandeauServeurHttpCalvane
    : public TObjetInterfacable,
      public virtual IInstanciateurFrameAdminServeur {
  CALVANE_CLASSE(TInstanciateurFrameBandeauServeurHttpCalvane, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInstanciateurFrameAdminServeur)

 public:
  // Null for a server of another kind.
  QWidget* InstancierFrame(QWidget* AOwner, std::vector<TypeInfosMenus>& AMenus,
                           TQSbsSkinData* ASkinData, TGestionServeurAdministre& AGestion) override;
};

}  // namespace calvane
