#pragma once

// Applies a week-by-week substitution of the resources of course-resource relations to the
// school base: the courses concerned are unplaced, split where one course would hold two
// resources over its weeks (a weekly course becoming a week-A course and a week-B copy), given
// their new resources, then placed again. Every change goes through the course facade so that
// its events are published. One applicator per call, on the main thread.

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

class TServiceRessourceCoursDirect;
struct IServiceCours;
struct TypeRelationCoursRessource;

class ESubstitutionInvalide : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(ESubstitutionInvalide, EExceptionSerialisable)
 public:
  using EExceptionSerialisable::EExceptionSerialisable;
};

void EnregistrerExceptionsSubstitutionRessource();

// The resource of each week 1 to 52 (index 0 for week 1) by relation number; 0 keeps the
// relation's resource that week. Only the weeks of DomaineFiltre count.
struct TSubstitutionParRelation {
  std::map<uint32_t, std::array<uint32_t, 52>> Vecteurs;
  TypeDomaine DomaineFiltre = TypeDomaine::Plein();
};

class TApplicateurSubstitutionRessource {
 public:
  // What to do with a course when it is placed again.
  enum TypePostPose : uint8_t { cFixNone, cFixSupprimer, cFixEtendreAB };

  // Where a course was before the change and how to put it back.
  struct TEmplacementCours {
    TEmplacementCours() = default;
    explicit TEmplacementCours(const TypeCours& ACours);
    TypeDomaine Domaine;
    uint32_t Place = 0;
    TypeEtatCours Etat = APoser;
    TypeGenrePeriode Periode = SemaineAB;
    bool FilsVolatils = false;
    TypePostPose Post = cFixNone;
    // The trace line of course ACours.
    std::string Str(uint32_t ACours) const;
  };

  // ASubst is changed by the run (vectors of new relations added, vectors reset): the caller
  // does not reuse it.
  TApplicateurSubstitutionRessource(TServiceRessourceCoursDirect& AService,
                                    TSubstitutionParRelation& ASubst,
                                    const TypeDateEffet& ADateEffet);

  // False when a change was refused; ARestreindreAuCours (0 for all) limits the split and the
  // replacement to the relations of that course.
  bool AppliquerSubstitution(uint32_t ARestreindreAuCours);
  // The relations of kind AGenre of a single-fortnight course keep only its fortnight's weeks.
  void CorrigerDomainesRelationDuCours(uint32_t ACours, TypeGenreRessource AGenre,
                                       const TypeDomaine& ADomaineMonoquinzaine,
                                       TypeGenrePeriode AQuinzaine);

  const std::map<uint32_t, TEmplacementCours>& InfosPoseCours() const { return FInfosPoseCours; }

 private:
  using TVecteur = std::array<uint32_t, 52>;
  struct TAjout {
    uint32_t Cours;
    TypeGenreRessource Genre;
    uint32_t Ressource;
    TypeDomaine Domaine;
  };

  bool Deposer();
  // One pass of the split; true when it changed something.
  bool Fractionner(uint32_t ARestreindreAuCours);
  bool Remplacer(uint32_t ARestreindreAuCours);
  bool Ajouter();
  void Reposer();
  void SupprimerFilsDeLAutreQuinzaine();
  // The groups of rooms met, as the relations' rooms or their substitutes, get their
  // priorities again.
  void MettreAJourGroupesDeSalles();
  // A line of the room-distribution trace, when it is on.
  static void Tracer(const std::string& ALigne);

  TypeDomaine Substituees(const TVecteur& AVecteur) const;
  TypeDomaine Elargi(const TypeDomaine& ADomaine, const TypeCours& ACours) const;
  // The weeks of ASemaine's period in the course's calendar, within the year's weeks and the
  // filter.
  TypeDomaine PeriodeDeSemaine(int32_t ASemaine, const TypeCours& ACours) const;
  // The course's relations whose vector must follow those of the model course's relations.
  void CopierVecteurs(uint32_t AModele, uint32_t ACopie, const TypeDomaine& ADomaine);
  // The courses a split of ACours made (ACree and its family absent from AAvant), recorded
  // like it.
  void EnregistrerFractions(uint32_t ACours, const std::vector<uint32_t>& AAvant, uint32_t ACree);
  // ACours keeps the weeks of APeriode (widened), the rest going to another course.
  void FractionnerSurPeriode(uint32_t ACours, const TypeDomaine& APeriode);
  void ChangerPeriode(uint32_t ACours, TypeGenrePeriode APeriode);
  std::vector<uint32_t> CoursDeLaFamille(uint32_t ACours) const;

  TServiceRessourceCoursDirect& FService;
  TSubstitutionParRelation& FSubst;
  TypeDateEffet FDateEffet;
  std::map<uint32_t, TEmplacementCours> FInfosPoseCours;
  std::vector<TAjout> FAjouts;
  std::vector<uint32_t> FCoursRetenus;
  std::set<uint32_t> FSallesRetenues;
};

}  // namespace calvane
