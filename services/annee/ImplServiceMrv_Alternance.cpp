/*
 * Creates, edits and deletes week alternations while keeping the rows that refer to them
 * consistent. Two templates do the searching: LignesDe lists the rows whose field holds a number,
 * and Remplacer rewrites that field. EstReferencee and Supprimer cover the same four tables,
 * courses, course-resource links, precisions and period links, so a new table that refers to
 * alternations has to be added to both. The bulk deletions go through Supprimer, one alternation
 * at a time.
 */
#include "services/annee/ImplServiceMrv_Alternance.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_SaisiePrecision.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

// Every live row of the table whose field AChamp holds ANumero.
template <class X, class C>
std::vector<uint32_t> LignesDe(TBaseXi& ABase, C AChamp, uint32_t ANumero) {
  std::vector<uint32_t> lignes;
  auto* table = TableDeBaseSiPresente<X>(ABase);
  // An absent table gives an empty list, which EstReferencee reads as no use of the alternation.
  if (!table) return lignes;
  // Existence is tested before Donnees, so a number without a live row is skipped rather than
  // read.
  for (const uint32_t numero : table->ListeNumeros())
    if (table->ArticleExiste(numero) && table->Donnees(numero).*AChamp == ANumero)
      lignes.push_back(numero);
  return lignes;
}

// Points every row from AAncien to ANouveau. With 12 replaced by 3, a row holding 12 ends with 3
// and a row holding 7 is left alone.
template <class X, class C>
void Remplacer(TBaseXi& ABase, C AChamp, uint32_t AAncien, uint32_t ANouveau) {
  auto& table = TableDeBase<X>(ABase);
  // LignesDe has finished its walk and returned its own list before the first Modifier, so the
  // writes cannot disturb the search.
  for (const uint32_t numero : LignesDe<X>(ABase, AChamp, AAncien)) {
    // Works on a copy and hands it to Modifier, so the change goes through the table rather than
    // into the stored row directly.
    auto ligne = table.Donnees(numero);
    ligne.*AChamp = ANouveau;
    table.Modifier(numero, ligne);
  }
}

}  // namespace

TXiAlternance& TServiceAlternance::Alternances() const {
  return TableDeBase<TXiAlternance>(Base());
}

// The tests are joined by ||, so the search stops at the first table that has a match. Each one
// reads a whole table, which makes this costly inside a loop.
bool TServiceAlternance::EstReferencee(uint32_t ANumero) const {
  using TRelationPeriode = TypeRelationAlternancePeriodeCalendrierCalendrier;
  return !LignesDe<TXiCours>(Base(), &TypeCours::NumeroAlternance, ANumero).empty() ||
         !LignesDe<TXiRelationCoursRessource>(Base(), &TypeRelationCoursRessource::NumeroAlternance,
                                              ANumero)
              .empty() ||
         !LignesDe<TXiSaisiePrecision>(Base(), &TypeSaisiePrecision::NumeroAlternancePrecisee,
                                       ANumero)
              .empty() ||
         !LignesDe<TXiRelationAlternancePeriodeCalendrierCalendrier>(
              Base(), &TRelationPeriode::NumeroAlternance, ANumero)
              .empty();
}

void TServiceAlternance::CreerSurModele(TypeAlternance& AAlternance, uint32_t& ANumeroCree) {
  // The record is stored as the caller filled it; nothing is completed or checked here.
  ANumeroCree = Alternances().Creer(AAlternance);
}

void TServiceAlternance::Creer(TypeOrigineCreationAlternance AOrigineCreation,
                               const std::string& ACode, uint32_t ANumerateur,
                               TypeChoixFrequencePlace AChoixFrequence,
                               const TypeDomaine& ADomaineAlternance, uint32_t& ANumeroCree) {
  // Starts from NouvelArticle, so the fields that are not parameters keep the values the table
  // gives a new row.
  TypeAlternance alternance = Alternances().NouvelArticle();
  alternance.OrigineCreation = AOrigineCreation;
  alternance.Code = ACode;
  alternance.Numerateur = ANumerateur;
  alternance.ChoixFrequence = AChoixFrequence;
  alternance.DomaineAlternance = ADomaineAlternance;
  ANumeroCree = Alternances().Creer(alternance);
}

void TServiceAlternance::ModifierCode(uint32_t ANumeroAlternance, const std::string& ACode) {
  // The lambda sets just the one field; finding the row and writing it back are left to the shared
  // helper, as in the three methods that follow.
  ModifierChampService(
      *this, Alternances(), ANumeroAlternance,
      [&](TypeAlternance& AAlternance) { AAlternance.Code = ACode; }, true);
}

