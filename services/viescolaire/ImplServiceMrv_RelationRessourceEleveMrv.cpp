/*
 * Stores the dated links that tie a pupil to a resource, which is identified by its number
 * together with its kind. Every operation works on the table that Liens() returns and calls
 * ApresChangement with the link's kind, so that queries held in memory follow a simulated move.
 * DetruireTableau goes through Detruire, so a row deleted in a batch is treated like one deleted
 * alone. DeclarerProxies describes to the invocation layer which parameters are row numbers and of
 * which table.
 */
#include "services/viescolaire/ImplServiceMrv_RelationRessourceEleveMrv.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "transport/services/SerialisateurNumeroEtGenreArticle.h"

namespace calvane {

TXiRelationRessourceEleve& TServiceRelationRessourceEleveMrv::Liens() const {
  return TableDeBase<TXiRelationRessourceEleve>(Base());
}

void TServiceRelationRessourceEleveMrv::ApresChangement(TypeGenreRessource AGenre) const {
  // Both conditions must hold: a link to another kind of resource, or a change outside a
  // simulation, leaves the caches untouched.
  if (AGenre != PartieDivision || !Base().EstEnSimulation()) return;
  // A base of another type, or one without pupil queries, is passed over without an error.
  if (auto* base = dynamic_cast<TBaseXiMrv*>(&Base()))
    if (TRequetesEleve* eleves = base->RequetesEleve()) eleves->ReinitialiserCaches();
}

void TServiceRelationRessourceEleveMrv::CreerAvecDates(uint32_t ANumeroRessource,
                                                       TypeGenreRessource AGenreRessource,
                                                       uint32_t ANumeroEleve, TDateTime ADateDebut,
                                                       TDateTime ADateFin, uint32_t& ANumeroCree) {
  TypeRelationRessourceEleve lien = Liens().NouvelArticle();
  lien.GenreRessource = AGenreRessource;
  lien.NumeroRessource = ANumeroRessource;
  lien.NumeroEleve = ANumeroEleve;
  lien.DateDebut = ADateDebut;
  lien.DateFin = ADateFin;
  // The row is in the table before the caches are reset, so whatever refills them finds the new
  // link.
  ANumeroCree = Liens().Creer(lien);
  ApresChangement(AGenreRessource);
}

void TServiceRelationRessourceEleveMrv::Modifier(
    uint32_t ANumeroRelationRessourceEleve, TypeRelationRessourceEleve& ARelationRessourceEleve) {
  ModifierArticleService(*this, Liens(), ANumeroRelationRessourceEleve, ARelationRessourceEleve,
                         false);
  ApresChangement(ARelationRessourceEleve.GenreRessource);
}

void TServiceRelationRessourceEleveMrv::Detruire(uint32_t ANumeroRelationRessourceEleve) {
  VerifierArticleSupprimable(*this, Liens(), ANumeroRelationRessourceEleve);
  // The kind can only be read while the row exists, so this line has to stay ahead of Supprimer.
  ApresChangement(Liens().Donnees(ANumeroRelationRessourceEleve).GenreRessource);
  Liens().Supprimer(ANumeroRelationRessourceEleve);
}

TRef<IResultat> TServiceRelationRessourceEleveMrv::DetruireTableau(
    const std::vector<uint32_t>& ATableauRelationsRessourceEleve,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRelationsRessourceEleve, AOption, Liens(),
                                 [&](uint32_t ALien) { Detruire(ALien); });
}

void TServiceRelationRessourceEleveMrv::DeclarerProxies() {
  // Method and parameter names are plain text that must match the interface, and the third name
  // must be a key of the map given to DeclarerNumerosArticles below.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerAvecDates", "ANumeroEleve", "Eleve"},
      {"CreerAvecDates", "ANumeroCree", "Lien"},
      {"Modifier", "ANumeroRelationRessourceEleve", "Lien"},
      {"Detruire", "ANumeroRelationRessourceEleve", "Lien"},
      {"DetruireTableau", "ATableauRelationsRessourceEleve.Elements", "Lien"},
  };
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationRessourceEleveMrv>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, numeros, RuzBase(),
                          {{"Lien", &Liens()}, {"Eleve", TableDeBaseSiPresente<TXiEleve>(Base())}});
  DeclarerArticleService(description, "Modifier", "ARelationRessourceEleve", RuzBase(), &Liens());
  // The resource's number travels in the table of its kind.
  auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
  // The tables by kind come from TBaseXiMrv; on another base ANumeroRessource gets no declaration,
  // while those above stand.
  if (!base) return;
  // Filled in the order of the kinds, both bounds included: the first slot holds the table of
  // Professeur and the last that of Salle.
  std::vector<TRuzXiClientServeur_*> tables;
  for (int64_t genre = Professeur; genre <= Salle; ++genre)
    tables.push_back(TableStockeeService(RuzBase(), base->TableDeGenreRessource(genre)));
  DeclarerSerialisateurNumeroEtGenreArticle(description, "CreerAvecDates", "ANumeroRessource",
                                            tables, "AGenreRessource");
}

}  // namespace calvane
