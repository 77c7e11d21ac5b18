#include "services/structure/ImplServiceMrv_RelationCoursSubstitut.h"

#include <cstring>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_EtiquetteCours.h"
#include "services/cours/ServiceMrv_Substitut_Direct.h"
#include "services/structure/ServiceMrv_RelationCoursEtiquette.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

bool StatutsSubstitution(TypeStatutCours ANormal, TypeStatutCours ASubstitut) {
  const bool normal = ANormal == EnseignementNormal || ANormal == EnseignementHistorique;
  const bool substitut = ASubstitut == EnseignementRemplacement ||
                         ASubstitut == EnseignementAnnule || ASubstitut == EnseignementPermanence ||
                         ASubstitut == EnseignementHistorique;
  return normal && substitut && ANormal != ASubstitut;
}

}  // namespace

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationCoursSubstitut() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroCoursNormal", "Cours"},
      {"Creer", "ANumeroCoursSubstitut", "Cours"},
      {"Creer", "ANumeroCree", "RelationCoursSubstitut"},
      {"ModifierDomaine", "ANumeroRelationCoursSubstitut", "RelationCoursSubstitut"},
      {"Supprimer", "ANumeroRelationCoursSubstitut", "RelationCoursSubstitut"},
      {"SupprimerTableau", "ATableauRelationsCoursSubstitut.Elements", "RelationCoursSubstitut"},
      {"EnleverSubstituts", "ANumeroCoursNormal", "Cours"},
      {"EnleverSubstituts", "ANumeroDeposant", "Cours"},
  };
  return numeros;
}

TXiRelationCoursSubstitut& TServiceRelationCoursSubstitut::Relations() const {
  return TableDeBase<TXiRelationCoursSubstitut>(Base());
}

void TServiceRelationCoursSubstitut::Creer(uint32_t ANumeroCoursNormal,
                                           uint32_t ANumeroCoursSubstitut,
                                           const TypeDomaine& ADomaine, uint32_t& ANumeroCree) {
  auto& cours = TableDeBase<TXiCours>(Base());
  cours.VerifierArticleExiste(ANumeroCoursNormal, false);
  cours.VerifierArticleExiste(ANumeroCoursSubstitut, false);
  if (ADomaine.EstVide()) throw EArgumentInvalide("");
  const TypeStatutCours substitut = cours.Donnees(ANumeroCoursSubstitut).StatutCours;
  if (!StatutsSubstitution(cours.Donnees(ANumeroCoursNormal).StatutCours, substitut))
    throw EArgumentInvalide("Relation cours-substitut créée avec mauvais status cours");
  if (substitut != EnseignementHistorique) {
    auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
    TRequetesVisuEtiquetteCours* requetes =
        base ? base->Requetes<TRequetesVisuEtiquetteCours>() : nullptr;
    if (!requetes) throw EOperationNonApplicable("Requêtes des cours non disponibles");
    TypeDomaine feries;
    for (int32_t semaine = 1; semaine <= 55; ++semaine) {
      if (!ADomaine.Contient(semaine)) continue;
      TypeDomaine une;
      une.AjouterSemaine(semaine);
      if (requetes->AucuneSemaineEffective(ANumeroCoursNormal, une, {cacJourFerie}))
        feries.AjouterSemaine(semaine);
    }
    if (!feries.EstVide())
      throw EAmenagementDomaineFerie(feries, "Impossible de remplacer sur jour férié");
  }
  TypeRelationCoursSubstitut relation = Relations().NouvelArticle();
  relation.NumeroCoursNormal = ANumeroCoursNormal;
  relation.NumeroCoursSubstitut = ANumeroCoursSubstitut;
  relation.Domaine = ADomaine;
  ANumeroCree = Relations().Creer(relation);
}

void TServiceRelationCoursSubstitut::NettoyerEtiquettes(uint32_t ANumeroCoursNormal,
                                                        const TypeDomaine& ADomaine) {
  TypeDomaineHebdomadaire semaines;
  static_assert(sizeof(semaines.FSemaines) == sizeof(ADomaine.FSemaines));
  std::memcpy(semaines.FSemaines.data(), ADomaine.FSemaines.data(), semaines.FSemaines.size());
  ServiceDe<IServiceRelationCoursEtiquette>(*this)->SupprimerSiCoursNonAnnule(ANumeroCoursNormal,
                                                                              semaines);
}

