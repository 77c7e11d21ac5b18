/*
 * Files school elements into sub-families by creating, replacing, copying and deleting membership
 * rows. Additions, whether single, by update or by copy, pass through Creer, which works out the
 * family from the sub-family and refuses a kind of element that the family does not accept. The
 * array calls hand a per-item lambda to shared helpers, together with the caller's option for
 * errors. DeclarerProxies describes the numbers in these calls, including element numbers whose
 * table depends on a kind passed beside them.
 */
#include "services/familles/ImplServiceMrv_RelationFamille.h"

#include <algorithm>

#include "foundation/basestockee/ResultatBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/familles/TableMrv_SousFamille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "transport/services/SerialisateurNumeroEtGenreArticle.h"

namespace calvane {

TXiRelationFamille& TServiceRelationFamille::Membres() const {
  return TableDeBase<TXiRelationFamille>(Base());
}

// The caller names only the sub-family; the family is looked up and stored beside it. If
// sub-family 3 belongs to family 7, the row gets NumeroSousFamille 3 and NumeroFamille 7, so the
// two numbers agree at creation.
void TServiceRelationFamille::Creer(uint32_t ANumeroSousFamille,
                                    TypeGenreFamille AGenreFamilleElement, uint32_t ANumeroElement,
                                    uint32_t& ANumeroCree) {
  TBaseXi& base = Base();
  TypeRelationFamille membre = Membres().NouvelArticle();
  membre.NumeroSousFamille = ANumeroSousFamille;
  membre.GenreFamilleElement = AGenreFamilleElement;
  membre.NumeroElement = ANumeroElement;
  membre.NumeroFamille = TableDeBase<TXiSousFamille>(base).FamilleDeSousFamille(ANumeroSousFamille);
  auto& familles = TableDeBase<TXiFamille>(base);
  // A family that does not exist gives an empty set of kinds, so the test below refuses the
  // element instead of reading a missing row.
  const TypeGenresFamille genres = familles.ArticleExiste(membre.NumeroFamille)
                                       ? familles.Donnees(membre.NumeroFamille).GenresFamille
                                       : TypeGenresFamille{};
  // The range test comes first, so Contient is not asked about a kind beyond FAM_Cours. The
  // exception leaves before the table is written. The namespace is spelled out because the member
  // function Creer would otherwise hide the function template of the same name.
  if (AGenreFamilleElement > FAM_Cours || !genres.Contient(AGenreFamilleElement))
    throw EResultat(TRef<IResultat>(calvane::Creer<TResultatBaseModificationImpossible>()));
  ANumeroCree = Membres().Creer(membre);
}

void TServiceRelationFamille::ModifierSurModele(uint32_t ANumeroRelationFamille,
                                                TypeRelationFamille& ARelationFamille) {
  ModifierArticleService(*this, Membres(), ANumeroRelationFamille, ARelationFamille, false);
}

void TServiceRelationFamille::Supprimer(uint32_t ANumeroRelationFamille) {
  Membres().VerifierArticleExiste(ANumeroRelationFamille, false);
  Membres().Supprimer(ANumeroRelationFamille);
}

// Each number goes through Supprimer, so an array deletion makes the same existence check as a
// single one.
TRef<IResultat> TServiceRelationFamille::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsFamille, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauRelationsFamille, AOption, Membres(), [&](uint32_t AMembre) { Supprimer(AMembre); },
      false);
}

