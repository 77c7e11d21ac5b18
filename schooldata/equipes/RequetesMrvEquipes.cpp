/*
 * Builds the teaching team queries in two steps and publishes those steps as a table of phase,
 * rank and function. The first step creates the query object with only the student queries and the
 * head teacher links; the second collects the tables and queries it computes from and attaches
 * them. The object made by the first step must exist before the second one asks for it.
 */
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"

namespace calvane {

namespace {

struct TEtapesRequetesMrvEquipes {
  static void EquipePedagogique(TFabriqueRequetesMrv& AFabrique) {
    auto& eleves = AFabrique.Faite<TRequetesEleve>();
    // These two are enough for the head teacher tests on a student, which work before the sources
    // are attached.
    AFabrique.Creer<TRequetesEquipePedagogique>(eleves, AFabrique.Table<TXiRelationClassePP>());
  }
  // Teaching teams: the courses, services and groups they are computed from.
  static void SourcesEquipePedagogique(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& cours = AFabrique.Table<TXiCours>();
    auto& liens = AFabrique.Table<TXiRelationCoursRessource>();
    auto& matieres = AFabrique.Table<TXiMatiere>();
    auto& professeurs = AFabrique.Table<TXiProfesseur>();
    auto& parties = AFabrique.Table<TXiPartieDeClasse>();
    auto& requetesGroupes = AFabrique.Faite<TRequetesGroupe>();
    auto& requetesCours = AFabrique.Faite<TRequetesCours>();
    auto& ressources = AFabrique.Faite<TRequetesRessource>();
    auto& coursDeRessource = AFabrique.Faite<TRequetesCoursDeRessource>();
    auto& substituts = AFabrique.Faite<TRequetesSubstituts>();
    auto& equipes = AFabrique.Faite<TRequetesEquipePedagogique>();
    // The members are filled by position, so this list must follow the order in which
    // TSourcesEquipePedagogique declares them.
    equipes.AttacherSources(TSourcesEquipePedagogique{
        professeurs, cours, liens, parties, matieres, AFabrique.Table<TXiService>(), annee,
        requetesGroupes, substituts, ressources, requetesCours, coursDeRessource});
  }
};

// The rank of the creation, 910, is below that of the attachment, 1040. A new step that needs a
// complete team object has to rank after the second.
constexpr TEtapeRequetesMrv kEtapesRequetesMrvEquipes[] = {
    {TPhaseRequetesMrv::Requetes, 910, &TEtapesRequetesMrvEquipes::EquipePedagogique},
    {TPhaseRequetesMrv::Requetes, 1040, &TEtapesRequetesMrvEquipes::SourcesEquipePedagogique},
};

}  // namespace

std::span<const TEtapeRequetesMrv> EtapesRequetesMrvEquipes() {
  // The array has static storage, so the returned span stays valid for the whole run.
  return kEtapesRequetesMrvEquipes;
}

}  // namespace calvane
