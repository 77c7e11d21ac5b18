/*
 * Decides whether a course can enter or leave GAEV mode, and makes the change on the partitions it
 * involves. Two walks start from the parts of the course and spread through sister parts, groups
 * and other courses, gathering refusal causes, partitions, courses met and substitutes in one
 * TParcours. The test methods report what a walk found; ModifierGAEVDuCours repeats the walk
 * inside a transaction and then switches the partitions and the links between parts. A separate
 * check tells whether a resource fits the mode of a course that would receive it.
 */
#include "services/structure/ImplServiceMrv_GestionGAEV.h"

#include <algorithm>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/cours/Requetes_GAEV.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/InfoNaissance.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/ressources/CollectionsGenreRessource.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/AuxServiceMrv_GestionGroupe.h"
#include "services/structure/ServiceMrv_GestionParties.h"
#include "services/structure/ServiceMrv_Partition.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {

namespace {

// These four statuses select the substitute variant of a refusal cause in VerifierCours, which the
// caller may choose to tolerate; any other status gets the normal variant.
bool EstCoursSubstitut(TypeStatutCours AStatut) {
  return AStatut == EnseignementRemplacement || AStatut == EnseignementAnnule ||
         AStatut == EnseignementPermanence || AStatut == EnseignementHistorique;
}

// A part generated in one of these ways makes VerifierPartie refuse the switch.
bool EstPartieFixe(TypeGenreGenerationAutomatiquePartie AGeneration) {
  return AGeneration == GAPDedoublement || AGeneration == GAPUnTiersDeuxTiers ||
         AGeneration == GAPFillesGarcons || AGeneration == GAPDedoublementManuel;
}

// The courses that have the part in some week, each once, ascending.
std::vector<uint32_t> CoursDePartie(TBaseXi& ABase, uint32_t APartie) {
  auto& cours = TableDeBase<TXiCours>(ABase);
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  // The set merges several relations of one course with the part, and sorts them: relations to
  // courses 7, 3 and 7 give 3, 7.
  std::set<uint32_t> numeros;
  // Relations whose course row is gone are skipped, so callers may read the row of each number
  // returned without testing it again.
  for (const uint32_t relation : relations.NumerosDeRessource(PartieDivision, APartie))
    if (cours.ArticleExiste(relations.Donnees(relation).NumeroCours))
      numeros.insert(relations.Donnees(relation).NumeroCours);
  return {numeros.begin(), numeros.end()};
}

// A part linked to the course by several relations appears once; the weeks of the relations are
// ignored.
std::set<uint32_t> PartiesDuCours(TBaseXi& ABase, uint32_t ACours) {
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  std::set<uint32_t> parties;
  for (const uint32_t relation : relations.NumerosDeCoursEtGenre(ACours, PartieDivision))
    parties.insert(relations.Donnees(relation).NumeroRessource);
  return parties;
}

// The courses a father course stands for: its children; any other course stands for itself.
std::vector<uint32_t> CoursExamines(TBaseXi& ABase, uint32_t ACours) {
  auto& cours = TableDeBase<TXiCours>(ABase);
  // A father without children gives an empty list, so nothing is examined. A number with no row
  // comes back as it is, and the callers must cope with it.
  if (cours.ArticleExiste(ACours) && cours.Donnees(ACours).Parente == CoursPere)
    return cours.NumerosCoursFils(ACours);
  return {ACours};
}

// The parts of the part's class outside its partition.
std::vector<uint32_t> PartiesHorsPartition(TXiPartieDeClasse& AParties, uint32_t APartie) {
  std::vector<uint32_t> hors;
  const uint32_t partition = AParties.NumeroPartition(APartie);
  // The class is searched and the part's own partition left out, so neither the part nor its
  // sisters are returned. The result is empty when the class has a single partition.
  for (const uint32_t autre : AParties.NumerosPartiesDeClasse(AParties.NumeroClasse(APartie)))
    if (AParties.NumeroPartition(autre) != partition) hors.push_back(autre);
  return hors;
}

}  // namespace

