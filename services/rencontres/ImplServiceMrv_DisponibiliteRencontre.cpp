/*
 * Creates, rewrites and deletes the unavailability rows that tie a meeting session to one element,
 * itself identified by a kind and a number. Arrays received from callers pass through one
 * conversion that checks their length before a row is written, and the array deletion goes back
 * through the single one. DeclarerProxies ties the number parameters to the tables their rows live
 * in. The service keeps no state of its own here: its methods work on the tables of the current
 * base.
 */
#include "services/rencontres/ImplServiceMrv_DisponibiliteRencontre.h"

#include <algorithm>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "transport/services/SerialisateurNumeroEtGenreArticle.h"

namespace calvane {

namespace {

// Turns the caller's variable-length array into the fixed-size one a row stores. With 45 sets
// expected, 44 raise the exception, 45 are copied whole, and of 50 only the first 45 are kept.
TypeIndisponibiliteRencontre IndisponibilitesRecues(
    const TypeDynArrayIndisponibiliteRencontre& AIndisponibilites) {
  TypeIndisponibiliteRencontre minutes{};
  // A shorter array would be read past its end.
  if (AIndisponibilites.size() < minutes.size())
    throw EArgumentInvalide(
        "Indisponibilités incomplètes : " + std::to_string(AIndisponibilites.size()) +
        " ensembles sur " + std::to_string(minutes.size()));
  std::copy_n(AIndisponibilites.begin(), minutes.size(), minutes.begin());
  return minutes;
}

}  // namespace

void TServiceDisponibiliteRencontre::Creer(
    uint32_t ANumeroSessionRencontre, TypeGenreRencontre AGenreRencontre, uint32_t ANumeroRencontre,
    const TypeDynArrayIndisponibiliteRencontre& AIndisponibilites, uint32_t& ANumeroCree) {
  auto& disponibilites = TableDeBase<TXiDisponibiliteRencontre>(Base());
  // Fields not set below keep the values NouvelArticle gave them.
  TypeDisponibiliteRencontre ligne = disponibilites.NouvelArticle();
  ligne.NumeroSessionRencontre = ANumeroSessionRencontre;
  ligne.GenreElement = AGenreRencontre;
  ligne.NumeroElement = ANumeroRencontre;
  // A short array throws here, before the table has received the row.
  ligne.Indisponibilites = IndisponibilitesRecues(AIndisponibilites);
  ANumeroCree = disponibilites.Creer(ligne);
}

void TServiceDisponibiliteRencontre::ModifierIndisponibilite(
    uint32_t ANumeroDisponibiliteRencontre,
    const TypeDynArrayIndisponibiliteRencontre& AIndisponibilites) {
  // Converted ahead of the update, so a short array throws before the row is touched. The lambda
  // then replaces the stored sets as a whole; nothing is merged with the old ones.
  const TypeIndisponibiliteRencontre minutes = IndisponibilitesRecues(AIndisponibilites);
  ModifierChampService(
      *this, TableDeBase<TXiDisponibiliteRencontre>(Base()), ANumeroDisponibiliteRencontre,
      [&](TypeDisponibiliteRencontre& ALigne) { ALigne.Indisponibilites = minutes; });
}

void TServiceDisponibiliteRencontre::Supprimer(uint32_t ANumeroDisponibiliteRencontre) {
  auto& disponibilites = TableDeBase<TXiDisponibiliteRencontre>(Base());
  disponibilites.VerifierArticleExiste(ANumeroDisponibiliteRencontre, false);
  disponibilites.Supprimer(ANumeroDisponibiliteRencontre);
}

TRef<IResultat> TServiceDisponibiliteRencontre::SupprimerTableau(
    const std::vector<uint32_t>& ATableauDisponibilitesRencontre,
    TypeOptionOperationTableau AOption) {
  // Rows are deleted through the single Supprimer, so both ways of deleting make the same
  // existence check.
  return SupprimerTableauService(ATableauDisponibilitesRencontre, AOption,
                                 TableDeBase<TXiDisponibiliteRencontre>(Base()),
                                 [&](uint32_t ALigne) { Supprimer(ALigne); });
}

void TServiceDisponibiliteRencontre::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceDisponibiliteRencontre>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* disponibilites = &TableDeBase<TXiDisponibiliteRencontre>(Base());
  DeclarerNumeroArticleService(description, "Creer", "ANumeroSessionRencontre", RuzBase(),
                               &TableDeBase<TXiSessionRencontre>(Base()));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), disponibilites);
  // Method and parameter names are plain strings that the compiler does not compare with the
  // interface; a parameter renamed there has to be renamed here too.
  for (const char* methode : {"ModifierIndisponibilite", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroDisponibiliteRencontre", RuzBase(),
                                 disponibilites);
  DeclarerNumeroArticleService(description, "SupprimerTableau",
                               "ATableauDisponibilitesRencontre.Elements", RuzBase(),
                               disponibilites);
  // The element travels in the table of its kind: the session, a teacher, a guardian or a
  // meeting.
  auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
  // On a base of another class the cast gives null: ANumeroRencontre is then left undeclared,
  // while the declarations above stand.
  if (!base) return;
  std::vector<TRuzXiClientServeur_*> tables;
  // Both ends are included and the order is that of the kinds, so the table of GR_Aucun comes
  // first and that of GR_Rencontre last.
  for (int64_t genre = GR_Aucun; genre <= GR_Rencontre; ++genre)
    tables.push_back(TableStockeeService(RuzBase(), base->TableDeGenreRencontre(genre)));
  DeclarerSerialisateurNumeroEtGenreArticle(description, "Creer", "ANumeroRencontre", tables,
                                            "AGenreRencontre");
}

}  // namespace calvane
