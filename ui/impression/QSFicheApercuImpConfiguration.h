#pragma once

#include <QDialog>

#include "ui/impression/ApercuImpression.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace calvane {

// The window in which the pages to print and the copies are chosen: every page, the page
// shown, or a range whose bounds stay within the report and in order.
class TFicheApercuImpConfiguration : public QDialog {
  Q_OBJECT

 public:
  TFicheApercuImpConfiguration(int32_t ANombrePages, int32_t APageCourante, int32_t ACopies,
                               QWidget* AParent = nullptr);

  const TDocumentImprime& Document() const { return FConfiguration.Document(); }

  QLabel* LabelNombreCopies;
  QGroupBox* GroupBoxSelectionPage;
  QRadioButton* RadioBoutonToutesLesPages;
  QRadioButton* RadioBoutonPageEnCours;
  QRadioButton* RadioBoutonPagesChoisies;
  QLineEdit* EditPremierePageImp;
  QLabel* LabelA;
  QLineEdit* EditDernierePageImp;
  QLineEdit* EditNombreCopies;
  QPushButton* BoutonFermer;

 private:
  void QuitterPremierePage();
  void QuitterDernierePage();
  void QuitterCopies();
  void Choisir();
  void AfficherBornes();

  TConfigurationApercuImpression FConfiguration;
};

}  // namespace calvane
