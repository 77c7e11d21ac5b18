#include "admin/verrouillage/FiltreActiviteQt.h"

#include <QGuiApplication>
#include <QMouseEvent>

namespace calvane {

bool TFiltreActiviteQt::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  switch (AEvenement->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      FControleur.SurActivite();
      break;
    case QEvent::MouseMove: {
      const QPoint place = static_cast<QMouseEvent*>(AEvenement)->globalPosition().toPoint();
      FControleur.SurActivite(true, place.x(), place.y(),
                              QGuiApplication::applicationState() == Qt::ApplicationActive);
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(AObjet, AEvenement);
}

}  // namespace calvane
