#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <map>

#include "shared/saisie/Saisies.h"

class QWidget;

namespace calvane {

// The toolkit's mouse hook: an application event filter that hands every click on a
// control to the installed procedures, which may swallow it. Main thread only.
class TSourceSourisQt : public QObject, public ISourceSouris {
 public:
  ~TSourceSourisQt() override;

  uint64_t InstallerCrochet(
      std::function<bool(int32_t ACode, uint32_t AMessage, TypeFenetre AFenetre)> AProcedure)
      override;
  void RetirerCrochet(uint64_t ACrochet) override;
  TypeFenetre Parent(TypeFenetre AFenetre) override;
  TypeFenetre Forme(TypeFenetre AFenetre) override;
  bool EstActive(TypeFenetre AForme) override;

  static TypeFenetre Fenetre(const QWidget* AControle);

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  std::map<uint64_t, std::function<bool(int32_t, uint32_t, TypeFenetre)>> FCrochets;
  uint64_t FDernier = 0;
};

// The one input in progress of the program, watched through the toolkit's mouse.
TGestionSaisieEnCours& GestionSaisieEnCours();

}  // namespace calvane
