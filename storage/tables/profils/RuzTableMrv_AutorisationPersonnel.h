/*
 * Keeps one frozen record layout for each older range of base versions and the means to lift such
 * a row to the current form. A record joins a common head (Ident, OrigineCreation, Libelle) to two
 * rubrics of its time. The reader built for that record goes through
 * TRuzAutorisationPersonnelAncien_Base, and a RubriqueConvertie overload turns an old rubric into
 * the current one. InstancierTableStockee ties a base to its stored form by version, while the
 * manager works on the in-memory table and keeps a journal of its changes.
 */
#pragma once

// The stored form of the table "AUTORISATIONPERSONNEL": from 24.0.5 the row as
// it stands, the five older records with their rubrics and readers, and the
// manager that ensures the fixed profile "Profil 1".

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// The rubric of bases from 24 to below 24.0.5: no RechercherCreneau.
struct TypeRubriqueAutorisationAvant2405 {
  // Compared with the 23.x rubric, this one holds the current pupil rights instead of the reduced
  // ones and adds the two flags at the end.
  bool SaisieAutorisee = false;
  // The personnel:: types are the live ones, shared with the current row. Adding a member to one
  // of them also changes what this old record describes, so the earlier shape has to be kept first
  // as a struct of its own, the way TypeAutorisationEleveAvant24 does for the pupil rights.
  personnel::TypeAutorisationAbsence AutAbsence;
  personnel::TypeAutorisationEleve AutEleve;
  personnel::TypeAutorisationPunitionPersonnel AutPunition;
  personnel::TypeAutorisationVieEtablissement AutVieEtablissement;
  personnel::TypeAutorisationCompetencePersonnel AutCompetence;
  personnel::TypeAutorisationInfosPersonnel AutInfos;
  // The rubrics below 24 have no field for these two rights, so a conversion from them must take
  // the value from a rule and not from the row.
  bool AccesZAVSalles = false;
  bool AccesTravailAFaire = false;
};
// Boost.Describe exposes just the members named here, in this order. A field added to the struct
// but left out of the list compiles, yet stays invisible to code that walks the description; a
// name that is not a member fails to compile.
BOOST_DESCRIBE_STRUCT(TypeRubriqueAutorisationAvant2405, (),
                      (SaisieAutorisee, AutAbsence, AutEleve, AutPunition, AutVieEtablissement,
                       AutCompetence, AutInfos, AccesZAVSalles, AccesTravailAFaire))

struct TypeAutorisationEleveAvant24 {
  // Shared by the 22.x and 23.x rubrics, so a change here alters both stored forms at once.
  bool ConsulterTrombinoscope = false;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationEleveAvant24, (), (ConsulterTrombinoscope))

// Bases 23.x.
struct TypeRubriqueAutorisationAvant24 {
  // Absence, punishment and information rights already have their current types in this form; the
  // pupil rights are the one nested group that still needs an old type.
  bool SaisieAutorisee = false;
  personnel::TypeAutorisationAbsence AutAbsence;
  TypeAutorisationEleveAvant24 AutEleve;
  personnel::TypeAutorisationPunitionPersonnel AutPunition;
  personnel::TypeAutorisationVieEtablissement AutVieEtablissement;
  personnel::TypeAutorisationCompetencePersonnel AutCompetence;
  personnel::TypeAutorisationInfosPersonnel AutInfos;
};
BOOST_DESCRIBE_STRUCT(TypeRubriqueAutorisationAvant24, (),
                      (SaisieAutorisee, AutAbsence, AutEleve, AutPunition, AutVieEtablissement,
                       AutCompetence, AutInfos))

