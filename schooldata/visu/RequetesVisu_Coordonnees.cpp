/*
 * Turns a contact-record number into display texts. Each lookup fetches the address, telephone or
 * web block of the record afresh and picks one field, so nothing is cached between calls. Town and
 * country take a second step, from the number held in the address to FVilles or FPays. Telephone
 * numbers may then pass through GrouperTelephone, on which TelephoneAvecIndicatif builds.
 */
#include "schooldata/visu/RequetesVisu_Coordonnees.h"

#include "schooldata/contacts/Requetes_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/visu/RequetesVisu_Pays.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

namespace {

// Returns the block by value; no status is read from InfosAdresse, so fields that it leaves alone
// keep their default values.
TypeInfosAdresse AdresseVisu(const TRequetesCoordonnees& ACoordonnees, uint32_t ANumero) {
  TypeInfosAdresse adresse;
  ACoordonnees.InfosAdresse(ANumero, adresse);
  return adresse;
}

TypeInfosTelephone TelephoneVisu(const TRequetesCoordonnees& ACoordonnees, uint32_t ANumero) {
  TypeInfosTelephone telephone;
  ACoordonnees.InfosTelephone(ANumero, telephone);
  return telephone;
}

}  // namespace

std::string TRequetesVisuCoordonnees::GrouperTelephone(std::string_view ATexte) {
  const std::string_view texte = SansBlancsVisu(ATexte);
  if (texte.empty() || ATexte.size() > 10) return std::string(texte);
  std::string groupe;
  // The loop runs five times whatever the length, so a short number keeps its trailing spaces:
  // "01234" gives "01 23 4" and two more spaces. The size test keeps substr from starting past the
  // end, which would throw.
  for (size_t debut = 0; debut < 10; debut += 2) {
    if (debut > 0) groupe += ' ';
    if (debut < texte.size()) groupe += texte.substr(debut, 2);
  }
  return groupe;
}

std::string TRequetesVisuCoordonnees::TelephoneAvecIndicatif(std::string_view ATelephone,
                                                             std::string_view AIndicatif,
                                                             bool AAvecIndicatif) {
  const std::string groupe = GrouperTelephone(ATelephone);
  const std::string_view indicatif = SansBlancsVisu(AIndicatif);
  // Testing the grouped number first keeps a prefix from standing alone. With "33" and "612345678"
  // the result is "(33) 61 23 45 67 8".
  if (groupe.empty() || !AAvecIndicatif || indicatif.empty()) return groupe;
  return "(" + std::string(indicatif) + ") " + groupe;
}

std::string TRequetesVisuCoordonnees::Ville(uint32_t ANumero) const {
  const uint32_t numero = AdresseVisu(FCoordonnees, ANumero).NumeroVille;
  // Town number 0 means no town and skips the lookup.
  const TypeVille* ville = numero == 0 ? nullptr : FVilles.Article(numero, 0);
  return ville ? ville->Libelle : std::string();
}

std::string TRequetesVisuCoordonnees::Departement(uint32_t ANumero) const {
  return AdresseVisu(FCoordonnees, ANumero).CodeDepartement;
}

std::string TRequetesVisuCoordonnees::Pays(uint32_t ANumero) const {
  return FPays.Pays(AdresseVisu(FCoordonnees, ANumero).NumeroPays);
}

std::string TRequetesVisuCoordonnees::TelephoneFixe(uint32_t ANumero, bool AGroupe) const {
  const std::string telephone = TelephoneVisu(FCoordonnees, ANumero).TelephoneFixe;
  return AGroupe ? GrouperTelephone(telephone) : telephone;
}

std::string TRequetesVisuCoordonnees::AutreTelephone(uint32_t ANumero, bool AGroupe) const {
  const std::string telephone = TelephoneVisu(FCoordonnees, ANumero).AutreTelephone;
  return AGroupe ? GrouperTelephone(telephone) : telephone;
}

std::string TRequetesVisuCoordonnees::IndicatifTelPortable(uint32_t ANumero) const {
  return TelephoneVisu(FCoordonnees, ANumero).IndicatifTelPortable;
}

std::string TRequetesVisuCoordonnees::TelephonePortable(uint32_t ANumero, int32_t AForme) const {
  // One read serves both the number and its prefix.
  const TypeInfosTelephone telephone = TelephoneVisu(FCoordonnees, ANumero);
  switch (AForme) {
    case 0:
      return telephone.NumeroTelPortable;
    case 1:
      return GrouperTelephone(telephone.NumeroTelPortable);
    case 2:
      return TelephoneAvecIndicatif(telephone.NumeroTelPortable, telephone.IndicatifTelPortable,
                                    true);
    default:
      return {};
  }
}

std::string TRequetesVisuCoordonnees::Email(uint32_t ANumero) const {
  TypeInfosWeb web;
  FCoordonnees.InfosWeb(ANumero, web);
  return web.Email;
}

}  // namespace calvane