// Returns the refusal causes of one course as bits, 0 for a missing row. The course's parts are
// added to AParties only when its causes do not refuse the switch, so a caller never walks on
// through a refused course. With AArret the first blocking cause ends the check.
TypeCausesRefusGAEV TServiceGestionGAEV::VerifierCours(uint32_t ACours, bool AAutoriser,
                                                       bool AArret,
                                                       std::set<uint32_t>& AParties) const {
  auto& cours = TableDeBase<TXiCours>(Base());
  if (!cours.ArticleExiste(ACours)) return 0;
  const TypeCours& ligne = cours.Donnees(ACours);
  // A father is refused here because its children are to be examined in its place; CoursExamines
  // makes that replacement for the starting course.
  if (ligne.Parente == CoursPere) return BitGAEV(CRGAEV_Autre);
  const bool substitut = EstCoursSubstitut(ligne.StatutCours);
  TypeCausesRefusGAEV causes = 0;
  // With the first refusal asked, a normal course's cause answers at once, a substitute's only
  // when substitutes may not go.
  const auto repondre = [&](TypeCauseRefusGAEV ANormal, TypeCauseRefusGAEV ASubstitut) {
    // The bit is recorded before the decision to stop, so a tolerated substitute cause still
    // reaches the caller.
    causes |= BitGAEV(substitut ? ASubstitut : ANormal);
    return AArret && (!substitut || !AAutoriser);
  };
  auto& relations = TableDeBase<TXiRelationCoursRessource>(Base());
  // One link to a whole class is enough, whatever its weeks.
  if (!relations.NumerosDeCoursEtGenre(ACours, TypeGenreRessource::Classe).empty() &&
      repondre(CRGAEV_CoursMixte, CRGAEV_CoursSubstitutMixte))
    return causes;
  auto& parties = TableDeBase<TXiPartieDeClasse>(Base());
  std::vector<uint32_t> liens = relations.NumerosDeCoursEtGenre(ACours, PartieDivision);
  std::sort(liens.begin(), liens.end(), [&](uint32_t AGauche, uint32_t ADroite) {
    return relations.Donnees(AGauche).NumeroRessource < relations.Donnees(ADroite).NumeroRessource;
  });
  for (const uint32_t lien : liens) {
    const TypeRelationCoursRessource& partie = relations.Donnees(lien);
    bool multiple = false;
    for (const uint32_t autre : liens) {
      const TypeRelationCoursRessource& voisine = relations.Donnees(autre);
      // Two different parts of one class clash only if their weeks overlap. Parts held in weeks 1
      // to 10 and 11 to 20 pass; with weeks 1 to 10 and 10 to 20 they share week 10 and the course
      // is refused.
      multiple = multiple || (voisine.NumeroRessource != partie.NumeroRessource &&
                              !voisine.DomaineRelation.EstDisjoint(partie.DomaineRelation) &&
                              parties.NumeroClasse(voisine.NumeroRessource) ==
                                  parties.NumeroClasse(partie.NumeroRessource));
    }
    if (!multiple) continue;
    if (repondre(CRGAEV_CoursPartiesMultiples, CRGAEV_CoursSubstitutPartiesMultiples))
      return causes;
    // One clashing pair settles the cause. Leaving the loop instead of the method lets a tolerated
    // substitute still hand over its parts below.
    break;
  }
  if (!Refuse(causes, AAutoriser)) {
    const std::set<uint32_t> rendues = PartiesDuCours(Base(), ACours);
    AParties.insert(rendues.begin(), rendues.end());
  }
  return causes;
}

