/*
 * Links progressions to teachers, each link saying whether the teacher is an owner. The array
 * forms go through the single ones, so a change to Creer or ModifierPropriete also applies to
 * CreerTableau and ModifierProprieteTableau. Unlike the folder links, these carry no order, so
 * adding one needs no look at the others.
 */
#include "services/cahierdetexte/ImplServiceMrv_RelationProgressionProfesseur.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

// Non-const access from a const method: the table belongs to the base, not to the service.
TXiRelationProgressionProfesseur& TServiceRelationProgressionProfesseur::Liens() const {
  return TableDeBase<TXiRelationProgressionProfesseur>(Base());
}

// The row starts from NouvelArticle, and just the progression, the teacher and the ownership are
// set on it. The number given by the table is returned in ANumeroCree.
void TServiceRelationProgressionProfesseur::Creer(uint32_t ANumeroProgression,
                                                  uint32_t ANumeroProfesseur, bool AProprietaire,
                                                  uint32_t& ANumeroCree) {
  TypeRelationProgressionProfesseur lien = Liens().NouvelArticle();
  lien.NumeroProgression = ANumeroProgression;
  lien.NumeroProfesseur = ANumeroProfesseur;
  lien.Proprietaire = AProprietaire;
  ANumeroCree = Liens().Creer(lien);
}

// One progression and one ownership value serve for the whole array; only the teacher varies.
TRef<IResultat> TServiceRelationProgressionProfesseur::CreerTableau(
    uint32_t ANumeroProgression, const std::vector<uint32_t>& ATableauProfesseurs,
    bool AProprietaire, TypeOptionOperationTableau AOption) {
  return CreerTableauService(ATableauProfesseurs, AOption, Liens(), [&](uint32_t AProfesseur) {
    // Needed because Creer must write the number somewhere. It is dropped here, so the caller gets
    // the overall result but not the numbers of the new links.
    uint32_t cree = 0;
    Creer(ANumeroProgression, AProfesseur, AProprietaire, cree);
  });
}

// Changes the flag of this link alone. Giving ownership to one teacher does not take it from
// another, so a transfer needs two calls, or one for each link concerned.
void TServiceRelationProgressionProfesseur::ModifierPropriete(
    uint32_t ANumeroRelationProgressionProfesseur, bool AProprietaire) {
  ModifierChampService(
      *this, Liens(), ANumeroRelationProgressionProfesseur,
      [&](TypeRelationProgressionProfesseur& ALien) { ALien.Proprietaire = AProprietaire; }, true);
}

// All the links receive the same value; AOption is passed on to the shared array helper, which
// also gets the table the numbers belong to.
TRef<IResultat> TServiceRelationProgressionProfesseur::ModifierProprieteTableau(
    const std::vector<uint32_t>& ATableauRelations, bool AProprietaire,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauRelations, AOption, Liens(), [&](uint32_t ANumero) {
    ModifierPropriete(ANumero, AProprietaire);
  });
}

// The strings must match the interface's method and parameter names exactly, as the compiler
// cannot compare them.
void TServiceRelationProgressionProfesseur::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationProgressionProfesseur>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TRuzBase& image = RuzBase();
  auto* progressions = TableDeBaseSiPresente<TXiProgression>(Base());
  auto* professeurs = TableDeBaseSiPresente<TXiProfesseur>(Base());
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", image, &Liens());
  for (const char* methode : {"Creer", "CreerTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroProgression", image, progressions);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroProfesseur", image, professeurs);
  // The single form names one teacher and the array form many, so the path goes down to the
  // elements here.
  DeclarerNumeroArticleService(description, "CreerTableau", "ATableauProfesseurs.Elements", image,
                               professeurs);
  DeclarerNumeroArticleService(description, "ModifierPropriete",
                               "ANumeroRelationProgressionProfesseur", image, &Liens());
  DeclarerNumeroArticleService(description, "ModifierProprieteTableau",
                               "ATableauRelations.Elements", image, &Liens());
}

}  // namespace calvane
