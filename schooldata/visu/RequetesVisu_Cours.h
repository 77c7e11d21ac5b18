#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/base/BaseXi.h"
#include "foundation/temps/TypeDomaine.h"

namespace calvane {

class TRequetesCours;
class TRequetesVisuRessource;
class TXiClasse;
class TXiCours;
class TXiGroupe;
class TXiLibelleHoraire;
class TXiPartieDeClasse;
class TXiRelationCoursRessource;
class TXiRelationGroupeComposante;
struct IParametresAnnee;
struct IParametresGrille;

// What the base lends the course formatter.
struct TSourcesVisuCours {
  const IParametresAnnee& Annee;
  const IParametresGrille& Grille;
  const TRequetesVisuRessource& VisuRessources;
  TXiCours& Cours;
  TXiRelationCoursRessource& RelationsRessources;
  TXiRelationGroupeComposante& Composantes;
  TXiPartieDeClasse& Parties;
  TXiClasse& Classes;
  TXiGroupe& Groupes;
  TXiLibelleHoraire& LibellesHoraires;
  TRequetesCours& RequetesCours;
};

// The texts of a course that the timetable pages show: hours, duration and public, and the
// nature of a complex course.
class TRequetesVisuCours : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuCours, TRequetesVisu)

 public:
  explicit TRequetesVisuCours(const TSourcesVisuCours& ASources) : FSources(ASources) {}

  // The start hour, or the end hour when AFin, of a placed or imposed course; empty otherwise.
  std::string HeureCours(uint32_t ANumero, bool AFin) const;
  // The length of the course's places; empty for a missing course.
  std::string DureeCours(uint32_t ANumero) const;
  // The groups, classes and class parts the course meets over the weeks, each once: a class a
  // group holds is named by the group, a part whose class is named is left out.
  std::string PublicCours(uint32_t ANumero, const TypeDomaine& ASemaines, int32_t AModePartie,
                          bool ANomCalvane, std::string_view ASeparateur) const;
  // 0 for a missing or non-father course; 3 when every teacher link carries a group name; else
  // 1 or 2 by the public of the course and of its children.
  int32_t NatureCoursComplexe(uint32_t ANumero) const;

 private:
  TSourcesVisuCours FSources;
};

}  // namespace calvane
