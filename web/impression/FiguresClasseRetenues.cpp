/*
 * Keeps a base's two caches of class figures in one object attached to that base, and renews both
 * together.
 */
#include "web/impression/FiguresClasseRetenues.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/moyennes/CacheMoyennesClasse.h"
#include "web/impression/CacheAffichageServices.h"

namespace calvane {

TFiguresClasseRetenues::TFiguresClasseRetenues(TBaseXiMrv& ABase) : FBase(ABase) {
  // Moyennes() and Services() dereference without a test, so both caches must exist from
  // construction on.
  Vider();
}

TFiguresClasseRetenues::~TFiguresClasseRetenues() = default;

TFiguresClasseRetenues& TFiguresClasseRetenues::DeBase(TBaseXiMrv& ABase) {
  if (auto* existantes =
          dynamic_cast<TFiguresClasseRetenues*>(ABase.ObjetAttache(ClasseStatique())))
    return *existantes;
  std::unique_ptr<TFiguresClasseRetenues> figures = CreerPossede<TFiguresClasseRetenues>(ABase);
  TFiguresClasseRetenues& resultat = *figures;
  // The base takes ownership here; the reference taken before the release still points at the same
  // object.
  ABase.AttacherObjet(ClasseStatique(), figures.release(), true);
  return resultat;
}

void TFiguresClasseRetenues::DebuterGeneration() {
  if (FBase.Changements() != FChangements || FMoyennes->NombrePasses() > KPassesRetenues) Vider();
}

void TFiguresClasseRetenues::Vider() {
  FMoyennes = std::make_unique<TCacheMoyennesClasse>();
  FServices = std::make_unique<TCacheAffichageServices>(FBase);
  // The count goes with the new caches.
  FChangements = FBase.Changements();
}

}  // namespace calvane
