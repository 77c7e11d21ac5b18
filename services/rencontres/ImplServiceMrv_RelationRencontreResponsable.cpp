/*
 * Maintains the links between meetings and guardians: a link is created from two numbers, can
 * change guardian but not meeting, and is deleted singly or by array. The methods work on the link
 * table of the current base, reached through LiensResponsables. A static list names the parameters
 * that carry row numbers, and DeclarerProxies pairs its table names with the actual tables.
 */
#include "services/rencontres/ImplServiceMrv_RelationRencontreResponsable.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

// Its parameters that carry row numbers.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationRencontreResponsable() {
  // Built on the first call and kept until the program ends, which makes returning a reference
  // valid. The third string of an entry must be spelled like a key of the map in DeclarerProxies,
  // and the first two like the interface's method and parameter. The suffix .Elements designates
  // the entries of an array parameter.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroRencontre", "Rencontre"},
      {"Creer", "ANumeroResponsable", "Responsable"},
      {"Creer", "ANumeroCree", "RelationRencontreResponsable"},
      {"ModifierResponsable", "ANumeroRelationRencontreResponsable",
       "RelationRencontreResponsable"},
      {"ModifierResponsable", "ANumeroResponsable", "Responsable"},
      {"Supprimer", "ANumeroRelationRencontreResponsable", "RelationRencontreResponsable"},
      {"SupprimerTableau", "ATableauRelationsRencontreResponsable.Elements",
       "RelationRencontreResponsable"},
  };
  return numeros;
}

}  // namespace

namespace {

TXiRelationRencontreResponsable& LiensResponsables(TBaseXi& ABase) {
  return TableDeBase<TXiRelationRencontreResponsable>(ABase);
}

}  // namespace

void TServiceRelationRencontreResponsable::Creer(uint32_t ANumeroRencontre,
                                                 uint32_t ANumeroResponsable,
                                                 uint32_t& ANumeroCree) {
  TXiRelationRencontreResponsable& liens = LiensResponsables(Base());
  // The new row starts from NouvelArticle; the two numbers are the only fields set here.
  TypeRelationRencontreResponsable lien = liens.NouvelArticle();
  lien.NumeroRencontre = ANumeroRencontre;
  lien.NumeroResponsable = ANumeroResponsable;
  ANumeroCree = liens.Creer(lien);
}

void TServiceRelationRencontreResponsable::ModifierResponsable(
    uint32_t ANumeroRelationRencontreResponsable, uint32_t ANumeroResponsable) {
  // The guardian is checked before the link is handed to the update, so a refused guardian leaves
  // the link unchanged.
  TableDeBase<TXiResponsable>(Base()).VerifierArticleExiste(ANumeroResponsable, true);
  ModifierChampService(*this, LiensResponsables(Base()), ANumeroRelationRencontreResponsable,
                       [&](TypeRelationRencontreResponsable& ALien) {
                         // The one field written: the link stays on its meeting.
                         ALien.NumeroResponsable = ANumeroResponsable;
                       });
}

void TServiceRelationRencontreResponsable::Supprimer(uint32_t ANumeroRelationRencontreResponsable) {
  TXiRelationRencontreResponsable& liens = LiensResponsables(Base());
  // Checked first, so a refused number never reaches the table's deletion.
  liens.VerifierArticleExiste(ANumeroRelationRencontreResponsable, false);
  liens.Supprimer(ANumeroRelationRencontreResponsable);
}

TRef<IResultat> TServiceRelationRencontreResponsable::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsRencontreResponsable,
    TypeOptionOperationTableau AOption) {
  // Goes through the single Supprimer, which keeps the existence check for rows deleted by array.
  return SupprimerTableauService(
      ATableauRelationsRencontreResponsable, AOption, LiensResponsables(Base()),
      [this](uint32_t ALien) { Supprimer(ALien); }, false);
}

void TServiceRelationRencontreResponsable::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationRencontreResponsable>(false, 10);
  // The three keys cover the table names used in the static list; an entry added there with
  // another name needs its key here.
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(),
                          NumerosArticlesServiceRelationRencontreResponsable(), RuzBase(),
                          {{"RelationRencontreResponsable", &LiensResponsables(Base())},
                           {"Rencontre", TableDeBaseSiPresente<TXiRencontre>(Base())},
                           {"Responsable", TableDeBaseSiPresente<TXiResponsable>(Base())}});
}

}  // namespace calvane
