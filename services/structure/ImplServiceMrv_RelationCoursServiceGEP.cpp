#include "services/structure/ImplServiceMrv_RelationCoursServiceGEP.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/gep/ServiceDivisionGEP.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/ressources/CollectionsGenreRessource.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ServiceMrv_RessourceCours_Direct.h"
#include "services/interfaces/gep/ServiceServiceGEP.h"
#include "services/structure/ServiceMrv_GroupeGEP.h"
#include "services/structure/ServiceMrv_PartieDeClasse.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

[[noreturn]] void NonServi(const char* AQuoi) {
  throw EOperationNonApplicable(std::string("Opération non applicable : ") + AQuoi);
}

}  // namespace

TXiRelationCoursServiceGEP& TServiceRelationCoursServiceGEP::Relations() const {
  return TableDeBase<TXiRelationCoursServiceGEP>(Base());
}

void TServiceRelationCoursServiceGEP::CreerSurModele(
    TypeRelationCoursServiceGEP& ARelationCoursServiceGEP, uint32_t& ANumeroCree) {
  ANumeroCree = Relations().Creer(ARelationCoursServiceGEP);
}

void TServiceRelationCoursServiceGEP::Creer(uint32_t ANumeroCoursZav, uint32_t ANumeroServiceGEP,
                                            uint32_t& ANumeroCree) {
  TypeRelationCoursServiceGEP relation = Relations().NouvelArticle();
  relation.NumeroCoursZav = ANumeroCoursZav;
  relation.NumeroServiceGEP = ANumeroServiceGEP;
  ANumeroCree = Relations().Creer(relation);
}

void TServiceRelationCoursServiceGEP::Supprimer(uint32_t ANumeroRelationCoursServiceGEP) {
  Relations().VerifierArticleExiste(ANumeroRelationCoursServiceGEP, false);
  EnTransaction([&]() -> TRef<IResultat> {
    const TypeRelationCoursServiceGEP relation =
        Relations().Donnees(ANumeroRelationCoursServiceGEP);
    EffacerNomGroupeGEP(relation);
    Relations().Supprimer(ANumeroRelationCoursServiceGEP);
    return {};
  });
}

TRef<IResultat> TServiceRelationCoursServiceGEP::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsCoursServiceGEP,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauRelationsCoursServiceGEP, AOption, Relations(),
      [&](uint32_t ARelation) { Supprimer(ARelation); }, false);
}

void TServiceRelationCoursServiceGEP::EnleverCorrespondancesCoursNumero(uint32_t ANumeroCours) {
  const TypeCours& cours = TableDeBase<TXiCours>(Base()).Donnees(ANumeroCours);
  if (cours.StatutCours != EnseignementNormal) return;
  auto* services = TableDeBaseSiPresente<TXiServiceGEP>(Base());
  for (const uint32_t relation : Relations().RelationsDeCours(ANumeroCours)) {
    const uint32_t service = Relations().Donnees(relation).NumeroServiceGEP;
    if (services && services->ArticleExiste(service))
      ServiceDe<IServiceServiceGEP>(*this)->ModifierTraite(service, false);
    Supprimer(relation);
  }
}

void TServiceRelationCoursServiceGEP::EffacerNomGroupeGEP(
    const TypeRelationCoursServiceGEP& ARelation) {
  auto* services = TableDeBaseSiPresente<TXiServiceGEP>(Base());
  if (!services || !services->ArticleExiste(ARelation.NumeroServiceGEP) ||
      services->Donnees(ARelation.NumeroServiceGEP).GenreGroupe != EstUnGroupeGEP)
    return;
  auto& tableCours = TableDeBase<TXiCours>(Base());
  if (!tableCours.ArticleExiste(ARelation.NumeroCoursZav)) return;
  const TypeCours& cours = tableCours.Donnees(ARelation.NumeroCoursZav);
  auto& groupesGEP = TableDeBase<TXiGroupeGEP>(Base());
  const uint32_t national = services->Donnees(ARelation.NumeroServiceGEP).NumeroGroupe;
  if (cours.StatutCours != EnseignementNormal || cours.Parente == CoursFils ||
      !groupesGEP.ArticleExiste(national))
    return;
  auto& ressources = TableDeBase<TXiRelationCoursRessource>(Base());
  std::vector<uint32_t> professeurs;
  for (const uint32_t professeur :
       ressources.NumerosDeCoursEtGenre(ARelation.NumeroCoursZav, Professeur))
    if (!(ressources.Donnees(professeur).DomaineRelation * TypeDomaine::Plein()).EstVide())
      professeurs.push_back(professeur);
  if (professeurs.size() != 1 ||
      ressources.Donnees(professeurs.front()).NomGroupe != groupesGEP.Donnees(national).Nom)
    return;
  ServiceDe<IServiceRessourceCoursDirect>(*this)->ModifierPrecisionDeRelation(
      professeurs.front(), TypePrecisionsRelation{cccNomGroupeRelation}, 0, 0, 0, "");
}

