/*
 * Links normal courses to their substitutes and history copies, and works out which weeks remain
 * after cancellations. DomaineAnnuleCours and DomaineHistoriseCours supply the week sets that the
 * other methods subtract or test. ChercherCoursNominaux leads from a course to the one that stands
 * for it in the asked weeks, and CoursNominalEtSubstituts goes back from there to the substitutes.
 * RelationsSubstitut compares a substitute with its normal course as flags, which
 * GenreSubstitution reduces to a single number. A substitute with historical status is a history
 * copy, and most searches for replacements leave it out.
 */
#include "schooldata/cours/Requetes_Substituts.h"

#include <algorithm>
#include <array>
#include <set>

#include "foundation/erreurs/ExceptionsArgument.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/viescolaire/Requetes_Conseils.h"
#include "schooldata/viescolaire/Requetes_SessionsConseil.h"

namespace calvane {

namespace {

// includes needs both ranges in the same order, which std::set guarantees. An empty APartie is
// included in every set.
bool Inclus(const std::set<uint32_t>& APartie, const std::set<uint32_t>& ATout) {
  return std::includes(ATout.begin(), ATout.end(), APartie.begin(), APartie.end());
}

bool Commun(const std::set<uint32_t>& AGauche, const std::set<uint32_t>& ADroite) {
  for (uint32_t element : AGauche)
    if (ADroite.contains(element)) return true;
  return false;
}

// The resources of a course per kind, as sorted sets that compare whole.
using TypeRessourcesParGenreSubstituts = std::array<std::set<uint32_t>, kNombreGenresRessource>;

// Copies the resources into ordered sets, so that callers can compare whole kinds with == and
// Inclus whatever order the links were read in.
TypeRessourcesParGenreSubstituts RessourcesParGenre(TXiRelationCoursRessource& ARelations,
                                                    uint32_t ACours, const TypeDomaine& ADomaine) {
  const TypeEnsemblesRessources ensembles = ARelations.RessourcesDeCoursParGenre(ACours, ADomaine);
  TypeRessourcesParGenreSubstituts ressources;
  for (size_t genre = 0; genre < kNombreGenresRessource; ++genre)
    for (uint32_t numero : ensembles[genre]) ressources[genre].insert(numero);
  return ressources;
}

}  // namespace

// Unites the cancelled weeks of each requested cause: stored cancellations, substitute links,
// council sessions, class councils and closed days. The council and closed-day causes add nothing
// when FConseils or FPlaces is not set.
TypeDomaine TRequetesSubstituts::DomaineAnnuleCours(uint32_t ACours, const TypeDomaine& AW,
                                                    TypeCausesAnnulationCours ACauses) {
  TypeDomaine resultat;
  const TypeCausesAnnulationCours stockees = ACauses * CausesParAnnulation;
  // This assigns the result where the later causes add to it, so it has to come first.
  if (!stockees.Vide()) resultat = FAnnulations.DomaineAnnuleDeCours(ACours, stockees);
  if (ACauses.Contient(cacSubstitut) || ACauses.Contient(cacHistorique)) {
    for (uint32_t lien : FSubstituts.RelationsDeCoursNormal(ACours)) {
      const TypeRelationCoursSubstitut& relation = FSubstituts.Donnees(lien);
      const TypeCours* substitut = FCours.Article(relation.NumeroCoursSubstitut, 0);
      // A link counts under one cause only: cacHistorique for a history copy, cacSubstitut
      // otherwise, including when the substitute's record is not found.
      const bool historique = substitut && substitut->StatutCours == EnseignementHistorique;
      if ((historique && ACauses.Contient(cacHistorique)) ||
          (!historique && ACauses.Contient(cacSubstitut)))
        resultat.AjouterDomaine(relation.Domaine);
    }
  }
  if (ACauses.Contient(cacSessionConseil) && FConseils)
    resultat.AjouterDomaine(FConseils->RequetesSessions().DomaineAnnuleParSessions(ACours));
  if (ACauses.Contient(cacConseilDeClasse) && FConseils)
    resultat.AjouterDomaine(FConseils->CollisionsAvecConseils(ACours, AW));
  if (ACauses.Contient(cacJourFerie) && FPlaces) {
    const TypeCours* cours = FCours.Article(ACours, 0);
    if (cours && (cours->StatutCours == EnseignementNormal ||
                  cours->StatutCours == EnseignementHistorique)) {
      TypeDomaine fermees;
      // Closed days are looked up over all the course's weeks, at its real place; the cut to AW
      // comes at the end.
      FPlaces->DomaineFermeDePlace(PlaceReelle(*cours), cours->DomaineCours, fermees);
      resultat.AjouterDomaine(fermees);
    }
  }
  // Several sources add weeks without regard to AW, so the cut is made once on the union.
  return resultat * AW;
}

// Adds to three maps without clearing them: AS gets replacement, cancelled and permanence courses
// with their weeks in AW, AA gets cancellation records keyed by their own number, and AX gets the
// substitutes of normal or historical courses. ACauses filters AA alone. An empty AW leaves all
// three untouched.
void TRequetesSubstituts::CoursEtAnnulationsEntreDates(TAssociationCardinalDomaine& AS,
                                                       TAssociationCardinalDomaine& AA,
                                                       const TypeDomaine& AW,
                                                       TypeCausesAnnulationCours ACauses,
                                                       TAssociationCardinalDomaine& AX) {
  if (AW.EstVide()) return;
  for (uint32_t numero : FCours.ListeNumeros()) {
    const TypeCours& cours = FCours.Donnees(numero);
    const TypeDomaine semaines = cours.DomaineCours * AW;
    switch (cours.StatutCours) {
      case EnseignementRemplacement:
      case EnseignementAnnule:
      case EnseignementPermanence:
        if (!semaines.EstVide()) AS.AjouterDomaineClef(numero, semaines);
        break;
      case EnseignementNormal:
      case EnseignementHistorique: {
        if (cours.Parente == CoursPere) break;
        // Skips courses that lose no week of AW to a substitute; for the others, the loop below
        // takes every link that does not lead to a history copy.
        if (DomaineAnnuleCours(numero, AW, {cacSubstitut}).EstVide()) break;
        for (uint32_t lien : FSubstituts.RelationsDeCoursNormal(numero)) {
          const TypeRelationCoursSubstitut& relation = FSubstituts.Donnees(lien);
          const TypeCours* substitut = FCours.Article(relation.NumeroCoursSubstitut, 0);
          if (!substitut || substitut->StatutCours == EnseignementHistorique) continue;
          // A link of fewer than two weeks gives the substitute's own weeks instead of the link's.
          // Neither is cut to AW.
          AX.AjouterDomaineClef(relation.NumeroCoursSubstitut, relation.Domaine.NombreSemaines() < 2
                                                                   ? substitut->DomaineCours
                                                                   : relation.Domaine);
        }
        break;
      }
      default:
        break;
    }
  }
  for (uint32_t annulation : FAnnulations.ListeNumeros()) {
    const TypeAnnulationCours& ligne = FAnnulations.Donnees(annulation);
    if (!ACauses.Contient(ligne.GenreCauseAnnulation)) continue;
    const TypeDomaine semaines = ligne.DomaineAnnulation * AW;
    if (!semaines.EstVide()) AA.AjouterDomaineClef(annulation, semaines);
  }
}

// Weeks handed to a history copy stay in the result, since only the substitution cause is
// subtracted.
TypeDomaine TRequetesSubstituts::DomaineCoursHorsSubstitutions(uint32_t ACours) {
  if (ACours == 0 || !FCours.ArticleExiste(ACours)) return {};
  const TypeDomaine semaines = FCours.Donnees(ACours).DomaineCours;
  return semaines - DomaineAnnuleCours(ACours, semaines, {cacSubstitut});
}

// Weeks of AW that a history copy has taken over, joined with those of cancellations recorded with
// the historical cause.
TypeDomaine TRequetesSubstituts::DomaineHistoriseCours(uint32_t ACours, const TypeDomaine& AW) {
  TypeDomaine resultat;
  for (uint32_t lien : FSubstituts.RelationsDeCoursNormal(ACours)) {
    const TypeRelationCoursSubstitut& relation = FSubstituts.Donnees(lien);
    const TypeCours* substitut = FCours.Article(relation.NumeroCoursSubstitut, 0);
    if (substitut && substitut->StatutCours == EnseignementHistorique)
      resultat.AjouterDomaine(relation.Domaine * AW);
  }
  resultat.AjouterDomaine(FAnnulations.DomaineAnnulationDeCoursEtCause(ACours, cacHistorique, 0) *
                          AW);
  return resultat;
}

TypeDomaine TRequetesSubstituts::DomaineCoursHorsHistorique(uint32_t ACours) {
  const TypeCours* cours = FCours.Article(ACours, 0);
  if (!cours) return {};
  TypeDomaine domaine = cours->DomaineCours;
  // Only a normal course gives up weeks to history copies; other statuses keep their full weeks.
  if (cours->StatutCours == EnseignementNormal)
    domaine.EnleverDomaine(DomaineHistoriseCours(ACours, cours->DomaineCours));
  return domaine;
}

// Returns pairs of a course and its weeks, naming the courses that stand for ACours in AW. A
// substitute leads to its normal courses, while a normal course and its history copies share the
// weeks between them. Class councils and unhandled statuses throw.
TypeListeCardinalDomaine TRequetesSubstituts::ChercherCoursNominaux(uint32_t ACours,
                                                                    const TypeDomaine& AW) {
  TypeCours cours;
  FCours.LireArticle(ACours, cours);
  TypeListeCardinalDomaine resultat;
  switch (cours.StatutCours) {
    case EnseignementHistorique: {
      const TypeDomaine domaine = cours.DomaineCours * AW;
      if (!domaine.EstVide()) {
        resultat.Ajouter({ACours, domaine});
        break;
      }
      // The copy has no week in AW, so the search restarts from each normal course it was made
      // from, which may answer with itself or with another copy.
      for (uint32_t lien : FSubstituts.RelationsDeCoursSubstitut(ACours))
        for (const TypeCardinalDomaine& paire :
             ChercherCoursNominaux(FSubstituts.Donnees(lien).NumeroCoursNormal, AW))
          resultat.Ajouter(paire);
      break;
    }
    case EnseignementRemplacement:
    case EnseignementAnnule:
    case EnseignementPermanence: {
      const std::vector<uint32_t> liens = FSubstituts.RelationsDeCoursSubstitut(ACours);
      for (uint32_t lien : liens) {
        const TypeRelationCoursSubstitut& relation = FSubstituts.Donnees(lien);
        const TypeDomaine domaine = relation.Domaine * AW;
        // When the link misses AW, its whole weeks are given, so the normal course is still named:
        // a link on weeks 8 and 9 asked for week 3 yields 8 and 9.
        resultat.Ajouter(
            {relation.NumeroCoursNormal, domaine.EstVide() ? relation.Domaine : domaine});
      }
      // A substitute without a link has no normal course and stands for itself, possibly with no
      // week.
      if (liens.empty()) resultat.Ajouter({ACours, cours.DomaineCours * AW});
      break;
    }
    case EnseignementNormal: {
      if (cours.Parente == CoursPere) {
        // A father course is returned with no weeks, which makes CoursNominalEtSubstituts stop at
        // it.
        resultat.Ajouter({ACours, TypeDomaine()});
        break;
      }
      // With a course on weeks 1 to 10, of which 1 to 4 are historised, asking for 3 to 6 leaves 5
      // and 6. Asking for 2 and 3 leaves nothing, and the copies that meet those weeks answer
      // instead.
      const TypeDomaine domaine =
          (cours.DomaineCours - DomaineHistoriseCours(ACours, cours.DomaineCours)) * AW;
      if (!domaine.EstVide()) {
        resultat.Ajouter({ACours, domaine});
        break;
      }
      for (uint32_t lien : FSubstituts.RelationsDeCoursNormal(ACours)) {
        const uint32_t copie = FSubstituts.Donnees(lien).NumeroCoursSubstitut;
        const TypeCours* historique = FCours.Article(copie, 0);
        if (historique && historique->StatutCours == EnseignementHistorique &&
            !historique->DomaineCours.EstDisjoint(AW))
          resultat.Ajouter({copie, historique->DomaineCours * AW});
      }
      break;
    }
    case ConseilDeClasse:
      throw EArgumentException("ChercherCoursNominaux pour non-cours");
    default:
      StatutCoursNonTraite();
      throw EArgumentException("ChercherCoursNominaux pour non-cours");
  }
  return resultat;
}

// Puts the nominal course first, then its substitutes whose links meet its weeks. Only the first
// pair from ChercherCoursNominaux is used, and ADomaine receives its weeks. The list is empty,
// with ADomaine empty too, when the course is not live or no nominal course is found.
std::vector<uint32_t> TRequetesSubstituts::CoursNominalEtSubstituts(uint32_t ACours,
                                                                    const TypeDomaine& AW,
                                                                    TypeDomaine& ADomaine) {
  ADomaine = TypeDomaine();
  if (!EstLive(ACours)) return {};
  const TypeListeCardinalDomaine nominaux = ChercherCoursNominaux(ACours, AW);
  if (nominaux.Count() == 0) return {};
  const uint32_t nominal = nominaux[0].Numero;
  ADomaine = nominaux[0].Domaine;
  std::vector<uint32_t> resultat{nominal};
  if (ADomaine.EstVide()) return resultat;
  for (uint32_t lien : FSubstituts.RelationsDeCoursNormal(nominal)) {
    const TypeRelationCoursSubstitut& relation = FSubstituts.Donnees(lien);
    const TypeCours* substitut = FCours.Article(relation.NumeroCoursSubstitut, 0);
    if (substitut && !relation.Domaine.EstDisjoint(ADomaine) &&
        substitut->StatutCours != EnseignementHistorique)
      resultat.push_back(relation.NumeroCoursSubstitut);
  }
  return resultat;
}

// Drops the replacements that fit inside a normal course and have a link on exactly their own
// weeks. What is left is returned only if it holds at least two courses, so a lone course gives an
// empty list.
std::vector<uint32_t> TRequetesSubstituts::CoursDistinctsDuNominal(uint32_t ACours,
                                                                   const TypeDomaine& AW) {
  TypeDomaine domaine;
  const std::vector<uint32_t> liste = CoursNominalEtSubstituts(ACours, AW, domaine);
  if (liste.size() < 2) return {};
  std::vector<uint32_t> gardes;
  for (uint32_t cours : liste) {
    const TypeCours* article = FCours.Article(cours, 0);
    if (!article || article->StatutCours != EnseignementRemplacement ||
        SubstitutDebordeCoursNormaux(cours) || SubstitutSurAutresSemaines(cours))
      gardes.push_back(cours);
  }
  if (gardes.size() < 2) return {};
  return gardes;
}

// AOptions is a set of bits: 1 leaves out substitutes that EstSubstitutMaintenu accepts for AW, 2
// leaves out permanences, 3 does both. History copies are left out whatever the options.
std::vector<uint32_t> TRequetesSubstituts::SubstitutsDeCours(uint32_t ANormal,
                                                             const TypeDomaine& AW,
                                                             uint32_t AOptions) {
  std::vector<uint32_t> resultat;
  for (uint32_t lien : FSubstituts.RelationsDeCoursNormal(ANormal)) {
    const TypeRelationCoursSubstitut& relation = FSubstituts.Donnees(lien);
    if (relation.Domaine.EstDisjoint(AW)) continue;
    const TypeCours* substitut = FCours.Article(relation.NumeroCoursSubstitut, 0);
    if (!substitut || substitut->StatutCours == EnseignementHistorique) continue;
    if ((AOptions & 1u) && EstSubstitutMaintenu(relation.NumeroCoursSubstitut, AW)) continue;
    if ((AOptions & 2u) && substitut->StatutCours == EnseignementPermanence) continue;
    resultat.push_back(relation.NumeroCoursSubstitut);
  }
  return resultat;
}

// Builds the flags by comparing duration, places, weeks, subject and resources with the normal
// course. Without a normal course, the only flag is kSansCoursNormal.
uint16_t TRequetesSubstituts::RelationsSubstitut(uint32_t ASubstitut, const TypeDomaine& AW) {
  using namespace RelationSubstitut;
  const uint32_t normal = FSubstituts.CoursNormalDeSubstitut(ASubstitut);
  if (normal == 0) return kSansCoursNormal;
  const TypeCours& s = FCours.Donnees(ASubstitut);
  const TypeCours& n = FCours.Donnees(normal);
  const TypeRessourcesParGenreSubstituts rs =
      RessourcesParGenre(FRelationsRessources, ASubstitut, AW);
  // Resources are read by weeks: the normal course's over the weeks it is substituted, the
  // substitute's over AW.
  const TypeRessourcesParGenreSubstituts rn =
      RessourcesParGenre(FRelationsRessources, normal, FSubstituts.DomaineSubstitue(ASubstitut));
  uint16_t f = 0;
  if (s.Duree == n.Duree) f |= kMemeDuree;
  // Last places are inclusive, hence the -1: place 10 with duration 2 covers 10 and 11. Against
  // that normal course, a substitute on 11 alone is included, and one on 10 to 12 contains it.
  const uint32_t premiereS = s.Place, derniereS = s.Place + s.Duree - 1;
  const uint32_t premiereN = PlaceReelle(n), derniereN = premiereN + n.Duree - 1;
  if (premiereS == premiereN && derniereS == derniereN)
    f |= kMemesPlaces | kPlacesIncluses;
  else if (premiereS >= premiereN && derniereS <= derniereN)
    f |= kPlacesIncluses;
  else if (premiereS <= premiereN && derniereS >= derniereN)
    f |= kPlacesContenantes;
  if (s.DomaineCours <= n.DomaineCours) f |= kDomaineInclus;
  if (s.NumeroMatiere == n.NumeroMatiere) f |= kMemeMatiere;
  // Equality also holds when both sides are empty. Equal classes and parts bring the weaker class
  // flags with them, and equal teachers and rooms on top set kMemesRessources, which makes the
  // separate tests below needless.
  if (rs[TypeGenreRessource::Classe] == rn[TypeGenreRessource::Classe] &&
      rs[PartieDivision] == rn[PartieDivision]) {
    f |= kClasseCommune | kClassesIncluses | kMemesClasses;
    if (rs[Professeur] == rn[Professeur] && rs[Salle] == rn[Salle])
      f |= kSallesIncluses | kMemesSalles | kMemesProfs | kProfsInclus | kMemesRessources;
  }
  // An empty set is included in any other, so a substitute without class, part or group is kept
  // out of the inclusion tests.
  if (!(f & kMemesClasses) && !(rs[TypeGenreRessource::Classe].empty() &&
                                rs[PartieDivision].empty() && rs[Groupe].empty())) {
    if (Inclus(rs[TypeGenreRessource::Classe], rn[TypeGenreRessource::Classe]) &&
        Inclus(rs[PartieDivision], rn[PartieDivision]))
      f |= kClasseCommune | kClassesIncluses;
    else if (Commun(rs[TypeGenreRessource::Classe], rn[TypeGenreRessource::Classe]) ||
             Commun(rs[PartieDivision], rn[PartieDivision]))
      f |= kClasseCommune;
  }
  if (!(f & kMemesRessources)) {
    // Two empty teacher sets count as the same, but an empty set facing a non-empty one is not
    // reported as included. Rooms follow the same rule.
    if (rs[Professeur] == rn[Professeur])
      f |= kMemesProfs | kProfsInclus;
    else if (!rs[Professeur].empty() && Inclus(rs[Professeur], rn[Professeur]))
      f |= kProfsInclus;
    if (rs[Salle] == rn[Salle])
      f |= kMemesSalles | kSallesIncluses;
    else if (!rs[Salle].empty() && Inclus(rs[Salle], rn[Salle]))
      f |= kSallesIncluses;
    // The flag needs equal counts and exactly one teacher not shared: {4, 7} against {4, 9} has
    // one in common out of two, so it is set.
    if (rs[Professeur].size() == rn[Professeur].size()) {
      size_t communs = 0;
      for (uint32_t prof : rs[Professeur]) communs += rn[Professeur].count(prof);
      if (rs[Professeur].size() - communs == 1) f |= kUnProfEchange;
    }
  }
  return f;
}

// Gives a number from 0 to 8, the first matching mask deciding, and a mask matches only if all its
// bits are present. The order matters: 0x021A contains 0x0210, and 0x490F contains 0x0800, so the
// wider mask must be tried before the narrower one. For instance 0x0801 gives 4, 0x0800 gives 5,
// and no flag at all gives 8.
int32_t TRequetesSubstituts::GenreSubstitution(uint16_t ARelations) {
  const auto contient = [ARelations](uint16_t AMasque) {
    return (ARelations & AMasque) == AMasque;
  };
  if (contient(0x0080)) return 6;
  if (contient(0x021A)) return contient(0x0001) ? 0 : 1;
  if (contient(0x0210)) return contient(0x0004) ? 2 : 3;
  if (contient(0x490F)) return 7;
  if (contient(0x0800)) return contient(0x0001) ? 4 : 5;
  return 8;
}

// Bit n of AGenres accepts number n of GenreSubstitution: 0x0005 accepts 0 and 2. Courses that are
// not replacements are refused before any comparison.
bool TRequetesSubstituts::EstSubstitutDeGenres(uint32_t ASubstitut, const TypeDomaine& AW,
                                               uint16_t AGenres) {
  const TypeCours* substitut = FCours.Article(ASubstitut, 0);
  if (!substitut || substitut->StatutCours != EnseignementRemplacement) return false;
  const int32_t genre = GenreSubstitution(RelationsSubstitut(ASubstitut, AW));
  return (AGenres >> genre) & 1u;
}

// Teachers of the normal course, over its substituted weeks, who are absent from the substitute
// over AW, in increasing order: {4, 7} against {7, 9} gives 4. Without a normal course the list is
// empty.
std::vector<uint32_t> TRequetesSubstituts::ProfesseursRemplaces(uint32_t ASubstitut,
                                                                const TypeDomaine& AW) {
  const uint32_t normal = FSubstituts.CoursNormalDeSubstitut(ASubstitut);
  if (normal == 0) return {};
  const std::set<uint32_t> profsNormal = RessourcesParGenre(
      FRelationsRessources, normal, FSubstituts.DomaineSubstitue(ASubstitut))[Professeur];
  const std::set<uint32_t> profsSubstitut =
      RessourcesParGenre(FRelationsRessources, ASubstitut, AW)[Professeur];
  std::vector<uint32_t> remplaces;
  for (uint32_t prof : profsNormal)
    if (!profsSubstitut.contains(prof)) remplaces.push_back(prof);
  return remplaces;
}

// True when the substitute has at least one normal course and fits in none of them, by weeks and
// by places. For a normal course at place 10 with duration 4, ending at 14, a substitute at 12
// fits with duration 2 but not with 3, which ends at 15.
bool TRequetesSubstituts::SubstitutDebordeCoursNormaux(uint32_t ASubstitut) {
  const TypeCours* s = FCours.Article(ASubstitut, 0);
  if (!s) return false;
  bool avecNormal = false;
  for (uint32_t lien : FSubstituts.RelationsDeCoursSubstitut(ASubstitut)) {
    const TypeCours* n = FCours.Article(FSubstituts.Donnees(lien).NumeroCoursNormal, 0);
    if (!n) continue;
    avecNormal = true;
    const uint32_t place = PlaceReelle(*n);
    if (s->DomaineCours <= n->DomaineCours && s->Place >= place &&
        place + n->Duree >= s->Place + s->Duree)
      return false;
  }
  return avecNormal;
}

// Looks for a link whose weeks equal the substitute's exactly; inclusion is not enough. A
// substitute on weeks 3 and 4 with one link per week gives true. Without any link the answer is
// false.
bool TRequetesSubstituts::SubstitutSurAutresSemaines(uint32_t ASubstitut) {
  const TypeCours* s = FCours.Article(ASubstitut, 0);
  const std::vector<uint32_t> liens = FSubstituts.RelationsDeCoursSubstitut(ASubstitut);
  if (!s || liens.empty()) return false;
  for (uint32_t lien : liens)
    if (FSubstituts.Donnees(lien).Domaine == s->DomaineCours) return false;
  return true;
}

// An exceptional course is a replacement that replaces nothing, as it has no link to a normal
// course.
bool TRequetesSubstituts::EstCoursExceptionnel(uint32_t ACours) {
  const TypeCours* cours = FCours.Article(ACours, 0);
  return cours && cours->StatutCours == EnseignementRemplacement &&
         FSubstituts.RelationsDeCoursSubstitut(ACours).empty();
}

// Weeks taken over by history copies still count as covered: with own weeks 5 to 10 and 1 to 4
// historised, 3 to 6 is covered. Father courses and statuses other than normal or historical give
// false.
bool TRequetesSubstituts::CoursCouvreDomaine(uint32_t ACours, const TypeDomaine& AW) {
  const TypeCours* cours = FCours.Article(ACours, 0);
  if (!cours || cours->Parente == CoursPere ||
      (cours->StatutCours != EnseignementNormal && cours->StatutCours != EnseignementHistorique))
    return false;
  return AW <= cours->DomaineCours + DomaineHistoriseCours(ACours, AW);
}

}  // namespace calvane
