#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace calvane::essai {

// Runs the gesture on the modal window once it is on screen: the modal loop that shows it is
// already running then.
inline void QuandFenetreModaleAffichee(std::function<void(QWidget&)> AGeste) {
  auto* minuterie = new QTimer;
  QObject::connect(minuterie, &QTimer::timeout, [minuterie, AGeste] {
    QWidget* fenetre = QApplication::activeModalWidget();
    if (!fenetre || !fenetre->isVisible()) return;
    minuterie->stop();
    minuterie->deleteLater();
    AGeste(*fenetre);
  });
  minuterie->start(0);
}

}  // namespace calvane::essai
