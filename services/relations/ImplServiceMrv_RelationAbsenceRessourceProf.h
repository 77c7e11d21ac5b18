/*
 * Declares a service that can create and delete links but offers no operation to change one:
 * pointing a link elsewhere takes a deletion and a creation, which gives another row. Its
 * overrides get their rules from the descriptor rather than from code of their own.
 */
#pragma once

// The links between an outing and its accompanying teachers, as plain row operations: the
// resource-absence service makes and removes them. Main thread only.

#include "services/interfaces/absences/ServiceRelationAbsenceRessourceProf.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienRelationAbsenceRessourceProf =
    TServiceLienMrv<IServiceRelationAbsenceRessourceProf, TXiRelationAbsenceRessourceProf>;

// The methods keep no state in the object between calls.
class TServiceRelationAbsenceRessourceProf : public TServiceLienRelationAbsenceRessourceProf,
                                             public virtual IServiceRelationAbsenceRessourceProf {
  CALVANE_CLASSE(TServiceRelationAbsenceRessourceProf, TServiceLienRelationAbsenceRessourceProf)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationAbsenceRessourceProf)

 public:
  using TServiceLienRelationAbsenceRessourceProf::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  // The forms reach the entries through this override, which gives the same object as the static
  // access.
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void Creer(uint32_t ANumeroAbsenceRessource, uint32_t ANumeroProf,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationAbsenceRessourceProf) override;
  // Gives back a result object, where the single Supprimer reports a refusal by raising.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauArticles,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
