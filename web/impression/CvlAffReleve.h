#pragma once

// A pupil's transcript computed over the grading context: one row per service line, one cell
// per grade and average, in the record the transcript printable reads; the texts of its cells.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "web/impression/DroitsUtilisateurBulletin.h"
#include "web/impression/TableAffCvl_AffichageReleve.h"

namespace calvane {

class TBaseXi;
class TBaseXiMrv;
struct TypeAffichageService;

// The record every operation below works on, none at start; callers save, set and restore it.
// Main thread only.
TypeInfosAffichageReleve*& InfosAffichageReleveCourantes();

class TGardeInfosAffichageReleve {
 public:
  explicit TGardeInfosAffichageReleve(TypeInfosAffichageReleve& AInfos)
      : FPrecedentes(InfosAffichageReleveCourantes()) {
    InfosAffichageReleveCourantes() = &AInfos;
  }
  ~TGardeInfosAffichageReleve() { InfosAffichageReleveCourantes() = FPrecedentes; }
  TGardeInfosAffichageReleve(const TGardeInfosAffichageReleve&) = delete;
  TGardeInfosAffichageReleve& operator=(const TGardeInfosAffichageReleve&) = delete;

 private:
  TypeInfosAffichageReleve* FPrecedentes;
};

// Frees the current record's tables and creates them empty; nothing without a record.
void CreerTablesReleve();
void LibererTablesReleve();

// The rows and cells of the pupil in the class over the grading context; assessments
// published after ADateMax (when not 0) are left out. AUtilisateur, the web user the transcript
// is made for (none by default): a masked teacher reads only his own services' appraisals.
void ConstruireReleve(TBaseXiMrv& ABase, uint32_t AClasse, uint32_t AEleve,
                      bool AAppreciationsSurUneLigne, TDateTime ADateMax,
                      const TDroitsUtilisateurBulletin& AUtilisateur = {});
// Sort keys and visibility of the rows.
void OrdonnerReleve(TBaseXiMrv& ABase, bool AAppliquerVisibiliteImpression);
void CalculerMoyennesGeneralesReleve(TBaseXiMrv& ABase, uint32_t AClasse, uint32_t AEleve,
                                     TDateTime ADateMax);
// The header and column information of the class's transcript template.
void EnTeteReleve(TBaseXiMrv& ABase, TypeInfosAffichageReleve& AInfos, uint32_t AClasse,
                  uint32_t AEleve);
// The class's transcript template: its own, else the standard one.
uint32_t MaquetteReleveDeClasse(TBaseXiMrv& ABase, uint32_t AClasse);

// The school's grading scale, units x 256.
TypeNote BaremeNotationReleve(TBaseXi& ABase);
// Whether the pupil's line satisfies the transcript printing options of its kind.
bool LigneReleveImprimable(TBaseXiMrv& ABase, const TypeAffichageService& ALigne, uint32_t AEleve);

// The rows in display order (visible first) and the cells of a row in cell order.
std::vector<TypeAffichageReleveService> LignesReleve();
std::vector<TypeAffichageReleveNote> CellulesLigneReleve(const TypeAffichageReleveService& ALigne);
// The n-th cell (from 1) of the row; nothing for 0 or beyond its count.
std::optional<TypeAffichageReleveNote> AccederCelluleNote(const TypeAffichageReleveService& ALigne,
                                                          uint32_t ANumero);

// Texts of a cell and of a row.
std::string TexteDateNote(const TypeAffichageReleveNote& ACellule);
// "/40" for an assessment on another scale than the grading one.
std::string TexteBaremeNote(TBaseXi& ABase, const TypeAffichageReleveNote& ACellule);
// "Coef. 1.5" for an assessment's coefficient other than 1.
std::string TexteCoefficientNote(const TypeAffichageReleveNote& ACellule, bool AAffiche);
// "Coef. 2", "Coef. 1.5", "Coef. 1.05": a coefficient in 256ths, its decimals without trailing 0.
std::string TexteCoefficientReleve(TypeNote ACoefficient);
// The same number alone: "2", "1.5".
std::string ValeurCoefficientReleve(TypeNote ACoefficient);
// The grade, "*" after a masked one; an optional grade, or one of a line counting only grades
// above half the scale, between parentheses when at most half its scale.
std::string TexteNote(TBaseXi& ABase, const TypeAffichageReleveService& ALigne,
                      const TypeAffichageReleveNote& ACellule);
std::string TexteMatiereReleve(TBaseXiMrv& ABase, const TypeAffichageReleveService& ALigne,
                               bool ALibelleLong);
// The row's teacher when the row names its teacher, else empty.
std::string TexteProfesseurReleve(TBaseXiMrv& ABase, const TypeAffichageReleveService& ALigne);
// The teacher of the row's information line, empty when none.
std::string TexteProfesseurInfoReleve(TBaseXiMrv& ABase, const TypeAffichageReleveService& ALigne);
// The teachers of the information line's parent service joined by "/" when that service is
// co-taught, else empty.
std::string TexteCoEnseignantsReleve(TBaseXiMrv& ABase, const TypeAffichageReleveService& ALigne);
// Whether the row's information line shows its responsible teacher.
bool AfficherProfResponsableReleve(TBaseXiMrv& ABase, const TypeAffichageReleveService& ALigne);
// Empty on an information row; the sub-subject of a sub-service, empty when it reads as its
// subject; the subject of an attached subject service.
std::string TexteSousMatiereReleve(TBaseXiMrv& ABase, const TypeAffichageReleveService& ALigne);
std::string TexteMoyenneGeneraleReleve(TBaseXi& ABase);
// The label of the line's super-subject, its grouping in the report card's order; empty without.
std::string TexteSurMatiereReleve(TBaseXiMrv& ABase, const TypeAffichageReleveService& ALigne);
std::string TexteMoyenneGeneraleClasseReleve(TBaseXi& ABase);

}  // namespace calvane
