/*
 * Declares the service that creates, edits and deletes acquisition levels. A level is addressed by
 * its number in the edits, and both creations hand the new number back through their last
 * parameter. Constructors are inherited from the common service base.
 */
#pragma once

// The acquisition levels over the base's table. A level's deletion takes the results given at
// that level with it. Main thread only.

#include "services/competences/ServiceMrv_NiveauDAcquisition.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceNiveauDAcquisition : public TServiceMorvex,
                                   public virtual IServiceNiveauDAcquisition {
  CALVANE_CLASSE(TServiceNiveauDAcquisition, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceNiveauDAcquisition)

 public:
  using TServiceMorvex::TServiceMorvex;

  // The model is taken by modifiable reference, so a caller should not count on finding it
  // unchanged afterwards.
  void CreerSurModele(TypeNiveauDAcquisition& ANiveauDAcquisition, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, int32_t AOrdre, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroNiveauDAcquisition,
                TypeNiveauDAcquisition& ANiveauDAcquisition) override;
  void ModifierLibelle(uint32_t ANumeroNiveauDAcquisition, const std::string& ALibelle) override;
  void ModifierAbreviation(uint32_t ANumeroNiveauDAcquisition,
                           const std::string& AAbreviation) override;
  void ModifierOrdre(uint32_t ANumeroNiveauDAcquisition, int32_t AOrdre) override;
  void ModifierCouleur(uint32_t ANumeroNiveauDAcquisition, TColor ACouleur) override;
  void ModifierActifPour(uint32_t ANumeroNiveauDAcquisition,
                         TypeChoixValidationCompetence AActifPour) override;
  void ModifierModifiable(uint32_t ANumeroNiveauDAcquisition, bool AModifiable) override;
  void Supprimer(uint32_t ANumeroNiveauDAcquisition) override;
  // Unlike Supprimer, the batch returns a result object and lets the caller choose the option that
  // governs the operation.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauNiveauxDAcquisition,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  // Although const, it hands out a modifiable table, so even a const method can change rows
  // through it.
  TXiNiveauDAcquisition& Niveaux() const;
};

}  // namespace calvane
