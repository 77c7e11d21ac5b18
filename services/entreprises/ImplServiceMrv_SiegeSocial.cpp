#include "services/entreprises/ImplServiceMrv_SiegeSocial.h"

#include "schooldata/contacts/ServiceCoordonnees.h"
#include "schooldata/contacts/TableMrv_CompagnieAssurance.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "services/entreprises/CoordonneesPersonne.h"
#include "services/entreprises/ServiceMrv_Entreprise.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using F = TypeFormeStandard;
using T = TypeTestArticle;
using TFormesSiegeSocial = TFormesStandardLien<TXiSiegeSocial>;

TXiSiegeSocial& Sieges(TBaseXi& ABase) {
  return TableDeBase<TXiSiegeSocial>(ABase);
}

TOperationLien ChampSiege(std::string_view ANom, std::string_view AChamp,
                          std::vector<TParametreLigneLien> ALignes = {}) {
  return {ANom,    F::ModificationChamp, "ANumeroSiegeSocial", std::move(ALignes), T::Modifiable,
          {AChamp}};
}
TOperationLien PropreSiege(std::string_view ANom, std::vector<TParametreLigneLien> ALignes = {}) {
  return {ANom, F::Propre, "ANumeroSiegeSocial", std::move(ALignes)};
}

}  // namespace

const TDescripteurServiceLien& TServiceSiegeSocial::DescripteurStatique() {
  const TParametreLigneLien coordonnees{
      "ACoordonnee", "", &TableLien<TXiCoordonnees>, true, false, {}, true};
  static const TDescripteurServiceLien descripteur{
      "TServiceSiegeSocial",
      &IServiceSiegeSocial::Table,
      &TableLien<TXiSiegeSocial>,
      {{"CreerSurModele", F::CreationSurModele, "ASiegeSocial"},
       {"ModifierSurModele",
        F::ModificationArticle,
        "ANumeroSiegeSocial",
        {{"ASiegeSocial", "", &TableLien<TXiSiegeSocial>, true, false, {}, true}}},
       {"Creer", F::Creation, "", {}, T::Aucun, {"Nom"}},
       ChampSiege("ModifierNom", "Nom"),
       ChampSiege("ModifierNoSIRET", "NoSIRET"),
       ChampSiege("ModifierNoURSSAF", "NoURSSAF"),
       ChampSiege("ModifierNumeroCompagnieAssurance", "NumeroCompagnieAssurance",
                  {{"ANumeroAssurance", "", &TableLien<TXiCompagnieAssurance>, true, false}}),
       ChampSiege("ModifierPoliceAssurance", "PoliceAssurance"),
       PropreSiege("ModifierAdresse1"),
       PropreSiege("ModifierAdresse2"),
       PropreSiege("ModifierAdresse3"),
       PropreSiege("ModifierAdresse4"),
       PropreSiege("ModifierCodePostal"),
       PropreSiege("ModifierVille", {{"ANumeroVille", "", &TableLien<TXiVille>, true, false}}),
       PropreSiege("ModifierPays", {{"ANumeroPays", "", &TableLien<TXiPays>, true, false}}),
       PropreSiege("ModifierTelFixe"),
       PropreSiege("ModifierTelMobile"),
       PropreSiege("ModifierFax"),
       PropreSiege("ModifierEMail"),
       PropreSiege("ModifierCoordonnees", {coordonnees}),
       PropreSiege("Supprimer"),
       // Its own: nothing is returned.
       {"SupprimerTableau", F::Propre, "ATableauSiegeSocial"}}};
  return descripteur;
}

void TServiceSiegeSocial::CreerSurModele(TypeSiegeSocial& ASiegeSocial, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesSiegeSocial(*this, Descripteur()).CreerSurModele(ASiegeSocial);
}

void TServiceSiegeSocial::ModifierSurModele(uint32_t ANumeroSiegeSocial,
                                            const TypeSiegeSocial& ASiegeSocial) {
  TypeSiegeSocial copie = ASiegeSocial;
  TFormesSiegeSocial(*this, Descripteur()).Modifier("ModifierSurModele", ANumeroSiegeSocial, copie);
}

void TServiceSiegeSocial::Creer(const std::string& ANom, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesSiegeSocial(*this, Descripteur()).Creer("Creer", ANom);
}

void TServiceSiegeSocial::ModifierNom(uint32_t ANumeroSiegeSocial, const std::string& ANom) {
  TFormesSiegeSocial(*this, Descripteur()).ModifierChamp("ModifierNom", ANumeroSiegeSocial, ANom);
}

void TServiceSiegeSocial::ModifierNoSIRET(uint32_t ANumeroSiegeSocial,
                                          const std::string& ANoSIRET) {
  TFormesSiegeSocial(*this, Descripteur())
      .ModifierChamp("ModifierNoSIRET", ANumeroSiegeSocial, ANoSIRET);
}

void TServiceSiegeSocial::ModifierNoURSSAF(uint32_t ANumeroSiegeSocial,
                                           const std::string& ANoURSSAF) {
  TFormesSiegeSocial(*this, Descripteur())
      .ModifierChamp("ModifierNoURSSAF", ANumeroSiegeSocial, ANoURSSAF);
}

