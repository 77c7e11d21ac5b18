#pragma once

// The pupils of one grading service of a class or group, each with a line per grading period of
// his rhythm and his yearly line: the booklet's appraisals and competences views list them,
// with the class's (or group's) figures computed once, with the first pupil.

#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/valeurs/TypeGenreNotation.h"
#include "web/livret/TableAffCvlLivretScolaire.h"

namespace calvane {

class TBaseXiMrv;

// One pupil and his figures per period.
struct TypeAffichageAppreciationLivret {
  uint32_t Eleve = 0;
  // The class of his lines: the table's in class mode, his own over the year in group mode.
  uint32_t ClasseEleve = 0;
  std::string Nom;
  // His periods' indexes, the year last.
  std::vector<int32_t> Indices;
  TypesInfosEleveLivret Infos;
  int32_t DerniereLigne = 0;
};

class TXiAffichageAppreciationLivret {
 public:
  // AModeClasse: a class, else a group. In a class, a group's service stands for the class's
  // share of it; a class-and-group service is computed through its parent and its group.
  TXiAffichageAppreciationLivret(TBaseXiMrv& ABase, bool AModeClasse, uint32_t AClasseOuGroupe,
                                 uint32_t AService);

  // The pupils of the service over the school year, by name, built and returned.
  std::vector<uint32_t> Remplir(bool AAvecDonneesClasse);
  // Each pupil's lines by his rhythm (the table's when it is one of terms, semesters or the
  // year, in class mode), with his figures and appraisals.
  void Construire(const std::vector<uint32_t>& AEleves, bool AAvecDonneesClasse);
  // The lines of all pupils.
  int32_t NombreDeLignes() const;
  // The pupil of a line (from 1), his line's place (from 1) and its period index; null past the
  // end.
  const TypeAffichageAppreciationLivret* LigneDEleve(int32_t ALigne, int32_t& APlace,
                                                     int32_t& AIndice) const;
  // The level of the pupil's class over the year in group mode, of the table's class else.
  uint32_t GetNumeroNiveau(uint32_t AEleve) const;

  bool ModeClasse() const { return FModeClasse; }
  uint32_t ClasseOuGroupe() const { return FClasseOuGroupe; }
  TypeGenreNotation Rythme() const { return FRythme; }
  uint32_t Service() const { return FService; }
  bool ClasseEtGroupe() const { return FClasseEtGroupe; }
  const TypesInfosRessource& InfosClasse() const { return FInfosClasse; }
  const std::vector<TypeAffichageAppreciationLivret>& Lignes() const { return FLignes; }

 private:
  TBaseXiMrv& FBase;
  bool FModeClasse;
  uint32_t FClasseOuGroupe;
  TypeGenreNotation FRythme = Aucun;
  uint32_t FService = 0;
  bool FClasseEtGroupe = false;
  // The service and the group the figures are computed on.
  uint32_t FServiceCalcul = 0;
  uint32_t FGroupeCalcul = 0;
  TypesInfosRessource FInfosClasse;
  std::vector<TypeAffichageAppreciationLivret> FLignes;
};

}  // namespace calvane
