/*
 * Lets the user pick a printer, a copy count and collation, and hands the picks back through three
 * getters that read the live widgets. The constructor fills the combo in the order of
 * FDestinations, and Destination() depends on that shared order to turn the selected row back into
 * a name. Nothing is stored on acceptance, so the caller must read the getters while the dialog
 * still exists.
 */
#include "ui/impression/QSDialogueImprimante.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace calvane {

TDialogueImprimante::TDialogueImprimante(std::vector<TypeDestinationCups> ADestinations,
                                         int32_t ACopies, bool ATriees, QWidget* AParent)
    : QDialog(AParent), FDestinations(std::move(ADestinations)) {
  setWindowTitle("Imprimer");
  ComboImprimantes = new QComboBox(this);
  ComboImprimantes->setObjectName("ComboImprimantes");
  LabelAucuneImprimante = new QLabel("Aucune imprimante n'est disponible.", this);
  LabelAucuneImprimante->setObjectName("LabelAucuneImprimante");
  EditCopies = new QSpinBox(this);
  EditCopies->setObjectName("EditCopies");
  // The range comes before the value because setValue clamps to the range in force: with
  // QSpinBox's default maximum of 99, a request for 150 copies would become 99.
  EditCopies->setRange(1, 999);
  EditCopies->setValue(std::max(1, ACopies));
  CaseTriees = new QCheckBox("Copies assemblées", this);
  CaseTriees->setObjectName("CaseTriees");
  CaseTriees->setChecked(ATriees);
  BoutonImprimer = new QPushButton("Imprimer", this);
  BoutonImprimer->setObjectName("BoutonImprimer");
  BoutonAnnuler = new QPushButton("Annuler", this);
  BoutonAnnuler->setObjectName("BoutonAnnuler");

  // Row 0 is the fallback when no destination is flagged as default; if several are flagged, the
  // last one wins.
  int choisie = 0;
  for (size_t i = 0; i < FDestinations.size(); ++i) {
    ComboImprimantes->addItem(QString::fromStdString(FDestinations[i].Nom));
    if (FDestinations[i].ParDefaut) choisie = static_cast<int>(i);
  }
  ComboImprimantes->setCurrentIndex(FDestinations.empty() ? -1 : choisie);
  const bool aucune = FDestinations.empty();
  LabelAucuneImprimante->setVisible(aucune);
  ComboImprimantes->setEnabled(!aucune);
  BoutonImprimer->setEnabled(!aucune);

  auto* formulaire = new QFormLayout();
  formulaire->addRow("Imprimante : ", ComboImprimantes);
  formulaire->addRow(LabelAucuneImprimante);
  formulaire->addRow("Nb. de copies : ", EditCopies);
  formulaire->addRow(CaseTriees);
  auto* boutons = new QHBoxLayout();
  boutons->addStretch();
  boutons->addWidget(BoutonImprimer);
  boutons->addWidget(BoutonAnnuler);
  auto* colonne = new QVBoxLayout(this);
  colonne->addLayout(formulaire);
  colonne->addLayout(boutons);
  connect(BoutonImprimer, &QPushButton::clicked, this, &QDialog::accept);
  connect(BoutonAnnuler, &QPushButton::clicked, this, &QDialog::reject);
}

// Row -1, which the constructor sets for an empty list, gives an empty string instead of indexing
// FDestinations.
std::string TDialogueImprimante::Destination() const {
  const int rang = ComboImprimantes->currentIndex();
  return rang >= 0 && static_cast<size_t>(rang) < FDestinations.size() ? FDestinations[rang].Nom
                                                                       : std::string();
}

int32_t TDialogueImprimante::Copies() const {
  return EditCopies->value();
}

bool TDialogueImprimante::Triees() const {
  return CaseTriees->isChecked();
}

}  // namespace calvane
