#pragma once

// The verifiers of the course table. The reference verifier repairs broken
// references of a course; the full one adds the checks of the course rules.
// The entry points each run one check as a unit correction, report under
// AErreurMere ("RÉSUMÉ CORRECTIONS" when it is null) and correct through the
// course table.

#include <cstdint>

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurCours_Base : public TVerificateurTableMrv {
 public:
  explicit TVerificateurCours_Base(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurCours_Base"; }
  void AjouterVerificateurs() override;
};

class TVerificateurCours : public TVerificateurCours_Base {
 public:
  using TVerificateurCours_Base::TVerificateurCours_Base;
  const char* NomClasse() const override { return "TVerificateurCours"; }
  // Declares its own correctors: the inherited ones are not wanted.
  void AjouterVerificateurs() override;

  // The six-pass overlap search, the annual timetable's overlaps cancelled.
  static void VerifierSuperpositionCours(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
  static void VerifierChoixSemaineNonVide(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
  static void VerifierDomainesCoursHorsPotentiel(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
  static void VerifierPrecisionDeGroupeSiUnSeulProfesseur(TBaseXiMrv& ABase,
                                                          TRef<IErreur>& AErreurMere);
  // A normal father holds fewer links to one of its room groups than its
  // children use at once; false for any other course.
  static bool CousPereManqueOccurrencesGroupeSalles(TBaseXiMrv& ABase, uint32_t ACours);

 private:
  template <class C>
  void Ajouter();
};

}  // namespace calvane
