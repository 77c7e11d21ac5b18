/*
 * Builds a complete constraint set for the course engine from one static table that pairs each
 * level with a factory. CreerJeuDeContraintesCours first prepares the context, then creates the
 * normal or substitute set with the reasons that kind leaves out, copies the engine options into
 * it, and finally runs the factories and hands over the constraints level by level. Both kinds of
 * set go through the same table, so a new constraint needs one entry there. The two diagnostic
 * functions stand apart from this path and return groups of reasons as sets.
 */
#include "timetable/contraintes/MrvDefContraintesCours.h"

#include <array>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContrainteCumulDemiJournee.h"
#include "timetable/contraintes/MrvContrainteDeDemiPension.h"
#include "timetable/contraintes/MrvContrainteInitialisation.h"
#include "timetable/contraintes/MrvContrainteJoursEcourtesGarantis.h"
#include "timetable/contraintes/MrvContrainteMaxDemiJourneesTravaillees.h"
#include "timetable/contraintes/MrvContrainteNonSimultaneiteGroupeDeSalles.h"
#include "timetable/contraintes/MrvContrainteNonSimultaneiteRessource.h"
#include "timetable/contraintes/MrvContraintePlagesHorairesGaranties.h"
#include "timetable/contraintes/MrvContraintePoidsPedagogiques.h"
#include "timetable/contraintes/MrvContrainteRecreation.h"
#include "timetable/contraintes/MrvContrainteRegroupementCoursDePartie.h"
#include "timetable/contraintes/MrvContrainteRepartitionQuinzaineMemeMatiere.h"
#include "timetable/contraintes/MrvContrainteRepartitionSemaine.h"
#include "timetable/contraintes/MrvContrainteSite.h"
#include "timetable/contraintes/MrvContraintesDisponibiliteRessource.h"
#include "timetable/contraintes/MrvContraintesMatieres.h"
#include "timetable/contraintes/MrvContraintesNiveauCours.h"
#include "timetable/contraintes/MrvContraintesRemplacement.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"