// Checks one part and everything that hangs on it, adding causes, courses and substitutes to
// AParcours and the parts to visit next to ASuivantes. With AArret it returns after the first
// check that refuses; otherwise it runs all the checks, so the caller gets more than one cause.
void TServiceGestionGAEV::VerifierPartie(uint32_t APartie, const TypeDateEffet& ADateEffet,
                                         bool AAutoriser, bool AArret,
                                         const std::set<uint32_t>& AParcourues,
                                         TParcours& AParcours, std::set<uint32_t>& ASuivantes) {
  auto& parties = TableDeBase<TXiPartieDeClasse>(Base());
  if (!parties.ArticleExiste(APartie)) return;
  const TypePartieDeClasse partie = parties.Donnees(APartie);
  const std::vector<uint32_t> soeurs = parties.PartiesSoeurs(APartie);
  auto& partitions = TableDeBase<TXiPartition>(Base());
  // A part already in GAEV mode needs no check, but its sisters are still passed on.
  if (partitions.EstGaev(partie.NumeroPartition)) {
    ASuivantes.insert(soeurs.begin(), soeurs.end());
    return;
  }
  TypeCausesRefusGAEV& causes = AParcours.Causes;
  // Causes are read through a reference, so each call judges what has been gathered so far,
  // including from parts visited earlier.
  const auto arreter = [&] { return AArret && Refuse(causes, AAutoriser); };

  if (EstPartieFixe(partie.GenerationAutomatique)) causes |= BitGAEV(CRGAEV_PartieFixe);
  if (arreter()) return;
  auto& composantes = TableDeBase<TXiRelationGroupeComposante>(Base());
  const std::vector<uint32_t> groupes = composantes.GroupesDeComposante(PartieDivision, APartie);
  // A group that also contains a whole class cannot follow the part into GAEV mode; one such group
  // is enough.
  for (const uint32_t groupe : groupes)
    if (!composantes.ClassesComposantesDeGroupe(groupe).empty()) {
      causes |= BitGAEV(CRGAEV_GroupeMixte);
      break;
    }
  if (arreter()) return;
  for (const uint32_t groupe : groupes) {
    const std::vector<uint32_t> membres = composantes.PartiesDeGroupe(groupe);
    // Looks for another part of the same class in the group. If part 4 of class 2 shares a group
    // with part 9 of class 2, the switch is refused; with part 9 in class 3 the group's members
    // join the walk instead.
    const bool multiple = std::any_of(membres.begin(), membres.end(), [&](uint32_t AMembre) {
      return AMembre != APartie && parties.NumeroClasse(AMembre) == partie.NumeroClasse;
    });
    if (multiple) {
      causes |= BitGAEV(CRGAEV_GroupePartiesMultiples);
      break;
    }
    ASuivantes.insert(membres.begin(), membres.end());
  }
  if (arreter()) return;
  auto& cours = TableDeBase<TXiCours>(Base());
  for (const uint32_t numero : CoursDePartie(Base(), APartie)) {
    // The course is noted before it is checked, so a refused one is still among the courses met. A
    // child brings its father too, which lets CoursConcernes report the father in place of the
    // children.
    AParcours.CoursRencontres.insert(numero);
    if (cours.Donnees(numero).Parente == CoursFils)
      AParcours.CoursRencontres.insert(cours.Donnees(numero).NumeroCoursPere);
    std::set<uint32_t> rendues;
    const TypeCausesRefusGAEV trouvees = VerifierCours(numero, AAutoriser, AArret, rendues);
    causes |= trouvees;
    // These are the courses whose substitutes ModifierGAEVDuCours clears before it switches the
    // partitions.
    if (trouvees &
        (BitGAEV(CRGAEV_CoursSubstitutMixte) | BitGAEV(CRGAEV_CoursSubstitutPartiesMultiples)))
      AParcours.Substituts.insert(numero);
    ASuivantes.insert(rendues.begin(), rendues.end());
    if (arreter()) return;
  }
  auto& membres = TableDeBase<TXiRelationRessourceEleve>(Base());
  const TDateTime debut = ADateEffet.DebutDateEffet;
  // An end date of 0 means no end: it becomes DateInfinie, otherwise the period would close before
  // it starts.
  const TDateTime fin = ADateEffet.FinDateEffet != 0 ? ADateEffet.FinDateEffet : DateInfinie;
  const TypeEnsembleCardinal eleves =
      membres.ElevesDeRessource(APartie, PartieDivision, debut, fin);
  for (const uint32_t soeur : soeurs) {
    // A sister already visited was compared with this part during its own visit; the comparison is
    // symmetrical, so it is not repeated.
    if (AParcourues.contains(soeur)) continue;
    // A pupil found in both sister parts during the period prevents the switch, which removes the
    // link between sisters.
    if (eleves.Intersects(membres.ElevesDeRessource(soeur, PartieDivision, debut, fin))) {
      causes |= BitGAEV(CRGAEV_LiensEleves);
      break;
    }
  }
  if (arreter()) return;
  const TRef<IServiceIntegriteGestionParties> liens =
      ServiceDe<IServiceIntegriteGestionParties>(*this);
  auto& rangs = TableDeBase<TXiRelationPartiesDeClasse>(Base());
  for (const uint32_t autre : PartiesHorsPartition(parties, APartie)) {
    // Parts already linked need no test. The others must be linkable, because the switch links
    // each part to those of its class outside its partition.
    if (rangs.LienDeParties(APartie, autre) != 0) continue;
    const TypeRefusLienParties refus = liens->TesterLienToutesErreurs(APartie, autre);
    // One answer may carry several refusal bits, so these tests are not exclusive and can add
    // several causes.
    if (refus & kRefusLienGroupeCommun) causes |= BitGAEV(CRGAEV_GroupePartiesMultiples);
    if (refus & kRefusLienCoursNormauxCommuns) causes |= BitGAEV(CRGAEV_CoursPartiesMultiples);
    if (refus & kRefusLienCoursNormauxSimultanes) causes |= BitGAEV(CRGAEV_LiensCours);
    if (refus & kRefusLienSubstituts) causes |= BitGAEV(CRGAEV_LiensSubstitutsGenants);
    if (refus & 0xFF8B) causes |= BitGAEV(CRGAEV_Autre);
    // The loop goes on when the refusal is due to substitutes alone and they may go; any other
    // refusal ends it, even without AArret, so later pairs are not examined.
    if (refus != 0 && (!AAutoriser || (refus & ~kRefusLienSubstituts) != 0)) break;
  }
  if (arreter()) return;
  // Sisters are passed on last, as the whole partition switches together.
  ASuivantes.insert(soeurs.begin(), soeurs.end());
}

