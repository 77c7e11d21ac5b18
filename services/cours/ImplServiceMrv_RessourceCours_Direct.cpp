/*
 * Changes which resources (teachers, classes, groups, rooms) a course holds and over which weeks,
 * keeping the rest of its family and its group components in step. A single change runs through
 * ModifierDomaineRelation, which locks compaction, tests the refusals, carries the change to a
 * father's children by calling itself, writes or deletes the relation, then aligns the components.
 * List changes go to TAuxServiceRessourceCoursDirect, and the addition of main teachers is built
 * on them. A refusal from a single change can come after rows have been written and nothing here
 * undoes those rows, whereas the substitution and the main teacher entry points open their own
 * transaction and roll it back on failure.
 */
#include "services/cours/ImplServiceMrv_RessourceCours_Direct.h"

#include <algorithm>
#include <set>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/texte/TraceSimple.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/cours/Requetes_Alternance.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/AuxServiceMrv_RessourceCours.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/UtilitaireMrv_SubstitutionRessource.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "timetable/superposition/UtilitaireMrv_AnalyseSuperposition.h"

namespace calvane {

namespace {

// True for anything but a simple course, so a new value of Parente would count as a father or
// child here.
bool EstPereOuFils(const TypeCours& ACours) {
  return ACours.Parente != CoursSimple;
}

// A history course keeps its flag without counting as co-taught: it may still lose it.
bool EstCoEnseigne(const TypeCours& ACours) {
  return ACours.EstUnCoursDeCoEnseignement() ||
         (ACours.StatutCours == EnseignementHistorique && ACours.Parente == CoursSimple &&
          ACours.CoEnseignement);
}

// The statuses under which a course counts when a teacher's courses are looked up, both for a
// father losing its teacher and for the main teacher check.
const TypeEnsembleStatut kStatutsNormaux{EnseignementNormal, EnseignementHistorique};

}  // namespace

// Deletions and conversions of courses go back through the facade found among the proxies, as does
// the compaction lock, instead of being done on the tables here.
TRef<IServiceCours> TServiceRessourceCoursDirect::Facade() const {
  return ServiceDirectDeFacade<IServiceCours>(ListeProxies());
}

// Wraps the real work in the compaction lock and releases it on both the normal and the exception
// path. The lock nests: correcting a father's children calls this method again for each child
// relation while the father's own lock is still held.
TypeCodeRefus TServiceRessourceCoursDirect::ModifierDomaineRelation(
    const TypeDateEffet& ADateEffet, uint32_t ARelation, const TypeDomaine& ADomaine,
    const std::vector<uint32_t>& ARemplacantes, TypeOptionsModifRessource AOptions,
    TypeSuiteModificationRelation& ASuite) {
  const TRef<IServiceCours> facade = Facade();
  facade->VerrouillerCompactage();
  TypeCodeRefus code = CODE_REFUS_OK;
  try {
    code = ModifierDomaineRelationVerrouille(ADateEffet, ARelation, ADomaine, ARemplacantes,
                                             AOptions, ASuite);
  } catch (...) {
    facade->DeverrouillerCompactage();
    throw;
  }
  facade->DeverrouillerCompactage();
  return code;
}

// An empty target means that the relation is deleted, any other target that its weeks are
// replaced. The tests on the relation's own weeks come first; from the correction of the children
// onwards rows change, so a later refusal leaves earlier writes in place for the caller to deal
// with.
TypeCodeRefus TServiceRessourceCoursDirect::ModifierDomaineRelationVerrouille(
    const TypeDateEffet& ADateEffet, uint32_t ARelation, const TypeDomaine& ADomaine,
    const std::vector<uint32_t>& ARemplacantes, TypeOptionsModifRessource AOptions,
    TypeSuiteModificationRelation& ASuite) {
  TypeRelationCoursRessource relation;
  Relations().LireArticle(ARelation, relation);
  const uint32_t numeroCours = relation.NumeroCours;
  TypeCours cours;
  LireCours(numeroCours, cours);

  // The weeks finally wanted: the full domain when forced, the request unchanged for a course that
  // is not normal, otherwise the request passed through PeriodesTouchees with the course's
  // calendar. An empty request skips that step because emptiness is what selects deletion below.
  TypeDomaine cible;
  if (AOptions.Contient(cForcerDomainePlein))
    cible = TypeDomaine::Plein();
  else if (cours.StatutCours != EnseignementNormal)
    cible = ADomaine;
  else
    cible = ADomaine.EstVide() ? ADomaine : PeriodesTouchees(ADomaine, cours.NumeroCalendrier);

  // Left empty for a collective change or when closed weeks are explicitly accepted, which makes
  // the closure test below pass whatever the weeks.
  const TypeDomaine clotures =
      AOptions.Contient(cAussiDomaineCloture) || AOptions.Contient(cModificationCollective)
          ? TypeDomaine()
          : DomaineClotureDuCalendrierDeCours(cours.NumeroCalendrier);
  // The tests work on differences, not on the whole target. With a relation on weeks 1 to 10 and a
  // target of 5 to 12, weeks 11 and 12 are added and 1 to 4 removed; the weeks kept, 5 to 10, may
  // be closed without causing a refusal.
  const TypeDomaine ajoutees = cible - relation.DomaineRelation;
  const TypeDomaine retirees = relation.DomaineRelation - cible;
  if (!ajoutees.EstDisjoint(clotures) || !retirees.EstDisjoint(clotures))
    return CODE_REFUS_COURS_CLOTURE;

  // Co-teaching needs two teachers over the weeks that lose this one.
  if (!AOptions.Contient(cModificationCollective) && !retirees.EstVide() &&
      relation.GenreRessource == Professeur && EstCoEnseigne(cours)) {
    // The count includes the teacher who is leaving, since the relation has not changed yet. That
    // is why the threshold is 3 and not 2: two teachers with one replacement give 3 and pass, two
    // teachers without a replacement give 2 and fail.
    size_t professeurs = 0;
    for (uint32_t numero : Relations().NumerosDeCoursEtGenre(numeroCours, Professeur))
      if (!Relations().Donnees(numero).DomaineRelation.EstDisjoint(retirees)) ++professeurs;
    if (professeurs + ARemplacantes.size() < 3) {
      if (cours.StatutCours != EnseignementHistorique) return CODE_REFUS_COENSEIGNEMENT;
      // A history course is not refused: it gives up its co-teaching flag. It is read again after
      // the write so that the tests below work on the stored row.
      cours.CoEnseignement = false;
      DoModifierCours(numeroCours, cours);
      LireCours(numeroCours, cours);
    }
  }

  if (!ResteDesRessources(cours, numeroCours, relation, ajoutees, retirees, ARemplacantes.size(),
                          AOptions))
    return CODE_REFUS_MULTIPLICITE;
  // Overlaps matter only for new weeks of a placed course. A group whose components are not
  // managed by this call is exempt.
  if (!ajoutees.EstVide() && cours.EstPlace() &&
      !(relation.GenreRessource == Groupe && AOptions.Contient(cSansGererComposantes)) &&
      !AjoutSansSuperposition(ADateEffet, numeroCours, cours, ARelation, cible, ajoutees))
    return CODE_REFUS_SUPERPOSITION;
  // In a family a resource covers exactly the potential weeks of its course or is removed
  // entirely; partial weeks are accepted for a simple course only.
  if (!cible.EstVide() && !(cible == cours.DomainePotentiel) && cours.Parente != CoursSimple)
    return CODE_REFUS_COURS_NON_SIMPLE;

  bool dernierProfDuPere = false;
  if (!cible.EstVide()) {
    // The children go first, while the relation still holds its old weeks: CorrigerRelationsFils
    // compares them with each child's weeks to decide which children are concerned.
    if (CorrigerRelationsFils(ADateEffet, relation, cible, ARemplacantes, AOptions,
                              ASuite.FilsCorriges) != CODE_REFUS_OK)
      return CODE_REFUS_CORRECTION_FILS;
    relation.DomaineRelation = cible;
    DoModifierRelationCoursRessource(ARelation, relation);
  } else {
    // A first guess, before the other teachers are counted: a father loses a teacher who is active
    // in its potential weeks and nobody replaces them. The children taught by that teacher are
    // then deleted instead of being left without one.
    dernierProfDuPere = relation.GenreRessource == Professeur && cours.Parente == CoursPere &&
                        ARemplacantes.empty() &&
                        !relation.DomaineRelation.EstDisjoint(cours.DomainePotentiel);
    if (dernierProfDuPere) {
      std::vector<uint32_t> fils;
      const TypeEnsembleCardinal coursDuProf =
          Relations().CoursDeRessource(Professeur, relation.NumeroRessource, kStatutsNormaux,
                                       relation.DomaineRelation, {}, false);
      // The father itself appears in its family and must be left out, or it would be deleted along
      // with the children.
      for (uint32_t membre : Famille(numeroCours))
        if (membre != numeroCours && coursDuProf.Contains(membre)) fils.push_back(membre);
      if (!fils.empty() &&
          !Facade()
               ->Supprimer(ADateEffet, fils,
                           TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles})
               .empty())
        return CODE_REFUS_CORRECTION_FILS;
      // The guess is now settled. The leaving teacher's relation still exists at this point, so a
      // count of 1 means that no other teacher is left over the removed weeks; with 2, the father
      // stays a father.
      dernierProfDuPere =
          Relations().RessourcesDeCoursDeGenre(numeroCours, Professeur, retirees).Count() == 1;
    } else if (CorrigerRelationsFils(ADateEffet, relation, TypeDomaine(), ARemplacantes, AOptions,
                                     ASuite.FilsCorriges) != CODE_REFUS_OK) {
      return CODE_REFUS_CORRECTION_FILS;
    }
    // Must run before the relation is deleted, because the precisions are found through the
    // father's relation with this teacher.
    if (relation.GenreRessource == Professeur)
      TraiterPrecisionsProf(cours, relation, !ARemplacantes.empty(), ASuite);
    DoSupprimerRelationCoursRessource(ARelation);
    // The local copy is emptied after the deletion so that CorrigerComposantes, which receives it
    // below, sees a removed resource and not its former weeks.
    relation.DomaineRelation = TypeDomaine();

    if (dernierProfDuPere && !AOptions.Contient(cConserverPereSansProf)) {
      // A father without a teacher has nothing left to share between children: the children
      // that remain (those of no teacher) go and the father is a simple course again, its
      // arrangements, place and cancellations handled as for any father made simple.
      if (!Facade()
               ->CoursPeresEnSimples(ADateEffet, numeroCours, true, TypeDomaine::Plein())
               .Vide())
        return CODE_REFUS_CORRECTION_FILS;
    } else if (cours.Parente == CoursFils && AOptions.Contient(cSupprimerDePereSiInutilisee) &&
               !AOptions.Contient(cSansAjouterAuPere) &&
               (relation.GenreRessource == Professeur ||
                relation.GenreRessource == PartieDivision || relation.GenreRessource == Salle)) {
      // The child has just lost the resource, so the count over the family covers the remaining
      // uses. A teacher or class part leaves the father once that count is 0. For a room, a father
      // with 2 occurrences and a single child relation left gives up one, as 2 is greater than 1.
      const uint32_t pere = cours.NumeroCoursPere;
      size_t chezLesFils = 0;
      for (uint32_t membre : Famille(pere))
        if (membre != pere)
          chezLesFils += Relations()
                             .NumerosDeCoursEtRessource(membre, relation.GenreRessource,
                                                        relation.NumeroRessource)
                             .size();
      // A room of several occurrences is held by the father once per child that uses it at
      // the same time: the father gives up the one occurrence no child needs any more.
      const size_t chezLePere =
          Relations()
              .NumerosDeCoursEtRessource(pere, relation.GenreRessource, relation.NumeroRessource)
              .size();
      if (relation.GenreRessource == Salle ? chezLePere > chezLesFils : chezLesFils == 0)
        if (const uint32_t duPere = Relations().RelationDeCoursEtRessource(
                pere, relation.GenreRessource, relation.NumeroRessource))
          DoSupprimerRelationCoursRessource(duPere);
    }
  }

