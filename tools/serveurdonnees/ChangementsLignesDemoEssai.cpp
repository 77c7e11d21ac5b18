/*
 * Keeps, for each live row, the packets that would tell of its change and of its removal, then
 * compares them with the tables' later state. If a table held rows 5 and 7 and now holds a changed
 * 7 and a new 9, the commands are the removal of 5, the change of 7 and the creation of 9.
 */
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"

#include <utility>

#include "foundation/basestockee/RuzXiClientServeur.h"
#include "foundation/xi/XiClientServeur.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"

namespace calvane {

namespace {

// A number in the table's list is not enough: the row itself must still exist.
std::vector<uint32_t> LignesVivantes(const TXiClientServeur_& ATable) {
  std::vector<uint32_t> lignes;
  for (const uint32_t numero : ATable.ListeNumeros())
    if (ATable.ArticleExiste(numero)) lignes.push_back(numero);
  return lignes;
}

}  // namespace

// The tables are not owned and must outlive this object. FAvant is sized from FTables, not from
// the moved ATables, which relies on FTables being declared first.
TChangementsLignesDemo::TChangementsLignesDemo(std::vector<const TXiClientServeur_*> ATables)
    : FTables(std::move(ATables)), FAvant(FTables.size()) {
  for (size_t i = 0; i < FTables.size(); ++i)
    for (const uint32_t numero : LignesVivantes(*FTables[i])) {
      TLigne ligne;
      if (auto paquet =
              CommandeArticleDemo(*FTables[i], TRuzXiClientServeur_::kModification, numero))
        ligne.Modification = std::move(*paquet);
      // Built while the row is still there, because Commandes needs it once the row is gone.
      if (auto paquet =
              CommandeArticleDemo(*FTables[i], TRuzXiClientServeur_::kSuppression, numero))
        ligne.Suppression = std::move(*paquet);
      FAvant[i].emplace(numero, std::move(ligne));
    }
}

// One row that cannot be told refuses the whole list, so no partial set of commands goes out.
std::optional<std::vector<std::vector<uint8_t>>> TChangementsLignesDemo::Commandes() const {
  std::vector<std::vector<uint8_t>> commandes;
  // The index is unsigned, so it is tested before being lowered: three tables give 2, 1, 0.
  for (size_t i = FTables.size(); i-- > 0;)
    for (const auto& [numero, ligne] : FAvant[i]) {
      if (FTables[i]->ArticleExiste(numero)) continue;
      if (ligne.Suppression.empty()) return std::nullopt;
      commandes.push_back(ligne.Suppression);
    }
  for (size_t i = 0; i < FTables.size(); ++i)
    for (const uint32_t numero : LignesVivantes(*FTables[i])) {
      const auto avant = FAvant[i].find(numero);
      const uint8_t genre = avant == FAvant[i].end() ? TRuzXiClientServeur_::kCreation
                                                     : TRuzXiClientServeur_::kModification;
      std::optional<std::vector<uint8_t>> paquet = CommandeArticleDemo(*FTables[i], genre, numero);
      if (!paquet) return std::nullopt;
      if (avant != FAvant[i].end()) {
        // A row that is the same needs no command.
        std::optional<std::vector<uint8_t>> maintenant =
            CommandeArticleDemo(*FTables[i], TRuzXiClientServeur_::kModification, numero);
        if (maintenant && *maintenant == avant->second.Modification) continue;
      }
      commandes.push_back(std::move(*paquet));
    }
  return commandes;
}

}  // namespace calvane