// The absence rights of the 22 and 23 rubrics.
struct TypeRuzAutorisationAbsencePersonnelAvant24 {
  // Used by the rubrics Avant23 and Avant22, that is by bases 22.x and 21.x. The 23.x rubric
  // already holds personnel::TypeAutorisationAbsence, in spite of the Avant24 in this name.
  bool AutoriserSaisie_Absence = false;
  bool ModifierMotifs_Absence = false;
  bool AutoriserSaisie_AbsenceRepas = false;
  bool AutoriserSaisie_AbsenceInternat = false;
  bool ConsulterAbsence = false;
  bool AutoriserSaisie_Suivi = false;
  bool AutoriserSaisie_FeuilleAppel = false;
  bool SaisieSimplifiee_FeuilleAppel = false;
  bool AutoriserEnvoi_Courrier = false;
  bool AutoriserEnvoi_SMS = false;
  bool ConsulterDispense = false;
  bool AutoriserSaisie_Dispense = false;
  bool AutoriserSaisieDecompteRepasAPreparer = false;
  bool AutoriserSaisieAbsencesDemiPension = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAutorisationAbsencePersonnelAvant24, (),
                      (AutoriserSaisie_Absence, ModifierMotifs_Absence,
                       AutoriserSaisie_AbsenceRepas, AutoriserSaisie_AbsenceInternat,
                       ConsulterAbsence, AutoriserSaisie_Suivi, AutoriserSaisie_FeuilleAppel,
                       SaisieSimplifiee_FeuilleAppel, AutoriserEnvoi_Courrier, AutoriserEnvoi_SMS,
                       ConsulterDispense, AutoriserSaisie_Dispense,
                       AutoriserSaisieDecompteRepasAPreparer, AutoriserSaisieAbsencesDemiPension))

struct TypeRuzAutorisationPunitionPersonnelAvant23 {
  // One flag is all that bases 21.x and 22.x store about punishments; other punishment rights of
  // the current type have no stored source there.
  bool ConsulterRetenuesEtTIG = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAutorisationPunitionPersonnelAvant23, (), (ConsulterRetenuesEtTIG))

struct TypeRuzAutorisationInfosPersonnelAvant23 {
  // Serves the same two rubrics as the punishment struct above, 21.x and 22.x; from 23 the rubric
  // holds the live personnel type.
  bool ModifierFichePersonnel = false;
  bool EstAutoriseAEnvoyerMailEtablissement = false;
  bool EstAutoriseATelechargerClient = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAutorisationInfosPersonnelAvant23, (),
                      (ModifierFichePersonnel, EstAutoriseAEnvoyerMailEtablissement,
                       EstAutoriseATelechargerClient))

// Bases 22.x.
struct TypeRuzRubriqueAutorisationAvant23 {
  // AutEleve stands before AutAbsence here, while the 23.x rubric has them the other way round. A
  // walk over the description follows the listed order, so the two forms must not be merged or
  // reordered to look alike.
  bool SaisieAutorisee = false;
  TypeAutorisationEleveAvant24 AutEleve;
  TypeRuzAutorisationAbsencePersonnelAvant24 AutAbsence;
  TypeRuzAutorisationPunitionPersonnelAvant23 AutPunition;
  personnel::TypeAutorisationVieEtablissement AutVieEtablissement;
  personnel::TypeAutorisationCompetencePersonnel AutCompetence;
  TypeRuzAutorisationInfosPersonnelAvant23 AutInfos;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRubriqueAutorisationAvant23, (),
                      (SaisieAutorisee, AutEleve, AutAbsence, AutPunition, AutVieEtablissement,
                       AutCompetence, AutInfos))

// Bases 21.x: the 22 rubric without the pupil rights.
struct TypeRuzRubriqueAutorisationAvant22 {
  // With no AutEleve in the row, the pupil rights of a 21.x profile have to come from a rule; the
  // other groups have the same types as in 22.x.
  bool SaisieAutorisee = false;
  TypeRuzAutorisationAbsencePersonnelAvant24 AutAbsence;
  TypeRuzAutorisationPunitionPersonnelAvant23 AutPunition;
  personnel::TypeAutorisationVieEtablissement AutVieEtablissement;
  personnel::TypeAutorisationCompetencePersonnel AutCompetence;
  TypeRuzAutorisationInfosPersonnelAvant23 AutInfos;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRubriqueAutorisationAvant22, (),
                      (SaisieAutorisee, AutAbsence, AutPunition, AutVieEtablissement, AutCompetence,
                       AutInfos))

struct TypeRuzAutorisationAbsencePersonnelAvant21 {
  // Eight of the fourteen flags of the later struct. Missing are ConsulterAbsence,
  // AutoriserSaisie_Suivi, ConsulterDispense, AutoriserSaisie_Dispense and the two on meal counts
  // and half board, for which a row below 21 says nothing.
  bool AutoriserSaisie_Absence = false;
  bool ModifierMotifs_Absence = false;
  bool AutoriserSaisie_AbsenceRepas = false;
  bool AutoriserSaisie_AbsenceInternat = false;
  bool AutoriserSaisie_FeuilleAppel = false;
  bool SaisieSimplifiee_FeuilleAppel = false;
  bool AutoriserEnvoi_Courrier = false;
  bool AutoriserEnvoi_SMS = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAutorisationAbsencePersonnelAvant21, (),
                      (AutoriserSaisie_Absence, ModifierMotifs_Absence,
                       AutoriserSaisie_AbsenceRepas, AutoriserSaisie_AbsenceInternat,
                       AutoriserSaisie_FeuilleAppel, SaisieSimplifiee_FeuilleAppel,
                       AutoriserEnvoi_Courrier, AutoriserEnvoi_SMS))