  // Runs last because it copies the final weeks of the relation, or its emptiness, to the linked
  // groups, classes and parts.
  if (!AOptions.Contient(cSansGererComposantes) && !CorrigerComposantes(numeroCours, relation))
    return CODE_REFUS_OPERATION_COMPOSANTE;
  return CODE_REFUS_OK;
}

// Tells whether the course would still hold some resource over the weeks being removed. It works
// on sets read from the relations and writes nothing.
bool TServiceRessourceCoursDirect::ResteDesRessources(
    const TypeCours& ACours, uint32_t ANumeroCours, const TypeRelationCoursRessource& ARelation,
    const TypeDomaine& AAjoutees, const TypeDomaine& ARetirees, size_t ANombreRemplacantes,
    TypeOptionsModifRessource AOptions) {
  // A child keeps exactly one teacher: swapped one for one, never added over new weeks.
  if (ARelation.GenreRessource == Professeur && ACours.Parente == CoursFils &&
      !AOptions.Contient(cModificationCollective)) {
    // Weeks removed inside the child's potential weeks require exactly one replacement: with 0 the
    // child would have no teacher, with 2 it would have too many. Added weeks are accepted only
    // alongside such a swap.
    if (!ARetirees.EstVide() && ARetirees <= ACours.DomainePotentiel) {
      if (ANombreRemplacantes != 1) return false;
    } else if (!AAjoutees.EstVide()) {
      return false;
    }
  }
  if (ARetirees.EstVide()) return true;
  // What the course holds over the removed weeks, by genre. The resource leaves its set only if
  // this is its last relation there: a room held twice by the course remains after one occurrence
  // goes.
  TypeEnsemblesRessources restes = Relations().RessourcesDeCoursParGenre(ANumeroCours, ARetirees);
  if (Relations()
          .NumerosDeCoursEtRessourceDansDomaine(ANumeroCours, ARelation.GenreRessource,
                                                ARelation.NumeroRessource, ARetirees)
          .size() <= 1)
    restes[ARelation.GenreRessource].Remove(ARelation.NumeroRessource);
  // Nothing more to prove when a replacement is coming, or when the removed weeks lie outside
  // those in which the course can take place.
  if (ANombreRemplacantes != 0 || AOptions.Contient(cRemplacantGaranti) ||
      ARetirees.EstDisjoint(ACours.DomainePotentiel))
    return true;
  // Resources that CorrigerComposantes will take away as a consequence must not count as
  // remaining. A course holding just a group and that group's parts would be left empty by the
  // group's removal, so the answer is false.
  if (ARelation.GenreRessource == Groupe) {
    if (!AOptions.Contient(cSansGererComposantes))
      if (auto* composantes = TableDeBaseSiPresente<TXiRelationGroupeComposante>(Base()))
        for (const TypeGenreRessourceEtNumero& composante :
             composantes->ListeComposantes(ARelation.NumeroRessource))
          restes[composante.Genre].Remove(composante.Numero);
  } else if (ARelation.GenreRessource == TypeGenreRessource::Classe ||
             ARelation.GenreRessource == PartieDivision) {
    // Removing a class or part may also remove the groups built on it, so no group is relied upon
    // here.
    restes[Groupe].Clear();
  }
  return std::any_of(restes.begin(), restes.end(),
                     [](const TypeEnsembleCardinal& AEnsemble) { return AEnsemble.Count() != 0; });
}