// Walks the parts in waves: each wave checks its parts and gathers the next one from those not yet
// visited. AParties is a copy because it serves as the current wave. Each part is visited at most
// once, so loops between groups, courses and sisters end.
void TServiceGestionGAEV::Propager(std::set<uint32_t> AParties, const TypeDateEffet& ADateEffet,
                                   bool AAutoriser, bool AArret, TParcours& AParcours) {
  auto& parties = TableDeBase<TXiPartieDeClasse>(Base());
  std::set<uint32_t> parcourues;
  while (!AParties.empty()) {
    std::set<uint32_t> suivantes;
    for (const uint32_t partie : AParties) {
      if (parcourues.contains(partie)) continue;
      VerifierPartie(partie, ADateEffet, AAutoriser, AArret, parcourues, AParcours, suivantes);
      // The partition is kept even when the part is refused or already in GAEV mode;
      // ModifierGAEVDuCours compares this set with the caller's list.
      if (parties.ArticleExiste(partie))
        AParcours.Partitions.insert(parties.NumeroPartition(partie));
      parcourues.insert(partie);
      if (AArret && Refuse(AParcours.Causes, AAutoriser)) return;
    }
    // Without AArret the current wave is completed so that its causes add up, but no further wave
    // starts after a refusal. The partitions and courses gathered are then partial.
    if (Refuse(AParcours.Causes, AAutoriser)) return;
    AParties.clear();
    for (const uint32_t suivante : suivantes)
      if (!parcourues.contains(suivante)) AParties.insert(suivante);
  }
}

// Examines the course, or the children of a father, then spreads from the parts they gave. Each
// child is examined even after a refusal, and the causes add up.
TServiceGestionGAEV::TParcours TServiceGestionGAEV::VerifierGAEVDuCours(
    uint32_t ACours, const TypeDateEffet& ADateEffet, bool AAutoriser, bool AArret) {
  TParcours parcours;
  std::set<uint32_t> parties;
  for (const uint32_t examine : CoursExamines(Base(), ACours)) {
    const TypeCausesRefusGAEV causes = VerifierCours(examine, AAutoriser, AArret, parties);
    parcours.Causes |= causes;
    if (causes &
        (BitGAEV(CRGAEV_CoursSubstitutMixte) | BitGAEV(CRGAEV_CoursSubstitutPartiesMultiples)))
      parcours.Substituts.insert(examine);
  }
  // When the first refusal was asked for and one exists, the wider walk could add nothing to the
  // answer and is skipped.
  if (!(AArret && Refuse(parcours.Causes, AAutoriser)))
    Propager(parties, ADateEffet, AAutoriser, AArret, parcours);
  return parcours;
}

