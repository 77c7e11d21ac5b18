/*
 * Stands in for the wait windows and their maker, so that a test can look at what was asked
 * without showing anything. The maker creates a recording window for each request and keeps a
 * reference to it beside the caption and options. The test then reads the window's state, or sets
 * its interruption flag to play the user.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "shared/administration/I_Progression.h"

namespace calvane {

// A wait window that only says what was asked of it.
class TPatienceEnregistree : public TObjetInterfacable, public virtual IProgression {
  CALVANE_INTERFACES(TObjetInterfacable, IProgression)

 public:
  bool GetInterrompu() override { return FInterrompu; }
  void SetChangeTitre(const std::string& ATexte) override { FTitres.push_back(ATexte); }
  void SetTexteInfo(const std::string& ATexte) override { FTextes.push_back(ATexte); }
  // The gauge is not simulated: values written are dropped and reads give 0.
  uint32_t GetValeur() override { return 0; }
  void SetValeur(uint32_t) override {}
  uint32_t GetValeurMin() override { return 0; }
  void SetValeurMin(uint32_t) override {}
  uint32_t GetValeurMax() override { return 0; }
  void SetValeurMax(uint32_t) override {}
  void Progresser(uint32_t) override {}
  void SetOptions(TQSPatienceOptions) override {}
  TQSPatienceOptions GetOptions() override { return {}; }
  bool GetVisible() override { return FVisible; }
  void Afficher() override { FVisible = true; }
  void Masquer() override { FVisible = false; }

  // Set by the test; the code under test sees it at its next GetInterrompu.
  bool FInterrompu = false;
  bool FVisible = false;
  std::vector<std::string> FTitres;
  std::vector<std::string> FTextes;
};

class TInstanciateurPatienceEnregistree : public TObjetInterfacable,
                                          public virtual IInstanciateurProgression {
  CALVANE_INTERFACES(TObjetInterfacable, IInstanciateurProgression)

 public:
  TRef<IProgression> CreerProgression(const std::string& ACaption,
                                      TQSPatienceOptions AOptions) override {
    FCaptions.push_back(ACaption);
    FOptions.push_back(AOptions);
    FPatiences.push_back(Creer<TPatienceEnregistree>());
    // The caller gets the very object kept in the list, which therefore stays readable after the
    // caller lets go of it.
    return TRef<IProgression>(FPatiences.back().get());
  }

  std::vector<std::string> FCaptions;
  std::vector<TQSPatienceOptions> FOptions;
  std::vector<TRef<TPatienceEnregistree>> FPatiences;
};

}  // namespace calvane