// Looks for overlaps by giving the relation its new weeks, running the analyser, then putting the
// old row back. Without a school base there is no analyser to run and the addition is accepted.
bool TServiceRessourceCoursDirect::AjoutSansSuperposition(
    const TypeDateEffet& ADateEffet, uint32_t ANumeroCours, const TypeCours& ACours,
    uint32_t ARelation, const TypeDomaine& ADomaine, const TypeDomaine& AAjoutees) {
  TBaseXiMrv* base = BaseMrv();
  if (!base) return true;
  // The analyser reads the course's relations: the relation holds its new weeks for the
  // time of the search only.
  const TypeRelationCoursRessource avant = Relations().Donnees(ARelation);
  TypeRelationCoursRessource essai = avant;
  essai.DomaineRelation = ADomaine;
  Relations().Modifier(ARelation, essai);
  TypeObstaclesSuperposition obstacles;
  // Serves twice: as the obstacles handed to the search and as the filter on its result, so any
  // other kind of obstacle that is reported does not block the addition.
  const TypeObstaclesSuperposition arret{rasGenantsCollectifs, rasGenantsSimples, rasGenantsFreres,
                                         rasGenantsSimplesDontHistoriques, rasJourFerie};
  try {
    TAnalyseurSuperposition analyseur(*base, ADateEffet, cAnalyseNormauxZavAnnuel,
                                      cAnnulationsModeNormal);
    // The search covers the added weeks alone, at the course's real place; weeks the resource
    // already held are not questioned again.
    obstacles = analyseur.ChercherGenants(
        ANumeroCours,
        CreerPlaceEtDuree(Cours().PlaceReelle(ACours), ACours.Duree, ACours.Periode, AAjoutees),
        arret);
  } catch (...) {
    // The trial row must be withdrawn on failure too, otherwise the table would keep weeks that
    // were never granted.
    Relations().Modifier(ARelation, avant);
    throw;
  }
  Relations().Modifier(ARelation, avant);
  return (obstacles * arret).Vide();
}

