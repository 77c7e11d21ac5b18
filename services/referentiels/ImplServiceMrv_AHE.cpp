#include "services/referentiels/ImplServiceMrv_AHE.h"

#include "schooldata/professeurs/TableMrv_RelationProfAHE.h"
#include "services/referentiels/ReportVille.h"
#include "services/referentiels/SuppressionReferentiel.h"
#include "services/relations/FormesStandardLien.h"
#include "services/relations/ServiceMrv_RelationProfAHE.h"

namespace calvane {

namespace {

using TFormesAHE = TFormesStandardLien<TXiAHE>;
using F = TypeFormeStandard;

const TEtapeSuppression<TServiceAHE> kEtapesSuppressionAHE[] = {
    {[](TBaseXi& ABase, uint32_t AAHE) {
       return TableDeBase<TXiRelationProfAHE>(ABase).ListerParAHE(AAHE);
     },
     [](const TServiceAHE& AService, const std::vector<uint32_t>& ALignes) {
       VerifierResultat(
           ServiceDe<IServiceRelationProfAHE>(AService)->SupprimerTableau(ALignes,
                                                                           OOT_AnnulerSiErreur));
     }},
};

TOperationLien Champ(std::string_view ANom, std::string_view AChamp) {
  return {ANom, F::ModificationChamp, "ANumeroAHE", {}, TypeTestArticle::Aucun, {AChamp}};
}

TOperationLien TableauDe(std::string_view ANom, std::string_view AUnitaire) {
  return {ANom, F::Tableau, "ATableauAHE", {}, TypeTestArticle::Aucun, {}, AUnitaire,
          TypeVerbeTableau::Modification};
}

}  // namespace

const TDescripteurServiceLien& TServiceAHE::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceAHE",
      &IServiceAHE::Table,
      &TableLien<TXiAHE>,
      {{"CreerSurModele", F::CreationSurModele, "AAHE"},
       Champ("ModifierCode", "Code"),
       Champ("ModifierLibelle", "Libelle"),
       Champ("ModifierLibelleLong", "LibelleLong"),
       Champ("ModifierGenre", "Genre"),
       TableauDe("ModifierGenreTableau", "ModifierGenre"),
       Champ("ModifierDepuisGEP", "DepuisGEP"),
       TableauDe("ModifierDepuisGEPTableau", "ModifierDepuisGEP"),
       {"Supprimer", F::Propre, "ANumeroAHE", {}, TypeTestArticle::Existence}}};
  return descripteur;
}

void TServiceAHE::CreerSurModele(TypeAHE& AAHE, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesAHE(*this, Descripteur()).CreerSurModele(AAHE);
}

void TServiceAHE::ModifierCode(uint32_t ANumeroAHE, const std::string& ACode) {
  TFormesAHE(*this, Descripteur()).ModifierChamp("ModifierCode", ANumeroAHE, ACode);
}

void TServiceAHE::ModifierLibelle(uint32_t ANumeroAHE, const std::string& ALibelle) {
  TFormesAHE(*this, Descripteur()).ModifierChamp("ModifierLibelle", ANumeroAHE, ALibelle);
}

void TServiceAHE::ModifierLibelleLong(uint32_t ANumeroAHE, const std::string& ALibelleLong) {
  TFormesAHE(*this, Descripteur()).ModifierChamp("ModifierLibelleLong", ANumeroAHE, ALibelleLong);
}

void TServiceAHE::ModifierGenre(uint32_t ANumeroAHE, TypeGenreAHE AGenre) {
  TFormesAHE(*this, Descripteur()).ModifierChamp("ModifierGenre", ANumeroAHE, AGenre);
}

TRef<IResultat> TServiceAHE::ModifierGenreTableau(const std::vector<uint32_t>& ATableauAHE,
                                                  TypeGenreAHE AGenre,
                                                  TypeOptionOperationTableau AOption) {
  return TFormesAHE(*this, Descripteur())
      .Tableau("ModifierGenreTableau", ATableauAHE, AOption,
               [this, AGenre](uint32_t ANumero) { ModifierGenre(ANumero, AGenre); });
}

void TServiceAHE::ModifierDepuisGEP(uint32_t ANumeroAHE, bool ADepuisGEP) {
  TFormesAHE(*this, Descripteur()).ModifierChamp("ModifierDepuisGEP", ANumeroAHE, ADepuisGEP);
}

TRef<IResultat> TServiceAHE::ModifierDepuisGEPTableau(const std::vector<uint32_t>& ATableauAHE,
                                                      bool ADepuisGEP,
                                                      TypeOptionOperationTableau AOption) {
  return TFormesAHE(*this, Descripteur())
      .Tableau("ModifierDepuisGEPTableau", ATableauAHE, AOption,
               [this, ADepuisGEP](uint32_t ANumero) { ModifierDepuisGEP(ANumero, ADepuisGEP); });
}

void TServiceAHE::Supprimer(uint32_t ANumeroAHE) {
  SupprimerReferentiel<TServiceAHE>(*this, TFormesAHE(*this, Descripteur()).Table(), ANumeroAHE,
                                    false, kEtapesSuppressionAHE);
}

}  // namespace calvane
