#pragma once

// The bursaries: creation, a whole-row change under the stored identity, and a deletion that
// first deletes the pupils' and national pupils' links to the bursary; an array deletion that
// stops at its first failure undoes the deletions already made. Main thread only.

#include "services/referentiels/ServiceMrv_Bourse.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceBourse : public TServiceMorvex, public virtual IServiceBourse {
  CALVANE_CLASSE(TServiceBourse, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceBourse)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeBourse& ABourse, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ACode, const std::string& ALibelleCourt,
             const std::string& ALibelleLong, bool ABourseNationale,
             uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroBourse, TypeBourse& ABourse) override;
  void Supprimer(uint32_t ANumeroBourse) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauBourse,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
