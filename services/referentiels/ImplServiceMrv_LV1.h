/*
 * Declares the service as a generic link service bound to one interface and one table, with a
 * static descriptor that tells the base how each operation is shaped.
 */
#pragma once

// The service of the first modern languages. Main thread only.

#include "services/referentiels/ServiceMrv_LV1.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienLV1 = TServiceLienMrv<IServiceLV1, TXiLV1>;

// Overrides the operations of IServiceLV1; the constructors come unchanged from the link service.
class TServiceLV1 : public TServiceLienLV1, public virtual IServiceLV1 {
  CALVANE_CLASSE(TServiceLV1, TServiceLienLV1)
  CALVANE_INTERFACES(TServiceMorvex, IServiceLV1)

 public:
  using TServiceLienLV1::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  // Returns the shared static object, so the reference stays valid after the service is gone.
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeLV1& ALV1, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroLV1, TypeLV1& ALV1) override;
  void Supprimer(uint32_t ANumeroLV1) override;
};

}  // namespace calvane
