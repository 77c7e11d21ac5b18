/*
 * Records which room a teacher uses in a meeting session. Three indexes hold the same three
 * fields, each starting with a different one, so teacher, room or session can be searched alone.
 * New rows start with the empty teacher and room, and the empty teacher is then declared a
 * forbidden value, so a caller has to replace it. SalleDeProfesseur falls back on the same empty
 * room when it finds no row.
 */
#include "schooldata/rencontres/TableMrv_RelationSessionRencontreProfSalle.h"

#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationSessionRencontreProfSalle::TXiRelationSessionRencontreProfSalle(
    TXiProfesseur& AProfesseurs, TXiSalle& ASalles, TXiSessionRencontre& ASessions)
    : FProfesseurs(AProfesseurs), FSalles(ASalles), FSessions(ASessions) {
  // Unique on all three fields: a teacher may have several rooms in one session, but not the same
  // room twice. The room comes last so that the rows of one teacher and session are ordered by
  // room.
  FIndexProfesseur =
      CreerIndex(true, {"NumeroProfesseur", "NumeroSessionRencontre", "NumeroSalle"});
  FIndexSalle = CreerIndex(false, {"NumeroSalle", "NumeroSessionRencontre", "NumeroProfesseur"});
  FIndexSession = CreerIndex(false, {"NumeroSessionRencontre", "NumeroProfesseur", "NumeroSalle"});
}

void TXiRelationSessionRencontreProfSalle::DeclarerReferencements() {
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, false);
  DeclarerReferencement("NumeroSalle", &FSalles, false);
  DeclarerReferencement("NumeroSessionRencontre", &FSessions, false);
}

void TXiRelationSessionRencontreProfSalle::DeclarerValeursInterdites() {
  // Nothing is declared while the empty teacher's number is 0, that is, when there is no such
  // teacher to forbid.
  if (FProfesseurs.ProfesseurVide != 0)
    DeclarerValeurInterdite("NumeroProfesseur", FProfesseurs.ProfesseurVide);
}

void TXiRelationSessionRencontreProfSalle::InitialiserNouvelArticle(
    TypeRelationSessionRencontreProfSalle& AArticle) const {
  // The base runs first so that the empty teacher and room set below are the values that remain.
  TXiMrv<TypeRelationSessionRencontreProfSalle>::InitialiserNouvelArticle(AArticle);
  AArticle.NumeroProfesseur = FProfesseurs.ProfesseurVide;
  AArticle.NumeroSalle = FSalles.SalleVide();
}

std::vector<uint32_t> TXiRelationSessionRencontreProfSalle::NumerosDeProfesseur(
    uint32_t AProfesseur) {
  TypeRelationSessionRencontreProfSalle cle;
  cle.NumeroProfesseur = AProfesseur;
  return FIndexProfesseur->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationSessionRencontreProfSalle::NumerosDeSalle(uint32_t ASalle) {
  TypeRelationSessionRencontreProfSalle cle;
  cle.NumeroSalle = ASalle;
  return FIndexSalle->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationSessionRencontreProfSalle::NumerosDeSessionRencontre(
    uint32_t ASession) {
  TypeRelationSessionRencontreProfSalle cle;
  cle.NumeroSessionRencontre = ASession;
  return FIndexSession->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationSessionRencontreProfSalle::NumerosDeProfesseurEtSession(
    uint32_t AProfesseur, uint32_t ASession) {
  TypeRelationSessionRencontreProfSalle cle;
  cle.NumeroProfesseur = AProfesseur;
  cle.NumeroSessionRencontre = ASession;
  // Two of the index's three fields are compared, leaving the room free.
  return FIndexProfesseur->NumerosPourCle(cle, 2);
}

uint32_t TXiRelationSessionRencontreProfSalle::SalleDeProfesseur(uint32_t AProfesseur,
                                                                 uint32_t ASession) {
  // Takes the first row that exists. With rooms 4 and 9 for the teacher, the index order gives 4.
  for (uint32_t numero : NumerosDeProfesseurEtSession(AProfesseur, ASession))
    if (ArticleExiste(numero)) return Donnees(numero).NumeroSalle;
  // A caller gets the empty room's number, so it cannot tell a missing row from a row that names
  // the empty room.
  return FSalles.SalleVide();
}

std::unique_ptr<TXiRelationSessionRencontreProfSalle>
TXiRelationSessionRencontreProfSalle::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationSessionRencontreProfSalle>(
      TableDeBase<TXiProfesseur>(ABase), TableDeBase<TXiSalle>(ABase),
      TableDeBase<TXiSessionRencontre>(ABase));
}

}  // namespace calvane
