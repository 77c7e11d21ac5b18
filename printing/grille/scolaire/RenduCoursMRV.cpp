/*
 * Saves and restores what a course shows, and switches single bits in its rendering sets.
 * LierRendu lists the fields once for both directions; the order of the content elements is
 * handled apart, under "OrdreContenu". A stored order is taken whole or not at all, so the current
 * order stays usable when the stored one does not match.
 */
#include "printing/grille/scolaire/RenduCoursMRV.h"

#include <cstdio>
#include <string>
#include <vector>

#include "printing/moteur/LiaisonProprietes.h"

namespace calvane {

namespace {

// For "OrdreContenu" and position 3 the key is "OrdreContenu.Elt_3".
std::string CleElement(std::string_view ANom, size_t APosition) {
  return std::string(ANom) + ".Elt_" + std::to_string(APosition);
}

// The persisted fields in the order they are written.
void LierRendu(const TLiaisonProprietes& ALiaison, TRenduCoursMRV& ARendu) {
  ALiaison.Groupe("Matiere");
  // Of each information the Actif flag is bound, not its font style, which therefore keeps the
  // value it had before reading.
  ALiaison.LierBooleen("Matiere.Actif", ARendu.FMatiere.Actif);
  ALiaison.LierSet("Matiere.Rendu", &ARendu.FRenduMatiere, 1);
  ALiaison.Groupe("Professeur");
  ALiaison.LierBooleen("Professeur.Actif", ARendu.FProfesseur.Actif);
  ALiaison.LierSet("Professeur.Rendu", &ARendu.FRenduProf, 1);
  ALiaison.Groupe("ClasseGroupePartie");
  ALiaison.LierBooleen("ClasseGroupePartie.Actif", ARendu.FClasseGroupePartie.Actif);
  ALiaison.LierSet("ClasseGroupePartie.Rendu", &ARendu.FRenduClasseGroupePartie, 1);
  ALiaison.LierBooleen("ClasseEleve", ARendu.FAvecClasseEleve);
  ALiaison.LierBooleen("Salle.Actif", ARendu.FSalle.Actif);
  ALiaison.LierBooleen("AutresClassesGroupes", ARendu.FAutresClassesGroupes.Actif);
  ALiaison.LierBooleen("Site.Actif", ARendu.FSite.Actif);
  ALiaison.LierBooleen("Site.Tous", ARendu.FAvecSiteTous);
  ALiaison.LierBooleen("Alternance", ARendu.FAlternance.Actif);
  ALiaison.LierBooleen("Ponderation", ARendu.FPonderation.Actif);
  ALiaison.LierBooleen("LibelleCours", ARendu.FLibelleCours.Actif);
  ALiaison.LierBooleen("Effectif", ARendu.FEffectif.Actif);
  ALiaison.LierBooleen("Memo", ARendu.FMemo.Actif);
  ALiaison.LierBooleen("DateClotureNotation", ARendu.FDateClotureNotation.Actif);
  ALiaison.LierBooleen("Desiderata", ARendu.FDesiderata.Actif);
  ALiaison.LierBooleen("President.Actif", ARendu.FPresident.Actif);
  ALiaison.LierSet("President.Rendu", &ARendu.FRenduPresident, 1);
  ALiaison.LierBooleen("Eleve.Actif", ARendu.FEleve.Actif);
  ALiaison.LierSet("Eleve.Rendu", &ARendu.FRenduEleve, 1);
  ALiaison.LierBooleen("Responsable.Actif", ARendu.FResponsable.Actif);
  ALiaison.LierSet("Responsable.Rendu", &ARendu.FRenduResponsable, 1);
  ALiaison.LierBooleen("Personnel.Actif", ARendu.FPersonnel.Actif);
  ALiaison.LierSet("Personnel.Rendu", &ARendu.FRenduPersonnel, 1);
}

}  // namespace

void TOrdresNodeTreeControlMRV::EcrireProps(TProprietes& AProprietes,
                                            std::string_view ANomProp) const {
  if (FNombreElements == 0) return;
  // The group goes in before its elements, whose dotted keys lie under it.
  AProprietes.Ajouter(ANomProp, std::make_unique<TProprietes>());
  for (size_t i = 0; i < FListe.size(); ++i)
    AProprietes.Ajouter(CleElement(ANomProp, i), FListe[i]);
}

void TOrdresNodeTreeControlMRV::LireProps(const TProprietes& AProprietes,
                                          std::string_view APathProp) {
  if (!AProprietes.ProprieteExiste(APathProp)) return;
  const TProprietes* stocke = AProprietes.Get(APathProp, static_cast<TProprietes*>(nullptr));
  // The count must match before anything is read: with 22 elements here, a stored order of 21 is
  // ignored.
  if (stocke == nullptr || stocke->NbProprietes() != FNombreElements) return;
  // Values are gathered aside and moved into FListe after the loop, so a missing element halfway
  // does not leave a mixture of two orders.
  std::vector<int32_t> lus;
  for (size_t i = 0; i < FListe.size(); ++i) {
    const std::string cle = CleElement(APathProp, i);
    if (!AProprietes.ProprieteExiste(cle)) return;
    lus.push_back(AProprietes.Get(cle, int32_t{-1}));
  }
  FListe = std::move(lus);
}

TRenduCoursMRV::TRenduCoursMRV()
    : FOrdreContenu(std::make_unique<TOrdresNodeTreeControlMRV>(KNombreElementsContenu)) {
  // The starting order is the identity, element 0 at position 0 up to element 21 at position 21;
  // it stays in force when no stored order is accepted.
  for (int32_t i = 0; i < KNombreElementsContenu; ++i) FOrdreContenu->SetElement(i, i);
}

// Changes one bit and keeps the others. From the default 2 (name), adding impAffProfPrenom gives 2
// | 4 = 6; removing impAffProfNom then gives 6 & ~2 = 4. Repeating a call changes nothing more.
void TRenduCoursMRV::MettreRenduProf(TypeEltRenduProf AElt, bool AVal) {
  FRenduProf = AVal ? FRenduProf | (1 << AElt) : FRenduProf & ~(1 << AElt);
}

// Setting one element does not clear the others, so a caller that wants a single form must remove
// the previous one itself.
void TRenduCoursMRV::MettreRenduClasseGroupePartie(TypeEltRenduClasseGroupePartie AElt, bool AVal) {
  FRenduClasseGroupePartie =
      AVal ? FRenduClasseGroupePartie | (1 << AElt) : FRenduClasseGroupePartie & ~(1 << AElt);
}

void TRenduCoursMRV::LireProps(const TProprietes& AProprietes) {
  LierRendu(TLiaisonProprietes::Lecture(AProprietes), *this);
  // Read after the fields and independent of them: a refused order does not undo the values just
  // read.
  FOrdreContenu->LireProps(AProprietes, "OrdreContenu");
}

void TRenduCoursMRV::EcrireProps(TProprietes& AProprietes) const {
  // The walk only reads the fields when it writes.
  LierRendu(TLiaisonProprietes::Ecriture(AProprietes), const_cast<TRenduCoursMRV&>(*this));
  FOrdreContenu->EcrireProps(AProprietes, "OrdreContenu");
}

}  // namespace calvane
