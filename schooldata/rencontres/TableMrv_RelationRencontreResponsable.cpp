/*
 * Joins meetings to the guardians who attend them, and answers questions that also need the
 * meeting itself, such as its session, pupil or teacher. Simple queries read one of two indexes
 * over the same pair of fields. The session queries start from the guardian's links, then look
 * each meeting up in FRencontres; RencontresDeResponsablePourEleve and ARencontreAvecProfesseur
 * both narrow the list made by RencontresDeResponsableDansSession.
 */
#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"

#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationRencontreResponsable::TXiRelationRencontreResponsable(TXiRencontre& ARencontres,
                                                                 TXiResponsable& AResponsables)
    : FRencontres(ARencontres), FResponsables(AResponsables) {
  // Unique, so a guardian is linked to a meeting at most once. The second index reverses the pair,
  // since a search by guardian alone needs that field first.
  FIndexRencontreResponsable = CreerIndex(true, {"NumeroRencontre", "NumeroResponsable"});
  FIndexResponsableRencontre = CreerIndex(false, {"NumeroResponsable", "NumeroRencontre"});
}

void TXiRelationRencontreResponsable::DeclarerReferencements() {
  DeclarerReferencement("NumeroRencontre", &FRencontres, false);
  DeclarerReferencement("NumeroResponsable", &FResponsables, false);
}

std::vector<uint32_t> TXiRelationRencontreResponsable::RelationsDeRencontre(uint32_t ARencontre) {
  TypeRelationRencontreResponsable cle;
  cle.NumeroRencontre = ARencontre;
  return FIndexRencontreResponsable->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationRencontreResponsable::RelationsDeResponsable(
    uint32_t AResponsable) {
  TypeRelationRencontreResponsable cle;
  cle.NumeroResponsable = AResponsable;
  return FIndexResponsableRencontre->NumerosPourCle(cle, 1);
}

uint32_t TXiRelationRencontreResponsable::RelationDeRencontreEtResponsable(uint32_t ARencontre,
                                                                           uint32_t AResponsable) {
  TypeRelationRencontreResponsable cle;
  cle.NumeroRencontre = ARencontre;
  cle.NumeroResponsable = AResponsable;
  const std::vector<uint32_t> numeros = FIndexRencontreResponsable->NumerosPourCle(cle, 2);
  // The unique index allows one match at most, so the first is the only one; 0 stands for none,
  // which EstResponsableDeRencontre tests.
  return numeros.empty() ? 0 : numeros.front();
}

std::vector<uint32_t> TXiRelationRencontreResponsable::ResponsablesDeRencontre(
    uint32_t ARencontre) {
  std::vector<uint32_t> responsables;
  for (uint32_t relation : RelationsDeRencontre(ARencontre))
    responsables.push_back(Donnees(relation).NumeroResponsable);
  return responsables;
}

std::vector<uint32_t> TXiRelationRencontreResponsable::RencontresDeResponsable(
    uint32_t AResponsable) {
  std::vector<uint32_t> rencontres;
  for (uint32_t relation : RelationsDeResponsable(AResponsable))
    rencontres.push_back(Donnees(relation).NumeroRencontre);
  return rencontres;
}

// The link row holds no session, so each meeting must be read to learn its own. The cost grows
// with the guardian's links in all sessions, not just this one.
std::vector<uint32_t> TXiRelationRencontreResponsable::RencontresDeResponsableDansSession(
    uint32_t AResponsable, uint32_t ASession) {
  std::vector<uint32_t> rencontres;
  for (uint32_t relation : RelationsDeResponsable(AResponsable)) {
    // Both the link and the meeting it names are checked before Donnees reads them; a link whose
    // meeting is absent is skipped.
    if (!ArticleExiste(relation)) continue;
    const uint32_t rencontre = Donnees(relation).NumeroRencontre;
    if (FRencontres.ArticleExiste(rencontre) &&
        FRencontres.Donnees(rencontre).NumeroSessionRencontre == ASession)
      rencontres.push_back(rencontre);
  }
  return rencontres;
}

std::vector<uint32_t> TXiRelationRencontreResponsable::RencontresDeResponsablePourEleve(
    uint32_t AResponsable, uint32_t AEleve, uint32_t ASession) {
  std::vector<uint32_t> rencontres = RencontresDeResponsableDansSession(AResponsable, ASession);
  // Donnees is read without a check because the list holds just meetings found to exist by the
  // call above. A change to that filter must keep this guarantee.
  std::erase_if(rencontres, [this, AEleve](uint32_t ARencontre) {
    return FRencontres.Donnees(ARencontre).NumeroEleve != AEleve;
  });
  return rencontres;
}

bool TXiRelationRencontreResponsable::ARencontreAvecProfesseur(uint32_t ASession,
                                                               uint32_t AResponsable,
                                                               uint32_t AProfesseur,
                                                               uint32_t AEleve) {
  for (uint32_t rencontre : RencontresDeResponsableDansSession(AResponsable, ASession)) {
    const TypeRencontre& ligne = FRencontres.Donnees(rencontre);
    // Pupil and teacher must match in the same meeting: seeing the teacher about another pupil
    // does not count. The search stops at the first match.
    if (ligne.NumeroEleve == AEleve && ligne.NumeroProfesseur == AProfesseur) return true;
  }
  return false;
}

std::unique_ptr<TXiRelationRencontreResponsable> TXiRelationRencontreResponsable::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationRencontreResponsable>(TableDeBase<TXiRencontre>(ABase),
                                                       TableDeBase<TXiResponsable>(ABase));
}

}  // namespace calvane
