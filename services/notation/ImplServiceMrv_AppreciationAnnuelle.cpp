/*
 * Writes the yearly appraisals through the base's table: creation from a ready row or from
 * separate fields, change of a whole row or of its text alone, and deletion. No row is kept here;
 * each method finds its table again from Base() and hands the storing to it or to a shared helper.
 * The methods that write return nothing, so a refusal can reach the caller only as an exception.
 * DeclarerProxies describes the interface to the generic proxy.
 */
#include "services/notation/ImplServiceMrv_AppreciationAnnuelle.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

// The row goes to the table exactly as the caller filled it; the checks on pupil, meta-subject,
// level and service numbers are made in Creer, not on this path.
void TServiceAppreciationAnnuelle::CreerSurModele(TypeAppreciationAnnuelle& AAppreciationAnnuelle,
                                                  uint32_t& ANumeroCree) {
  ANumeroCree = TableDeBase<TXiAppreciationAnnuelle>(Base()).Creer(AAppreciationAnnuelle);
}

void TServiceAppreciationAnnuelle::Creer(uint32_t ANumeroEleve, uint32_t ANumeroMetaMatiere,
                                         uint32_t ANumeroNiveau, uint32_t ANumeroService,
                                         const std::string& ALibelle, uint32_t& ANumeroCree) {
  // All four numbers are checked before a row is built, so an exception here leaves the table
  // untouched and ANumeroCree unassigned. The flag differs by number, so keep each one with its
  // own check.
  TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(ANumeroEleve, false);
  TableDeBase<TXiMetaMatiere>(Base()).VerifierArticleExiste(ANumeroMetaMatiere, true);
  TableDeBase<TXiNiveau>(Base()).VerifierArticleExiste(ANumeroNiveau, false);
  TableDeBase<TXiService>(Base()).VerifierArticleExiste(ANumeroService, true);
  auto& table = TableDeBase<TXiAppreciationAnnuelle>(Base());
  // Starting from NouvelArticle leaves the fields not set below at the values the table gives a
  // new row.
  TypeAppreciationAnnuelle appreciation = table.NouvelArticle();
  appreciation.NumeroEleve = ANumeroEleve;
  appreciation.NumeroMetaMatiere = ANumeroMetaMatiere;
  appreciation.NumeroNiveau = ANumeroNiveau;
  appreciation.NumeroService = ANumeroService;
  appreciation.Libelle = ALibelle;
  ANumeroCree = table.Creer(appreciation);
}

void TServiceAppreciationAnnuelle::Modifier(uint32_t ANumeroAppreciationAnnuelle,
                                            TypeAppreciationAnnuelle& AAppreciationAnnuelle) {
  // The helper receives a copy, so the caller's own object is not the one it works on.
  TypeAppreciationAnnuelle appreciation = AAppreciationAnnuelle;
  ModifierArticleService(*this, TableDeBase<TXiAppreciationAnnuelle>(Base()),
                         ANumeroAppreciationAnnuelle, appreciation, false);
}

void TServiceAppreciationAnnuelle::ModifierLibelle(uint32_t ANumeroAppreciationAnnuelle,
                                                   const std::string& ALibelle) {
  ModifierChampService(
      *this, TableDeBase<TXiAppreciationAnnuelle>(Base()), ANumeroAppreciationAnnuelle,
      [&](TypeAppreciationAnnuelle& AAppreciation) { AAppreciation.Libelle = ALibelle; });
}

void TServiceAppreciationAnnuelle::Supprimer(uint32_t ANumeroAppreciationAnnuelle) {
  auto& table = TableDeBase<TXiAppreciationAnnuelle>(Base());
  // The check comes first, so a number it refuses never reaches the deletion.
  table.VerifierArticleExiste(ANumeroAppreciationAnnuelle, false);
  table.Supprimer(ANumeroAppreciationAnnuelle);
}

void TServiceAppreciationAnnuelle::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceAppreciationAnnuelle>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* table = &TableDeBase<TXiAppreciationAnnuelle>(Base());
  // The names on the left are plain strings; a renamed article must be changed here by hand.
  DeclarerNumerosArticles(description, NumerosArticlesServiceAppreciationAnnuelle(), RuzBase(),
                          {{"AppreciationAnnuelle", table},
                           {"Eleve", TableDeBaseSiPresente<TXiEleve>(Base())},
                           {"MetaMatiere", TableDeBaseSiPresente<TXiMetaMatiere>(Base())},
                           {"Niveau", TableDeBaseSiPresente<TXiNiveau>(Base())},
                           {"Service", TableDeBaseSiPresente<TXiService>(Base())}});
  for (const char* methode : {"CreerSurModele", "Modifier"})
    DeclarerArticleService(description, methode, "AAppreciationAnnuelle", RuzBase(), table);
}

}  // namespace calvane
