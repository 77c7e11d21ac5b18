/*
 * Declares how rows of the course table pass between a base on disk and the in-memory TXiCours
 * table. Two records, the current one and the one without IdentificateurBaseZav, go through one
 * shared template, TRuzCoursAncien_Base, whose RuzVersArticle turns either into the same
 * TypeCours. Only TRuzCours adds the way back to the stored form and a reaction to later
 * modifications. The two converters are separate objects that hold a reference to the whole base
 * and correct courses once rows have been read. InstancierTableStockee is the entry point that
 * picks the reader for the base's version.
 */
#pragma once

// The stored form of the table "COURS": its record, the reader of the form
// written before base version 23, the hooks that keep the in-memory-only
// father course up to date, and the two converters of older bases.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/cours/TableMrv_Cours.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/cours/ServicesCoursLocaux.h"

namespace calvane {

struct TypeRuzCours {
  uint32_t Ident = 0;
  // The older record has no such member, so code in the shared template can name it only where the
  // older type is excluded, for instance inside an if constexpr on TRuz.
  uint32_t IdentificateurBaseZav = 0;
  uint32_t IdentZAV = 0;
  TypeStatutCours StatutCours = EnseignementNormal;
  TypeChoixSemaine ChoixSemaine;
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  TypeDomaine DomaineAppel;
  TypeDomaine DomaineAppelSaisieProf;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  uint32_t IdentLibelle = 0;
  TypeEtatCours Etat = EnEchec;
  TypeGenrePeriode Periode = SemaineA;
  TypeRaisonEchec RaisonEchec = Indetermine;
  TypeModeRepartition ModeRepartition = TypeModeRepartition::Aucun;
  TypeModeRepartition ModeRepartitionReel = TypeModeRepartition::Aucun;
  TypeParenteCours Parente = CoursSimple;
  uint32_t IdentifiantCours = 0;
  TypeModaliteDElection ModaliteDElection = SansModalite;
  bool AvecInterClasse = false;
  TypeInfosCours InfosCours;
  double DerniereModif = 0;
  bool Fractionnable = false;
  uint32_t IdentMatiere = 0;
  uint32_t IdentSite = 0;
  uint32_t IdentPonderation = 0;
  uint32_t IdentAlternance = 0;
  uint32_t IdentModalite = 0;
  uint32_t IdentCalendrier = 0;
  bool CoursFilsVolatiles = false;
  TypeStatusExportationCalVane StatusExportationCalVane = SCV_ExporterNotation;
  TypeStatutExportationSTSWEB StatutExportationSTSWEB = SESTS_ManuelAutoriserExportAPriori;
  bool CoEnseignement = false;
  bool PersonnaliseForce = false;
  TypeImpsMonoBloc ImpressionMonoBloc;
  TypeImpSeancesProfs ImpressionSeancesProfs = TISP_Aucun;
  bool VerrouJaune = false;
};
// This list has to be kept in step with the struct by hand. A listed name that is not a member
// stops the build, but a member left out of the list compiles silently and stays invisible to any
// code that walks the described members.
BOOST_DESCRIBE_STRUCT(TypeRuzCours, (),
                      (Ident, IdentificateurBaseZav, IdentZAV, StatutCours, ChoixSemaine,
                       DomaineCours, DomainePotentiel, DomaineAppel, DomaineAppelSaisieProf, Place,
                       Duree, IdentLibelle, Etat, Periode, RaisonEchec, ModeRepartition,
                       ModeRepartitionReel, Parente, IdentifiantCours, ModaliteDElection,
                       AvecInterClasse, InfosCours, DerniereModif, Fractionnable, IdentMatiere,
                       IdentSite, IdentPonderation, IdentAlternance, IdentModalite, IdentCalendrier,
                       CoursFilsVolatiles, StatusExportationCalVane, StatutExportationSTSWEB,
                       CoEnseignement, PersonnaliseForce, ImpressionMonoBloc,
                       ImpressionSeancesProfs, VerrouJaune))

// Before base version 23: the same without IdentificateurBaseZav.
struct TypeRuzCoursMrvAvant23_0_0 {
  // This record describes data that already exists in older bases, so it stays frozen: a member
  // added to TypeRuzCours for a new version does not belong here.
  uint32_t Ident = 0;
  uint32_t IdentZAV = 0;
  TypeStatutCours StatutCours = EnseignementNormal;
  TypeChoixSemaine ChoixSemaine;
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  TypeDomaine DomaineAppel;
  TypeDomaine DomaineAppelSaisieProf;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  uint32_t IdentLibelle = 0;
  TypeEtatCours Etat = EnEchec;
  TypeGenrePeriode Periode = SemaineA;
  TypeRaisonEchec RaisonEchec = Indetermine;
  TypeModeRepartition ModeRepartition = TypeModeRepartition::Aucun;
  TypeModeRepartition ModeRepartitionReel = TypeModeRepartition::Aucun;
  TypeParenteCours Parente = CoursSimple;
  uint32_t IdentifiantCours = 0;
  TypeModaliteDElection ModaliteDElection = SansModalite;
  bool AvecInterClasse = false;
  TypeInfosCours InfosCours;
  double DerniereModif = 0;
  bool Fractionnable = false;
  uint32_t IdentMatiere = 0;
  uint32_t IdentSite = 0;
  uint32_t IdentPonderation = 0;
  uint32_t IdentAlternance = 0;
  uint32_t IdentModalite = 0;
  uint32_t IdentCalendrier = 0;
  bool CoursFilsVolatiles = false;
  TypeStatusExportationCalVane StatusExportationCalVane = SCV_ExporterNotation;
  TypeStatutExportationSTSWEB StatutExportationSTSWEB = SESTS_ManuelAutoriserExportAPriori;
  bool CoEnseignement = false;
  bool PersonnaliseForce = false;
  TypeImpsMonoBloc ImpressionMonoBloc;
  TypeImpSeancesProfs ImpressionSeancesProfs = TISP_Aucun;
  bool VerrouJaune = false;
};
// The same 37 names in the same order as the current record's list, less IdentificateurBaseZav,
// which stood second there.
BOOST_DESCRIBE_STRUCT(TypeRuzCoursMrvAvant23_0_0, (),
                      (Ident, IdentZAV, StatutCours, ChoixSemaine, DomaineCours, DomainePotentiel,
                       DomaineAppel, DomaineAppelSaisieProf, Place, Duree, IdentLibelle, Etat,
                       Periode, RaisonEchec, ModeRepartition, ModeRepartitionReel, Parente,
                       IdentifiantCours, ModaliteDElection, AvecInterClasse, InfosCours,
                       DerniereModif, Fractionnable, IdentMatiere, IdentSite, IdentPonderation,
                       IdentAlternance, IdentModalite, IdentCalendrier, CoursFilsVolatiles,
                       StatusExportationCalVane, StatutExportationSTSWEB, CoEnseignement,
                       PersonnaliseForce, ImpressionMonoBloc, ImpressionSeancesProfs, VerrouJaune))

// The tables a course refers to, found by class in the school base (null for
// a table the base does not have).
struct TTablesReferenceesCours {
  // These are plain pointers that start null and are not released here: the tables belong to the
  // base, and the struct must not be used after them.
  TXiClientServeur_* Matieres = nullptr;
  TXiClientServeur_* Sites = nullptr;
  TXiClientServeur_* Ponderations = nullptr;
  TXiClientServeur_* Alternances = nullptr;
  TXiClientServeur_* Modalites = nullptr;
  TXiClientServeur_* Calendriers = nullptr;
  TXiClientServeur_* Libelles = nullptr;

