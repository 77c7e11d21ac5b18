/*
 * Upgrades older staff rights records to the current ones. A section-level Convert copies the
 * nested records that already have the current form and calls Convert on the older ones, so data
 * flows from the leaves up into one TypeRubriqueAutorisation. Each call builds a new value and
 * leaves its source unchanged. A field that no line assigns keeps the default the current record
 * gives it.
 */
#include "schooldata/profils/AutorisationsPersonnelAnciennes.h"

namespace calvane::personnel {

namespace {

// The pupil rights of a form that had none: all granted.
TypeAutorisationEleve AutorisationEleveSansAncienne() {
  // The values go in by position; a member beyond the third would take its own default here, not
  // true.
  return {true, true, true};
}

}  // namespace

// The result is filled by position, so ConsulterTrombinoscope has to match the first member of
// TypeAutorisationEleve. A stored false gives {false, true, true}: the refusal is kept and the two
// later rights are granted.
TypeAutorisationEleve TypeRuzAutorisationEleveAvant24::Convert() const {
  // The memo rights came later and start granted.
  return {ConsulterTrombinoscope, true, true};
}

TypeAutorisationAbsence TypeRuzAutorisationAbsenceAvant23::Convert() const {
  TypeAutorisationAbsence a;
  a.AutoriserSaisie_Absence = AutoriserSaisie_Absence;
  a.ModifierMotifs_Absence = ModifierMotifs_Absence;
  a.AutoriserSaisie_AbsenceRepas = AutoriserSaisie_AbsenceRepas;
  a.AutoriserSaisie_AbsenceInternat = AutoriserSaisie_AbsenceInternat;
  a.ConsulterAbsence = ConsulterAbsence;
  a.AutoriserSaisie_Suivi = AutoriserSaisie_Suivi;
  // Source and target names differ for this pair, so a copy by matching names would drop both
  // rights.
  a.AutoriserSaisie_AncienAppel = AutoriserSaisie_FeuilleAppel;
  a.SaisieSimplifiee_AncienAppel = SaisieSimplifiee_FeuilleAppel;
  a.AutoriserEnvoi_Courrier = AutoriserEnvoi_Courrier;
  a.AutoriserEnvoi_SMS = AutoriserEnvoi_SMS;
  a.ConsulterDispense = ConsulterDispense;
  a.AutoriserSaisie_Dispense = AutoriserSaisie_Dispense;
  a.AutoriserSaisieDecompteRepasAPreparer = AutoriserSaisieDecompteRepasAPreparer;
  a.AutoriserSaisieAbsencesDemiPension = AutoriserSaisieAbsencesDemiPension;
  return a;
}

// Six rights of the Avant23 form, among them ConsulterAbsence and ConsulterDispense, have no field
// here and stay at the current defaults.
TypeAutorisationAbsence TypeRuzAutorisationAbsenceAvant21::Convert() const {
  TypeAutorisationAbsence a;
  a.AutoriserSaisie_Absence = AutoriserSaisie_Absence;
  a.ModifierMotifs_Absence = ModifierMotifs_Absence;
  a.AutoriserSaisie_AbsenceRepas = AutoriserSaisie_AbsenceRepas;
  a.AutoriserSaisie_AbsenceInternat = AutoriserSaisie_AbsenceInternat;
  a.AutoriserSaisie_AncienAppel = AutoriserSaisie_FeuilleAppel;
  a.SaisieSimplifiee_AncienAppel = SaisieSimplifiee_FeuilleAppel;
  a.AutoriserEnvoi_Courrier = AutoriserEnvoi_Courrier;
  a.AutoriserEnvoi_SMS = AutoriserEnvoi_SMS;
  return a;
}

TypeAutorisationPunitionPersonnel TypeRuzAutorisationPunitionPersonnelAvant23::Convert() const {
  TypeAutorisationPunitionPersonnel p;
  p.ConsulterRetenuesEtTIG = ConsulterRetenuesEtTIG;
  return p;
}

TypeAutorisationInfosPersonnel TypeRuzAutorisationInfosPersonnelAvant23::Convert() const {
  TypeAutorisationInfosPersonnel i;
  i.ModifierFichePersonnel = ModifierFichePersonnel;
  // No stored field exists for this right, so it is granted explicitly and does not depend on the
  // current default.
  i.AccesPageAccueil = true;
  i.EstAutoriseAEnvoyerMailEtablissement = EstAutoriseAEnvoyerMailEtablissement;
  i.EstAutoriseATelechargerClient = EstAutoriseATelechargerClient;
  return i;
}

TypeAutorisationVieEtablissement TypeRuzAutorisationVieEtablissementAvant21::Convert() const {
  TypeAutorisationVieEtablissement v;
  v.ConsulterActualites = ConsulterActualites;
  v.ConsulterAgenda = ConsulterAgenda;
  v.ConsulterMenus = ConsulterMenus;
  return v;
}

// The nested records already have their current types and are copied whole.
TypeRubriqueAutorisation TypeRubriqueAutorisationAvant2405::Convert() const {
  TypeRubriqueAutorisation r;
  r.SaisieAutorisee = SaisieAutorisee;
  r.AutAbsence = AutAbsence;
  r.AutEleve = AutEleve;
  r.AutPunition = AutPunition;
  r.AutVieEtablissement = AutVieEtablissement;
  r.AutCompetence = AutCompetence;
  r.AutInfos = AutInfos;
  r.AccesZAVSalles = AccesZAVSalles;
  r.AccesTravailAFaire = AccesTravailAFaire;
  return r;
}

TypeRubriqueAutorisation TypeRubriqueAutorisationAvant24::Convert() const {
  TypeRubriqueAutorisation r;
  r.SaisieAutorisee = SaisieAutorisee;
  r.AutAbsence = AutAbsence;
  // The one nested record here that still has an older type. AccesZAVSalles and AccesTravailAFaire
  // have no source in this form and stay at their defaults.
  r.AutEleve = AutEleve.Convert();
  r.AutPunition = AutPunition;
  r.AutVieEtablissement = AutVieEtablissement;
  r.AutCompetence = AutCompetence;
  r.AutInfos = AutInfos;
  return r;
}

TypeRubriqueAutorisation TypeRuzRubriqueAutorisationAvant23::Convert() const {
  TypeRubriqueAutorisation r;
  r.SaisieAutorisee = SaisieAutorisee;
  r.AutEleve = AutEleve.Convert();
  r.AutAbsence = AutAbsence.Convert();
  r.AutPunition = AutPunition.Convert();
  r.AutVieEtablissement = AutVieEtablissement;
  r.AutCompetence = AutCompetence;
  r.AutInfos = AutInfos.Convert();
  return r;
}

TypeRubriqueAutorisation TypeRuzRubriqueAutorisationAvant22::Convert() const {
  TypeRubriqueAutorisation r;
  r.SaisieAutorisee = SaisieAutorisee;
  r.AutAbsence = AutAbsence.Convert();
  // This form holds no pupil record, so there is nothing to convert; without this line the pupil
  // rights would fall back to the current defaults.
  r.AutEleve = AutorisationEleveSansAncienne();
  r.AutPunition = AutPunition.Convert();
  r.AutVieEtablissement = AutVieEtablissement;
  r.AutCompetence = AutCompetence;
  r.AutInfos = AutInfos.Convert();
  return r;
}

// AutPunition and AutInfos have no source in this form and are left at the current defaults.
TypeRubriqueAutorisation TypeRUZRubriqueAutorisationAvant21::Convert() const {
  TypeRubriqueAutorisation r;
  r.SaisieAutorisee = SaisieAutorisee;
  r.AutAbsence = AutAbsence.Convert();
  r.AutEleve = AutorisationEleveSansAncienne();
  r.AutVieEtablissement = AutVieEtablissement.Convert();
  r.AutCompetence = AutCompetence;
  return r;
}

}  // namespace calvane::personnel
