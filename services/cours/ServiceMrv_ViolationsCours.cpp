/*
 * Passes course changes on to the base's violation manager, after GestionActive has filtered out a
 * manager that is switched off. Removal and splitting hand over the manager's own relaxations,
 * while the re-evaluation of a course works on a grid of place values, shared through the
 * calculation caches or built for the call.
 */
#include "services/cours/ServiceMrv_ViolationsCours.h"

#include "schooldata/base/BaseXiMrv.h"
#include "timetable/caches/CachesCalculMrv.h"
#include "timetable/violations/MrvGestionViolation.h"
#include "timetable/violations/MrvValeursPlacesAssouplies.h"

namespace calvane {

namespace {

// Turns an inactive manager into null, so the functions below have a single pointer to test.
TGestionViolationsBase* GestionActive(TBaseXiMrv& ABase) {
  TGestionViolationsBase* gestion = TGestionViolationsBase::De(ABase);
  return TGestionViolationsBase::GestionActive(gestion) ? gestion : nullptr;
}

}  // namespace

void MajViolationsCours(TBaseXiMrv& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                        uint32_t AAnciennePlaceVraie, TypeModeAuto AModeAutomatique,
                        bool APendantPosePere) {
  TGestionViolationsBase* gestion = GestionActive(ABase);
  TMrvCachesCalcul* caches = TMrvCachesCalcul::De(ABase);
  // Without calculation caches the course isn't re-evaluated, even when management is active.
  if (!gestion || !caches) return;
  if (TValeursPlacesAssouplies* partagee = caches->ValeursPlacesAssouplies()) {
    // Its last evaluation was made before this change.
    partagee->InvaliderSaufCours(0);
    gestion->MajViolationsCoursNumero(ANumeroCours, ADomaine, *partagee, AAnciennePlaceVraie,
                                      AModeAutomatique, APendantPosePere);
    return;
  }
  // Caches without a shared grid: this one is built from the manager's relaxations and dropped on
  // return.
  TValeursPlacesAssouplies grille(ABase, gestion->Assouplissements());
  gestion->MajViolationsCoursNumero(ANumeroCours, ADomaine, grille, AAnciennePlaceVraie,
                                    AModeAutomatique, APendantPosePere);
}

// Unlike MajViolationsCours, this needs no calculation caches and so also runs on a base that has
// none.
void MajViolationsDepose(TBaseXiMrv& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                         uint32_t AAnciennePlaceVraie, TypeModeAuto AModeAutomatique) {
  if (TGestionViolationsBase* gestion = GestionActive(ABase))
    gestion->MajSurDeposeCours(ANumeroCours, ADomaine, gestion->Assouplissements(),
                               AAnciennePlaceVraie, AModeAutomatique);
}

void MajViolationsFractionnement(TBaseXiMrv& ABase, uint32_t ANumeroCopie, uint32_t ANumeroOrigine,
                                 const TypeDomaine& ADomaineOrigine,
                                 TypeModeAuto AModeAutomatique) {
  if (TGestionViolationsBase* gestion = GestionActive(ABase))
    gestion->MajSurFractionnementCours(ANumeroCopie, ANumeroOrigine, ADomaineOrigine,
                                       gestion->Assouplissements(), AModeAutomatique);
}

void MajViolationsCompactage(TBaseXiMrv& ABase, uint32_t ANumeroCible, uint32_t ANumeroFusionne) {
  // The order matters: the first number is the course that takes over the relations of the second.
  if (TGestionViolationsBase* gestion = GestionActive(ABase))
    gestion->MajSurCompactageCoursNumero(ANumeroCible, ANumeroFusionne);
}

}  // namespace calvane
