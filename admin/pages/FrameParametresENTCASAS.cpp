#include "admin/pages/FrameParametresENTCASAS.h"

#include <QApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <memory>

#include "admin/pages/FicheConfigClientCasAS.h"
#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"
#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {

TFrameParametresENTCASAS::TFrameParametresENTCASAS(
    QWidget* AOwner, TGestionServeurAdministreServeurHttpCalvane& AGestion)
    : TFrameCustomParametresENTAS(AOwner, AGestion) {
  setObjectName(QStringLiteral("FrameParametresENTCASAS"));
  Titre().setText(QStringLiteral("Intégration dans un ENT avec CAS"));
  btnDesactivation().SetCaption(QStringLiteral("Désactiver l'intégration dans un ENT avec CAS"));
  Disposition().addWidget(new QLabel(
      QStringLiteral("Paramétrage de l'identification des utilisateurs selon les modalités "
                     "définies par votre ENT"),
      this));
  FBtnConfigClientCas = new TQSbsSkinButton(this);
  FBtnConfigClientCas->SetCaption(QStringLiteral("Identification des utilisateurs ..."));
  FBtnConfigClientCas->setFixedSize(
      TQSbsSkinButton::LargeurIdeale(FBtnConfigClientCas->font(), FBtnConfigClientCas->Caption()),
      23);
  FBtnConfigClientCas->OnClick = [this](QObject*) { btnConfigClientCasClick(); };
  Disposition().addWidget(FBtnConfigClientCas);
  Disposition().addStretch();
  Actualiser();
  Enregistrer();
}

void TFrameParametresENTCASAS::Actualiser() {
  btnDesactivation().setEnabled(!FPublication.InfosEtat().Publie &&
                                FPublication.ParametresIntegrationENT().ParamAuthCas.ActiverAuth);
  FBtnConfigClientCas->setEnabled(!FPublication.InfosEtat().Publie);
}

void TFrameParametresENTCASAS::btnConfigClientCasClick() {
  const TypeParametresIntegrationENT& integration = FPublication.ParametresIntegrationENT();
  const auto fiche = std::make_unique<TFicheConfigClientCasAS>();
  fiche->SetParametres(integration.ParamAuthCas);
  fiche->SetInfoExport(integration.InfoExportCasIdProduit);
  fiche->SetCodeEtablissement(integration.CodeEtablissement);
  if (QScreen* ecran = QApplication::primaryScreen())
    fiche->move(ecran->availableGeometry().center() - fiche->rect().center());
  const int resultat = FExecuterFiche ? FExecuterFiche(*fiche) : fiche->ShowModal();
  if (resultat != 1) return;
  FPublication.SetParamAuthCas(fiche->GetParametres());
  FPublication.ModifierInfosCASBase(fiche->GetCodeEtablissement(), fiche->GetInfoExport());
  FGestion.ForcerActualisation(true);
}

void TFrameParametresENTCASAS::btnDesactivationClick() {
  TypeParamAuthCas parametres = FPublication.ParametresIntegrationENT().ParamAuthCas;
  parametres.ActiverAuth = false;
  FPublication.SetParamAuthCas(parametres);
  Actualiser();
  if (OnDesactivation) OnDesactivation();
}

}  // namespace calvane
