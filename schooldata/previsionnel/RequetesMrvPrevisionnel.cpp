/*
 * Wires the query objects of the forecast domain: each step asks the factory for the tables an
 * object reads and has the factory create the object from them. The steps sit in a constant table
 * with a phase and a rank, and EtapesRequetesMrvPrevisionnel hands that table out as a span. A
 * step runs only when a user of the span calls its pointer with a factory. The steps share no
 * state of their own. The course and forecast objects keep references, so the tables and the grid
 * parameters must outlive them.
 */
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/Requetes_RelationMatiereMEF.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/niveaux/TableMrv_RelationRelationsMatiereMEF.h"
#include "schooldata/previsionnel/Requetes_CoursPrevisionnel.h"
#include "schooldata/previsionnel/Requetes_Previsionnels.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_CoursPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationClassePrevMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureServiceClassePrev.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_StructureClassePrev.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"

namespace calvane {

namespace {

// Static functions only, so that the address of each is a plain function pointer and a constant
// expression, as the constexpr table below needs.
struct TEtapesRequetesMrvPrevisionnel {
  static void CoursPrevisionnel(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesCoursPrevisionnel>(AFabrique.Table<TXiCoursPrevisionnel>(),
                                                AFabrique.Table<TXiServicePrevisionnel>(),
                                                AFabrique.Table<TXiClassePrev>());
  }
  static void Previsionnels(TFabriqueRequetesMrv& AFabrique) {
    // The grid is a parameter object, not a table; DecomposerDuree reads the sequence length from
    // it.
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& professeurs = AFabrique.Table<TXiProfesseur>();
    // The structure is filled by position, so this list follows the order of its fields. Each
    // field refers to a different class, so a swapped or missing entry does not compile instead of
    // binding the wrong table.
    AFabrique.Creer<TRequetesPrevisionnels>(
        TTablesRequetesPrevisionnels{AFabrique.Table<TXiCoursPrevisionnel>(),
                                     grille,
                                     AFabrique.Table<TXiRelationProfesseurDiscipline>(),
                                     AFabrique.Table<TXiRelationStructureMatiereMEF>(),
                                     AFabrique.Table<TXiRelationStructureServiceClassePrev>(),
                                     AFabrique.Table<TXiStructureClassePrev>(),
                                     AFabrique.Table<TXiAlignementPrevisionnel>(),
                                     AFabrique.Table<TXiMatiere>(),
                                     professeurs,
                                     AFabrique.Table<TXiStructurePRV>(),
                                     AFabrique.Table<TXiMEF>(),
                                     AFabrique.Table<TXiRelationMatiereMEF>(),
                                     AFabrique.Table<TXiRelationServicePrevisionnelMatiereMEF>(),
                                     AFabrique.Table<TXiRelationClassePrevMEF>(),
                                     AFabrique.Table<TXiClassePrev>(),
                                     AFabrique.Table<TXiAlignementMatierePrevisionnel>(),
                                     AFabrique.Table<TXiServicePrevisionnel>(),
                                     AFabrique.Table<TXiPonderation>(),
                                     AFabrique.Table<TXiRelationRelationsMatiereMEF>(),
                                     AFabrique.Table<TXiProfesseurPrevisionnel>(),
                                     AFabrique.Table<TXiRelationProfesseurPrevisionnel>()});
  }
  // StructurePRVDeLien builds a temporary object of this same class from the same four tables in
  // the same order, so a change to the constructor touches both places.
  static void RelationMatiereMEF(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesRelationMatiereMEF>(
        AFabrique.Table<TXiRelationMatiereMEF>(), AFabrique.Table<TXiStructurePRV>(),
        AFabrique.Table<TXiMEF>(), AFabrique.Table<TXiRelationRelationsMatiereMEF>());
  }
};

// A row gives the phase, the rank and the step. The ranks rise down the table: 150, 460, 520. A
// new query object needs a row here as well as a function above, or the span does not carry it.
constexpr TEtapeRequetesMrv kEtapesRequetesMrvPrevisionnel[] = {
    {TPhaseRequetesMrv::Requetes, 150, &TEtapesRequetesMrvPrevisionnel::CoursPrevisionnel},
    {TPhaseRequetesMrv::Requetes, 460, &TEtapesRequetesMrvPrevisionnel::Previsionnels},
    {TPhaseRequetesMrv::Requetes, 520, &TEtapesRequetesMrvPrevisionnel::RelationMatiereMEF},
};

}  // namespace

// The array has static storage, so the span stays valid after the return and its user frees
// nothing.
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvPrevisionnel() {
  return kEtapesRequetesMrvPrevisionnel;
}

}  // namespace calvane
