#pragma once

// The pupils' evaluations on booklet items over the base's table: an item of the other
// teachings takes none. Main thread only.

#include "services/interfaces/notation/ServiceEvaluationLivretScolaire.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TXiEvaluationLivretScolaire;

class TServiceEvaluationLivretScolaire : public TServiceMorvex,
                                         public virtual IServiceEvaluationLivretScolaire {
  CALVANE_CLASSE(TServiceEvaluationLivretScolaire, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceEvaluationLivretScolaire)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroItemLivretScolaire, int32_t AEvaluation,
             uint32_t& ANumeroCree) override;
  TRef<IResultat> CreerTableau(const std::vector<uint32_t>& ATableauEleve,
                               uint32_t ANumeroItemLivretScolaire, int32_t AEvaluation,
                               TypeOptionOperationTableau AOption,
                               std::vector<uint32_t>& ANumerosCrees) override;
  void Modifier(uint32_t ANumeroEvaluationLivretScolaire, int32_t AEvaluation) override;
  TRef<IResultat> ModifierTableau(const std::vector<uint32_t>& ATableauEvaluation,
                                  int32_t AEvaluation, TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroEvaluationLivretScolaire) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauEvaluationLivretScolaire,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiEvaluationLivretScolaire& Evaluations() const;
  // Reads the item and its teaching (a missing one raises "Article inexistant").
  bool ItemDesAutresEnseignements(uint32_t AItem) const;
};

}  // namespace calvane