// Carries a father's change to the same resource in its children, and for a class also to the
// parts of that class. Anything but an existing father returns at once, which also ends the
// recursion at the children. The first refusal stops the loop, leaving the children already
// treated as changed.
TypeCodeRefus TServiceRessourceCoursDirect::CorrigerRelationsFils(
    const TypeDateEffet& ADateEffet, const TypeRelationCoursRessource& ARelation,
    const TypeDomaine& ADomaine, const std::vector<uint32_t>& ARemplacantes,
    TypeOptionsModifRessource AOptions, std::vector<uint32_t>& AFilsCorriges) {
  TypeCours cours;
  if (!LireCoursSiExistant(ARelation.NumeroCours, cours) || cours.Parente != CoursPere)
    return CODE_REFUS_OK;
  // The relation numbers are gathered before anything is modified, because treating one relation
  // can delete others and would disturb a direct walk through the table.
  std::vector<uint32_t> collectees;
  auto* composantes = TableDeBaseSiPresente<TXiPartieDeClasse>(Base());
  for (uint32_t fils : Famille(ARelation.NumeroCours)) {
    if (fils == ARelation.NumeroCours) continue;
    for (uint32_t numero : Relations().NumerosDeCoursEtRessource(fils, ARelation.GenreRessource,
                                                                 ARelation.NumeroRessource))
      collectees.push_back(numero);
    if (ARelation.GenreRessource == TypeGenreRessource::Classe && composantes)
      for (uint32_t partie : composantes->NumerosPartiesDeClasse(ARelation.NumeroRessource))
        for (uint32_t numero : Relations().NumerosDeCoursEtRessource(fils, PartieDivision, partie))
          collectees.push_back(numero);
  }
  TypeOptionsModifRessource options = AOptions;
  // Keeps a child from withdrawing the resource from its father, whose own relation is handled by
  // the call in progress.
  options.Inclure(cSansAjouterAuPere);
  for (uint32_t numero : collectees) {
    // An earlier turn may have deleted this one, for instance a part removed together with its
    // group.
    if (!Relations().ArticleExiste(numero)) continue;
    const TypeRelationCoursRessource collectee = Relations().Donnees(numero);
    if (collectee.DomaineRelation.EstDisjoint(ARelation.DomaineRelation)) continue;
    // Children reached only through a part of the class are corrected but not reported in the
    // list.
    if (collectee.GenreRessource == ARelation.GenreRessource)
      AFilsCorriges.push_back(collectee.NumeroCours);
    TypeSuiteModificationRelation suite;
    const TypeCodeRefus code =
        ModifierDomaineRelation(ADateEffet, numero, ADomaine, ARemplacantes, options, suite);
    if (code != CODE_REFUS_OK) return code;
  }
  return CODE_REFUS_OK;
}