// The way out of GAEV mode meets no refusal: the walk only gathers partitions and courses, and
// Causes stays at its initial value.
TServiceGestionGAEV::TParcours TServiceGestionGAEV::VerifierNonGAEVDuCours(uint32_t ACours) const {
  TParcours parcours;
  auto& parties = TableDeBase<TXiPartieDeClasse>(Base());
  auto& partitions = TableDeBase<TXiPartition>(Base());
  auto& composantes = TableDeBase<TXiRelationGroupeComposante>(Base());
  auto& cours = TableDeBase<TXiCours>(Base());
  std::set<uint32_t> aFaire, parcourues;
  for (const uint32_t examine : CoursExamines(Base(), ACours)) {
    const std::set<uint32_t> siennes = PartiesDuCours(Base(), examine);
    aFaire.insert(siennes.begin(), siennes.end());
  }
  while (!aFaire.empty()) {
    const uint32_t partie = *aFaire.begin();
    aFaire.erase(aFaire.begin());
    // The insertion both tests and marks the part, so one with no row is also marked and will not
    // come back.
    if (!parcourues.insert(partie).second || !parties.ArticleExiste(partie)) continue;
    parcours.Partitions.insert(parties.NumeroPartition(partie));
    // A partition outside GAEV mode is recorded, but the walk does not go beyond it.
    if (!partitions.EstGaev(parties.NumeroPartition(partie))) continue;
    std::set<uint32_t> suivantes;
    for (const uint32_t groupe : composantes.GroupesDeComposante(PartieDivision, partie))
      for (const uint32_t membre : composantes.PartiesDeGroupe(groupe)) suivantes.insert(membre);
    for (const uint32_t numero : CoursDePartie(Base(), partie)) {
      parcours.CoursRencontres.insert(numero);
      if (cours.Donnees(numero).Parente == CoursFils)
        parcours.CoursRencontres.insert(cours.Donnees(numero).NumeroCoursPere);
      const std::set<uint32_t> siennes = PartiesDuCours(Base(), numero);
      suivantes.insert(siennes.begin(), siennes.end());
    }
    for (const uint32_t soeur : parties.PartiesSoeurs(partie)) suivantes.insert(soeur);
    for (const uint32_t suivante : suivantes)
      if (!parcourues.contains(suivante)) aFaire.insert(suivante);
  }
  return parcours;
}

// Reduces the courses met to those to announce besides the tested ones. A father replaces its
// children: with 5 tested and 5, 10, 11 and 12 met, 10 being the father of 11 and 12, the result
// is 10 if its status is normal. The children of a tested father are dropped with it.
std::vector<uint32_t> TServiceGestionGAEV::CoursConcernes(
    const std::set<uint32_t>& ACoursRencontres, const std::vector<uint32_t>& ATestes) const {
  auto& cours = TableDeBase<TXiCours>(Base());
  std::set<uint32_t> retires(ATestes.begin(), ATestes.end());
  std::set<uint32_t> peres;
  for (const uint32_t numero : ATestes)
    if (cours.ArticleExiste(numero) && cours.Donnees(numero).Parente == CoursPere)
      peres.insert(numero);
  for (const uint32_t numero : ACoursRencontres)
    if (cours.ArticleExiste(numero) && cours.Donnees(numero).Parente == CoursPere &&
        !retires.contains(numero))
      peres.insert(numero);
  for (const uint32_t pere : peres)
    for (const uint32_t fils : cours.NumerosCoursFils(pere)) retires.insert(fils);
  std::vector<uint32_t> concernes;
  // Only courses of normal status are announced; substitutes met on the way are left out.
  for (const uint32_t numero : ACoursRencontres)
    if (cours.ArticleExiste(numero) && cours.Donnees(numero).StatutCours == EnseignementNormal &&
        !retires.contains(numero))
      concernes.push_back(numero);
  return concernes;
}

