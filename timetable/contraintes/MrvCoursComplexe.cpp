/*
 * Works out, for a set of weeks, which parent courses are filled uniformly by their children and
 * which class parts need no separate treatment, and stores both marks in the course and part rows.
 * The outermost FixerOptimisationsCoursPeres picks the parents, marks each from its children's
 * resources, places, subjects and sites, then marks the parts, whose verdict reads the parents'
 * fresh marks through EstCoursTotalementHomogene. A nesting counter decides whether the marks may
 * be relied on, so each Fixer call needs its Liberer. The free functions keep the record of best
 * child dispositions, two arrays tied to one parent number.
 */
#include "timetable/contraintes/MrvCoursComplexe.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/verificateurs/VerificateurMrv_Cours.h"
#include "timetable/cousins/MrvRechercheCousins.h"
#include "timetable/traces/TraceCalculateur.h"

namespace calvane {

namespace {

constexpr size_t kNombreGenres = 5;
// Weeks A, weeks B, fortnight-free weeks.
constexpr size_t kNombreFrequences = 3;

// SemaineAB fills indexes 0 and 1, so a parent in SemaineAB is covered at a place by one child in
// SemaineA and another in SemaineB bringing the same resource. The default case uses index 2 alone
// and matches only children that also fall in it.
std::vector<size_t> Frequences(TypeGenrePeriode APeriode) {
  switch (APeriode) {
    case SemaineA:
      return {0};
    case SemaineB:
      return {1};
    case SemaineAB:
      return {0, 1};
    default:
      return {2};
  }
}

using TPresents = std::set<uint32_t>;
// Per kind, frequency and relative place, the resources the children bring.
using TPresentsParPlace =
    std::array<std::array<std::vector<TPresents>, kNombreFrequences>, kNombreGenres>;

}  // namespace

TOptimisationsCoursPeres::TOptimisationsCoursPeres(TBaseXiMrv& ABase) : FBase(ABase) {}

// A missing row answers true, as simple and child courses do, so only a parent can give false. The
// stored flag outlives the calls that wrote it, which is why the counter is tested as well.
bool TOptimisationsCoursPeres::EstCoursTotalementHomogene(uint32_t ANumeroCours) const {
  auto& cours = TableDeBase<TXiCours>(FBase);
  if (!cours.ArticleExiste(ANumeroCours)) return true;
  const TypeCours& ligne = cours.Donnees(ANumeroCours);
  if (ligne.Parente != CoursPere) return true;
  return OptimiserCousinsPeresHomogenes && FCompteurOptimisationsCoursPeres > 0 &&
         ANumeroCours != FPereDontFilsModifie && ligne.Homogeneite.Contient(hHomogene);
}

// Only the counter moves; the marks stay in the rows, ignored while it is 0. A surplus release
// does nothing, so the counter cannot become negative.
void TOptimisationsCoursPeres::LibererOptimisationsCoursPeres() {
  if (FCompteurOptimisationsCoursPeres > 0) --FCompteurOptimisationsCoursPeres;
}

// Gathers the cousins of APourCours and lifts each child to its parent. The set removes duplicates
// and yields ascending numbers: children 41 and 42 of parent 40 give 40 once. It also writes
// FPereDontFilsModifie, so the caller resets that field before calling.
std::vector<uint32_t> TOptimisationsCoursPeres::PeresAExaminer(uint32_t APourCours,
                                                               const TypeDomaine& ADomaine) {
  auto& cours = TableDeBase<TXiCours>(FBase);
  if (APourCours == 0) return cours.NumerosCoursPeresNormaux();
  TypeListeCardinalDomaine liste;
  RelationsCousinsDeCours(FBase, TypeDateEffet{}, APourCours, ADomaine,
                          TypeEnsembleStatut{EnseignementNormal}, true, liste);
  auto& relations = TableDeBase<TXiRelationCoursRessource>(FBase);
  std::set<uint32_t> peres;
  for (const TypeCardinalDomaine& paire : liste.Items()) {
    const uint32_t numero = relations.NumeroCoursDeRelation(paire.Numero);
    if (!cours.ArticleExiste(numero)) continue;
    const TypeCours& ligne = cours.Donnees(numero);
    if (ligne.Parente != CoursSimple) peres.insert(ligne.NumeroCoursPere);
  }
  // While a child is being changed its row no longer settles how the parent is filled, so
  // EstCoursTotalementHomogene refuses this parent even when its mark is set.
  if (cours.ArticleExiste(APourCours) && cours.Donnees(APourCours).Parente == CoursFils)
    FPereDontFilsModifie = cours.Donnees(APourCours).NumeroCoursPere;
  return {peres.begin(), peres.end()};
}

void TOptimisationsCoursPeres::FixerOptimisationsCoursPeres(uint32_t APourCours,
                                                            const TypeDomaine& ADomaine) {
  // The counter rises before anything is computed because FantomitudePartie, called below, asks
  // EstCoursTotalementHomogene, which refuses every parent at 0. A nested call, going from 1 to 2,
  // returns at the next line and keeps the outer call's marks. With the setting off the counter
  // still moves, so that releases stay balanced.
  ++FCompteurOptimisationsCoursPeres;
  if (FCompteurOptimisationsCoursPeres != 1 || !OptimiserCousinsPeresHomogenes) return;
  FPereDontFilsModifie = 0;
  auto& cours = TableDeBase<TXiCours>(FBase);
  const bool tracer = TraceActive(tcEvaluationContraintes);
  std::string homogenes;
  int32_t nombreHomogenes = 0;
  const std::vector<uint32_t> peres = PeresAExaminer(APourCours, ADomaine);
  for (uint32_t pere : peres) {
    if (!cours.ArticleExiste(pere)) continue;
    const TypeCours ligne = cours.Donnees(pere);
    if (ligne.Parente != CoursPere || ligne.StatutCours != EnseignementNormal ||
        ligne.DomainePotentiel.EstDisjoint(ADomaine))
      continue;
    TypeHomogeneiteCours marques = HomogeneiteCoursPere(pere, ADomaine);
    if (marques.Contient(hHomogeneOccupation) && marques.Contient(hHomogeneMatiere) &&
        marques.Contient(hHomogeneSite))
      marques.Inclure(hHomogene);
    // Written even when the marks are empty, so that a flag left by an earlier call on other weeks
    // does not survive.
    cours.FixerHomogeneite(pere, marques);
    if (tracer && marques.Contient(hHomogene)) {
      homogenes += (homogenes.empty() ? "" : ", ") + std::to_string(pere);
      ++nombreHomogenes;
    }
  }
  if (tracer) {
    char ligne[96];
    std::snprintf(ligne, sizeof(ligne), "%d pères homogènes sur %d : ", nombreHomogenes,
                  static_cast<int32_t>(peres.size()));
    Tracer(ligne + homogenes);
    Tracer("Parties fantômes sur " + ADomaine.ToString() + " : ");
  }
  auto& parties = TableDeBase<TXiPartieDeClasse>(FBase);
  // This loop has to follow the parents' one, since a part's verdict depends on the hHomogene
  // marks just written.
  for (uint32_t partie : parties.ListeNumeros().Items()) {
    if (partie == parties.NumeroPartieVide) continue;
    const TypeFantomitudePartie fantomitude = FantomitudePartie(partie, ADomaine);
    parties.FixerFantomitude(partie, fantomitude);
    if (tracer && fantomitude == fPartieFantomeCarToutesSoeursEnsembles)
      Tracer("   * " + parties.Nom(partie));
  }
}

// Collects what the children bring at each relative place, then checks the parent's own resources
// against it. A gap in occupation returns no mark at all, so the site and subject marks come only
// on top of hHomogeneOccupation.
TypeHomogeneiteCours TOptimisationsCoursPeres::HomogeneiteCoursPere(uint32_t APere,
                                                                    const TypeDomaine& ADomaine) {
  TypeHomogeneiteCours marques;
  if (TVerificateurCours::CousPereManqueOccurrencesGroupeSalles(FBase, APere)) return marques;
  auto& cours = TableDeBase<TXiCours>(FBase);
  auto& relations = TableDeBase<TXiRelationCoursRessource>(FBase);
  auto* requetesCours = FBase.Requetes<TRequetesCours>();
  const TypeCours pere = cours.Donnees(APere);
  bool plusieurs = false;
  const uint32_t site = requetesCours ? requetesCours->SiteDeCours(APere, ADomaine, plusieurs) : 0;
  bool memeSite = true;

  TPresentsParPlace presents;
  for (auto& parGenre : presents)
    for (auto& parFrequence : parGenre) parFrequence.resize(pere.Duree);
  // Per kind, the (resource, subject) pairs of the children.
  std::array<std::vector<std::pair<uint32_t, uint32_t>>, kNombreGenres> matieres;
  for (uint32_t fils : cours.NumerosCoursFils(APere)) {
    const TypeCours enfant = cours.Donnees(fils);
    if (requetesCours && requetesCours->SiteDeCours(fils, ADomaine, plusieurs) != site)
      memeSite = false;
    for (uint32_t relation : relations.NumerosDeCours(fils)) {
      const TypeRelationCoursRessource& lien = relations.Donnees(relation);
      // Groups are left out here and in the check below: they neither count as present nor make
      // the parent fail.
      if (lien.GenreRessource == Groupe) continue;
      matieres[lien.GenreRessource].emplace_back(lien.NumeroRessource, enfant.NumeroMatiere);
      // A child's place is an offset within its parent. In a parent of 4 places, a child at place
      // 2 lasting 2 fills 2 and 3; the second bound keeps the index inside the vectors, sized with
      // pere.Duree.
      for (uint32_t place = enfant.Place; place < enfant.Place + enfant.Duree && place < pere.Duree;
           ++place)
        for (size_t frequence : Frequences(enfant.Periode))
          presents[lien.GenreRessource][frequence][place].insert(lien.NumeroRessource);
    }
  }

  auto& parties = TableDeBase<TXiPartieDeClasse>(FBase);
  for (uint32_t relation : relations.NumerosDeCours(APere)) {
    const TypeRelationCoursRessource& lien = relations.Donnees(relation);
    if (lien.GenreRessource == Groupe) continue;
    for (size_t frequence : Frequences(pere.Periode))
      for (uint32_t place = 0; place < pere.Duree; ++place) {
        const TPresents& ici = presents[lien.GenreRessource][frequence][place];
        if (ici.count(lien.NumeroRessource)) continue;
        // A class absent under its own number can still be occupied through its parts, provided
        // those present at this very place and frequency cover it.
        if (lien.GenreRessource == Classe) {
          std::vector<uint32_t> partiesPresentes;
          for (uint32_t partie : presents[PartieDivision][frequence][place])
            if (parties.NumeroClasse(partie) == lien.NumeroRessource)
              partiesPresentes.push_back(partie);
          if (!partiesPresentes.empty() &&
              PartitionCouverte(lien.NumeroRessource, partiesPresentes))
            continue;
        }
        return marques;
      }
  }
  marques.Inclure(hHomogeneOccupation);
  if (memeSite) marques.Inclure(hHomogeneSite);

  for (auto& paires : matieres) {
    std::sort(paires.begin(), paires.end());
    paires.erase(std::unique(paires.begin(), paires.end()), paires.end());
    // Once sorted and without duplicates, neighbours with the same resource must differ in
    // subject. Pairs (12, 3), (12, 3), (12, 5) become (12, 3), (12, 5): resource 12 has two
    // subjects, so hHomogeneMatiere is withheld and the marks already gained are returned.
    for (size_t i = 1; i < paires.size(); ++i)
      if (paires[i].first == paires[i - 1].first) return marques;
  }
  marques.Inclure(hHomogeneMatiere);
  return marques;
}

// Tells whether the given parts amount to the whole class. At least one partition must be entirely
// present; pieces of two incomplete partitions do not add up.
bool TOptimisationsCoursPeres::PartitionCouverte(uint32_t AClasse,
                                                 const std::vector<uint32_t>& APartiesPresentes) {
  auto& parties = TableDeBase<TXiPartieDeClasse>(FBase);
  auto& liees = TableDeBase<TXiRelationPartiesDeClasse>(FBase);
  const std::vector<uint32_t> partiesDeClasse = parties.NumerosPartiesDeClasse(AClasse);
  auto presente = [&](uint32_t APartie) {
    return std::find(APartiesPresentes.begin(), APartiesPresentes.end(), APartie) !=
           APartiesPresentes.end();
  };
  for (uint32_t partition : TableDeBase<TXiPartition>(FBase).PartitionsDeClasse(AClasse)) {
    const std::vector<uint32_t> partiesDePartition = parties.NumerosPartiesDePartition(partition);
    // The emptiness test is needed because all_of accepts an empty partition, which would then
    // count as present.
    if (partiesDePartition.empty() ||
        !std::all_of(partiesDePartition.begin(), partiesDePartition.end(), presente))
      continue;
    if (partiesDePartition.size() == partiesDeClasse.size()) return true;
    // With 5 parts in the class and 2 in the partition, 3 lie outside, and each of the 2 must then
    // have exactly 3 linked parts for the partition to stand for the class.
    const size_t horsPartition = partiesDeClasse.size() - partiesDePartition.size();
    if (std::all_of(partiesDePartition.begin(), partiesDePartition.end(), [&](uint32_t APartie) {
          return liees.PartiesLieesA(APartie).size() == horsPartition;
        }))
      return true;
  }
  return false;
}

// Reduces the part's relations on the weeks to a set of courses, children counting through their
// parent, then looks for one that settles the verdict. Courses are taken in ascending number and
// the first verdict ends the search. A part with no course on these weeks falls through to the
// last return.
TypeFantomitudePartie TOptimisationsCoursPeres::FantomitudePartie(uint32_t APartie,
                                                                  const TypeDomaine& ADomaine) {
  auto& cours = TableDeBase<TXiCours>(FBase);
  auto& relations = TableDeBase<TXiRelationCoursRessource>(FBase);
  auto& parties = TableDeBase<TXiPartieDeClasse>(FBase);
  std::set<uint32_t> concernes;
  for (uint32_t relation : relations.NumerosDeRessource(PartieDivision, APartie)) {
    const TypeRelationCoursRessource& lien = relations.Donnees(relation);
    if ((lien.DomaineRelation * ADomaine).EstVide() || !cours.ArticleExiste(lien.NumeroCours))
      continue;
    const TypeCours& ligne = cours.Donnees(lien.NumeroCours);
    concernes.insert(ligne.Parente == CoursSimple ? lien.NumeroCours : ligne.NumeroCoursPere);
  }
  const uint32_t classe = parties.NumeroClasse(APartie);
  std::vector<uint32_t> soeurs;
  {
    // Linked parts are set aside with the part itself, so they are not required to attend the same
    // courses. Without a TRequetesRessource only the part itself is excluded.
    std::vector<uint32_t> exclues{APartie};
    if (auto* requetes = FBase.Requetes<TRequetesRessource>())
      for (uint32_t liee : requetes->PartiesLiees(TypeDateEffet{}, APartie))
        exclues.push_back(liee);
    for (uint32_t partie : parties.NumerosPartiesDeClasse(classe))
      if (std::find(exclues.begin(), exclues.end(), partie) == exclues.end())
        soeurs.push_back(partie);
  }
  // The resource is in the course or one of its children on the weeks.
  auto dansCours = [&](uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero) {
    std::vector<uint32_t> familles{ACours};
    for (uint32_t fils : cours.NumerosCoursFils(ACours)) familles.push_back(fils);
    for (uint32_t membre : familles)
      for (uint32_t relation : relations.NumerosDeCoursEtRessource(membre, AGenre, ANumero))
        if (!(relations.Donnees(relation).DomaineRelation * ADomaine).EstVide()) return true;
    return false;
  };
  for (uint32_t concerne : concernes) {
    const bool estPere = cours.Donnees(concerne).Parente == CoursPere;
    // Relies on the counter and the marks of the outermost Fixer call; outside such a pair every
    // parent reached here gives fPartieNonFantome.
    if (estPere && !EstCoursTotalementHomogene(concerne)) return fPartieNonFantome;
    if (estPere) {
      bool classeDansPere = false;
      for (uint32_t relation : relations.NumerosDeCoursEtRessource(concerne, Classe, classe))
        if (!(relations.Donnees(relation).DomaineRelation * ADomaine).EstVide())
          classeDansPere = true;
      if (classeDansPere) return fPartieFantomeSubstituableClasse;
    }
    // One sister missing from one course is enough to refuse the phantom mark. With no sister left
    // after the exclusions there is nothing to test and the course passes.
    for (uint32_t soeur : soeurs)
      if (!dansCours(concerne, PartieDivision, soeur)) return fPartieNonFantome;
  }
  return fPartieFantomeCarToutesSoeursEnsembles;
}

void InitialiserDispositions(TypeMeilleureDispositionsFilsVolatiles& ADispositions, uint32_t APere,
                             const TypeAgencementPere& AModele, size_t ANombre) {
  ADispositions.NumeroPere = APere;
  ADispositions.DispositionsParPlaceEtSemaine[0].assign(ANombre, AModele);
  ADispositions.DispositionsParPlaceEtSemaine[1] = ADispositions.DispositionsParPlaceEtSemaine[0];
}

// Number 0 marks an emptied record: EstDispositionsDuPere then answers true for 0 alone.
void ViderDispositions(TypeMeilleureDispositionsFilsVolatiles& ADispositions) {
  for (auto& dispositions : ADispositions.DispositionsParPlaceEtSemaine) dispositions.clear();
  ADispositions.NumeroPere = 0;
}

bool EstDispositionsDuPere(const TypeMeilleureDispositionsFilsVolatiles& ADispositions,
                           uint32_t APere) {
  return ADispositions.NumeroPere == APere;
}

// The reference points into the record and stops being valid once the record is initialised again
// or emptied.
const TypeAgencementPere& LireDisposition(
    const TypeMeilleureDispositionsFilsVolatiles& ADispositions, size_t AIndice, int32_t AQuel) {
  const auto& dispositions = ADispositions.DispositionsParPlaceEtSemaine[AQuel == 1 ? 1 : 0];
  if (AIndice >= dispositions.size()) throw ERangeError("Indice de disposition hors limites");
  return dispositions[AIndice];
}

void EcrireDisposition(TypeMeilleureDispositionsFilsVolatiles& ADispositions, size_t AIndice,
                       int32_t AQuel, const TypeAgencementPere& AAgencement) {
  auto& dispositions = ADispositions.DispositionsParPlaceEtSemaine[AQuel == 1 ? 1 : 0];
  if (AIndice >= dispositions.size()) throw ERangeError("Indice de disposition hors limites");
  dispositions[AIndice] = AAgencement;
}

// The upper index is inclusive, so -1 gives an empty text, and an index beyond the array is cut to
// its size. Each item starts with the separator, the first included: child 41 at place 2 begins
// with "; 41 p 2 ".
std::string AgencementEnChaine(const TypeAgencementPere& AAgencement, int32_t AIndiceHaut) {
  std::string texte;
  for (int32_t i = 0; i <= AIndiceHaut && i < static_cast<int32_t>(AAgencement.size()); ++i) {
    const TypeDispositionFils& disposition = AAgencement[static_cast<size_t>(i)];
    texte += "; " + std::to_string(disposition.Numero) + " p " +
             std::to_string(disposition.PlaceRelative) + " " +
             std::string(TexteGenrePeriode(disposition.Periode));
  }
  return texte;
}

}  // namespace calvane