struct TypeRuzAutorisationVieEtablissementAvant21 {
  // Rows below 21 need this reduced struct; from 21 on the rubrics hold
  // personnel::TypeAutorisationVieEtablissement directly.
  bool ConsulterActualites = false;
  bool ConsulterAgenda = false;
  bool ConsulterMenus = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAutorisationVieEtablissementAvant21, (),
                      (ConsulterActualites, ConsulterAgenda, ConsulterMenus))

// Bases below 21.
struct TypeRUZRubriqueAutorisationAvant21 {
  // The smallest rubric: it has no pupil, punishment or information rights at all, so whole groups
  // of the current rubric cannot be filled from the row.
  bool SaisieAutorisee = false;
  TypeRuzAutorisationAbsencePersonnelAvant21 AutAbsence;
  TypeRuzAutorisationVieEtablissementAvant21 AutVieEtablissement;
  // The one nested type that is the live one in all five old rubrics, which makes a change to it
  // touch every stored form listed here.
  personnel::TypeAutorisationCompetencePersonnel AutCompetence;
};
BOOST_DESCRIBE_STRUCT(TypeRUZRubriqueAutorisationAvant21, (),
                      (SaisieAutorisee, AutAbsence, AutVieEtablissement, AutCompetence))

// The 24.0.5 form: the current head and tail around the old rubrics.
struct TypeRuzAutorisationPersonnelAvant2405 {
  // The field names match those of the records that the macro below generates. The common reader
  // template relies on one shape, with the rubric type as the sole difference.
  uint32_t Ident = 0;
  // A record that has not been filled yet counts as created by the user, not as a fixed profile.
  TypeOrigineCreationAutorisationPersonnel OrigineCreation = OCAPe_Utilisateur;
  std::string Libelle;
  // Two rubrics in this record and in the four generated ones, so a position in the old array can
  // be carried to the same position in the new one. The empty braces give both entries their
  // member defaults.
  std::array<TypeRubriqueAutorisationAvant2405, 2> Autorisations{};
};
BOOST_DESCRIBE_STRUCT(TypeRuzAutorisationPersonnelAvant2405, (),
                      (Ident, OrigineCreation, Libelle, Autorisations))

#define CALVANE_ENREGISTREMENT_AUTORISATION_PERSONNEL(Nom, Rubrique)              \
  struct Nom {                                                                    \
    uint32_t Ident = 0;                                                           \
    TypeOrigineCreationAutorisationPersonnel OrigineCreation = OCAPe_Utilisateur; \
    std::string Libelle;                                                          \
    std::array<Rubrique, 2> Autorisations{};                                      \
  };                                                                              \
  BOOST_DESCRIBE_STRUCT(Nom, (), (Ident, OrigineCreation, Libelle, Autorisations))

CALVANE_ENREGISTREMENT_AUTORISATION_PERSONNEL(TypeRuzAutorisationPersonnelAvant2400,
                                              TypeRubriqueAutorisationAvant24)
CALVANE_ENREGISTREMENT_AUTORISATION_PERSONNEL(TypeRuzAutorisationPersonnelMrvAvant2300,
                                              TypeRuzRubriqueAutorisationAvant23)
CALVANE_ENREGISTREMENT_AUTORISATION_PERSONNEL(TypeRuzAutorisationPersonnelMrvAvant2200,
                                              TypeRuzRubriqueAutorisationAvant22)
CALVANE_ENREGISTREMENT_AUTORISATION_PERSONNEL(TypeRuzAutorisationPersonnelMrvAvant2100,
                                              TypeRUZRubriqueAutorisationAvant21)

#undef CALVANE_ENREGISTREMENT_AUTORISATION_PERSONNEL

// Each old rubric brought to the current one, with the rights that did not
// exist set by the rules of its version.
personnel::TypeRubriqueAutorisation RubriqueConvertie(
    const TypeRubriqueAutorisationAvant2405& AAncienne);
