/*
 * Links classes and sessions through two indexes that hold the same two fields in opposite orders.
 * Each query fills a key record with the numbers it knows and searches the index that starts with
 * them; the row numbers found are turned into class numbers through Donnees where needed.
 */
#include "schooldata/rencontres/TableMrv_RelationClasseSessionRencontre.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationClasseSessionRencontre::TXiRelationClasseSessionRencontre(TXiClasse& AClasses,
                                                                     TXiSessionRencontre& ASessions)
    : FClasses(AClasses), FSessions(ASessions) {
  // Unique on the pair, so a class is linked to a session at most once; ClassesDeSession therefore
  // needs no removal of duplicates.
  FIndexSessionClasse = CreerIndex(true, {"NumeroSession", "NumeroClasse"});
  FIndexClasse = CreerIndex(false, {"NumeroClasse", "NumeroSession"});
}

void TXiRelationClasseSessionRencontre::DeclarerReferencements() {
  DeclarerReferencement("NumeroClasse", &FClasses, false);
  DeclarerReferencement("NumeroSession", &FSessions, false);
}

std::vector<uint32_t> TXiRelationClasseSessionRencontre::RelationsDeSession(uint32_t ASession) {
  TypeRelationClasseSessionRencontre cle;
  cle.NumeroSession = ASession;
  // The 1 compares NumeroSession alone; the key's NumeroClasse is still 0 and must stay out of the
  // search.
  return FIndexSessionClasse->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationClasseSessionRencontre::RelationsDeClasse(uint32_t AClasse) {
  TypeRelationClasseSessionRencontre cle;
  cle.NumeroClasse = AClasse;
  return FIndexClasse->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationClasseSessionRencontre::ClassesDeSession(uint32_t ASession) {
  std::vector<uint32_t> classes;
  for (uint32_t relation : RelationsDeSession(ASession))
    classes.push_back(Donnees(relation).NumeroClasse);
  return classes;
}

bool TXiRelationClasseSessionRencontre::ClasseDansSession(uint32_t AClasse, uint32_t ASession) {
  TypeRelationClasseSessionRencontre cle;
  cle.NumeroSession = ASession;
  cle.NumeroClasse = AClasse;
  // The whole pair is searched here, so both fields are set; 0 means no such row.
  return FIndexSessionClasse->ChercherNumero(cle) != 0;
}

std::unique_ptr<TXiRelationClasseSessionRencontre> TXiRelationClasseSessionRencontre::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationClasseSessionRencontre>(TableDeBase<TXiClasse>(ABase),
                                                         TableDeBase<TXiSessionRencontre>(ABase));
}

}  // namespace calvane
