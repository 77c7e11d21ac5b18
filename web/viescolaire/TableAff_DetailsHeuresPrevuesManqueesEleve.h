#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "foundation/temps/Duree.h"

namespace calvane {

class TBaseXiMrv;

// The lesson time of a pupil, planned, followed and missed by cause.
enum TypeHPMEleve : uint8_t {
  HPM_Prevue = 0,
  HPM_Suivie = 1,
  HPM_Manquee = 2,
  HPM_AbsProf = 3,
  HPM_AbsClasse = 4,
  HPM_Annulations = 5,
  HPM_Absences = 6,
  HPM_ExcluCours = 7,
  HPM_ExcluEtab = 8,
  HPM_Infirmerie = 9,
};
constexpr size_t KNombreHPM = 10;
using TArrayDureeHPM = std::array<TypeDuree, KNombreHPM>;

// The labels of the categories, as the pages head their columns.
const char* LibelleHPM(TypeHPMEleve AGenre);

struct TypeDetailsHeuresPrevuesManqueesEleve {
  int32_t FValeurTri = 0;
  uint32_t NumeroMatiere = 0;
  std::string LibelleMatiere;
  TArrayDureeHPM StatsEleve{};
};

// Why each place of one lesson occurrence was not held.
enum TypeGenreAnnulationDuCours : uint8_t {
  tGAdC_Aucune = 0,
  tGAdC_Classe = 1,
  tGAdC_Professeur = 2,
  tGAdC_Autre = 3,
  tGAdC_Remplacement = 4,
};

class TDictDetailsPlaceCoursAnnulations {
 public:
  // ADuree places from APlaceAnnuelleDebut, none marked.
  void Init(uint32_t APlaceAnnuelleDebut, uint32_t ADuree);
  bool ToutLeCoursEstDejaAbsent() const;
  // Marks with AGenre the places from ADebut to AFin that are marked AAvant.
  void Marquer(uint32_t ADebut, uint32_t AFin, TypeGenreAnnulationDuCours AAvant,
               TypeGenreAnnulationDuCours AGenre);
  uint32_t Nombre(TypeGenreAnnulationDuCours AGenre) const;

 private:
  std::map<uint32_t, TypeGenreAnnulationDuCours> FPlaces;
};

// A pupil's planned, followed and missed lesson time per subject over a period, in the order of
// the subjects' labels. Built for one request; main thread only; the base outlives it.
class TXiDetailsHeuresPrevuesManqueesEleve {
 public:
  explicit TXiDetailsHeuresPrevuesManqueesEleve(TBaseXiMrv& ABase) : FBase(ABase) {}

  // Empties the table and fills it for the pupil from ADateDebut's day to ADateFin's.
  void Calculer(uint32_t AEleve, TDateTime ADateDebut, TDateTime ADateFin);

  size_t Nombre() const { return FLignes.size(); }
  // The row at that rank of the display order, from 1; an empty row past the end.
  const TypeDetailsHeuresPrevuesManqueesEleve& Ligne(size_t ARang) const;
  const TArrayDureeHPM& Totaux() const { return FTotaux; }

 private:
  TypeDetailsHeuresPrevuesManqueesEleve& LigneDeMatiere(uint32_t AMatiere);
  void Ajouter(uint32_t AMatiere, TypeHPMEleve AGenre, TypeDuree ADuree);
  // The lesson's places of that week cancelled for absent classes or teachers, or for other
  // causes and not made up by a replacement, within the period's places.
  void CompterAnnulations(uint32_t AEleve, uint32_t ACours, uint32_t AMatiere, int32_t ASemaine,
                          uint32_t APremiere, uint32_t ADerniere);
  void Terminer();

  TBaseXiMrv& FBase;
  std::vector<TypeDetailsHeuresPrevuesManqueesEleve> FLignes;
  // Row positions in display order.
  std::vector<size_t> FOrdre;
  TArrayDureeHPM FTotaux{};
};

}  // namespace calvane
