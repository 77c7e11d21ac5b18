/*
 * Writes and reads back the rows to delete, grouped by table name. Reading resolves a name through
 * FBase to a table and builds the rows against that table, so the base must hold its tables before
 * Deserialiser is called. Both directions use TFSTout::Format() for the rows and must keep the
 * same order of counts, names and rows. Counts read back are checked before they drive a loop.
 */
#include "schooldata/parametresbase/RuzParametresMrv_ArticlesSupprimesDalvarin.h"

#include <cstdint>
#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/basestockee/RuzXiClientServeur.h"
#include "foundation/texte/ChaineRessource.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSTableArticlesSupprimesInconnue{
    "RuzArticlesSupprimes_STableInconnue", 75001, "Table inconnue dans les articles supprimés : "};
constexpr TChaineRessource kSNombreArticlesSupprimesIncorrect{
    "RuzArticlesSupprimes_SNombreIncorrect", 75002,
    "Nombre incorrect dans les articles supprimés : "};

// Every entry and every row takes at least one byte: a count beyond the bytes
// left cannot be true.
int32_t LireNombreArticlesSupprimes(IFormatter& AFormateur) {
  int32_t nombre = 0;
  AFormateur.LireInteger(nombre);
  TStream* flux = AFormateur.GetFlux();
  // Without a stream there is no size to compare with, and just negative counts are refused. With
  // 40 bytes left, a count of 40 passes and 41 raises.
  const int64_t reste = flux ? flux->Size() - flux->Position() : INT32_MAX;
  if (nombre < 0 || nombre > reste)
    throw EReadError(ChaineRessource(kSNombreArticlesSupprimesIncorrect) + std::to_string(nombre));
  return nombre;
}

}  // namespace

void EnregistrerRuzParametresMrv_ArticlesSupprimesDalvarin() {
  static constexpr TChaineRessource chaines[] = {kSTableArticlesSupprimesInconnue,
                                                 kSNombreArticlesSupprimesIncorrect};
  DeclarerChainesRessources(chaines);
  TObjetSerialisable::DeclarerMetaInfo<TRuzArticlesSupprimes>();
}

void TRuzArticlesSupprimes::Serialiser(IFormatter& AFormateur,
                                       const TCustomFormatSerialisation& AFormat) {
  TObjetSerialisable::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireInteger(static_cast<int32_t>(FArticles.size()));
  // The map yields the tables sorted by name. A table with an empty list is still written, with a
  // count of 0.
  for (auto& [nom, articles] : FArticles) {
    AFormateur.EcrireString(nom);
    AFormateur.EcrireInteger(static_cast<int32_t>(articles.size()));
    for (auto& article : articles) article->Serialiser(AFormateur, TFSTout::Format());
  }
}

void TRuzArticlesSupprimes::Deserialiser(IFormatter& AFormateur,
                                         const TCustomFormatSerialisation& AFormat) {
  FArticles.clear();
  TObjetSerialisable::Deserialiser(AFormateur, AFormat);
  const int32_t nombreTables = LireNombreArticlesSupprimes(AFormateur);
  for (int32_t i = 0; i < nombreTables; ++i) {
    std::string nom;
    AFormateur.LireString(nom);
    // A null FBase and an object of another class both give null here. An object built by the
    // default constructor can therefore read back nothing but an empty set of tables.
    auto* table = dynamic_cast<TRuzXiClientServeur_*>(FBase ? FBase->GetObjetNomme(nom) : nullptr);
    if (!table) throw EReadError(ChaineRessource(kSTableArticlesSupprimesInconnue) + nom);
    const int32_t nombreArticles = LireNombreArticlesSupprimes(AFormateur);
    TListeArticlesASupprimer articles;
    for (int32_t j = 0; j < nombreArticles; ++j) {
      auto article = CreerPossede<TArticleRuzXiSerialise>(table);
      article->Deserialiser(AFormateur, TFSTout::Format());
      articles.push_back(std::move(article));
    }
    // The list is stored once all its rows are read: a failure midway leaves the earlier tables in
    // FArticles but no part of this list.
    FArticles[nom] = std::move(articles);
  }
}

}  // namespace calvane