void TServiceSiegeSocial::ModifierNumeroCompagnieAssurance(uint32_t ANumeroSiegeSocial,
                                                           uint32_t ANumeroAssurance) {
  TFormesSiegeSocial(*this, Descripteur())
      .ModifierChamp("ModifierNumeroCompagnieAssurance", ANumeroSiegeSocial, ANumeroAssurance);
}

void TServiceSiegeSocial::ModifierPoliceAssurance(uint32_t ANumeroSiegeSocial,
                                                  const std::string& ANumeroAssurance) {
  TFormesSiegeSocial(*this, Descripteur())
      .ModifierChamp("ModifierPoliceAssurance", ANumeroSiegeSocial, ANumeroAssurance);
}

// A head office without contact details is refused by the contacts' service itself.
void TServiceSiegeSocial::ModifierCoordonnee(
    uint32_t ASiegeSocial, const std::function<void(IServiceCoordonnees&, uint32_t)>& AChangement) {
  VerifierArticleModifiable(*this, Sieges(Base()), ASiegeSocial);
  AChangement(*ServiceDe<IServiceCoordonnees>(*this),
              Sieges(Base()).Donnees(ASiegeSocial).NumeroCoordonnees);
}

#define CALVANE_SIEGE_COORDONNEE(Operation, TypeValeur, Parametre, Appel)                          \
  void TServiceSiegeSocial::Operation(uint32_t ANumeroSiegeSocial, TypeValeur Parametre) {         \
    ModifierCoordonnee(ANumeroSiegeSocial, [&](IServiceCoordonnees& AContacts, uint32_t ANumero) { \
      AContacts.Appel;                                                                             \
    });                                                                                            \
  }
CALVANE_SIEGE_COORDONNEE(ModifierAdresse1, const std::string&, AAdresse1,
                         ModifierAdresse1(ANumero, AAdresse1))
CALVANE_SIEGE_COORDONNEE(ModifierAdresse2, const std::string&, AAdresse2,
                         ModifierAdresse2(ANumero, AAdresse2))
CALVANE_SIEGE_COORDONNEE(ModifierAdresse3, const std::string&, AAdresse3,
                         ModifierAdresse3(ANumero, AAdresse3))
CALVANE_SIEGE_COORDONNEE(ModifierAdresse4, const std::string&, AAdresse4,
                         ModifierAdresse4(ANumero, AAdresse4))
CALVANE_SIEGE_COORDONNEE(ModifierCodePostal, const std::string&, ACodePostal,
                         ModifierCodePostal(ANumero, ACodePostal))
CALVANE_SIEGE_COORDONNEE(ModifierVille, uint32_t, ANumeroVille,
                         ModifierNumeroVille(ANumero, ANumeroVille))
CALVANE_SIEGE_COORDONNEE(ModifierPays, uint32_t, ANumeroPays,
                         ModifierNumeroPays(ANumero, ANumeroPays))
CALVANE_SIEGE_COORDONNEE(ModifierTelFixe, const std::string&, ATelFixe,
                         ModifierTelephoneFixe(ANumero, ATelFixe))
CALVANE_SIEGE_COORDONNEE(ModifierTelMobile, const TypeTelephonePortable&, ATelMobile,
                         ModifierTelephonePortable(ANumero, ATelMobile))
// The fax is kept as the other telephone.
CALVANE_SIEGE_COORDONNEE(ModifierFax, const std::string&, AFax,
                         ModifierAutreTelephone(ANumero, AFax))
CALVANE_SIEGE_COORDONNEE(ModifierEMail, const std::string&, AEMail,
                         ModifierEmail(ANumero, AEMail, false))
#undef CALVANE_SIEGE_COORDONNEE

void TServiceSiegeSocial::ModifierCoordonnees(uint32_t ANumeroSiegeSocial,
                                              const TypeCoordonnees& ACoordonnee) {
  VerifierArticleModifiable(*this, Sieges(Base()), ANumeroSiegeSocial);
  EnTransaction([&]() -> TRef<IResultat> {
    TypeCoordonnees copie = ACoordonnee;
    ModifierOuCreerCoordonneesDe(*this, Sieges(Base()), ANumeroSiegeSocial, copie);
    return {};
  });
}

// The companies that name the head office lose it through their own service first.
void TServiceSiegeSocial::Supprimer(uint32_t ANumeroSiegeSocial) {
  TBaseXi& base = Base();
  TXiSiegeSocial& sieges = Sieges(base);
  SupprimerArticleService(*this, sieges, ANumeroSiegeSocial, [&] {
    auto* entreprises = TableDeBaseSiPresente<TXiEntreprise>(base);
    if (!entreprises) return;
    const std::vector<uint32_t> siennes = entreprises->EntreprisesDeSiegeSocial(ANumeroSiegeSocial);
    if (siennes.empty()) return;
    const TRef<IServiceEntreprise> service = ServiceDe<IServiceEntreprise>(*this);
    for (const uint32_t entreprise : siennes) service->ModifierSiegeSocial(entreprise, 0);
  });
}

// Nothing is returned: with the options that go on, failures are dropped.
void TServiceSiegeSocial::SupprimerTableau(const std::vector<uint32_t>& ATableauSiegeSocial,
                                           TypeOptionOperationTableau AOption) {
  SupprimerTableauService(ATableauSiegeSocial, AOption, Sieges(Base()),
                          [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
