/*
 * Combines plain editing of the teacher, meta-subject and level rows with the accumulation of
 * assessment figures into them. The class declares no field: the sums live in the rows that
 * Relations() gives access to.
 */
#pragma once

// The teachers' meta-subjects at a level and the running statistics of their assessments.
// Main thread only.

#include "services/notation/ServiceMrv_RelationProfMetaMatiere.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationProfMetaMatiere : public TServiceMorvex,
                                        public virtual IServiceRelationProfMetaMatiere {
  CALVANE_CLASSE(TServiceRelationProfMetaMatiere, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationProfMetaMatiere)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeRelationProfMetaMatiere& ARelationProfMetaMatiere,
                      uint32_t& ANumeroCree) override;
  // The new row starts with its four sums at zero, whereas CreerSurModele keeps those of the
  // record it is given.
  void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau,
             uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroRelationProfMetaMatiere,
                TypeRelationProfMetaMatiere& ARelationProfMetaMatiere) override;
  // Creates the row if the assessment has none yet, and adds nothing when the assessment's average
  // is not numeric.
  void CumulerMoyenneEtEcartType(uint32_t ANumeroDevoir) override;
  void Recalculer(uint32_t ANumeroProfesseur) override;
  void Supprimer(uint32_t ANumeroRelationProfMetaMatiere) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsProfMetaMatiere,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationProfMetaMatiere& Relations() const;
};

}  // namespace calvane