void TServiceAlternance::ModifierNumerateur(uint32_t ANumeroAlternance, uint32_t ANumerateur) {
  ModifierChampService(*this, Alternances(), ANumeroAlternance,
                       [&](TypeAlternance& AAlternance) { AAlternance.Numerateur = ANumerateur; });
}

void TServiceAlternance::ModifierChoixFrequence(uint32_t ANumeroAlternance,
                                                TypeChoixFrequencePlace AChoixFrequence) {
  ModifierChampService(*this, Alternances(), ANumeroAlternance, [&](TypeAlternance& AAlternance) {
    AAlternance.ChoixFrequence = AChoixFrequence;
  });
}

void TServiceAlternance::ModifierDomaineAlternance(uint32_t ANumeroAlternance,
                                                   const TypeDomaine& ADomaineAlternance) {
  ModifierChampService(*this, Alternances(), ANumeroAlternance, [&](TypeAlternance& AAlternance) {
    AAlternance.DomaineAlternance = ADomaineAlternance;
  });
}

// One transaction spans the whole sweep, so the deletions belong to a single unit of work.
void TServiceAlternance::SupprimerpourCalendrierhebdoInutilisees() {
  EnTransaction([&]() -> TRef<IResultat> {
    // The cheap tests come first: Donnees is read for a live row, and the table searches of
    // EstReferencee run just for alternations of origin OCA_Expl_Hebdo.
    for (const uint32_t numero : Alternances().ListeNumeros())
      if (Alternances().ArticleExiste(numero) &&
          Alternances().Donnees(numero).OrigineCreation == OCA_Expl_Hebdo && !EstReferencee(numero))
        Supprimer(numero);
    return {};
  });
}

void TServiceAlternance::Supprimer(uint32_t ANumeroAlternance) {
  // The lambda holds the clean-up of the references and is handed to the shared helper together
  // with the row to delete.
  SupprimerArticleService(*this, Alternances(), ANumeroAlternance, [&] {
    using TRelationPeriode = TypeRelationAlternancePeriodeCalendrierCalendrier;
    // Courses, course-resource links and precisions stay, so they need a valid alternation to
    // point to: the predefined empty one.
    const uint32_t vide = Alternances().AlternancePredefinie(OCA_Vide);
    Remplacer<TXiCours>(Base(), &TypeCours::NumeroAlternance, ANumeroAlternance, vide);
    Remplacer<TXiRelationCoursRessource>(Base(), &TypeRelationCoursRessource::NumeroAlternance,
                                         ANumeroAlternance, vide);
    Remplacer<TXiSaisiePrecision>(Base(), &TypeSaisiePrecision::NumeroAlternancePrecisee,
                                  ANumeroAlternance, vide);
    // Period links are deleted instead of redirected; otherwise the empty alternation would
    // collect the links of each alternation deleted.
    auto& liens = TableDeBase<TXiRelationAlternancePeriodeCalendrierCalendrier>(Base());
    for (const uint32_t lien : LignesDe<TXiRelationAlternancePeriodeCalendrierCalendrier>(
             Base(), &TRelationPeriode::NumeroAlternance, ANumeroAlternance))
      liens.Supprimer(lien);
  });
}

// Each number goes through Supprimer, so a bulk deletion cleans up references just as a single one
// does; AOption is passed on to the helper.
TRef<IResultat> TServiceAlternance::SupprimerTableau(
    const std::vector<uint32_t>& ATableauAlternances, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauAlternances, AOption, Alternances(),
                                 [&](uint32_t ANumero) { Supprimer(ANumero); });
}

// Methods and parameters are named here as text, so a renaming in the interface's method list has
// to be repeated here; the compiler does not link the two.
void TServiceAlternance::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceAlternance>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), &Alternances());
  for (const char* methode : {"ModifierCode", "ModifierNumerateur", "ModifierChoixFrequence",
                              "ModifierDomaineAlternance", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroAlternance", RuzBase(),
                                 &Alternances());
  // The ".Elements" suffix declares the numbers inside the array parameter, not the parameter
  // itself.
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauAlternances.Elements",
                               RuzBase(), &Alternances());
  DeclarerArticleService(description, "CreerSurModele", "AAlternance", RuzBase(), &Alternances());
}

}  // namespace calvane