// Keeps groups and their components consistent within one course. A group imposes its weeks on its
// components; a class or part acts on the groups that contain it. Without the component table
// there is nothing to align and the answer is true.
bool TServiceRessourceCoursDirect::CorrigerComposantes(
    uint32_t ANumeroCours, const TypeRelationCoursRessource& ARelation) {
  auto* composantes = TableDeBaseSiPresente<TXiRelationGroupeComposante>(Base());
  if (!composantes) return true;
  if (ARelation.GenreRessource == Groupe) {
    for (const TypeGenreRessourceEtNumero& composante :
         composantes->ListeComposantes(ARelation.NumeroRessource)) {
      const uint32_t numero =
          Relations().RelationDeCoursEtRessource(ANumeroCours, composante.Genre, composante.Numero);
      if (numero == 0) {
        // A group cannot stay in a course that lacks one of its components. When the group itself
        // is being removed, a missing component is simply skipped.
        if (!ARelation.DomaineRelation.EstVide()) return false;
        continue;
      }
      if (ARelation.DomaineRelation.EstVide()) {
        DoSupprimerRelationCoursRessource(numero);
      } else {
        TypeRelationCoursRessource liee = Relations().Donnees(numero);
        liee.DomaineRelation = ARelation.DomaineRelation;
        DoModifierRelationCoursRessource(numero, liee);
      }
    }
    return true;
  }
  if (ARelation.GenreRessource != TypeGenreRessource::Classe &&
      ARelation.GenreRessource != PartieDivision)
    return true;
  try {
    for (uint32_t groupe :
         composantes->GroupesDeComposante(ARelation.GenreRessource, ARelation.NumeroRessource)) {
      const uint32_t numero = Relations().RelationDeCoursEtRessource(ANumeroCours, Groupe, groupe);
      if (numero == 0) continue;
      // A group with this single component can follow its weeks. One with several cannot be
      // present for part of its components, so it leaves the course, as it does when the class or
      // part is removed.
      if (!ARelation.DomaineRelation.EstVide() && composantes->NombreComposantes(groupe) < 2) {
        TypeRelationCoursRessource liee = Relations().Donnees(numero);
        liee.DomaineRelation = ARelation.DomaineRelation;
        DoModifierRelationCoursRessource(numero, liee);
      } else {
        DoSupprimerRelationCoursRessource(numero);
      }
    }
  } catch (const EExceptionSerialisable&) {
    // A service exception becomes a plain failure, which the caller turns into a component
    // refusal.
    return false;
  }
  return true;
}

