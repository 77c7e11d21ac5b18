/*
 * Declares the concrete service for the teacher-to-subject links, built on the shared link-service
 * template with its own interface and table type as arguments. The static descriptor function and
 * the virtual Descripteur give the same object, so code that holds only a base reference reads the
 * same description as code that names the class. The creating methods pass the new number back
 * through a reference parameter, while the list methods return a result object.
 */
#pragma once

// The subjects a teacher teaches. Main thread only.

#include "services/relations/ServiceLienMrv.h"
#include "services/structure/ServiceMrv_RelationProfMatiere.h"

namespace calvane {

using TServiceLienRelationProfMatiere =
    TServiceLienMrv<IServiceRelationProfMatiere, TXiRelationProfMatiere>;

class TServiceRelationProfMatiere : public TServiceLienRelationProfMatiere,
                                    public virtual IServiceRelationProfMatiere {
  // The base goes by its alias because the preprocessor would split TServiceLienMrv<A, B> at the
  // comma and see two macro arguments instead of one.
  CALVANE_CLASSE(TServiceRelationProfMatiere, TServiceLienRelationProfMatiere)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationProfMatiere)

 public:
  using TServiceLienRelationProfMatiere::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeRelationProfMatiere& ARelationProfMatiere,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroProf, uint32_t ANumeroMatiere, bool ACreationManuelle,
             uint32_t& ANumeroCree) override;
  void ModifierMatierePrincipale(uint32_t ANumeroRelationProfMatiere,
                                 bool AMatierePrincipale) override;
  TRef<IResultat> ModifierMatierePrincipaleTableau(const std::vector<uint32_t>& ATableauRelations,
                                                   bool AMatierePrincipale,
                                                   TypeOptionOperationTableau AOption) override;
  void ModifierCreationManuelle(uint32_t ANumeroRelationProfMatiere,
                                bool ACreationManuelle) override;
  // Each teacher's main subjects are those the next year's forecast gives the most grid places;
  // links made by hand are left as they are.
  void InitialiserMatierePrincipale() override;
  void Supprimer(uint32_t ANumeroRelationProfMatiere) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
