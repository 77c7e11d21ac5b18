#include "admin/pages/FrameParametresENTCASAS.h"

#include <QVBoxLayout>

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
  Disposition().addStretch();
  Actualiser();
  Enregistrer();
}

void TFrameParametresENTCASAS::Actualiser() {
  btnDesactivation().setEnabled(!FPublication.InfosEtat().Publie &&
                                FPublication.ParametresIntegrationENT().ParamAuthCas.ActiverAuth);
}

void TFrameParametresENTCASAS::btnDesactivationClick() {
  TypeParamAuthCas parametres = FPublication.ParametresIntegrationENT().ParamAuthCas;
  parametres.ActiverAuth = false;
  FPublication.SetParamAuthCas(parametres);
  Actualiser();
  if (OnDesactivation) OnDesactivation();
}

}  // namespace calvane
