#pragma once

#include <QMetaObject>

namespace calvane {

class TBouclePrincipale;

// Runs the main loop's passes in Qt's own event loops (a dialog's exec, a nested wait of Qt):
// posted tasks and timers already run there, the loop living on the default GLib context that
// Qt's dispatcher iterates; the main-loop and idle passes, which deliver the pipes'
// notifications, run each time Qt is about to sleep. Main thread; needs the application object
// and a loop on the default context (cbParDefaut), both outliving this object.
class TPassesBoucleQt {
 public:
  explicit TPassesBoucleQt(TBouclePrincipale& ABoucle);
  ~TPassesBoucleQt();
  TPassesBoucleQt(const TPassesBoucleQt&) = delete;
  TPassesBoucleQt& operator=(const TPassesBoucleQt&) = delete;

 private:
  void SurAvantAttente();

  TBouclePrincipale& FBoucle;
  QMetaObject::Connection FConnexion;
};

}  // namespace calvane
