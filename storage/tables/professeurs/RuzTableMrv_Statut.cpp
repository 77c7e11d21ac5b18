/*
 * Adds the table of statuses to a base and makes sure that the two predefined statuses exist and
 * carry their origin. InstancierTableStockee adds the table and hands the base a manager, whose
 * InitialiserArticlesObligatoires then finds, adopts or creates each status. The labels are
 * resource texts, so EnregistrerRuzTableMrv_Statut has to declare them.
 */
#include "storage/tables/professeurs/RuzTableMrv_Statut.h"

#include <array>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

namespace {

struct TStatutPredefini {
  TChaineRessource Libelle;
  TypeOrigineCreationStatutProfesseur Origine;
  TypeStatutProfesseur Statut;
};

// The array drives both the creation of the rows and the declaration of the labels; its order is
// the order of the journal.
constexpr std::array<TStatutPredefini, 2> KStatutsPredefinis = {{
    {{"RuzTableMrv_Statut_SDefinitif", 95501, "Définitif"}, OCST_Pre_Definitif, STP_Definitif},
    {{"RuzTableMrv_Statut_SProvisoire", 95502, "Provisoire"}, OCST_Pre_Provisoire, STP_Provisoire},
}};

}  // namespace

void TGestionnaireArticlesInitiauxStatut::InitialiserArticlesObligatoires(bool AInterdireCreation) {
  for (const TStatutPredefini& predefini : KStatutsPredefinis) {
    if (FTable.StatutDOrigine(predefini.Origine) != 0) continue;
    const std::string libelle = ChaineRessource(predefini.Libelle);
    uint32_t numero = 0;
    // Takes the first row whose label is exactly equal. A row "Provisoire" without origin is
    // adopted, so the journal gets one "Modifier" line and no "Creer".
    for (uint32_t candidat : FTable.ListeNumeros())
      if (FTable.Donnees(candidat).Libelle == libelle) {
        numero = candidat;
        break;
      }
    if (numero == 0 && !AInterdireCreation) {
      try {
        TypeStatut statut = FTable.NouvelArticle();
        statut.Libelle = libelle;
        statut.Statut = predefini.Statut;
        numero = FTable.Creer(statut);
        if (numero != 0) FJournal.push_back("Creer " + std::to_string(numero));
      } catch (const std::exception&) {
        // A failed creation skips this status and the loop goes on with the next.
        numero = 0;
      }
    }
    if (numero == 0) continue;
    // The origin is the table's own bookkeeping: set even when nothing may be created.
    TypeStatut statut = FTable.Donnees(numero);
    statut.OrigineCreation = predefini.Origine;
    // The qualified name calls the base class version, whatever TXiStatut itself defines.
    FTable.TCustomXi::Modifier(numero, &statut);
    FJournal.push_back("Modifier " + std::to_string(numero));
  }
}

TRuzXi* InstancierTableStockee(const TXiStatut*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table =
      ARuzBase.AjouterTable<TRuzXiMrvDeLigne<TXiStatut>, TXiStatut>(APremiereVersion, ANom);
  // No manager is declared when the base has no such table in memory.
  if (auto* statuts =
          dynamic_cast<TXiStatut*>(ARuzBase.BaseXi().GetTableFromType(TXiStatut::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiStatut::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxStatut>(*statuts));
  return table;
}

void EnregistrerRuzTableMrv_Statut() {
  std::array<TChaineRessource, KStatutsPredefinis.size()> chaines{};
  for (size_t i = 0; i < KStatutsPredefinis.size(); ++i) chaines[i] = KStatutsPredefinis[i].Libelle;
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
