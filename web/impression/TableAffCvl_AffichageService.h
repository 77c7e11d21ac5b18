#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/temps/Duree.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXiMrv;

// One line of a list of grading services: the service, the ranks it sorts by (positions in the
// school tables' sort order, 0 for none), the service it is grouped under, its counts and
// coefficients (units x 256 + hundredths; 0xFFFF when they vary).
struct TypeAffichageService {
  bool EstInfo = false;
  int32_t ValeurDuTri = 0;
  int32_t ValeurduTri2 = 0;
  std::string ChampDuTri;
  std::string ChampDuTri2;
  uint32_t NumeroService = 0;
  uint32_t RangMatiere = 0;
  uint32_t RangMatiereAffichage = 0;
  uint32_t RangSousMatiere = 0;
  uint32_t RangClasse = 0;
  uint32_t RangGroupe = 0;
  uint32_t RangProfesseur = 0;
  uint32_t NumeroServicePere = 0;
  uint32_t RangSurMatiereDuPere = 0;
  uint32_t RangMatiereDuPere = 0;
  uint32_t RangClasseDuPere = 0;
  uint32_t RangGroupeDuPere = 0;
  uint32_t RangProfesseurDuPere = 0;
  uint32_t NombreClasses = 0;
  uint32_t NombreDevoirs = 0;
  uint32_t NombreDevoirsService = 0;
  uint32_t NombreSousServices = 0;
  uint32_t NombreServicesRattaches = 0;
  uint32_t NombreRattachementsPossibles = 0;
  uint32_t NombreServicesRattachement = 0;
  uint32_t NumeroServiceRattachement = 0;
  bool EstEnCoEnseignement = false;
  // -2 not computed, -1 different from one pupil to another.
  int32_t NombreDevoirsEleves = 0;
  uint16_t CoefficientMatiere = 0;
  uint16_t CoefficientGeneral = 0;
  bool EstFacultatif = false;
  bool AvecCoefficientMatiere = false;
  bool AvecCoefficientGeneral = false;
  bool PlusieursCoefficientsMatiere = false;
  bool PlusieursCoefficientsGeneraux = false;
  bool ServiceInactifSurPeriodeCourante = false;
  int32_t NombreEvaluationsPeriode = 0;
  int32_t NombreEvaluationsTotales = 0;
  int32_t NombreECTS = 0;
  uint16_t SeuilECTS = 0;
  bool Visible = false;
  bool Actif = false;
  std::string NomGroupeFictif;
  TypeEnsembleCardinal Cours;
  TypeEnsembleCardinal Professeurs;
  TypeEnsembleCardinal Classes;
  TypeEnsembleCardinal Parties;
  TypeDuree HeuresEnseignees;
};
BOOST_DESCRIBE_STRUCT(
    TypeAffichageService, (),
    (EstInfo, ValeurDuTri, ValeurduTri2, ChampDuTri, ChampDuTri2, NumeroService, RangMatiere,
     RangMatiereAffichage, RangSousMatiere, RangClasse, RangGroupe, RangProfesseur,
     NumeroServicePere, RangSurMatiereDuPere, RangMatiereDuPere, RangClasseDuPere, RangGroupeDuPere,
     RangProfesseurDuPere, NombreClasses, NombreDevoirs, NombreDevoirsService, NombreSousServices,
     NombreServicesRattaches, NombreRattachementsPossibles, NombreServicesRattachement,
     NumeroServiceRattachement, EstEnCoEnseignement, NombreDevoirsEleves, CoefficientMatiere,
     CoefficientGeneral, EstFacultatif, AvecCoefficientMatiere, AvecCoefficientGeneral,
     PlusieursCoefficientsMatiere, PlusieursCoefficientsGeneraux, ServiceInactifSurPeriodeCourante,
     NombreEvaluationsPeriode, NombreEvaluationsTotales, NombreECTS, SeuilECTS, Visible, Actif,
     NomGroupeFictif, Cours, Professeurs, Classes, Parties, HeuresEnseignees))

// The working table of a list of grading services, never stored nor sent: filled by the
// construction of the display, walked in the order of its sort index.
class TXiAffichageService : public TXiMrv<TypeAffichageService> {
  CALVANE_CLASSE(TXiAffichageService, TXiMrv<TypeAffichageService>)

 public:
  explicit TXiAffichageService(TBaseXiMrv& ABase);

  void InitialiserNouvelArticle(TypeAffichageService& ALigne) const override;

  TBaseXiMrv& Base() const { return FBase; }
  TIndex* IndexTri() const { return FIndexTri; }
  TIndex* IndexService() const { return FIndexService; }
  TIndex* IndexActivite() const { return FIndexActivite; }
  TIndex* IndexVisibilite() const { return FIndexVisibilite; }
  TIndex* IndexLigne() const { return FIndexLigne; }

 private:
  TBaseXiMrv& FBase;
  TIndex* FIndexTri;
  TIndex* FIndexService;
  TIndex* FIndexActivite;
  TIndex* FIndexVisibilite;
  TIndex* FIndexLigne;
};

}  // namespace calvane
