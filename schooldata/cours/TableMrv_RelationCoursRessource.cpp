/*
 * Ties courses to their resources (teachers, classes, groups, rooms and so on), each relation with
 * its own weeks, subject, weighting and group name. Lookups go through the indexes with a partly
 * filled key row and yield relation numbers; most week-bound queries then pass these through
 * Filtrer or RelationsPrises, and the outer methods turn the remaining relations into resources,
 * courses, subjects or counts. Questions about status, parentage or a default subject are settled
 * by reading the course table. The class holds references to the other tables, so they must
 * outlive it.
 */
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"

#include <algorithm>

#include "foundation/collections/ListeTypeeImpl.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

// The natural order of week sets, for the list's default sort.
inline int32_t ComparerNaturel(const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2) {
  return ComparerDomaines(ADomaine1, ADomaine2);
}

// Generates the list's member code for week sets in this translation unit. Keep it below the
// comparison above, which the default sort uses.
template class TypeListe<TypeDomaine>;

TXiRelationCoursRessource::TXiRelationCoursRessource(TXiAlternance& AAlternances,
                                                     TXiClasse& AClasses, TXiCours& ACours,
                                                     TXiGroupe& AGroupes, TXiMatiere& AMatieres,
                                                     TXiPartieDeClasse& AParties,
                                                     TXiPonderation& APonderations,
                                                     TXiProfesseur& AProfesseurs, TXiSalle& ASalles)
    : FAlternances(AAlternances),
      FClasses(AClasses),
      FCours(ACours),
      FGroupes(AGroupes),
      FMatieres(AMatieres),
      FParties(AParties),
      FPonderations(APonderations),
      FProfesseurs(AProfesseurs),
      FSalles(ASalles) {
  // Field order matters, because the lookups match a leading run of fields. This index serves a
  // kind and number (2 fields) or those plus a course (3 fields).
  FIndexRessource = CreerIndex(false, {"GenreRessource", "NumeroRessource", "NumeroCours"});
  // Serves three depths of search: course alone, course and kind, or course, kind and number.
  // Changing the order of the fields would break the methods that pass 1, 2 or 3, and also
  // ClasseDeCours, which takes the first relation.
  FIndexCours = CreerIndex(false, {"NumeroCours", "GenreRessource", "NumeroRessource"});
  FIndexGenreMatiere = CreerIndex(false, {"GenreRessource", "NumeroMatiere"});
  FIndexNomGroupe = CreerIndex(false, {"NomGroupe"});
  FIndexAlternance = CreerIndex(false, {"NumeroAlternance"});
  FIndexMatiere = CreerIndex(false, {"NumeroMatiere"});
  FIndexPonderation = CreerIndex(false, {"NumeroPonderation"});
}

void TXiRelationCoursRessource::DeclarerReferencements() {
  DeclarerReferencement("NumeroAlternance", &FAlternances, false);
  DeclarerReferencement("NumeroCours", &FCours, false);
  DeclarerReferencement("NumeroMatiere", &FMatieres, false);
  DeclarerReferencement("NumeroPonderation", &FPonderations, true);
  // NumeroRessource points into a different table depending on GenreRessource, so it is declared
  // by kind and not against one fixed table like the references above.
  DeclarerReferencementParGenre<TypeGenreRessource>(false, false, "GenreRessource",
                                                    "NumeroRessource");
}

// The base initialisation runs first so that the defaults below have the last word. A new relation
// covers the full set of weeks, is mandatory and is of the teacher kind. Its alternation and
// subject are asked of their tables, and the empty subject is what makes MatiereDeRelation fall
// back to the course's own.
void TXiRelationCoursRessource::InitialiserNouvelArticle(
    TypeRelationCoursRessource& AArticle) const {
  TXiMrv<TypeRelationCoursRessource>::InitialiserNouvelArticle(AArticle);
  AArticle.DomaineRelation = TypeDomaine::Plein();
  AArticle.RessourceObligatoire = true;
  AArticle.GenreRessource = Professeur;
  AArticle.NumeroAlternance = FAlternances.AlternancePredefinie(OCA_Vide);
  AArticle.NumeroMatiere = FMatieres.MatiereVide();
}