void TServiceRelationCoursSubstitut::ModifierDomaine(uint32_t ANumeroRelationCoursSubstitut,
                                                     const TypeDomaine& ADomaineEnleve,
                                                     const TypeDomaine& ADomaineAjoute) {
  Relations().VerifierArticleExiste(ANumeroRelationCoursSubstitut, false);
  EnTransaction([&]() -> TRef<IResultat> {
    const TypeRelationCoursSubstitut relation = Relations().Donnees(ANumeroRelationCoursSubstitut);
    const TypeDomaine nouveau = (relation.Domaine - ADomaineEnleve) + ADomaineAjoute;
    if (nouveau.EstVide()) {
      Relations().Supprimer(ANumeroRelationCoursSubstitut);
    } else {
      ModifierChampService(*this, Relations(), ANumeroRelationCoursSubstitut,
                           [&](TypeRelationCoursSubstitut& ALien) { ALien.Domaine = nouveau; });
      // A label the normal course bore on every replaced week goes on the added ones.
      if (!ADomaineAjoute.EstVide())
        ServiceDe<IServiceRelationCoursEtiquette>(*this)
            ->AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(
                relation.NumeroCoursNormal, relation.Domaine, relation.Domaine + ADomaineAjoute);
    }
    NettoyerEtiquettes(relation.NumeroCoursNormal, ADomaineEnleve);
    return {};
  });
}

void TServiceRelationCoursSubstitut::Supprimer(uint32_t ANumeroRelationCoursSubstitut) {
  Relations().VerifierArticleExiste(ANumeroRelationCoursSubstitut, false);
  const TypeRelationCoursSubstitut relation = Relations().Donnees(ANumeroRelationCoursSubstitut);
  Relations().Supprimer(ANumeroRelationCoursSubstitut);
  NettoyerEtiquettes(relation.NumeroCoursNormal, relation.Domaine);
}

TRef<IResultat> TServiceRelationCoursSubstitut::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsCoursSubstitut,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRelationsCoursSubstitut, AOption, Relations(),
                                 [&](uint32_t ARelation) { Supprimer(ARelation); });
}

void TServiceRelationCoursSubstitut::EnleverSubstituts(uint32_t ANumeroCoursNormal,
                                                       const TypeDomaine& ADomaine,
                                                       uint32_t ANumeroDeposant) {
  auto& cours = TableDeBase<TXiCours>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    TypeDomaine annee;
    annee.AjouterIntervalle(1, 52);
    for (const uint32_t relation : Relations().RelationsDeCoursNormal(ANumeroCoursNormal)) {
      const TypeRelationCoursSubstitut lien = Relations().Donnees(relation);
      if (!cours.ArticleExiste(lien.NumeroCoursSubstitut) ||
          cours.Donnees(lien.NumeroCoursSubstitut).StatutCours == EnseignementHistorique)
        continue;
      // A link wholly within the weeks takes its substitute off every week.
      if (lien.Domaine <= ADomaine)
        ServiceDe<IServiceSubstitutDirect>(*this)->EnleverDomaineSubstitut(
            lien.NumeroCoursSubstitut, annee, ANumeroDeposant, cForcerSemainesMemeVerrouillees);
      else if (!lien.Domaine.EstDisjoint(ADomaine))
        ServiceDe<IServiceSubstitutDirect>(*this)->EnleverDomaineSubstitut(
            lien.NumeroCoursSubstitut, ADomaine, ANumeroDeposant, cForcerSemainesMemeVerrouillees);
    }
    return {};
  });
}

void TServiceRelationCoursSubstitut::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationCoursSubstitut>(false, 10);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(),
                          NumerosArticlesServiceRelationCoursSubstitut(), RuzBase(),
                          {{"Cours", TableDeBaseSiPresente<TXiCours>(Base())},
                           {"RelationCoursSubstitut", &Relations()}});
}

}  // namespace calvane
