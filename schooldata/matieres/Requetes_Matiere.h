#pragma once

// The subject query object: it keeps the tables that the course-of-resource
// queries read about subjects, and offers no operation of its own.

#include <memory>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiMatiere;
class TXiSousMatiere;
class TXiCours;
class TXiClasse;
class TXiRelationMatiereMatiereGEP;

// In the order the base gives them. The tables of teaching services, pupils'
// subjects, histories, assessments, MEF links and quizzes are held as plain
// tables, null while the base does not hold them.
struct TTablesRequetesMatiere {
  TXiMatiere& Matieres;
  TXiSousMatiere& SousMatieres;
  TXiClientServeur_* Services = nullptr;
  TXiCours& Cours;
  TXiClientServeur_* MatieresEleve = nullptr;
  TXiClientServeur_* Historiques = nullptr;
  TXiClientServeur_* Evaluations = nullptr;
  TXiClientServeur_* HistoriquesEvaluation = nullptr;
  TXiClasse& Classes;
  TXiClientServeur_* RelationsClasseMEF = nullptr;
  TXiClientServeur_* RelationsMatiereMEF = nullptr;
  TXiRelationMatiereMatiereGEP& RelationsMatiereMatiereGEP;
  TXiClientServeur_* RelationsDivisionMEFGEP = nullptr;
  TXiClientServeur_* RelationsMatiereMEFGEP = nullptr;
  TXiClientServeur_* QCM = nullptr;
};

class TRequetesMatiere : public TRequetesXi {
  CALVANE_CLASSE(TRequetesMatiere, TRequetesXi)

 public:
  // Keeps the tables for its whole life and owns none.
  explicit TRequetesMatiere(const TTablesRequetesMatiere& ATables) : FTables(ATables) {}

  const TTablesRequetesMatiere& Tables() const { return FTables; }

 private:
  TTablesRequetesMatiere FTables;
};

// The subject queries over the tables of a base.
std::unique_ptr<TRequetesMatiere> CreerRequetesMatiere(TBaseXi& ABase);

}  // namespace calvane
