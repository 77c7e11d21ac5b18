/*
 * Declares the older staff rights records as plain data, each able to turn itself into its current
 * counterpart through Convert. Section records sit at the top and hold one smaller record per
 * subject, in an older or a current type depending on how far back the form goes. Fields declared
 * here default to false, so a right that is never filled in counts as refused. The field lists
 * given to Boost.Describe let generic code walk the records by name.
 */
#pragma once

// The older stored forms of the staff rights records, and their upgrade to
// the current form: fields of the same name carry over, the old roll-call
// rights become the AncienAppel ones, and a few new rights start granted.

#include <boost/describe.hpp>

#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"

namespace calvane::personnel {

// Held by both TypeRubriqueAutorisationAvant24 and TypeRuzRubriqueAutorisationAvant23, so a change
// to its fields or to Convert affects both forms.
struct TypeRuzAutorisationEleveAvant24 {
  bool ConsulterTrombinoscope = false;
  TypeAutorisationEleve Convert() const;
};
// A field added to the struct but not to this list still compiles, yet stays invisible to code
// that walks the descriptors.
BOOST_DESCRIBE_STRUCT(TypeRuzAutorisationEleveAvant24, (), (ConsulterTrombinoscope))

struct TypeRuzAutorisationAbsenceAvant23 {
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
  // TypeRuzAutorisationAbsenceAvant22 derives from this struct and adds nothing, so it inherits
  // this Convert and would also gain any field added here.
  TypeAutorisationAbsence Convert() const;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAutorisationAbsenceAvant23, (),
                      (AutoriserSaisie_Absence, ModifierMotifs_Absence,
                       AutoriserSaisie_AbsenceRepas, AutoriserSaisie_AbsenceInternat,
                       ConsulterAbsence, AutoriserSaisie_Suivi, AutoriserSaisie_FeuilleAppel,
                       SaisieSimplifiee_FeuilleAppel, AutoriserEnvoi_Courrier, AutoriserEnvoi_SMS,
                       ConsulterDispense, AutoriserSaisie_Dispense,
                       AutoriserSaisieDecompteRepasAPreparer, AutoriserSaisieAbsencesDemiPension))
struct TypeRuzAutorisationAbsenceAvant22 : TypeRuzAutorisationAbsenceAvant23 {};

// Kept apart from the Avant23 struct because it has eight fields instead of fourteen; deriving
// from that one would bring in six rights this form does not have.
struct TypeRuzAutorisationAbsenceAvant21 {
  bool AutoriserSaisie_Absence = false;
  bool ModifierMotifs_Absence = false;
  bool AutoriserSaisie_AbsenceRepas = false;
  bool AutoriserSaisie_AbsenceInternat = false;
  bool AutoriserSaisie_FeuilleAppel = false;
  bool SaisieSimplifiee_FeuilleAppel = false;
  bool AutoriserEnvoi_Courrier = false;
  bool AutoriserEnvoi_SMS = false;
  TypeAutorisationAbsence Convert() const;
};
// Code that walks the descriptors meets the fields in the order of this list, which follows the
// declarations above.
BOOST_DESCRIBE_STRUCT(TypeRuzAutorisationAbsenceAvant21, (),
                      (AutoriserSaisie_Absence, ModifierMotifs_Absence,
                       AutoriserSaisie_AbsenceRepas, AutoriserSaisie_AbsenceInternat,
                       AutoriserSaisie_FeuilleAppel, SaisieSimplifiee_FeuilleAppel,
                       AutoriserEnvoi_Courrier, AutoriserEnvoi_SMS))

struct TypeRuzAutorisationPunitionPersonnelAvant23 {
  bool ConsulterRetenuesEtTIG = false;
  // The Avant22 type below inherits this method unchanged, so the two forms share one rule.
  TypeAutorisationPunitionPersonnel Convert() const;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAutorisationPunitionPersonnelAvant23, (), (ConsulterRetenuesEtTIG))
struct TypeRuzAutorisationPunitionPersonnelAvant22 : TypeRuzAutorisationPunitionPersonnelAvant23 {};

struct TypeRuzAutorisationInfosPersonnelAvant23 {
  bool ModifierFichePersonnel = false;
  bool EstAutoriseAEnvoyerMailEtablissement = false;
  bool EstAutoriseATelechargerClient = false;
  // Yields one right more than is stored here, since AccesPageAccueil comes out granted. The
  // Avant22 type inherits the same result.
  TypeAutorisationInfosPersonnel Convert() const;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAutorisationInfosPersonnelAvant23, (),
                      (ModifierFichePersonnel, EstAutoriseAEnvoyerMailEtablissement,
                       EstAutoriseATelechargerClient))
struct TypeRuzAutorisationInfosPersonnelAvant22 : TypeRuzAutorisationInfosPersonnelAvant23 {};

struct TypeRuzAutorisationVieEtablissementAvant21 {
  bool ConsulterActualites = false;
  bool ConsulterAgenda = false;
  bool ConsulterMenus = false;
  // The section records from Avant22 onwards hold the current type instead, so this conversion
  // serves the oldest section record alone.
  TypeAutorisationVieEtablissement Convert() const;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAutorisationVieEtablissementAvant21, (),
                      (ConsulterActualites, ConsulterAgenda, ConsulterMenus))

struct TypeRubriqueAutorisationAvant2405 {
  bool SaisieAutorisee = false;
  // The nested records use the current types, so changing one of those also changes this older
  // form. To keep the old layout, the former type has to be preserved under its own name, as
  // TypeRuzAutorisationEleveAvant24 does for the pupil rights.
  TypeAutorisationAbsence AutAbsence;
  TypeAutorisationEleve AutEleve;
  TypeAutorisationPunitionPersonnel AutPunition;
  TypeAutorisationVieEtablissement AutVieEtablissement;
  TypeAutorisationCompetencePersonnel AutCompetence;
  TypeAutorisationInfosPersonnel AutInfos;
  // This right and AccesTravailAFaire are carried over from this form; the older section records
  // have neither.
  bool AccesZAVSalles = false;
  bool AccesTravailAFaire = false;
  TypeRubriqueAutorisation Convert() const;
};
BOOST_DESCRIBE_STRUCT(TypeRubriqueAutorisationAvant2405, (),
                      (SaisieAutorisee, AutAbsence, AutEleve, AutPunition, AutVieEtablissement,
                       AutCompetence, AutInfos, AccesZAVSalles, AccesTravailAFaire))

struct TypeRubriqueAutorisationAvant24 {
  bool SaisieAutorisee = false;
  TypeAutorisationAbsence AutAbsence;
  // The only nested record of this form that needs its own Convert; the others are assigned
  // directly.
  TypeRuzAutorisationEleveAvant24 AutEleve;
  TypeAutorisationPunitionPersonnel AutPunition;
  TypeAutorisationVieEtablissement AutVieEtablissement;
  TypeAutorisationCompetencePersonnel AutCompetence;
  TypeAutorisationInfosPersonnel AutInfos;
  TypeRubriqueAutorisation Convert() const;
};
BOOST_DESCRIBE_STRUCT(TypeRubriqueAutorisationAvant24, (),
                      (SaisieAutorisee, AutAbsence, AutEleve, AutPunition, AutVieEtablissement,
                       AutCompetence, AutInfos))

struct TypeRuzRubriqueAutorisationAvant23 {
  bool SaisieAutorisee = false;
  // AutEleve comes before AutAbsence here, while the Avant24 and Avant2405 forms have them the
  // other way round. The descriptor list below keeps the same order as these declarations.
  TypeRuzAutorisationEleveAvant24 AutEleve;
  TypeRuzAutorisationAbsenceAvant23 AutAbsence;
  TypeRuzAutorisationPunitionPersonnelAvant23 AutPunition;
  TypeAutorisationVieEtablissement AutVieEtablissement;
  TypeAutorisationCompetencePersonnel AutCompetence;
  TypeRuzAutorisationInfosPersonnelAvant23 AutInfos;
  TypeRubriqueAutorisation Convert() const;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRubriqueAutorisationAvant23, (),
                      (SaisieAutorisee, AutEleve, AutAbsence, AutPunition, AutVieEtablissement,
                       AutCompetence, AutInfos))

struct TypeRuzRubriqueAutorisationAvant22 {
  bool SaisieAutorisee = false;
  // The nested Avant22 types are distinct from the Avant23 ones but inherit their fields and
  // Convert, so the section conversion treats both alike.
  TypeRuzAutorisationAbsenceAvant22 AutAbsence;
  TypeRuzAutorisationPunitionPersonnelAvant22 AutPunition;
  TypeAutorisationVieEtablissement AutVieEtablissement;
  TypeAutorisationCompetencePersonnel AutCompetence;
  TypeRuzAutorisationInfosPersonnelAvant22 AutInfos;
  // No pupil record is stored in this form, so Convert supplies one with its rights granted.
  TypeRubriqueAutorisation Convert() const;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRubriqueAutorisationAvant22, (),
                      (SaisieAutorisee, AutAbsence, AutPunition, AutVieEtablissement, AutCompetence,
                       AutInfos))

struct TypeRUZRubriqueAutorisationAvant21 {
  bool SaisieAutorisee = false;
  TypeRuzAutorisationAbsenceAvant21 AutAbsence;
  // Only this section form stores the older school-life record, so its Convert calls one here
  // where the others copy.
  TypeRuzAutorisationVieEtablissementAvant21 AutVieEtablissement;
  TypeAutorisationCompetencePersonnel AutCompetence;
  TypeRubriqueAutorisation Convert() const;
};
BOOST_DESCRIBE_STRUCT(TypeRUZRubriqueAutorisationAvant21, (),
                      (SaisieAutorisee, AutAbsence, AutVieEtablissement, AutCompetence))

}  // namespace calvane::personnel
