#pragma once

// Courses: the recurring lessons of the weekly grid, with their place,
// duration, period, weeks, subject, kind and father/child structure. A child
// course's Place is an offset under its father's.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/cours/TableMrv_LibelleCours.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/valeurs/DateEffet.h"
#include "schooldata/valeurs/TypeStatutCours.h"

namespace calvane {

class TBaseXi;

enum TypeParenteCours : uint8_t { CoursSimple, CoursPere, CoursFils };
BOOST_DESCRIBE_ENUM(TypeParenteCours, CoursSimple, CoursPere, CoursFils)

enum TypeEtatCours : uint8_t { EnEchec, Impose, Pose, APoser };
BOOST_DESCRIBE_ENUM(TypeEtatCours, EnEchec, Impose, Pose, APoser)

constexpr bool EstEtatPlace(TypeEtatCours AEtat) {
  return AEtat == Impose || AEtat == Pose;
}

enum TypeRaisonEchec : uint8_t {
  Indetermine,
  DomaineCloture,
  PasDePlace,
  PlageTropPetite,
  TropCoursMM,
  TropDureeCoursMM,
  PlageAvecInterclasse,
  PasDePlaceAvecPlagesLibres,
  PlageAvecDP,
  AucuneSolution,
  QuinzaineCoursFilsIncompatibleDomaine,
  PasEnEchec
};
BOOST_DESCRIBE_ENUM(TypeRaisonEchec, Indetermine, DomaineCloture, PasDePlace, PlageTropPetite,
                    TropCoursMM, TropDureeCoursMM, PlageAvecInterclasse, PasDePlaceAvecPlagesLibres,
                    PlageAvecDP, AucuneSolution, QuinzaineCoursFilsIncompatibleDomaine, PasEnEchec)

// Scoped: Personnalise is also a calendar model.
enum class TypeModeRepartition : uint8_t {
  Aucun,
  Simple,
  Alterne,
  SimpleQ,
  AlterneQ,
  Personnalise,
  QUnProf,
  AUnProf,
  SimplePermutable,
  QuinzainesClasses
};
BOOST_DESCRIBE_ENUM(TypeModeRepartition, Aucun, Simple, Alterne, SimpleQ, AlterneQ, Personnalise,
                    QUnProf, AUnProf, SimplePermutable, QuinzainesClasses)

enum TypeModaliteDElection : uint8_t {
  SansModalite,
  Sans,
  Obligatoire,
  Facultative,
  Normale,
  Extra
};
BOOST_DESCRIBE_ENUM(TypeModaliteDElection, SansModalite, Sans, Obligatoire, Facultative, Normale,
                    Extra)

enum TypeStatusExportationCalVane : uint8_t {
  SCV_ExporterNotation,
  SCV_ExporterZAV,
  SCV_NonExporte,
  SCV_ExporterSeulementNotation
};
BOOST_DESCRIBE_ENUM(TypeStatusExportationCalVane, SCV_ExporterNotation, SCV_ExporterZAV,
                    SCV_NonExporte, SCV_ExporterSeulementNotation)

enum TypeStatutExportationSTSWEB : uint8_t {
  SESTS_ManuelAutoriserExportAPriori,
  SESTS_ManuelNonExporter
};
BOOST_DESCRIBE_ENUM(TypeStatutExportationSTSWEB, SESTS_ManuelAutoriserExportAPriori,
                    SESTS_ManuelNonExporter)

enum TypeImpSeancesProfs : uint8_t { TISP_Aucun, TISP_Classes, TISP_Parties, TISP_Groupes };
BOOST_DESCRIBE_ENUM(TypeImpSeancesProfs, TISP_Aucun, TISP_Classes, TISP_Parties, TISP_Groupes)

enum TypeSemaineFrequence : uint8_t { S1, S2 };
BOOST_DESCRIBE_ENUM(TypeSemaineFrequence, S1, S2)
using TypeChoixSemaine = TEnsemble<TypeSemaineFrequence>;

enum TypeImpMonoBloc : uint8_t { TISC_Regroupement, TISC_Groupes, TISC_Parties };
BOOST_DESCRIBE_ENUM(TypeImpMonoBloc, TISC_Regroupement, TISC_Groupes, TISC_Parties)
using TypeImpsMonoBloc = TEnsemble<TypeImpMonoBloc>;

enum TypeHomogeneite : uint8_t { hHomogeneOccupation, hHomogeneMatiere, hHomogeneSite, hHomogene };
BOOST_DESCRIBE_ENUM(TypeHomogeneite, hHomogeneOccupation, hHomogeneMatiere, hHomogeneSite,
                    hHomogene)
using TypeHomogeneiteCours = TEnsemble<TypeHomogeneite>;

using TypeSmallSet = TEnsemble<uint8_t, 0, 7>;
using TypeInfosCours = TEnsemble<uint8_t, 0, 15>;
// Positions 0..39 of the compared fields of a course (ChampsDifferents).
using TypeEnsembleChampsCours = TEnsemble<uint8_t, 0, 39>;

// Not an aggregate: more fields than the compiler's field count of aggregates copes with.
struct TypeCours {
  TypeCours() = default;

