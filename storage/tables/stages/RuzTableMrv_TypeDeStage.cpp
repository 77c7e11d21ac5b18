/*
 * Makes sure the table of internship kinds knows its three predefined kinds, and attaches the
 * manager that does so when the stored table is created. The manager finds each kind by its label,
 * creates it if allowed, records its number in the table and takes the last one as the default.
 */
#include "storage/tables/stages/RuzTableMrv_TypeDeStage.h"

#include <array>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

namespace {

// The order matters: the last entry becomes the default kind.
constexpr std::array<TChaineRessource, 3> KTypesDeStagePredefinis = {{
    {"RuzTableMrv_TypeDeStage_SDomaineProfessionnel", 90515, "Domaine professionnel"},
    {"RuzTableMrv_TypeDeStage_SOuvrier", 90516, "Ouvrier"},
    {"RuzTableMrv_TypeDeStage_SEnEntreprise", 90517, "En entreprise"},
}};

}  // namespace

void TGestionnaireArticlesInitiauxTypeDeStage::InitialiserArticlesObligatoires(
    bool AInterdireCreation) {
  uint32_t numero = 0;
  for (const TChaineRessource& chaine : KTypesDeStagePredefinis) {
    const std::string libelle = ChaineRessource(chaine);
    numero = FTable.TypeDeLibelle(libelle);
    if (numero == 0 && !AInterdireCreation) {
      // A creation that throws leaves number 0 and the loop goes on, so one failure does not stop
      // the other kinds. A new row numbered 7 adds "Creer 7" to the journal; a kind already
      // present adds nothing.
      try {
        TypeTypeDeStage type = FTable.NouvelArticle();
        type.Libelle = libelle;
        numero = FTable.Creer(type);
        if (numero != 0) FJournal.push_back("Creer " + std::to_string(numero));
      } catch (const std::exception&) {
        numero = 0;
      }
    }
    FTable.AjouterTypeInitial(numero);
  }
  // The last one is the kind "in a company".
  FTable.SetTypeDeStageParDefaut(numero);
}

TRuzXi* InstancierTableStockee(const TXiTypeDeStage*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table = ARuzBase.AjouterTable<TRuzXiMrvDeLigne<TXiTypeDeStage>, TXiTypeDeStage>(
      APremiereVersion, ANom);
  // The manager keeps a reference to the in-memory table, so it is declared only when that table
  // exists with the expected type.
  if (auto* types = dynamic_cast<TXiTypeDeStage*>(
          ARuzBase.BaseXi().GetTableFromType(TXiTypeDeStage::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiTypeDeStage::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxTypeDeStage>(*types));
  return table;
}

void EnregistrerRuzTableMrv_TypeDeStage() {
  DeclarerChainesRessources(KTypesDeStagePredefinis);
}

}  // namespace calvane
