/*
 * Gives a base its predefined rhythms: for each line of a fixed list, the manager looks for the
 * row by its origin, creates it if it is missing and creation is allowed, then tells the table its
 * number. InstancierTableStockee adds the stored table and registers that manager with the base in
 * memory.
 */
#include "storage/tables/calendrier/RuzTableMrv_Alternance.h"

#include <exception>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

namespace {

// CodeRang indexes this array, so changing the order here would give the rhythms each other's
// codes.
constexpr TChaineRessource kCodesAlternancesPredefinies[] = {
    {"RuzTableMrv_Alternance_SCodeH", 90010, "H"},
    {"RuzTableMrv_Alternance_SCodeQ", 90011, "Q"},
    {"RuzTableMrv_Alternance_SCodeQ1", 90012, "Q1"},
    {"RuzTableMrv_Alternance_SCodeQ2", 90013, "Q2"},
};

struct TAlternancePredefinie {
  TypeOrigineCreationAlternance Origine;
  int CodeRang;   // into the codes above; -1: no code
  bool Annuelle;  // numerator N, else (N + 1) div 2
  TypeChoixFrequencePlace Frequences;
};

constexpr TAlternancePredefinie kAlternancesPredefinies[] = {
    {OCA_Vide, -1, false, {H}},    {OCA_Pre_H, 0, true, {H}},     {OCA_Pre_Q, 1, false, {QZ1, QZ2}},
    {OCA_Pre_Q1, 2, false, {QZ1}}, {OCA_Pre_Q2, 3, false, {QZ2}},
};

}  // namespace

// Can be run again: a row found by its origin is kept as it is, and only its number is declared.
void TGestionnaireArticlesInitiauxAlternance::CreerArticlesSysteme(bool ACreationInterdite) {
  const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(FBase);
  const uint32_t semaines = annee ? annee->GetNombreSemaines() : 0;
  for (const TAlternancePredefinie& predefinie : kAlternancesPredefinies) {
    uint32_t numero = FTable.AlternanceDOrigine(predefinie.Origine);
    if (numero == 0 && !ACreationInterdite) {
      TypeAlternance alternance = FTable.NouvelArticle();
      alternance.OrigineCreation = predefinie.Origine;
      alternance.Code = predefinie.CodeRang < 0
                            ? std::string()
                            : ChaineRessource(kCodesAlternancesPredefinies[predefinie.CodeRang]);
      // With 35 weeks, H gets 35 and Q, Q1 and Q2 get (35 + 1) / 2 = 18. The empty one keeps the
      // numerator of a new article.
      if (predefinie.Origine != OCA_Vide)
        alternance.Numerateur = predefinie.Annuelle ? semaines : (semaines + 1) / 2;
      alternance.ChoixFrequence = predefinie.Frequences;
      alternance.DomaineAlternance =
          predefinie.Origine == OCA_Vide ? TypeDomaine::Vide() : TypeDomaine::Plein();
      // A creation that throws does not stop the loop: the origin gets number 0, no journal line
      // is added, and the next rhythm is tried.
      try {
        numero = FTable.Creer(alternance);
        FJournal.push_back("Creer " + std::to_string(numero));
      } catch (const std::exception&) {
        numero = 0;
      }
    }
    // Reached for each origin, so that 0 is declared for a row that is missing and could not be
    // created.
    FTable.DefinirAlternancePredefinie(predefinie.Origine, numero);
  }
}

TRuzXi* InstancierTableStockee(const TXiAlternance*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiAlternance;
  TRuzXi* table = ARuzBase.AjouterTable<TRuzXiMrvDeLigne<TXiAlternance>, X>(APremiereVersion, ANom);
  // The manager holds references to the table and the base, so it is made only when the table is
  // found, and both must outlive it.
  if (auto* alternances = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxAlternance>(*alternances, ARuzBase.BaseXi()));
  return table;
}

void EnregistrerRuzTableMrv_Alternance() {
  DeclarerChainesRessources(kCodesAlternancesPredefinies);
}

}  // namespace calvane
