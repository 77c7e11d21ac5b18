#include "application/utilisateurs/InitialisationDroitBUDeMRV.h"

#include <initializer_list>
#include <string_view>

#include "application/droits/ConvertisseurDroitProfDeZAV.h"
#include "schooldata/droits/DroitsClientVieScolaire.h"

namespace calvane {

namespace {

// The school-life rights of the staff functions' default groups: each starts empty and grants
// the rights of the function, named by their element numbers as the grade requests read them
// (8 the pupils' logins, 34 the sending of SMS, 62 the general appraisal in the booklet, 106 the
// booklet in class council, 140 the pupils' photos, 145 the pupil's file).
struct TDroitsFonctionPersonnel {
  std::string_view Groupe;
  std::initializer_list<size_t> Droits;
};

constexpr TDroitsFonctionPersonnel kDroitsFonctionsPersonnel[] = {
    {"CPE", {8, 34, 140, 145}},
    {"Surveillants", {140, 145}},
    {"Conseillers d'orientation", {140, 145}},
    {"Encadrement social", {140, 145}},
    {"Infirmier(e)", {140, 145}},
    {"Conseil de classe", {62, 106, 140}},
};

// What the other default groups do not receive of their kind's set: the sending of SMS, which
// the administrator grants himself.
constexpr size_t kDroitsRetiresAutresGroupes[] = {34};

std::vector<uint8_t> DroitsVieScolaireDuGroupe(TypeGenreAutorisation AGenre,
                                               const std::string& ANomGroupe) {
  for (const TDroitsFonctionPersonnel& fonction : kDroitsFonctionsPersonnel) {
    if (fonction.Groupe != ANomGroupe) continue;
    TypeEnsembleDroitsVieScolaire droits;
    for (const size_t droit : fonction.Droits) droits.set(droit);
    return TDroitsClientVieScolaire::EnsembleDroitsEnTableau(droits);
  }
  TypeEnsembleDroitsVieScolaire droits = TDroitsClientVieScolaire::DroitsDuProfil(AGenre);
  for (const size_t droit : kDroitsRetiresAutresGroupes) droits.reset(droit);
  return TDroitsClientVieScolaire::EnsembleDroitsEnTableau(droits);
}

}  // namespace

void TInitialisationDroitBUDeMRV::DroitsAutorisation(TypeGenreAutorisation AGenre,
                                                     TypeDroitsGenreClientMetier& ADroits) {
  ADroits[GCM_ZAV] = TConvertisseurDroitProfDeZAV::EcrireRestreint(
      TConvertisseurDroitProfDeZAV::Defauts(AGenre), AGenre);
  ADroits[GCM_VIESCOLAIRE] = TDroitsClientVieScolaire::EnsembleDroitsEnTableau(
      TDroitsClientVieScolaire::DroitsDuProfil(AGenre));
}

void TInitialisationDroitBUDeMRV::DroitsGroupe(TypeGenreAutorisation AGenre,
                                               const std::string& ANomGroupe,
                                               TypeDroitsGenreClientMetier& ADroits) {
  DroitsAutorisation(AGenre, ADroits);
  ADroits[GCM_VIESCOLAIRE] = DroitsVieScolaireDuGroupe(AGenre, ANomGroupe);
  if (ANomGroupe != NomGroupeModification() && ANomGroupe != NomGroupeConsultation()) return;
  TypeDroitsProfZAV droits = TConvertisseurDroitProfDeZAV::LireRestreint(ADroits[GCM_ZAV], AGenre);
  droits.Limites.fill(KLimiteGroupesParDefaut);
  ADroits[GCM_ZAV] = TConvertisseurDroitProfDeZAV::EcrireRestreint(droits, AGenre);
}

void TInitialisationDroitBUDeMRV::CompleterDroits(TypeGenreAutorisation AGenre,
                                                  TypeDroitsGenreClientMetier& ADroits) {
  TypeDroitsGenreClientMetier defauts;
  DroitsAutorisation(AGenre, defauts);
  if (ADroits[GCM_ZAV].empty())
    ADroits[GCM_ZAV] = std::move(defauts[GCM_ZAV]);
  else
    ADroits[GCM_ZAV] = TConvertisseurDroitProfDeZAV::EcrireRestreint(
        TConvertisseurDroitProfDeZAV::LireRestreint(ADroits[GCM_ZAV], AGenre), AGenre);
  if (ADroits[GCM_VIESCOLAIRE].empty())
    ADroits[GCM_VIESCOLAIRE] = std::move(defauts[GCM_VIESCOLAIRE]);
  else
    ADroits[GCM_VIESCOLAIRE] =
        TDroitsClientVieScolaire::EnsembleDroitsEnTableau(TDroitsClientVieScolaire::MasquerDroits(
            AGenre, TDroitsClientVieScolaire::Lire(ADroits[GCM_VIESCOLAIRE])));
}

}  // namespace calvane