void TServiceGestionGAEV::ModifierGAEVDuCours(uint32_t ANumeroCours,
                                              const TypeDateEffet& ADateEffet, bool AGAEV,
                                              bool AAutoriserSuppressionSubstituts,
                                              bool APropagerPartitions,
                                              const std::vector<uint32_t>& ATableauPartitions) {
  // A missing course is caught before the transaction opens.
  TableDeBase<TXiCours>(Base()).VerifierArticleExiste(ANumeroCours, false);
  EnTransaction([&]() -> TRef<IResultat> {
    // The walk is done again inside the transaction, so the decision rests on the rows about to
    // change rather than on an earlier test.
    const TParcours parcours =
        AGAEV ? VerifierGAEVDuCours(ANumeroCours, ADateEffet, AAutoriserSuppressionSubstituts, true)
              : VerifierNonGAEVDuCours(ANumeroCours);
    if (const std::string noms =
            NomsCausesRefusGAEV(parcours.Causes, AAutoriserSuppressionSubstituts);
        AGAEV && !noms.empty())
      throw EOperationNonApplicable(noms);
    // Without propagation the caller must name exactly the partitions found. Order and duplicates
    // do not count: 5, 3, 5 matches partitions 3 and 5, while 3 alone or 3, 5, 8 is refused.
    if (!APropagerPartitions && std::set<uint32_t>(ATableauPartitions.begin(),
                                                   ATableauPartitions.end()) != parcours.Partitions)
      throw EOperationNonApplicable(
          "Modifications des partitions non passées en paramètres interdite");
    auto& parties = TableDeBase<TXiPartieDeClasse>(Base());
    auto& partitions = TableDeBase<TXiPartition>(Base());
    const TRef<IServicePartition> servicePartitions = ServiceDe<IServicePartition>(*this);
    const TRef<IServiceGestionParties> liens = ServiceDe<IServiceGestionParties>(*this);
    if (!AGAEV) {
      for (const uint32_t partition : parcours.Partitions) {
        // The partition switches before its links are handled, because the test below reads the
        // current mode. If GAEV partitions 1 and 2 of a class both leave, 2 is still in GAEV mode
        // when 1 is treated and is skipped; when 2 is treated, 1 is already out and the pair is
        // handled.
        servicePartitions->ModifierGAEV(partition, false);
        for (const uint32_t partie : parties.NumerosPartiesDePartition(partition))
          for (const uint32_t autre : PartiesHorsPartition(parties, partie))
            if (!partitions.EstGaev(parties.NumeroPartition(autre)))
              liens->RendreObligatoireOuPasLeLienEntreLesParties(partie, autre, false);
      }
      return {};
    }
    // The make-room lock is held while the partitions switch, released whatever happens.
    const TRef<IServiceSubstitut> substituts = ServiceDe<IServiceSubstitut>(*this);
    substituts->VerrouillerMajAnnulationsPourFairePlace();
    try {
      // Thrown inside the try block so that the lock is released on this path too.
      if (!parcours.Substituts.empty() && !AAutoriserSuppressionSubstituts)
        throw EResultat(TRef<IResultat>(calvane::Creer<TResultatBaseModificationImpossible>()));
      // Substitutes are cleared over the full domain before any partition switches, so that they
      // no longer stand in the way of the links made next.
      for (const uint32_t substitut : parcours.Substituts)
        substituts->EnleverDomaineSubstitutMemeVerrouille(substitut, TypeDomaine::Plein(), 0);
      for (const uint32_t partition : parcours.Partitions) {
        servicePartitions->ModifierGAEV(partition, true);
        // With parts A and B in the partition and C elsewhere in the class, A and B are each
        // linked to C, then A and B are unlinked from each other. A part with nothing outside its
        // partition skips the first step.
        for (const uint32_t partie : parties.NumerosPartiesDePartition(partition)) {
          if (const std::vector<uint32_t> hors = PartiesHorsPartition(parties, partie);
              !hors.empty())
            liens->LierLaPartieAuxParties(partie, hors, true, AAutoriserSuppressionSubstituts,
                                          OOT_AnnulerSiErreur);
          for (const uint32_t soeur : parties.PartiesSoeurs(partie))
            liens->DelierLesParties(partie, soeur);
        }
      }
    } catch (...) {
      // The error goes on to the transaction after the lock is released; the normal path releases
      // it once below.
      substituts->DeverrouillerMajAnnulationsPourFairePlace();
      throw;
    }
    substituts->DeverrouillerMajAnnulationsPourFairePlace();
    return {};
  });
}

TypeCausesRefusGAEV TServiceGestionGAEV::TesterPassageGAEVDuCours(
    const TypeDateEffet& ADateEffet, uint32_t ACours, std::vector<uint32_t>& ACoursConcernes) {
  // Substitutes are taken as allowed and the walk does not stop at the first cause, so the answer
  // lists both the blocking causes and those that allowing the deletion of substitutes would lift.
  const TParcours parcours = VerifierGAEVDuCours(ACours, ADateEffet, true, false);
  ACoursConcernes = CoursConcernes(parcours.CoursRencontres, {ACours});
  return parcours.Causes;
}

