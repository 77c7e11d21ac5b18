/*
 * Ensures the predefined media in the in-memory table and registers the manager that does so when
 * the stored table is created. Each label and code pair yields two rows, one with Envoi true and
 * one with Envoi false. No conversion is written here, as the stored class relies on its generic
 * base.
 */
#include "storage/tables/viescolaire/RuzTableMrv_Media.h"

#include <exception>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// Label then code of each predefined medium, in the order of the origins
// from OCM_Pre_Telephone.
constexpr TChaineRessource kTextesMedias[][2] = {
    {{"RuzTableMrv_Media_STelephone", 90070, "Téléphone"},
     {"RuzTableMrv_Media_SCodeTelephone", 90071, "Tél"}},
    {{"RuzTableMrv_Media_SCourrier", 90072, "Courrier"},
     {"RuzTableMrv_Media_SCodeCourrier", 90073, "Cou"}},
    {{"RuzTableMrv_Media_SFax", 90074, "Fax"}, {"RuzTableMrv_Media_SCodeFax", 90075, "Fax"}},
    {{"RuzTableMrv_Media_SMail", 90076, "E-mail"}, {"RuzTableMrv_Media_SCodeMail", 90077, "Mail"}},
    {{"RuzTableMrv_Media_SEntretien", 90078, "Entretien"},
     {"RuzTableMrv_Media_SCodeEntretien", 90079, "Entr"}},
    {{"RuzTableMrv_Media_SSMS", 90080, "SMS"}, {"RuzTableMrv_Media_SCodeSMS", 90081, "SMS"}},
};

}  // namespace

void TGestionnaireArticlesInitiauxMedia::CreerArticlesSysteme(bool ACreationInterdite) {
  for (size_t rang = 0; rang < std::size(kTextesMedias); ++rang) {
    // Six texts times two directions give the twelve media; both rows of a pair share origin,
    // label and code.
    for (const bool envoi : {true, false}) {
      TypeMedia media = FTable.NouvelArticle();
      // Rank 0, the telephone, has origin 1.
      media.OrigineCreation = static_cast<TypeOrigineCreationMedia>(rang + 1);
      media.Libelle = ChaineRessource(kTextesMedias[rang][0]);
      media.Code = ChaineRessource(kTextesMedias[rang][1]);
      media.Envoi = envoi;
      // Neither origin nor code takes part in the search: any row labelled "Fax" with the same
      // direction prevents the creation. When creation is forbidden, the loop changes nothing.
      if (FTable.MediaDeLibelle(media.Libelle, envoi) != 0 || ACreationInterdite) continue;
      try {
        // Creer runs first, so the journal names only rows that were really created.
        FJournal.push_back("Creer " + std::to_string(FTable.Creer(media)));
      } catch (const std::exception&) {
        // The medium is missing until a later load.
      }
    }
  }
}

TRuzXi* InstancierTableStockee(const TXiMedia*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiMedia;
  TRuzXi* table = ARuzBase.AjouterTable<TRuzMedia, X>(APremiereVersion, ANom);
  // Without an in-memory table of this type no manager is registered, but the stored table is
  // still returned.
  if (auto* medias = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxMedia>(*medias));
  return table;
}

void EnregistrerRuzTableMrv_Media() {
  // The texts form a two-dimensional array, so they are declared one label and code pair at a
  // time.
  for (const auto& textes : kTextesMedias) DeclarerChainesRessources(textes);
}

}  // namespace calvane
