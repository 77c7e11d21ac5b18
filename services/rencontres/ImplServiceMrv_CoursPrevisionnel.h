#pragma once

// Next year's forecast courses. A course made for a forecast service cuts its reduced, split
// and whole-class lengths into compositions, one per kind with the counts summed. No operation
// opens a transaction: the caller's applies. Main thread only.

#include "storage/tables/previsionnel/ServiceCoursPrevisionnel.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceCoursPrevisionnel : public TServiceMorvex, public virtual IServiceCoursPrevisionnel {
  CALVANE_CLASSE(TServiceCoursPrevisionnel, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceCoursPrevisionnel)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeCoursPrevisionnel& ACoursPrevisionnel, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroNiveau, uint32_t ANumeroService, uint32_t ANumeroAlignement,
             uint32_t& ANumeroCree) override;
  // Nothing, ANumeroCree untouched, for a father service or one without length.
  void CreerPourService(uint32_t ANumeroService, uint32_t ANumeroAlignement,
                        uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroCoursPrevisionnel,
                         TypeCoursPrevisionnel& ACoursPrevisionnel) override;
  void ModifierNiveau(uint32_t ANumeroCoursPrevisionnel, uint32_t ANumeroNiveau) override;
  TRef<IResultat> ModifierNiveauTableau(const std::vector<uint32_t>& ATableauCours,
                                        uint32_t ANumeroNiveau,
                                        TypeOptionOperationTableau AOption) override;
  void ReInitialiserSuivantDuree(uint32_t ANumeroCoursPrevisionnel, const TypeDuree& ADureeClasse,
                                 const TypeDuree& ADureeDedoublee,
                                 const TypeDuree& ADureeReduite) override;
  void Supprimer(uint32_t ANumeroCoursPrevisionnel) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauCours,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiCoursPrevisionnel& Cours() const;
  // The list becomes the reduced, then split, then whole-class compositions.
  void Recomposer(TypeCoursPrevisionnel& ACours, TypeDuree ADureeClasse, TypeDuree ADureeDedoublee,
                  TypeDuree ADureeReduite) const;
};

}  // namespace calvane
