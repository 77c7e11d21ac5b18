#include "admin/dialogues/DlgVerificationMDP.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <filesystem>
#include <memory>

#include "platform/processus/Processus.h"
#include "ui/controls/QSLabelVerrMaj.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/formes/QSPanelTitre.h"
#include "ui/saisie/SourceSourisQt.h"

namespace calvane {
namespace {

constexpr int KGauche = 10;
constexpr int KLargeurClient = 260;

// The pictures of the program, beside it.
TModuleRessources ModuleProgramme() {
  return TModuleRessources(std::filesystem::path(CheminExecutable()).parent_path().string());
}

}  // namespace

TDlgVerificationMDP::TDlgVerificationMDP(QWidget* AOwner)
    : TQSSkinFormArrondie(AOwner),
      FLabelExplication(new QLabel(Client())),
      FLUserName(new QLabel(Client())),
      FPUserName(new TQSbsSkinEdit(Client())),
      FLabel1(new QLabel(Client())),
      FEditMotDePasse(new TQSbsSkinPasswordEdit(Client())),
      FQSLabelVerrMaj1(new TQSLabelVerrMaj(Client(), ModuleProgramme())),
      FPanelBouton(new QWidget(Client())),
      FBtnOK(new TQSbsSkinButton(FPanelBouton)),
      FBtnCancel(new TQSbsSkinButton(FPanelBouton)) {
  SetCaption("Connexion");
  SetClientWidth(KLargeurClient);
  FLabel1->setText("Mot de passe :");
  FLUserName->setText("Identifiant de connexion :");
  FBtnOK->SetCaption("Valider");
  FBtnCancel->SetCaption("Annuler");
  FLabelExplication->setWordWrap(true);
  FLabelExplication->hide();
  FPUserName->setObjectName("PUserName");
  FEditMotDePasse->setObjectName("EditMotDePasse");
  FEditMotDePasse->installEventFilter(this);
  FBtnOK->installEventFilter(this);
  FBtnCancel->installEventFilter(this);
  for (TQSbsSkinButton* bouton : {FBtnOK, FBtnCancel}) bouton->resize(75, 26);
  FBtnOK->setObjectName("BtnOK");
  FBtnCancel->setObjectName("BtnCancel");
  FBtnOK->OnClick = [this](QObject*) {
    // The values go back to the caller, who checks them.
    FBtnOK->setEnabled(false);
    FBtnCancel->setEnabled(false);
    FEditMotDePasse->setEnabled(false);
    SetModalResult(1);
  };
  FBtnCancel->OnClick = [this](QObject*) { SetModalResult(2); };
  Disposer();
}

void TDlgVerificationMDP::Preparer(const QString& ACaption, const QString& AExplication,
                                   const QString& AUtilisateur, bool AUtilisateurFixe) {
  SetCaption(ACaption.isEmpty() ? QString("Identification") : ACaption);
  FLabelExplication->setText(AExplication);
  FLabelExplication->setVisible(!AExplication.isEmpty());
  FPUserName->setText(AUtilisateur);
  FPUserName->setEnabled(!AUtilisateurFixe);
  FEditMotDePasse->clear();
  Disposer();
}

void TDlgVerificationMDP::Disposer() {
  const int largeur = ClientWidth() - 2 * KGauche;
  FLabelExplication->setGeometry(KGauche, 0, largeur, FLabelExplication->heightForWidth(largeur));
  for (QWidget* ligne : {static_cast<QWidget*>(FLUserName), static_cast<QWidget*>(FPUserName),
                         static_cast<QWidget*>(FLabel1), static_cast<QWidget*>(FEditMotDePasse)})
    ligne->setGeometry(KGauche, 0, largeur, ligne->sizeHint().height());
  FPanelBouton->setGeometry(KGauche, 0, largeur, 30);
  FBtnCancel->move(largeur - FBtnCancel->width(), 2);
  FBtnOK->move(FBtnCancel->x() - FBtnOK->width() - 6, 2);
  // Stacked from the top, each row followed by its gap; a hidden row takes no place.
  int haut = 5;
  const std::pair<QWidget*, int> lignes[] = {
      {FLabelExplication, 4}, {FLUserName, 2}, {FPUserName, 6}, {FLabel1, 2}, {FEditMotDePasse, 2}};
  for (const auto& [ligne, ecart] : lignes) {
    if (ligne->isHidden()) continue;
    ligne->move(ligne->x(), haut);
    haut += ligne->height() + ecart;
  }
  FQSLabelVerrMaj1->move(KGauche, haut);
  haut += FQSLabelVerrMaj1->height() + 2;
  FPanelBouton->move(FPanelBouton->x(), haut);
  haut += FPanelBouton->height() + 2;
  SetClientHeight(haut);
}

void TDlgVerificationMDP::showEvent(QShowEvent* AEvenement) {
  TQSSkinFormArrondie::showEvent(AEvenement);
  FEditMotDePasse->setFocus();
}

bool TDlgVerificationMDP::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  // A press on a button first ends the input in progress of another window, as validated.
  if ((AObjet == FBtnOK || AObjet == FBtnCancel) &&
      AEvenement->type() == QEvent::MouseButtonPress)
    GestionSaisieEnCours().TerminerSaisieEnCours(false);
  // Enter in the password goes to "Valider"; a second Enter confirms.
  if (AObjet == FEditMotDePasse && AEvenement->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(AEvenement)->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      FBtnOK->setFocus();
      return true;
    }
  }
  return TQSSkinFormArrondie::eventFilter(AObjet, AEvenement);
}

bool TDlgVerificationMDP::Executer(const QString& ACaption, const QString& AExplication,
                                   const QString& AUtilisateur, bool AUtilisateurFixe,
                                   std::string& AUtilisateurSaisi, std::string& AMotDePasse) {
  AUtilisateurSaisi.clear();
  AMotDePasse.clear();
  const auto dialogue = std::make_unique<TDlgVerificationMDP>();
  dialogue->Preparer(ACaption, AExplication, AUtilisateur, AUtilisateurFixe);
  // No earlier capture of the mouse stays active over the dialog.
  if (QWidget* capture = QWidget::mouseGrabber()) capture->releaseMouse();
  dialogue->setEnabled(true);
  if (dialogue->ShowModal() != 1) return false;
  AUtilisateurSaisi = dialogue->PUserName()->text().toStdString();
  AMotDePasse = dialogue->EditMotDePasse()->text().toStdString();
  return true;
}

}  // namespace calvane
