/*
 * Edits the page range and the copy count directly in FConfiguration, with no separate step that
 * applies them. Each radio button or field writes to that object when it changes or is left, then
 * shows what the object kept, so a refused or adjusted entry is visible at once. The caller reads
 * the outcome through Document() after the window closes.
 */
#include "ui/impression/QSFicheApercuImpConfiguration.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace calvane {

namespace {

// The edit's text as an integer; nullopt when it is none.
std::optional<int32_t> Entier(const QLineEdit* AEdit) {
  bool ok = false;
  // Text that is empty, not a whole number or too large for an int clears the flag. For example, "
  // 12 " gives 12 and "12a" gives nothing.
  const int valeur = AEdit->text().trimmed().toInt(&ok);
  return ok ? std::optional<int32_t>(valeur) : std::nullopt;
}

}  // namespace

TFicheApercuImpConfiguration::TFicheApercuImpConfiguration(int32_t ANombrePages,
                                                           int32_t APageCourante, int32_t ACopies,
                                                           QWidget* AParent)
    : QDialog(AParent), FConfiguration(ANombrePages, APageCourante, ACopies) {
  setWindowTitle("Pages à imprimer");
  LabelNombreCopies = new QLabel("Nb. de copies : ", this);
  GroupBoxSelectionPage = new QGroupBox(" Sélection de pages ", this);
  RadioBoutonToutesLesPages = new QRadioButton("Toutes", GroupBoxSelectionPage);
  RadioBoutonPageEnCours = new QRadioButton(
      QString::fromStdString(FConfiguration.TextePageCourante()), GroupBoxSelectionPage);
  RadioBoutonPagesChoisies = new QRadioButton("Pages de", GroupBoxSelectionPage);
  EditPremierePageImp = new QLineEdit(GroupBoxSelectionPage);
  LabelA = new QLabel("à", GroupBoxSelectionPage);
  EditDernierePageImp = new QLineEdit(GroupBoxSelectionPage);
  // The field starts from the copy count in the configuration, not from the raw argument, so both
  // agree from the start.
  EditNombreCopies = new QLineEdit(QString::number(Document().FNombreCopie), this);
  BoutonFermer = new QPushButton("Fermer", this);
  LabelNombreCopies->setObjectName("LabelNombreCopies");
  GroupBoxSelectionPage->setObjectName("GroupBoxSelectionPage");
  RadioBoutonToutesLesPages->setObjectName("RadioBoutonToutesLesPages");
  RadioBoutonPageEnCours->setObjectName("RadioBoutonPageEnCours");
  RadioBoutonPagesChoisies->setObjectName("RadioBoutonPagesChoisies");
  EditPremierePageImp->setObjectName("EditPremierePageImp");
  LabelA->setObjectName("LabelA");
  EditDernierePageImp->setObjectName("EditDernierePageImp");
  EditNombreCopies->setObjectName("EditNombreCopies");
  BoutonFermer->setObjectName("BoutonFermer");

  auto* grille = new QGridLayout(GroupBoxSelectionPage);
  grille->addWidget(RadioBoutonToutesLesPages, 0, 0, 1, 4);
  grille->addWidget(RadioBoutonPageEnCours, 1, 0, 1, 4);
  grille->addWidget(RadioBoutonPagesChoisies, 2, 0);
  grille->addWidget(EditPremierePageImp, 2, 1);
  grille->addWidget(LabelA, 2, 2);
  grille->addWidget(EditDernierePageImp, 2, 3);
  auto* colonne = new QVBoxLayout(this);
  colonne->addWidget(GroupBoxSelectionPage);
  auto* copies = new QHBoxLayout();
  copies->addWidget(LabelNombreCopies);
  copies->addWidget(EditNombreCopies);
  colonne->addLayout(copies);
  colonne->addWidget(BoutonFermer);

  // The button is checked before the signals are connected, so Choisir does not run while the
  // window is still being built.
  RadioBoutonToutesLesPages->setChecked(true);
  // When pages cannot be chosen, the range controls are greyed out, leaving all pages and the copy
  // count available.
  const bool choix = FConfiguration.ChoixPagesActifs();
  for (QWidget* controle :
       std::initializer_list<QWidget*>{RadioBoutonPageEnCours, RadioBoutonPagesChoisies,
                                       EditPremierePageImp, LabelA, EditDernierePageImp})
    controle->setEnabled(choix);
  AfficherBornes();

  // Changing the selection toggles two buttons, so Choisir can run twice for one click. It
  // therefore works from the buttons' current state and not from the signal's value.
  connect(RadioBoutonToutesLesPages, &QRadioButton::toggled, this, [this] { Choisir(); });
  connect(RadioBoutonPageEnCours, &QRadioButton::toggled, this, [this] { Choisir(); });
  connect(RadioBoutonPagesChoisies, &QRadioButton::toggled, this, [this] { Choisir(); });
  connect(EditPremierePageImp, &QLineEdit::editingFinished, this,
          [this] { QuitterPremierePage(); });
  connect(EditDernierePageImp, &QLineEdit::editingFinished, this,
          [this] { QuitterDernierePage(); });
  connect(EditNombreCopies, &QLineEdit::editingFinished, this, [this] { QuitterCopies(); });
  // Closing has nothing left to collect, since the configuration is already up to date.
  connect(BoutonFermer, &QPushButton::clicked, this, &QDialog::accept);
}

void TFicheApercuImpConfiguration::AfficherBornes() {
  EditPremierePageImp->setText(QString::number(Document().FPremierePage));
  EditDernierePageImp->setText(QString::number(Document().FDernierePage));
}

// The first two choices set the range in the configuration and then show it. The third goes the
// other way: the numbers already in the fields are sent to the configuration, first page before
// last, as if each field had just been left. Those calls refresh their own fields, hence the early
// return.
void TFicheApercuImpConfiguration::Choisir() {
  if (RadioBoutonToutesLesPages->isChecked()) {
    FConfiguration.Toutes();
  } else if (RadioBoutonPageEnCours->isChecked()) {
    FConfiguration.PageEnCours();
  } else {
    QuitterPremierePage();
    QuitterDernierePage();
    return;
  }
  AfficherBornes();
}

// Text that is not a number leaves the bound unchanged, and the field goes back to it: with a
// first page of 2, typing "abc" brings back 2.
void TFicheApercuImpConfiguration::QuitterPremierePage() {
  const std::optional<int32_t> page = Entier(EditPremierePageImp);
  if (page) FConfiguration.SetPremierePage(*page);
  EditPremierePageImp->setText(QString::number(Document().FPremierePage));
}

// The field is rewritten from the configuration even after a valid number, so it shows the bound
// that was kept, not just the one typed.
void TFicheApercuImpConfiguration::QuitterDernierePage() {
  const std::optional<int32_t> page = Entier(EditDernierePageImp);
  if (page) FConfiguration.SetDernierePage(*page);
  EditDernierePageImp->setText(QString::number(Document().FDernierePage));
}

// Unlike the page bounds, the text is passed on unparsed, so it is the configuration that deals
// with entries that are not numbers. The field then shows the count it holds.
void TFicheApercuImpConfiguration::QuitterCopies() {
  FConfiguration.SetCopies(EditNombreCopies->text().trimmed().toStdString());
  EditNombreCopies->setText(QString::number(Document().FNombreCopie));
}

}  // namespace calvane
