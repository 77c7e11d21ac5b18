#pragma once

// The service of the partitions of classes. A halving is only answered for a class that has
// one already: otherwise it refuses as not applicable. A partition whose parts hold blocking
// data is not deleted; otherwise its parts go first. Main thread only.

#include "services/structure/ServiceMrv_Partition.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TXiPartieDeClasse;

class TServicePartition : public TServiceMorvex, public virtual IServicePartition {
  CALVANE_CLASSE(TServicePartition, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServicePartition)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypePartition& APartition, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, uint32_t ANumeroClasse,
             TypeGenreGenerationAutomatiquePartie AGenerationAutomatique, bool AGAEV,
             uint32_t& ANumeroCree) override;
  void CreerDedoublement(uint32_t ANumeroClasse, uint32_t& ANumeroCree) override;
  TRef<IResultat> CreerDedoublementTableau(const std::vector<uint32_t>& ATableauClasses,
                                           TypeOptionOperationTableau AOption) override;
  void ModifierNom(uint32_t ANumeroPartition, const std::string& ANom) override;
  void ModifierCouleurParties(uint32_t ANumeroPartition, TColor ACouleurParties) override;
  void ModifierGenerationAutomatique(
      uint32_t ANumeroPartition,
      TypeGenreGenerationAutomatiquePartie AGenerationAutomatique) override;
  void ModifierGAEV(uint32_t ANumeroPartition, bool AGAEV) override;
  void MettreAJourCouleurDeClasse(uint32_t ANumeroClasse) override;
  void Supprimer(uint32_t ANumeroPartition,
                 TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
                 TypeEnsembleStatut AForcerSuppressionCoursDeStatut) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauPartitions,
                                   TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
                                   TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiPartition& Partitions() const;
  TXiPartieDeClasse& Parties() const;
};

}  // namespace calvane
