#pragma once

// The service of the parts of classes. A new part is linked to the parts of the class's other
// partitions, and the first part of a partition colours the class's partitions again. A part
// whose data block is refused before anything changes; otherwise its pupils leave it, it leaves
// its courses and what refers to it goes, all in one transaction, and the last part of a
// partition takes the partition with it. Main thread only.

#include "services/structure/ServiceMrv_PartieDeClasse.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TXiPartition;

class TServicePartieDeClasse : public TServiceMorvex, public virtual IServicePartieDeClasse {
  CALVANE_CLASSE(TServicePartieDeClasse, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServicePartieDeClasse)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypePartieDeClasse& APartieDeClasse, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition,
             bool AOptionsCreerRelations, uint32_t& ANumeroCree) override;
  void CreerParGenerationAuto(const std::string& ANom, uint32_t ANumeroClasse,
                              uint32_t ANumeroPartition,
                              TypeGenreGenerationAutomatiquePartie AGenreGenerationAutomatique,
                              uint32_t AValeurGeneration, uint32_t& ANumeroCree) override;
  void ModifierNom(uint32_t ANumeroPartieDeClasse, const std::string& ANom) override;
  void ModifierEffectif(uint32_t ANumeroPartieDeClasse, uint32_t AEffectif) override;
  TRef<IResultat> ModifierEffectifTableau(const std::vector<uint32_t>& ATableauPartiesDeClasse,
                                          uint32_t AEffectif,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierHorsEnseignement(uint32_t ANumeroPartieDeClasse, bool AHorsEnseignement) override;
  void ModifierGenerationAutomatique(uint32_t ANumeroPartieDeClasse,
                                     TypeGenreGenerationAutomatiquePartie AGenerationAutomatique,
                                     uint32_t AValeurGeneration) override;
  void ModifierGenerationAutomatiqueMatiere(uint32_t ANumeroPartieDeClasse,
                                            uint32_t ANumeroMatiere) override;
  void ModifierDivisionGEP(uint32_t ANumeroPartieDeClasse, uint32_t ANumeroDivisionGEP,
                           bool AUpdateNomDivisionGEP) override;
  void ModifierNomDivisionGEP(uint32_t ANumeroPartieDeClasse,
                              const std::string& ANomDivisionGEP) override;
  void Supprimer(uint32_t ANumeroPartieDeClasse,
                 TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
                 TypeEnsembleStatut AForcerSuppressionCoursDeStatut) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauPartiesDeClasse,
                                   TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
                                   TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiPartieDeClasse& Parties() const;
  TXiPartition& Partitions() const;
  // Checks the references, creates the row, then AApresCreation (the links), all in one
  // transaction; the first part of its partition colours the class again.
  template <class F>
  uint32_t CreerPartie(const TypePartieDeClasse& APartie, F&& AApresCreation);
  bool EstPartieGaev(uint32_t APartie) const;
};

}  // namespace calvane
