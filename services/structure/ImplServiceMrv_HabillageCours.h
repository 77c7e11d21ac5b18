#pragma once

// The course dressing facade: each operation reaches the base's dressing service, looked up at
// each call, with the publisher blocked around it. Main thread only.

#include "services/structure/ServiceMrv_HabillageCours.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TAPIHabillageCours : public TServiceMorvex, public virtual IServiceHabillageCours {
  CALVANE_CLASSE(TAPIHabillageCours, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceHabillageCours)

 public:
  using TServiceMorvex::TServiceMorvex;

  TypeRefusNommageGroupeCours NommerGroupe(const std::vector<uint32_t>& AListeCours,
                                           const std::string& ANom, const TypeDomaine& ADomaine,
                                           bool APourZAV, uint32_t& ANumeroGroupe) override;
  TypeRefusNommageGroupeCours TesterNommerGroupe(const std::vector<uint32_t>& AListeCours,
                                                 const TypeDomaine& ADomaine) override;

 protected:
  // A local proxy: a peer never reaches the facade.
  void DeclarerProxies() override;

 private:
  TRef<IServiceHabillageCoursDirect> Direct() const;
};

}  // namespace calvane
