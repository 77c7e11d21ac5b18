#include "services/contacts/ImplServiceMrv_Authentifiant.h"

#include <initializer_list>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/basestockee/ResultatBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/entreprises/ServiceMaitreDeStage.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/personnels/ServiceMrv_InspecteurPedagogique.h"
#include "services/personnels/ServiceMrv_Personnel.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/responsables/ServiceResponsable.h"

namespace calvane {

namespace {

// The holder of the account among the persons of the queries R, through the fields of the kinds
// given; AAffecter gives him a new initial account of that kind. An account two persons of one
// table hold has no single holder: the table then refuses its deletion, undone whole.
template <class R>
void DetacherTitulaires(TBaseXiMrv& ABase, uint32_t AAuthentifiant,
                        std::initializer_list<TypeGenreAuthentifiant> AGenres,
                        const std::function<void(uint32_t, TypeGenreAuthentifiant)>& AAffecter) {
  auto* requetes = ABase.Requetes<R>();
  if (!requetes) return;
  for (const TypeGenreAuthentifiant genre : AGenres) {
    const uint32_t personne = requetes->PersonneDeAuthentifiant(AAuthentifiant, genre);
    if (personne != 0) AAffecter(personne, genre);
  }
}

// The person service S gives its person a new initial account of the kind.
template <class S>
std::function<void(uint32_t, TypeGenreAuthentifiant)> AffecterPar(const TServiceBase& AService) {
  return [&AService](uint32_t APersonne, TypeGenreAuthentifiant AGenre) {
    ServiceDe<S>(AService)->AffecterAuthentifiantInitialDeGenre(APersonne, AGenre);
  };
}

}  // namespace

TDateTime TServiceAuthentifiant::Maintenant() const {
  return FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
}

void TServiceAuthentifiant::Creer(TypeAuthentifiant& AAuthentifiant, uint32_t& ANumeroCree) {
  ANumeroCree = TableDeBase<TXiAuthentifiant>(Base()).Creer(AAuthentifiant);
}

void TServiceAuthentifiant::Modifier(uint32_t ANumeroAuthentifiant,
                                     const TypeAuthentifiant& AAuthentifiant,
                                     bool AActualiserDate) {
  TypeAuthentifiant compte = AAuthentifiant;
  if (AActualiserDate) compte.DateModifMDP = Maintenant();
  ModifierArticleService(*this, TableDeBase<TXiAuthentifiant>(Base()), ANumeroAuthentifiant, compte,
                         false);
}

void TServiceAuthentifiant::ModifierLogin(uint32_t ANumeroAuthentifiant,
                                          const TypeLoginChiffre& ALogin) {
  ModifierChampService(
      *this, TableDeBase<TXiAuthentifiant>(Base()), ANumeroAuthentifiant,
      [&](TypeAuthentifiant& ACompte) { ACompte.Login = ALogin; }, true);
}

void TServiceAuthentifiant::ModifierMotDePasse(uint32_t ANumeroAuthentifiant,
                                               const TypeMotDePasseChiffre& AMotDePasse) {
  const TDateTime maintenant = Maintenant();
  ModifierChampService(
      *this, TableDeBase<TXiAuthentifiant>(Base()), ANumeroAuthentifiant,
      [&](TypeAuthentifiant& ACompte) {
        ACompte.MotDePasse = AMotDePasse;
        ACompte.MD5MotDePasse = TypeEmpreinteMotDePasse{};
        ACompte.DateModifMDP = maintenant;
      },
      true);
}

void TServiceAuthentifiant::ModifierMasquerMotDePasse(uint32_t ANumeroAuthentifiant,
                                                      bool AMasquerMotDePasse) {
  ModifierChampService(
      *this, TableDeBase<TXiAuthentifiant>(Base()), ANumeroAuthentifiant,
      [&](TypeAuthentifiant& ACompte) { ACompte.MasquerMDP = AMasquerMotDePasse; }, true);
}

void TServiceAuthentifiant::ModifierDateModifMDP(uint32_t ANumeroAuthentifiant, TDateTime ADate) {
  ModifierChampService(
      *this, TableDeBase<TXiAuthentifiant>(Base()), ANumeroAuthentifiant,
      [&](TypeAuthentifiant& ACompte) { ACompte.DateModifMDP = ADate; }, true);
}

void TServiceAuthentifiant::FaireSurChangement(uint32_t ANumeroOldAuthentifiant,
                                               uint32_t ANumeroNewAuthentifiant) {
  if (ANumeroOldAuthentifiant == ANumeroNewAuthentifiant) return;
  auto& comptes = TableDeBase<TXiAuthentifiant>(Base());
  // Two persons never share one login.
  if (comptes.ArticleExiste(ANumeroNewAuthentifiant) &&
      comptes.NombreReferencements(ANumeroNewAuthentifiant) > 0)
    throw EResultat(TRef<IResultat>(calvane::Creer<TResultatBaseModificationImpossible>()));
  if (comptes.ArticleExiste(ANumeroOldAuthentifiant))
    ServiceDe<IServiceAuthentifiant>(*this)->Supprimer(ANumeroOldAuthentifiant);
}

void TServiceAuthentifiant::Supprimer(uint32_t ANumeroAuthentifiant) {
  auto& comptes = TableDeBase<TXiAuthentifiant>(Base());
  auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
  SupprimerArticleService(*this, comptes, ANumeroAuthentifiant, [&] {
    // The persons' account fields are indexed references: an account that no row names has no
    // holder to look for among all the persons.
    if (!base || !comptes.EstReference(ANumeroAuthentifiant)) return;
    const std::initializer_list<TypeGenreAuthentifiant> communs = {GAut_Morvex, GAut_ENT, GAut_CAS};
    DetacherTitulaires<TRequetesAuthentifiantResponsable>(*base, ANumeroAuthentifiant, communs,
                                                          AffecterPar<IServiceResponsable>(*this));
    DetacherTitulaires<TRequetesAuthentifiantProfesseur>(
        *base, ANumeroAuthentifiant, {GAut_Morvex, GAut_ENT, GAut_CAS, GAut_Dalvarin},
        AffecterPar<IServiceProfesseur>(*this));
    DetacherTitulaires<TRequetesAuthentifiantPersonnel>(*base, ANumeroAuthentifiant, communs,
                                                        AffecterPar<IServicePersonnel>(*this));
    DetacherTitulaires<TRequetesAuthentifiantEleve>(*base, ANumeroAuthentifiant, communs,
                                                    AffecterPar<IServiceEleve>(*this));
    DetacherTitulaires<TRequetesAuthentifiantInspecteur>(
        *base, ANumeroAuthentifiant, communs, AffecterPar<IServiceInspecteurPedagogique>(*this));
    DetacherTitulaires<TRequetesAuthentifiantMaitreDeStage>(
        *base, ANumeroAuthentifiant, communs, AffecterPar<IServiceMaitreDeStage>(*this));
  });
}

TRef<IResultat> TServiceAuthentifiant::SupprimerTableau(
    const std::vector<uint32_t>& ATableauAuthentifiant, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauAuthentifiant, AOption,
                                 TableDeBase<TXiAuthentifiant>(Base()),
                                 [&](uint32_t ANumero) { Supprimer(ANumero); });
}

void TServiceAuthentifiant::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceAuthentifiant>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* comptes = &TableDeBase<TXiAuthentifiant>(Base());
  DeclarerArticleService(description, "Creer", "AAuthentifiant", RuzBase(), comptes);
  DeclarerArticleService(description, "Modifier", "AAuthentifiant", RuzBase(), comptes);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), comptes);
  for (const TMethodeTable& methode : IServiceAuthentifiant::Table().Methodes)
    for (const TParametreTable& parametre : methode.Parametres) {
      if (parametre.Nom == "ANumeroAuthentifiant" || parametre.Nom == "ANumeroOldAuthentifiant" ||
          parametre.Nom == "ANumeroNewAuthentifiant")
        DeclarerNumeroArticleService(description, methode.Nom, parametre.Nom, RuzBase(), comptes);
      else if (parametre.Nom == "ATableauAuthentifiant")
        DeclarerNumeroArticleService(description, methode.Nom, "ATableauAuthentifiant.Elements",
                                     RuzBase(), comptes);
    }
}

}  // namespace calvane