  // The look-up is done on construction and nothing declared here repeats it. The tables a course
  // refers to therefore have to be in the base before the course table is built, or their pointers
  // stay null.
  explicit TTablesReferenceesCours(const TRuzBaseMrv& ABase);
};

// Both forms convert alike; the first rows read make their father known.
template <class TRuz>
class TRuzCoursAncien_Base
    : public std::conditional_t<std::is_same_v<TRuz, TypeRuzCours>, TRuzXiMrvType<TXiCours, TRuz>,
                                TRuzXiMrvTypeAncien<TXiCours, TRuz>> {
  using TBase =
      std::conditional_t<std::is_same_v<TRuz, TypeRuzCours>, TRuzXiMrvType<TXiCours, TRuz>,
                         TRuzXiMrvTypeAncien<TXiCours, TRuz>>;

 public:
  // The base class depends on TRuz: the current record selects TRuzXiMrvType, any other record
  // TRuzXiMrvTypeAncien. For that reason, code written in this template has to reach inherited
  // members through this-> or TBase::, as an unqualified name is not looked up in a dependent
  // base.
  TRuzCoursAncien_Base(TRuzBaseMrv& ABase, const std::string& ANom,
                       const TypeVersion& APremiereVersion, TXiCours* AXi)
      : TBase(ABase, ANom, APremiereVersion, AXi), FReferences(ABase) {}

 protected:
  // Both possible base classes must offer this virtual function with this signature, otherwise the
  // override fails to compile for one of the two records.
  void RuzVersArticle(const TRuz& ARuz, TypeCours& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  // Receives the row's number once the row exists. AArticle is const here, so a change to the new
  // course has to go through the table with ANumero, not through this parameter.
  void ApresCreationArticleLu(const TRuz& ARuz, uint32_t ANumero, TRef<IErreur>& AErreur,
                              const TypeCours& AArticle) override;

  // Held once per stored table, not looked up for each row, and protected so that the derived
  // classes can use the same pointers.
  TTablesReferenceesCours FReferences;
};

// Being built on TypeRuzCours, this class gets TRuzXiMrvType as its base, the one that lets
// ArticleVersRuz be overridden below.
class TRuzCours : public TRuzCoursAncien_Base<TypeRuzCours> {
  CALVANE_CLASSE(TRuzCours, TRuzXiMrv)

 public:
  using TRuzCoursAncien_Base::TRuzCoursAncien_Base;

 protected:
  // The mirror of RuzVersArticle. A field added to the record has to be handled in both
  // directions, or its value is lost between a save and the next read.
  void ArticleVersRuz(const TypeCours& AArticle, TypeRuzCours& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
  // A creation or modification applied outside a read gives a course without
  // father its father, then the change is published.
  void ApresModification(uint8_t AModification, uint32_t ANumero) override;
};

// Adds nothing but its class identity and the inherited constructor: reading comes from the shared
// template, and no conversion back to the old record is declared.
class TRuzCoursMrvAvant23_0_0 : public TRuzCoursAncien_Base<TypeRuzCoursMrvAvant23_0_0> {
  CALVANE_CLASSE(TRuzCoursMrvAvant23_0_0, TRuzXiMrv)

 public:
  using TRuzCoursAncien_Base::TRuzCoursAncien_Base;
};

// Marks as co-taught the courses of a base before 22 that have two teacher
// links or more.
class TConvertisseurMAJCoEnseignementCoursAvantCVL22 : public TObjetInterfacable,
                                                       public virtual IConvertisseurPostLecture {
  CALVANE_CLASSE(TConvertisseurMAJCoEnseignementCoursAvantCVL22, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)

 public:
  explicit TConvertisseurMAJCoEnseignementCoursAvantCVL22(TRuzBaseMrv& ABase);
  void Executer(TRef<IErreur>& AErreur) override;
  const TServicesCoursLocaux& Services() const { return FServices; }

 private:
  // A reference, so the base has to outlive the converter.
  TRuzBaseMrv& FBase;
  TServicesCoursLocaux FServices;
};

// Rewrites course statuses and week sets of a base before 24, once both the
// cancellations and the course-resource links are read (on its second call).
class TConvertisseurStatutEtDomaineCoursAvantCVL24 : public TObjetInterfacable,
                                                     public virtual IConvertisseurPostTable {
  CALVANE_CLASSE(TConvertisseurStatutEtDomaineCoursAvantCVL24, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostTable)

 public:
  TConvertisseurStatutEtDomaineCoursAvantCVL24(TRuzBaseMrv& ABase, bool ATraiterCoursNormaux);
  // Acts on its second call only.
  void Executer(const TClasse* AXiClass, TRef<IErreur>& AErreur) override;

  // Lets a caller see how far the converter has got: below 2, its work has not been done yet.
  int32_t NombreAppels() const { return FNombreAppels; }
  bool TraiterCoursNormaux() const { return FTraiterCoursNormaux; }
  const TServicesCoursLocaux& Services() const { return FServices; }

 private:
  // Status, period and week sets of a historical course over ADomaine.
  void RendreHistorique(uint32_t ACours, const TypeDomaine& ADomaine);

  TRuzBaseMrv& FBase;
  // Starts at 0. The call for the first of the two tables brings it to 1 and changes nothing, the
  // call for the other brings it to 2 and starts the conversion, whichever table came first. The
  // count lives in the object, so one instance has to receive both calls.
  int32_t FNombreAppels = 0;
  // Has no default value, so the constructor must set it; no setter changes it afterwards.
  bool FTraiterCoursNormaux;
  TServicesCoursLocaux FServices;
};

// Both names leave out the TConvertisseur prefix, so a search for the full class name does not
// find them. Being inline, each is a single object shared by the sources that include this header.
inline constexpr const char* kNomConvertisseurCoEnseignementCours =
    "MAJCoEnseignementCoursAvantCVL22";
inline constexpr const char* kNomConvertisseurStatutCours = "StatutEtDomaineCoursAvantCVL24";

// The table is read by the base's version, converted after reading.
TRuzXi* InstancierTableStockee(const TXiCours*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
