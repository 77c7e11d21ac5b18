#pragma once

// The pupils' brevet details over the base's table; a first attestation date of the common
// core can mark the pupil's read-only pillar results of the stage acquired. Main thread only.

#include "storage/tables/competences/ServiceInfosBrevetEleve.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceInfosBrevetEleve : public TServiceMorvex, public virtual IServiceInfosBrevetEleve {
  CALVANE_CLASSE(TServiceInfosBrevetEleve, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceInfosBrevetEleve)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeInfosBrevetEleve& AInfosBrevetEleve, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroPalier, uint32_t ANumeroRelationElevePilier,
             uint32_t& ANumeroCree) override;
  void ModifierRelationElevePilier(uint32_t ANumeroInfosBrevetEleve,
                                   uint32_t ANumeroRelationElevePilier) override;
  void ModifierEvaluationA2LangueRegionale(uint32_t ANumeroInfosBrevetEleve,
                                           uint32_t AEvaluationA2LangueRegionale) override;
  void ModifierAvisChefDEtablissement(uint32_t ANumeroInfosBrevetEleve,
                                      uint32_t ANumeroAvisChefDEtablissement) override;
  void ModifierNiveauDAcquisitionSocle(uint32_t ANumeroInfosBrevetEleve,
                                       uint32_t ANumeroNiveauDAcquisitionSocle) override;
  TRef<IResultat> ModifierNiveauDAcquisitionSocleTableau(
      const std::vector<uint32_t>& ATableauInfosBrevet, uint32_t ANumeroNiveauDAcquisitionSocle,
      TypeOptionOperationTableau AOption) override;
  void ModifierDateAttestationSocle(uint32_t ANumeroInfosBrevetEleve,
                                    TDateTime ADateAttestationSocle,
                                    bool ARepercuterSurLesCompetences) override;
  TRef<IResultat> ModifierDateAttestationSocleTableau(
      const std::vector<uint32_t>& ATableauInfosBrevet, TDateTime ADateAttestationSocle,
      bool ARepercuterSurLesCompetences, TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroInfosBrevetEleve) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiInfosBrevetEleve& Infos() const;
  // The pupil's read-only pillar results of the stage follow a first attestation or its
  // withdrawal.
  void RepercuterAttestation(const TypeInfosBrevetEleve& AInfos, bool ANouvelle, TDateTime ADate);
};

}  // namespace calvane
