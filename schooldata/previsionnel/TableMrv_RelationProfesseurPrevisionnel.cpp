/*
 * Answers father and son questions over links between forecast teacher rows. A lookup fills just
 * the key field that leads one of two indexes: FIndexFils goes from a son to its link, FIndexPere
 * from a father to its links. LienDeFils backs the SansFils filter, through which the teacher
 * lists pass, while LiensDePere feeds the walk of LiensDescendants that Descendants turns into
 * rows. The teacher table is held by reference, so it must outlive this one.
 */
#include "schooldata/previsionnel/TableMrv_RelationProfesseurPrevisionnel.h"

#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationProfesseurPrevisionnel::TXiRelationProfesseurPrevisionnel(
    TXiProfesseurPrevisionnel& AProfesseurPrevisionnels)
    : FProfesseurPrevisionnels(AProfesseurPrevisionnels) {
  // LiensDePere compares one leading field, so NumeroPere has to stay first here.
  FIndexPere = CreerIndex(false, {"NumeroPere", "NumeroFils"});
  FIndexFils = CreerIndex(true, {"NumeroFils"});
}

void TXiRelationProfesseurPrevisionnel::DeclarerReferencements() {
  DeclarerReferencement("NumeroPere", &FProfesseurPrevisionnels, false);
  DeclarerReferencement("NumeroFils", &FProfesseurPrevisionnels, false);
}

uint32_t TXiRelationProfesseurPrevisionnel::LienDeFils(uint32_t AProfesseurPrev) {
  TypeRelationProfesseurPrevisionnel cle;
  cle.NumeroFils = AProfesseurPrev;
  const std::vector<uint32_t> liens = FIndexFils->NumerosPourCle(cle, 1);
  return liens.empty() ? 0 : liens.front();
}

// Climbs a single level: with links 2 to 5 and 5 to 8, row 8 gives 5, not 2. Link 0 means no
// father, so it must be tested before Donnees is asked for a row.
uint32_t TXiRelationProfesseurPrevisionnel::PereOuLuiMeme(uint32_t AProfesseurPrev) {
  const uint32_t lien = LienDeFils(AProfesseurPrev);
  return lien == 0 ? AProfesseurPrev : Donnees(lien).NumeroPere;
}

std::vector<uint32_t> TXiRelationProfesseurPrevisionnel::LiensDePere(uint32_t APere) {
  TypeRelationProfesseurPrevisionnel cle;
  cle.NumeroPere = APere;
  return FIndexPere->NumerosPourCle(cle, 1);
}

// Depth-first walk with an explicit stack; visites holds the rows already stacked, the start
// included, which bounds the walk. With links 4 to 7 and 7 to 4, starting at 4 returns both links.
TypeEnsembleCardinal TXiRelationProfesseurPrevisionnel::LiensDescendants(uint32_t AProfesseurPrev) {
  TypeEnsembleCardinal liens;
  TypeEnsembleCardinal visites;
  std::vector<uint32_t> aVoir{AProfesseurPrev};
  visites.Add(AProfesseurPrev);
  while (!aVoir.empty()) {
    const uint32_t pere = aVoir.back();
    aVoir.pop_back();
    for (uint32_t lien : LiensDePere(pere)) {
      // Added ahead of the visited test, so a link that leads back to a known row is still
      // returned.
      liens.Add(lien);
      const uint32_t fils = Donnees(lien).NumeroFils;
      if (visites.Add(fils)) aVoir.push_back(fils);
    }
  }
  return liens;
}

std::vector<uint32_t> TXiRelationProfesseurPrevisionnel::Descendants(uint32_t AProfesseurPrev) {
  TypeEnsembleCardinal descendants;
  for (uint32_t lien : LiensDescendants(AProfesseurPrev)) {
    const uint32_t fils = Donnees(lien).NumeroFils;
    // A loop can bring the start back as a son, and a link can name a son without a row; neither
    // counts as a descendant.
    if (fils != AProfesseurPrev && FProfesseurPrevisionnels.ArticleExiste(fils))
      descendants.Add(fils);
  }
  return descendants.Items();
}

std::vector<uint32_t> TXiRelationProfesseurPrevisionnel::SansFils(
    std::vector<uint32_t> AProfesseursPrev, bool ATous) {
  // The list is a by-value copy, so erasing leaves the caller's one alone, and the remaining rows
  // keep their order.
  if (!ATous) std::erase_if(AProfesseursPrev, [&](uint32_t ANumero) { return EstFils(ANumero); });
  return AProfesseursPrev;
}

std::vector<uint32_t> TXiRelationProfesseurPrevisionnel::ProfesseursPrevDeProfSouhaite(
    uint32_t AProfesseur, bool ATous) {
  return SansFils(FProfesseurPrevisionnels.ProfesseursPrevDeProfSouhaite(AProfesseur), ATous);
}

std::vector<uint32_t> TXiRelationProfesseurPrevisionnel::ProfesseursPrevDeProfPropose(
    uint32_t AProfesseur, bool ATous) {
  return SansFils(FProfesseurPrevisionnels.ProfesseursPrevDeProfPropose(AProfesseur), ATous);
}

std::vector<uint32_t> TXiRelationProfesseurPrevisionnel::ProfesseursPrevDeProfProposeDansDiscipline(
    uint32_t ADiscipline, uint32_t AProfesseur, bool ATous) {
  std::vector<uint32_t> resultat = ProfesseursPrevDeProfPropose(AProfesseur, ATous);
  std::erase_if(resultat, [&](uint32_t ANumero) {
    const TypeProfesseurPrevisionnel& ligne = FProfesseurPrevisionnels.Donnees(ANumero);
    // Both conditions must hold to stay: the requested discipline and the ProfDeLaDiscipline flag.
    return ligne.NumeroDiscipline != ADiscipline || !ligne.ProfDeLaDiscipline;
  });
  return resultat;
}

std::unique_ptr<TXiRelationProfesseurPrevisionnel> TXiRelationProfesseurPrevisionnel::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationProfesseurPrevisionnel>(
      TableDeBase<TXiProfesseurPrevisionnel>(ABase));
}

}  // namespace calvane