// Deals with the precisions attached to a departing teacher, which are carried by the father's
// relation even when a child is being changed. With replacements they are kept and handed to the
// caller; without any they are deleted across the father's relations.
void TServiceRessourceCoursDirect::TraiterPrecisionsProf(
    const TypeCours& ACours, const TypeRelationCoursRessource& ARelation, bool AAvecRemplacantes,
    TypeSuiteModificationRelation& ASuite) {
  auto* precisions = TableDeBaseSiPresente<TXiSaisiePrecision>(Base());
  if (!precisions) return;
  const uint32_t porteuse =
      ACours.Parente == CoursPere
          ? Relations().RelationDeCoursEtRessource(ARelation.NumeroCours, Professeur,
                                                   ARelation.NumeroRessource)
          : Relations().RelationDeCoursEtRessource(ACours.NumeroCoursPere, Professeur,
                                                   ARelation.NumeroRessource);
  if (porteuse == 0) return;
  const uint32_t pere =
      ACours.Parente == CoursPere ? ARelation.NumeroCours : ACours.NumeroCoursPere;
  for (uint32_t numero : precisions->PrecisionsDeRelation(porteuse)) {
    // The deletions below may already have removed a later number of this same list.
    if (!precisions->ArticleExiste(numero)) continue;
    const TypeSaisiePrecision precision = precisions->Donnees(numero);
    if (AAvecRemplacantes) {
      // ASuite holds a single precision: if the relation has several, the last one read is the one
      // passed on.
      ASuite.AvecPrecision = true;
      ASuite.Precision = precision;
      continue;
    }
    // A precision is shared by group index: the rows with the same index on the father's other
    // relations go too, not just the teacher's.
    for (uint32_t relation : Relations().NumerosDeCours(pere))
      if (const uint32_t meme =
              precisions->PrecisionDeRelationEtGroupe(relation, precision.IndiceGroupePrecision))
        precisions->Supprimer(meme);
  }
}

// Runs as a change without replacements, so withdrawing one of two co-teachers from a normal
// course is refused. The follow-up data is dropped and a success gives an empty refusal set.
TypeRefus TServiceRessourceCoursDirect::SetDomaineRelationCoursRessource(
    const TypeDateEffet& ADateEffet, uint32_t ARelation, const TypeDomaineHebdomadaire& ADomaine,
    TypeGenreRessource, const std::vector<uint32_t>&, TypeOptionsModifRessource AOptions) {
  TypeSuiteModificationRelation suite;
  const TypeCodeRefus code = ModifierDomaineRelation(
      ADateEffet, ARelation, DomaineDeHebdomadaire(ADomaine), {}, AOptions, suite);
  return code == CODE_REFUS_OK ? TypeRefus() : TypeRefus{code};
}

TypeRefusMultiple TServiceRessourceCoursDirect::ModifierRessources(
    const TypeDateEffet& ADateEffet, const std::vector<uint32_t>& AListeCours,
    TypeGenreRessource AGenreRessources, const std::vector<uint32_t>& ARessourcesRemplacees,
    const std::vector<uint32_t>& ARessourcesRemplacantes, const TypeDomaineHebdomadaire& ADomaine,
    TypeOptionsModifRessource AOptions) {
  return ModifierRessourcesInterne(ADateEffet, AListeCours, AGenreRessources, ARessourcesRemplacees,
                                   ARessourcesRemplacantes, DomaineDeHebdomadaire(ADomaine),
                                   AOptions);
}

// Common path for the public call and for the main teachers, working on an already converted
// domain. Two empty resource lists mean no work and no refusal.
TypeRefusMultiple TServiceRessourceCoursDirect::ModifierRessourcesInterne(
    const TypeDateEffet& ADateEffet, const std::vector<uint32_t>& AListeCours,
    TypeGenreRessource AGenreRessources, const std::vector<uint32_t>& ARessourcesRemplacees,
    const std::vector<uint32_t>& ARessourcesRemplacantes, const TypeDomaine& ADomaine,
    TypeOptionsModifRessource AOptions) {
  if (ARessourcesRemplacees.empty() && ARessourcesRemplacantes.empty()) return {};
  TAuxServiceRessourceCoursDirect travail(*this, AOptions, ADomaine, ARessourcesRemplacantes,
                                          ARessourcesRemplacees, AGenreRessources, AListeCours,
                                          ADateEffet);
  return travail.Executer();
}

// Writes only the details named in APrecisions, leaving the relation's other fields as they were,
// though the numbers received are checked before the row is read.
void TServiceRessourceCoursDirect::ModifierPrecisionDeRelation(
    uint32_t ANumeroRelationCoursRessource, TypePrecisionsRelation APrecisions,
    uint32_t ANumeroMatiere, uint32_t ANumeroAlternance, uint32_t ANumeroPonderation,
    const std::string& ANomGroupe) {
  Relations().VerifierArticleExiste(ANumeroRelationCoursRessource, false);
  TableDeBase<TXiMatiere>(Base()).VerifierArticleExiste(ANumeroMatiere,
                                                        !APrecisions.Contient(cccMatiereRelation));
  TableDeBase<TXiAlternance>(Base()).VerifierArticleExiste(ANumeroAlternance, true);
  TableDeBase<TXiPonderation>(Base()).VerifierArticleExiste(ANumeroPonderation, true);
  TypeRelationCoursRessource relation = Relations().Donnees(ANumeroRelationCoursRessource);
  if (APrecisions.Contient(cccAlternanceRelation)) {
    relation.NumeroAlternance = ANumeroAlternance;
    // Zero does not clear the alternation: it asks for the one computed from the course. If the
    // query object is unavailable, 0 is stored.
    if (ANumeroAlternance == 0) {
      TypeCours cours;
      LireCours(relation.NumeroCours, cours);
      TBaseXiMrv* base = BaseMrv();
      if (auto* alternances = base ? base->Requetes<TRequetesAlternance>() : nullptr)
        relation.NumeroAlternance = alternances->AlternanceDeCours(cours);
    }
  }
  if (APrecisions.Contient(cccMatiereRelation)) relation.NumeroMatiere = ANumeroMatiere;
  if (APrecisions.Contient(cccPonderationRelation)) relation.NumeroPonderation = ANumeroPonderation;
  if (APrecisions.Contient(cccNomGroupeRelation)) relation.NomGroupe = ANomGroupe;
  DoModifierRelationCoursRessource(ANumeroRelationCoursRessource, relation);
}

