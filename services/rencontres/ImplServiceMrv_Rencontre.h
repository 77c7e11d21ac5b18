#pragma once

// The meeting facade: each operation reaches the base's meeting service, looked up at each
// call, with the publisher blocked around it, so that what the service publishes is framed
// by the outermost call. Main thread only.

#include "services/interfaces/rencontres/ServiceRencontre.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TAPIRencontre : public TServiceMorvex, public virtual IServiceRencontre {
  CALVANE_CLASSE(TAPIRencontre, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRencontre)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Verrouiller(const std::vector<uint32_t>& ARencontres) override;
  void Deverrouiller(const std::vector<uint32_t>& ARencontres) override;
  void ModifierDurees(const std::vector<uint32_t>& ARencontres, uint32_t ADuree,
                      std::vector<uint32_t>& ARefusees) override;
  bool Placer(uint32_t ANumeroRencontre, TypeEtatCours AEtat, uint32_t APlace, uint32_t ADuree,
              const TypeOptionsPoseRencontre& AOptions) override;
  bool FairePlace(uint32_t ANumeroRencontre, uint32_t APlace, uint32_t ADuree,
                  bool AForcerVerrous) override;
  bool Deposer(uint32_t ANumeroRencontre, const TypeOptionsPoseRencontre& AOptions) override;

 protected:
  // A local proxy: a peer never reaches the facade.
  void DeclarerProxies() override;

 private:
  TRef<IServiceRencontreDirect> Direct() const;
};

}  // namespace calvane
