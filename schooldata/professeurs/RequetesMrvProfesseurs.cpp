/*
 * Supplies the construction steps for four request objects about teachers, inspectors and their
 * accounts. Each step is a static function that takes tables, and sometimes the configuration
 * parameters, from the factory it is given and has that same factory create one request object
 * over them. A constant table pairs each step with a phase and a number, and the function at the
 * end hands that table out as a span, so that nothing is built until a caller runs the steps.
 */
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/professeurs/Requetes_Inspecteur.h"
#include "schooldata/professeurs/Requetes_Professeur.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationInspecteurDiscipline.h"
#include "schooldata/professeurs/TableMrv_RelationProfAHE.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"

namespace calvane {

namespace {

// The steps keep no state and do not call one another: whatever they share, such as the account
// table, passes through the factory.
struct TEtapesRequetesMrvProfesseurs {
  static void AuthentifiantInspecteur(TFabriqueRequetesMrv& AFabrique) {
    auto& configuration = AFabrique.Parametres<TParametresConfiguration>();
    auto& authentifiants = AFabrique.Table<TXiAuthentifiant>();
    AFabrique.Creer<TRequetesAuthentifiantInspecteur>(authentifiants, configuration,
                                                      AFabrique.Table<TXiInspecteurPedagogique>());
  }
  static void AuthentifiantProfesseur(TFabriqueRequetesMrv& AFabrique) {
    auto& professeurs = AFabrique.Table<TXiProfesseur>();
    auto& configuration = AFabrique.Parametres<TParametresConfiguration>();
    auto& authentifiants = AFabrique.Table<TXiAuthentifiant>();
    AFabrique.Creer<TRequetesAuthentifiantProfesseur>(authentifiants, configuration, professeurs);
  }
  static void Inspecteur(TFabriqueRequetesMrv& AFabrique) {
    // The four Table calls are function arguments, whose order of evaluation C++ leaves open, so
    // nothing may depend on which table is asked for first. Their positions must match the
    // constructor of TRequetesInspecteur, which keeps references to all four; the tables must
    // therefore outlive the request object.
    AFabrique.Creer<TRequetesInspecteur>(AFabrique.Table<TXiDiscipline>(),
                                         AFabrique.Table<TXiRelationInspecteurDiscipline>(),
                                         AFabrique.Table<TXiRelationProfesseurDiscipline>(),
                                         AFabrique.Table<TXiInspecteurPedagogique>());
  }
  static void Professeur(TFabriqueRequetesMrv& AFabrique) {
    auto& professeurs = AFabrique.Table<TXiProfesseur>();
    // The relation with ProfAHE comes before the one with disciplines, as the constructor expects;
    // the two types are distinct, so exchanging them does not compile.
    AFabrique.Creer<TRequetesProfesseur>(professeurs, AFabrique.Table<TXiRelationProfAHE>(),
                                         AFabrique.Table<TXiRelationProfesseurDiscipline>());
  }
};

// A step exists for callers only through its row here: a function added above without a row is
// never handed out. The rows stand in increasing order of their number, 40 to 470, and all belong
// to the phase Requetes.
constexpr TEtapeRequetesMrv kEtapesRequetesMrvProfesseurs[] = {
    {TPhaseRequetesMrv::Requetes, 40, &TEtapesRequetesMrvProfesseurs::AuthentifiantInspecteur},
    {TPhaseRequetesMrv::Requetes, 70, &TEtapesRequetesMrvProfesseurs::AuthentifiantProfesseur},
    {TPhaseRequetesMrv::Requetes, 290, &TEtapesRequetesMrvProfesseurs::Inspecteur},
    {TPhaseRequetesMrv::Requetes, 470, &TEtapesRequetesMrvProfesseurs::Professeur},
};

}  // namespace

// The span takes its length from the array, so a new row needs no change here, and it stays valid
// for the whole program because the array is static.
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvProfesseurs() {
  return kEtapesRequetesMrvProfesseurs;
}

}  // namespace calvane
