#pragma once

// The figures that the cards of a class share (its averages and the ranks they give, its
// services' pupils and assessments, the school rows' ranks), kept by the base from one
// generation of cards to the next: the server makes a class's cards one request a pupil, and
// each would compute its class's figures again. They are dropped as a generation begins
// whenever the base's rows or settings changed since they were computed (TBaseXi::Changements),
// so that no card shows a figure of data that is no longer the base's, and when they hold more
// than a few classes' passes. One object per base, owned by it under its class. Main thread.

#include <cstdint>
#include <memory>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

class TBaseXiMrv;
class TCacheAffichageServices;
class TCacheMoyennesClasse;

class TFiguresClasseRetenues : public TObjetInterfacable {
  CALVANE_CLASSE(TFiguresClasseRetenues, TObjetInterfacable)

 public:
  // Past this many passes over a class's or a group's pupils (some ten a class), the next
  // generation begins with none.
  static constexpr size_t KPassesRetenues = 64;

  explicit TFiguresClasseRetenues(TBaseXiMrv& ABase);
  ~TFiguresClasseRetenues() override;

  // The base's figures, made and attached to the base when it has none.
  static TFiguresClasseRetenues& DeBase(TBaseXiMrv& ABase);

  // A generation begins: the figures kept stay unless the base changed since they were
  // computed or they grew past their bound. The references answered below stay valid until
  // the next call.
  void DebuterGeneration();
  TCacheMoyennesClasse& Moyennes() { return *FMoyennes; }
  TCacheAffichageServices& Services() { return *FServices; }

 private:
  void Vider();

  TBaseXiMrv& FBase;
  // The base's change count when the figures kept were begun.
  uint64_t FChangements = 0;
  std::unique_ptr<TCacheMoyennesClasse> FMoyennes;
  std::unique_ptr<TCacheAffichageServices> FServices;
};

}  // namespace calvane
