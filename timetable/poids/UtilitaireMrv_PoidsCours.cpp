/*
 * Finds the weight of a course for a class by taking the greatest weight among the class-subject
 * relations of its subjects, and remembers the result while the cache is open. GetPoids looks for
 * a kept answer first, then gathers the subjects, reads the relations and stores what it found.
 * Answers sit in a map by (course, class), doubled by an index of the courses of each class; the
 * two must change together, or an invalidation by class would miss answers. A null map means
 * closed, and lookups then find nothing.
 */
#include "timetable/poids/UtilitaireMrv_PoidsCours.h"

#include <algorithm>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_RelationClasseMatiere.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "storage/tables/matieres/ServiceRelationClasseMatiere.h"

namespace calvane {

namespace {

// Null when the base has no such table or it is of another type, so callers test the result before
// using it.
template <class X>
X* TablePoids(const TBaseXiMrv& ABase) {
  return dynamic_cast<X*>(ABase.GetTableFromType(X::ClasseStatique()));
}

// The class-subject relation of (class, subject); null for none.
const TypeRelationClasseMatiere* RelationClasseMatiere(TXiRelationClasseMatiere& ARelations,
                                                       uint32_t AClasse, uint32_t AMatiere) {
  for (uint32_t numero : ARelations.RelationsDeClasse(AClasse)) {
    const TypeRelationClasseMatiere& relation = ARelations.Donnees(numero);
    if (relation.NumeroMatiere == AMatiere) return &relation;
  }
  return nullptr;
}

}  // namespace

TCachePoidsCours::TCachePoidsCours(TBaseXiMrv& ABase) : FBase(ABase) {}

// Calling it again returns the object already attached, with its kept answers. The reference is
// taken before release() empties the smart pointer and hands ownership to the base.
TCachePoidsCours& TCachePoidsCours::Installer(TBaseXiMrv& ABase) {
  if (TCachePoidsCours* existant = CachePoidsCoursDeBase(ABase)) return *existant;
  std::unique_ptr<TCachePoidsCours> cache = CreerPossede<TCachePoidsCours>(ABase);
  TCachePoidsCours& resultat = *cache;
  ABase.AttacherObjet(ClasseStatique(), cache.release(), true);
  return resultat;
}

TCachePoidsCours* TCachePoidsCours::CachePoidsCoursDeBase(TBaseXiMrv& ABase) {
  return dynamic_cast<TCachePoidsCours*>(ABase.ObjetAttache(ClasseStatique()));
}

// Closing first also empties the index by class, which lives outside the map and would otherwise
// name answers that are gone.
void TCachePoidsCours::OuvrirCachePoidsCours() {
  FermerCachePoidsCours();
  FPoidsParCours = std::make_unique<std::map<TCle, TypePoidsCours>>();
}

void TCachePoidsCours::FermerCachePoidsCours() {
  FPoidsParCours.reset();
  FCoursParClasse.clear();
}

// 0 stands for no class: another kind of resource, or a class part that cannot be found.
uint32_t TCachePoidsCours::ClasseDe(TypeGenreRessource AGenre, uint32_t ANumero) const {
  if (AGenre == TypeGenreRessource::Classe) return ANumero;
  if (AGenre != PartieDivision) return 0;
  auto* parties = TablePoids<TXiPartieDeClasse>(FBase);
  return parties && parties->ArticleExiste(ANumero) ? parties->NumeroClasse(ANumero) : 0;
}

std::vector<uint32_t> TCachePoidsCours::MatieresDeCoursPourRessource(uint32_t ACours,
                                                                     TypeGenreRessource AGenre,
                                                                     uint32_t ANumero,
                                                                     bool AAvecPere) {
  std::vector<uint32_t> matieres;
  auto* requetes = FBase.Requetes<TRequetesCoursDeRessource>();
  if (!requetes) return matieres;
  requetes->MatieresDeCoursPourRessource(TypeDateEffet{}, ACours, matieres, TypeDomaine::Plein(),
                                         AAvecPere, ANumero, AGenre);
  const auto* tableMatieres = TablePoids<TXiMatiere>(FBase);
  const uint32_t vide = tableMatieres ? tableMatieres->MatiereVide() : 0;
  // Sorting comes first because unique only drops equal neighbours. With 3 as the empty subject,
  // {7, 0, 3, 7} becomes {0, 3, 7}, then {7}.
  std::sort(matieres.begin(), matieres.end());
  matieres.erase(std::unique(matieres.begin(), matieres.end()), matieres.end());
  std::erase_if(matieres, [&](uint32_t AMatiere) { return AMatiere == 0 || AMatiere == vide; });
  return matieres;
}

int32_t TCachePoidsCours::GetPoids(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                   uint32_t ANumeroCours, bool ARessourceDuCours) {
  if (AGenreRessource != TypeGenreRessource::Classe && AGenreRessource != PartieDivision) return 0;
  const uint32_t classe = ClasseDe(AGenreRessource, ANumeroRessource);
  // Kept weights are never 0, so this answer needs no change from 0 to 1 as at the end.
  if (const TypePoidsCours* reponse = Reponse(ANumeroCours, classe)) return reponse->PCours;
  std::vector<uint32_t> matieres =
      MatieresDeCoursPourRessource(ANumeroCours, AGenreRessource, ANumeroRessource, false);
  // For a trial the course's own subject joins the list. It may already be there, which does not
  // alter a maximum.
  if (!ARessourceDuCours) {
    auto* cours = TablePoids<TXiCours>(FBase);
    if (cours && cours->ArticleExiste(ANumeroCours))
      matieres.push_back(cours->Donnees(ANumeroCours).NumeroMatiere);
  }
  // Starting from 0, weights of 2 and 5 give 5; with no relation found the result stays 0 and is
  // answered as 1.
  int32_t poids = 0;
  if (auto* relations = TablePoids<TXiRelationClasseMatiere>(FBase))
    for (uint32_t matiere : matieres)
      if (const TypeRelationClasseMatiere* relation =
              RelationClasseMatiere(*relations, classe, matiere))
        poids = std::max(poids, relation->Poids);
  // A result of 0 is not kept, so it is worked out afresh at the next call and a relation created
  // meanwhile is seen without any invalidation.
  if (ARessourceDuCours && poids != 0 && FPoidsParCours) {
    (*FPoidsParCours)[{ANumeroCours, classe}] = TypePoidsCours{ANumeroCours, classe, poids};
    FCoursParClasse[classe].insert(ANumeroCours);
  }
  return poids == 0 ? 1 : poids;
}

// The pointer leads into the map: it holds until that answer is erased or the cache is emptied or
// closed.
const TypePoidsCours* TCachePoidsCours::Reponse(uint32_t ANumeroCours,
                                                uint32_t ANumeroClasse) const {
  if (!FPoidsParCours) return nullptr;
  const auto trouvee = FPoidsParCours->find({ANumeroCours, ANumeroClasse});
  return trouvee == FPoidsParCours->end() ? nullptr : &trouvee->second;
}

// Removes the answer from both structures. A class left with no course leaves the index too.
void TCachePoidsCours::Supprimer(uint32_t ACours, uint32_t AClasse) {
  if (!FPoidsParCours || !FPoidsParCours->erase({ACours, AClasse})) return;
  const auto cours = FCoursParClasse.find(AClasse);
  if (cours == FCoursParClasse.end()) return;
  cours->second.erase(ACours);
  if (cours->second.empty()) FCoursParClasse.erase(cours);
}

// Missing relations are created even when the cache is closed; only the dropping of answers
// depends on it. Without a relation table every subject counts as missing.
void TCachePoidsCours::InvaliderCours(const std::vector<uint32_t>& ACours) {
  auto* requetes = FBase.Requetes<TRequetesCoursDeRessource>();
  auto* cours = TablePoids<TXiCours>(FBase);
  auto* relations = TablePoids<TXiRelationClasseMatiere>(FBase);
  if (!requetes || !cours) return;
  const TRef<IServiceRelationClasseMatiere> service =
      ServiceDeBase<IServiceRelationClasseMatiere>(&FBase);
  for (uint32_t numero : ACours) {
    if (!cours->ArticleExiste(numero)) continue;
    for (uint32_t classe : requetes->ClassesDeCours(numero, TypeDomaine::Plein())) {
      std::vector<uint32_t> manquantes;
      for (uint32_t matiere :
           MatieresDeCoursPourRessource(numero, TypeGenreRessource::Classe, classe, true))
        if (!relations || !RelationClasseMatiere(*relations, classe, matiere))
          manquantes.push_back(matiere);
      if (!manquantes.empty() && service) service->Construire(classe, manquantes);
      // Dropped after the creation, so that an answer kept while the relations were incomplete
      // does not survive.
      Supprimer(numero, classe);
    }
    if (cours->Donnees(numero).Parente == CoursPere)
      InvaliderCours(cours->NumerosCoursFils(numero));
  }
}

// The index spares a walk of the whole map, which is sorted by course first. Answers are erased
// directly because Supprimer would take courses out of the very set this loop is reading.
void TCachePoidsCours::InvaliderClasse(uint32_t AClasse) {
  if (!FPoidsParCours) return;
  const auto cours = FCoursParClasse.find(AClasse);
  if (cours == FCoursParClasse.end()) return;
  for (uint32_t numero : cours->second) FPoidsParCours->erase({numero, AClasse});
  FCoursParClasse.erase(cours);
}

// Empties both structures but leaves the cache open, unlike FermerCachePoidsCours.
void TCachePoidsCours::InvaliderCache() {
  if (!FPoidsParCours) return;
  FPoidsParCours->clear();
  FCoursParClasse.clear();
}

// The course's own answers leave even if its row no longer exists; the row serves only to find the
// parent.
void TCachePoidsCours::OublierCours(uint32_t ACours) {
  if (!FPoidsParCours) return;
  std::vector<uint32_t> cours = {ACours};
  auto* table = TablePoids<TXiCours>(FBase);
  if (table && table->ArticleExiste(ACours)) {
    const TypeCours& ligne = table->Donnees(ACours);
    if (ligne.Parente == CoursFils && ligne.NumeroCoursPere != ACours)
      cours.push_back(ligne.NumeroCoursPere);
  }
  // Keys sort by course, then class, so a course's answers are neighbours. Among (4,9), (5,2),
  // (5,8) and (6,1), course 5 starts at (5,2) and stops at (6,1).
  for (uint32_t numero : cours)
    for (auto reponse = FPoidsParCours->lower_bound({numero, 0});
         reponse != FPoidsParCours->end() && reponse->first.first == numero;) {
      // The class is copied and the iterator moved on first, because Supprimer erases the entry it
      // stood on.
      const uint32_t classe = reponse->first.second;
      ++reponse;
      Supprimer(numero, classe);
    }
}

}  // namespace calvane
