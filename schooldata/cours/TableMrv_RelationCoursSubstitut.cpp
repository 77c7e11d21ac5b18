/*
 * Reads the links between normal and substitute courses through two indexes that hold the two
 * course columns in opposite order. RelationsDeCoursNormal goes from a normal course to its links
 * and RelationsDeCoursSubstitut from a substitute to its links; many of the other queries start
 * from one of them, then read a course number or weeks from each row. Questions about a course's
 * status go to the shared course table, after a check that the course exists. MemesListesParGenre
 * stands apart and compares two sets of lists without using the table.
 */
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"

#include <algorithm>

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// Builds a search key, not a row to store. A search on one column passes 0 for the other course,
// and that 0 is not a filter because only the leading column is compared.
TypeRelationCoursSubstitut CleRelationSubstitut(uint32_t ANormal, uint32_t ASubstitut) {
  TypeRelationCoursSubstitut cle;
  cle.NumeroCoursNormal = ANormal;
  cle.NumeroCoursSubstitut = ASubstitut;
  return cle;
}

}  // namespace

TXiRelationCoursSubstitut::TXiRelationCoursSubstitut(TXiCours& ACours) : FCours(ACours) {
  // The column order matters here and below: the first column is the one a one-column search
  // matches, and the second orders the links found. Swapping them would make the searches match
  // the wrong course.
  FParNormal = CreerIndex(true, {"NumeroCoursNormal", "NumeroCoursSubstitut"});
  FParSubstitut = CreerIndex(false, {"NumeroCoursSubstitut", "NumeroCoursNormal"});
}

void TXiRelationCoursSubstitut::DeclarerReferencements() {
  DeclarerReferencement("NumeroCoursNormal", &FCours, false);
  DeclarerReferencement("NumeroCoursSubstitut", &FCours, false);
}

// Both columns are compared, so the direction counts: a link from normal course 5 to substitute 9
// is not found by asking for 9 and 5.
uint32_t TXiRelationCoursSubstitut::RelationDeSubstitution(uint32_t ANormal, uint32_t ASubstitut) {
  return FParNormal->ChercherNumero(CleRelationSubstitut(ANormal, ASubstitut), 2);
}

// The existence check lets DomaineDeSubstitution pass on the 0 it gets for two unlinked courses:
// the answer is then a default domain instead of a read of a missing row.
TypeDomaine TXiRelationCoursSubstitut::DomaineDeRelationSubstitut(uint32_t ARelation) const {
  return ArticleExiste(ARelation) ? Donnees(ARelation).Domaine : TypeDomaine();
}

std::vector<uint32_t> TXiRelationCoursSubstitut::RelationsDeCoursNormal(uint32_t ANormal) {
  return FParNormal->NumerosPourCle(CleRelationSubstitut(ANormal, 0), 1);
}

std::vector<uint32_t> TXiRelationCoursSubstitut::RelationsDeCoursSubstitut(uint32_t ASubstitut) {
  return FParSubstitut->NumerosPourCle(CleRelationSubstitut(0, ASubstitut), 1);
}

// Gives one entry per link in the order of RelationsDeCoursNormal, so the same position in both
// lists speaks of the same link.
std::vector<uint32_t> TXiRelationCoursSubstitut::SubstitutsDeCours(uint32_t ANormal) {
  std::vector<uint32_t> substituts;
  for (uint32_t relation : RelationsDeCoursNormal(ANormal))
    substituts.push_back(Donnees(relation).NumeroCoursSubstitut);
  return substituts;
}

std::vector<uint32_t> TXiRelationCoursSubstitut::CoursNormauxDeSubstitut(uint32_t ASubstitut) {
  std::vector<uint32_t> normaux;
  for (uint32_t relation : RelationsDeCoursSubstitut(ASubstitut))
    normaux.push_back(Donnees(relation).NumeroCoursNormal);
  return normaux;
}

