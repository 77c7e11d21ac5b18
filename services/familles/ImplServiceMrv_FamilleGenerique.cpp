/*
 * Creates, relabels and deletes generic families, and declares which parameters of these calls
 * carry row numbers or whole rows. Reads and writes go through the table of the service's base,
 * fetched again on each call, so the class holds no state of its own here. Deletion also reaches
 * the appraisal texts, through their own service and inside one transaction.
 */
#include "services/familles/ImplServiceMrv_FamilleGenerique.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/notation/TableMrv_AppreciationGenerique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/notation/ServiceMrv_Appreciation.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiFamilleGenerique& TServiceFamilleGenerique::Familles() const {
  return TableDeBase<TXiFamilleGenerique>(Base());
}

// The caller fills the whole row, so unlike Creer this makes no check of the teacher's number here
// before passing the row on.
void TServiceFamilleGenerique::CreerSurModele(TypeFamilleGenerique& AFamilleGenerique,
                                              uint32_t& ANumeroCree) {
  ANumeroCree = Familles().Creer(AFamilleGenerique);
}

void TServiceFamilleGenerique::Creer(TypeGenreFamilleGenerique AGenre, const std::string& ALibelle,
                                     uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) {
  // Done before the row is built, so a refused teacher number leaves nothing created.
  TableDeBase<TXiProfesseur>(Base()).VerifierArticleExiste(ANumeroProfesseur, true);
  TypeFamilleGenerique famille = Familles().NouvelArticle();
  famille.Genre = AGenre;
  famille.Libelle = ALibelle;
  famille.NumeroProfesseur = ANumeroProfesseur;
  ANumeroCree = Familles().Creer(famille);
}

// Only the label is touched: the lambda edits the row that ModifierChampService hands it, and the
// kind and teacher stay as they were.
void TServiceFamilleGenerique::ModifierLibelle(uint32_t ANumeroFamilleGenerique,
                                               const std::string& ALibelle) {
  ModifierChampService(*this, Familles(), ANumeroFamilleGenerique,
                       [&](TypeFamilleGenerique& AFamille) { AFamille.Libelle = ALibelle; });
}

void TServiceFamilleGenerique::Supprimer(uint32_t ANumeroFamilleGenerique) {
  Familles().VerifierArticleExiste(ANumeroFamilleGenerique, false);
  // Texts and family go in one transaction, texts first, so that no text is left pointing to a
  // family already gone. A family without texts skips the call to the text service.
  EnTransaction([&]() -> TRef<IResultat> {
    if (const auto textes = TableDeBase<TXiAppreciationGenerique>(Base()).AppreciationsDeFamille(
            ANumeroFamilleGenerique);
        !textes.empty())
      ServiceDe<IServiceAppreciationGenerique>(*this)->SupprimerTableau(textes,
                                                                        OOT_AnnulerSiErreur);
    Familles().Supprimer(ANumeroFamilleGenerique);
    return {};
  });
}

// The method and parameter names are plain strings that must match the interface's method list;
// the compiler does not check them, so a renaming there has to be repeated here.
void TServiceFamilleGenerique::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceFamilleGenerique>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* familles = &Familles();
  DeclarerArticleService(description, "CreerSurModele", "AFamilleGenerique", RuzBase(), familles);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), familles);
  for (const char* methode : {"ModifierLibelle", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroFamilleGenerique", RuzBase(),
                                 familles);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroProfesseur", RuzBase(),
                               &TableDeBase<TXiProfesseur>(Base()));
}

}  // namespace calvane
