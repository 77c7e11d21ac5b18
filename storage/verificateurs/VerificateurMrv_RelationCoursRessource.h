#pragma once

// The verifiers of the course-resource links: the reference verifier repairs
// broken references of a link, the full one adds the checks of the link
// rules. Each entry point runs one check as a unit correction on the link
// table.

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurRelationCoursRessource_Base : public TVerificateurTableMrv {
 public:
  explicit TVerificateurRelationCoursRessource_Base(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurRelationCoursRessource_Base"; }
  void AjouterVerificateurs() override;
};

class TVerificateurRelationCoursRessource : public TVerificateurRelationCoursRessource_Base {
 public:
  using TVerificateurRelationCoursRessource_Base::TVerificateurRelationCoursRessource_Base;
  const char* NomClasse() const override { return "TVerificateurRelationCoursRessource"; }
  void AjouterVerificateurs() override;

  static void VerifierPeriodeDomaineDeRelationCoursRessource(TBaseXiMrv& ABase,
                                                             TRef<IErreur>& AErreurMere);
  static void VerifierComposantesGroupeDeRelation(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
  static void VerifierDomaineRelationHorsPotentiel(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
