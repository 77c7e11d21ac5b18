#pragma once

#include <QLabel>
#include <QWidget>

#include "admin/fenetre/MoteurAffichageAS.h"
#include "admin/pages/ActualisableFrame.h"
#include "admin/pages/VclSaisiePort.h"
#include "ui/controls/QSFrame.h"

namespace calvane {

class TGestionServeurAdministreServeurHttpCalvane;
class TGestionASConnexionServeurSecondaire;
class TQSbsSkinButton;
class TQSbsSkinPanelEdit;
class TQSSkinListe;
class TQSSkinPanelTitre;
class TZavStringList;

// The page "Choix du serveur": how the web server reaches its data server, a direct address
// and port or the UDP search with the data servers it found, and the connect button. Every
// change goes to the server at once.
class TFrameChoixServeurAS : public TQSSkinFrame {
 public:
  TFrameChoixServeurAS(QWidget* AOwner, TGestionServeurAdministreServeurHttpCalvane& AGestion);
  ~TFrameChoixServeurAS() override;

  // Redraws from the connection cache and the server's state.
  void Actualiser();
  // Where the three entries are typed; the program's in-place entry by default.
  void SetSaisie(TypeSaisieTexteEnPlace ASaisie) { FSaisie = std::move(ASaisie); }

  void EditAdresseIpServeurClick();
  void EditPortTcpServeurClick();
  void EditPortUdpServeurClick();
  void BtnReinitialiserUdpClick();
  // A double click on a data row: that data server becomes the direct one, then connects.
  void ChoisirServeurPresent(int32_t ALigne);

  TQSbsSkinPanelEdit& EditAdresseIpServeur() const { return *FEditAdresseIpServeur; }
  TQSbsSkinPanelEdit& EditPortTcpServeur() const { return *FEditPortTcpServeur; }
  TQSbsSkinPanelEdit& EditPortUdpServeur() const { return *FEditPortUdpServeur; }
  TQSbsSkinButton& BtnReinitialiserUdp() const { return *FBtnReinitialiserUdp; }
  TQSbsSkinButton& BtnDeconnecter() const { return *FBtnDeconnecter; }
  TQSSkinListe& ListServeursPresents() const { return *FListServeursPresents; }
  QLabel& PanelListeServeursPresents() const { return *FPanelListeServeursPresents; }

  // The text of a cell of the found data servers' list (title row 0).
  QString TexteCellule(int32_t AColonne, int32_t ALigne) const;

 protected:
  // The list's columns follow its width.
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  void AjusterColonnes();
  void DessinerCellule(TZavStringList* AListe, int32_t AColonne, int32_t ALigne, QRect& ARect);
  void SaisirPortServeur(TQSbsSkinPanelEdit& AChamp, bool ATcp);

  TGestionServeurAdministreServeurHttpCalvane& FGestion;
  TGestionASConnexionServeurSecondaire& FConnexion;
  TRef<TActualisableFrame> FActualisable;
  TypeSaisieTexteEnPlace FSaisie = &SaisieTexteEnPlace;

  TQSSkinPanelTitre* FPanelTitreChoixServeur;
  QLabel* FLabelAccesDirect;
  QLabel* FLabelAdresseIpServeur;
  QLabel* FLabelPortTcpServeur;
  TQSbsSkinPanelEdit* FEditAdresseIpServeur;
  TQSbsSkinPanelEdit* FEditPortTcpServeur;
  TQSbsSkinButton* FBtnDeconnecter;
  QLabel* FPanelListeServeursPresents;
  TQSSkinListe* FListServeursPresents;
  QLabel* FLabelPortUdpServeur;
  TQSbsSkinPanelEdit* FEditPortUdpServeur;
  TQSbsSkinButton* FBtnReinitialiserUdp;
};

class TInstanciateurChoixServeurAS : public TInstanciateurFrameAS {
 public:
  using TInstanciateurFrameAS::TInstanciateurFrameAS;
  QWidget* CreerFrame(QWidget* AOwner) override;
};

}  // namespace calvane
