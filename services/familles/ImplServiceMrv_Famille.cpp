#include "services/familles/ImplServiceMrv_Famille.h"

#include "foundation/basestockee/ResultatBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/familles/TableMrv_RelationFamille.h"
#include "schooldata/familles/TableMrv_SousFamille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/administration/OperationTableau.h"
#include "services/familles/ServiceMrv_SousFamille.h"
#include "services/interfaces/familles/ServiceRelationFamille.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

constexpr int32_t kDernierGenreFamille = FAM_Cours;

[[noreturn]] void LeverModificationElementImpossible() {
  throw EResultat(TRef<IResultat>(Creer<TResultatBaseModificationElementImpossible>()));
}

}  // namespace

TXiFamille& TServiceFamille::Familles() const {
  return TableDeBase<TXiFamille>(Base());
}

void TServiceFamille::Creer(const std::string& ANom, TypeGenresFamille AGenresFamille,
                            uint32_t& ANumeroCree) {
  TypeFamille famille = Familles().NouvelArticle();
  famille.Nom = ANom;
  famille.GenresFamille = AGenresFamille;
  ANumeroCree = Familles().Creer(famille);
}

void TServiceFamille::AjouterGenre(uint32_t ANumeroFamille, TypeGenreFamille AGenreFamille) {
  ModifierChampService(*this, Familles(), ANumeroFamille, [&](TypeFamille& AFamille) {
    if (AGenreFamille <= kDernierGenreFamille) AFamille.GenresFamille.Inclure(AGenreFamille);
  });
}

void TServiceFamille::EnleverGenre(uint32_t ANumeroFamille, TypeGenreFamille AGenreFamille) {
  TypeFamille famille;
  Familles().LireArticle(ANumeroFamille, famille);
  famille.GenresFamille.Exclure(AGenreFamille);
  if (!famille.GenresFamille.Vide()) Familles().Modifier(ANumeroFamille, famille);
}

void TServiceFamille::ModifierNom(uint32_t ANumeroFamille, const std::string& ANom) {
  ModifierChampService(*this, Familles(), ANumeroFamille,
                       [&](TypeFamille& AFamille) { AFamille.Nom = ANom; });
}

TRef<IResultat> TServiceFamille::ModifierGenres(uint32_t ANumeroFamille,
                                                TypeGenresFamille AGenresAjoutes,
                                                TypeGenresFamille AGenresSoustraits,
                                                TypeOptionOperationTableau AOption) {
  auto& membres = TableDeBase<TXiRelationFamille>(Base());
  // A kind in use that the option passes over keeps the kinds changed before it: only a raised
  // failure undoes the change.
  return EnUneTransaction(*this, [&]() -> TRef<IResultat> {
    TypeFamille famille;
    Familles().LireArticle(ANumeroFamille, famille);
    const std::vector<uint32_t> numero{ANumeroFamille};
    // Each kind added or taken off counts as one success, so that a caller sees how many of
    // the asked changes were made before a kind in use stopped them.
    const TRef<TResultatOperationTableau> partiel =
        ::calvane::Creer<TResultatBaseSuppressionTableauPartielle>();
    const TRef<IResultat> resultat = OperationSurTableau(
        numero, AOption, Familles(),
        [&](uint32_t) {
          for (int32_t genre = 0; genre <= kDernierGenreFamille; ++genre) {
            const auto g = static_cast<TypeGenreFamille>(genre);
            if (!AGenresAjoutes.Contient(g) || famille.GenresFamille.Contient(g)) continue;
            AjouterGenre(ANumeroFamille, g);
            partiel->AjouterSucces();
          }
          for (int32_t genre = 0; genre <= kDernierGenreFamille; ++genre) {
            const auto g = static_cast<TypeGenreFamille>(genre);
            if (!AGenresSoustraits.Contient(g) || !famille.GenresFamille.Contient(g)) continue;
            if (!membres.NumerosDeFamilleEtGenre(ANumeroFamille, g).empty())
              LeverModificationElementImpossible();
            EnleverGenre(ANumeroFamille, g);
            partiel->AjouterSucces();
          }
        },
        partiel, false);
    if (Familles().Donnees(ANumeroFamille).GenresFamille.Vide())
      LeverModificationElementImpossible();
    return resultat;
  });
}

TRef<IResultat> TServiceFamille::ModifierGenresTableau(
    const std::vector<uint32_t>& ATableauFamilles, TypeGenresFamille AGenresAjoutes,
    TypeGenresFamille AGenresSoustraits, TypeOptionOperationTableau AOption) {
  return EnUneTransaction(*this, [&]() -> TRef<IResultat> {
    return OperationSurTableauAvecResultat(
        ATableauFamilles, AOption, Familles(), [&](uint32_t AFamille) {
          return ModifierGenres(AFamille, AGenresAjoutes, AGenresSoustraits, AOption);
        });
  });
}

void TServiceFamille::Supprimer(uint32_t ANumeroFamille) {
  TBaseXi& base = Base();
  EnTransaction([&]() -> TRef<IResultat> {
    Familles().VerifierArticleExiste(ANumeroFamille, false);
    if (const auto sousFamilles =
            TableDeBase<TXiSousFamille>(base).SousFamillesDeFamille(ANumeroFamille);
        !sousFamilles.empty())
      ServiceDe<IServiceSousFamille>(*this)->SupprimerTableau(sousFamilles, OOT_AnnulerSiErreur);
    if (const auto membres = TableDeBase<TXiRelationFamille>(base).NumerosDeFamille(ANumeroFamille);
        !membres.empty())
      ServiceDe<IServiceRelationFamille>(*this)->SupprimerTableau(membres, OOT_AnnulerSiErreur);
    Familles().Supprimer(ANumeroFamille);
    return {};
  });
}

TRef<IResultat> TServiceFamille::SupprimerTableau(const std::vector<uint32_t>& ATableauFamilles,
                                                  TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauFamilles, AOption, Familles(), [&](uint32_t AFamille) { Supprimer(AFamille); },
      false);
}

void TServiceFamille::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<IServiceFamille>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* familles = &Familles();
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), familles);
  for (const char* methode :
       {"AjouterGenre", "EnleverGenre", "ModifierNom", "ModifierGenres", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroFamille", RuzBase(), familles);
  for (const char* methode : {"ModifierGenresTableau", "SupprimerTableau"})
    DeclarerNumeroArticleService(description, methode, "ATableauFamilles.Elements", RuzBase(),
                                 familles);
}

}  // namespace calvane
