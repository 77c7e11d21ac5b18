/*
 * Stores the meetings of a session, each between a teacher and a pupil's family, and answers
 * searches by session, pupil or teacher. Four indexes serve them: three permute the same fields,
 * the fourth gives a session's meetings in working order. The remaining methods derive facts from
 * one meeting, such as its day, its rank from the two wishes, or whether its time fits. Several of
 * these accept a number with no row and answer 0 or false.
 */
#include "schooldata/rencontres/TableMrv_Rencontre.h"

#include <algorithm>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

// Turns the two wishes into a rank from 0 to 7, where 0 means both are indispensable. The table is
// not symmetric: a teacher's Indispensable with a family's Souhaite gives 1, the reverse gives 2.
int32_t NonUrgenceDeVoeux(TypeVoeuRencontre AVoeuProfesseur, TypeVoeuRencontre AVoeuEleve) {
  // Rows: the teacher's wish, columns: the family's, each from indispensable
  // to optional; the teacher's indispensable wish weighs more.
  static constexpr int32_t kRangs[3][3] = {{0, 1, 3}, {2, 5, 6}, {4, 7, 7}};
  auto indice = [](TypeVoeuRencontre AVoeu) {
    switch (AVoeu) {
      case Indispensable:
        return 0;
      case Souhaite:
        return 1;
      case Facultatif:
        return 2;
      // Any other wish has no row or column in the table; -1 keeps it from being used as an index.
      default:
        return -1;
    }
  };
  const int32_t professeur = indice(AVoeuProfesseur);
  const int32_t eleve = indice(AVoeuEleve);
  // One wish outside the three is enough for the last rank, the same as two optional ones.
  if (professeur < 0 || eleve < 0) return 7;
  return kRangs[professeur][eleve];
}

TXiRencontre::TXiRencontre(TXiSessionRencontre& ASessions, TXiEleve& AEleves,
                           TXiProfesseur& AProfesseurs)
    : FSessions(ASessions), FEleves(AEleves), FProfesseurs(AProfesseurs) {
  // Not unique, so the same pupil and teacher may have several meetings in a session.
  FIndexSession = CreerIndex(false, {"NumeroSessionRencontre", "NumeroEleve", "NumeroProfesseur"});
  FIndexEleve = CreerIndex(false, {"NumeroEleve", "NumeroSessionRencontre", "NumeroProfesseur"});
  FIndexProfesseur =
      CreerIndex(false, {"NumeroProfesseur", "NumeroSessionRencontre", "NumeroEleve"});
  FIndexOrdreSession =
      CreerIndex(false, {"NumeroSessionRencontre", "!EstExtraite", "Etat", "NonUrgence"});
}

void TXiRencontre::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, false);
  DeclarerReferencement("NumeroSessionRencontre", &FSessions, false);
}

void TXiRencontre::DeclarerValeursInterdites() {
  // An empty teacher numbered 0 means there is none to forbid.
  if (FProfesseurs.ProfesseurVide != 0)
    DeclarerValeurInterdite("NumeroProfesseur", FProfesseurs.ProfesseurVide);
}

void TXiRencontre::InitialiserNouvelArticle(TypeRencontre& AArticle) const {
  TXiMrv<TypeRencontre>::InitialiserNouvelArticle(AArticle);
  // Set after the base call so that it stays. Where the empty teacher is forbidden, the caller
  // must put a real one in before the row is created.
  AArticle.NumeroProfesseur = FProfesseurs.ProfesseurVide;
}