// For each element, memberships outside the sub-families to leave are deleted, then the new ones
// are created. With an element in sub-families 4, 5 and 9, 5 to be left and 7 as new, the
// memberships in 4 and 9 go, 5 keeps its row and 7 is added.
TRef<IResultat> TServiceRelationFamille::MettreAJourSousFamillesElements(
    TypeGenreFamille AGenreElements, const std::vector<uint32_t>& ANumerosElements,
    const std::vector<uint32_t>& ANouveauxNumerosSousFamilles,
    const std::vector<uint32_t>& ANumerosSousFamillesALaisser, TypeOptionOperationTableau AOption) {
  // The reference form of the cast throws std::bad_cast on a base of another type, whereas
  // DeclarerProxies tests for this case and carries on without it.
  TXiClientServeur_* elements =
      dynamic_cast<TBaseXiMrv&>(Base()).TableDeGenreFamille(AGenreElements);
  // The helper takes a table by reference, so a kind without a table falls back on the membership
  // table rather than dereferencing null.
  if (!elements) elements = &Membres();
  return ModifierTableauService(
      ANumerosElements, AOption, *elements,
      [&](uint32_t AElement) {
        // The kind is part of the search because element numbers belong to the table of their
        // kind: a number alone could mean two different elements.
        for (uint32_t membre : Membres().NumerosDElement(AElement, AGenreElements))
          if (std::find(ANumerosSousFamillesALaisser.begin(), ANumerosSousFamillesALaisser.end(),
                        Membres().Donnees(membre).NumeroSousFamille) ==
              ANumerosSousFamillesALaisser.end())
            Supprimer(membre);
        for (uint32_t sousFamille : ANouveauxNumerosSousFamilles) {
          uint32_t cree = 0;
          Creer(sousFamille, AGenreElements, AElement, cree);
        }
      },
      false);
}

// Goes through the source's memberships and creates one for the destination in each same
// sub-family. The source keeps its own rows, and since both elements share one kind, Creer checks
// that kind against the family again for each copy.
TRef<IResultat> TServiceRelationFamille::CopierArticles(TypeGenreFamille AGenreFamilleElement,
                                                        uint32_t ANumeroElementSrc,
                                                        uint32_t ANumeroElementDest,
                                                        TypeOptionOperationTableau AOption) {
  return CreerTableauService(Membres().NumerosDElement(ANumeroElementSrc, AGenreFamilleElement),
                             AOption, Membres(), [&](uint32_t AMembre) {
                               // Creer needs somewhere to put the new number, which is not passed
                               // back from a copy.
                               uint32_t cree = 0;
                               Creer(Membres().Donnees(AMembre).NumeroSousFamille,
                                     AGenreFamilleElement, ANumeroElementDest, cree);
                             });
}

void TServiceRelationFamille::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationFamille>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  const TXiClientServeur_* membres = &Membres();
  const TXiClientServeur_* sousFamilles = &TableDeBase<TXiSousFamille>(base);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroSousFamille", RuzBase(), sousFamilles);
  for (const char* parametre :
       {"ANouveauxNumerosSousFamilles.Elements", "ANumerosSousFamillesALaisser.Elements"})
    DeclarerNumeroArticleService(description, "MettreAJourSousFamillesElements", parametre,
                                 RuzBase(), sousFamilles);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), membres);
  for (const char* methode : {"ModifierSurModele", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationFamille", RuzBase(),
                                 membres);
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauRelationsFamille.Elements",
                               RuzBase(), membres);
  DeclarerArticleService(description, "ModifierSurModele", "ARelationFamille", RuzBase(), membres);
  // An element's number travels in the table of its kind.
  auto* baseMrv = dynamic_cast<TBaseXiMrv*>(&base);
  // The tables by kind exist only on a TBaseXiMrv; on another base the declarations above stand
  // and the element numbers stay undeclared.
  if (!baseMrv) return;
  std::vector<TRuzXiClientServeur_*> tables;
  // One entry is added per value from FAM_Aucun to FAM_Cours, both included and in order, so an
  // entry's position follows the kind's value. A kind added after FAM_Cours would need this bound
  // and the test in Creer moved together.
  for (int64_t genre = FAM_Aucun; genre <= FAM_Cours; ++genre)
    tables.push_back(TableStockeeService(RuzBase(), baseMrv->TableDeGenreFamille(genre)));
  DeclarerSerialisateurNumeroEtGenreArticle(description, "Creer", "ANumeroElement", tables,
                                            "AGenreFamilleElement");
  DeclarerSerialisateurNumeroEtGenreArticle(description, "MettreAJourSousFamillesElements",
                                            "ANumerosElements.Elements", tables, "AGenreElements");
  for (const char* parametre : {"ANumeroElementSrc", "ANumeroElementDest"})
    DeclarerSerialisateurNumeroEtGenreArticle(description, "CopierArticles", parametre, tables,
                                              "AGenreFamilleElement");
}

}  // namespace calvane
