/*
 * Declares the provenance service on TServiceLienMrv, instantiated with its interface and its
 * table type. Like its sibling services it adds no data, only a descriptor and the operations that
 * follow it.
 */
#pragma once

// The service of the pupils' provenances. Main thread only.

#include "services/referentiels/ServiceMrv_Provenance.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienProvenance = TServiceLienMrv<IServiceProvenance, TXiProvenance>;

class TServiceProvenance : public TServiceLienProvenance, public virtual IServiceProvenance {
  CALVANE_CLASSE(TServiceProvenance, TServiceLienProvenance)
  CALVANE_INTERFACES(TServiceMorvex, IServiceProvenance)

 public:
  using TServiceLienProvenance::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  // The override lets the base reach this class's descriptor; it returns the shared static object,
  // so the reference stays valid after the service is gone.
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  // Takes a whole record, where Creer takes only the long label. The number of the new row is
  // returned through ANumeroCree.
  void CreerSurModele(TypeProvenance& AProvenance, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelleLong, uint32_t& ANumeroCree) override;
  void ModifierLibelleLong(uint32_t ANumeroProvenance, const std::string& ALibelleLong) override;
  void ModifierLibelleCourt(uint32_t ANumeroProvenance, const std::string& ALibelleCourt) override;
  void ModifierCodeSconet(uint32_t ANumeroProvenance, const std::string& ACodeSconet) override;
  // Pupils that name the provenance are kept and end with 0 in that field.
  void Supprimer(uint32_t ANumeroProvenance) override;
  // Under OOT_AnnulerSiErreur one transaction for the whole array: nothing goes unless all do.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauProvenances,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
