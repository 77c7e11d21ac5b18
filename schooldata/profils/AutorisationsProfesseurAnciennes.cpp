/*
 * Converts older teacher rights records into the current ones, mostly by a compile-time walk that
 * copies fields of equal name and type. Each Convert then sets what the walk cannot: renamed
 * rights, rights with no stored source, and nested records still in an older type. The mode
 * conversions share ConvertirModeAncien, with ConvertirModeAvant23 layered on top for the three
 * oldest forms. Order matters, since the later assignments overwrite or read what the copy has put
 * in place.
 */
#include "schooldata/profils/AutorisationsProfesseurAnciennes.h"

#include <boost/mp11/algorithm.hpp>
#include <string_view>
#include <type_traits>

namespace calvane {

namespace {

// Copies each field of the old record into the field of the new one that has
// its name and its type; the rest of the new record stays as it is.
template <class Ancien, class Nouveau>
void CopierChampsHomonymes(const Ancien& AAncien, Nouveau& ANouveau) {
  using namespace boost::describe;
  // Both loops are unrolled by the compiler over every pair of old and new fields. Only public
  // fields listed with Boost.Describe take part, and without mod_inherited those of a base class
  // do not.
  boost::mp11::mp_for_each<describe_members<Ancien, mod_public>>([&](auto AChampAncien) {
    boost::mp11::mp_for_each<describe_members<Nouveau, mod_public>>([&](auto AChampNouveau) {
      using TypeAncien = std::remove_cvref_t<decltype(AAncien.*AChampAncien.pointer)>;
      using TypeNouveau = std::remove_cvref_t<decltype(ANouveau.*AChampNouveau.pointer)>;
      // The test must be made at compile time, as an assignment between unrelated types would not
      // build. A field whose type has changed is therefore passed over silently and needs an
      // explicit conversion by the caller.
      if constexpr (std::is_same_v<TypeAncien, TypeNouveau>) {
        if (std::string_view(AChampAncien.name) == std::string_view(AChampNouveau.name))
          ANouveau.*AChampNouveau.pointer = AAncien.*AChampAncien.pointer;
      }
    });
  });
}

template <class Nouveau, class Ancien>
Nouveau ConvertirHomonymes(const Ancien& AAncien) {
  // The braces value-initialise the record, so a field without a match holds its default and not
  // an indeterminate value.
  Nouveau nouveau{};
  CopierChampsHomonymes(AAncien, nouveau);
  return nouveau;
}

}  // namespace

TypeAutorisationSanction TypeAutorisationSanctionMrvAvant23::Convert() const {
  TypeAutorisationSanction resultat = ConvertirHomonymes<TypeAutorisationSanction>(*this);
  resultat.PublierSanctions = false;
  return resultat;
}

TypeAutorisationPunition TypeRuzAutorisationPunitionMrvAvant22::Convert() const {
  // Renaming a field in one of the two records would still compile but drop its value here.
  TypeAutorisationPunition resultat = ConvertirHomonymes<TypeAutorisationPunition>(*this);
  resultat.AccesPublipostage = false;
  resultat.PublierPunitions = false;
  return resultat;
}

TypeAutorisationProfPrincipal TypeAutorisationProfPrincipalAvant24::Convert() const {
  TypeAutorisationProfPrincipal resultat = ConvertirHomonymes<TypeAutorisationProfPrincipal>(*this);
  resultat.ModifDevoirsAutresProfs = false;
  return resultat;
}

TypeAutorisationDalvarin TypeAutorisationDalvarinAvant24::Convert() const {
  TypeAutorisationDalvarin resultat = ConvertirHomonymes<TypeAutorisationDalvarin>(*this);
  // The nested record has an older type, so the copy by name skipped it.
  resultat.AutProfPrincipal = AutProfPrincipal.Convert();
  return resultat;
}

TypeAutorisationAbsence TypeAutorisationAbsenceCvlAvant24::Convert() const {
  TypeAutorisationAbsence resultat = ConvertirHomonymes<TypeAutorisationAbsence>(*this);
  resultat.AccesDefautCDC = SaisieDefautCDC;
  // The former single right becomes two. A stored true grants both SaisieAppelAbsence and
  // SaisieAppelRetard, a stored false neither.
  resultat.SaisieAppelAbsence = AfficherSaisieAppelEtVS;
  resultat.SaisieAppelRetard = AfficherSaisieAppelEtVS;
  return resultat;
}

// Written out field by field because AutoriserSaisie chooses between two sets of rights. A copy by
// name would also bring over SaisieObservation and SaisieDefautCDC, which the branches decide
// here.
TypeAutorisationAbsence TypeAutorisationAbsenceCvlAvant23::Convert() const {
  TypeAutorisationAbsence resultat{};
  resultat.AccederToutesAbsences = AccederToutesAbsences;
  resultat.AccederAbsencesSemaineEnCours = AccederAbsencesSemaineEnCours;
  resultat.NbSemainesAvant = NbSemainesAvant;
  resultat.NbSemainesApres = NbSemainesApres;
  resultat.AccederStatistiqueParClasse = AccederStatistiqueParClasse;
  resultat.SaisieAbsenceDemiPension = SaisieAbsenceDemiPension;
  resultat.SaisieAbsenceOuverte = SaisieAbsenceOuverte;
  resultat.SaisieExclusion = SaisieExclusion;
  resultat.SaisieAutrePunition = SaisieAutrePunition;
  resultat.SaisiePassageInfirmerie = SaisiePassageInfirmerie;
  resultat.SaisieNbJoursAvant = SaisieNbJoursAvant;
  resultat.AccederDispense = AccederDispense;
  resultat.SaisieDispense = SaisieDispense;
  // The old call sheet, or the new one for those who had none.
  if (AutoriserSaisie) {
    resultat.AfficherSaisieAncienAppel = true;
    resultat.LimiterSaisieSurSesCours = SaisirAbsenceHorsDeSesCours;
    resultat.SaisieSimplifieeAncienAppel = SaisieSimplifiee;
  } else {
    resultat.AfficherSaisieAppelEtVS = true;
    resultat.AccederAuxEvenementsAutresCours = true;
    resultat.SaisieObservation = true;
    resultat.SaisieDefautCDC = true;
  }
  return resultat;
}

TypeAutorisationAbsence TypeAutorisationAbsenceCvlAvant22::Convert() const {
  TypeAutorisationAbsenceCvlAvant23 avant23;
  // Passing through the Avant23 record keeps the branching rule in one place. The fields this form
  // lacks stay false there.
  CopierChampsHomonymes(*this, avant23);
  return avant23.Convert();
}

namespace {

// The rules of every older teacher mode: nested old records converted, the
// rights that came later false, the calendar export from the agenda's.
template <class Ancien>
TypeAutorisationModeEnseignant ConvertirModeAncien(const Ancien& AAncien) {
  TypeAutorisationModeEnseignant resultat =
      ConvertirHomonymes<TypeAutorisationModeEnseignant>(AAncien);
  resultat.AutAbsence = AAncien.AutAbsence.Convert();
  resultat.AutProfPrincipal = AAncien.AutProfPrincipal.Convert();
  // The test lets one template serve records whose field still has an older type as well as those
  // where it is already current and was copied by name.
  if constexpr (requires { AAncien.AutSanction.Convert(); })
    resultat.AutSanction = AAncien.AutSanction.Convert();
  if constexpr (requires { AAncien.AutPunition.Convert(); })
    resultat.AutPunition = AAncien.AutPunition.Convert();
  // True for the two oldest modes, which store these rights as plain fields; the newer ones hold a
  // nested record.
  if constexpr (requires { AAncien.AccesDossierVieScolaire; }) {
    resultat.AutDossierVieScolaire.AccesDossierVieScolaire = AAncien.AccesDossierVieScolaire;
    resultat.AutDossierVieScolaire.CreerDossierVieScolaire = AAncien.CreerDossierVieScolaire;
    resultat.AutDossierVieScolaire.ModifierDossierVieScolaire = AAncien.ModifierDossierVieScolaire;
    if constexpr (requires { AAncien.CreerMotifDossierVieScolaire; })
      resultat.AutDossierVieScolaire.CreerMotifDossierVieScolaire =
          AAncien.CreerMotifDossierVieScolaire;
  }
  resultat.AutDossierVieScolaire.SaisiePublicationDossierVieScolaire = false;
  resultat.AccesZAVClasses = false;
  resultat.AccesZAVSalle = false;
  resultat.GestionGAEVAutorisee = false;
  resultat.GestionNonGAEVAutorisee = false;
  resultat.AccesZAVMonEquipe = false;
  resultat.AutRencontres = {};
  // Has to come before TelechargerZAVIcal is set below, or the reset would erase it.
  resultat.AutGestionSemaine = {};
  resultat.ActivationIManuelNathan = true;
  // Reads the result, so it relies on the copy by name having run first.
  resultat.AccesFicheEleve = resultat.AccesDossierEleve;
  // Calendar export: the agenda's, with the timetable's download.
  resultat.AccesExportICAL = AAncien.AccesExportICAL && AAncien.AccesAgenda;
  // Taken from the old record because the result's export right has just been narrowed. With
  // export true and agenda false, AccesExportICAL ends false and this one true.
  resultat.AutGestionSemaine.TelechargerZAVIcal = AAncien.AccesExportICAL;
  return resultat;
}

// Before 23: the home page, holidays and login rights were given to all.
template <class Ancien>
TypeAutorisationModeEnseignant ConvertirModeAvant23(const Ancien& AAncien) {
  // The three grants below follow the shared conversion, so they prevail over anything it copied.
  TypeAutorisationModeEnseignant resultat = ConvertirModeAncien(AAncien);
  resultat.AccesIdentifiantConnexion = true;
  resultat.AccesPageAccueil = true;
  resultat.AccesVacances = true;
  return resultat;
}

}  // namespace

TypeAutorisationModeEnseignant TypeAutorisationModeEnseignantAvant24::Convert() const {
  // Skips the Avant23 layer because this form stores the login, home page and holiday rights
  // itself, and the copy by name keeps them.
  return ConvertirModeAncien(*this);
}

TypeAutorisationModeEnseignant TypeAutorisationModeEnseignantAvant23::Convert() const {
  return ConvertirModeAvant23(*this);
}

TypeAutorisationModeEnseignant TypeAutorisationModeEnseignantAvant22::Convert() const {
  return ConvertirModeAvant23(*this);
}

TypeAutorisationModeEnseignant TypeRuzAutorisationModeEnseignantAvant21::Convert() const {
  return ConvertirModeAvant23(*this);
}

}  // namespace calvane
