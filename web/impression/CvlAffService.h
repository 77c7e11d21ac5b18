#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "foundation/collections/Ensemble.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/xi/XiGenerique.h"
#include "schooldata/valeurs/TypeGenreNotation.h"
#include "web/impression/TableAffCvl_AffichageService.h"

namespace calvane {

class TBaseXiMrv;
class TCacheAffichageServices;

enum TypeGenreListe : uint8_t {
  GL_Aucune,
  GL_Matiere,
  GL_Professeur,
  GL_Classe,
  GL_Groupe,
  GL_Eleve,
  GL_Responsable,
  GL_MaitreDeStage,
  GL_Personnel,
  GL_Entreprise,
  GL_Inspecteur
};

using TypeEnsembleGenreNotation = TEnsemble<TypeGenreNotation, Aucun, Multiple>;

// A line's optional coefficient on a user-created grading period: 0xFFFE when the line has none
// on it, 0xFFFF when it varies.
struct TypeInfosCoefficientOptionnel {
  uint32_t NumeroAffichageService = 0;
  uint32_t NumeroPeriodeNotation = 0;
  uint16_t Coefficient = 0;
};
BOOST_DESCRIBE_STRUCT(TypeInfosCoefficientOptionnel, (),
                      (NumeroAffichageService, NumeroPeriodeNotation, Coefficient))

class TXiInfosCoefficientOptionnel : public TXiClientServeur<TypeInfosCoefficientOptionnel> {
  CALVANE_CLASSE(TXiInfosCoefficientOptionnel, TXiClientServeur<TypeInfosCoefficientOptionnel>)

 public:
  TXiInfosCoefficientOptionnel();
  TIndex* FIndexPeriodeLigne;
};

// What one list of grading services shows, owned by its caller (a printable, the result graphs).
struct TypeInfosAffichageService {
  std::unique_ptr<TXiAffichageService> TableAffichageService;
  bool SurPeriodeCourante = false;
  bool ParametresServiceEditables = false;
  bool ParametresSousServiceEditables = false;
  TypeEnsembleGenreNotation GenresDesServices;
  // A pupil list's class: only its services and those of groups holding its pupils; 0 none.
  uint32_t NumeroClassePourFiltre = 0;
  bool GroupeParClasse = false;
  TypeEnsembleCardinal InfosSelection;
  TypeGenreListe GenreListe = GL_Aucune;
  std::string ColonneDeTri;
  std::string ColonneDeTri2;
  TypeEnsembleCardinal TabColPeriodeCoeff;
  std::unique_ptr<TXiInfosCoefficientOptionnel> TableCoefficientOptionnel;
  bool EstModeConseilResultat = false;
  bool EstModeDonnees = false;
};

// The record every operation below works on, none at start; callers save, set and restore it.
// Main thread only.
TypeInfosAffichageService*& InfosAffichageServiceCourantes();

class TGardeInfosAffichageService {
 public:
  explicit TGardeInfosAffichageService(TypeInfosAffichageService& AInfos)
      : FPrecedentes(InfosAffichageServiceCourantes()) {
    InfosAffichageServiceCourantes() = &AInfos;
  }
  ~TGardeInfosAffichageService() { InfosAffichageServiceCourantes() = FPrecedentes; }
  TGardeInfosAffichageService(const TGardeInfosAffichageService&) = delete;
  TGardeInfosAffichageService& operator=(const TGardeInfosAffichageService&) = delete;

 private:
  TypeInfosAffichageService* FPrecedentes;
};

// A new empty display over the base; nothing without a current record.
void InitialiserAffichageServices(TBaseXiMrv& ABase);
void LibererAffichageServices(bool AGarderTable);
void EmpilerLigneCourante();
// Nothing when the stack is empty or there is no table.
void DepilerLigneCourante();

// The services of the selection (subjects, teachers, classes, groups or pupils by kind of list)
// under the current grading context, then their counts. The selection is bounded by its span.
// ACache, what the lists of one generation share (CacheAffichageServices.h); without it, or
// for another base, the list keeps its own.
void ConstruireAffichageServices(TBaseXiMrv& ABase, TypeGenreListe AGenreListe,
                                 std::span<const uint32_t> ASelection, uint32_t AClassePourFiltre,
                                 bool ASurPeriodeCourante,
                                 TCacheAffichageServices* ACache = nullptr);
void ConstruireAffichageServicesSimple(TBaseXiMrv& ABase, TypeGenreListe AGenreListe,
                                       std::span<const uint32_t> ASelection,
                                       uint32_t AClassePourFiltre, bool ASurPeriodeCourante,
                                       TCacheAffichageServices* ACache = nullptr);

// Writes the sort values of every line for the two columns (service column names, or an
// optional-coefficient column: a letter then the period's number).
void CalculerValeursDeTri(const std::string& AColonne, const std::string& AColonne2,
                          TypeGenreListe AGenreListe);

void RemplirCoefficientsOptionnels();

std::string TexteMatiereLigne(const TypeAffichageService& ALigne, bool AAvecMatiere);
std::string TexteClasseGroupeLigne(const TypeAffichageService& ALigne);
std::string TexteProfesseursLigne(const TypeAffichageService& ALigne);
// "Toutes" when no walked relation is inactive, "Aucune" when none is active, else the active
// periods ("T1,2  S1  AC").
std::string TextePeriodesService(TBaseXiMrv& ABase, uint32_t AService);

}  // namespace calvane
