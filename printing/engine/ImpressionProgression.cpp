/*
 * Supplies a progress display whose setters ignore what they are given and which reports no cancel
 * request, so that a long run can call it without testing whether a real display is there.
 */
#include "printing/engine/ImpressionProgression.h"

namespace calvane {

namespace {

class TProgressionMuette : public TObjetInterfacable, public virtual IProgression {
  CALVANE_CLASSE(TProgressionMuette, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IProgression)

 public:
  void SetMinimum(int32_t) override {}
  void SetValeur(int32_t) override {}
  void SetMaximum(int32_t) override {}
  bool AnnulationDemandee() override { return false; }
  void Avancer(int32_t) override {}
  void SetTexteInfo(const std::string&) override {}
  void SetTitre(const std::string&) override {}
  void Afficher() override {}
  void Masquer() override {}
};

}  // namespace

TRef<IProgression> CreerProgressionMuette() {
  return Creer<TProgressionMuette>();
}

}  // namespace calvane
