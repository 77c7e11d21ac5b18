#pragma once

// The service of the media. Deleting a medium first takes it out of the communications and of
// the follow-ups (sending and answer media) through their services. Main thread only.

#include "services/internet/ServiceMrv_Media.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienMedia = TServiceLienMrv<IServiceMedia, TXiMedia>;

class TServiceMedia : public TServiceLienMedia, public virtual IServiceMedia {
  CALVANE_CLASSE(TServiceMedia, TServiceLienMedia)
  CALVANE_INTERFACES(TServiceMorvex, IServiceMedia)

 public:
  using TServiceLienMedia::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void Creer(const std::string& ACode, const std::string& ALibelle, bool AEnvoi,
             uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroMedia, const std::string& ALibelle) override;
  void ModifierCode(uint32_t ANumeroMedia, const std::string& ACode) override;
  void Supprimer(uint32_t ANumeroMedia) override;
};

}  // namespace calvane