  uint32_t Ident = 0;
  TypeStatutCours StatutCours = EnseignementNormal;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  TypeGenrePeriode Periode = SemaineA;
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  TypeParenteCours Parente = CoursSimple;
  uint32_t NumeroCoursPere = 0;
  bool DansDomaine = false;
  TypeChoixSemaine ChoixSemaine;
  int32_t ValeurTri1 = 0;
  int32_t ValeurTri2 = 0;
  uint32_t AnciennePlace = 0;
  uint32_t NumeroLibelle = 0;
  bool EstExtrait = false;
  TypeEtatCours Etat = EnEchec;
  TypeSmallSet Familles;
  TypeRaisonEchec RaisonEchec = Indetermine;
  uint32_t NumeroServiceEVS = 0;
  TypeModeRepartition ModeRepartition = TypeModeRepartition::Aucun;
  TypeModeRepartition ModeRepartitionReel = TypeModeRepartition::Aucun;
  TypeHomogeneiteCours Homogeneite;
  uint32_t IdentifiantCours = 0;
  TypeModaliteDElection ModaliteDElection = SansModalite;
  bool AvecInterClasse = false;
  TypeInfosCours InfosCours;
  TDateTime DerniereModif = 0;
  bool Fractionnable = false;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroSite = 0;
  uint32_t NumeroPonderation = 0;
  uint32_t NumeroAlternance = 0;
  uint32_t NumeroModalite = 0;
  uint32_t NumeroCalendrier = 0;
  bool AlternanceAutomatique = false;
  bool CoursFilsVolatiles = false;
  TypeStatusExportationCalVane StatusExportationCalVane = SCV_ExporterNotation;
  TypeStatutExportationSTSWEB StatutExportationSTSWEB = SESTS_ManuelAutoriserExportAPriori;
  bool CoEnseignement = false;
  bool PersonnaliseForce = false;
  TypeImpsMonoBloc ImpressionMonoBloc;
  TypeImpSeancesProfs ImpressionSeancesProfs = TISP_Aucun;
  bool VerrouJaune = false;
  uint32_t IdentificateurBaseZav = 0;
  uint32_t IdentZav = 0;
  TypeDomaine DomaineAppel;
  TypeDomaine DomaineAppelSaisieProf;

  bool EstUnCoursDeCoEnseignement() const;
  bool AdmetRessourcesPartielles() const;
  bool EstImpose() const { return Etat == Impose; }
  // Imposed or posed.
  bool EstPlace() const { return EstEtatPlace(Etat); }
};
BOOST_DESCRIBE_STRUCT(TypeCours, (),
                      (Ident, StatutCours, Place, Duree, Periode, DomaineCours, DomainePotentiel,
                       Parente, NumeroCoursPere, DansDomaine, ChoixSemaine, ValeurTri1, ValeurTri2,
                       AnciennePlace, NumeroLibelle, EstExtrait, Etat, Familles, RaisonEchec,
                       NumeroServiceEVS, ModeRepartition, ModeRepartitionReel, Homogeneite,
                       IdentifiantCours, ModaliteDElection, AvecInterClasse, InfosCours,
                       DerniereModif, Fractionnable, NumeroMatiere, NumeroSite, NumeroPonderation,
                       NumeroAlternance, NumeroModalite, NumeroCalendrier, AlternanceAutomatique,
                       CoursFilsVolatiles, StatusExportationCalVane, StatutExportationSTSWEB,
                       CoEnseignement, PersonnaliseForce, ImpressionMonoBloc,
                       ImpressionSeancesProfs, VerrouJaune, IdentificateurBaseZav, IdentZav,
                       DomaineAppel, DomaineAppelSaisieProf))

struct TypePlaceEtDuree {
  uint32_t Place = 0;
  uint32_t Duree = 0;
  TypeGenrePeriode Periode = SemaineA;
  TypeDomaine Domaine;

