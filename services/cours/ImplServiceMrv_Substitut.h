#pragma once

// The substitute facade of a school base: cancellations of courses asked for
// in this process. Each operation runs the operation of the same name of the
// base's record-level substitute service, looked up in the facade's list at
// the call; the changing ones run inside a blocking bracket of the base's
// publisher, so that everything published meanwhile is framed by the
// outermost bracket. Registered through a local proxy, so it cannot be
// invoked remotely. Main thread only.

#include <cstdint>
#include <vector>

#include "storage/tables/eleves/ServiceSubstitut.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TAPISubstitut : public TServiceMorvex, public virtual IServiceSubstitut {
  CALVANE_CLASSE(TAPISubstitut, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceSubstitut)

 public:
  TAPISubstitut(TListeProxiesServicesInvocables& AListe, uint32_t AIdentifiantConnexionVuDuServeur,
                TRuzBase& ARuzBase, TBaseXi& ABase)
      : TServiceMorvex(AListe, ARuzBase, ABase),
        FIdentifiantConnexionVuDuServeur(AIdentifiantConnexionVuDuServeur) {}

  uint32_t IdentifiantConnexionVuDuServeur() const { return FIdentifiantConnexionVuDuServeur; }

  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine& ADomaine) override;
  void FairePlaceTousSubstituts(const TypeDomaine& ADomaine) override;
  void AnnulerCours(uint32_t ACoursInitial, const TypeDomaine& ADomaine,
                    TypeCauseAnnulationCours AGenreCauseAnnulation,
                    uint32_t ANumeroCauseAnnulation) override;
  TRef<IResultat> AnnulerOuSupprimer(const std::vector<uint32_t>& ANumerosCours,
                                     const TypeDomaine& ADomaine,
                                     TypeCauseAnnulationCours AGenreCauseAnnulation,
                                     uint32_t ANumeroCauseAnnulation,
                                     TypeOptionOperationTableau AOption) override;
  void VerrouillerMajAnnulationsPourFairePlace() override;
  void DeverrouillerMajAnnulationsPourFairePlace() override;

 protected:
  void DeclarerProxies() override;

 private:
  uint32_t FIdentifiantConnexionVuDuServeur = 0;
};

}  // namespace calvane
