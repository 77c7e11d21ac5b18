#pragma once

#include <QLabel>
#include <array>

namespace calvane {

// The inner margins of a label, read and written by position: 0 top, 1 left, 2 bottom,
// 3 right. Writing one repaints the label.
class TQSMarges {
 public:
  explicit TQSMarges(QWidget& AControle) : FControle(AControle) {}

  int Valeur(int APosition) const { return FValeurs.at(APosition); }
  void SetValeur(int APosition, int AValeur);
  int Top() const { return FValeurs[0]; }
  int Left() const { return FValeurs[1]; }
  int Bottom() const { return FValeurs[2]; }
  int Right() const { return FValeurs[3]; }
  void SetTop(int AValeur) { SetValeur(0, AValeur); }
  void SetLeft(int AValeur) { SetValeur(1, AValeur); }
  void SetBottom(int AValeur) { SetValeur(2, AValeur); }
  void SetRight(int AValeur) { SetValeur(3, AValeur); }

 private:
  QWidget& FControle;
  std::array<int, 4> FValeurs{};
};

// A label whose text keeps inside its margins when drawn; its size, when it follows the text,
// ignores them.
class TQSCustomLabel : public QLabel {
 public:
  explicit TQSCustomLabel(QWidget* AParent = nullptr);

  TQSMarges& Marges() { return FMarges; }
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& ACaption);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool AValeur);
  bool Transparent() const { return !autoFillBackground(); }
  void SetTransparent(bool AValeur) { setAutoFillBackground(!AValeur); }
  bool ShowAccelChar = true;
  // Where the text is drawn: the label's rectangle narrowed by the margins.
  QRect RectangleTexte() const;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  void AjusterTaille();

  TQSMarges FMarges;
  QString FCaption;
  bool FAutoSize = false;
};

using TQSLabel = TQSCustomLabel;

}  // namespace calvane
