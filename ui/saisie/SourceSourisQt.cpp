/*
 * Feeds mouse clicks seen by a Qt application event filter to installed procedures, as window
 * messages and integer window handles. The filter is attached while at least one procedure is
 * installed. A handle is the widget's address, so Fenetre and Controle convert back and forth
 * without a table. GestionSaisieEnCours joins one such source to the program's one input manager.
 */
#include "ui/saisie/SourceSourisQt.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace calvane {

namespace {

// The window messages of the clicks: left, right and middle buttons pressed or double-clicked.
uint32_t MessageClic(const QMouseEvent& AEvenement) {
  const bool doubleClic = AEvenement.type() == QEvent::MouseButtonDblClick;
  switch (AEvenement.button()) {
    case Qt::LeftButton:
      return doubleClic ? 515 : 513;
    case Qt::RightButton:
      return doubleClic ? 518 : 516;
    case Qt::MiddleButton:
      return doubleClic ? 521 : 519;
    default:
      return 0;
  }
}

// The handle is turned back into a pointer without any check, so it must belong to a widget that
// still exists; callers test for 0 first.
QWidget* Controle(TypeFenetre AFenetre) {
  return reinterpret_cast<QWidget*>(static_cast<uintptr_t>(AFenetre));
}

}  // namespace

TSourceSourisQt::~TSourceSourisQt() {
  // The source is a function static and may outlive the application object, hence the test on the
  // instance.
  if (!FCrochets.empty() && QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->removeEventFilter(this);
  }
}

TypeFenetre TSourceSourisQt::Fenetre(const QWidget* AControle) {
  return static_cast<TypeFenetre>(reinterpret_cast<uintptr_t>(AControle));
}

uint64_t TSourceSourisQt::InstallerCrochet(
    std::function<bool(int32_t ACode, uint32_t AMessage, TypeFenetre AFenetre)> AProcedure) {
  if (FCrochets.empty() && QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  // Numbers start at 1, so 0 is not handed out as a hook.
  FCrochets.emplace(++FDernier, std::move(AProcedure));
  return FDernier;
}

void TSourceSourisQt::RetirerCrochet(uint64_t ACrochet) {
  // An unknown number erases nothing and leaves the filter as it is.
  if (FCrochets.erase(ACrochet) != 0 && FCrochets.empty() &&
      QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->removeEventFilter(this);
  }
}

TypeFenetre TSourceSourisQt::Parent(TypeFenetre AFenetre) {
  return AFenetre != 0 ? Fenetre(Controle(AFenetre)->parentWidget()) : 0;
}

TypeFenetre TSourceSourisQt::Forme(TypeFenetre AFenetre) {
  return AFenetre != 0 ? Fenetre(Controle(AFenetre)->window()) : 0;
}

bool TSourceSourisQt::EstActive(TypeFenetre AForme) {
  return AForme != 0 && Controle(AForme)->isActiveWindow();
}

bool TSourceSourisQt::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  const QEvent::Type type = AEvenement->type();
  // The window of the toolkit sees the click before the control: only the control counts.
  if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) ||
      !AObjet->isWidgetType()) {
    return false;
  }
  const uint32_t message = MessageClic(static_cast<QMouseEvent&>(*AEvenement));
  const TypeFenetre fenetre = Fenetre(static_cast<QWidget*>(AObjet));
  // A procedure may remove itself while it runs.
  const auto crochets = FCrochets;
  bool avale = false;
  for (const auto& [numero, procedure] : crochets) {
    // The procedure is called before the || is evaluated, so each one in the copy sees the click
    // even after another has swallowed it.
    avale = procedure(0, message, fenetre) || avale;
  }
  return avale;
}

TGestionSaisieEnCours& GestionSaisieEnCours() {
  // Statics are destroyed in reverse order, so the source declared first is still there while the
  // manager is destroyed.
  static TSourceSourisQt source;
  static TGestionSaisieEnCours gestion(source);
  return gestion;
}

}  // namespace calvane
