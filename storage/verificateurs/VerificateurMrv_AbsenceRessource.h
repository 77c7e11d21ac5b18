#pragma once

// The verifiers of the absences of teachers, groups, classes, class parts and
// rooms: an absence lies within the school year, and the absences of one
// resource do not overlap (the absence service's correction merges them).

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurAbsenceRessource_Base : public TVerificateurTableMrv {
 public:
  explicit TVerificateurAbsenceRessource_Base(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurAbsenceRessource_Base"; }
  void AjouterVerificateurs() override;
};

class TVerificateurAbsenceRessource : public TVerificateurAbsenceRessource_Base {
 public:
  using TVerificateurAbsenceRessource_Base::TVerificateurAbsenceRessource_Base;
  const char* NomClasse() const override { return "TVerificateurAbsenceRessource"; }
  void AjouterVerificateurs() override;

  static void VerifierSuperpositionsAbsencesRessource(TBaseXiMrv& ABase,
                                                      TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
