#include "admin/dialogues/Fiche_SaisieLibellesServeurAdministre.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <memory>

#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {

TFicheSaisieLibellesServeurAdministre::TFicheSaisieLibellesServeurAdministre(QWidget* AOwner)
    : TQSSkinFormArrondie(AOwner),
      FLabelNom(new QLabel("Nom", Client())),
      FEditNom(new TQSbsSkinEdit(Client())),
      FLabelDescription(new QLabel("Description", Client())),
      FEditDescription(new TQSbsSkinEdit(Client())),
      FBtnAnnuler(new TQSbsSkinButton(Client())),
      FBtnValider(new TQSbsSkinButton(Client())) {
  SetCaption(QString::fromUtf8("Saisie des libellés du serveur"));
  SetFermer(true);
  setMinimumSize(100, 100);
  SetClientWidth(400);
  SetClientHeight(114);
  FLabelNom->setGeometry(8, 4, 385, 16);
  FEditNom->setGeometry(8, 20, 385, 21);
  FLabelDescription->setGeometry(8, 46, 385, 16);
  FEditDescription->setGeometry(8, 62, 385, 21);
  FBtnAnnuler->SetCaption("&Annuler");
  FBtnValider->SetCaption("&Valider");
  FBtnValider->SetDefault(true);
  FBtnAnnuler->setGeometry(400 - 8 - 75, 86, 75, 26);
  FBtnValider->setGeometry(FBtnAnnuler->x() - 6 - 75, 86, 75, 26);
  FBtnAnnuler->OnClick = [this](QObject*) { SetModalResult(2); };
  FBtnValider->OnClick = [this](QObject*) {
    if (!FEditNom->text().isEmpty()) SetModalResult(1);
  };
  // Return validates through "&Valider" while it may.
  for (TQSbsSkinEdit* edit : {FEditNom, FEditDescription})
    QObject::connect(edit, &QLineEdit::returnPressed, this, [this] {
      if (FBtnValider->isEnabled()) FBtnValider->OnClick(FBtnValider);
    });
  QObject::connect(FEditNom, &QLineEdit::textChanged, this, [this] { EditNomChange(); });
  EditNomChange();
}

void TFicheSaisieLibellesServeurAdministre::Initialiser(const QString& ANom,
                                                        const QString& ADescriptif) {
  FEditNom->setText(ANom);
  FEditDescription->setText(ADescriptif);
  EditNomChange();
}

QString TFicheSaisieLibellesServeurAdministre::GetNom() const {
  return FEditNom->text();
}

QString TFicheSaisieLibellesServeurAdministre::GetDescriptif() const {
  return FEditDescription->text();
}

void TFicheSaisieLibellesServeurAdministre::EditNomChange() {
  FBtnValider->setEnabled(!FEditNom->text().isEmpty());
}

bool TFicheSaisieLibellesServeurAdministre::Saisir(std::string& ANom, std::string& ADescriptif) {
  const auto fiche = std::make_unique<TFicheSaisieLibellesServeurAdministre>();
  fiche->Initialiser(QString::fromStdString(ANom), QString::fromStdString(ADescriptif));
  if (QScreen* ecran = QApplication::primaryScreen())
    fiche->move(ecran->availableGeometry().center() - fiche->rect().center());
  if (fiche->ShowModal() != 1) return false;
  ANom = fiche->GetNom().toStdString();
  ADescriptif = fiche->GetDescriptif().toStdString();
  return true;
}

}  // namespace calvane
