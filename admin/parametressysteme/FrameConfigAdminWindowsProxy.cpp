// The page of the machine's default HTTP proxy.

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/parametressysteme/FrameConfigAdminWindows.h"
#include "platform/erreurs/Exception.h"
#include "shared/messages/I_MessageSimple.h"
#include "shared/systeme/ConfigAdminWindows.h"
#include "ui/controls/QSbsSkinTabs.h"

namespace calvane {

void TFrameConfigAdminWindows::CreerPageProxy() {
  auto* disposition = new QVBoxLayout(FOngletProxy);
  auto* explication = new QLabel(
      "Vous pouvez définir ici un serveur proxy pour l'accès à internet depuis cet "
      "ordinateur.\nAttention ! Les modifications effectuées ici affectent d'autres programmes "
      "sur cet ordinateur.",
      FOngletProxy);
  explication->setWordWrap(true);
  disposition->addWidget(explication);
  FPanelProxy = new QWidget(FOngletProxy);
  FPanelProxy->setFixedSize(769, 163);
  auto* dispositionPanel = new QVBoxLayout(FPanelProxy);
  dispositionPanel->setContentsMargins(10, 10, 10, 10);
  FCbAccesDirect = new QCheckBox("Accéder à Internet directement", FPanelProxy);
  dispositionPanel->addWidget(FCbAccesDirect);
  FPanelWinHttpConfig = new QWidget(FPanelProxy);
  auto* formulaire = new QFormLayout(FPanelWinHttpConfig);
  FEdProxy = new QLineEdit(FPanelWinHttpConfig);
  FEdProxy->setFixedWidth(406);
  FEdProxyBypass = new QLineEdit(FPanelWinHttpConfig);
  FEdProxyBypass->setFixedWidth(406);
  formulaire->addRow("Serveur proxy :", FEdProxy);
  formulaire->addRow("Ne pas utiliser de proxy pour les adresses commençant par :", FEdProxyBypass);
  dispositionPanel->addWidget(FPanelWinHttpConfig);
  FBtnModifierProxy = new QPushButton("Enregistrer la configuration", FPanelProxy);
  dispositionPanel->addWidget(FBtnModifierProxy);
  disposition->addWidget(FPanelProxy);
  disposition->addStretch(1);
  connect(FCbAccesDirect, &QCheckBox::toggled, this,
          [this](bool ACoche) { FPanelWinHttpConfig->setEnabled(!ACoche); });
  connect(FBtnModifierProxy, &QPushButton::clicked, this, [this] { ModifierConfigWinHttp(); });
}

void TFrameConfigAdminWindows::AfficherProxy(const TypeInfoProxyHttp& AInfo) {
  FCbAccesDirect->setChecked(AInfo.GenreConfig == 1);
  FEdProxy->setText(QString::fromStdString(AInfo.ServeurProxy));
  FEdProxyBypass->setText(QString::fromStdString(AInfo.PasDeProxyPour));
}

TypeInfoProxyHttp TFrameConfigAdminWindows::LireProxySaisi() const {
  TypeInfoProxyHttp info;
  if (FCbAccesDirect->isChecked()) {
    info.GenreConfig = 1;
    return info;
  }
  if (FEdProxy->text().isEmpty()) throw Exception("Le serveur proxy n'est pas spécifié.");
  info.GenreConfig = 3;
  info.ServeurProxy = FEdProxy->text().toStdString();
  info.PasDeProxyPour = FEdProxyBypass->text().toStdString();
  return info;
}

void TFrameConfigAdminWindows::ModifierConfigWinHttp() {
  try {
    EcrireProxyWinHttp(LireProxySaisi());
  } catch (const std::exception& erreur) {
    MessageErreur(erreur.what(), {});
  }
  Rafraichir();
}

void TFrameConfigAdminWindows::LireProxy() {
  try {
    TypeInfoProxyHttp info;
    LireProxyWinHttp(info);
    AfficherProxy(info);
    FPanelProxy->setEnabled(true);
  } catch (const std::exception&) {
    FPanelProxy->setEnabled(false);
  }
}

}  // namespace calvane
