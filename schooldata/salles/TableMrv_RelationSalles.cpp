/*
 * Links rooms to the groups that contain them and walks those links in both directions. Upward,
 * GroupeDeSalle gives one parent, GroupesAuDessus repeats that step until no parent is left, and
 * the root and membership tests build on its list. Downward, RelationsDeGroupe picks the links of
 * a group by flags, and the room list, occurrence total and highest priority build on it. Groups
 * are themselves rows of the room table, which tells a group from a simple room.
 */
#include "schooldata/salles/TableMrv_RelationSalles.h"

#include <algorithm>

#include "foundation/texte/TraceSimple.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationSalles::TXiRelationSalles(TXiSalle& ASalles) : FSalles(ASalles) {
  FIndexGroupe = CreerIndex(true, {"NumeroGroupe", "NumeroSalle"});
  // Having the group as second field makes a room's first link the one with the lowest group
  // number, on which GroupeDeSalle relies.
  FIndexSalle = CreerIndex(false, {"NumeroSalle", "NumeroGroupe"});
  FIndexPriorite = CreerIndex(false, {"NumeroGroupe", "PrioriteSalle"});
}

void TXiRelationSalles::DeclarerReferencements() {
  DeclarerReferencement("NumeroGroupe", &FSalles, false);
  DeclarerReferencement("NumeroSalle", &FSalles, false);
}

void TXiRelationSalles::DeclarerValeursInterdites() {
  if (FSalles.SalleVide() == 0) return;
  DeclarerValeurInterdite("NumeroGroupe", FSalles.SalleVide());
  DeclarerValeurInterdite("NumeroSalle", FSalles.SalleVide());
}

std::vector<uint32_t> TXiRelationSalles::RelationsDeSalle(uint32_t ASalle) {
  // The key's values follow the struct's order: Ident, NumeroGroupe, NumeroSalle, PrioriteSalle.
  return FIndexSalle->NumerosPourCle({0, 0, ASalle, 0}, 1);
}

std::vector<uint32_t> TXiRelationSalles::SallesMembres(uint32_t AGroupe) {
  std::vector<uint32_t> salles;
  for (uint32_t relation : FIndexGroupe->NumerosPourCle({0, AGroupe, 0, 0}, 1))
    salles.push_back(Donnees(relation).NumeroSalle);
  return salles;
}

uint32_t TXiRelationSalles::GroupeDeSalle(uint32_t ASalle) {
  const std::vector<uint32_t> relations = RelationsDeSalle(ASalle);
  return relations.empty() ? 0 : Donnees(relations.front()).NumeroGroupe;
}

std::vector<uint32_t> TXiRelationSalles::GroupesAuDessus(uint32_t ASalle) {
  // The starting room counts as met, so a chain that returns to it is caught too.
  std::vector<uint32_t> rencontrees{ASalle};
  std::vector<uint32_t> groupes;
  // With room 5 in group 12 and 12 in group 30, the result is {12, 30}; if 30 were in turn a
  // member of 12, it would be empty.
  for (uint32_t groupe = GroupeDeSalle(ASalle); groupe != 0; groupe = GroupeDeSalle(groupe)) {
    if (std::find(rencontrees.begin(), rencontrees.end(), groupe) != rencontrees.end()) {
      // Logged once per table object, however many walks run into a cycle.
      if (!FCycleJournalise) {
        FCycleJournalise = true;
        TTraceSimple::Tracer("Anomalies",
                             "Groupes de salles en boucle : salle " + std::to_string(groupe), 1);
      }
      return {};
    }
    rencontrees.push_back(groupe);
    groupes.push_back(groupe);
  }
  return groupes;
}

uint32_t TXiRelationSalles::GroupeRacineDeSalle(uint32_t ASalle) {
  const std::vector<uint32_t> groupes = GroupesAuDessus(ASalle);
  return groupes.empty() ? 0 : groupes.back();
}

uint32_t TXiRelationSalles::RacineDeSalle(uint32_t ASalle) {
  const uint32_t racine = GroupeRacineDeSalle(ASalle);
  return racine == 0 ? ASalle : racine;
}

bool TXiRelationSalles::EstDansGroupe(uint32_t ASalle, uint32_t AGroupe) {
  if (ASalle == 0) return false;
  // A room counts as within itself, even with no link at all.
  if (ASalle == AGroupe) return true;
  const std::vector<uint32_t> groupes = GroupesAuDessus(ASalle);
  return std::find(groupes.begin(), groupes.end(), AGroupe) != groupes.end();
}

// Flags add up: 1 + 4 gives the direct simple rooms and those of each member group, without the
// links to the member groups themselves. A room reached both ways is listed twice.
std::vector<uint32_t> TXiRelationSalles::RelationsDeGroupe(uint32_t AGroupe, int32_t ADrapeaux) {
  std::vector<uint32_t> relations;
  for (uint32_t relation : FIndexGroupe->NumerosPourCle({0, AGroupe, 0, 0}, 1)) {
    const uint32_t membre = Donnees(relation).NumeroSalle;
    // A member with no row in the room table counts as simple, as EstSalleMultiple answers false
    // for it.
    if (FSalles.EstSalleMultiple(membre)) {
      if ((ADrapeaux & kSallesMultiples) != 0) relations.push_back(relation);
      // One level down only, so a cycle cannot recurse.
      if ((ADrapeaux & kDevelopperMultiples) != 0)
        for (uint32_t simple : RelationsDeGroupe(membre, kSallesSimples))
          relations.push_back(simple);
    } else if ((ADrapeaux & kSallesSimples) != 0) {
      relations.push_back(relation);
    }
  }
  return relations;
}

std::vector<uint32_t> TXiRelationSalles::SallesDeGroupe(uint32_t AGroupe, int32_t ADrapeaux) {
  std::vector<uint32_t> salles;
  for (uint32_t relation : RelationsDeGroupe(AGroupe, ADrapeaux)) {
    TypeRelationSalles lien;
    LireArticle(relation, lien);
    salles.push_back(lien.NumeroSalle);
  }
  return salles;
}

int32_t TXiRelationSalles::NombreOccurencesDeGroupe(uint32_t AGroupe, int32_t ADrapeaux) {
  int32_t nombre = 0;
  for (uint32_t salle : SallesDeGroupe(AGroupe, ADrapeaux)) {
    TypeSalle ligne;
    FSalles.LireArticle(salle, ligne);
    nombre += ligne.NombreDOccurences;
  }
  return nombre;
}

uint32_t TXiRelationSalles::PrioriteMaxDeGroupe(uint32_t AGroupe) {
  uint32_t priorite = 0;
  for (uint32_t relation : RelationsDeGroupe(AGroupe, kSallesSimples + kSallesMultiples))
    priorite = std::max(priorite, Donnees(relation).PrioriteSalle);
  return priorite;
}

int32_t TXiRelationSalles::SituationDeSalle(uint32_t ASalle) {
  if (!FSalles.ArticleExiste(ASalle)) return 0;
  const bool multiple = FSalles.EstSalleMultiple(ASalle);
  int32_t situation = multiple ? 2 : 1;
  const uint32_t groupe = GroupeDeSalle(ASalle);
  if (groupe == 0) return situation;
  situation += 4;
  // A simple room whose group lies in another group gives 1 + 4 + 8 = 13; a group within a group
  // gives 2 + 4 = 6.
  if (!multiple && GroupeDeSalle(groupe) != 0) situation += 8;
  return situation;
}

std::unique_ptr<TXiRelationSalles> TXiRelationSalles::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationSalles>(TableDeBase<TXiSalle>(ABase));
}

}  // namespace calvane
