/*
 * Converts sectors of activity field by field and fills an empty table with five default sectors.
 * The manager declared at instantiation creates the rows in the in-memory table, using the label
 * both as content and as the test for duplicates.
 */
#include "storage/tables/orientation/RuzTableMrv_SecteurDActivite.h"

#include <array>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// The sectors are created in this order. The labels go through ChaineRessource, so it is the
// resolved text that is compared and stored.
constexpr std::array<TChaineRessource, 5> KSecteursParDefaut = {{
    {"RuzTableMrv_SecteurDActivite_SAgricole", 90510, "Ens. agricole"},
    {"RuzTableMrv_SecteurDActivite_SGeneral", 90511, "Ens. général"},
    {"RuzTableMrv_SecteurDActivite_SHotelier", 90512, "Ens. techn. hôtelier"},
    {"RuzTableMrv_SecteurDActivite_SIndustriel", 90513, "Ens. techn. industriel"},
    {"RuzTableMrv_SecteurDActivite_STertiaire", 90514, "Ens. techn. tertiaire"},
}};

}  // namespace

void TRuzSecteurDActivite::RuzVersArticle(const TypeRuzSecteurDActivite& ARuz,
                                          TypeSecteurDActivite& AArticle, uint8_t, TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  AArticle.OrigineCreation = ARuz.OrigineCreation;
  AArticle.Libelle = ARuz.Libelle;
  // Bases written before the order was kept hold 0: the row's own order stays.
  if (ARuz.Ordre != 0) AArticle.Ordre = ARuz.Ordre;
}

void TRuzSecteurDActivite::ArticleVersRuz(const TypeSecteurDActivite& AArticle,
                                          TypeRuzSecteurDActivite& ARuz, uint8_t, uint32_t,
                                          TRef<IErreur>&) {
  ARuz.Ident = AArticle.Ident;
  ARuz.OrigineCreation = AArticle.OrigineCreation;
  ARuz.Libelle = AArticle.Libelle;
  // Written as it stands: an order of 0 is stored as 0, which reading then takes as no order kept.
  ARuz.Ordre = AArticle.Ordre;
}

// Returns the number of the first row whose label is exactly equal, case and accents included, or
// 0 when there is none.
uint32_t TGestionnaireArticlesInitiauxSecteurDActivite::SecteurDeLibelle(
    const std::string& ALibelle) const {
  for (uint32_t numero : FTable.ListeNumeros())
    if (FTable.Donnees(numero).Libelle == ALibelle) return numero;
  return 0;
}

void TGestionnaireArticlesInitiauxSecteurDActivite::InitialiserArticlesParDefaut(
    uint32_t ANombreArticlesAvant) {
  // The count is the one passed by the caller: with 3 rows before, nothing is added, even if none
  // of the defaults is among them.
  if (ANombreArticlesAvant != 0) return;
  for (const TChaineRessource& chaine : KSecteursParDefaut) {
    const std::string libelle = ChaineRessource(chaine);
    // Keeps a repeated call with a count of 0 from creating the same label twice.
    if (SecteurDeLibelle(libelle) != 0) continue;
    // The try sits inside the loop, so a sector that fails does not stop the following ones.
    try {
      TypeSecteurDActivite secteur = FTable.NouvelArticle();
      secteur.Libelle = libelle;
      // A result of 0 leaves no line in the journal.
      if (const uint32_t numero = FTable.Creer(secteur); numero != 0)
        FJournal.push_back("Creer " + std::to_string(numero));
    } catch (const std::exception&) {
      // The table keeps the sectors it has.
    }
  }
}

TRuzXi* InstancierTableStockee(const TXiSecteurDActivite*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table =
      ARuzBase.AjouterTable<TRuzSecteurDActivite, TXiSecteurDActivite>(APremiereVersion, ANom);
  // Without a sector table in the base, the stored table is still returned, but no defaults are
  // declared.
  if (auto* secteurs = dynamic_cast<TXiSecteurDActivite*>(
          ARuzBase.BaseXi().GetTableFromType(TXiSecteurDActivite::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiSecteurDActivite::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxSecteurDActivite>(*secteurs));
  return table;
}

void EnregistrerRuzTableMrv_SecteurDActivite() {
  DeclarerChainesRessources(KSecteursParDefaut);
}

}  // namespace calvane
