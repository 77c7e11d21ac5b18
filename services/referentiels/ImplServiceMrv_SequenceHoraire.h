#pragma once

// The service of the labels and display flags of the day's time sequences, one row per
// position of the grid's day. Main thread only.

#include "services/relations/ServiceLienMrv.h"
#include "storage/tables/absences/ServiceSequenceHoraire.h"

namespace calvane {

using TServiceLienSequenceHoraire = TServiceLienMrv<IServiceSequenceHoraire, TXiSequenceHoraire>;

class TServiceSequenceHoraire : public TServiceLienSequenceHoraire,
                                public virtual IServiceSequenceHoraire {
  CALVANE_CLASSE(TServiceSequenceHoraire, TServiceLienSequenceHoraire)
  CALVANE_INTERFACES(TServiceMorvex, IServiceSequenceHoraire)

 public:
  using TServiceLienSequenceHoraire::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void ModifierCode(uint32_t ASequence, const std::string& ACode) override;
  void ModifierAffichageEcran(uint32_t ASequence, bool AAfficher) override;
  void ModifierAffichageImpression(uint32_t ASequence, bool AAfficher) override;
  void RemplirSequencesParDefaut() override;
  void InitialiserSequencesDepuis(const std::vector<TypeSequenceHoraire>& ASequences) override;
};

}  // namespace calvane
