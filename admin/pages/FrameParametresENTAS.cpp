#include "admin/pages/FrameParametresENTAS.h"

#include <QVBoxLayout>
#include <algorithm>
#include <cctype>

#include "admin/fenetre/SurvieAppelServeur.h"
#include "admin/pages/FrameParametresENTCASAS.h"
#include "admin/pages/FrameParametresENTSansCASAS.h"
#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"
#include "shared/messages/I_MessageSimple.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/formes/QSSkinPanelTitre.h"

namespace calvane {

namespace {

TQSbsSkinButton* BoutonActivation(const QString& ACaption, QWidget* AParent) {
  auto* bouton = new TQSbsSkinButton(AParent);
  bouton->SetCaption(ACaption);
  bouton->setFixedSize(TQSbsSkinButton::LargeurIdeale(bouton->font(), ACaption), 23);
  return bouton;
}

}  // namespace

TFrameParametresENTAS::TFrameParametresENTAS(QWidget* AOwner,
                                             TGestionServeurAdministreServeurHttpCalvane& AGestion)
    : TQSSkinFrame(AOwner), FGestion(AGestion), FPublication(AGestion.PublicationServeurHttp()) {
  setObjectName(QStringLiteral("FrameParametresENTAS"));
  resize(600, 560);
  auto* disposition = new QVBoxLayout(this);
  disposition->addWidget(CreerTitreDeCadre(this, QStringLiteral("Intégration dans un ENT")));
  FPanelParametresENT = new QWidget(this);
  auto* boutons = new QVBoxLayout(FPanelParametresENT);
  boutons->addWidget(new QLabel(
      QStringLiteral(
          "Les paramètres nécessaires à l'intégration doivent être communiqués par l'ENT"),
      FPanelParametresENT));
  FBtnAvecCAS = BoutonActivation(QStringLiteral("Activer l'intégration dans un ENT avec CAS"),
                                 FPanelParametresENT);
  FBtnSansCAS = BoutonActivation(QStringLiteral("Activer l'intégration dans un ENT sans CAS"),
                                 FPanelParametresENT);
  boutons->addWidget(FBtnAvecCAS);
  boutons->addWidget(FBtnSansCAS);
  disposition->addWidget(FPanelParametresENT);
  FPanelClient = new QWidget(this);
  auto* client = new QVBoxLayout(FPanelClient);
  client->setContentsMargins(0, 0, 0, 0);
  disposition->addWidget(FPanelClient, 1);
  disposition->addStretch();
  FBtnAvecCAS->OnClick = [this](QObject*) { BtnActiverENTAvecCASClick(); };
  FBtnSansCAS->OnClick = [this](QObject*) { BtnActiverENTSansCASClick(); };
  FActualisable = ::calvane::Creer<TActualisableFrame>([this] { Actualiser(); });
  FGestion.AjouterActualisable(TRef<IActualisable>(FActualisable.get()), false);
  ChoisirCadre();
}

TFrameParametresENTAS::~TFrameParametresENTAS() {
  FActualisable->Oublier();
  FGestion.EnleverActualisable(TRef<IActualisable>(FActualisable.get()), false);
  delete FFrameENT;
}

void TFrameParametresENTAS::Actualiser() {
  const bool publie = FPublication.InfosEtat().Publie;
  FBtnAvecCAS->setEnabled(!publie);
  FBtnSansCAS->setEnabled(!publie);
  if (FFrameENT != nullptr) FFrameENT->Actualiser();
}

void TFrameParametresENTAS::ChoisirCadre() {
  if (!SurvitAAppel(*this, [this] { FGestion.ForcerActualisation(true); })) return;
  const TypeParametresIntegrationENT& ent = FPublication.ParametresIntegrationENT();
  delete FFrameENT;
  FFrameENT = nullptr;
  if (ent.ParamAuthCas.ActiverAuth || ent.ActivationENT) {
    FPanelParametresENT->hide();
    if (ent.ParamAuthCas.ActiverAuth)
      FFrameENT = TQSSkinFrame::Creer<TFrameParametresENTCASAS>(FPanelClient, FGestion);
    else
      FFrameENT = TQSSkinFrame::Creer<TFrameParametresENTSansCASAS>(FPanelClient, FGestion);
    FPanelClient->layout()->addWidget(FFrameENT);
    // The frame goes once the call that switched it off is over.
    FFrameENT->OnDesactivation = [this] {
      QMetaObject::invokeMethod(
          this, [this] { ChoisirCadre(); }, Qt::QueuedConnection);
    };
    FFrameENT->show();
    FPanelClient->show();
  } else {
    FPanelClient->hide();
    FPanelParametresENT->show();
  }
  Actualiser();
}

void TFrameParametresENTAS::BtnActiverENTAvecCASClick() {
  if (!SurvitAAppel(*this, [this] { FPublication.ActiverIntegrationENTAvecCAS(); })) return;
  std::string adresse = FPublication.ParametresPublication().AdressePublique;
  std::transform(adresse.begin(), adresse.end(), adresse.begin(),
                 [](unsigned char ACaractere) { return std::toupper(ACaractere); });
  // The message waits with the main loop running, as the server's calls do.
  if (adresse.rfind("HTTPS", 0) != 0 && !SurvitAAppel(*this, [] {
        MessageInformationTitre(
            "Le mode HTTP reste possible en phase d'évaluation ou si les utilisateurs "
            "n'accèdent pas à CALVANE.ruz directement mais au travers d'un autre serveur web ou "
            "un reverse-proxy qui gère le mode HTTPS.",
            "Il est fortement conseillé de passer en mode HTTPS avec l'utilisation d'un vrai "
            "certificat et non un certificat auto-généré qui n'offre aucune garantie de sécurité");
      }))
    return;
  ChoisirCadre();
}

void TFrameParametresENTAS::BtnActiverENTSansCASClick() {
  if (SurvitAAppel(*this, [this] { FPublication.ActiverIntegrationENTSansCAS(); })) ChoisirCadre();
}

QWidget* TInstanciateurParametresENTAS::CreerFrame(QWidget* AOwner) {
  auto* serveur = dynamic_cast<TGestionServeurAdministreServeurHttpCalvane*>(Gestion);
  if (serveur == nullptr) return nullptr;
  return TQSSkinFrame::Creer<TFrameParametresENTAS>(AOwner, *serveur);
}

}  // namespace calvane