// Keeps the index order. A link whose weeks are empty is dropped, since it shares no week with any
// domain.
std::vector<uint32_t> TXiRelationCoursSubstitut::RelationsDeCoursNormalDansDomaine(
    uint32_t ANormal, const TypeDomaine& ADomaine) {
  std::vector<uint32_t> relations;
  for (uint32_t relation : RelationsDeCoursNormal(ANormal))
    if (!Donnees(relation).Domaine.EstDisjoint(ADomaine)) relations.push_back(relation);
  return relations;
}

std::vector<uint32_t> TXiRelationCoursSubstitut::SubstitutsDeCoursDansDomaine(
    uint32_t ANormal, const TypeDomaine& ADomaine) {
  std::vector<uint32_t> substituts;
  for (uint32_t relation : RelationsDeCoursNormalDansDomaine(ANormal, ADomaine))
    substituts.push_back(Donnees(relation).NumeroCoursSubstitut);
  return substituts;
}

// When the course stands in for several, the index order decides: with links to normal courses 7
// and 12, the answer is 7.
uint32_t TXiRelationCoursSubstitut::CoursNormalDeSubstitut(uint32_t ASubstitut) {
  const std::vector<uint32_t> relations = RelationsDeCoursSubstitut(ASubstitut);
  return relations.empty() ? 0 : Donnees(relations.front()).NumeroCoursNormal;
}

// The tests run from left to right, so the status is read only once the course is known to exist.
// A missing course gives false, not an orphan.
bool TXiRelationCoursSubstitut::EstRemplacementOrphelin(uint32_t ACours) {
  return FCours.ArticleExiste(ACours) &&
         FCours.Donnees(ACours).StatutCours == EnseignementRemplacement &&
         RelationsDeCoursSubstitut(ACours).empty();
}

// Links over weeks 2 to 3 and 3 to 5 give weeks 2 to 5. Without links, the domain stays as
// constructed.
TypeDomaine TXiRelationCoursSubstitut::DomaineSubstitue(uint32_t ASubstitut) {
  TypeDomaine domaine;
  for (uint32_t relation : RelationsDeCoursSubstitut(ASubstitut))
    domaine.AjouterDomaine(Donnees(relation).Domaine);
  return domaine;
}

// Walks the whole index; the set keeps a course once even if it stands in for several normal
// courses.
TypeEnsembleCardinal TXiRelationCoursSubstitut::TousLesSubstituts() {
  TypeEnsembleCardinal substituts;
  for (uint32_t relation : FParSubstitut->ListeNumeros())
    substituts.Add(Donnees(relation).NumeroCoursSubstitut);
  return substituts;
}

bool TXiRelationCoursSubstitut::EstSubstitueHistoriqueEnSemaine(uint32_t ACours, int32_t ASemaine) {
  if (!FCours.ArticleExiste(ACours) || FCours.Donnees(ACours).StatutCours != EnseignementNormal)
    return false;
  for (uint32_t relation : RelationsDeCoursNormal(ACours)) {
    const TypeRelationCoursSubstitut& ligne = Donnees(relation);
    // All the conditions must hold for the same link: a historical substitute in another week does
    // not count. The existence test must stay ahead of the status read.
    if (ligne.Domaine.Contient(ASemaine) && FCours.ArticleExiste(ligne.NumeroCoursSubstitut) &&
        FCours.Donnees(ligne.NumeroCoursSubstitut).StatutCours == EnseignementHistorique)
      return true;
  }
  return false;
}

// Sorts copies, so the callers' lists keep their order. Repeats count: 3, 1 equals 1, 3, but 1, 1,
// 3 differs from 1, 3.
bool MemesListesParGenre(const TypeTableauNumerosRessourcesParGenre& AListesA,
                         const TypeTableauNumerosRessourcesParGenre& AListesB) {
  for (size_t genre = 0; genre < AListesA.size(); ++genre) {
    std::vector<uint32_t> a = AListesA[genre];
    std::vector<uint32_t> b = AListesB[genre];
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a != b) return false;
  }
  return true;
}

std::unique_ptr<TXiRelationCoursSubstitut> TXiRelationCoursSubstitut::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationCoursSubstitut>(TableDeBase<TXiCours>(ABase));
}

}  // namespace calvane