void TServiceRessourceCoursDirect::ModifierMatiereProfDansCours(uint32_t ACours, uint32_t AProf,
                                                                uint32_t AMatiere) {
  Cours().VerifierArticleExiste(ACours, false);
  TableDeBase<TXiProfesseur>(Base()).VerifierArticleExiste(AProf, false);
  TableDeBase<TXiMatiere>(Base()).VerifierArticleExiste(AMatiere, false);
  const uint32_t numero = Relations().RelationDeCoursEtRessource(ACours, Professeur, AProf);
  if (numero == 0) throw EOperationNonApplicable("Ce prof n'est pas dans le cours spécifié");
  TypeRelationCoursRessource relation = Relations().Donnees(numero);
  // An unchanged subject causes no write.
  if (relation.NumeroMatiere == AMatiere) return;
  relation.NumeroMatiere = AMatiere;
  DoModifierRelationCoursRessource(numero, relation);
}

// Applies a set of room choices as a whole. Numbers are checked while the map is built, before the
// transaction opens, so a bad one fails with nothing to undo. If a relation appears twice, its
// last entry wins.
void TServiceRessourceCoursDirect::AppliquerSubstitutionRessources(
    const TypeDateEffet& ADateEffet, const TSubstitutionRessources& ASubst) {
  auto& salles = TableDeBase<TXiSalle>(Base());
  TSubstitutionParRelation substitution;
  for (const TypeSubstitutionRessource& entree : ASubst) {
    Relations().VerifierArticleExiste(entree.NumeroRelation, false);
    for (uint32_t salle : entree.Salles) salles.VerifierArticleExiste(salle, true);
    substitution.Vecteurs[entree.NumeroRelation] = entree.Salles;
  }
  TApplicateurSubstitutionRessource applicateur(*this, substitution, ADateEffet);
  TRef<ITransactionBase> transaction;
  // The handle may stay empty, hence the tests before each use; in that case nothing is committed
  // or rolled back here.
  OuvrirTransaction(false, transaction);
  try {
    // A refusal is turned into an exception so that it takes the same rollback path as any other
    // failure.
    if (!applicateur.AppliquerSubstitution(0))
      throw EEtapeRefusee("Problème application de la substitution ressources");
    if (transaction) transaction->Commit();
  } catch (...) {
    if (transaction) transaction->Rollback();
    throw;
  }
}

TypeRefusMultiple TServiceRessourceCoursDirect::AjouterProfsPrincipaux(
    const TypeDateEffet& ADateEffet, const std::vector<uint32_t>& ANosCours) {
  TypeRefusMultiple refus;
  if (ANosCours.empty()) return refus;
  TPublisherStd& publisher = Base().Publisher();
  publisher.BloquerApi();
  TRef<ITransactionBase> transaction;
  OuvrirTransaction(false, transaction);
  int32_t position = 0;
  try {
    for (uint32_t numero : ANosCours) {
      if (!Cours().ArticleExiste(numero)) continue;
      AjouterProfsPrincipauxDuCours(ADateEffet, numero, position, refus);
      ++position;
    }
    if (transaction) transaction->Commit();
  } catch (const std::exception& e) {
    if (transaction) transaction->Rollback();
    // Everything is undone: the answer names the course where it stopped, not the refusals
    // of changes that no longer stand.
    TTraceSimple::Tracer("RessourceCours",
                         std::string("AjouterProfsPrincipaux interrompu : ") + e.what(), 0);
    refus.clear();
    AjouterRefus(refus, CODE_REFUS_EXCEPTION, position);
  }
  publisher.DebloquerApi();
  return refus;
}

