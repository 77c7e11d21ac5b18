#pragma once

// The pupils' attachments to coefficient sets over the base's table, with the toggle between no
// set and the class's only set. Main thread only.

#include "services/interfaces/notation/ServiceRelationEleveJeuCoefficient.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationEleveJeuCoefficient : public TServiceMorvex,
                                            public virtual IServiceRelationEleveJeuCoefficient {
  CALVANE_CLASSE(TServiceRelationEleveJeuCoefficient, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationEleveJeuCoefficient)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroJeuCoefficient, uint32_t ANumeroPeriodeNotation,
             uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroRelationEleveJeuCoefficient,
                TypeRelationEleveJeuCoefficient& ARelationEleveJeuCoefficient) override;
  void ModifierJeuCoefficientEleve(uint32_t ANumeroEleve, uint32_t ANumeroJeuCoefficient,
                                   uint32_t ANumeroPeriodeNotation) override;
  TRef<IResultat> ModifierJeuCoefficientTableauEleves(const std::vector<uint32_t>& ATableauEleves,
                                                      uint32_t ANumeroJeuCoefficient,
                                                      uint32_t ANumeroPeriodeNotation,
                                                      TypeOptionOperationTableau AOption) override;
  // A pupil neither attached nor in a class with exactly one set for the period is left as he is.
  void SwitcherJeuCoefficientEleve(uint32_t ANumeroEleve, uint32_t ANumeroPeriodeNotation) override;
  void Supprimer(uint32_t ANumeroRelationEleveJeuCoefficient) override;
  TRef<IResultat> SupprimerTableau(
      const std::vector<uint32_t>& ATableauRelationsEleveJeuCoefficient,
      TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationEleveJeuCoefficient& Relations() const;
};

}  // namespace calvane
