#pragma once

#include <functional>
#include <optional>
#include <string>

#include "admin/pages/FrameCustomParametresENTAS.h"
#include "shared/administration/Type_ParamAuthCas.h"

namespace calvane {

class TFicheConfigClientCasAS;
class TFicheTestAuthCas;
class TQSbsSkinEdit;
class TQSbsSkinPanelEdit;
class TQSbsSkinSpinEdit;
class TQSSkinCheckBox;
class TQSSkinRadioButton;
class TQSSkinGroupBox;

// The ENT settings with CAS: the CAS server's URLs in the standard or personalised form, the
// direct login, the URLs derived for the ENT and the CAS server, the users' identification;
// every change goes to the server at once as the whole CAS record.
class TFrameParametresENTCASAS : public TFrameCustomParametresENTAS {
 public:
  TFrameParametresENTCASAS(QWidget* AOwner, TGestionServeurAdministreServeurHttpCalvane& AGestion);

  void Actualiser() override;
  // The CAS settings go back with the authentication off.
  void btnDesactivationClick() override;
  // The users' identification dialog over the server's CAS settings; its results go to the
  // server once validated.
  void btnConfigClientCasClick();
  // How the dialog runs (modally by default): its modal result.
  void SetExecuterFiche(std::function<int(TFicheConfigClientCasAS&)> AExecuter) {
    FExecuterFiche = std::move(AExecuter);
  }
  TQSbsSkinButton& btnConfigClientCas() const { return *FBtnConfigClientCas; }
  // The sign-on test in its window over the service address (the replaced prefix with the
  // debug box); how the window runs (modally by default).
  void btnTesterClick();
  void SetExecuterTest(std::function<void(TFicheTestAuthCas&)> AExecuter) {
    FExecuterTest = std::move(AExecuter);
  }
  // The listening group's protocol: the port follows it.
  void rbHttpClick();
  void rbHttpsClick();
  // Asks the Windows-settings mode for the HTTP server's settings.
  void btnReserverUrlClick();

  // Shows the record without sending, then sends it once with the derived URLs.
  void Afficher(const TypeParamAuthCas& AParam);
  TypeParamAuthCas LireParametres() const;
  void SurModification(bool ADesactivation);
  void SurModificationParametre() { SurModification(false); }
  void AfficherConfiguration();
  void ActualiserEtatEdition(bool APublie);
  void rbConfigStdClick();
  // The in-place entry of the three CAS URL fields; a badly formed URL is only warned about.
  void edUrlServeurCasMouseUp();
  void edUrlLoginCasMouseUp();
  void edUrlValidationCasMouseUp();

  TQSSkinRadioButton& rbConfigStd() const { return *FRbConfigStd; }
  TQSSkinRadioButton& rbConfigPerso() const { return *FRbConfigPerso; }
  TQSbsSkinPanelEdit& edUrlServeurCas() const { return *FEdUrlServeurCas; }
  TQSbsSkinPanelEdit& edUrlLoginCas() const { return *FEdUrlLoginCas; }
  TQSbsSkinPanelEdit& edUrlValidationCas() const { return *FEdUrlValidationCas; }
  TQSbsSkinEdit& edUrlAuthServeurCas() const { return *FEdUrlAuthServeurCas; }
  TQSbsSkinEdit& edUrlValidServeurCas() const { return *FEdUrlValidServeurCas; }
  TQSbsSkinEdit& edUrlLoginCasComplet() const { return *FEdUrlLoginCasComplet; }
  TQSbsSkinEdit& edUrlValidationCasComplet() const { return *FEdUrlValidationCasComplet; }
  TQSbsSkinEdit& edConfigServeurCas() const { return *FEdConfigServeurCas; }
  TQSbsSkinEdit& edUrlPublique() const { return *FEdUrlPublique; }
  TQSbsSkinEdit& edUrlLoginDirect() const { return *FEdUrlLoginDirect; }
  TQSSkinCheckBox& cbLoginDirect() const { return *FCbLoginDirect; }
  TQSSkinGroupBox& GroupBoxCAS() const { return *FGroupBoxCAS; }
  QWidget& panelURLCasStd() const { return *FPanelURLCasStd; }
  QWidget& panelURLCasPerso() const { return *FPanelURLCasPerso; }
  TQSbsSkinButton& btnTester() const { return *FBtnTester; }
  QLabel& lbEditionImpossible() const { return *FLbEditionImpossible; }
  QWidget& panelCASTest() const { return *FPanelCASTest; }
  TQSSkinCheckBox& cbUsurperUrlClientCas() const { return *FCbUsurperUrlClientCas; }
  TQSSkinGroupBox& GroupBoxServeurHttp() const { return *FGroupBoxServeurHttp; }
  TQSSkinGroupBox& GroupBoxAuthentification() const { return *FGroupBoxAuthentification; }
  TQSSkinRadioButton& rbHttp() const { return *FRbHttp; }
  TQSSkinRadioButton& rbHttps() const { return *FRbHttps; }
  TQSbsSkinSpinEdit& edPortTcp() const { return *FEdPortTcp; }
  TQSbsSkinButton& btnReserverUrl() const { return *FBtnReserverUrl; }
  QWidget& pnlURLCasPerso() const { return *FPnlURLCasPerso; }
  TQSSkinCheckBox& cbUrlClientCasExplicite() const { return *FCbUrlClientCasExplicite; }
  TQSbsSkinEdit& edUrlClientCas() const { return *FEdUrlClientCas; }
  QWidget& PanelAlertHTTPS() const { return *FPanelAlertHTTPS; }

