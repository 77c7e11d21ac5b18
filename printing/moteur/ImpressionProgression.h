#pragma once

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "shared/administration/I_Progression.h"

namespace calvane {

// The progress display of a long run (a wait window of the administration program) is
// optional for the engine: the server has none, and this one shows nothing and is never
// cancelled.
class TProgressionMuette : public TObjetInterfacable, public virtual IProgression {
  CALVANE_CLASSE(TProgressionMuette, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IProgression)

 public:
  bool GetInterrompu() override { return false; }
  void SetChangeTitre(const std::string&) override {}
  void SetTexteInfo(const std::string&) override {}
  uint32_t GetValeur() override { return 0; }
  void SetValeur(uint32_t) override {}
  uint32_t GetValeurMin() override { return 0; }
  void SetValeurMin(uint32_t) override {}
  uint32_t GetValeurMax() override { return 0; }
  void SetValeurMax(uint32_t) override {}
  void Progresser(uint32_t) override {}
  void SetOptions(TQSPatienceOptions) override {}
  TQSPatienceOptions GetOptions() override { return {}; }
  bool GetVisible() override { return false; }
  void Afficher() override {}
  void Masquer() override {}
};

TRef<IProgression> CreerProgressionMuette();

}  // namespace calvane
