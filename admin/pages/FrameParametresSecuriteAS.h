#pragma once

#include <QLabel>
#include <functional>
#include <string>
#include <vector>

#include "admin/fenetre/MoteurAffichageAS.h"
#include "admin/pages/ActualisableFrame.h"
#include "admin/pages/VclSaisiePort.h"
#include "ui/controls/QSFrame.h"

namespace calvane {

class TGestionServeurAdministreServeurHttpCalvane;
class TGestionASPublicationServeurHttp;
class TGestionASSecuriteHttp;
class TQSbsSkinButton;
class TQSbsSkinComboBox;
class TQSCustomCheckBoxGroupBox;
class TQSSkinListe;
class TZavStringList;
struct TypeParametresPublicationAS;

// The address of a page of the running server as this machine reaches it.
std::string UrlPageLocale(const TypeParametresPublicationAS& AParametres, const std::string& APage);

// The page "Paramètres de sécurité": suspension of suspicious addresses, the privileged
// addresses, the idle time-out, and two pages of the running server. Each change goes to the
// server at once; the privileged addresses are read-only while the server publishes.
class TFrameParametresSecuriteAS : public TQSSkinFrame {
 public:
  TFrameParametresSecuriteAS(QWidget* AOwner,
                             TGestionServeurAdministreServeurHttpCalvane& AGestion);
  ~TFrameParametresSecuriteAS() override;

  void Actualiser();
  void SetSaisie(TypeSaisieTexteEnPlace ASaisie) { FSaisie = std::move(ASaisie); }
  void SetOuvrir(std::function<void(const std::string& AUrl)> AOuvrir) {
    FOuvrir = std::move(AOuvrir);
  }

  // The entry of a row of the list: the creation row adds, a data row modifies.
  void EditerLigne(int32_t ARow);
  void ListeAdressesPrivilegieesSurSuppression();
  void CheckBoxDesactiverQuarantaineIP();
  void ComboBoxInterdireIPChange();
  void ComboNbreTentativeAvantSuspension1Change();
  void cbbCBDelaiInactiviteChange();
  void ButtonIPClick();
  void ButtonProxyClick();
  void ViderListeIPSuspenduesClick();

  TQSCustomCheckBoxGroupBox& GroupBoxIP() const { return *FGroupBoxIP; }
  TQSbsSkinComboBox& ComboBoxInterdireIP() const { return *FComboBoxInterdireIP; }
  TQSbsSkinComboBox& ComboNbreTentativeAvantSuspension1() const { return *FComboTentatives; }
  TQSbsSkinComboBox& cbbCBDelaiInactivite() const { return *FComboDelai; }
  TQSbsSkinButton& ButtonIP() const { return *FButtonIP; }
  TQSbsSkinButton& ButtonUtilisateur() const { return *FButtonUtilisateur; }
  TQSbsSkinButton& ButtonViderListeIPSuspendues() const { return *FButtonVider; }
  TQSSkinListe& ListeAdressesPrivilegiees() const { return *FListe; }
  const std::vector<std::string>& Adresses() const { return FAdresses; }

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  void GererBoutonPoubelle();
  void OuvrirPage(const std::string& APage);
  // Sends a change to the server, then refreshes the pages when this one is still there.
  template <class F>
  void EnvoyerPuisActualiser(F AEnvoi);
  // The privileged addresses change only while nothing is published, and the list was made
  // editable from a state read up to a refresh ago: false, the pages read again, when the spaces
  // are published now; false too when this page went meanwhile.
  bool AdressesModifiables();

  TGestionServeurAdministreServeurHttpCalvane& FGestion;
  TGestionASPublicationServeurHttp& FPublication;
  TGestionASSecuriteHttp& FSecurite;
  TRef<TActualisableFrame> FActualisable;
  TypeSaisieTexteEnPlace FSaisie = &SaisieTexteEnPlace;
  std::function<void(const std::string& AUrl)> FOuvrir;
  std::vector<std::string> FAdresses;

  TQSCustomCheckBoxGroupBox* FGroupBoxIP;
  TQSbsSkinComboBox* FComboBoxInterdireIP;
  TQSbsSkinComboBox* FComboTentatives;
  TQSbsSkinComboBox* FComboDelai;
  TQSSkinListe* FListe;
  TQSbsSkinButton* FButtonIP;
  TQSbsSkinButton* FButtonUtilisateur;
  TQSbsSkinButton* FButtonVider;
};

class TInstanciateurParametresSecuriteAS : public TInstanciateurFrameAS {
 public:
  using TInstanciateurFrameAS::TInstanciateurFrameAS;
  QWidget* CreerFrame(QWidget* AOwner) override;
};

}  // namespace calvane