std::vector<uint32_t> TXiRelationCoursRessource::NumerosDeCours(uint32_t ACours) {
  TypeRelationCoursRessource cle;
  cle.NumeroCours = ACours;
  return FIndexCours->NumerosPourCle(cle, 1);
}

// Both fields must be set in the key, since the 2 makes the index match course and kind. The
// resource number left at its default is not compared.
std::vector<uint32_t> TXiRelationCoursRessource::NumerosDeCoursEtGenre(uint32_t ACours,
                                                                       TypeGenreRessource AGenre) {
  TypeRelationCoursRessource cle;
  cle.NumeroCours = ACours;
  cle.GenreRessource = AGenre;
  return FIndexCours->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiRelationCoursRessource::NumerosDeCoursEtRessource(
    uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero) {
  TypeRelationCoursRessource cle;
  cle.NumeroCours = ACours;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ANumero;
  return FIndexCours->NumerosPourCle(cle, 3);
}

std::vector<uint32_t> TXiRelationCoursRessource::NumerosDeRessource(TypeGenreRessource AGenre,
                                                                    uint32_t ANumero) {
  TypeRelationCoursRessource cle;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ANumero;
  return FIndexRessource->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiRelationCoursRessource::NumerosDAlternance(uint32_t ANumero) {
  TypeRelationCoursRessource cle;
  cle.NumeroAlternance = ANumero;
  return FIndexAlternance->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationCoursRessource::NumerosDeMatiere(uint32_t ANumero) {
  TypeRelationCoursRessource cle;
  cle.NumeroMatiere = ANumero;
  return FIndexMatiere->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationCoursRessource::NumerosDePonderation(uint32_t ANumero) {
  TypeRelationCoursRessource cle;
  cle.NumeroPonderation = ANumero;
  return FIndexPonderation->NumerosPourCle(cle, 1);
}

// If several relations tie the same resource to the course, for example on different weeks, this
// gives the first in index order; 0 means there is none. Use NumerosDeCoursEtRessource to get them
// all.
uint32_t TXiRelationCoursRessource::RelationDeCoursEtRessource(uint32_t ACours,
                                                               TypeGenreRessource AGenre,
                                                               uint32_t ANumero) {
  const std::vector<uint32_t> relations = NumerosDeCoursEtRessource(ACours, AGenre, ANumero);
  return relations.empty() ? 0 : relations.front();
}

uint32_t TXiRelationCoursRessource::NumeroCoursDeRelation(uint32_t ARelation) const {
  return ArticleExiste(ARelation) ? Donnees(ARelation).NumeroCours : 0;
}

// On false ANumero is set to 0 but AGenre keeps the caller's value, so test the result before
// reading the kind.
bool TXiRelationCoursRessource::RessourceDeRelation(uint32_t ARelation, TypeGenreRessource& AGenre,
                                                    uint32_t& ANumero) const {
  if (!ArticleExiste(ARelation)) {
    ANumero = 0;
    return false;
  }
  const TypeRelationCoursRessource& relation = Donnees(ARelation);
  AGenre = relation.GenreRessource;
  ANumero = relation.NumeroRessource;
  return true;
}

// Takes the list by value and shrinks that copy in place, so the relations that Rencontre accepts
// stay in the order the index gave them.
std::vector<uint32_t> TXiRelationCoursRessource::Filtrer(std::vector<uint32_t> ARelations,
                                                         const TypeDomaine& ADomaine) const {
  std::erase_if(ARelations, [&](uint32_t ARelation) { return !Rencontre(ARelation, ADomaine); });
  return ARelations;
}

std::vector<uint32_t> TXiRelationCoursRessource::NumerosDeCoursDansDomaine(
    uint32_t ACours, const TypeDomaine& ADomaine) {
  return Filtrer(NumerosDeCours(ACours), ADomaine);
}

std::vector<uint32_t> TXiRelationCoursRessource::NumerosDeCoursEtGenreDansDomaine(
    uint32_t ACours, TypeGenreRessource AGenre, const TypeDomaine& ADomaine) {
  return Filtrer(NumerosDeCoursEtGenre(ACours, AGenre), ADomaine);
}

std::vector<uint32_t> TXiRelationCoursRessource::NumerosDeCoursEtRessourceDansDomaine(
    uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine) {
  return Filtrer(NumerosDeCoursEtRessource(ACours, AGenre, ANumero), ADomaine);
}

// Groups relation numbers by kind; NumerosRessourcesDeCoursParGenre has the same shape but holds
// resource numbers.
TypeListesRessources TXiRelationCoursRessource::RelationsDeCoursParGenre(
    uint32_t ACours, const TypeDomaine& ADomaine) {
  TypeListesRessources listes;
  for (uint32_t relation : NumerosDeCoursDansDomaine(ACours, ADomaine))
    listes[Donnees(relation).GenreRessource].push_back(relation);
  return listes;
}

std::vector<uint32_t> TXiRelationCoursRessource::RelationsDeRessourceDansDomaine(
    TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine) {
  return Filtrer(NumerosDeRessource(AGenre, ANumero), ADomaine);
}

// Common selection step of the methods that return a course's resources. ATousDomaines takes every
// relation and makes the other two arguments irrelevant. Otherwise a relation must meet ADomaine,
// except that AGarderVides also keeps those whose own set of weeks is empty.
std::vector<uint32_t> TXiRelationCoursRessource::RelationsPrises(uint32_t ACours,
                                                                 bool ATousDomaines,
                                                                 bool AGarderVides,
                                                                 const TypeDomaine& ADomaine) {
  std::vector<uint32_t> relations = NumerosDeCours(ACours);
  if (ATousDomaines) return relations;
  std::erase_if(relations, [&](uint32_t ARelation) {
    // Comes before the Rencontre test, so that a relation without weeks is kept whatever ADomaine
    // holds.
    if (AGarderVides && Donnees(ARelation).DomaineRelation.EstVide()) return false;
    return !Rencontre(ARelation, ADomaine);
  });
  return relations;
}

// Gives one entry per relation in index order, so a resource tied to the course by two relations
// appears twice.
TypeVecteurGenreRessourceEtNumero TXiRelationCoursRessource::RessourcesDeCoursEnListe(
    uint32_t ACours, bool ATousDomaines, bool AGarderVides, const TypeDomaine& ADomaine) {
  TypeVecteurGenreRessourceEtNumero ressources;
  for (uint32_t relation : RelationsPrises(ACours, ATousDomaines, AGarderVides, ADomaine)) {
    const TypeRelationCoursRessource& ligne = Donnees(relation);
    ressources.push_back({ligne.GenreRessource, ligne.NumeroRessource});
  }
  return ressources;
}

// Same selection as RessourcesDeCoursEnListe, but gathered in a set, so a resource found through
// several relations counts once.
TypeSetGenreRessourceEtNumero TXiRelationCoursRessource::RessourcesDeCours(
    uint32_t ACours, bool ATousDomaines, bool AGarderVides, const TypeDomaine& ADomaine) {
  TypeSetGenreRessourceEtNumero ressources;
  for (uint32_t relation : RelationsPrises(ACours, ATousDomaines, AGarderVides, ADomaine)) {
    const TypeRelationCoursRessource& ligne = Donnees(relation);
    ressources.insert({ligne.GenreRessource, ligne.NumeroRessource});
  }
  return ressources;
}

// Sorts the distinct resource numbers by kind. The two flags come after ADomaine here but before
// it in RessourcesDeCours, so take care when moving a call from one to the other.
TypeEnsemblesRessources TXiRelationCoursRessource::RessourcesDeCoursDansDomaine(
    uint32_t ACours, const TypeDomaine& ADomaine, bool ATousDomaines, bool AGarderVides) {
  TypeEnsemblesRessources ensembles;
  for (uint32_t relation : RelationsPrises(ACours, ATousDomaines, AGarderVides, ADomaine)) {
    const TypeRelationCoursRessource& ligne = Donnees(relation);
    ensembles[ligne.GenreRessource].Add(ligne.NumeroRessource);
  }
  return ensembles;
}

// With both flags false, the weeks decide alone: a relation without weeks gets no exception.
TypeSetGenreRessourceEtNumero TXiRelationCoursRessource::EnsembleRessourcesDeCours(
    uint32_t ACours, const TypeDomaine& ADomaine) {
  return RessourcesDeCours(ACours, false, false, ADomaine);
}

TypeEnsemblesRessources TXiRelationCoursRessource::RessourcesDeCoursParGenre(
    uint32_t ACours, const TypeDomaine& ADomaine) {
  return RessourcesDeCoursDansDomaine(ACours, ADomaine, false, false);
}

// Keeps one number per relation, so a resource can be repeated within its kind;
// RessourcesDeCoursParGenre gives the distinct ones.
TypeListesRessources TXiRelationCoursRessource::NumerosRessourcesDeCoursParGenre(
    uint32_t ACours, const TypeDomaine& ADomaine) {
  TypeListesRessources listes;
  for (uint32_t relation : NumerosDeCoursDansDomaine(ACours, ADomaine)) {
    const TypeRelationCoursRessource& ligne = Donnees(relation);
    listes[ligne.GenreRessource].push_back(ligne.NumeroRessource);
  }
  return listes;
}

TypeEnsembleCardinal TXiRelationCoursRessource::RessourcesDeCoursDeGenre(
    uint32_t ACours, TypeGenreRessource AGenre, const TypeDomaine& ADomaine) {
  TypeEnsembleCardinal numeros;
  for (uint32_t relation : NumerosDeCoursEtGenreDansDomaine(ACours, AGenre, ADomaine))
    numeros.Add(Donnees(relation).NumeroRessource);
  return numeros;
}

// Works in two steps: finds the courses of the resource with normal or replacement status,
// whatever their parentage, then merges the teachers of each one over ADomaine. A course whose own
// weeks share nothing with ADomaine is passed over, even if its relation was selected. When the
// resource is itself a teacher, that teacher can be in the result.
TypeEnsembleCardinal TXiRelationCoursRessource::ProfesseursDesCoursDeRessource(
    TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine) {
  TypeEnsembleCardinal professeurs;
  for (uint32_t cours :
       CoursDeRessource(AGenre, ANumero,
                        TypeEnsembleStatut{EnseignementNormal, EnseignementRemplacement}, ADomaine,
                        {}, false)
           .Items())
    if (!(FCours.DomaineCours(cours) * ADomaine).EstVide())
      professeurs = professeurs + RessourcesDeCoursDeGenre(cours, Professeur, ADomaine);
  return professeurs;
}

// Ignores the weeks, unlike RessourcesDeCoursDeGenre, so it also counts resources present for only
// part of the course's weeks.
TypeEnsembleCardinal TXiRelationCoursRessource::RessourcesDeGenre(uint32_t ACours,
                                                                  TypeGenreRessource AGenre) {
  TypeEnsembleCardinal numeros;
  for (uint32_t relation : NumerosDeCoursEtGenre(ACours, AGenre))
    numeros.Add(Donnees(relation).NumeroRessource);
  return numeros;
}

// Gives a single class even when the course has several, and does not look at the weeks; 0 means
// no class relation.
uint32_t TXiRelationCoursRessource::ClasseDeCours(uint32_t ACours) {
  const std::vector<uint32_t> relations = NumerosDeCoursEtGenre(ACours, TypeGenreRessource::Classe);
  // The course index orders a kind's relations by resource number.
  return relations.empty() ? 0 : Donnees(relations.front()).NumeroRessource;
}

// Takes the first room, in resource order, that exists in the room table and has a name. Rooms
// failing either test are skipped, and without a match the text is empty.
std::string TXiRelationCoursRessource::NomSalleDeCours(uint32_t ACours) {
  for (uint32_t relation : NumerosDeCoursEtGenre(ACours, Salle)) {
    const uint32_t salle = Donnees(relation).NumeroRessource;
    if (FSalles.ArticleExiste(salle) && !FSalles.Donnees(salle).Nom.empty())
      return FSalles.Donnees(salle).Nom;
  }
  return {};
}

// A teacher tied to the course by two relations that meet ADomaine counts as 1 with ADistinctes
// and as 2 without it.
int32_t TXiRelationCoursRessource::NombreRessourcesDeCoursDeGenre(uint32_t ACours,
                                                                  TypeGenreRessource AGenre,
                                                                  const TypeDomaine& ADomaine,
                                                                  bool ADistinctes) {
  if (ADistinctes) return RessourcesDeCoursDeGenre(ACours, AGenre, ADomaine).Count();
  return static_cast<int32_t>(NumerosDeCoursEtGenreDansDomaine(ACours, AGenre, ADomaine).size());
}

// Group relations are subtracted after the full count. Both counts use the same ADomaine, so the
// groups are a subset of the total and the result cannot fall below 0: 5 relations, 2 of them
// groups, give 3.
int32_t TXiRelationCoursRessource::NombreRelationsDeCours(uint32_t ACours,
                                                          const TypeDomaine& ADomaine,
                                                          bool AAvecGroupes) {
  int32_t nombre = static_cast<int32_t>(NumerosDeCoursDansDomaine(ACours, ADomaine).size());
  if (!AAvecGroupes)
    nombre -=
        static_cast<int32_t>(NumerosDeCoursEtGenreDansDomaine(ACours, Groupe, ADomaine).size());
  return nombre;
}

// Joins, over the relations of this resource, the weeks each one shares with ADomaine. Relations
// on weeks 1 to 10 and 20 to 30, asked over 5 to 22, give 5 to 10 and 20 to 22. The result stays
// empty when no relation matches.
TypeDomaine TXiRelationCoursRessource::DomaineCoursAvecRessource(TypeGenreRessource AGenre,
                                                                 uint32_t ANumero, uint32_t ACours,
                                                                 const TypeDomaine& ADomaine) {
  TypeDomaine domaine;
  for (uint32_t relation : NumerosDeCoursEtRessourceDansDomaine(ACours, AGenre, ANumero, ADomaine))
    domaine.AjouterDomaine(Donnees(relation).DomaineRelation * ADomaine);
  return domaine;
}

// The name is given only when exactly one teacher relation meets ADomaine. Relations are counted,
// not people, so one teacher with two relations also gives an empty text.
std::string TXiRelationCoursRessource::NomGroupeDeCours(uint32_t ACours,
                                                        const TypeDomaine& ADomaine) {
  const std::vector<uint32_t> profs =
      NumerosDeCoursEtGenreDansDomaine(ACours, Professeur, ADomaine);
  return profs.size() == 1 ? Donnees(profs.front()).NomGroupe : std::string();
}

// Compares each named relation with the ones after it and adds both sides of a match. Names A, B,
// A add the first and third relations; unnamed relations do not match each other. Matches are
// added to what ARelations already holds, and the answer tests the whole set, so pass an empty set
// to learn about this course alone.
bool TXiRelationCoursRessource::GroupesHomonymes(uint32_t ACours,
                                                 TypeEnsembleCardinal& ARelations) {
  const std::vector<uint32_t> relations = NumerosDeCours(ACours);
  for (size_t i = 0; i < relations.size(); ++i) {
    const std::string& nom = Donnees(relations[i]).NomGroupe;
    if (nom.empty()) continue;
    for (size_t j = i + 1; j < relations.size(); ++j) {
      if (Donnees(relations[j]).NomGroupe != nom) continue;
      ARelations.Add(relations[i]);
      ARelations.Add(relations[j]);
    }
  }
  return ARelations.Count() > 0;
}

// Pairs relations of two courses by rank among those that share kind and resource. If ARelation is
// second of the teacher's relations in its own course, the result is the second in AAutreCours, or
// 0 when that course has only one. Weeks and subject are not compared.
uint32_t TXiRelationCoursRessource::RelationCorrespondante(uint32_t ARelation,
                                                           uint32_t AAutreCours) {
  if (!ArticleExiste(ARelation)) return 0;
  const TypeRelationCoursRessource relation = Donnees(ARelation);
  TypeRelationCoursRessource cle = relation;
  // The key is a full copy of the row, but the 3 limits the match to kind, resource and course, so
  // this lists all of the course's relations with the same resource, ARelation included.
  const std::vector<uint32_t> siennes = FIndexRessource->NumerosPourCle(cle, 3);
  const auto position = std::find(siennes.begin(), siennes.end(), ARelation);
  if (position == siennes.end()) return 0;
  // Only the course changes, so both lists come from the same index in the same order and their
  // ranks can be compared.
  cle.NumeroCours = AAutreCours;
  const std::vector<uint32_t> autres = FIndexRessource->NumerosPourCle(cle, 3);
  const size_t rang = static_cast<size_t>(position - siennes.begin());
  return rang < autres.size() ? autres[rang] : 0;
}

// Gathers course numbers in a set, so a course reached through several relations is returned once.
// A course must have a status in AStatuts and a parentage outside AParentesExclues; an empty
// exclusion set rules out none. ADomaine is tested against the weeks of the relation, not those of
// the course.
TypeEnsembleCardinal TXiRelationCoursRessource::CoursDeRessource(
    TypeGenreRessource AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts,
    const TypeDomaine& ADomaine, TEnsemble<TypeParenteCours> AParentesExclues, bool ATousDomaines) {
  TypeEnsembleCardinal cours;
  for (uint32_t relation : NumerosDeRessource(AGenre, ANumero)) {
    if (!ATousDomaines && !Rencontre(relation, ADomaine)) continue;
    const uint32_t numero = Donnees(relation).NumeroCours;
    // Donnees is read just below, so a relation whose course is not in the table is dropped first.
    if (!FCours.ArticleExiste(numero)) continue;
    const TypeCours& ligne = FCours.Donnees(numero);
    if (!AStatuts.Contient(ligne.StatutCours) || AParentesExclues.Contient(ligne.Parente)) continue;
    cours.Add(numero);
  }
  return cours;
}

// Returns relation numbers, not course numbers, so that callers can still read the weeks and
// subject of each one. A course therefore appears once per matching relation, and parentage plays
// no part, unlike in CoursDeRessource.
std::vector<uint32_t> TXiRelationCoursRessource::ListeCoursDeRessource(TypeGenreRessource AGenre,
                                                                       uint32_t ANumero,
                                                                       TypeEnsembleStatut AStatuts,
                                                                       const TypeDomaine& ADomaine,
                                                                       bool ATousDomaines) {
  std::vector<uint32_t> relations;
  for (uint32_t relation : NumerosDeRessource(AGenre, ANumero)) {
    if (!ATousDomaines && !Rencontre(relation, ADomaine)) continue;
    TypeCours cours;
    FCours.LireArticle(Donnees(relation).NumeroCours, cours);
    if (AStatuts.Contient(cours.StatutCours)) relations.push_back(relation);
  }
  return relations;
}

// Each entry carries the full weeks of its relation, not cut down to ADomaine: a relation on weeks
// 1 to 10 selected with 8 to 12 is listed with 1 to 10. A course with two matching relations is
// added twice.
TypeListeNumerosEtDomaines TXiRelationCoursRessource::CoursEtDomainesDeRessource(
    TypeGenreRessource AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts,
    const TypeDomaine& ADomaine) {
  TypeListeNumerosEtDomaines liste;
  for (uint32_t relation : ListeCoursDeRessource(AGenre, ANumero, AStatuts, ADomaine, false)) {
    const TypeRelationCoursRessource& ligne = Donnees(relation);
    liste.Ajouter(ligne.NumeroCours, ligne.DomaineRelation, 0);
  }
  return liste;
}

// A teacher relation can carry its own subject, which wins over the course's. The empty subject,
// or any other kind of resource, falls through to the subject of the course.
uint32_t TXiRelationCoursRessource::MatiereDeRelation(uint32_t ARelation) const {
  TypeRelationCoursRessource relation;
  LireArticle(ARelation, relation);
  // The kind is tested too, because a subject stored on a room or class relation must not replace
  // the course's.
  if (relation.GenreRessource == Professeur && relation.NumeroMatiere != FMatieres.MatiereVide())
    return relation.NumeroMatiere;
  TypeCours cours;
  FCours.LireArticle(relation.NumeroCours, cours);
  return cours.NumeroMatiere;
}

// Passes class 0, which MatieresDeProfesseurPourClasse takes as no restriction on the class.
TypeEnsembleCardinal TXiRelationCoursRessource::MatieresDeProfesseur(uint32_t AProfesseur,
                                                                     TypeEnsembleStatut AStatuts,
                                                                     const TypeDomaine& ADomaine,
                                                                     bool ATousDomaines) {
  return MatieresDeProfesseurPourClasse(AProfesseur, 0, AStatuts, ADomaine, ATousDomaines);
}

// Starts from the teacher's relations with an accepted status and keeps the subject of each, as
// MatiereDeRelation resolves it. AClasse is compared with the one class that ClasseDeCours gives,
// so for a course with several classes only the first in resource order counts.
TypeEnsembleCardinal TXiRelationCoursRessource::MatieresDeProfesseurPourClasse(
    uint32_t AProfesseur, uint32_t AClasse, TypeEnsembleStatut AStatuts,
    const TypeDomaine& ADomaine, bool ATousDomaines) {
  TypeEnsembleCardinal matieres;
  for (uint32_t relation :
       ListeCoursDeRessource(Professeur, AProfesseur, AStatuts, ADomaine, ATousDomaines)) {
    if (AClasse != 0 && ClasseDeCours(Donnees(relation).NumeroCours) != AClasse) continue;
    matieres.Add(MatiereDeRelation(relation));
  }
  return matieres;
}

// Compares two versions of a relation field by field and returns the positions that differ: a
// change of weeks and weighting gives 4 and 6, and two equal rows give an empty set. Ident is not
// compared, so rows with different numbers but the same content count as equal.
TypeEnsembleChampsRelation TXiRelationCoursRessource::ChampsDifferents(
    const TypeRelationCoursRessource& ANouveau, const TypeRelationCoursRessource& AAncien) {
  TypeEnsembleChampsRelation champs;
  auto marquer = [&](bool ADifferent, uint8_t APosition) {
    if (ADifferent) champs.Inclure(APosition);
  };
  const TypeRelationCoursRessource& n = ANouveau;
  const TypeRelationCoursRessource& a = AAncien;
  // The positions are the meaning of the returned set. Give a new field a new position rather than
  // renumbering these, or code that tests a position would read another field.
  marquer(n.NumeroCours != a.NumeroCours, 0);
  marquer(n.NumeroRessource != a.NumeroRessource, 1);
  marquer(n.GenreRessource != a.GenreRessource, 2);
  marquer(n.NomGroupe != a.NomGroupe, 3);
  marquer(n.DomaineRelation != a.DomaineRelation, 4);
  marquer(n.NumeroAlternance != a.NumeroAlternance, 5);
  marquer(n.NumeroPonderation != a.NumeroPonderation, 6);
  marquer(n.NumeroMatiere != a.NumeroMatiere, 7);
  marquer(n.RessourceObligatoire != a.RessourceObligatoire, 8);
  return champs;
}

// Fetches each table from the base in the order of the constructor's parameters; a table added
// there must be added here at the same place.
std::unique_ptr<TXiRelationCoursRessource> TXiRelationCoursRessource::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationCoursRessource>(
      TableDeBase<TXiAlternance>(ABase), TableDeBase<TXiClasse>(ABase),
      TableDeBase<TXiCours>(ABase), TableDeBase<TXiGroupe>(ABase), TableDeBase<TXiMatiere>(ABase),
      TableDeBase<TXiPartieDeClasse>(ABase), TableDeBase<TXiPonderation>(ABase),
      TableDeBase<TXiProfesseur>(ABase), TableDeBase<TXiSalle>(ABase));
}

}  // namespace calvane
