/*
 * Answers which subjects a meeting has, from rows that carry a derived subject, a chosen one, or
 * both. The Numeros queries return row numbers from three indexes; the Matieres queries read those
 * rows and gather subject numbers in a set, so a subject carried by two rows comes out once. The
 * empty subject's number, asked from the subjects' table, marks a choice that shows nothing.
 */
#include "schooldata/rencontres/TableMrv_RelationRencontreMatiere.h"

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationRencontreMatiere::TXiRelationRencontreMatiere(TXiMatiere& AMatieres,
                                                         TXiRencontre& ARencontres)
    : FMatieres(AMatieres), FRencontres(ARencontres) {
  FIndexRencontre = CreerIndexFiltre({"NumeroRencontre", "NumeroMatiere"},
                                     &TXiRelationRencontreMatiere::ModeIndexRencontreMatiere);
  FIndexMatiere = CreerIndex(false, {"NumeroMatiere"});
  FIndexMatiereUtilisateur = CreerIndex(false, {"NumeroMatiereUtilisateur"});
}

// Picks the index mode row by row: meeting 5 with derived subject 12 can be stored once, but
// meeting 5 with subject 0 may occur in many rows.
int32_t TXiRelationRencontreMatiere::ModeIndexRencontreMatiere(
    const TypeRelationRencontreMatiere& ARelation) const {
  return ARelation.NumeroMatiere != 0 ? modeUnique : modeNonUnique;
}

void TXiRelationRencontreMatiere::DeclarerReferencements() {
  // Both subject references pass true because 0 is a legitimate value in them; a row without its
  // meeting is not.
  DeclarerReferencement("NumeroMatiere", &FMatieres, true);
  DeclarerReferencement("NumeroMatiereUtilisateur", &FMatieres, true);
  DeclarerReferencement("NumeroRencontre", &FRencontres, false);
}

std::vector<uint32_t> TXiRelationRencontreMatiere::NumerosDeRencontre(uint32_t ARencontre) {
  TypeRelationRencontreMatiere cle;
  cle.NumeroRencontre = ARencontre;
  return FIndexRencontre->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationRencontreMatiere::NumerosDeRencontreEtMatiere(uint32_t ARencontre,
                                                                               uint32_t AMatiere) {
  TypeRelationRencontreMatiere cle;
  cle.NumeroRencontre = ARencontre;
  cle.NumeroMatiere = AMatiere;
  // Both fields are compared even when AMatiere is 0, which then selects the rows without a
  // derived subject; NumerosSansMatiereDeRencontre relies on this.
  return FIndexRencontre->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiRelationRencontreMatiere::NumerosDeMatiere(uint32_t AMatiere) {
  TypeRelationRencontreMatiere cle;
  cle.NumeroMatiere = AMatiere;
  return FIndexMatiere->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationRencontreMatiere::NumerosDeMatiereUtilisateur(uint32_t AMatiere) {
  TypeRelationRencontreMatiere cle;
  cle.NumeroMatiereUtilisateur = AMatiere;
  return FIndexMatiereUtilisateur->NumerosPourCle(cle, 1);
}

// The chosen subject wins over the derived one. With rows (derived 12, chosen 0), (derived 15,
// chosen 12) and (derived 18, chosen the empty subject), the result is 12 alone.
std::vector<uint32_t> TXiRelationRencontreMatiere::MatieresDeRencontre(uint32_t ARencontre,
                                                                       bool ATrierParLibelle) {
  const uint32_t vide = FMatieres.MatiereVide();
  TypeEnsembleCardinal matieres;
  for (uint32_t numero : NumerosDeRencontre(ARencontre)) {
    const TypeRelationRencontreMatiere& relation = Donnees(numero);
    // The test on vide is needed: if it were 0, each row without a choice would match it and lose
    // its derived subject.
    if (vide != 0 && relation.NumeroMatiereUtilisateur == vide) continue;
    if (relation.NumeroMatiereUtilisateur != 0)
      matieres.Add(relation.NumeroMatiereUtilisateur);
    else if (relation.NumeroMatiere != 0)
      matieres.Add(relation.NumeroMatiere);
  }
  std::vector<uint32_t> liste = matieres.Items();
  if (!ATrierParLibelle) return liste;
  return FMatieres.IndexLibelleCode()->NumerosFiltres(liste, true);
}

std::vector<uint32_t> TXiRelationRencontreMatiere::MatieresCalculeesDeRencontre(
    uint32_t ARencontre) {
  TypeEnsembleCardinal matieres;
  // Choices are ignored, so a derived subject the user replaced or removed is still listed.
  for (uint32_t numero : NumerosDeRencontre(ARencontre))
    if (Donnees(numero).NumeroMatiere != 0) matieres.Add(Donnees(numero).NumeroMatiere);
  return matieres.Items();
}

std::vector<uint32_t> TXiRelationRencontreMatiere::NumerosSansMatiereDeRencontre(
    uint32_t ARencontre) {
  const uint32_t vide = FMatieres.MatiereVide();
  TypeEnsembleCardinal numeros;
  for (uint32_t numero : NumerosDeRencontreEtMatiere(ARencontre, 0)) {
    const uint32_t choisie = Donnees(numero).NumeroMatiereUtilisateur;
    // A row with no derived subject but a real choice is left out, since it does show a subject.
    if (choisie == 0 || choisie == vide) numeros.Add(numero);
  }
  return numeros.Items();
}

std::unique_ptr<TXiRelationRencontreMatiere> TXiRelationRencontreMatiere::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationRencontreMatiere>(TableDeBase<TXiMatiere>(ABase),
                                                   TableDeBase<TXiRencontre>(ABase));
}

}  // namespace calvane
