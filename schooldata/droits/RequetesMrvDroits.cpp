/*
 * Makes the request object on right precisions and publishes the step that does so. The step looks
 * six tables up in the factory and hands them to the new TRequetesPrecisionDroit; callers reach it
 * through the table returned by EtapesRequetesMrvDroits.
 */
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/droits/Requetes_PrecisionDroit.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"
#include "schooldata/utilisateurs/TableMrv_CopieGroupeUtilisateur.h"

namespace calvane {

namespace {

struct TEtapesRequetesMrvDroits {
  static void PrecisionDroit(TFabriqueRequetesMrv& AFabrique) {
    auto& cours = AFabrique.Table<TXiCours>();
    auto& professeurs = AFabrique.Table<TXiProfesseur>();
    auto& salles = AFabrique.Table<TXiSalle>();
    // The new object keeps these six references without owning them, so the tables must outlive
    // it.
    AFabrique.Creer<TRequetesPrecisionDroit>(AFabrique.Table<TXiPrecisionDroit>(), salles, cours,
                                             AFabrique.Table<TXiAutorisationProfesseur>(),
                                             professeurs,
                                             AFabrique.Table<TXiCopieGroupeUtilisateur>());
  }
};

constexpr TEtapeRequetesMrv kEtapesRequetesMrvDroits[] = {
    {TPhaseRequetesMrv::Requetes, 450, &TEtapesRequetesMrvDroits::PrecisionDroit},
};

}  // namespace

// The span views a namespace-scope array, so it stays valid after the return.
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvDroits() {
  return kEtapesRequetesMrvDroits;
}

}  // namespace calvane
