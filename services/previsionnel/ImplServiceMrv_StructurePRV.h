#pragma once

// The forecast structures of the school base: the numbers of classes and groups a subject needs
// at a level, computed from the forecast headcount, and one discipline link per class and per
// group kept in step with them. Main thread only.

#include "services/interfaces/previsionnel/ServiceStructurePRV.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceStructurePRV : public TServiceMorvex, public virtual IServiceStructurePRV {
  CALVANE_CLASSE(TServiceStructurePRV, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceStructurePRV)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeStructurePRV& AStructurePRV, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroNiveau, uint32_t ANumeroMatiere, uint32_t ANumeroSousMatiere,
             uint32_t ANumeroDiscipline, uint32_t ANumeroPonderation, const TypeDuree& ADureeMEF,
             TypeGenreDureePrev AGenreDuree, TypeModaliteDElection AModalite,
             uint32_t& ANumeroCree) override;
  // 0, nothing made, when the relation's curriculum has no level.
  void CreerDeRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, TypeGenreDureePrev AGenreDuree,
                                 uint32_t& ANumeroCree) override;
  void ModifierNiveau(uint32_t ANumeroStructurePRV, uint32_t ANumeroNiveau) override;
  TRef<IResultat> ModifierNiveauTableau(const std::vector<uint32_t>& ATableauStructures,
                                        uint32_t ANumeroNiveau,
                                        TypeOptionOperationTableau AOption) override;
  void ModifierMatiere(uint32_t ANumeroStructurePRV, uint32_t ANumeroMatiere) override;
  void ModifierSousMatiere(uint32_t ANumeroStructurePRV, uint32_t ANumeroSousMatiere) override;
  TRef<IResultat> ModifierSousMatiereTableau(const std::vector<uint32_t>& ATableauStructures,
                                             uint32_t ANumeroSousMatiere,
                                             TypeOptionOperationTableau AOption) override;
  void ModifierDiscipline(uint32_t ANumeroStructurePRV, uint32_t ANumeroDiscipline) override;
  TRef<IResultat> ModifierDisciplineTableau(const std::vector<uint32_t>& ATableauStructures,
                                            uint32_t ANumeroDiscipline,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierPonderation(uint32_t ANumeroStructurePRV, uint32_t ANumeroPonderation) override;
  TRef<IResultat> ModifierPonderationTableau(const std::vector<uint32_t>& ATableauStructures,
                                             uint32_t ANumeroPonderation,
                                             TypeOptionOperationTableau AOption) override;
  void ModifierDureeMEF(uint32_t ANumeroStructurePRV, const TypeDuree& ADureeMEF) override;
  void ModifierNombreClasses(uint32_t ANumeroStructurePRV, uint32_t ANombreClasses,
                             bool AActualiserRelationsDiscipline) override;
  void ModifierNombreGroupes(uint32_t ANumeroStructurePRV, uint32_t ANombreGroupes,
                             bool AActualiserRelationsDiscipline) override;
  void ModifierModalite(uint32_t ANumeroStructurePRV, TypeModaliteDElection AModalite) override;
  void Supprimer(uint32_t ANumeroStructurePRV) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauStructures,
                                   TypeOptionOperationTableau AOption) override;
  // A structure without size limit is a failure, not a success, and gets no classes or groups.
  TRef<IResultat> CalculerNombreStructures(const std::vector<uint32_t>& ATableauStructures,
                                           TypeOptionOperationTableau AOption) override;

  // As many discipline links of each kind as classes and groups; a link that cannot be made or
  // taken off is passed over. False when the structure is missing or one link failed.
  bool ActualiserRelationsDiscipline(uint32_t AStructure);

 protected:
  void DeclarerProxies() override;

 private:
  TXiStructurePRV& Structures() const;
  template <class F>
  void ModifierNombre(uint32_t AStructure, bool AActualiser, F&& AChangement);
};

}  // namespace calvane