void TServiceRelationCoursServiceGEP::SupprimerCorrespondancesRessource(
    TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
    uint32_t ANumeroGroupeReference) {
  switch (AGenreRessource) {
    case Groupe: {
      const uint32_t national = TableDeBase<TXiGroupe>(Base()).NumeroGroupeGEP(ANumeroRessource);
      if (national == 0) return;
      ServiceDe<IServiceGroupeGEP>(*this)->ModifierTraite(national, false);
      ServiceDe<IServiceGroupe>(*this)->ModifierGroupeGEP(ANumeroRessource, 0);
      break;
    }
    case TypeGenreRessource::Classe:
    case PartieDivision: {
      const uint32_t division =
          AGenreRessource == PartieDivision
              ? TableDeBase<TXiPartieDeClasse>(Base()).Donnees(ANumeroRessource).NumeroDivisionGEP
              : TableDeBase<TXiClasse>(Base()).Donnees(ANumeroRessource).NumeroDivisionGEP;
      if (division == 0) return;
      if (ANumeroGroupeReference != 0) {
        const std::vector<uint32_t> groupes =
            TableDeBase<TXiRelationGroupeComposante>(Base()).GroupesDeComposante(AGenreRessource,
                                                                                 ANumeroRessource);
        // A resource another group also uses keeps its national division.
        if (groupes.size() > 1 ||
            (groupes.size() == 1 && groupes.front() != ANumeroGroupeReference))
          return;
      }
      ServiceDe<IServiceDivisionGEP>(*this)->ModifierTraite(division, false);
      if (AGenreRessource == PartieDivision)
        ServiceDe<IServicePartieDeClasse>(*this)->ModifierDivisionGEP(ANumeroRessource, 0, true);
      else
        ServiceDe<IServiceClasse>(*this)->ModifierDivisionGEP(ANumeroRessource, 0, true);
      break;
    }
    default:
      break;
  }
  auto& cours = TableDeBase<TXiCours>(Base());
  auto& relations = TableDeBase<TXiRelationCoursRessource>(Base());
  for (const uint32_t relation : relations.NumerosDeRessource(AGenreRessource, ANumeroRessource)) {
    const uint32_t numero = relations.Donnees(relation).NumeroCours;
    if (cours.ArticleExiste(numero) && cours.Donnees(numero).StatutCours == EnseignementNormal)
      EnleverCorrespondancesCoursNumero(numero);
  }
}

void TServiceRelationCoursServiceGEP::SupprimerCorrespondancesRessourcesLieesA(
    TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, uint32_t ANumeroGroupeReference,
    bool AAussiLesPartiesLiees, bool ATraiterClassesDeGroupe) {
  EnTransaction([&]() -> TRef<IResultat> {
    auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
    TRequetesRessource* requetes = base ? base->Requetes<TRequetesRessource>() : nullptr;
    if (!requetes) NonServi("requêtes des ressources non disponibles");
    TypeListeGenreRessourceEtNumero liees;
    requetes->RessourcesLiees(TypeDateEffet{}, AGenreRessource, ANumeroRessource,
                              AAussiLesPartiesLiees, false, true, false, liees);
    for (const TypeGenreRessourceEtNumero& ressource : liees.VersTableau()) {
      if (AGenreRessource == Groupe && ressource.Genre == TypeGenreRessource::Classe &&
          !ATraiterClassesDeGroupe)
        continue;
      SupprimerCorrespondancesRessource(ressource.Genre, ressource.Numero, ANumeroGroupeReference);
    }
    return {};
  });
}

void TServiceRelationCoursServiceGEP::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationCoursServiceGEP>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, NumerosArticlesServiceRelationCoursServiceGEP(), RuzBase(),
                          {{"RelationCoursServiceGEP", &Relations()},
                           {"Cours", TableDeBaseSiPresente<TXiCours>(Base())},
                           {"ServiceGEP", TableDeBaseSiPresente<TXiServiceGEP>(Base())},
                           {"Groupe", TableDeBaseSiPresente<TXiGroupe>(Base())}});
  DeclarerArticleService(description, "CreerSurModele", "ARelationCoursServiceGEP", RuzBase(),
                         &Relations());
}

}  // namespace calvane
