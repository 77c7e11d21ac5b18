#pragma once

// The levels of courses and teachers (from the levels of the classes, parts
// and groups a course has), the subjects a teacher teaches to a level, and
// the comparison signs of level rules. Reads the tables at each call.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"

namespace calvane {

class TRequetesNiveau : public TRequetesXi {
  CALVANE_CLASSE(TRequetesNiveau, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesNiveau(TXiClasse& AClasses, TXiGroupe& AGroupes, TXiNiveau& ANiveaux,
                  TXiRelationCoursRessource& ARelations, TXiPartieDeClasse& AParties,
                  TRequetesCoursDeRessource& ACoursDeRessource);

  // The levels of the course's groups (the undesignated level left out),
  // classes and parts' classes over ADomaine, ascending.
  TypeEnsembleCardinal NiveauxDeCours(uint32_t ACours, const TypeDomaine& ADomaine);
  // The same from the groups, classes and parts the teacher meets in the course.
  TypeEnsembleCardinal NiveauxDeCoursPourProfesseur(uint32_t ACours, uint32_t AProfesseur,
                                                    const TypeDomaine& ADomaine);
  // Over the teacher's own courses (father courses aside) of the statuses,
  // only those whose subject for him is ASubject unless it is 0.
  TypeEnsembleCardinal NiveauxDeProfesseurPourMatiere(uint32_t AProfesseur, uint32_t AMatiere,
                                                      TypeEnsembleStatut AStatuts,
                                                      const TypeDomaine& ADomaine);
  TypeEnsembleCardinal NiveauxDeProfesseur(uint32_t AProfesseur, TypeEnsembleStatut AStatuts,
                                           const TypeDomaine& ADomaine) {
    return NiveauxDeProfesseurPourMatiere(AProfesseur, 0, AStatuts, ADomaine);
  }
  // The teacher's subjects in his courses that have the level.
  TypeEnsembleCardinal MatieresDeProfesseurPourNiveau(uint32_t AProfesseur, uint32_t ANiveau,
                                                      TypeEnsembleStatut AStatuts,
                                                      const TypeDomaine& ADomaine);

  // "=" 2, "+" 1, "-" 3, anything else 0.
  static uint8_t ComparaisonDeTexte(std::string_view ATexte);
  // The inverse; the empty text for any other value.
  static std::string TexteDeComparaison(uint8_t AComparaison);

 private:
  TypeEnsembleCardinal NiveauxDeRessources(const TypeEnsemblesRessources& ARessources);
  std::vector<uint32_t> CoursDeProfesseur(uint32_t AProfesseur, TypeEnsembleStatut AStatuts,
                                          const TypeDomaine& ADomaine);

  TXiClasse& FClasses;
  TXiGroupe& FGroupes;
  TXiNiveau& FNiveaux;
  TXiRelationCoursRessource& FRelations;
  TXiPartieDeClasse& FParties;
  TRequetesCoursDeRessource& FCoursDeRessource;
};

}  // namespace calvane
