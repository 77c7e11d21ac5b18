/*
 * Declares the profession service over TServiceLienMrv, instantiated with its interface and its
 * table type. The class holds no data of its own; its operations all start from the descriptor it
 * exposes.
 */
#pragma once

// The service of the guardians' professions. Main thread only.

#include "services/referentiels/ServiceMrv_Profession.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienProfession = TServiceLienMrv<IServiceProfession, TXiProfession>;

class TServiceProfession : public TServiceLienProfession, public virtual IServiceProfession {
  CALVANE_CLASSE(TServiceProfession, TServiceLienProfession)
  CALVANE_INTERFACES(TServiceMorvex, IServiceProfession)

 public:
  using TServiceLienProfession::TServiceLienMrv;

  // Static, so the description can be read without an instance; Descripteur() returns this same
  // object.
  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeProfession& AProfession, uint32_t& ANumeroCree) override;
  // The new row's number comes back through ANumeroCree, which is written only on success. To set
  // more than these two values at creation, use CreerSurModele.
  void Creer(const std::string& ALibelleLong, const std::string& ACodeSconet,
             uint32_t& ANumeroCree) override;
  void ModifierLibelleLong(uint32_t ANumeroProfession, const std::string& ALibelleLong) override;
  void ModifierLibelleCourt(uint32_t ANumeroProfession, const std::string& ALibelleCourt) override;
  void ModifierCodeSconet(uint32_t ANumeroProfession, const std::string& ACodeSconet) override;
  void Supprimer(uint32_t ANumeroProfession) override;
};

}  // namespace calvane