TypeCausesRefusGAEV TServiceGestionGAEV::TesterPassageGAEVDesCours(
    const TypeDateEffet& ADateEffet, const std::vector<uint32_t>& ACours,
    std::vector<uint32_t>& ACoursConcernes, std::vector<uint32_t>& ACoursAvecSuppressionSubstituts,
    std::vector<uint32_t>& ACoursPossibles) {
  ACoursConcernes.clear();
  ACoursAvecSuppressionSubstituts.clear();
  ACoursPossibles.clear();
  TypeCausesRefusGAEV toutes = 0;
  std::set<uint32_t> concernes;
  for (const uint32_t cours : ACours) {
    const TParcours parcours = VerifierGAEVDuCours(cours, ADateEffet, true, false);
    toutes |= parcours.Causes;
    // Sorts each course by its causes: none makes it possible, substitute causes alone put it in
    // the list that needs their deletion, and any other cause leaves it out of both. A course left
    // out adds nothing to the courses concerned, but its causes still count in the returned total.
    if (parcours.Causes == 0)
      ACoursPossibles.push_back(cours);
    else if ((parcours.Causes & ~kCausesSubstitutsGAEV) == 0)
      ACoursAvecSuppressionSubstituts.push_back(cours);
    else
      continue;
    concernes.insert(parcours.CoursRencontres.begin(), parcours.CoursRencontres.end());
  }
  // All the tested courses are passed, refused ones included, so none of them is reported as
  // concerned by another.
  ACoursConcernes = CoursConcernes(concernes, ACours);
  return toutes;
}

TypeCausesRefusNonGAEV TServiceGestionGAEV::TesterPassageNonGAEVDuCours(
    uint32_t ACours, std::vector<uint32_t>& ACoursConcernes) {
  // The temporary walk result lives until the end of this statement, so reading its set directly
  // is valid.
  ACoursConcernes = CoursConcernes(VerifierNonGAEVDuCours(ACours).CoursRencontres, {ACours});
  return 0;
}

TypeCausesRefusNonGAEV TServiceGestionGAEV::TesterPassageNonGAEVDesCours(
    const std::vector<uint32_t>& ACours, std::vector<uint32_t>& ACoursConcernes,
    std::vector<uint32_t>& ACoursAvecSuppressionSubstituts,
    std::vector<uint32_t>& ACoursPossibles) {
  ACoursAvecSuppressionSubstituts.clear();
  // Leaving GAEV mode is never refused, so each requested course is possible and the list needing
  // the deletion of substitutes stays empty.
  ACoursPossibles = ACours;
  std::set<uint32_t> concernes;
  for (const uint32_t cours : ACours) {
    const TParcours parcours = VerifierNonGAEVDuCours(cours);
    concernes.insert(parcours.CoursRencontres.begin(), parcours.CoursRencontres.end());
  }
  ACoursConcernes = CoursConcernes(concernes, ACours);
  return 0;
}

bool TServiceGestionGAEV::ComposanteCompatibleGAEV(uint32_t AGroupe, TypeGenreRessource AGenre,
                                                   uint32_t AComposante) {
  // The namespace is spelled out because the member of the same name hides the free function. The
  // cast to a reference throws when the base is of another type.
  return calvane::ComposanteCompatibleGAEV(dynamic_cast<TBaseXiMrv&>(Base()), AGroupe, AGenre,
                                           AComposante);
}

