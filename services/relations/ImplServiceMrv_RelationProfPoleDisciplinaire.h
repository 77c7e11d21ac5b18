/*
 * Declares a link service with creation, deletion and list deletion but no changing method, since
 * a link is described by its teacher and its pole alone. The inherited constructors come from the
 * link-service base, and this class adds no data of its own.
 */
#pragma once

// The subject poles a teacher belongs to. Main thread only.

#include "services/relations/ServiceLienMrv.h"
#include "services/viescolaire/ServiceMrv_RelationProfPoleDisciplinaire.h"

namespace calvane {

using TServiceLienRelationProfPoleDisciplinaire =
    TServiceLienMrv<IServiceRelationProfPoleDisciplinaire, TXiRelationProfPoleDisciplinaire>;

class TServiceRelationProfPoleDisciplinaire : public TServiceLienRelationProfPoleDisciplinaire,
                                              public virtual IServiceRelationProfPoleDisciplinaire {
  // The base is given by its alias, as the comma in the template's argument list would break the
  // macro call.
  CALVANE_CLASSE(TServiceRelationProfPoleDisciplinaire, TServiceLienRelationProfPoleDisciplinaire)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationProfPoleDisciplinaire)

 public:
  using TServiceLienRelationProfPoleDisciplinaire::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void Creer(uint32_t ANumeroProf, uint32_t ANumeroPole, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationProfPoleDisciplinaire) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
