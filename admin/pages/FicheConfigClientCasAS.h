#pragma once

#include <array>
#include <string>

#include "shared/administration/InfoExportCasIdProduit.h"
#include "shared/administration/Type_ParamAuthCas.h"
#include "ui/formes/QSSkinFormArrondie.h"

class QLabel;

namespace calvane {

class TQSbsSkinButton;
class TQSbsSkinComboBox;
class TQSbsSkinEdit;
class TQSSkinCheckBox;
class TQSSkinGroupBox;
class TQSSkinRadioButton;

// The message that refuses the export settings of the search by product identifier; empty
// when they may be kept.
std::string VerifierInfoExport(const TypeInfoExportCasIdProduit& AInfo,
                               const std::string& ACodeEtablissement);

// "Identification des utilisateurs": how a user coming from CAS is recognised. It calls no
// service: its caller fills it and takes its results after OK.
class TFicheConfigClientCasAS : public TQSSkinFormArrondie {
 public:
  static constexpr int KNombreEditsCategories = 6;
  // The help sheet of the title's help button, among the program's resources.
  static constexpr const char* KFicheAide = "MFicheIdentificationENT";

  explicit TFicheConfigClientCasAS(QWidget* AOwner = nullptr);

  void SetParametres(const TypeParamAuthCas& AParametres);
  TypeParamAuthCas GetParametres() const;
  void SetInfoExport(const TypeInfoExportCasIdProduit& AInfo);
  TypeInfoExportCasIdProduit GetInfoExport() const;
  void SetCodeEtablissement(const std::string& ACode);
  std::string GetCodeEtablissement() const;

  void ComboPremiereConnexionChange();
  void SurModificationParametre();
  void btnValiderClick();

  TQSbsSkinComboBox& ComboPremiereConnexion() const { return *FComboPremiereConnexion; }
  TQSbsSkinComboBox& ComboDestinatiaire() const { return *FComboDestinataire; }
  TQSSkinRadioButton& rbAttributLogin() const { return *FRadioAttributLogin; }
  TQSbsSkinEdit& edNomAttributLogin() const { return *FEditsAttributs[aucLogin]; }
  TQSbsSkinEdit& EditCategorie(int AProfil) const {
    return *FEditsCategories.at(static_cast<size_t>(AProfil));
  }
  TQSbsSkinEdit& edCodeEtablissement() const { return *FEditCodeEtablissement; }
  QWidget& PanelInfoAuth() const { return *FPanelInfoAuth; }
  QWidget& PanelIdProduit() const { return *FPanelIdProduit; }
  QWidget& PanelAccesRefuse() const { return *FPanelAccesRefuse; }
  TQSSkinGroupBox& GroupBoxFiltres() const { return *FGroupBoxFiltres; }
  TQSbsSkinButton& btnValider() const { return *FBtnValider; }
  TQSbsSkinButton& btnAnnuler() const { return *FBtnAnnuler; }

 private:
  TypeParamAuthCas FParamAuthCas;
  bool FSaisieActive = false;
  std::array<TQSbsSkinEdit*, KNombreAttributsCas> FEditsAttributs{};
  std::array<TQSbsSkinEdit*, KNombreEditsCategories> FEditsCategories{};
  TQSSkinRadioButton* FRadioSubject;
  TQSSkinRadioButton* FRadioAttributLogin;
  TQSbsSkinComboBox* FComboPremiereConnexion;
  QWidget* FPanelInfoAuth;
  QWidget* FPanelIdProduit;
  QWidget* FPanelAccesRefuse;
  TQSSkinGroupBox* FGroupBoxFiltres;
  TQSbsSkinEdit* FEditCodeEtablissement;
  TQSbsSkinComboBox* FComboDestinataire;
  TQSbsSkinEdit* FEditCodeRapprochement;
  TQSbsSkinEdit* FEditUrlExport;
  TQSSkinCheckBox* FCaseExportAutomatique;
  TQSbsSkinButton* FBtnValider;
  TQSbsSkinButton* FBtnAnnuler;
};

}  // namespace calvane