  // No place, no length, both weeks, no week.
  void Vider() { *this = TypePlaceEtDuree{0, 0, SemaineAB, TypeDomaine()}; }
  bool operator==(const TypePlaceEtDuree&) const = default;
};
BOOST_DESCRIBE_STRUCT(TypePlaceEtDuree, (), (Place, Duree, Periode, Domaine))
using TPlaceEtDureeDynArray = std::vector<TypePlaceEtDuree>;

inline TypePlaceEtDuree CreerPlaceEtDuree(uint32_t APlace, uint32_t ADuree,
                                          TypeGenrePeriode APeriode, const TypeDomaine& ADomaine) {
  return TypePlaceEtDuree{APlace, ADuree, APeriode, ADomaine};
}

class TXiCours : public TXiMrv<TypeCours> {
  CALVANE_CLASSE(TXiCours, TXiMrv<TypeCours>)

 public:
  static std::unique_ptr<TXiCours> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life.
  TXiCours(TXiAlternance& AAlternances, TXiCalendrier& ACalendriers, TXiLibelleCours& ALibelles,
           TXiMatiere& AMatieres, TXiModalite& AModalites, TXiPonderation& APonderations,
           TXiSite& ASites);

  void DeclarerReferencements() override;
  // The empty subject, the default weighting, the empty alternation and the CG modality.
  void InitialiserNouvelArticle(TypeCours& AArticle) const override;

  std::vector<uint32_t> NumerosCoursDAlternance(uint32_t ANumero);
  std::vector<uint32_t> NumerosCoursDeCalendrier(uint32_t ANumero);
  std::vector<uint32_t> NumerosCoursDeLibelle(uint32_t ANumero);
  // Latest place first.
  std::vector<uint32_t> NumerosCoursDeMatiere(uint32_t ANumero);
  std::vector<uint32_t> NumerosCoursDeModalite(uint32_t ANumero);
  std::vector<uint32_t> NumerosCoursDePonderation(uint32_t ANumero);
  std::vector<uint32_t> NumerosCoursDeSite(uint32_t ANumero);
  std::vector<uint32_t> NumerosCoursDIdentifiant(uint32_t AIdentifiantCours,
                                                 uint32_t ANumeroCalendrier);
  std::vector<uint32_t> NumerosCoursDeStatut(TypeStatutCours AStatut);
  std::vector<uint32_t> NumerosCoursNormaux() { return NumerosCoursDeStatut(EnseignementNormal); }
  std::vector<uint32_t> NumerosCoursPeresNormaux();
  // Status by status in ordinal order, not deduplicated.
  std::vector<uint32_t> NumerosCoursDeStatuts(TypeEnsembleStatut AStatuts);
  int32_t NombreCoursNonFilsDeStatut(TypeStatutCours AStatut);
  // The normal children of a father.
  std::vector<uint32_t> NumerosCoursFils(uint32_t ANumeroPere);
  // A child's siblings with itself, ascending; empty for another course.
  std::vector<uint32_t> CoursFreres(uint32_t ANumero);
  // A child's siblings whose places overlap its own, of a compatible period.
  std::vector<uint32_t> CoursFilsSuperposes(uint32_t ANumero);

  TypeStatutCours StatutCours(uint32_t ANumero) const;
  uint32_t Duree(uint32_t ANumero) const;
  TypeDomaine DomaineCours(uint32_t ANumero) const;
  uint32_t NumeroCalendrier(uint32_t ANumero) const;
  uint32_t NumeroMatiere(uint32_t ANumero) const;
  uint32_t NumeroCoursPere(uint32_t ANumero) const;
  bool EstCoursPere(uint32_t ANumero) const;
  bool EstCoursFils(uint32_t ANumero) const;

