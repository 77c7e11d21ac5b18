#pragma once

// The texts of a class: its name, lists of classes, its level, its main
// teachers and the summary of its timetable constraints.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesContraintes;
class TRequetesVisuProfesseur;
class TXiClasse;
class TXiNiveau;
class TXiRelationClassePP;
struct TypeClasse;

struct TSourcesVisuClasse {
  TXiClasse& Classes;
  const TRequetesVisuProfesseur& Professeurs;
  TRequetesContraintes& Contraintes;
  TXiRelationClassePP& ProfesseursPrincipaux;
  TXiNiveau& Niveaux;
};

class TRequetesVisuClasse : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuClasse, TRequetesVisu)

 public:
  // Keeps the references; owns nothing.
  explicit TRequetesVisuClasse(const TSourcesVisuClasse& ASources) : FSources(ASources) {}

  static std::string NomClasseDe(const TypeClasse& AClasse);
  // Texts of missing classes are empty.
  std::string NomClasse(uint32_t ANumero) const;
  // In the order given, the separator before each name once the text is not empty.
  std::string NomsClasses(const std::vector<uint32_t>& ANumeros,
                          std::string_view ASeparateur) const;
  // The label of the class's level, with its designated kind when asked.
  std::string Niveau(uint32_t ANumero, bool AAvecGenre) const;
  // The main teachers by name, in the layout (a TypeModeNomEtPrenom value).
  std::string ProfesseursPrincipaux(uint32_t ANumero, int32_t AMode,
                                    std::string_view ASeparateur) const;
  // As the teacher formatter writes them.
  std::string BorneContrainte(uint32_t ANombre, uint32_t APlace, bool AInferieure) const;
  // The days finished early, "-", the days finished late: "*-*" without them.
  std::string Contraintes(uint32_t ANumero) const;

 private:
  const TypeClasse* Ligne(uint32_t ANumero) const;

  TSourcesVisuClasse FSources;
};

}  // namespace calvane