namespace calvane {

namespace {

// Both ends are included, and the values in between follow the declaration order of
// TypeDiagnostic. Reordering that enumeration, or inserting a value inside a range, changes the
// sets built here without any error. If ADe comes after AA the result is empty.
TypeDiagnostics Intervalle(TypeDiagnostic ADe, TypeDiagnostic AA) {
  TypeDiagnostics diagnostics;
  for (int32_t d = ADe; d <= AA; ++d) diagnostics.Inclure(static_cast<TypeDiagnostic>(d));
  return diagnostics;
}

using TypeFabrique = std::unique_ptr<TContrainte> (*)(TBaseXiMrv*, bool);

// One row of the table. The factory is a plain function pointer, so a lambda used there cannot
// capture anything and must get all it needs from its two arguments.
struct TypeInscription {
  TypeNiveauContrainte Niveau;
  TypeFabrique Fabrique;
};

// Factory for constraints built from the base alone. It takes the substitute flag only to match
// TypeFabrique, and ignores it.
template <class C>
std::unique_ptr<TContrainte> Simple(TBaseXiMrv* ABase, bool /*APourSubstitut*/) {
  return std::make_unique<C>(ABase);
}

// Every constraint of a set, in the order of its level; a set leaves out
// those whose every reason it never produces.
const auto kInscriptions = std::to_array<TypeInscription>({
    {ncContrainteDInitialisation, &Simple<TContrainteInitialisationInfosDJ>},
    {ncContrainteDInitialisation, &Simple<TContrainteInitialisationInfosDP>},
    {ncContrainteDeCours, &Simple<TContraintePeriodesClotureesCours>},
    {ncContrainteDeCours, &Simple<TContrainteIndisponibilitesEtVoeuxCours>},
    {ncContrainteDeCours, &Simple<TContrainteJoursFeries>},
    {ncContrainteDeRessource,
     [](TBaseXiMrv* ABase, bool APourSubstitut) -> std::unique_ptr<TContrainte> {
       // This constraint takes the kind of set as a constructor argument, which Simple would drop,
       // hence its own lambda.
       return std::make_unique<TContrainteIndisponibilitesEtVoeuxRessource>(ABase, APourSubstitut);
     }},
    {ncContrainteDeRessource, &Simple<TContrainteRecreation>},
    {ncContrainteDeRessource, &Simple<TContrainteRegroupementCoursDePartie>},
    {ncContrainteDeRessource, &Simple<TContrainteRepartitionSemaine>},
    {ncContrainteDeRessource, &Simple<TContrainteAbsenceRessource>},
    {ncContrainteDeRessource, &Simple<TContrainteChangementSemaineGAEV>},
    {ncContrainteDeRessource, &Simple<TContrainteConseilDeClasse>},
    {ncContrainteDeRessource, &Simple<TContraintePrioriteRemplacementProf>},
    {ncContrainteDeCousin, &Simple<TContrainteNonSimultaneiteRessource>},
    {ncContrainteDeCousin, &Simple<TContrainteNonSimultaneiteGroupeDeSalles>},
    {ncContrainteDeCousin, &Simple<TContrainteRepartitionQuinzaineMemeMatiere>},
    {ncContrainteDeCousin, &Simple<TContrainteDeDemiPension>},
    {ncContrainteDeCousin, &Simple<TContraintePlagesHorairesGaranties>},
    {ncContrainteDeCousin, &Simple<TContrainteJoursEcourtesGarantis>},
    {ncContrainteDeCousin, &Simple<TContrainteMaxDemiJourneesTravaillees>},
    {ncContrainteDeCousin, &Simple<TContrainteSite>},
    {ncContrainteDeCousin,
     [](TBaseXiMrv* ABase, bool /*APourSubstitut*/) -> std::unique_ptr<TContrainte> {
       // The same class is registered twice at this level, here with false and in the next entry
       // with true, so each set is offered two separate instances.
       return std::make_unique<TContrainteMaxHeureRessource>(ABase, false);
     }},
    {ncContrainteDeCousin,
     [](TBaseXiMrv* ABase, bool /*APourSubstitut*/) -> std::unique_ptr<TContrainte> {
       return std::make_unique<TContrainteMaxHeureRessource>(ABase, true);
     }},
    {ncContrainteDeCousin, &Simple<TContraintesMatieres>},
    {ncContrainteDeCousin, &Simple<TContraintePoidsPedagogiques>},
    {ncContrainteDeCousin, &Simple<TContrainteRemplacementDansTrou>},
    {ncContrainteDeCousin, &Simple<TContrainteRemplacementOuDejaPresent>},
    {ncContrainteDeGroupeDeRessources, &Simple<TContrainteNonSimultaneiteGroupeDeSalles>},
});

}  // namespace

// The ranges are joined by union, so a reason falling in two of them counts once. The subject hour
// maxima are also in DiagnosticsMatieres: the two sets overlap and a reason may belong to both.
TypeDiagnostics DiagnosticsDemiJournees() {
  TypeDiagnostics diagnostics =
      Intervalle(DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinOuSoirQ);
  diagnostics += Intervalle(DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesDeuxJours);
  diagnostics +=
      Intervalle(DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinOuSoirQ);
  diagnostics += Intervalle(DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatinOuSoir);
  diagnostics.Inclure(DiagDemiPensionPasDeService).Inclure(DiagDemiPensionMaximaDepasses);
  return diagnostics;
}

// The three reasons added one by one are named separately so that the result does not depend on
// where they stand in the enumeration.
TypeDiagnostics DiagnosticsMatieres() {
  TypeDiagnostics diagnostics =
      Intervalle(DiagSuccessionMatiere, DiagMatieresIncompatiblesDeuxJours);
  diagnostics +=
      Intervalle(DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinOuSoirQ);
  diagnostics.Inclure(DiagOrdreHebdo)
      .Inclure(DiagEnchainementImposeJournee)
      .Inclure(DiagEnchainementImposeDemiJournee);
  return diagnostics;
}

// Each call creates a fresh context and fresh constraint objects, so two sets built on the same
// base share neither. AOptimPere is passed on as it is and must outlive any use the set makes of
// it.
std::unique_ptr<TJeuDeContraintesCours> CreerJeuDeContraintesCours(
    TBaseXiMrv& ABase, TOptimisationsCoursPeres* AOptimPere, bool APourSubstitut) {
  auto contexte = std::make_unique<TContexteContraintesCours>(ABase, APourSubstitut);
  // The grid information has to be stored now: the context is moved into the set below, and this
  // pointer is null afterwards.
  contexte->InfoBase = ParametresDeBase<TParametresGrille>(ABase).GetInfoGrilleCalcul();
  std::unique_ptr<TJeuDeContraintesCours> jeu;
  if (APourSubstitut) {
    // The last argument lists the reasons this kind of set leaves out. The substitute list is
    // short, while the normal one names all the replacement reasons.
    jeu = std::make_unique<TJeuDeContraintesSubstitut>(
        ABase, AOptimPere, std::move(contexte),
        TypeDiagnostics{DiagAucun, DiagRepartitionQuinzaine});
  } else {
    // The reasons that only replacing a teacher or a substitute's calendar give.
    jeu = std::make_unique<TJeuDeContraintesCours>(
        ABase, AOptimPere, std::move(contexte),
        TypeDiagnostics{DiagAbsenceRessource, DiagRemplacementHorsTrou,
                        DiagRemplacementHorsJourneePresence,
                        DiagRemplacementHorsDemiJourneePresence, DiagRemplacementHorsPriorite1,
                        DiagRemplacementHorsPriorite2, DiagJourFerie, DiagPresenceConseil,
                        DiagChangementSemaineGAEV, DiagRemplacementHorsMemeSitePresence});
  }
  // The options are copied once, at creation. Changing them in the base later does not reach a set
  // already built.
  const TypeOptionsRequetesMrv& options = ABase.OptionsRequetes();
  jeu->ActiverSurdiagnostics = options.ActiverSurdiagnostics;
  jeu->ForcerModeAutomatique = options.ForcerModeAutomatique;
  jeu->OptimiserCousinsPeresHomogenes = options.OptimiserCousinsPeresHomogenes;
  jeu->EmpecherElevesEnCommunCoursFreres = options.EmpecherElevesEnCommunCoursFreres;
  // Constraints are first sorted into one list per level, and within a level they keep the order
  // of the table. A level serves directly as an index, so it must stay below
  // kNombreNiveauxContrainte. A class listed at two levels, such as
  // TContrainteNonSimultaneiteGroupeDeSalles, gets one object for each.
  std::array<std::vector<std::unique_ptr<TContrainte>>, kNombreNiveauxContrainte> niveaux;
  for (const TypeInscription& inscription : kInscriptions)
    niveaux[inscription.Niveau].push_back(inscription.Fabrique(&ABase, APourSubstitut));
  // Levels are handed over in ascending order, and a level without any entry is still passed, with
  // an empty list.
  for (size_t niveau = 0; niveau < kNombreNiveauxContrainte; ++niveau)
    jeu->AjouterContraintes(static_cast<TypeNiveauContrainte>(niveau), std::move(niveaux[niveau]));
  return jeu;
}

}  // namespace calvane