// The overloads differ by parameter type alone, so a template can call RubriqueConvertie on
// whatever rubric its record holds and the compiler picks the rules of that version. A new old
// form needs its own overload. The old rubric is taken by const reference and the result is
// returned by value.
personnel::TypeRubriqueAutorisation RubriqueConvertie(
    const TypeRubriqueAutorisationAvant24& AAncienne);
personnel::TypeRubriqueAutorisation RubriqueConvertie(
    const TypeRuzRubriqueAutorisationAvant23& AAncienne);
personnel::TypeRubriqueAutorisation RubriqueConvertie(
    const TypeRuzRubriqueAutorisationAvant22& AAncienne);
// The overload with the most to supply by rule: for example ConsulterAbsence and the punishment
// rights have no counterpart in a row below 21.
personnel::TypeRubriqueAutorisation RubriqueConvertie(
    const TypeRUZRubriqueAutorisationAvant21& AAncienne);

// One body serves all the old records because they share their field names. It overrides the
// reading direction and adds no writing counterpart.
template <class TRuz>
class TRuzAutorisationPersonnelAncien_Base
    : public TRuzXiMrvTypeAncien<TXiAutorisationPersonnel, TRuz> {
 public:
  using TRuzXiMrvTypeAncien<TXiAutorisationPersonnel, TRuz>::TRuzXiMrvTypeAncien;

 protected:
  // Declared here without a body, so each record type used as TRuz needs an instantiation where
  // the definition is visible, or the reader for it fails to link.
  void RuzVersArticle(const TRuz& ARuz, TypeAutorisationPersonnel& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// Gives each old record a named, non-template reader class with its own class registration. The
// using line inherits the constructors, so the readers are built with the same arguments as their
// base.
#define CALVANE_LECTEUR_AUTORISATION_PERSONNEL(Nom, Enregistrement)                   \
  class Nom : public TRuzAutorisationPersonnelAncien_Base<Enregistrement> {           \
    CALVANE_CLASSE(Nom, TRuzXiMrv)                                                    \
                                                                                      \
   public:                                                                            \
    using TRuzAutorisationPersonnelAncien_Base::TRuzAutorisationPersonnelAncien_Base; \
  };

// One reader for each of the five old records. The name tells the first version that no longer
// uses the form: TRuzAutorisationPersonnelAvant2405 reads bases from 24 up to, but not including,
// 24.0.5.
CALVANE_LECTEUR_AUTORISATION_PERSONNEL(TRuzAutorisationPersonnelAvant2405,
                                       TypeRuzAutorisationPersonnelAvant2405)
CALVANE_LECTEUR_AUTORISATION_PERSONNEL(TRuzAutorisationPersonnelAvant2400,
                                       TypeRuzAutorisationPersonnelAvant2400)
CALVANE_LECTEUR_AUTORISATION_PERSONNEL(TRuzAutorisationPersonnelMrvAvant2300,
                                       TypeRuzAutorisationPersonnelMrvAvant2300)
CALVANE_LECTEUR_AUTORISATION_PERSONNEL(TRuzAutorisationPersonnelMrvAvant2200,
                                       TypeRuzAutorisationPersonnelMrvAvant2200)
CALVANE_LECTEUR_AUTORISATION_PERSONNEL(TRuzAutorisationPersonnelMrvAvant2100,
                                       TypeRuzAutorisationPersonnelMrvAvant2100)

#undef CALVANE_LECTEUR_AUTORISATION_PERSONNEL

// Ensures the fixed profile "Profil 1" and makes it the default. The profile
// services are not in this program yet: the changes are applied on the table
// itself and recorded.
class TGestionnaireArticlesInitiauxAutorisationPersonnel : public TGestionnaireArticlesInitiaux {
 public:
  // The table is held by reference and not owned, so it has to outlive the manager.
  explicit TGestionnaireArticlesInitiauxAutorisationPersonnel(TXiAutorisationPersonnel& ATable)
      : FTable(ATable) {}

  // Entry point called through the base class; it passes the ban on new rows on unchanged.
  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);

  // "Modifier n" and "CreerSurModele n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiAutorisationPersonnel& FTable;
  // Journal() returns a reference to this vector, so a caller that needs the lines after the
  // manager is gone must copy them.
  std::vector<std::string> FJournal;
};

// The table is read by the base's version, given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiAutorisationPersonnel*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
