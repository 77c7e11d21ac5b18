#pragma once

#include <QChar>
#include <QLineEdit>

#include "foundation/serialisation/InfoType.h"

namespace calvane {

// A time-of-day edit "hh:nn" (hour of one or two digits, the separator, two minute
// digits) that refuses a digit making the time impossible; a first hour digit that would
// give 30 hours or more becomes "2" and the second one "3".
class TQSEditHeure : public QLineEdit {
 public:
  // The separator is the user locale's time separator.
  explicit TQSEditHeure(QWidget* AParent = nullptr);

  QChar Separateur() const { return FSeparateur; }
  void SetSeparateur(QChar ASeparateur);
  // Shows the time of day of ADateHeure, two digits each.
  void SetHeure(TDateTime ADateHeure);
  // The time typed, as a fraction of a day, shown again normalised; an hour or minute that
  // is neither digits nor blanks raises EConvertError.
  TDateTime GetHeure();

 protected:
  void keyPressEvent(QKeyEvent* AEvenement) override;

 private:
  QChar FSeparateur;
};

}  // namespace calvane
