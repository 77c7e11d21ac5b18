/*
 * Declares the choices that shape a course's text: flags and styles for each information, small
 * sets stored as bit masks, and the order of the elements. The enumerators are bit positions in
 * those masks, set by the Mettre methods and tested by Contient.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/grille/OrdresNodeTreeControl.h"

namespace calvane {

// The order of a course cell's content elements, persisted as "<name>.Elt_<position>".
class TOrdresNodeTreeControlMRV : public TOrdresNodeTreeControl {
 public:
  using TOrdresNodeTreeControl::TOrdresNodeTreeControl;
  // Nothing for an empty order.
  void EcrireProps(TProprietes& AProprietes, std::string_view ANomProp) const;
  // A stored order of another length, or missing an element, leaves this one unchanged.
  void LireProps(const TProprietes& AProprietes, std::string_view APathProp);
};

// The school's course rendering: which information lines a course shows, in which form and
// order.
class TRenduCoursMRV : public TRenduCours {
 public:
  // As bits, impAffCode is worth 1 and impAffLibelle 2.
  enum TypeEltRenduMatiere : uint8_t { impAffCode, impAffLibelle };
  using TypeRenduMatiere = uint8_t;
  // The seven values use bits 0 to 6 of a uint8_t, which leaves room for one more. The mask is
  // persisted, so a new value belongs at the end: inserting one earlier would shift the meaning of
  // stored bits.
  enum TypeEltRenduProf : uint8_t {
    impAffProfAbrev,
    impAffProfNom,
    impAffProfPrenom,
    impAffProfQueInitiale,
    impAffProfCivilite,
    impAffProfPrinc,
    impAffObligatoire
  };
  using TypeRenduProf = uint8_t;
  enum TypeEltRenduClasseGroupePartie : uint8_t {
    impAffNomCompletPartie,
    impAffNomPartieAvecPartition,
    impAffNomPartieSansPartition,
    impAffUniquementNomPartie,
    impAffAucunePartie
  };
  using TypeRenduClasseGroupePartie = uint8_t;
  // Shared by the four masks for president, personnel, pupil and responsible person.
  enum TypeEltRenduPers : uint8_t { impAffPersPrenom, impAffPersQueInitiale, impAffPersCivilite };
  using TypeRenduPers = uint8_t;

  // Also the length a stored order must have: changing it makes LireProps ignore orders saved with
  // the former count.
  static constexpr int32_t KNombreElementsContenu = 22;

  TRenduCoursMRV();

  void MettreRenduProf(TypeEltRenduProf AElt, bool AVal);
  void MettreRenduClasseGroupePartie(TypeEltRenduClasseGroupePartie AElt, bool AVal);
  // AElt is a position, not a mask: for the set 6 and impAffProfNom (1), 6 >> 1 = 3, whose low bit
  // is 1, so the answer is true.
  static bool Contient(uint8_t AEnsemble, uint8_t AElt) { return (AEnsemble >> AElt) & 1; }

  void LireProps(const TProprietes& AProprietes) override;
  void EcrireProps(TProprietes& AProprietes) const override;

  // The braces give the Actif flag, then the font style.
  TypeRenduInfoCours FMatiere{true, fsBold};
  TypeRenduInfoCours FProfesseur{true, 0};
  TypeRenduInfoCours FClasseGroupePartie{true, 0};
  bool FAvecClasseEleve = false;
  TypeRenduInfoCours FSalle{true, fsItalic};
  bool FAvecSiteSalle = false;
  TypeRenduInfoCours FGroupe{false, fsItalic};
  TypeRenduInfoCours FAutresClassesGroupes{false, 0};
  TypeRenduInfoCours FSite{false, fsItalic};
  bool FAvecSiteTous = true;
  TypeRenduInfoCours FAlternance;
  TypeRenduInfoCours FPonderation;
  TypeRenduInfoCours FLibelleCours;
  TypeRenduInfoCours FEffectif;
  TypeRenduInfoCours FMemo;
  TypeRenduMatiere FRenduMatiere = 1 << impAffLibelle;
  TypeRenduProf FRenduProf = 1 << impAffProfNom;
  TypeRenduClasseGroupePartie FRenduClasseGroupePartie = 0;
  // Created by the constructor and used without a null test by LireProps and EcrireProps, so it
  // must stay set. Being a unique_ptr, it also makes the class non-copyable.
  std::unique_ptr<TOrdresNodeTreeControlMRV> FOrdreContenu;
  TypeRenduInfoCours FDateClotureNotation;
  TypeRenduInfoCours FPresident{false, fsBold};
  TypeRenduInfoCours FPersonnel{false, fsItalic};
  TypeRenduInfoCours FEleve{false, fsItalic};
  TypeRenduInfoCours FResponsable{false, fsItalic};
  TypeRenduPers FRenduPresident = 0;
  TypeRenduPers FRenduPersonnel = 0;
  TypeRenduPers FRenduEleve = 0;
  TypeRenduPers FRenduResponsable = 0;
  TypeRenduInfoCours FDesiderata;
};

}  // namespace calvane
