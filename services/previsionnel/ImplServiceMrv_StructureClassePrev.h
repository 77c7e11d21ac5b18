#pragma once

// The needs of the forecast classes: each a discipline in a number of structures of one kind of
// division, linked to the forecast services it serves; several services on one need are taught
// together and share an alignment. Main thread only.

#include "storage/tables/previsionnel/ServiceStructureClassePrev.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceStructureClassePrev : public TServiceMorvex,
                                    public virtual IServiceStructureClassePrev {
  CALVANE_CLASSE(TServiceStructureClassePrev, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceStructureClassePrev)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeStructureClassePrev& AStructureClassePrev,
                      uint32_t& ANumeroCree) override;
  // A split need always counts two structures.
  void Creer(uint32_t ANumeroDiscipline, TypeGenreDureePrev AGenreDuree, uint32_t ANombreStructures,
             uint32_t& ANumeroCree) override;
  void ModifierDiscipline(uint32_t ANumeroStructureClassePrev, uint32_t ANumeroDiscipline) override;
  TRef<IResultat> ModifierDisciplineTableau(
      const std::vector<uint32_t>& ATableauStructuresClassePrev, uint32_t ANumeroDiscipline,
      TypeOptionOperationTableau AOption) override;
  void ModifierEffectif(uint32_t ANumeroStructureClassePrev, int32_t AEffectif) override;
  void ModifierNombreStructures(uint32_t ANumeroStructureClassePrev,
                                uint32_t ANombreStructures) override;
  TRef<IResultat> ModifierNombreStructuresTableau(
      const std::vector<uint32_t>& ATableauStructuresClassePrev, uint32_t ANombreStructures,
      TypeOptionOperationTableau AOption) override;
  void CreerDeServicePrevPourGenresDuree(uint32_t ANumeroServicePrev,
                                         TypeGenresDureePrev AGenresDureePrev) override;
  // The first need takes the services of the others, which go; the services' children are
  // then merged into one alignment.
  void Regrouper(const std::vector<uint32_t>& ATableauStructuresClassePrev,
                 uint32_t& ANumeroStructure) override;
  void SupprimerLeRegroupement(uint32_t ANumeroStructureClassePrev) override;
  void SupprimerDeServicePrevPourGenresDuree(uint32_t ANumeroServicePrev,
                                             TypeGenresDureePrev AGenresDureePrev) override;
  void Supprimer(uint32_t ANumeroStructureClassePrev) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiStructureClassePrev& Besoins() const;
  // The children of the services that are not groupings, an only child taken anyway.
  std::vector<uint32_t> FilsAAligner(const std::vector<uint32_t>& AServices) const;
};

}  // namespace calvane
