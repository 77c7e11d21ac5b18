// The teachers who replace a normal course: those of its substitutes who are not its own (or,
// when asked, any teacher of a substitute moved elsewhere), and the substitutes that stand in
// for it in place.

#include <algorithm>

#include "foundation/base/BaseXi.h"
#include "schooldata/collections/AssociationCardinalCardinal.h"
#include "schooldata/collections/TableauIndices.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/substituts/ImplServiceMrv_Substitut.h"

namespace calvane {

// True only when the substitute has at least one existing normal course and fits inside none of
// them. Fitting means both weeks and places: for a normal course at 10 lasting 4, a substitute at
// 12 lasting 2 ends at 14 and fits, one at 13 lasting 2 ends at 15 and does not. A substitute
// whose normal courses are all gone is not counted as moved.
bool TAPISubstitut::SubstitutDeplace(uint32_t ASubstitut) {
  auto& liens = TableDeBase<TXiRelationCoursSubstitut>(Base());
  const TypeCours substitut = Cours().Donnees(ASubstitut);
  const uint32_t place = Cours().PlaceReelle(substitut);
  bool lie = false;
  for (uint32_t lien : liens.RelationsDeCoursSubstitut(ASubstitut)) {
    const uint32_t numero = liens.Donnees(lien).NumeroCoursNormal;
    if (!Cours().ArticleExiste(numero)) continue;
    lie = true;
    const TypeCours normal = Cours().Donnees(numero);
    const uint32_t debut = Cours().PlaceReelle(normal);
    if (substitut.DomaineCours <= normal.DomaineCours && place >= debut &&
        place + substitut.Duree <= debut + normal.Duree)
      return false;
  }
  return lie;
}

// The subject on the teacher's own relation wins; when it is missing or is the empty subject, the
// substitute's own subject is taken. Only the first relation found is looked at.
uint32_t TAPISubstitut::GetMatierePourSubstitut(uint32_t AProf, uint32_t ASubstitut) {
  const uint32_t parDefaut = TableDeBase<TXiMatiere>(Base()).MatiereVide();
  auto& relations = TableDeBase<TXiRelationCoursRessource>(Base());
  uint32_t matiere = parDefaut;
  for (uint32_t relation : relations.NumerosDeCoursEtRessource(ASubstitut, Professeur, AProf)) {
    matiere = relations.Donnees(relation).NumeroMatiere;
    break;
  }
  if (matiere == parDefaut && Cours().ArticleExiste(ASubstitut))
    matiere = Cours().Donnees(ASubstitut).NumeroMatiere;
  return matiere;
}

// Each substitute passes a chain of filters, then its remaining teachers are added to whichever
// outputs were given. The three output pointers may be null, and the lists are added to, not
// emptied, so calls for several courses can accumulate.
void TAPISubstitut::AjouterRemplacantsPourCours(
    uint32_t ACoursNormal, const TypeDomaine& ADomaine,
    TypeDeterminationRemplacement ADeterminationRemplacement,
    TMultiAssociationCardinalCardinal* ASubstitutsParRemplacant, TTableauIndices* AListeRemplacants,
    TTableauIndices* AListeMatieres) {
  VerifierCoursValide(ACoursNormal);
  auto& liens = TableDeBase<TXiRelationCoursSubstitut>(Base());
  auto& relations = TableDeBase<TXiRelationCoursRessource>(Base());
  const TypeEnsemblesRessources duNormal =
      relations.RessourcesDeCoursDansDomaine(ACoursNormal, ADomaine, false, false);
  const auto& profsNormal = duNormal[Professeur];
  const bool avecClasses =
      duNormal[calvane::Classe].Count() > 0 || duNormal[PartieDivision].Count() > 0;
  auto partage = [](const TypeEnsembleCardinal& A1, const TypeEnsembleCardinal& A2) {
    for (uint32_t numero : A1.Items())
      if (A2.Contains(numero)) return true;
    return false;
  };
  const bool simples = ADeterminationRemplacement == drRemplacantsSimplesSeulement;
  for (uint32_t substitut : liens.SubstitutsDeCoursDansDomaine(ACoursNormal, ADomaine)) {
    if (!Cours().ArticleExiste(substitut)) continue;
    const TypeCours ligne = Cours().Donnees(substitut);
    // The substitute's resources are read over all its own weeks, whereas those of the normal
    // course were limited to ADomaine.
    TypeEnsemblesRessources ressources =
        relations.RessourcesDeCoursDansDomaine(substitut, ligne.DomaineCours, false, false);
    std::vector<uint32_t> profs = ressources[Professeur].Items();
    if (simples) {
      if (ligne.Etat == Impose) continue;
      if (ligne.StatutCours == EnseignementPermanence) {
        if (!profs.empty()) continue;
      } else {
        // A simple replacement changes one teacher and keeps the number of teachers. Against a
        // normal course with teachers 4 and 7, a substitute with 4 and 9 is kept for 9 alone; one
        // with 9 and 12 has two new teachers, and one with 9 alone has too few, so both are
        // skipped.
        std::vector<uint32_t> nouveaux;
        for (uint32_t prof : profs)
          if (!profsNormal.Contains(prof)) nouveaux.push_back(prof);
        if (profs.size() != static_cast<size_t>(profsNormal.Count()) || nouveaux.size() != 1)
          continue;
        profs = nouveaux;
      }
    }
    // When the normal course has classes or class parts, the substitute must share at least one of
    // them, class with class or part with part. A normal course without them sets no such
    // condition.
    if (avecClasses && !partage(ressources[calvane::Classe], duNormal[calvane::Classe]) &&
        !partage(ressources[PartieDivision], duNormal[PartieDivision]))
      continue;
    // A permanence kept here has no teacher, so the loop below would record nothing for it. Key 0
    // keeps it in the association, while the teacher and subject lists stay without it.
    if (simples && ligne.StatutCours == EnseignementPermanence && ASubstitutsParRemplacant)
      ASubstitutsParRemplacant->SetAssocies(0, substitut, true);
    const bool deplace = ADeterminationRemplacement == drProfsNouveauxOuDeplacesSontRemplacants &&
                         SubstitutDeplace(substitut);
    for (uint32_t prof : profs) {
      // The normal course's own teachers count as replacing it only when the substitute has been
      // moved and the mode asks for that.
      if (profsNormal.Contains(prof) && !deplace) continue;
      if (ASubstitutsParRemplacant) ASubstitutsParRemplacant->SetAssocies(prof, substitut, true);
      if (AListeRemplacants && !AListeRemplacants->Contient(prof))
        AListeRemplacants->AjouterTrie(prof);
      if (AListeMatieres) {
        const uint32_t matiere = GetMatierePourSubstitut(prof, substitut);
        if (!AListeMatieres->Contient(matiere)) AListeMatieres->AjouterTrie(matiere);
      }
    }
  }
}

std::vector<uint32_t> TAPISubstitut::RemplacantsSurPlacePourCours(uint32_t ANoCoursInitial,
                                                                  const TypeDomaine& ADomaine) {
  TMultiAssociationCardinalCardinal associes;
  AjouterRemplacantsPourCours(ANoCoursInitial, ADomaine, drRemplacantsSimplesSeulement, &associes,
                              nullptr, nullptr);
  const TypeCours cours = Cours().Donnees(ANoCoursInitial);
  const uint32_t place = Cours().PlaceReelle(cours);
  std::vector<uint32_t> resultat;
  uint32_t prof = 0, substitut = 0;
  for (bool suite = associes.Premier(prof, substitut); suite;
       suite = associes.Suivant(prof, substitut)) {
    const TypeCours ligne = Cours().Donnees(substitut);
    const uint32_t debut = Cours().PlaceReelle(ligne);
    // The substitute must lie within the places of the initial course. For a course at 20 lasting
    // 4, one at 21 lasting 2 ends at 23 and is kept; one at 22 lasting 3 ends at 25 and is
    // dropped. Permanences filed under key 0 pass through this test as well.
    if (debut >= place && place + cours.Duree >= debut + ligne.Duree) resultat.push_back(substitut);
  }
  // std::unique removes only equal neighbours, so the sort has to come first. The result is
  // ascending and without duplicates.
  std::sort(resultat.begin(), resultat.end());
  resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
  return resultat;
}

}  // namespace calvane
