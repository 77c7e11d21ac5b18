#pragma once

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesVisuEleve;
class TRequetesVisuPersonnel;
class TRequetesVisuRessource;
class TRequetesVisuResponsable;
class TXiClasse;
class TXiEleve;
class TXiGroupe;
class TXiMatiere;
class TXiPartieDeClasse;
class TXiPersonnel;
class TXiProfesseur;
class TXiRelationSalles;
class TXiResponsable;
class TXiSalle;

// What the formatter of the extended resource kinds holds.
struct TSourcesVisuRessourceEx {
  TXiProfesseur& Professeurs;
  TXiClasse& Classes;
  TXiPartieDeClasse& Parties;
  TXiGroupe& Groupes;
  TXiSalle& Salles;
  TXiRelationSalles& RelationsSalles;
  TXiMatiere& Matieres;
  TXiEleve& Eleves;
  const TRequetesVisuEleve& VisuEleves;
  TXiPersonnel& Personnels;
  const TRequetesVisuPersonnel& VisuPersonnels;
  TXiResponsable& Responsables;
  const TRequetesVisuResponsable& VisuResponsables;
  const TRequetesVisuRessource& VisuRessources;
};

// The formatter of the extended resource kinds of the base: it holds their
// tables and formatters and offers no text of its own.
class TRequetesVisuRessourceEx : public TRequetesXi {
  CALVANE_CLASSE(TRequetesVisuRessourceEx, TRequetesXi)

 public:
  explicit TRequetesVisuRessourceEx(const TSourcesVisuRessourceEx& ASources) : FSources(ASources) {}

 private:
  [[maybe_unused]] TSourcesVisuRessourceEx FSources;
};

}  // namespace calvane
