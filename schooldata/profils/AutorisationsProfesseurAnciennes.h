/*
 * Declares plain-data records for older teacher rights, each with a Convert that returns the
 * current form. The mode records sit at the top and embed older absence, punishment, sanction or
 * main-teacher records beside sub-records in current types. Fields declared here default to false
 * or zero, so a right that is never filled in counts as refused. The BOOST_DESCRIBE_STRUCT lists
 * drive the conversion: the copy by name sees what they list and nothing else, so a struct and its
 * list have to change together.
 */
#pragma once

// The rights records of teacher profiles in the layouts of older bases, each
// converted into the current record: same-named rights copied, the others
// set by the rules of their version.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"

namespace calvane {

// Shared by the three oldest mode records, so a change to its fields or to its conversion rule
// reaches all of them.
struct TypeAutorisationSanctionMrvAvant23 {
  bool AccesSanctions = false;
  bool SaisieSanctions = false;
  bool AccesStatsSanctions = false;
  // PublierSanctions has no field above, so it comes out false whatever the other rights are.
  TypeAutorisationSanction Convert() const;
};
// A field declared above but missing from this list would compile, then come out of the conversion
// at its default.
BOOST_DESCRIBE_STRUCT(TypeAutorisationSanctionMrvAvant23, (),
                      (AccesSanctions, SaisieSanctions, AccesStatsSanctions))

struct TypeRuzAutorisationPunitionMrvAvant22 {
  bool AccesPunitions = false;
  bool SaisiePunitions = false;
  bool CreerMotif = false;
  bool AccesStatsPunitions = false;
  // Carries the four stored rights over by name and sets the two without a source,
  // AccesPublipostage and PublierPunitions, to false. The two oldest mode records go through it;
  // the newer ones already hold the current punishment record.
  TypeAutorisationPunition Convert() const;
};
// The copy compares names as text, so these have to stay identical to those of
// TypeAutorisationPunition. A rename on one side only gives no compile error and loses the right.
BOOST_DESCRIBE_STRUCT(TypeRuzAutorisationPunitionMrvAvant22, (),
                      (AccesPunitions, SaisiePunitions, CreerMotif, AccesStatsPunitions))

struct TypeAutorisationProfPrincipalAvant24 {
  bool SaisieAppGenerale = false;
  bool ModifAppAutresProfs = false;
  bool ModifPhotoEleve = false;
  bool ImpressionBulletin = false;
  bool SaisieOrientation = false;
  bool ModifierMaquetteReleve = false;
  bool AccesModeConseilDeClasse = false;
  // Copies the seven stored rights and sets ModifDevoirsAutresProfs, which has no field here, to
  // false. All four older mode records and TypeAutorisationDalvarinAvant24 hold this type, so they
  // share the rule.
  TypeAutorisationProfPrincipal Convert() const;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationProfPrincipalAvant24, (),
                      (SaisieAppGenerale, ModifAppAutresProfs, ModifPhotoEleve, ImpressionBulletin,
                       SaisieOrientation, ModifierMaquetteReleve, AccesModeConseilDeClasse))

struct TypeAutorisationDalvarinAvant24 {
  bool SaisieNotes = false;
  bool CreationSousService = false;
  bool AccesOrientation = false;
  bool AccesHistorique = false;
  bool AccesAssistantSaisie = false;
  bool AccesCorrecteurOrthographique = false;
  bool SaisirNiveauA2 = false;
  bool SaisirB2i = false;
  // Because this type is not the current one, the copy by name leaves the field out and Convert
  // upgrades it separately. Without that step the main-teacher rights would be lost while the
  // plain ones around them came through.
  TypeAutorisationProfPrincipalAvant24 AutProfPrincipal;
  TypeAutorisationDalvarin Convert() const;
};
// AutProfPrincipal belongs in the list although the copy by name skips it: the description covers
// the whole record, and the type test in the copy sorts out what can be assigned.
BOOST_DESCRIBE_STRUCT(TypeAutorisationDalvarinAvant24, (),
                      (SaisieNotes, CreationSousService, AccesOrientation, AccesHistorique,
                       AccesAssistantSaisie, AccesCorrecteurOrthographique, SaisirNiveauA2,
                       SaisirB2i, AutProfPrincipal))

// The current absence rights less AccesDefautCDC, SaisieAppelAbsence, SaisieAppelRetard.
struct TypeAutorisationAbsenceCvlAvant24 {
  bool AccederToutesAbsences = false;
  bool AccederAbsencesSemaineEnCours = false;
  // The copy requires identical types, so changing the width of this count here or in the current
  // record alone would make it come out at its default instead of being converted.
  uint32_t NbSemainesAvant = 0;
  uint32_t NbSemainesApres = 0;
  bool AccederStatistiqueParClasse = false;
  bool SaisieAbsenceOuverte = false;
  bool SaisieAbsenceDemiPension = false;
  bool AccederDispense = false;
  bool SaisieDispense = false;
  // Feeds three current rights: itself by name, then SaisieAppelAbsence and SaisieAppelRetard. A
  // true here makes all three true, a false makes all three false.
  bool AfficherSaisieAppelEtVS = false;
  bool AccederAuxEvenementsAutresCours = false;
  bool SaisieObservation = false;
  bool SaisieObservationAuxParents = false;
  // Feeds two current rights, being copied under its own name and also used as the value of
  // AccesDefautCDC. A teacher who could enter these therefore also gets access to them.
  bool SaisieDefautCDC = false;
  // This record stores the old and the new call sheet as separate rights, so both are copied as
  // they stand. The Avant23 record has to derive them from AutoriserSaisie instead.
  bool AfficherSaisieAncienAppel = false;
  bool LimiterSaisieSurSesCours = false;
  bool SaisieSimplifieeAncienAppel = false;
  bool SaisieExclusion = false;
  bool SaisieAutrePunition = false;
  bool SaisiePassageInfirmerie = false;
  uint32_t SaisieNbJoursAvant = 0;
  TypeAutorisationAbsence Convert() const;
};
// Eighteen rights and three counts, which all reach the current record through this list. The
// three rights missing from it are the ones Convert fills in afterwards.
BOOST_DESCRIBE_STRUCT(TypeAutorisationAbsenceCvlAvant24, (),
                      (AccederToutesAbsences, AccederAbsencesSemaineEnCours, NbSemainesAvant,
                       NbSemainesApres, AccederStatistiqueParClasse, SaisieAbsenceOuverte,
                       SaisieAbsenceDemiPension, AccederDispense, SaisieDispense,
                       AfficherSaisieAppelEtVS, AccederAuxEvenementsAutresCours, SaisieObservation,
                       SaisieObservationAuxParents, SaisieDefautCDC, AfficherSaisieAncienAppel,
                       LimiterSaisieSurSesCours, SaisieSimplifieeAncienAppel, SaisieExclusion,
                       SaisieAutrePunition, SaisiePassageInfirmerie, SaisieNbJoursAvant))

struct TypeAutorisationAbsenceCvlAvant23 {
  bool AccederToutesAbsences = false;
  bool AccederAbsencesSemaineEnCours = false;
  uint32_t NbSemainesAvant = 0;
  uint32_t NbSemainesApres = 0;
  // Selects the branch in Convert. True gives the old call sheet, AfficherSaisieAncienAppel; false
  // gives the new one, AfficherSaisieAppelEtVS, along with access to the events of other lessons
  // and the entry of observations. A false here therefore does not end up as a record without
  // entry rights.
  bool AutoriserSaisie = false;
  // Copied whatever AutoriserSaisie says: a stored 3 stays 3 in both branches.
  uint32_t SaisieNbJoursAvant = 0;
  bool AccederStatistiqueParClasse = false;
  bool SaisirAbsenceHorsDeSesCours = false;
  bool SaisieAbsenceOuverte = false;
  // Takes effect only when AutoriserSaisie is true, where it becomes SaisieSimplifieeAncienAppel.
  // In the other branch its value does not reach the current record.
  bool SaisieSimplifiee = false;
  bool SaisieObservation = false;
  bool SaisiePassageInfirmerie = false;
  bool SaisieDefautCDC = false;
  bool SaisieObservationAuxParents = false;
  bool AfficherSaisieCreneau = false;
  bool AfficherSaisieJournee = false;
  bool SaisieExclusion = false;
  bool SaisieAutrePunition = false;
  bool SaisieAbsenceDemiPension = false;
  bool AccederDispense = false;
  bool SaisieDispense = false;
  // Serves stored Avant23 records directly and Avant22 ones at second hand, since those are first
  // copied into this type. A change of rule here alters the result for both.
  TypeAutorisationAbsence Convert() const;
};
// This list is also read as a target, when an Avant22 record is copied in by name. Dropping a name
// from it would therefore lose that right for the older form too.
BOOST_DESCRIBE_STRUCT(TypeAutorisationAbsenceCvlAvant23, (),
                      (AccederToutesAbsences, AccederAbsencesSemaineEnCours, NbSemainesAvant,
                       NbSemainesApres, AutoriserSaisie, SaisieNbJoursAvant,
                       AccederStatistiqueParClasse, SaisirAbsenceHorsDeSesCours,
                       SaisieAbsenceOuverte, SaisieSimplifiee, SaisieObservation,
                       SaisiePassageInfirmerie, SaisieDefautCDC, SaisieObservationAuxParents,
                       AfficherSaisieCreneau, AfficherSaisieJournee, SaisieExclusion,
                       SaisieAutrePunition, SaisieAbsenceDemiPension, AccederDispense,
                       SaisieDispense))

// The pre-23 absence rights less the observation, infirmary, file and
// exemption rights.
struct TypeAutorisationAbsenceCvlAvant22 {
  // Each field of this struct has a twin of the same name and type in
  // TypeAutorisationAbsenceCvlAvant23, which is what allows the conversion to go through that
  // record. A field added here without such a twin would be lost in the first step, with no
  // compile error.
  bool AccederToutesAbsences = false;
  bool AccederAbsencesSemaineEnCours = false;
  uint32_t NbSemainesAvant = 0;
  uint32_t NbSemainesApres = 0;
  bool AutoriserSaisie = false;
  uint32_t SaisieNbJoursAvant = 0;
  bool AccederStatistiqueParClasse = false;
  bool SaisirAbsenceHorsDeSesCours = false;
  bool SaisieAbsenceOuverte = false;
  bool SaisieSimplifiee = false;
  bool SaisieExclusion = false;
  bool SaisieAutrePunition = false;
  bool SaisieAbsenceDemiPension = false;
  // Goes by way of a temporary Avant23 record. Exemption and infirmary rights, which have no field
  // here, are false in it and so come out false.
  TypeAutorisationAbsence Convert() const;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationAbsenceCvlAvant22, (),
                      (AccederToutesAbsences, AccederAbsencesSemaineEnCours, NbSemainesAvant,
                       NbSemainesApres, AutoriserSaisie, SaisieNbJoursAvant,
                       AccederStatistiqueParClasse, SaisirAbsenceHorsDeSesCours,
                       SaisieAbsenceOuverte, SaisieSimplifiee, SaisieExclusion, SaisieAutrePunition,
                       SaisieAbsenceDemiPension))

// The rights of a teacher mode of bases 23.x.
struct TypeAutorisationModeEnseignantAvant24 {
  bool SaisieNotes = false;
  bool CreationSousService = false;
  bool AccesServiceAutreProfs = false;
  bool MasquerAppreciation = false;
  bool AccesOrientation = false;
  bool AccesDossierEleve = false;
  bool AccesStage = false;
  bool AccesFicheInfirmerie = false;
  // Already the current type, so the copy by name moves it whole. The two oldest mode records keep
  // the same rights as separate fields.
  TypeAutorisationDossier AutDossierVieScolaire;
  bool AccesPhotoEleve = false;
  bool AccesHistorique = false;
  bool AccesToutBulletin = false;
  bool AccesAgenda = false;
  bool SaisieAgenda = false;
  bool UniquementMesEvenements = false;
  bool UniquementPublicDEvenements = false;
  bool ModifToutEvenement = false;
  bool AccesMenu = false;
  bool AccesAssistantSaisie = false;
  bool AccesCorrecteurOrthographique = false;
  // Needs its own Convert, which derives three rights that are not stored. The copy by name cannot
  // assign it, because the current record uses another type.
  TypeAutorisationAbsenceCvlAvant24 AutAbsence;
  TypeAutorisationPunition AutPunition;
  // The current type, unlike in the three older mode records, so it arrives by the copy by name.
  TypeAutorisationSanction AutSanction;
  TypeAutorisationCahierDeTexte AutCahierDeTexte;
  TypeAutorisationProfPrincipalAvant24 AutProfPrincipal;
  bool ImportDalvarin = false;
  bool DeciderReceptionMailParents = false;
  bool AutoriserEnvoieMailEtablissement = false;
  bool AutoriserTelechargementClient = false;
  TypeAutorisationRuz AutTRV;
  bool AccesNotesEtDevoirs = false;
  bool ModifierFicheService = false;
  bool ModifCoefGeneral = false;
  bool AccesTrombinoProf = false;
  bool AccesZAVMesEleves = false;
  bool AccesFicheResponsables = false;
  TypeAutorisationCompetence AutCompetence;
  TypeAutorisationStage AutStage;
  // Ends up in two places: the weekly-view download takes it as it is, while the current
  // AccesExportICAL also requires AccesAgenda. With both true, both results are true; with this
  // one false, both are false.
  bool AccesExportICAL = false;
  bool ModifierFicheProf = false;
  bool AccesSimulation = false;
  // This right, AccesPageAccueil and AccesVacances are stored in this form and keep their values.
  // The three older mode records go through a further step that grants them.
  bool AccesIdentifiantConnexion = false;
  bool AccesPageAccueil = false;
  bool AccesVacances = false;
  bool AccesZAVSalle = false;
  bool GestionGAEVAutorisee = false;
  // Runs the shared mode conversion alone, without the grants added for older bases.
  TypeAutorisationModeEnseignant Convert() const;
};
// The list has to name each field above, nested records included. Rights such as AccesSimulation
// are mentioned nowhere in the conversion code and reach the current record through this list
// alone.
BOOST_DESCRIBE_STRUCT(TypeAutorisationModeEnseignantAvant24, (),
                      (SaisieNotes, CreationSousService, AccesServiceAutreProfs,
                       MasquerAppreciation, AccesOrientation, AccesDossierEleve, AccesStage,
                       AccesFicheInfirmerie, AutDossierVieScolaire, AccesPhotoEleve,
                       AccesHistorique, AccesToutBulletin, AccesAgenda, SaisieAgenda,
                       UniquementMesEvenements, UniquementPublicDEvenements, ModifToutEvenement,
                       AccesMenu, AccesAssistantSaisie, AccesCorrecteurOrthographique, AutAbsence,
                       AutPunition, AutSanction, AutCahierDeTexte, AutProfPrincipal, ImportDalvarin,
                       DeciderReceptionMailParents, AutoriserEnvoieMailEtablissement,
                       AutoriserTelechargementClient, AutTRV, AccesNotesEtDevoirs,
                       ModifierFicheService, ModifCoefGeneral, AccesTrombinoProf, AccesZAVMesEleves,
                       AccesFicheResponsables, AutCompetence, AutStage, AccesExportICAL,
                       ModifierFicheProf, AccesSimulation, AccesIdentifiantConnexion,
                       AccesPageAccueil, AccesVacances, AccesZAVSalle, GestionGAEVAutorisee))

// The rights of a teacher mode of bases 22.x from 22.0.1.1.
struct TypeAutorisationModeEnseignantAvant23 {
  bool SaisieNotes = false;
  bool CreationSousService = false;
  bool AccesServiceAutreProfs = false;
  bool MasquerAppreciation = false;
  bool AccesOrientation = false;
  bool AccesDossierEleve = false;
  bool AccesStage = false;
  bool AccesFicheInfirmerie = false;
  TypeAutorisationDossier AutDossierVieScolaire;
  bool AccesPhotoEleve = false;
  bool AccesHistorique = false;
  bool AccesToutBulletin = false;
  bool AccesAgenda = false;
  bool SaisieAgenda = false;
  bool UniquementMesEvenements = false;
  bool UniquementPublicDEvenements = false;
  bool ModifToutEvenement = false;
  bool AccesMenu = false;
  bool AccesAssistantSaisie = false;
  bool AccesCorrecteurOrthographique = false;
  // Its conversion branches on AutoriserSaisie, so the absence rights of this mode can follow one
  // of two patterns.
  TypeAutorisationAbsenceCvlAvant23 AutAbsence;
  TypeAutorisationPunition AutPunition;
  // Lacks PublierSanctions, so this nested record goes through its own Convert, while AutPunition
  // just above is already current and is copied whole.
  TypeAutorisationSanctionMrvAvant23 AutSanction;
  TypeAutorisationCahierDeTexte AutCahierDeTexte;
  TypeAutorisationProfPrincipalAvant24 AutProfPrincipal;
  bool ImportDalvarin = false;
  bool DeciderReceptionMailParents = false;
  bool AutoriserEnvoieMailEtablissement = false;
  bool AutoriserTelechargementClient = false;
  TypeAutorisationRuz AutTRV;
  bool AccesNotesEtDevoirs = false;
  bool ModifierFicheService = false;
  bool ModifCoefGeneral = false;
  bool AccesTrombinoProf = false;
  bool AccesZAVMesEleves = false;
  bool AccesFicheResponsables = false;
  TypeAutorisationCompetence AutCompetence;
  TypeAutorisationStage AutStage;
  bool AccesExportICAL = false;
  bool ModifierFicheProf = false;
  bool AccesSimulation = false;
  bool AccesIdentifiantConnexion = false;
  bool AccesVacances = false;
  // Adds the login, home page and holiday grants after the shared conversion. AccesPageAccueil has
  // no field in this record, so the grant is its only source.
  TypeAutorisationModeEnseignant Convert() const;
};
// Nested records of older types are listed as well, although the copy by name passes over them;
// the shared conversion reaches those by their member names.
BOOST_DESCRIBE_STRUCT(
    TypeAutorisationModeEnseignantAvant23, (),
    (SaisieNotes, CreationSousService, AccesServiceAutreProfs, MasquerAppreciation,
     AccesOrientation, AccesDossierEleve, AccesStage, AccesFicheInfirmerie, AutDossierVieScolaire,
     AccesPhotoEleve, AccesHistorique, AccesToutBulletin, AccesAgenda, SaisieAgenda,
     UniquementMesEvenements, UniquementPublicDEvenements, ModifToutEvenement, AccesMenu,
     AccesAssistantSaisie, AccesCorrecteurOrthographique, AutAbsence, AutPunition, AutSanction,
     AutCahierDeTexte, AutProfPrincipal, ImportDalvarin, DeciderReceptionMailParents,
     AutoriserEnvoieMailEtablissement, AutoriserTelechargementClient, AutTRV, AccesNotesEtDevoirs,
     ModifierFicheService, ModifCoefGeneral, AccesTrombinoProf, AccesZAVMesEleves,
     AccesFicheResponsables, AutCompetence, AutStage, AccesExportICAL, ModifierFicheProf,
     AccesSimulation, AccesIdentifiantConnexion, AccesVacances))

// The rights of a teacher mode of bases 21.x: the file rights as plain fields.
struct TypeAutorisationModeEnseignantAvant22 {
  bool SaisieNotes = false;
  bool CreationSousService = false;
  bool AccesServiceAutreProfs = false;
  bool MasquerAppreciation = false;
  bool AccesOrientation = false;
  bool AccesDossierEleve = false;
  bool AccesStage = false;
  bool AccesFicheInfirmerie = false;
  // The shared conversion looks for this very name to decide whether the file rights are plain
  // fields. Renaming it here would still compile but skip the whole block, leaving the four rights
  // at their defaults in AutDossierVieScolaire.
  bool AccesDossierVieScolaire = false;
  bool CreerDossierVieScolaire = false;
  bool ModifierDossierVieScolaire = false;
  // Tested for separately by the conversion, because the record for bases before 21 has the three
  // other file rights but not this one.
  bool CreerMotifDossierVieScolaire = false;
  bool AccesPhotoEleve = false;
  bool AccesHistorique = false;
  bool AccesToutBulletin = false;
  bool AccesAgenda = false;
  bool SaisieAgenda = false;
  bool UniquementMesEvenements = false;
  bool UniquementPublicDEvenements = false;
  bool ModifToutEvenement = false;
  bool AccesMenu = false;
  bool AccesAssistantSaisie = false;
  bool AccesCorrecteurOrthographique = false;
  // Converted in two steps, first into the Avant23 absence record and from there into the current
  // one.
  TypeAutorisationAbsenceCvlAvant22 AutAbsence;
  // Both the punishment and the sanction records are of older types here, so the shared conversion
  // calls Convert on each. From the next form on, the punishment record is already current.
  TypeRuzAutorisationPunitionMrvAvant22 AutPunition;
  TypeAutorisationSanctionMrvAvant23 AutSanction;
  TypeAutorisationCahierDeTexte AutCahierDeTexte;
  TypeAutorisationProfPrincipalAvant24 AutProfPrincipal;
  bool ImportDalvarin = false;
  bool DeciderReceptionMailParents = false;
  bool AutoriserEnvoieMailEtablissement = false;
  bool AutoriserTelechargementClient = false;
  TypeAutorisationRuz AutTRV;
  bool AccesNotesEtDevoirs = false;
  bool ModifierFicheService = false;
  bool ModifCoefGeneral = false;
  bool AccesTrombinoProf = false;
  bool AccesZAVMesEleves = false;
  bool AccesFicheResponsables = false;
  TypeAutorisationCompetence AutCompetence;
  TypeAutorisationStage AutStage;
  bool AccesExportICAL = false;
  bool ModifierFicheProf = false;
  bool AccesSimulation = false;
  // Follows the same path as the Avant23 mode; the compile-time tests in the shared conversion
  // pick up the plain file rights and the older punishment record.
  TypeAutorisationModeEnseignant Convert() const;
};
// CreerMotifDossierVieScolaire and its three neighbours are listed under their flat names, which
// do not match the nested record of the current form. The conversion assigns them by hand.
BOOST_DESCRIBE_STRUCT(TypeAutorisationModeEnseignantAvant22, (),
                      (SaisieNotes, CreationSousService, AccesServiceAutreProfs,
                       MasquerAppreciation, AccesOrientation, AccesDossierEleve, AccesStage,
                       AccesFicheInfirmerie, AccesDossierVieScolaire, CreerDossierVieScolaire,
                       ModifierDossierVieScolaire, CreerMotifDossierVieScolaire, AccesPhotoEleve,
                       AccesHistorique, AccesToutBulletin, AccesAgenda, SaisieAgenda,
                       UniquementMesEvenements, UniquementPublicDEvenements, ModifToutEvenement,
                       AccesMenu, AccesAssistantSaisie, AccesCorrecteurOrthographique, AutAbsence,
                       AutPunition, AutSanction, AutCahierDeTexte, AutProfPrincipal, ImportDalvarin,
                       DeciderReceptionMailParents, AutoriserEnvoieMailEtablissement,
                       AutoriserTelechargementClient, AutTRV, AccesNotesEtDevoirs,
                       ModifierFicheService, ModifCoefGeneral, AccesTrombinoProf, AccesZAVMesEleves,
                       AccesFicheResponsables, AutCompetence, AutStage, AccesExportICAL,
                       ModifierFicheProf, AccesSimulation))

// The rights of a teacher mode of bases before 21.
struct TypeRuzAutorisationModeEnseignantAvant21 {
  bool SaisieNotes = false;
  bool CreationSousService = false;
  bool AccesServiceAutreProfs = false;
  bool MasquerAppreciation = false;
  bool AccesOrientation = false;
  bool AccesDossierEleve = false;
  bool AccesStage = false;
  bool AccesFicheInfirmerie = false;
  // Moved into AutDossierVieScolaire together with the two rights below.
  // CreerMotifDossierVieScolaire has no field in this form, so its assignment is compiled out and
  // the target keeps its default.
  bool AccesDossierVieScolaire = false;
  bool CreerDossierVieScolaire = false;
  bool ModifierDossierVieScolaire = false;
  bool AccesPhotoEleve = false;
  bool AccesHistorique = false;
  bool AccesToutBulletin = false;
  // The single agenda right of this form. SaisieAgenda, the two Uniquement filters and
  // ModifToutEvenement are not stored, so they keep the current defaults. This right still decides
  // whether the calendar export carries over.
  bool AccesAgenda = false;
  bool AccesMenu = false;
  bool AccesAssistantSaisie = false;
  bool AccesCorrecteurOrthographique = false;
  // The same nested absence, punishment, sanction and main-teacher types as in the Avant22 mode,
  // so a change to one of them affects both forms.
  TypeAutorisationAbsenceCvlAvant22 AutAbsence;
  TypeRuzAutorisationPunitionMrvAvant22 AutPunition;
  TypeAutorisationSanctionMrvAvant23 AutSanction;
  TypeAutorisationCahierDeTexte AutCahierDeTexte;
  TypeAutorisationProfPrincipalAvant24 AutProfPrincipal;
  bool ImportDalvarin = false;
  bool DeciderReceptionMailParents = false;
  TypeAutorisationRuz AutTRV;
  bool AccesNotesEtDevoirs = false;
  bool ModifierFicheService = false;
  bool ModifCoefGeneral = false;
  bool AccesTrombinoProf = false;
  bool AccesZAVMesEleves = false;
  bool AccesFicheResponsables = false;
  TypeAutorisationCompetence AutCompetence;
  TypeAutorisationStage AutStage;
  bool AccesExportICAL = false;
  bool ModifierFicheProf = false;
  // Shares its whole path with the Avant22 mode and differs only in the fields present. Mail
  // sending, client download and simulation rights are not stored here and take the current
  // defaults.
  TypeAutorisationModeEnseignant Convert() const;
};
// With fewer names than the later lists, this one leaves more of the current record at its
// defaults. Adding a name requires a field of that name in the struct above, otherwise the
// description does not compile.
BOOST_DESCRIBE_STRUCT(
    TypeRuzAutorisationModeEnseignantAvant21, (),
    (SaisieNotes, CreationSousService, AccesServiceAutreProfs, MasquerAppreciation,
     AccesOrientation, AccesDossierEleve, AccesStage, AccesFicheInfirmerie, AccesDossierVieScolaire,
     CreerDossierVieScolaire, ModifierDossierVieScolaire, AccesPhotoEleve, AccesHistorique,
     AccesToutBulletin, AccesAgenda, AccesMenu, AccesAssistantSaisie, AccesCorrecteurOrthographique,
     AutAbsence, AutPunition, AutSanction, AutCahierDeTexte, AutProfPrincipal, ImportDalvarin,
     DeciderReceptionMailParents, AutTRV, AccesNotesEtDevoirs, ModifierFicheService,
     ModifCoefGeneral, AccesTrombinoProf, AccesZAVMesEleves, AccesFicheResponsables, AutCompetence,
     AutStage, AccesExportICAL, ModifierFicheProf))

}  // namespace calvane
