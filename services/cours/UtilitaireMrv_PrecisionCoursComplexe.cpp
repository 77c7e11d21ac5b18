/*
 * Holds the way a course with several resources is to be divided between its teachers, as groups
 * that each have a leading teacher and sets of exclusive, shared and split resources. The
 * constructor creates the groups; ChargerPrecisions then fills them from the stored entries or
 * falls back on the defaults, the Preciser methods edit them, and SauvegarderPrecisions writes
 * them back. AnalyserRepartissabilite reports what is incoherent without changing anything.
 * FRRessourcesFantomes collects the relations that no group or teacher has taken, so each edit has
 * to keep it in step with the sets.
 */
#include "services/cours/UtilitaireMrv_PrecisionCoursComplexe.h"

#include <algorithm>
#include <tuple>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/texte/TraceSimple.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/cours/Requetes_GAEV.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_SaisiePrecision.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ServiceMrv_RessourceCours_Direct.h"
#include "services/interfaces/cours/ServiceSaisiePrecision.h"

namespace calvane {

namespace {

// Negative, so that they can share FPartitionsImposees with real partition numbers; the two
// getters tell them apart by value.
constexpr int64_t kDedoublementPartition1 = -1;
constexpr int64_t kDedoublementPartition2 = -2;

}  // namespace

// The leading teacher and FNomGroupePrecise stay, so an emptied group can be filled again.
void TGroupeDePrecision::Vider() {
  FRRessourcesExclusives.clear();
  FRClassesAPartager.clear();
  FRClassesADedoubler.clear();
  FNomGroupeGenere.clear();
  FGroupeReutilise = 0;
}

TPrecisionsCoursComplexe::TPrecisionsCoursComplexe(TBaseXi& ABase, uint32_t ACoursARepartir,
                                                   const TypeDateEffet& ADateEffet,
                                                   const TypeDomaine& ADomaine,
                                                   std::map<uint32_t, uint32_t> ARProfsSecondaires)
    : FBase(ABase),
      FDateEffet(ADateEffet),
      FCoursARepartir(ACoursARepartir),
      FRProfsSecondaires(std::move(ARProfsSecondaires)),
      FDomaine(ADomaine) {
  auto& cours = TableDeBase<TXiCours>(FBase);
  cours.VerifierArticleExiste(FCoursARepartir, false);
  // Variable groups can only be detected on a TBaseXiMrv that has the query object; otherwise the
  // flag keeps its initial value.
  if (auto* base = dynamic_cast<TBaseXiMrv*>(&FBase))
    if (auto* gaev = base->Requetes<TRequetesGAEV>())
      FAvecGroupesVariables = gaev->EstCoursGAEV(FCoursARepartir, false);

  const std::vector<std::vector<uint32_t>> relations = RelationsParGenre();
  auto& liens = TableDeBase<TXiRelationCoursRessource>(FBase);
  auto* professeurs = TableDeBaseSiPresente<TXiProfesseur>(FBase);
  // Name, first name, then relation number: sorting these tuples fixes the order of the groups,
  // and the relation number separates namesakes.
  std::vector<std::tuple<std::string, std::string, uint32_t>> primaires;
  for (uint32_t relation : relations[Professeur]) {
    // A secondary teacher leads no group and goes to the phantoms below.
    if (EstProfSecondaire(relation)) continue;
    // The preferred subject is ignored here, whereas AffecterPrecisionsParDefaut takes it into
    // account.
    FMatiereParRProf[relation] = MatiereDeRelation(relation, false);
    const uint32_t prof = liens.Donnees(relation).NumeroRessource;
    if (professeurs && professeurs->ArticleExiste(prof)) {
      const TypeProfesseur& ligne = professeurs->Donnees(prof);
      primaires.emplace_back(ligne.Nom, ligne.Prenom, relation);
    } else {
      // A relation whose teacher is not in the table still gets a group; its empty names sort it
      // first.
      primaires.emplace_back(std::string(), std::string(), relation);
    }
  }
  std::sort(primaires.begin(), primaires.end());
  for (const auto& primaire : primaires) {
    auto groupe = std::make_unique<TGroupeDePrecision>(*this);
    groupe->FRProfPrimaire = std::get<2>(primaire);
    groupe->FNomGroupePrecise = liens.Donnees(groupe->FRProfPrimaire).NomGroupe;
    FGroupesDePrecisions.push_back(std::move(groupe));
  }
  // One teacher still divides the pupils between two groups.
  if (primaires.size() == 1) {
    // FNomGroupePrecise is not set here, which is why saving writes the teacher's relation from
    // the first group only.
    auto groupe = std::make_unique<TGroupeDePrecision>(*this);
    groupe->FRProfPrimaire = std::get<2>(primaires[0]);
    FGroupesDePrecisions.push_back(std::move(groupe));
  }
  // At the start nothing is assigned, so secondary teachers and the other resources are phantoms.
  // Classes and parts that belong to a group of the course are left out, since they follow that
  // group.
  for (size_t genre = 0; genre < relations.size(); ++genre)
    for (uint32_t relation : relations[genre])
      if (genre == Professeur ? EstProfSecondaire(relation) : !EstRessourceDeGroupe(relation))
        FRRessourcesFantomes.insert(relation);
}

// The genre value is the index into the result, so a genre with no relation leaves an empty list
// in its slot. Only relations within FDomaine are returned.
std::vector<std::vector<uint32_t>> TPrecisionsCoursComplexe::RelationsParGenre() const {
  std::vector<std::vector<uint32_t>> parGenre(5);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(FBase);
  for (uint32_t genre = Professeur; genre <= Salle; ++genre)
    parGenre[genre] = liens.NumerosDeCoursEtGenreDansDomaine(
        FCoursARepartir, static_cast<TypeGenreRessource>(genre), FDomaine);
  return parGenre;
}

// True for a class or part that is a component of a group placed on the same course. The groups
// are looked up without a week filter, so one outside FDomaine counts too.
bool TPrecisionsCoursComplexe::EstRessourceDeGroupe(uint32_t ARelation) const {
  auto& liens = TableDeBase<TXiRelationCoursRessource>(FBase);
  const TypeRelationCoursRessource& relation = liens.Donnees(ARelation);
  if (relation.GenreRessource != Classe && relation.GenreRessource != PartieDivision) return false;
  auto* composantes = TableDeBaseSiPresente<TXiRelationGroupeComposante>(FBase);
  if (!composantes) return false;
  for (uint32_t numero : liens.NumerosDeCoursEtGenre(relation.NumeroCours, Groupe))
    if (composantes->EstComposante(liens.Donnees(numero).NumeroRessource, relation.GenreRessource,
                                   relation.NumeroRessource))
      return true;
  return false;
}

// An entry with the value 0 is the same as no entry: the teacher is primary.
bool TPrecisionsCoursComplexe::EstProfSecondaire(uint32_t ARelation) const {
  const auto secondaire = FRProfsSecondaires.find(ARelation);
  return secondaire != FRProfsSecondaires.end() && secondaire->second != 0;
}

// The relation's own subject comes first, then the teacher's preferred one if asked for, then the
// course's. Both 0 and the empty subject of the table count as no subject.
uint32_t TPrecisionsCoursComplexe::MatiereDeRelation(uint32_t ARelation, bool AAvecPreferee) const {
  auto& liens = TableDeBase<TXiRelationCoursRessource>(FBase);
  const TypeRelationCoursRessource& relation = liens.Donnees(ARelation);
  const uint32_t vide = TableDeBase<TXiMatiere>(FBase).MatiereVide();
  if (relation.NumeroMatiere != 0 && relation.NumeroMatiere != vide) return relation.NumeroMatiere;
  if (AAvecPreferee)
    if (auto* professeurs = TableDeBaseSiPresente<TXiProfesseur>(FBase);
        professeurs && professeurs->ArticleExiste(relation.NumeroRessource)) {
      const uint32_t preferee = professeurs->Donnees(relation.NumeroRessource).NumeroMatierePref;
      if (preferee != 0 && preferee != vide) return preferee;
    }
  return TableDeBase<TXiCours>(FBase).Donnees(FCoursARepartir).NumeroMatiere;
}

// The two refusals differ: a relation of another course gives false and the callers return without
// a change, while a component of a group throws.
bool TPrecisionsCoursComplexe::VerifierRelation(uint32_t ARelation) const {
  auto& liens = TableDeBase<TXiRelationCoursRessource>(FBase);
  liens.VerifierArticleExiste(ARelation, false);
  if (liens.Donnees(ARelation).NumeroCours != FCoursARepartir) return false;
  if (EstRessourceDeGroupe(ARelation))
    throw ExceptionPrecisions("Une ressource d'un groupe ne peut pas être précisée directement");
  return true;
}

// To be called after a removal, since the relation may still be held by another group. It becomes
// a phantom only if none of the groups looked at has it in one of its three sets and, for a room,
// no teacher is attached to it.
void TPrecisionsCoursComplexe::RecalculerFantome(uint32_t ARelation) {
  for (size_t i = 0; i < NbGroupesARepartir() && i < FGroupesDePrecisions.size(); ++i) {
    const TGroupeDePrecision& groupe = *FGroupesDePrecisions[i];
    if (groupe.FRClassesAPartager.count(ARelation) || groupe.FRClassesADedoubler.count(ARelation) ||
        groupe.FRRessourcesExclusives.count(ARelation)) {
      FRRessourcesFantomes.erase(ARelation);
      return;
    }
  }
  if (RProfDeRSalle(ARelation) != 0) {
    FRRessourcesFantomes.erase(ARelation);
    return;
  }
  FRRessourcesFantomes.insert(ARelation);
}

uint32_t TPrecisionsCoursComplexe::RProfDeRSalle(uint32_t ARSalle) const {
  const auto prof = FRProfParRSalle.find(ARSalle);
  return prof == FRProfParRSalle.end() ? 0 : prof->second;
}

void TPrecisionsCoursComplexe::AffecterPrecisionsParDefaut() {
  // Everything an earlier load or edit left is dropped first, so the result depends only on the
  // tables and on the existing groups.
  FRProfParRSalle.clear();
  FRRessourcesFantomes.clear();
  FPartitionsImposees.clear();
  FMatiereParRProf.clear();
  for (auto& groupe : FGroupesDePrecisions) groupe->Vider();

  const std::vector<std::vector<uint32_t>> relations = RelationsParGenre();
  const bool sansGroupeNiPartie = relations[Groupe].empty() && relations[PartieDivision].empty();
  const size_t profs = relations[Professeur].size(), classes = relations[Classe].size();
  // The special patterns apply only without groups or parts. One teacher with two classes gives
  // each half of the course one class; two teachers with one class split that class. Otherwise the
  // classes are shared by the groups.
  const char motif = !sansGroupeNiPartie          ? ' '
                     : profs == 1 && classes == 2 ? 'A'
                     : profs == 2 && classes == 1 ? 'B'
                     : profs == 3 && classes == 2 ? 'C'
                                                  : ' ';
  auto& liens = TableDeBase<TXiRelationCoursRessource>(FBase);
  for (size_t genre = 0; genre < relations.size(); ++genre)
    for (size_t j = 0; j < relations[genre].size(); ++j) {
      const uint32_t relation = relations[genre][j];
      if ((genre == Classe || genre == PartieDivision) && EstRessourceDeGroupe(relation)) continue;
      // Teachers and rooms are handled again for each group, which is harmless because inserting
      // into a set or rewriting the same map value changes nothing.
      for (size_t k = 0; k < FGroupesDePrecisions.size(); ++k) {
        TGroupeDePrecision& groupe = *FGroupesDePrecisions[k];
        switch (static_cast<TypeGenreRessource>(genre)) {
          case Professeur:
            if (EstProfSecondaire(relation))
              FRRessourcesFantomes.insert(relation);
            else
              FMatiereParRProf[relation] = MatiereDeRelation(relation, true);
            break;
          case Classe:
            if (motif == 'A') {
              // The first class goes to group 0 and the second to group 1.
              if (k == j % 2) groupe.FRRessourcesExclusives.insert(relation);
            } else if (motif == 'B') {
              // Both groups receive the same class, and the mark is held per class rather than per
              // group.
              groupe.FRClassesADedoubler.insert(relation);
              FPartitionsImposees[liens.Donnees(relation).NumeroRessource] =
                  kDedoublementPartition1;
            } else {
              groupe.FRClassesAPartager.insert(relation);
            }
            break;
          case Groupe:
          case PartieDivision:
            // Each group takes it as exclusive, so with several primary teachers the analysis
            // reports rRessourcePlusieursProfs until someone decides between them.
            groupe.FRRessourcesExclusives.insert(relation);
            break;
          case Salle:
            // A room waits here until PreciserRProfDeRSalle gives it a teacher.
            FRRessourcesFantomes.insert(relation);
            break;
        }
      }
    }
}

TypeRepartissabilites TPrecisionsCoursComplexe::AnalyserRepartissabilite() {
  TypeRepartissabilites resultat;
  // One primary teacher needs two groups, and several need one each. When the count does not
  // match, the other checks would mean nothing, so this result is returned alone.
  const size_t primaires = NbProfsPrimaires(), groupes = FGroupesDePrecisions.size();
  if (FCoursARepartir == 0 || (primaires > 1 && groupes != primaires) ||
      (primaires == 1 && groupes != 2))
    return {rNonInitialise};

  auto& liens = TableDeBase<TXiRelationCoursRessource>(FBase);
  const TypeCours& cours = TableDeBase<TXiCours>(FBase).Donnees(FCoursARepartir);
  const TypeDomaine semaines = FDomaine * cours.DomainePotentiel;
  for (uint32_t numero : liens.NumerosDeCours(FCoursARepartir)) {
    const TypeDomaine& domaine = liens.Donnees(numero).DomaineRelation;
    // Only a link that meets the studied weeks without covering them is partial. For weeks 1..10,
    // a link on 1..5 is reported; one on 20..30 is ignored and one on 1..30 is complete.
    if (!domaine.EstDisjoint(semaines) && !(semaines <= domaine)) {
      resultat.Inclure(rRessourceSurDomainePartiel);
      break;
    }
  }

  auto* parties = TableDeBaseSiPresente<TXiPartieDeClasse>(FBase);
  auto* partitions = TableDeBaseSiPresente<TXiPartition>(FBase);
  std::set<uint32_t> vues;
  std::map<uint32_t, int> dedoublements;
  bool tropDedoublee = false, marquesDifferentes = false;
  for (const auto& groupe : FGroupesDePrecisions) {
    for (uint32_t relation : groupe->FRRessourcesExclusives) {
      // A failed insertion means that an earlier group already holds the relation. With one
      // primary teacher both groups are his, so that is allowed.
      if (!vues.insert(relation).second && primaires > 1)
        resultat.Inclure(rRessourcePlusieursProfs);
      const TypeRelationCoursRessource& ligne = liens.Donnees(relation);
      // A whole class cannot be exclusive in a course with variable groups, and a part must come
      // from a partition of the same nature as the course.
      if (ligne.GenreRessource == Classe && FAvecGroupesVariables)
        resultat.Inclure(rIncompatibiliteGAEV);
      if (ligne.GenreRessource == PartieDivision && parties && partitions &&
          parties->ArticleExiste(ligne.NumeroRessource)) {
        const uint32_t partition = parties->Donnees(ligne.NumeroRessource).NumeroPartition;
        if (partitions->ArticleExiste(partition) &&
            partitions->EstGaev(partition) != FAvecGroupesVariables)
          resultat.Inclure(rIncompatibiliteGAEV);
      }
    }
    if (!groupe->FRClassesADedoubler.empty() && FAvecGroupesVariables)
      resultat.Inclure(rIncompatibiliteGAEV);
    // The group is compared with itself as well, so a class recorded in two ways inside one group
    // is also caught.
    for (const auto& autre : FGroupesDePrecisions) {
      for (uint32_t classe : groupe->FRClassesAPartager)
        if (autre->FRRessourcesExclusives.count(classe)) resultat.Inclure(rRessourceMalDivisee);
      for (uint32_t classe : groupe->FRClassesADedoubler)
        if (autre->FRRessourcesExclusives.count(classe) || autre->FRClassesAPartager.count(classe))
          resultat.Inclure(rRessourceMalDivisee);
    }
    vues.insert(groupe->FRClassesAPartager.begin(), groupe->FRClassesAPartager.end());
    vues.insert(groupe->FRClassesADedoubler.begin(), groupe->FRClassesADedoubler.end());
    int64_t marque = 0;
    for (uint32_t classe : groupe->FRClassesADedoubler) {
      // Counted over all the groups: two groups may each take a half of the class, but a third has
      // none left.
      if (!tropDedoublee && ++dedoublements[classe] > 2) {
        tropDedoublee = true;
        resultat.Inclure(rClasseDedoubleePlusDeDeuxFois);
      }
      // Asking with false never yields 0, so 0 can safely mean that no class of this group has
      // been read yet. The first class sets the mark that the others must share.
      const int64_t sienne = GetPartitionImposeeDedoublement(classe, false);
      if (marque == 0) marque = sienne;
      if (!marquesDifferentes && sienne != marque) {
        marquesDifferentes = true;
        resultat.Inclure(rDedoublementsDifferentsDansMemeGroupe);
      }
    }
  }
  if (!FRRessourcesFantomes.empty()) resultat.Inclure(rRessourceSansProf);
  return resultat;
}

// Leaves the relation a phantom; a caller that assigns it afterwards has to take it out of
// FRRessourcesFantomes.
void TPrecisionsCoursComplexe::EnleverToutesPrecisions(uint32_t ARRessource) {
  for (auto& groupe : FGroupesDePrecisions) {
    groupe->FRRessourcesExclusives.erase(ARRessource);
    groupe->FRClassesAPartager.erase(ARRessource);
    groupe->FRClassesADedoubler.erase(ARRessource);
  }
  FRProfParRSalle.erase(ARRessource);
  FRRessourcesFantomes.insert(ARRessource);
}

// Only parts have linked relations, and a linked part counts only if it is on the same course. Two
// starting relations can bring in the same one twice; the callers here pass a single relation.
std::vector<uint32_t> TPrecisionsCoursComplexe::RelationsCoursRessourcesLiees(
    TBaseXi& ABaseXiMrv, const TypeDateEffet&, const std::vector<uint32_t>& ARelations) {
  std::vector<uint32_t> liees;
  auto& liens = TableDeBase<TXiRelationCoursRessource>(ABaseXiMrv);
  auto* parties = TableDeBaseSiPresente<TXiRelationPartiesDeClasse>(ABaseXiMrv);
  if (!parties) return liees;
  for (uint32_t relation : ARelations) {
    if (!liens.ArticleExiste(relation)) continue;
    const TypeRelationCoursRessource& ligne = liens.Donnees(relation);
    if (ligne.GenreRessource != PartieDivision) continue;
    for (uint32_t partie : parties->PartiesLieesA(ligne.NumeroRessource))
      if (const uint32_t autre =
              liens.RelationDeCoursEtRessource(ligne.NumeroCours, PartieDivision, partie))
        liees.push_back(autre);
  }
  return liees;
}

// Linked parts may stay together in the group being edited but not be spread over others. Each is
// then recalculated, as it may have lost its last place.
void TPrecisionsCoursComplexe::EnleverToutesPrecisionsPartiesLieesSaufPourGroupe(
    uint32_t ARRessource, size_t AIndiceGroupePrecisionANePasModifier) {
  for (uint32_t liee : RelationsCoursRessourcesLiees(FBase, FDateEffet, {ARRessource})) {
    for (size_t i = 0; i < FGroupesDePrecisions.size(); ++i)
      if (i != AIndiceGroupePrecisionANePasModifier)
        FGroupesDePrecisions[i]->FRRessourcesExclusives.erase(liee);
    RecalculerFantome(liee);
  }
}

void TPrecisionsCoursComplexe::PreciserRClasseAPartager(uint32_t ARClasse,
                                                        size_t AIndiceGroupePrecision, bool AYEst) {
  if (!VerifierRelation(ARClasse)) return;
  if (AYEst) {
    // Sharing excludes the other two forms in the whole course, so these are removed from all
    // groups. Shares held by other groups are kept, because a class is normally shared by several.
    for (auto& groupe : FGroupesDePrecisions) {
      groupe->FRRessourcesExclusives.erase(ARClasse);
      groupe->FRClassesADedoubler.erase(ARClasse);
    }
    FGroupesDePrecisions.at(AIndiceGroupePrecision)->FRClassesAPartager.insert(ARClasse);
    FRRessourcesFantomes.erase(ARClasse);
  } else {
    // Only this group gives up its share; the class becomes a phantom if it was the last.
    FGroupesDePrecisions.at(AIndiceGroupePrecision)->FRClassesAPartager.erase(ARClasse);
    RecalculerFantome(ARClasse);
  }
}

void TPrecisionsCoursComplexe::PreciserRClasseADedoubler(uint32_t ARClasse,
                                                         size_t AIndiceGroupePrecision,
                                                         bool AYEst) {
  if (!VerifierRelation(ARClasse)) return;
  if (AYEst) {
    for (auto& groupe : FGroupesDePrecisions) {
      groupe->FRRessourcesExclusives.erase(ARClasse);
      groupe->FRClassesAPartager.erase(ARClasse);
    }
    FGroupesDePrecisions.at(AIndiceGroupePrecision)->FRClassesADedoubler.insert(ARClasse);
    // Always resets the class to the first mark, whatever was there, including a real partition
    // imposed for sharing. The key is the class and not the relation.
    FPartitionsImposees
        [TableDeBase<TXiRelationCoursRessource>(FBase).Donnees(ARClasse).NumeroRessource] =
            kDedoublementPartition1;
    FRRessourcesFantomes.erase(ARClasse);
  } else {
    FGroupesDePrecisions.at(AIndiceGroupePrecision)->FRClassesADedoubler.erase(ARClasse);
    RecalculerFantome(ARClasse);
  }
}

void TPrecisionsCoursComplexe::PreciserRRessource(uint32_t ARRessource,
                                                  size_t AIndiceGroupePrecision,
                                                  TypeOperationPrecisionExclusive AOp) {
  // pOldPrecSaufSalle skips the check, so it neither returns early nor throws for a component of a
  // group.
  if (AOp != pOldPrecSaufSalle && !VerifierRelation(ARRessource)) return;
  auto& liens = TableDeBase<TXiRelationCoursRessource>(FBase);
  if (liens.Donnees(ARRessource).GenreRessource == Professeur) {
    const auto secondaire = FRProfsSecondaires.find(ARRessource);
    // Teachers are normally not exclusive resources: only one whose entry in FRProfsSecondaires is
    // kTousBits gets past this point.
    if (secondaire == FRProfsSecondaires.end() || secondaire->second != kTousBits) return;
  }
  TGroupeDePrecision& cible = *FGroupesDePrecisions.at(AIndiceGroupePrecision);
  switch (AOp) {
    case pAjouterExclusive:
      // Removing everything first leaves the resource in this group alone, without the parts
      // linked to it in other groups. The fallthrough then does the insertion.
      EnleverToutesPrecisions(ARRessource);
      EnleverToutesPrecisionsPartiesLieesSaufPourGroupe(ARRessource, AIndiceGroupePrecision);
      [[fallthrough]];
    // Adds without touching the other groups. Loading relies on this, as stored entries may place
    // one resource in several groups.
    case pAjouterSansRendreCoherent:
      cible.FRRessourcesExclusives.insert(ARRessource);
      FRRessourcesFantomes.erase(ARRessource);
      break;
    case pSupprimer:
    case pOldPrecSaufSalle:
      cible.FRRessourcesExclusives.erase(ARRessource);
      RecalculerFantome(ARRessource);
      break;
  }
}

void TPrecisionsCoursComplexe::PreciserRProfDeRSalle(uint32_t ARSalle, uint32_t ARProf) {
  if (!VerifierRelation(ARSalle)) return;
  // Drops the previous teacher too, so a room has at most one. With ARProf at 0 it stays a
  // phantom.
  EnleverToutesPrecisions(ARSalle);
  if (ARProf == 0) return;
  FRProfParRSalle[ARSalle] = ARProf;
  FRRessourcesFantomes.erase(ARSalle);
}

int64_t TPrecisionsCoursComplexe::GetPartitionImposeePartage(uint32_t ARClasse) const {
  const uint32_t classe =
      TableDeBase<TXiRelationCoursRessource>(FBase).Donnees(ARClasse).NumeroRessource;
  const auto imposee = FPartitionsImposees.find(classe);
  // A split mark is not a partition number, so it reads as no imposed partition.
  if (imposee == FPartitionsImposees.end() || imposee->second < 0) return 0;
  return imposee->second;
}

int64_t TPrecisionsCoursComplexe::GetPartitionImposeeDedoublement(uint32_t ARClasse,
                                                                  bool A0PourAbsence) const {
  const uint32_t classe =
      TableDeBase<TXiRelationCoursRessource>(FBase).Donnees(ARClasse).NumeroRessource;
  const auto imposee = FPartitionsImposees.find(classe);
  if (imposee != FPartitionsImposees.end() &&
      (imposee->second == kDedoublementPartition1 || imposee->second == kDedoublementPartition2))
    return imposee->second;
  // A missing entry or a real partition number counts as the first mark, unless the caller wants
  // to see the absence as 0.
  return A0PourAbsence ? 0 : kDedoublementPartition1;
}

void TPrecisionsCoursComplexe::ChargerPrecisions(bool AGAEV) {
  FAvecGroupesVariables = AGAEV;
  auto& liens = TableDeBase<TXiRelationCoursRessource>(FBase);
  auto* saisies = TableDeBaseSiPresente<TXiSaisiePrecision>(FBase);
  std::vector<uint32_t> lignes;
  if (saisies)
    for (uint32_t relation : liens.NumerosDeCours(FCoursARepartir))
      for (uint32_t numero : saisies->PrecisionsDeRelation(relation)) lignes.push_back(numero);
  // No stored entry means the defaults; that is also how SauvegarderPrecisions records them.
  bool parDefaut = lignes.empty();
  if (!parDefaut) {
    try {
      // Maps a stored group index to a current group. The groups are sorted by teacher name, so a
      // renamed, added or removed teacher can shift them after the entries were saved. -1 marks an
      // index without a group.
      std::vector<int32_t> correspondance;
      auto associer = [&](int32_t AIndice, int32_t AGroupe) {
        if (AIndice < 0) return;
        if (correspondance.size() <= static_cast<size_t>(AIndice))
          correspondance.resize(static_cast<size_t>(AIndice) + 1, -1);
        correspondance[static_cast<size_t>(AIndice)] = AGroupe;
      };
      for (size_t g = 0; g < FGroupesDePrecisions.size(); ++g) {
        std::set<int32_t> indices;
        // The entries of the leading teacher's own relation tell which stored index was his.
        for (uint32_t numero :
             saisies->PrecisionsDeRelation(FGroupesDePrecisions[g]->FRProfPrimaire))
          indices.insert(saisies->Donnees(numero).IndiceGroupePrecision);
        if (indices.empty()) continue;
        if (indices.size() == 1) {
          associer(*indices.begin(), static_cast<int32_t>(g));
        } else if (indices.size() == 2) {
          // The only teacher leads both groups, so both indices are settled at once and the second
          // group need not be looked at.
          if (NbProfsPrimaires() < 2) {
            associer(0, 0);
            associer(1, 1);
            break;
          }
          // The entries date from two groups under this teacher, but the course now has several
          // primary teachers. He keeps the content of index 0, and that of index 1 is left unread
          // unless another teacher claims the index.
          associer(0, static_cast<int32_t>(g));
          associer(1, -1);
        } else {
          throw ExceptionPrecisions(
              "Une relation prof apparaît dans plus de 2 groupes de précision");
        }
      }
      // Only groups with stored entries are emptied before being refilled.
      for (int32_t groupe : correspondance)
        if (groupe >= 0) FGroupesDePrecisions[static_cast<size_t>(groupe)]->Vider();
      for (uint32_t numero : lignes) {
        const TypeSaisiePrecision ligne = saisies->Donnees(numero);
        // Entries of an index that no current teacher claims are passed over without an error.
        if (ligne.IndiceGroupePrecision < 0 ||
            static_cast<size_t>(ligne.IndiceGroupePrecision) >= correspondance.size())
          continue;
        const int32_t g = correspondance[static_cast<size_t>(ligne.IndiceGroupePrecision)];
        if (g < 0) continue;
        const size_t groupe = static_cast<size_t>(g);
        const uint32_t prof = FGroupesDePrecisions[groupe]->FRProfPrimaire;
        const uint32_t relation = ligne.NumeroRelationCoursRessource;
        switch (ligne.FormePrecision) {
          case fpRessourcePrimaire: {
            const TypeGenreRessource genre = liens.Donnees(relation).GenreRessource;
            // The teacher's entry served to build the mapping and is only checked here; a room's
            // entry attaches the room to that teacher.
            if (genre == Professeur) {
              if (relation != prof) throw ExceptionPrecisions("Erreur lecture saisie précision");
            } else if (genre == Salle) {
              PreciserRProfDeRSalle(relation, prof);
            } else {
              throw ExceptionPrecisions("Saisie précision primaire ni prof ni salle");
            }
            break;
          }
          case fpRessourceExclusive:
            PreciserRRessource(relation, groupe, pAjouterSansRendreCoherent);
            break;
          case fpClasseAPartager: {
            PreciserRClasseAPartager(relation, groupe, true);
            auto* partitions = TableDeBaseSiPresente<TXiPartition>(FBase);
            // A partition deleted since the entry was saved is ignored, and the class stays shared
            // without an imposed one.
            if (ligne.NumeroPartitionImposee != 0 && partitions &&
                partitions->ArticleExiste(ligne.NumeroPartitionImposee))
              FPartitionsImposees[liens.Donnees(relation).NumeroRessource] =
                  ligne.NumeroPartitionImposee;
            break;
          }
          case fpClassePartiePredefinie:
            PreciserRClasseADedoubler(relation, groupe, true);
            // Must come after the call above, which sets the first mark again.
            if (ligne.PartitionPredefinie == 2)
              FPartitionsImposees[liens.Donnees(relation).NumeroRessource] =
                  kDedoublementPartition2;
            break;
          default:
            throw ExceptionPrecisions("FormatPrecision inconnu pour SaisiePrecision");
        }
      }
    } catch (const std::exception&) {
      // Inconsistent entries are not an error for the caller: the defaults replace whatever had
      // been loaded so far.
      parDefaut = true;
    }
  }
  if (parDefaut) {
    AffecterPrecisionsParDefaut();
    return;
  }
  TypeRepartissabilites incoherences = AnalyserRepartissabilite();
  // A resource still without a teacher is a normal state of unfinished input. Other incoherences
  // are only traced, and the loaded state is kept.
  incoherences.Exclure(rRessourceSansProf);
  if (!incoherences.Vide())
    TTraceSimple::Tracer("Precisions",
                         "Précisions chargées pour cours " + std::to_string(FCoursARepartir) +
                             " incohérentes (" + StrRepartissabilites(incoherences) + ")",
                         0);
}

void TPrecisionsCoursComplexe::SauvegarderPrecisions(bool APrecisionsParDefaut, bool& AGAEV) {
  auto& liens = TableDeBase<TXiRelationCoursRessource>(FBase);
  auto& cours = TableDeBase<TXiCours>(FBase);
  const uint32_t matiereCours = cours.Donnees(FCoursARepartir).NumeroMatiere;
  const uint32_t matiereVide = TableDeBase<TXiMatiere>(FBase).MatiereVide();
  AGAEV = false;
  // This value is what the caller gets when the defaults are saved; otherwise
  // FAvecGroupesVariables replaces it further down.
  if (auto* base = dynamic_cast<TBaseXiMrv*>(&FBase))
    if (auto* gaev = base->Requetes<TRequetesGAEV>())
      AGAEV = gaev->EstCoursGAEV(FCoursARepartir, false);

  const TRef<IServiceRessourceCoursDirect> ressources =
      ServiceDeBase<IServiceRessourceCoursDirect>(&FBase);
  if (!ressources)
    throw Exception("Service non recensé " + IServiceRessourceCoursDirect::IID.Texte());
  // One teacher leads both groups of a course: only the first group, which carries the
  // relation's own name, is written back, or the second one's empty name would wipe it.
  std::set<uint32_t> profsEcrits;
  for (const auto& groupe : FGroupesDePrecisions) {
    if (!profsEcrits.insert(groupe->FRProfPrimaire).second) continue;
    const auto matiere = FMatiereParRProf.find(groupe->FRProfPrimaire);
    uint32_t numero = matiere == FMatiereParRProf.end() ? 0 : matiere->second;
    // The course's own subject is stored as the empty one, so the relation goes on following the
    // course if its subject changes.
    if (numero == matiereCours) numero = matiereVide;
    ressources->ModifierPrecisionDeRelation(groupe->FRProfPrimaire,
                                            {cccMatiereRelation, cccNomGroupeRelation}, numero, 0,
                                            0, groupe->FNomGroupePrecise);
  }

  auto& saisies = TableDeBase<TXiSaisiePrecision>(FBase);
  // Starts with all the stored entries of the course. Those written again are taken out, and what
  // is left at the end is deleted.
  std::set<uint32_t> restantes;
  for (uint32_t relation : liens.NumerosDeCours(FCoursARepartir))
    for (uint32_t numero : saisies.PrecisionsDeRelation(relation)) restantes.insert(numero);
  const TRef<IServiceSaisiePrecision> service = ServiceDeBase<IServiceSaisiePrecision>(&FBase);
  if (!service) throw Exception("Service non recensé " + IServiceSaisiePrecision::IID.Texte());
  // Deleting the entries is enough, since ChargerPrecisions computes the defaults when it finds
  // none. The subject and group name of the teachers have already been written above.
  if (APrecisionsParDefaut) {
    for (uint32_t numero : restantes)
      if (saisies.ArticleExiste(numero)) service->Supprimer(numero);
    return;
  }
  AGAEV = FAvecGroupesVariables;
  auto ecrire = [&](uint32_t ARelation, int32_t AIndice, TypeFormePrecision AForme,
                    uint32_t AMatiere, const std::string& ANom, uint32_t APartitionImposee,
                    int32_t APartitionPredefinie) {
    TypeSaisiePrecision ligne = saisies.NouvelArticle();
    ligne.NumeroRelationCoursRessource = ARelation;
    ligne.IndiceGroupePrecision = AIndice;
    ligne.FormePrecision = AForme;
    ligne.NumeroMatierePrecisee = AMatiere == 0 ? matiereVide : AMatiere;
    ligne.NomGroupePrecise = ANom;
    ligne.NumeroPartitionImposee = APartitionImposee;
    ligne.PartitionPredefinie = APartitionPredefinie;
    ligne.DomainePrecise = TypeDomaine::Plein();
    // An entry is identified by its relation and its group index, so the same class can have one
    // in each group.
    const uint32_t existante = saisies.PrecisionDeRelationEtGroupe(ARelation, AIndice);
    if (existante == 0) {
      uint32_t cree = 0;
      service->CreerSurModele(ligne, cree);
      return;
    }
    // Has to come before the comparison: an unchanged entry returns early and would otherwise be
    // deleted with the leftovers.
    restantes.erase(existante);
    TypeSaisiePrecision stockee = saisies.Donnees(existante);
    ligne.Ident = stockee.Ident;
    // An entry with the same content is not sent to the service, so saving twice in a row causes
    // no modification.
    if (stockee.FormePrecision == ligne.FormePrecision &&
        stockee.NumeroMatierePrecisee == ligne.NumeroMatierePrecisee &&
        stockee.NomGroupePrecise == ligne.NomGroupePrecise &&
        stockee.NumeroPartitionImposee == ligne.NumeroPartitionImposee &&
        stockee.PartitionPredefinie == ligne.PartitionPredefinie &&
        stockee.NumeroAlternancePrecisee == ligne.NumeroAlternancePrecisee &&
        stockee.NumeroPonderationPrecisee == ligne.NumeroPonderationPrecisee &&
        stockee.DomainePrecise == ligne.DomainePrecise)
      return;
    service->ModifierSurModele(existante, ligne);
  };
  for (size_t i = 0; i < FGroupesDePrecisions.size(); ++i) {
    const TGroupeDePrecision& groupe = *FGroupesDePrecisions[i];
    // The position of the group is the stored index that ChargerPrecisions maps back through the
    // teacher's own entry, written just below for each group.
    const int32_t indice = static_cast<int32_t>(i);
    const auto matiere = FMatiereParRProf.find(groupe.FRProfPrimaire);
    ecrire(groupe.FRProfPrimaire, indice, fpRessourcePrimaire,
           matiere == FMatiereParRProf.end() ? 0 : matiere->second, groupe.FNomGroupePrecise, 0, 0);
    for (uint32_t relation : groupe.FRRessourcesExclusives)
      ecrire(relation, indice, fpRessourceExclusive, 0, std::string(), 0, 0);
    // A split mark is turned into 0 by the getter, so the cast to unsigned never receives a
    // negative value.
    for (uint32_t relation : groupe.FRClassesAPartager)
      ecrire(relation, indice, fpClasseAPartager, 0, std::string(),
             static_cast<uint32_t>(GetPartitionImposeePartage(relation)), 0);
    for (uint32_t relation : groupe.FRClassesADedoubler)
      ecrire(relation, indice, fpClassePartiePredefinie, 0, std::string(), 0,
             GetPartitionImposeeDedoublement(relation, true) == kDedoublementPartition2 ? 2 : 1);
    // With a single teacher the test holds for both groups, so the room is stored under indices 0
    // and 1. Reading it back twice gives the same attachment.
    for (const auto& [salle, prof] : FRProfParRSalle)
      if (prof == groupe.FRProfPrimaire)
        ecrire(salle, indice, fpRessourcePrimaire, 0, std::string(), 0, 0);
  }
  for (uint32_t numero : restantes)
    if (saisies.ArticleExiste(numero)) service->Supprimer(numero);
}

std::string TPrecisionsCoursComplexe::StrRepartissabilites(TypeRepartissabilites ALRep) {
  std::string texte;
  if (ALRep.Contient(rRessourceSansProf)) texte += "rRessourceSansProf ";
  if (ALRep.Contient(rRessourcePlusieursProfs)) texte += "rRessourcePlusieursProfs ";
  if (ALRep.Contient(rClasseDedoubleePlusDeDeuxFois)) texte += "rClasseDedoubleePlusDeDeuxFois ";
  if (ALRep.Contient(rRessourceMalDivisee)) texte += "rRessourceMalDivisee ";
  if (ALRep.Contient(rRessourceSurDomainePartiel)) texte += "rRessourceSurDomainePartiel ";
  if (ALRep.Contient(rNonInitialise)) texte += "rNonInitialise";
  return texte;
}

}  // namespace calvane
