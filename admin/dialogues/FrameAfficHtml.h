#pragma once

#include <QString>

#include "ui/controls/QSFrame.h"

class QLabel;
class QTextBrowser;

namespace calvane {

// An HTML page received in place of an expected answer, shown under an explanation and the
// error; the page follows none of its links.
class TFrameAfficHtml : public TQSFrame {
 public:
  explicit TFrameAfficHtml(QWidget* AParent = nullptr);

  void AfficherHtml(const QString& AHtml);
  void SetExplication(const QString& AValeur);
  void SetMessageErreur(const QString& AValeur);

  // In a dialog box of its own, closed by "&Fermer".
  static void AfficherMessageHtml(const QString& ATitre, const QString& AExplication,
                                  const QString& AMessageErreur, const QString& AHtml);

  QLabel* ExplicationErreurComp() const { return FExplicationErreurComp; }
  QLabel* MessageErreurComp() const { return FMessageErreurComp; }
  QTextBrowser* WebBrowser1() const { return FWebBrowser1; }

 private:
  QLabel* FExplicationErreurComp;
  QLabel* FMessageErreurComp;
  QTextBrowser* FWebBrowser1;
};

}  // namespace calvane
