#pragma once

// What groups are made of: their classes, levels and grading genres, the
// groups of a class, the classes and levels of a group's pupils over dates,
// whether a group is a personalised-support (GAEV) group, and the groups
// built on the same partitions. Holds no state.

#include <cstdint>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/valeurs/TypeGenreNotation.h"

namespace calvane {

// A set of grading genres: bit n for the genre of ordinal n.
using TypeEnsembleGenresNotation = uint8_t;

class TRequetesGroupe : public TRequetesXi {
  CALVANE_CLASSE(TRequetesGroupe, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesGroupe(TParametresAnnee& AAnnee, TXiClasse& AClasses, TXiGroupe& AGroupes,
                  TXiNiveau& ANiveaux, TXiPartieDeClasse& AParties,
                  TXiRelationGroupeComposante& AComposantes,
                  TXiRelationPersonnelRessource& APersonnels, TRequetesEleve& AEleves);

  // None for the empty set, the genre of a one-genre set, Multiple otherwise.
  static TypeGenreNotation GenreNotationResultant(TypeEnsembleGenresNotation AGenres);

  // The class components and the classes of the part components, ascending.
  std::vector<uint32_t> ClassesDeGroupe(uint32_t AGroupe);
  // The groups having the class or one of its parts as a component, ascending.
  std::vector<uint32_t> GroupesDeClasse(uint32_t AClasse);
  bool EstGroupeDeClasse(uint32_t AGroupe, uint32_t AClasse);
  // The classes the group's pupils belong to while in the group.
  std::vector<uint32_t> ClassesDesElevesDeGroupe(uint32_t AGroupe, TDateTime AD1, TDateTime AD2);
  std::vector<uint32_t> ClassesDesElevesDeGroupeSurAnnee(uint32_t AGroupe);
  std::vector<uint32_t> GroupesDesElevesDeClasse(uint32_t AClasse, TDateTime AD1, TDateTime AD2);
  std::vector<uint32_t> NiveauxDesElevesDeGroupe(uint32_t AGroupe, TDateTime AD1, TDateTime AD2);
  // The one level of NiveauxDesElevesDeGroupe, else 0.
  uint32_t NiveauUniqueDesElevesDeGroupe(uint32_t AGroupe, TDateTime AD1, TDateTime AD2);
  std::vector<uint32_t> NiveauxDeGroupe(uint32_t AGroupe);
  // The level of the greatest designation kind, the lowest number among equals; 0 without one.
  uint32_t NiveauPrincipalDeGroupe(uint32_t AGroupe);
  TypeEnsembleGenresNotation GenresNotationDesElevesDeGroupe(uint32_t AGroupe, TDateTime AD1,
                                                             TDateTime AD2);
  TypeEnsembleGenresNotation GenresNotationDeGroupe(uint32_t AGroupe);
  TypeGenreNotation GenreNotationDeGroupe(uint32_t AGroupe) {
    return GenreNotationResultant(GenresNotationDeGroupe(AGroupe));
  }
  // The staff member is linked to one of the group's classes.
  bool EstGroupeDePersonnel(uint32_t APersonnel, uint32_t AGroupe);
  // With classes: one of its parts is of a GAEV partition; without any: the
  // group's own flag.
  bool EstGroupeGaev(uint32_t AGroupe);
  // The other groups built on parts of the partitions of the group's parts.
  std::vector<uint32_t> GroupesDesMemesPartitions(uint32_t AGroupe, bool ASansPropresParties);

 private:
  std::vector<uint32_t> NiveauxDeClasses(const std::vector<uint32_t>& AClasses);
  TypeEnsembleGenresNotation GenresDeClasses(const std::vector<uint32_t>& AClasses);

  TParametresAnnee& FAnnee;
  TXiClasse& FClasses;
  TXiGroupe& FGroupes;
  TXiNiveau& FNiveaux;
  TXiPartieDeClasse& FParties;
  TXiRelationGroupeComposante& FComposantes;
  TXiRelationPersonnelRessource& FPersonnels;
  TRequetesEleve& FEleves;
};

}  // namespace calvane