// Adds the main teachers of the course's classes. Candidates are sorted out first and added
// afterwards; a teacher set aside gives a refusal at APosition without stopping the others, so one
// course can collect several refusals.
void TServiceRessourceCoursDirect::AjouterProfsPrincipauxDuCours(const TypeDateEffet& ADateEffet,
                                                                 uint32_t ANumeroCours,
                                                                 int32_t APosition,
                                                                 TypeRefusMultiple& ARefus) {
  TypeCours cours;
  LireCours(ANumeroCours, cours);
  if (EstPereOuFils(cours)) {
    AjouterRefus(ARefus, CODE_REFUS_COURS_NON_SIMPLE, APosition);
    return;
  }
  TBaseXiMrv* base = BaseMrv();
  auto* requetes = base ? base->Requetes<TRequetesCoursDeRessource>() : nullptr;
  const TypeEnsembleCardinal classes =
      requetes ? requetes->ClassesDeCours(ANumeroCours, cours.DomainePotentiel)
               : Relations().RessourcesDeCoursDeGenre(ANumeroCours, TypeGenreRessource::Classe,
                                                      cours.DomainePotentiel);
  if (classes.Count() == 0) {
    AjouterRefus(ARefus, CODE_REFUS_COURS_SANS_CLASSE, APosition);
    return;
  }
  auto* principaux = TableDeBaseSiPresente<TXiRelationClassePP>(Base());
  auto* disponibilites = TableDeBaseSiPresente<TXiDisponibilite>(Base());
  // A set, because a teacher may be main teacher of two classes of the same course and must be
  // added once.
  std::set<uint32_t> aAjouter;
  for (uint32_t classe : classes) {
    const std::vector<uint32_t> profs =
        principaux ? principaux->ProfesseursPrincipauxDeClasse(classe) : std::vector<uint32_t>();
    if (profs.empty()) {
      AjouterRefus(ARefus, CODE_REFUS_CLASSE_SANS_PROF_PRINC, APosition);
      continue;
    }
    for (uint32_t prof : profs) {
      // A main teacher who already teaches this course during its potential weeks is reported, not
      // added a second time.
      if (Relations()
              .CoursDeRessource(Professeur, prof, kStatutsNormaux, cours.DomainePotentiel, {},
                                false)
              .Contains(ANumeroCours)) {
        AjouterRefus(ARefus, CODE_REFUS_SUPERPOSITION_MEME_COURS, APosition);
        continue;
      }
      bool indisponible = false;
      for (uint32_t place = cours.Place; disponibilites && place <= cours.Place + cours.Duree;
           ++place)
        if (disponibilites->EstIndisponibleDur(prof, GA_Professeur, cours.DomainePotentiel,
                                               place)) {
          indisponible = true;
          break;
        }
      if (indisponible) {
        AjouterRefus(ARefus, CODE_REFUS_INDISPONIBLE, APosition);
        continue;
      }
      aAjouter.insert(prof);
    }
  }
  for (uint32_t prof : aAjouter) {
    const TypeRefusMultiple reponse = ModifierRessourcesInterne(
        ADateEffet, {ANumeroCours}, Professeur, {}, {prof}, cours.DomainePotentiel, {});
    for (const TypeItemRefusMultiple& item : reponse) {
      // An overlap is an ordinary answer and the next teacher is still tried. Any other refusal
      // throws, which makes AjouterProfsPrincipaux undo the whole list of courses.
      if (item.CodeRefus != CODE_REFUS_SUPERPOSITION)
        throw EOperationNonApplicable("Impossible d'ajouter le prof principal au cours");
      AjouterRefus(ARefus, CODE_REFUS_SUPERPOSITION, APosition);
    }
  }
}

// Registers the invocable interface and links its argument names to the tables that hold the
// numbers. Tables that may be absent are looked up with the tolerant form, so declaring does not
// require them.
void TServiceRessourceCoursDirect::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRessourceCoursDirect>(false, -1);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, NumerosArticlesServiceRessourceCoursDirect(), RuzBase(),
                          {{"Cours", &Cours()},
                           {"RelationCoursRessource", &Relations()},
                           {"Matiere", TableDeBaseSiPresente<TXiMatiere>(Base())},
                           {"Alternance", TableDeBaseSiPresente<TXiAlternance>(Base())},
                           {"Ponderation", TableDeBaseSiPresente<TXiPonderation>(Base())},
                           {"Professeur", TableDeBaseSiPresente<TXiProfesseur>(Base())},
                           {"Groupe", TableDeBaseSiPresente<TXiGroupe>(Base())}});
  if (TBaseXiMrv* base = BaseMrv()) {
    std::vector<const TXiClientServeur_*> tables;
    // Relies on the genres from Professeur to Salle having consecutive values; the tables are
    // stored in that order, starting with the one for Professeur.
    for (int64_t genre = Professeur; genre <= Salle; ++genre)
      tables.push_back(base->TableDeGenreRessource(genre));
    DeclarerNumerosArticlesSelonGenre(description, NumerosArticlesServiceRessourceCoursDirect(),
                                      RuzBase(), "TypeGenreRessource", tables);
  }
}

}  // namespace calvane
