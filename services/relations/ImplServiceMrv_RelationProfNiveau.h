/*
 * Declares the service that creates, changes and deletes teacher-to-level links. A link carries an
 * order, a maximum number of classes and a flag for manual creation, each with its own changing
 * method, and the flag also has a list form. The list methods work through the single-row ones, so
 * a change to a single-row method also changes its list counterpart.
 */
#pragma once

// The levels a teacher may teach. Main thread only.

#include "services/interfaces/professeurs/ServiceRelationProfNiveau.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienRelationProfNiveau =
    TServiceLienMrv<IServiceRelationProfNiveau, TXiRelationProfNiveau>;

class TServiceRelationProfNiveau : public TServiceLienRelationProfNiveau,
                                   public virtual IServiceRelationProfNiveau {
  // The alias stands in for the template because the comma between its two arguments would split
  // the macro argument.
  CALVANE_CLASSE(TServiceRelationProfNiveau, TServiceLienRelationProfNiveau)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationProfNiveau)

 public:
  using TServiceLienRelationProfNiveau::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeRelationProfNiveau& ARelationProfNiveau, uint32_t& ANumeroCree) override;
  // The caller chooses AOrdre here, whereas CreerDefautDuProfesseur passes the link table's
  // default order to this same method.
  void Creer(uint32_t ANumeroProf, uint32_t ANumeroNiveau, int32_t AOrdre, bool ACreationManuelle,
             uint32_t& ANumeroCree) override;
  void ModifierNombreMaxClasses(uint32_t ANumeroRelationProfNiveau,
                                int32_t ANombreMaxClasses) override;
  void ModifierOrdre(uint32_t ANumeroRelationProfNiveau, int32_t AOrdre) override;
  void ModifierCreationManuelle(uint32_t ANumeroRelationProfNiveau,
                                bool ACreationManuelle) override;
  // One flag value applies to the whole list; AOption is handed on with the list.
  TRef<IResultat> ModifierCreationManuelleTableau(const std::vector<uint32_t>& ATableauRelations,
                                                  bool ACreationManuelle,
                                                  TypeOptionOperationTableau AOption) override;
  // The missing links of a teacher to the levels the product supplies, each with order 2.
  void CreerDefautDuProfesseur(uint32_t ANumeroProfesseur) override;
  void Supprimer(uint32_t ANumeroRelationProfNiveau) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
