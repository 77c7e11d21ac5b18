#pragma once

// The pupils' results on competence sub-items over the base's table. "Today" comes from an
// injectable clock. Main thread only.

#include <functional>

#include "services/interfaces/competences/ServiceRelationEleveSousItem.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationEleveSousItem : public TServiceMorvex,
                                      public virtual IServiceRelationEleveSousItem {
  CALVANE_CLASSE(TServiceRelationEleveSousItem, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationEleveSousItem)

 public:
  using TServiceMorvex::TServiceMorvex;

  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }

  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroSousItem, uint32_t ANumeroRelationElevePilier,
             uint32_t ANumeroNiveauDAcquisition, TDateTime ADate,
             TypeGenreIndividuAuteur AGenreIndividu, uint32_t ANumeroIndividu,
             uint32_t& ANumeroCree) override;
  void ModifierNiveauDAcquisition(uint32_t ANumeroRelationEleveSousItem,
                                  uint32_t ANumeroNiveauDAcquisition) override;
  TRef<IResultat> ModifierNiveauDAcquisitionTableau(
      const std::vector<uint32_t>& ATableauRelationsEleveSousItem,
      uint32_t ANumeroNiveauDAcquisition, TypeOptionOperationTableau AOption) override;
  void ModifierDate(uint32_t ANumeroRelationEleveSousItem, TDateTime ADate) override;
  TRef<IResultat> ModifierDateTableau(const std::vector<uint32_t>& ATableauRelationsEleveSousItem,
                                      TDateTime ADate, TypeOptionOperationTableau AOption) override;
  void ModifierIndividu(uint32_t ANumeroRelationEleveSousItem,
                        TypeGenreIndividuAuteur AGenreIndividu, uint32_t ANumeroIndividu) override;
  TRef<IResultat> ModifierIndividuTableau(
      const std::vector<uint32_t>& ATableauRelationsEleveSousItem,
      TypeGenreIndividuAuteur AGenreIndividu, uint32_t ANumeroIndividu,
      TypeOptionOperationTableau AOption) override;
  void CreerListe(
      const std::vector<TypeRelationEleveSousItem>& ATableauRelationsEleveSousItem) override;
  void Supprimer(uint32_t ANumeroRelationEleveSousItem, bool ADeverrouiller) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsEleveSousItem,
                                   bool ADeverrouiller,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationEleveSousItem& Relations() const;
  TDateTime DateVerrouDuJour() const;
  // Checks the row may change, lets AChangement set it and writes it back unless it is locked.
  void ModifierSiNonVerrouillee(uint32_t ANumero,
                                const std::function<void(TypeRelationEleveSousItem&)>& AChangement);

  std::function<TDateTime()> FMaintenant;
};

}  // namespace calvane
