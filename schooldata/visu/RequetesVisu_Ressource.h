#pragma once

// The names of the resources of the timetable: teachers, groups, classes,
// class parts with their partitions, and rooms.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/ressources/GenreRessource.h"

namespace calvane {

class TRequetesVisuProfesseur;
class TXiClasse;
class TXiGroupe;
class TXiNiveau;
class TXiPartieDeClasse;
class TXiPartition;
class TXiRelationSalles;
class TXiSalle;
struct TypePartieDeClasse;
struct TypePartition;

struct TSourcesVisuRessource {
  TXiClasse& Classes;
  const TRequetesVisuProfesseur& Professeurs;
  TXiRelationSalles& RelationsSalles;
  TXiSalle& Salles;
  TXiPartition& Partitions;
  TXiPartieDeClasse& Parties;
  TXiNiveau& Niveaux;
  TXiGroupe& Groupes;
};

class TRequetesVisuRessource : public TRequetesXi {
  CALVANE_CLASSE(TRequetesVisuRessource, TRequetesXi)

 public:
  // Keeps the references; owns nothing.
  explicit TRequetesVisuRessource(const TSourcesVisuRessource& ASources) : FSources(ASources) {}

  // "Professeur", "Groupe", "Classe", "Partie", "Salle"; "???" otherwise.
  static std::string LibelleGenreRessource(TypeGenreRessource AGenre);
  // Texts of missing rows are empty.
  std::string NomClasse(uint32_t ANumero) const;
  std::string NiveauDeClasse(uint32_t ANumero) const;
  // In the order given, the separator before each name once the text is not empty.
  std::string NomsClasses(const std::vector<uint32_t>& ANumeros,
                          std::string_view ASeparateur) const;
  // The classes among the numbers, each once, by name.
  std::string NomsClassesTries(const std::vector<uint32_t>& ANumeros,
                               std::string_view ASeparateur) const;
  // Mode 0 the partition's name, 1 "<class> name"; others empty.
  std::string NomPartitionDe(const TypePartition& APartition, int32_t AMode) const;
  std::string NomPartition(uint32_t ANumero, int32_t AMode) const;
  std::string NomGroupe(uint32_t ANumero, bool ANomCalvane) const;
  std::string NomSalle(uint32_t ANumero) const;
  // The room of a room group, between brackets (after a space) when asked.
  std::string SalleDuGroupe(uint32_t AGroupe, bool AEntreParentheses, bool AAvecEspace) const;
  // Mode 0 the name, 1 "<partition> name", 2 "<class> name", 3 "<class> <partition> name",
  // 4 "<class>"; others empty.
  std::string NomPartieDe(const TypePartieDeClasse& APartie, int32_t AMode) const;
  // Six spaces before it with AIndente.
  std::string NomPartie(uint32_t ANumero, int32_t AMode, bool AIndente) const;
  std::string NomRessource(TypeGenreRessource AGenre, uint32_t ANumero, int32_t AModeProfesseur,
                           int32_t AModePartie, bool ANomCalvane) const;
  // A group in square brackets, a class part asked in mode 0 in angle brackets.
  std::string NomRessourceDecore(TypeGenreRessource AGenre, uint32_t ANumero, bool ANomCalvane,
                                 int32_t AModeProfesseur, int32_t AModePartie) const;

 private:
  TSourcesVisuRessource FSources;
};

// Declares the unit's resource strings.
void EnregistrerRequetesVisu_Ressource();

}  // namespace calvane
