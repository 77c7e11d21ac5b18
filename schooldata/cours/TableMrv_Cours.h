#pragma once

// The courses of the weekly timetable: each placed once in the grid, with the
// school weeks in which it takes place. References to other tables are row
// numbers; the fields after VerrouJaune exist only in memory.

#include <boost/describe.hpp>
#include <cstdint>

#include "foundation/collections/Ensemble.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/tables/XiMrv.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

enum TypeStatutCours : uint8_t {
  EnseignementNormal,
  ConseilDeClasse,
  EnseignementRemplacement,
  EnseignementAnnule,
  EnseignementPermanence,
  EnseignementHistorique
};
BOOST_DESCRIBE_ENUM(TypeStatutCours, EnseignementNormal, ConseilDeClasse, EnseignementRemplacement,
                    EnseignementAnnule, EnseignementPermanence, EnseignementHistorique)

enum TypeSemaineFrequence : uint8_t { S1, S2 };
BOOST_DESCRIBE_ENUM(TypeSemaineFrequence, S1, S2)
using TypeChoixSemaine = TEnsemble<TypeSemaineFrequence>;

enum TypeEtatCours : uint8_t { EnEchec, Impose, Pose, APoser };
BOOST_DESCRIBE_ENUM(TypeEtatCours, EnEchec, Impose, Pose, APoser)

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

enum TypeModeRepartition : uint8_t {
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

enum TypeParenteCours : uint8_t { CoursSimple, CoursPere, CoursFils };
BOOST_DESCRIBE_ENUM(TypeParenteCours, CoursSimple, CoursPere, CoursFils)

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

// Flags of a course, values 0..15 (two bytes).
using TypeInfosCours = TEnsemble<uint8_t, 0, 15>;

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

enum TypeImpMonoBloc : uint8_t { TISC_Regroupement, TISC_Groupes, TISC_Parties };
BOOST_DESCRIBE_ENUM(TypeImpMonoBloc, TISC_Regroupement, TISC_Groupes, TISC_Parties)
using TypeImpsMonoBloc = TEnsemble<TypeImpMonoBloc>;

enum TypeImpSeancesProfs : uint8_t { TISP_Aucun, TISP_Classes, TISP_Parties, TISP_Groupes };
BOOST_DESCRIBE_ENUM(TypeImpSeancesProfs, TISP_Aucun, TISP_Classes, TISP_Parties, TISP_Groupes)

struct TypeCours {
  uint32_t Ident = 0;
  uint32_t IdentificateurBaseZav = 0;
  uint32_t IdentZav = 0;
  TypeStatutCours StatutCours = EnseignementNormal;
  TypeChoixSemaine ChoixSemaine;
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  TypeDomaine DomaineAppel;
  TypeDomaine DomaineAppelSaisieProf;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  uint32_t NumeroLibelle = 0;
  TypeEtatCours Etat = EnEchec;
  TypeGenrePeriode Periode = SemaineA;
  TypeRaisonEchec RaisonEchec = Indetermine;
  TypeModeRepartition ModeRepartition = Aucun;
  TypeModeRepartition ModeRepartitionReel = Aucun;
  TypeParenteCours Parente = CoursSimple;
  uint32_t IdentifiantCours = 0;
  TypeModaliteDElection ModaliteDElection = SansModalite;
  bool AvecInterClasse = false;
  TypeInfosCours InfosCours;
  double DerniereModif = 0;
  bool Fractionnable = false;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroSite = 0;
  uint32_t NumeroPonderation = 0;
  uint32_t NumeroAlternance = 0;
  uint32_t NumeroModalite = 0;
  uint32_t NumeroCalendrier = 0;
  bool CoursFilsVolatiles = false;
  TypeStatusExportationCalVane StatusExportationCalVane = SCV_ExporterNotation;
  TypeStatutExportationSTSWEB StatutExportationSTSWEB = SESTS_ManuelAutoriserExportAPriori;
  bool CoEnseignement = false;
  bool PersonnaliseForce = false;
  TypeImpsMonoBloc ImpressionMonoBloc;
  TypeImpSeancesProfs ImpressionSeancesProfs = TISP_Aucun;
  bool VerrouJaune = false;
  // Never stored.
  uint32_t NumeroCoursPere = 0;
  bool DansDomaine = false;
  int32_t ValeurTri1 = 0;
  int32_t ValeurTri2 = 0;
  uint32_t AnciennePlace = 0;
  uint32_t NumeroServiceEVS = 0;
  bool EstExtrait = false;
  bool AlternanceAutomatique = false;
};
BOOST_DESCRIBE_STRUCT(TypeCours, (),
                      (Ident, IdentificateurBaseZav, IdentZav, StatutCours, ChoixSemaine,
                       DomaineCours, DomainePotentiel, DomaineAppel, DomaineAppelSaisieProf, Place,
                       Duree, NumeroLibelle, Etat, Periode, RaisonEchec, ModeRepartition,
                       ModeRepartitionReel, Parente, IdentifiantCours, ModaliteDElection,
                       AvecInterClasse, InfosCours, DerniereModif, Fractionnable, NumeroMatiere,
                       NumeroSite, NumeroPonderation, NumeroAlternance, NumeroModalite,
                       NumeroCalendrier, CoursFilsVolatiles, StatusExportationCalVane,
                       StatutExportationSTSWEB, CoEnseignement, PersonnaliseForce,
                       ImpressionMonoBloc, ImpressionSeancesProfs, VerrouJaune, NumeroCoursPere,
                       DansDomaine, ValeurTri1, ValeurTri2, AnciennePlace, NumeroServiceEVS,
                       EstExtrait, AlternanceAutomatique))

class TXiCours : public TXiMrv<TypeCours> {
  CALVANE_CLASSE(TXiCours, TXiMrv<TypeCours>)

 public:
  // Raises the highest course identifier to AIdentifiant; never lowers it.
  void NoterIdentifiantCours(uint32_t AIdentifiant) {
    if (AIdentifiant > FIdentifiantCoursMax) FIdentifiantCoursMax = AIdentifiant;
  }
  uint32_t IdentifiantCoursMax() const { return FIdentifiantCoursMax; }

 private:
  uint32_t FIdentifiantCoursMax = 0;
};

}  // namespace calvane
