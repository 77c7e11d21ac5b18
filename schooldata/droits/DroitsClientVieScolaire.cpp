/*
 * Converts school-life rights between three forms: the stored bytes, a set of numbered elements,
 * and DroitsUtilisateur, which holds the rights plus two numbers. In the set, each number is
 * spread in binary over six consecutive elements. DroitsDuGroupe runs the whole path for a user
 * group: bytes to set, mask by the group's level, then set to DroitsUtilisateur.
 */
#include "schooldata/droits/DroitsClientVieScolaire.h"

#include <initializer_list>
#include <utility>

#include "foundation/utilisateurs/BaseXiUTI.h"
#include "foundation/utilisateurs/XiUtilisateurs.h"

namespace calvane {

namespace {

using TPlagesDroitsVieScolaire = std::initializer_list<std::pair<size_t, size_t>>;

// Both ends of a range are included: {120, 121} sets two elements and {31, 31} sets one.
TypeEnsembleDroitsVieScolaire EnsembleDePlages(TPlagesDroitsVieScolaire APlages) {
  TypeEnsembleDroitsVieScolaire ensemble;
  for (const auto& [debut, fin] : APlages)
    for (size_t element = debut; element <= fin; ++element) ensemble.set(element);
  return ensemble;
}

// Leaves out 130 to 139 and everything from 192 up, so the elements 220 to 237 that the other mask
// keeps are dropped here.
const TypeEnsembleDroitsVieScolaire& MasqueNiveauxAdminModif() {
  static const TypeEnsembleDroitsVieScolaire masque = EnsembleDePlages({{1, 129}, {140, 191}});
  return masque;
}

const TypeEnsembleDroitsVieScolaire& MasqueNiveauxRestreintConsult() {
  static const TypeEnsembleDroitsVieScolaire masque = EnsembleDePlages({{140, 191}, {220, 237}});
  return masque;
}

// Writes the number in binary, the element APremier + n standing for 2 to the power n. For 52, 32
// leaves 20, 16 leaves 4, and 4 leaves 0, so offsets 5, 4 and 2 are set. Six elements hold 0 to
// 63.
void EcrireNombreDroitsVieScolaire(uint32_t ANombre, size_t APremier,
                                   TypeEnsembleDroitsVieScolaire& AEnsemble) {
  // The whole set is emptied, not just the six elements, so callers write into a separate set and
  // merge it afterwards.
  AEnsemble.reset();
  uint32_t reste = ANombre;
  for (size_t exposant = 5; exposant >= 1; --exposant) {
    const uint32_t poids = 1u << exposant;
    if (reste >= poids) {
      AEnsemble.set(APremier + exposant);
      reste %= poids;
    }
  }
  // After the weight 2 the remainder is 0 or 1, which leaves the unit to settle.
  if (reste == 1) AEnsemble.set(APremier);
}

// Reverses the writing: offsets 2, 4 and 5 give 4 + 16 + 32 = 52.
uint32_t LireNombreDroitsVieScolaire(const TypeEnsembleDroitsVieScolaire& AEnsemble,
                                     size_t APremier) {
  uint32_t nombre = 0;
  for (size_t exposant = 0; exposant < 6; ++exposant)
    if (AEnsemble.test(APremier + exposant)) nombre += 1u << exposant;
  return nombre;
}

}  // namespace

TypeEnsembleDroitsVieScolaire TDroitsClientVieScolaire::Lire(const std::vector<uint8_t>& AOctets) {
  TypeEnsembleDroitsVieScolaire ensemble;
  // A short table leaves the remaining elements unset, and bytes past kTaille are ignored. The low
  // bit comes first: bit 4 of byte 17 is element 17 * 8 + 4 = 140.
  for (size_t octet = 0; octet < kTaille && octet < AOctets.size(); ++octet)
    for (size_t bit = 0; bit < 8; ++bit)
      if (AOctets[octet] & (1u << bit)) ensemble.set(octet * 8 + bit);
  return ensemble;
}

std::vector<uint8_t> TDroitsClientVieScolaire::EnsembleDroitsEnTableau(
    const TypeEnsembleDroitsVieScolaire& AEnsemble) {
  // The table has kTaille bytes even for an empty set. Element 140 goes to byte 17 as the value
  // 16, the layout that Lire expects.
  std::vector<uint8_t> octets(kTaille, 0);
  for (size_t element = 0; element < AEnsemble.size(); ++element)
    if (AEnsemble.test(element)) octets[element / 8] |= static_cast<uint8_t>(1u << (element % 8));
  return octets;
}

void TDroitsClientVieScolaire::EcrireNombreDroits1(uint32_t ANombre,
                                                   TypeEnsembleDroitsVieScolaire& AEnsemble) {
  EcrireNombreDroitsVieScolaire(ANombre, kPremierElementNombre1, AEnsemble);
}

void TDroitsClientVieScolaire::EcrireNombreDroits2(uint32_t ANombre,
                                                   TypeEnsembleDroitsVieScolaire& AEnsemble) {
  EcrireNombreDroitsVieScolaire(ANombre, kPremierElementNombre2, AEnsemble);
}

uint32_t TDroitsClientVieScolaire::LireNombreDroits1(
    const TypeEnsembleDroitsVieScolaire& AEnsemble) {
  return LireNombreDroitsVieScolaire(AEnsemble, kPremierElementNombre1);
}

uint32_t TDroitsClientVieScolaire::LireNombreDroits2(
    const TypeEnsembleDroitsVieScolaire& AEnsemble) {
  return LireNombreDroitsVieScolaire(AEnsemble, kPremierElementNombre2);
}

TypeEnsembleDroitsVieScolaire TDroitsClientVieScolaire::DroitsDuProfil(
    TypeGenreAutorisation AGenre) {
  // Starts at 1: element 0 is in none of the ranges used here.
  if (AGenre == GA_Admin) return EnsembleDePlages({{1, 255}});
  // Compared with admin, this leaves out 105, 119, 122 to 125, 130 to 139 and everything from 192
  // up.
  if (AGenre == GA_Modif)
    return EnsembleDePlages({{1, 104}, {106, 118}, {120, 121}, {126, 129}, {140, 191}});
  // Any other level gets this short list, with both numbers set to 52.
  TypeEnsembleDroitsVieScolaire droits = EnsembleDePlages({{140, 191}, {220, 221}, {235, 237}});
  TypeEnsembleDroitsVieScolaire nombre;
  EcrireNombreDroits1(52, nombre);
  droits |= nombre;
  EcrireNombreDroits2(52, nombre);
  droits |= nombre;
  return droits;
}

TypeEnsembleDroitsVieScolaire TDroitsClientVieScolaire::MasquerDroits(
    TypeGenreAutorisation AGenre, const TypeEnsembleDroitsVieScolaire& AEnsemble) {
  // A level that is neither admin nor modification falls under the narrower mask.
  const bool niveauHaut = AGenre == GA_Admin || AGenre == GA_Modif;
  return AEnsemble & (niveauHaut ? MasqueNiveauxAdminModif() : MasqueNiveauxRestreintConsult());
}

bool TDroitsClientVieScolaire::EstElementDeDroit(size_t AElement) {
  static const TypeEnsembleDroitsVieScolaire droits = EnsembleDePlages(
      {{1, 29}, {31, 31}, {34, 115}, {117, 129}, {140, 191}, {220, 222}, {235, 237}});
  // The bound is checked first because test throws on a position outside a std::bitset.
  return AElement < droits.size() && droits.test(AElement);
}

DroitsUtilisateur TDroitsClientVieScolaire::EnsembleVersDroits(
    const TypeEnsembleDroitsVieScolaire& AEnsemble) {
  DroitsUtilisateur droits;
  for (size_t element = 0; element < AEnsemble.size(); ++element)
    if (AEnsemble.test(element) && EstElementDeDroit(element)) droits.Droits.set(element);
  // The numbers are read from the full set, not from the filtered rights, so their elements count
  // even where EstElementDeDroit refuses them.
  droits.Nombre1 = LireNombreDroits1(AEnsemble);
  droits.Nombre2 = LireNombreDroits2(AEnsemble);
  return droits;
}

TypeEnsembleDroitsVieScolaire TDroitsClientVieScolaire::DroitsVersEnsemble(
    const DroitsUtilisateur& ADroits) {
  TypeEnsembleDroitsVieScolaire ensemble;
  for (size_t element = 0; element < ensemble.size(); ++element)
    if (ADroits.Droits.test(element) && EstElementDeDroit(element)) ensemble.set(element);
  // One scratch set serves both numbers, since each write empties it first; writing straight into
  // ensemble would erase the rights just copied.
  TypeEnsembleDroitsVieScolaire nombre;
  EcrireNombreDroits1(ADroits.Nombre1, nombre);
  ensemble |= nombre;
  EcrireNombreDroits2(ADroits.Nombre2, nombre);
  ensemble |= nombre;
  return ensemble;
}

DroitsUtilisateur TDroitsClientVieScolaire::DroitsDuGroupe(TBaseXiUTI* ABaseUtilisateurs,
                                                           uint32_t AGroupe) {
  // With no user base, or no groups table in it, the result is the admin level's rights after its
  // mask.
  if (!ABaseUtilisateurs || !ABaseUtilisateurs->GroupesUtilisateurs)
    return EnsembleVersDroits(MasquerDroits(GA_Admin, EnsembleDePlages({{1, 255}})));
  TXiGroupeUtilisateurs& groupes = *ABaseUtilisateurs->GroupesUtilisateurs;
  // An unknown group gets an empty DroitsUtilisateur.
  if (!groupes.ArticleExiste(AGroupe)) return {};
  const TypeGroupeUtilisateurs& groupe = groupes.Donnees(AGroupe);
  // The mask is applied before the conversion, so it also limits the elements from which the two
  // numbers are read.
  return EnsembleVersDroits(
      MasquerDroits(groupe.Autorisations, Lire(groupe.Droits[GCM_VIESCOLAIRE])));
}

}  // namespace calvane