  // The place in the grid: a child sits at its father's place, plus its own
  // once the father is placed. Raises for a child whose father is missing.
  uint32_t PlaceReelle(const TypeCours& ACours) const;
  uint32_t PlaceReelleDeCours(uint32_t ANumero) const;
  // An unplaced child not in both weeks follows its father: its own week
  // under a father of both weeks, SemaineQ otherwise.
  TypeGenrePeriode PeriodeReelle(const TypeCours& ACours) const;
  TypeGenrePeriode PeriodeReelleDeCours(uint32_t ANumero) const;
  TypeEtatCours EtatCours(uint32_t ANumero) const;
  TypeImpSeancesProfs ImpressionSeancesProfsDeCours(uint32_t ANumero) const;
  TypeImpsMonoBloc ImpressionMonoBlocDeCours(uint32_t ANumero) const;
  TypePlaceEtDuree PlaceEtDuree(uint32_t ANumero) const;
  // Raises EExceptionArticleInexistant without a father.
  void LireCoursPere(uint32_t ANumero, TypeCours& APere) const;
  bool EstDansDomaineAppel(uint32_t ANumero, int32_t ASemaine) const;
  bool EstUnCoursDeCoEnseignementDeCours(uint32_t ANumero) const;
  bool IdentifiantCoursEnTete(uint32_t ANumero);

  // Rows written without reference checks.
  void FixerEstExtrait(const std::vector<uint32_t>& ANumeros, bool AValeur);
  void FixerEstExtraitPourTous(bool AValeur);
  // The engine's parent marks, written in place without event.
  void FixerHomogeneite(uint32_t ANumero, TypeHomogeneiteCours AValeur);
  // Adds element 7 to the Familles of each course; raises for a missing one.
  void MarquerFamillePlacement(const std::vector<uint32_t>& ANumeros);

  uint32_t NouvelIdentifiantCours() { return ++FIdentifiantCours; }
  // How many courses can still be created: a course's number is written into the value bits
  // of an availability cell, whose all-ones value stands for several courses, so no number may
  // reach it; with fresh identifiers (AIdentifiantsNouveaux), the identifier counter must not
  // wrap either, or new courses would share identifiers with old ones and pass for twins.
  uint32_t NombreCoursCreables(bool AIdentifiantsNouveaux) const;
  void PrendreEnCompteIdentifiantCours(uint32_t AValeur) {
    if (AValeur > FIdentifiantCours) FIdentifiantCours = AValeur;
  }

  static TypeEnsembleChampsCours ChampsDifferents(const TypeCours& ANouveau,
                                                  const TypeCours& AAncien);

 private:
  // The table write without reference checks; false for a missing row.
  bool EcrireArticle(uint32_t ANumero, const TypeCours& ACours);
  std::vector<uint32_t> NumerosPourChamp(TIndex& AIndex, uint32_t TypeCours::*AChamp,
                                         uint32_t AValeur);

  TXiAlternance& FAlternances;
  TXiCalendrier& FCalendriers;
  TXiLibelleCours& FLibelles;
  TXiMatiere& FMatieres;
  TXiModalite& FModalites;
  TXiPonderation& FPonderations;
  TXiSite& FSites;
  TIndex* FIndexMatierePlace;
  TIndex* FIndexPlaceMatiere;
  TIndex* FIndexZav;
  TIndex* FIndexMatierePlaceDecroissante;
  TIndex* FIndexStatutPlace;
  TIndex* FIndexTri;
  TIndex* FIndexServiceEVS;
  TIndex* FIndexStatutParente;
  TIndex* FIndexEtat;
  TIndex* FIndexStatutTri;
  TIndex* FIndexIdentifiant;
  TIndex* FIndexAlternance;
  TIndex* FIndexCalendrier;
  TIndex* FIndexPere;
  TIndex* FIndexLibelle;
  TIndex* FIndexModalite;
  TIndex* FIndexPonderation;
  TIndex* FIndexSite;
  uint32_t FIdentifiantCours = 0;
};

}  // namespace calvane
