#pragma once

// What every card of one class asks again while it lists its services (the school rows' ranks
// in their name order, each service's pupils over a date range, a class's pupils, how many of a
// service's assessments the class's pupils are graded in), kept for the generations of cards:
// each generation hands it to each card, and its holder (TFiguresClasseRetenues) drops it as
// soon as the base has changed. A figure is found again only under every input it was computed
// from; the school's data must not change while it lives. Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/serialisation/InfoType.h"

namespace calvane {

class TBaseXiMrv;

struct TypeProfesseur;
class TXiProfesseur;

// What a teacher's rank sorts on: the name, then the first name.
std::string CleRangProfesseur(const TypeProfesseur& AProfesseur);
// The teachers in rank order: the teacher of rank r stands at r - 1.
std::vector<uint32_t> ProfesseursParRang(TXiProfesseur& AProfesseurs);

// Ranks of the rows of the school tables in their name order, each table sorted on first use.
class TRangsAffichageServices {
 public:
  explicit TRangsAffichageServices(TBaseXiMrv& ABase) : FBase(ABase) {}

  uint32_t Matiere(uint32_t AMatiere);
  uint32_t SousMatiere(uint32_t ASousMatiere);
  uint32_t SurMatiere(uint32_t ASurMatiere);
  uint32_t Classe(uint32_t AClasse);
  uint32_t Groupe(uint32_t AGroupe);
  uint32_t Professeur(uint32_t AProfesseur);

 private:
  TBaseXiMrv& FBase;
  std::map<uint32_t, uint32_t> FSousMatieres;
  std::map<uint32_t, uint32_t> FSurMatieres;
  std::map<uint32_t, uint32_t> FClasses;
  std::map<uint32_t, uint32_t> FGroupes;
  std::map<uint32_t, uint32_t> FProfesseurs;
};

class TCacheAffichageServices {
 public:
  // The group services (with a group) and their pupils over the range, in service order.
  using TypeServicesDeGroupe = std::vector<std::pair<uint32_t, const TypeEnsembleCardinal*>>;

  explicit TCacheAffichageServices(TBaseXiMrv& ABase) : FBase(ABase), FRangs(ABase) {}

  TBaseXiMrv& Base() const { return FBase; }
  TRangsAffichageServices& Rangs() { return FRangs; }
  // ListerElevesDuService.
  const TypeEnsembleCardinal& ElevesDuService(uint32_t AService, TDateTime ADebut, TDateTime AFin);
  // ElevesDeClasse, not over the whole period.
  const TypeEnsembleCardinal& ElevesDeClasse(uint32_t AClasse, TDateTime ADebut, TDateTime AFin);
  const TypeServicesDeGroupe& ServicesDeGroupe(TDateTime ADebut, TDateTime AFin);
  // The service's assessments on the period (all of them on period 0).
  const std::vector<uint32_t>& DevoirsDuService(uint32_t AService, uint32_t APeriode);
  // How many of those grade one at least of the class's pupils over the range.
  uint32_t DevoirsNotesDeClasse(uint32_t AService, uint32_t APeriode, uint32_t AClasse,
                                TDateTime ADebut, TDateTime AFin);

 private:
  using TypeCleEleves = std::tuple<uint32_t, TDateTime, TDateTime>;
  using TypeCleDevoirs = std::tuple<uint32_t, uint32_t, uint32_t, TDateTime, TDateTime>;

  TBaseXiMrv& FBase;
  TRangsAffichageServices FRangs;
  // Map nodes keep the references handed out valid as entries are added.
  std::map<TypeCleEleves, TypeEnsembleCardinal> FElevesDesServices;
  std::map<TypeCleEleves, TypeEnsembleCardinal> FElevesDesClasses;
  std::map<std::pair<TDateTime, TDateTime>, TypeServicesDeGroupe> FServicesDeGroupe;
  std::map<std::pair<uint32_t, uint32_t>, std::vector<uint32_t>> FDevoirsDesServices;
  std::map<TypeCleDevoirs, uint32_t> FDevoirsNotesDeClasse;
};

}  // namespace calvane