std::vector<uint32_t> TXiRencontre::RencontresDEleve(uint32_t AEleve) {
  TypeRencontre cle;
  cle.NumeroEleve = AEleve;
  return FIndexEleve->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRencontre::RencontresDeProfesseur(uint32_t AProfesseur) {
  TypeRencontre cle;
  cle.NumeroProfesseur = AProfesseur;
  return FIndexProfesseur->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRencontre::RencontresDeSession(uint32_t ASession) {
  TypeRencontre cle;
  cle.NumeroSessionRencontre = ASession;
  // Uses the ordering index, not FIndexSession, so the meetings come by extraction, state and
  // NonUrgence instead of by pupil.
  return FIndexOrdreSession->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRencontre::RencontresDeSessionEtEleve(uint32_t ASession, uint32_t AEleve,
                                                               uint32_t AProfesseur) {
  TypeRencontre cle;
  cle.NumeroSessionRencontre = ASession;
  cle.NumeroEleve = AEleve;
  cle.NumeroProfesseur = AProfesseur;
  // Teacher 0 means any teacher: the search then stops at session and pupil. Comparing the third
  // field would look for meetings whose teacher is 0.
  return FIndexSession->NumerosPourCle(cle, AProfesseur == 0 ? 2 : 3);
}

std::vector<uint32_t> TXiRencontre::RencontresDEleveDansSession(uint32_t AEleve,
                                                                uint32_t ASession) {
  TypeRencontre cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroSessionRencontre = ASession;
  return FIndexEleve->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiRencontre::RencontresDeProfesseurDansSession(uint32_t AProfesseur,
                                                                      uint32_t ASession) {
  TypeRencontre cle;
  cle.NumeroProfesseur = AProfesseur;
  cle.NumeroSessionRencontre = ASession;
  return FIndexProfesseur->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiRencontre::SessionsDistinctes(
    const std::vector<uint32_t>& ARencontres) const {
  std::vector<uint32_t> sessions;
  for (uint32_t rencontre : ARencontres)
    sessions.push_back(Donnees(rencontre).NumeroSessionRencontre);
  // std::unique removes only neighbouring equals, so the sort must come first: 7, 3, 7 becomes 3,
  // 7, 7, then 3, 7.
  std::sort(sessions.begin(), sessions.end());
  sessions.erase(std::unique(sessions.begin(), sessions.end()), sessions.end());
  return sessions;
}

std::vector<uint32_t> TXiRencontre::SessionsDeProfesseur(uint32_t AProfesseur) {
  return SessionsDistinctes(RencontresDeProfesseur(AProfesseur));
}

std::vector<uint32_t> TXiRencontre::SessionsDEleve(uint32_t AEleve) {
  return SessionsDistinctes(RencontresDEleve(AEleve));
}

// A meeting has no day of its own; it is that of its session.
TDateTime TXiRencontre::JourDeRencontre(uint32_t ARencontre) const {
  TypeRencontre rencontre;
  LireArticle(ARencontre, rencontre);
  return FSessions.JourDeSession(rencontre.NumeroSessionRencontre);
}

uint32_t TXiRencontre::ProfesseurDeRencontre(uint32_t ARencontre) const {
  return ArticleExiste(ARencontre) ? Donnees(ARencontre).NumeroProfesseur : 0;
}

// Works the rank out afresh from the two wishes; the NonUrgence column used by the ordering index
// is neither read nor updated.
int32_t TXiRencontre::NonUrgenceDeRencontre(uint32_t ARencontre) const {
  TypeRencontre rencontre;
  LireArticle(ARencontre, rencontre);
  return NonUrgenceDeVoeux(rencontre.VoeuProfesseur, rencontre.VoeuEleve);
}

// Tells whether the meeting, if started at AMinute, would run past the next full hour. The start
// is the caller's, so a place can be tried before it is stored.
bool TXiRencontre::DepasseHeure(uint32_t ARencontre, uint32_t AMinute) const {
  if (!ArticleExiste(ARencontre)) return false;
  const TypeRencontre& rencontre = Donnees(ARencontre);
  if (!FSessions.ArticleExiste(rencontre.NumeroSessionRencontre)) return false;
  // Ending exactly on the hour is allowed. From minute 650 the limit is (10 + 1) * 60 = 660: a
  // length of 10 ends at 660 and gives false, 15 ends at 665 and gives true.
  return (AMinute / 60 + 1) * 60 < AMinute + rencontre.Duree;
}

bool TXiRencontre::PlaceeHorsIntervalle(uint32_t ARencontre, uint32_t APremiere,
                                        uint32_t ADerniere) const {
  if (!ArticleExiste(ARencontre)) return false;
  const TypeRencontre& rencontre = Donnees(ARencontre);
  // Place is considered in these two states alone; a meeting in another state is never reported as
  // outside.
  if (rencontre.Etat != Impose && rencontre.Etat != Pose) return false;
  // ADerniere is the latest allowed end, not the latest start. For 600 to 720, a meeting at 710
  // fits with length 10 and is outside with length 15.
  return rencontre.Place < APremiere || rencontre.Place + rencontre.Duree > ADerniere;
}

// Counts over the whole table, all sessions together, by the EstIndispensable flag and not by the
// two wishes.
int32_t TXiRencontre::NombreRencontresIndispensables() const {
  int32_t nombre = 0;
  for (uint32_t rencontre : ListeNumeros())
    if (Donnees(rencontre).EstIndispensable) ++nombre;
  return nombre;
}

std::unique_ptr<TXiRencontre> TXiRencontre::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRencontre>(TableDeBase<TXiSessionRencontre>(ABase),
                                    TableDeBase<TXiEleve>(ABase),
                                    TableDeBase<TXiProfesseur>(ABase));
}

}  // namespace calvane
