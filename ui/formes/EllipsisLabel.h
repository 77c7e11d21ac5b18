#pragma once

#include <QLabel>
#include <QString>

namespace calvane {

// A caption cut where it does not fit: after the last word that fits, with an ellipsis, on
// its one line or on the last of its wrapped lines that its height shows.
class TEllipsisLabel : public QLabel {
 public:
  explicit TEllipsisLabel(QWidget* AParent = nullptr) : QLabel(AParent) {}

  // The lines painted, in the label's font and size.
  QStringList LignesAffichees() const;
  int LargeurCaption() const;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
};

}  // namespace calvane