// Tells whether the course can receive the resource in the given weeks, in place of
// ARessourceRemplacee unless that is 0. It sets aside what the replacement removes, then compares
// the resource with what remains.
bool TServiceGestionGAEV::RessourceCompatibleGAEVDuCours(TypeGenreRessource AGenre,
                                                         uint32_t ARessource,
                                                         const TypeDomaine& ADomaine,
                                                         uint32_t ARessourceRemplacee,
                                                         uint32_t ACours) {
  auto& cours = TableDeBase<TXiCours>(Base());
  if (!cours.ArticleExiste(ACours) || cours.Donnees(ACours).Parente == CoursPere) return true;
  if (AGenre != Groupe && AGenre != TypeGenreRessource::Classe && AGenre != PartieDivision)
    return true;
  auto& base = dynamic_cast<TBaseXiMrv&>(Base());
  auto* gaev = base.Requetes<TRequetesGAEV>();
  // These queries are required, while the domain and resource queries below are optional: without
  // them the weeks are not widened and linked resources are not sought.
  if (!gaev) throw EOperationNonApplicable("Requêtes GAEV non disponibles");
  auto& relations = TableDeBase<TXiRelationCoursRessource>(Base());
  // The weeks in which the course has the resource.
  const auto semainesDe = [&](const TypeGenreRessourceEtNumero& ARessourceDuCours) {
    TypeDomaine semaines;
    for (const uint32_t relation : relations.NumerosDeCoursEtRessource(
             ACours, ARessourceDuCours.Genre, ARessourceDuCours.Numero))
      semaines.AjouterDomaine(relations.Donnees(relation).DomaineRelation);
    return semaines;
  };
  std::set<TypeGenreRessourceEtNumero> remplacees;
  if (ARessourceRemplacee != 0) {
    TypeDomaine elargi = ADomaine;
    if (auto* domaines = base.Requetes<TRequetesDomaines>())
      domaines->DomaineDesPeriodesTouchees(ADomaine, 0, elargi);
    // When the old and new resources differ in mode, the full domain is used: a candidate then
    // counts as replaced only if all its weeks in the course lie within the widened ones. A
    // resource held in weeks 1 to 20 and replaced in 1 to 10 therefore remains and is compared
    // below.
    const TypeDomaine tenu = gaev->EstRessourceGAEV(AGenre, ARessourceRemplacee) ==
                                     gaev->EstRessourceGAEV(AGenre, ARessource)
                                 ? elargi
                                 : TypeDomaine::Plein();
    auto* ressources = base.Requetes<TRequetesRessource>();
    TypeListeGenreRessourceEtNumero liees;
    if (ressources)
      ressources->RessourcesLiees(TypeDateEffet{}, AGenre, ARessourceRemplacee, true, false, true,
                                  false, liees);
    std::vector<TypeGenreRessourceEtNumero> candidates = liees.VersTableau();
    // The replaced resource is added to those linked to it, so it is judged by the same rule even
    // when no link is found.
    candidates.push_back({AGenre, ARessourceRemplacee});
    for (const TypeGenreRessourceEtNumero& candidate : candidates)
      if (semainesDe(candidate) * tenu <= elargi) remplacees.insert(candidate);
  }
  const bool coursGaev = gaev->EstCoursGAEV(ACours, false);
  std::vector<uint32_t> partiesRestantes;
  bool reste = false;
  for (const uint32_t relation : relations.NumerosDeCours(ACours)) {
    const TypeRelationCoursRessource& lien = relations.Donnees(relation);
    const TypeGenreRessourceEtNumero ressource{lien.GenreRessource, lien.NumeroRessource};
    if (remplacees.contains(ressource)) continue;
    // In a GAEV course, only parts present in the requested weeks matter. In another course, any
    // group, class or part counts, whatever its weeks.
    if (coursGaev
            ? (lien.GenreRessource != PartieDivision || lien.DomaineRelation.EstDisjoint(ADomaine))
            : (lien.GenreRessource != Groupe && lien.GenreRessource != TypeGenreRessource::Classe &&
               lien.GenreRessource != PartieDivision))
      continue;
    reste = true;
    if (lien.GenreRessource == PartieDivision) partiesRestantes.push_back(lien.NumeroRessource);
  }
  // With nothing left to agree with, either mode is accepted; this must come before the comparison
  // of modes.
  if (!reste) return true;
  if (gaev->EstRessourceGAEV(AGenre, ARessource) != coursGaev) return false;
  if (!coursGaev) return true;
  // A GAEV course takes no other part of the classes it already holds parts of.
  auto& parties = TableDeBase<TXiPartieDeClasse>(Base());
  // If a class has parts 1, 2 and 3 and the course keeps 1, this set holds 2 and 3. Part 2 is then
  // refused, as is a group containing 3, while part 1 is accepted.
  std::set<uint32_t> autres;
  for (const uint32_t partie : partiesRestantes)
    for (const uint32_t autre : parties.NumerosPartiesDeClasse(parties.NumeroClasse(partie)))
      if (std::find(partiesRestantes.begin(), partiesRestantes.end(), autre) ==
          partiesRestantes.end())
        autres.insert(autre);
  if (AGenre == PartieDivision) return !autres.contains(ARessource);
  if (AGenre == Groupe)
    for (const uint32_t membre :
         TableDeBase<TXiRelationGroupeComposante>(Base()).PartiesDeGroupe(ARessource))
      if (autres.contains(membre)) return false;
  return true;
}

void TServiceGestionGAEV::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceGestionGAEV>(false, 10);
  // The keys Cours and Partition tie the entries of the number list to their tables, so they must
  // be spelled as in that list.
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), NumerosArticlesServiceGestionGAEV(),
                          RuzBase(),
                          {{"Cours", TableDeBaseSiPresente<TXiCours>(Base())},
                           {"Partition", TableDeBaseSiPresente<TXiPartition>(Base())}});
  // The integrity interface gets a local proxy of its own, beside the one registered above for the
  // main interface.
  RecenserProxy(calvane::Creer<TProxyServiceLocal>(IServiceIntegriteGAEV::IID));
}

}  // namespace calvane
