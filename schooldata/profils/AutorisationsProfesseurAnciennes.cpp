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
  boost::mp11::mp_for_each<describe_members<Ancien, mod_public>>([&](auto AChampAncien) {
    boost::mp11::mp_for_each<describe_members<Nouveau, mod_public>>([&](auto AChampNouveau) {
      using TypeAncien = std::remove_cvref_t<decltype(AAncien.*AChampAncien.pointer)>;
      using TypeNouveau = std::remove_cvref_t<decltype(ANouveau.*AChampNouveau.pointer)>;
      if constexpr (std::is_same_v<TypeAncien, TypeNouveau>) {
        if (std::string_view(AChampAncien.name) == std::string_view(AChampNouveau.name))
          ANouveau.*AChampNouveau.pointer = AAncien.*AChampAncien.pointer;
      }
    });
  });
}

template <class Nouveau, class Ancien>
Nouveau ConvertirHomonymes(const Ancien& AAncien) {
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
  resultat.AutProfPrincipal = AutProfPrincipal.Convert();
  return resultat;
}

TypeAutorisationAbsence TypeAutorisationAbsenceCvlAvant24::Convert() const {
  TypeAutorisationAbsence resultat = ConvertirHomonymes<TypeAutorisationAbsence>(*this);
  resultat.AccesDefautCDC = SaisieDefautCDC;
  resultat.SaisieAppelAbsence = AfficherSaisieAppelEtVS;
  resultat.SaisieAppelRetard = AfficherSaisieAppelEtVS;
  return resultat;
}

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

TypeAutorisationModeEnseignant TypeAutorisationModeEnseignantAvant24::Convert() const {
  TypeAutorisationModeEnseignant resultat =
      ConvertirHomonymes<TypeAutorisationModeEnseignant>(*this);
  resultat.AutAbsence = AutAbsence.Convert();
  resultat.AutProfPrincipal = AutProfPrincipal.Convert();
  resultat.AutDossierVieScolaire.SaisiePublicationDossierVieScolaire = false;
  resultat.AccesZAVClasses = false;
  resultat.AccesZAVSalle = false;
  resultat.GestionGAEVAutorisee = false;
  resultat.GestionNonGAEVAutorisee = false;
  resultat.AccesZAVMonEquipe = false;
  resultat.AutRencontres = {};
  resultat.AutGestionSemaine = {};
  resultat.ActivationIManuelNathan = true;
  resultat.AccesFicheEleve = resultat.AccesDossierEleve;
  // Calendar export: the agenda's, with the timetable's download.
  resultat.AccesExportICAL = AccesExportICAL && AccesAgenda;
  resultat.AutGestionSemaine.TelechargerZAVIcal = AccesExportICAL;
  return resultat;
}

}  // namespace calvane
