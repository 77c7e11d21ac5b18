/*
 * Adds the stored site table to a base and, when the base's own table is a TXiSite, declares the
 * handler that finds or makes its principal site. The handler searches by origin and not by name,
 * so a renamed site is still found. The name given on creation is a resource text, declared by the
 * registration function.
 */
#include "storage/tables/salles/RuzTableMrv_Site.h"

#include <array>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

namespace {

constexpr TChaineRessource KNomSitePrincipal{"RuzTableMrv_Site_SPrincipal", 95500, "Principal"};

}  // namespace

void TGestionnaireArticlesInitiauxSite::InitialiserArticlesObligatoires(bool AInterdireCreation) {
  TypeSite cle;
  // Only the origin is filled in, as the lookup goes through the origin index.
  cle.OrigineCreation = OCS_Pre_Principal;
  uint32_t numero = FTable.IndexOrigine()->ChercherNumero(cle);
  if (numero == 0 && !AInterdireCreation) {
    try {
      TypeSite modele = FTable.NouvelArticle();
      modele.Nom = ChaineRessource(KNomSitePrincipal);
      modele.Couleur = KCouleurSitePrincipal;
      modele.OrigineCreation = OCS_Pre_Principal;
      numero = FTable.Creer(modele);
      if (numero != 0) FJournal.push_back("CreerSurModele " + std::to_string(numero));
    } catch (const std::exception&) {
      // The exception stops here, so initialisation goes on without a principal site.
      numero = 0;
    }
  }
  // Called even with 0, so the table is also told when there is no principal site.
  FTable.SetSitePrincipal(numero);
}

TRuzXi* InstancierTableStockee(const TXiSite*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table = ARuzBase.AjouterTable<TRuzXiMrvDeLigne<TXiSite>, TXiSite>(APremiereVersion, ANom);
  if (auto* sites =
          dynamic_cast<TXiSite*>(ARuzBase.BaseXi().GetTableFromType(TXiSite::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiSite::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxSite>(*sites));
  return table;
}

void EnregistrerRuzTableMrv_Site() {
  const std::array<TChaineRessource, 1> chaines{KNomSitePrincipal};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
