#pragma once

#include <QApplication>
#include <exception>
#include <functional>

namespace calvane {

class TBouclePrincipale;

// The program's Qt application: an error that a window's handler lets out never crosses Qt's
// own code, which cannot carry it. It goes to the error handler (the main loop's exception
// hook: the skinned error box), and the event is taken as handled; the program goes on. Main
// thread.
class TApplicationQtAdmin : public QApplication {
 public:
  TApplicationQtAdmin(int& AArgc, char** AArgv) : QApplication(AArgc, AArgv) {}

  // None: the error's text goes to the standard error.
  void SetGestionErreur(std::function<void(std::exception_ptr)> AGestion) {
    FGestionErreur = std::move(AGestion);
  }

  bool notify(QObject* ADestinataire, QEvent* AEvenement) override;

 private:
  std::function<void(std::exception_ptr)> FGestionErreur;
};

// While it lives, the application's errors go to the loop's exception hook (none in place: the
// standard error). Made after the loop, it is gone before it.
class TRelaisErreursQt {
 public:
  TRelaisErreursQt(TApplicationQtAdmin& AApplication, TBouclePrincipale& ABoucle);
  ~TRelaisErreursQt() { FApplication.SetGestionErreur(nullptr); }
  TRelaisErreursQt(const TRelaisErreursQt&) = delete;
  TRelaisErreursQt& operator=(const TRelaisErreursQt&) = delete;

 private:
  TApplicationQtAdmin& FApplication;
};

}  // namespace calvane
