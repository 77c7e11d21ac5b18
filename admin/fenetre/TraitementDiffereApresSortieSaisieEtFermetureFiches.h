#pragma once

#include <QPointer>
#include <QWidget>

#include "shared/differe/GestionTraitementDiffere.h"

namespace calvane {

// Gives every visible window but AFiche the "cancel" result (forms) or Escape and a close
// request (other windows), hiding the forms not shown modally; true when one was closed.
bool FermerFiches(QWidget* AFiche);
// The same, then ends the in-place input in progress; true when either did something.
bool FermerFichesEtSaisie(QWidget* AFiche);

// A deferred item that waits until every other window is closed and no value is being typed
// in place; the subclass says what it then does.
class TTraitementDiffereApresSortieSaisieEtFermetureFiches : public TTraitementDiffere {
 public:
  // AFiche: the window to keep; with none the item is ready at once.
  explicit TTraitementDiffereApresSortieSaisieEtFermetureFiches(QWidget* AFiche);

  bool EstPret() override;

 private:
  QPointer<QWidget> FFiche;
  bool FAvecFiche;
};

}  // namespace calvane
