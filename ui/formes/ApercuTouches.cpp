/*
 * Filters the whole application's events and tells OnKeyDown of key presses aimed at its window's
 * widgets, before those widgets handle them.
 */
#include "ui/formes/ApercuTouches.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace calvane {

TApercuTouches::TApercuTouches(QWidget* AFenetre) : QObject(AFenetre), FFenetre(AFenetre) {
  qApp->installEventFilter(this);
}

TApercuTouches::~TApercuTouches() {
  qApp->removeEventFilter(this);
}

bool TApercuTouches::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  // A key passed up to the parents comes again: it is told once.
  if (!KeyPreview || AEvenement->type() != QEvent::KeyPress || AEvenement == FDerniereTouche ||
      !OnKeyDown)
    return false;
  // Qt also sends key events to the QWindow, which fails this cast, so the handler waits for the
  // widget.
  auto* controle = qobject_cast<QWidget*>(AObjet);
  if (!controle || controle->window() != FFenetre) return false;
  FDerniereTouche = AEvenement;
  auto* touche = static_cast<QKeyEvent*>(AEvenement);
  int key = touche->key();
  OnKeyDown(FFenetre, key, touche->modifiers());
  return key == 0;
}

}  // namespace calvane
