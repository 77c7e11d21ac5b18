#pragma once

#include <functional>

#include "shared/administration/Type_ParamAuthCas.h"

#include "admin/pages/FrameCustomParametresENTAS.h"

namespace calvane {

class TFicheConfigClientCasAS;
class TQSbsSkinEdit;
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
  TQSbsSkinEdit& edUrlServeurCas() const { return *FEdUrlServeurCas; }
  TQSbsSkinEdit& edUrlLoginCas() const { return *FEdUrlLoginCas; }
  TQSbsSkinEdit& edUrlValidationCas() const { return *FEdUrlValidationCas; }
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

 private:
  void SaisirUrl(TQSbsSkinEdit& AChamp, const std::string& AVide);

  TypeParamAuthCas FParamAuthCas;
  bool FSaisieActive = false;
  bool FSaisieEnCours = false;
  TQSSkinRadioButton* FRbConfigStd;
  TQSSkinRadioButton* FRbConfigPerso;
  TQSbsSkinEdit* FEdUrlServeurCas;
  TQSbsSkinEdit* FEdUrlLoginCas;
  TQSbsSkinEdit* FEdUrlValidationCas;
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
};

}  // namespace calvane
