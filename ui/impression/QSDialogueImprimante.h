#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "platform/impression/ImprimanteCups.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace calvane {

// The print dialog over the print server's printers: the printer, the copies and their
// collation. Without any printer, only cancelling is offered.
class TDialogueImprimante : public QDialog {
  Q_OBJECT

 public:
  TDialogueImprimante(std::vector<TypeDestinationCups> ADestinations, int32_t ACopies, bool ATriees,
                      QWidget* AParent = nullptr);
  // Over the printers the server offers now.
  static std::vector<TypeDestinationCups> DestinationsDuServeur() {
    return ListerDestinationsCups();
  }

  std::string Destination() const;
  int32_t Copies() const;
  bool Triees() const;

  QComboBox* ComboImprimantes;
  QLabel* LabelAucuneImprimante;
  QSpinBox* EditCopies;
  QCheckBox* CaseTriees;
  QPushButton* BoutonImprimer;
  QPushButton* BoutonAnnuler;

 private:
  std::vector<TypeDestinationCups> FDestinations;
};

}  // namespace calvane
