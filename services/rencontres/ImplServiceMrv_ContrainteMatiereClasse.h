#pragma once

// The subject constraints of classes, kept consistent: a new constraint removes the kinds that
// contradict it when asked, a constraint between two subjects goes with its symmetric row
// unless its kind is directed, and deleting a row takes its stored violations. Main thread
// only.

#include "services/rencontres/ServiceMrv_ContrainteMatiereClasse.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// The kinds that a new constraint of kind ANouveau removes for the same pair.
std::vector<TypeIncompatibiliteMatiereClasse> GenresIncoherents(
    TypeIncompatibiliteMatiereClasse ANouveau);

class TServiceContrainteMatiereClasse : public TServiceMorvex,
                                        public virtual IServiceContrainteMatiereClasse {
  CALVANE_CLASSE(TServiceContrainteMatiereClasse, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceContrainteMatiereClasse)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeContrainteMatiereClasse& AContrainteMatiereClasse,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroClasse, uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2,
             TypeIncompatibiliteMatiereClasse AIncompatibilite, uint32_t AMaxHeures,
             TypeGenreSuccessionImposee AGenreSuccessionImposee, bool ASupprimerIncoherence,
             bool AUniquementSiPossible, uint32_t& ANumeroCree) override;
  void ModifierMaxHeures(uint32_t ANumeroContrainteMatiereClasse, uint32_t AMaxHeures) override;
  void ModifierGenreSuccessionImposee(uint32_t ANumeroContrainteMatiereClasse,
                                      TypeGenreSuccessionImposee AGenreSuccessionImposee) override;
  void Initialiser(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2,
                   TypeIncompatibiliteMatiereClasse AIncompatibilite) override;
  void Reinitialiser() override;
  void InitialiserDeLaClasse(uint32_t ANumeroClasse) override;
  void Supprimer(uint32_t ANumeroContrainteMatiereClasse, bool ASupprimerSymetrique) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauContraintes,
                                   bool ASupprimerSymetrique,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiContrainteMatiereClasse& Contraintes() const;
  template <class F>
  void ModifierAvecSymetrique(uint32_t ANumero, F&& AChangement);
};

}  // namespace calvane
