/*
 * Declares the service that keeps pupils' results on competence items, with lock rules that depend
 * on the current day. Callers use the interface methods; the private helpers carry the checks and
 * the locked-row test those methods share. The clock is the one piece of state the class declares
 * itself, and everything else is read from the base at each call.
 */
#pragma once

// The pupils' results on competence items over the base's table. "Today" comes from an
// injectable clock. Main thread only.

#include <functional>

#include "services/competences/ServiceMrv_RelationEleveCompetence.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// Single-row methods return nothing and signal a refusal by throwing, while the array methods
// return an IResultat covering the whole list.
class TServiceRelationEleveCompetence : public TServiceMorvex,
                                        public virtual IServiceRelationEleveCompetence {
  CALVANE_CLASSE(TServiceRelationEleveCompetence, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationEleveCompetence)

 public:
  using TServiceMorvex::TServiceMorvex;

  // Takes effect from the next call, because the clock is read each time a day is needed. Lock
  // dates already stored in rows stay as they are.
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }

  // The model is an in/out parameter: its DateVerrou is overwritten before the row is created.
  void CreerSurModele(TypeRelationEleveCompetence& ARelationEleveCompetence,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroCompetence, uint32_t ANumeroRelationElevePilier,
             TDateTime ADateEvaluation, uint32_t ANumeroNiveauDAcquisition, bool AImportee,
             TypeGenreIndividuAuteur AGenreIndividu, uint32_t ANumeroIndividu,
             uint32_t& ANumeroCree) override;
  void ModifierNiveauDAcquisition(uint32_t ANumeroRelationEleveCompetence,
                                  uint32_t ANumeroNiveauDAcquisition) override;
  TRef<IResultat> ModifierNiveauDAcquisitionTableau(
      const std::vector<uint32_t>& ATableauRelationsEleveCompetence,
      uint32_t ANumeroNiveauDAcquisition, TypeOptionOperationTableau AOption) override;
  void ModifierDateEvaluation(uint32_t ANumeroRelationEleveCompetence,
                              TDateTime ADateEvaluation) override;
  TRef<IResultat> ModifierDateEvaluationTableau(
      const std::vector<uint32_t>& ATableauRelationsEleveCompetence, TDateTime ADateEvaluation,
      TypeOptionOperationTableau AOption) override;
  void ModifierDonneeImportee(uint32_t ANumeroRelationEleveCompetence, bool AImportee) override;
  void ModifierIndividu(uint32_t ANumeroRelationEleveCompetence,
                        TypeGenreIndividuAuteur AGenreIndividu, uint32_t ANumeroIndividu) override;
  TRef<IResultat> ModifierIndividuTableau(
      const std::vector<uint32_t>& ATableauRelationsEleveCompetence,
      TypeGenreIndividuAuteur AGenreIndividu, uint32_t ANumeroIndividu,
      TypeOptionOperationTableau AOption) override;
  void ModifierNumeroRelElevePilier(uint32_t ANumeroRelationEleveCompetence,
                                    uint32_t ANumeroRelationElevePilier) override;
  void CreerListe(
      const std::vector<TypeRelationEleveCompetence>& ATableauRelationsEleveCompetence) override;
  // ADeverrouiller bears on locked rows; the pillar relation service passes its own flag through
  // here when it deletes a relation with its results.
  void Supprimer(uint32_t ANumeroRelationEleveCompetence, bool ADeverrouiller) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsEleveCompetence,
                                   bool ADeverrouiller,
                                   TypeOptionOperationTableau AOption) override;

  // The later of today (without its time) and the first date of the school year.
  TDateTime DateVerrouDuJour() const;
  // Answers for the structure passed in, whether or not it matches a stored row.
  bool EstValidationVerrouillee(const TypeRelationEleveCompetence& ARelation) const;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationEleveCompetence& Relations() const;
  // The pupil, the item and the pupil's pillar relation must exist.
  void VerifierReferences(const TypeRelationEleveCompetence& ARelation) const;
  // Throws when the item's pillar differs from the pillar of the relation. Call it after
  // VerifierReferences, since it reads both rows directly.
  void VerifierMemePilier(const TypeRelationEleveCompetence& ARelation) const;
  // Reads the row, lets AChangement set it and writes it back unless it is locked.
  void ModifierSiNonVerrouillee(
      uint32_t ANumero, bool AVerifierModifiable,
      const std::function<void(TypeRelationEleveCompetence&)>& AChangement);

  // Handed as it is to AujourdhuiResultats, and it is empty until SetMaintenant is called, so it
  // should not be invoked directly here.
  std::function<TDateTime()> FMaintenant;
};

}  // namespace calvane
