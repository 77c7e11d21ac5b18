#pragma once

// The course facade of a school base: the entry through which course
// operations are asked for in this process. It does none of the record work:
// each operation runs the matching operation of the base's record-level
// course service, looked up in the facade's list at the call and not kept.
// Registered through a local proxy, so it cannot be invoked remotely.
// Main thread only.

#include <cstdint>
#include <vector>

#include "storage/tables/absences/ServiceCours.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TAPICoursNormal : public TServiceMorvex, public virtual IServiceCours {
  CALVANE_CLASSE(TAPICoursNormal, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceCours)

 public:
  // AIdentifiantConnexionVuDuServeur: the connection, as the data server sees
  // it, for which the facade works (0 for a base's own list).
  TAPICoursNormal(TListeProxiesServicesInvocables& AListe,
                  uint32_t AIdentifiantConnexionVuDuServeur, TRuzBase& ARuzBase, TBaseXi& ABase)
      : TServiceMorvex(AListe, ARuzBase, ABase),
        FIdentifiantConnexionVuDuServeur(AIdentifiantConnexionVuDuServeur) {}

  uint32_t IdentifiantConnexionVuDuServeur() const { return FIdentifiantConnexionVuDuServeur; }

  void AdapterCoursALaGrille(const std::vector<uint32_t>& ANumerosCours,
                             std::vector<uint32_t>& ACoursRefuses, int32_t AGenre) override;
  void Supprimer(uint32_t ANumeroCours) override;

 protected:
  void DeclarerProxies() override;

 private:
  uint32_t FIdentifiantConnexionVuDuServeur = 0;
};

}  // namespace calvane
