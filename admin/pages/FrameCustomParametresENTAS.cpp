/*
 * Builds the part shared by the ENT settings frames, an information line above a bold title and
 * its deactivation button, and keeps the frame refreshed. The constructor registers nothing: the
 * derived frame adds its controls to the layout, then calls Enregistrer, and the destructor undoes
 * that registration.
 */
#include "admin/pages/FrameCustomParametresENTAS.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"
#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {

TFrameCustomParametresENTAS::TFrameCustomParametresENTAS(
    QWidget* AOwner, TGestionServeurAdministreServeurHttpCalvane& AGestion)
    : TQSSkinFrame(AOwner), FGestion(AGestion), FPublication(AGestion.PublicationServeurHttp()) {
  FDisposition = new QVBoxLayout(this);
  auto* info = new QLabel(
      QStringLiteral(
          "Les paramètres nécessaires à l'intégration doivent être communiqués par l'ENT"),
      this);
  FDisposition->addWidget(info);
  auto* titre = new QWidget(this);
  auto* ligne = new QHBoxLayout(titre);
  ligne->setContentsMargins(0, 0, 0, 0);
  FTitre = new QLabel(titre);
  QFont gras = FTitre->font();
  gras.setBold(true);
  FTitre->setFont(gras);
  FBtnDesactivation = new TQSbsSkinButton(titre);
  FBtnDesactivation->setFixedHeight(23);
  FBtnDesactivation->OnClick = [this](QObject*) { btnDesactivationClick(); };
  ligne->addWidget(FTitre, 1);
  ligne->addWidget(FBtnDesactivation);
  FDisposition->addWidget(titre);
}

// FActualisable is null if Enregistrer was never reached. Otherwise its callback holds a bare
// pointer to this frame, so it must not outlive it.
TFrameCustomParametresENTAS::~TFrameCustomParametresENTAS() {
  if (FActualisable) {
    FActualisable->Oublier();
    FGestion.EnleverActualisable(TRef<IActualisable>(FActualisable.get()), false);
  }
}

// The button's width is computed from its caption at this moment, so the derived frame must have
// set the caption before; a later change does not resize it.
void TFrameCustomParametresENTAS::Enregistrer() {
  FBtnDesactivation->setFixedWidth(
      TQSbsSkinButton::LargeurIdeale(FBtnDesactivation->font(), FBtnDesactivation->Caption()));
  FActualisable = ::calvane::Creer<TActualisableFrame>([this] { Actualiser(); });
  FGestion.AjouterActualisable(TRef<IActualisable>(FActualisable.get()), false);
}

}  // namespace calvane