 private:
  // The in-place entry over the field; what was typed once validated (the field then shows it,
  // or AVide for nothing, and the settings go), none when cancelled or refused.
  std::optional<std::string> SaisirUrl(TQSbsSkinPanelEdit& AChamp, const std::string& AVide);
  void ConstruireGroupeEcoute();
  void ConstruireTest();
  void Corriger(TypeParamAuthCas& AParametres) const;

  TypeParamAuthCas FParamAuthCas;
  bool FSaisieActive = false;
  bool FSaisieEnCours = false;
  TQSSkinRadioButton* FRbConfigStd;
  TQSSkinRadioButton* FRbConfigPerso;
  TQSbsSkinPanelEdit* FEdUrlServeurCas;
  TQSbsSkinPanelEdit* FEdUrlLoginCas;
  TQSbsSkinPanelEdit* FEdUrlValidationCas;
  TQSbsSkinEdit* FEdUrlAuthServeurCas;
  TQSbsSkinEdit* FEdUrlValidServeurCas;
  TQSbsSkinEdit* FEdUrlLoginCasComplet;
  TQSbsSkinEdit* FEdUrlValidationCasComplet;
  TQSbsSkinEdit* FEdConfigServeurCas;
  TQSbsSkinEdit* FEdUrlPublique;
  TQSbsSkinEdit* FEdUrlLoginDirect;
  TQSSkinCheckBox* FCbLoginDirect;
  TQSSkinGroupBox* FGroupBoxCAS;
  TQSSkinGroupBox* FGroupBoxAuthentification;
  QWidget* FPanelURLCasStd;
  QWidget* FPanelURLCasPerso;
  TQSbsSkinButton* FBtnTester;
  QLabel* FLbEditionImpossible;
  TQSbsSkinButton* FBtnConfigClientCas;
  std::function<int(TFicheConfigClientCasAS&)> FExecuterFiche;
  bool FEstAdministrateur;
  QWidget* FPanelCASTest;
  TQSSkinCheckBox* FCbUsurperUrlClientCas;
  TQSSkinGroupBox* FGroupBoxServeurHttp;
  TQSSkinRadioButton* FRbHttp;
  TQSSkinRadioButton* FRbHttps;
  TQSbsSkinSpinEdit* FEdPortTcp;
  TQSbsSkinButton* FBtnReserverUrl;
  QWidget* FPnlURLCasPerso;
  TQSSkinCheckBox* FCbUrlClientCasExplicite;
  TQSbsSkinEdit* FEdUrlClientCas;
  QWidget* FPanelAlertHTTPS;
  std::function<void(TFicheTestAuthCas&)> FExecuterTest;
};

}  // namespace calvane
