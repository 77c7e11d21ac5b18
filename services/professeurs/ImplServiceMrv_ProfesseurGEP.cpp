#include "services/professeurs/ImplServiceMrv_ProfesseurGEP.h"

#include <set>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/ServiceDivisionGEP.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_RelationProfesseurGEPDisciplineGEP.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurProfesseurGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/gep/ServiceServiceGEP.h"
#include "services/relations/ServiceMrv_RelationProfesseurGEPDisciplineGEP.h"
#include "services/structure/CascadeSuppression.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/professeurs/ServiceRelationProfesseurProfesseurGEP.h"

namespace calvane {

namespace {

TXiProfesseurGEP& ProfesseursGEP(TBaseXi& ABase) {
  return TableDeBase<TXiProfesseurGEP>(ABase);
}

std::vector<uint32_t> DivisionsDuProfesseurGEP(TBaseXi& ABase, uint32_t AProfesseurGEP) {
  return LignesTellesQue<TXiDivisionGEP>(ABase, [&](const TypeDivisionGEP& ADivision) {
    return ADivision.NumeroProfPrincipal == AProfesseurGEP;
  });
}

std::vector<uint32_t> ServicesDuProfesseurGEP(TBaseXi& ABase, uint32_t AProfesseurGEP) {
  return LignesTellesQue<TXiServiceGEP>(ABase, [&](const TypeServiceGEP& AService) {
    return AService.NumeroProfesseur == AProfesseurGEP;
  });
}

}  // namespace

void TServiceProfesseurGEP::CreerSurModele(TypeProfesseurGEP& AProfesseurGEP,
                                           uint32_t& ANumeroCree) {
  ANumeroCree = ProfesseursGEP(Base()).Creer(AProfesseurGEP);
}

void TServiceProfesseurGEP::ModifierNom(uint32_t ANumeroProfesseurGEP, const std::string& ANom) {
  ModifierChampService(*this, ProfesseursGEP(Base()), ANumeroProfesseurGEP,
                       [&](TypeProfesseurGEP& AProfesseur) { AProfesseur.Nom = ANom; });
}

void TServiceProfesseurGEP::ModifierPrenom(uint32_t ANumeroProfesseurGEP,
                                           const std::string& APrenom) {
  ModifierChampService(*this, ProfesseursGEP(Base()), ANumeroProfesseurGEP,
                       [&](TypeProfesseurGEP& AProfesseur) { AProfesseur.Prenom = APrenom; });
}

void TServiceProfesseurGEP::ModifierTraite(uint32_t ANumeroProfesseurGEP, bool ATraite) {
  ModifierChampService(*this, ProfesseursGEP(Base()), ANumeroProfesseurGEP,
                       [&](TypeProfesseurGEP& AProfesseur) { AProfesseur.Traite = ATraite; });
}

TRef<IResultat> TServiceProfesseurGEP::ModifierTraiteTableau(
    const std::vector<uint32_t>& ATableauProfesseursGEP, bool ATraite,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauProfesseursGEP, AOption, ProfesseursGEP(Base()),
                                [&](uint32_t ANumero) { ModifierTraite(ANumero, ATraite); });
}

void TServiceProfesseurGEP::ModifierEtablissementBase(uint32_t ANumeroProfesseurGEP,
                                                      uint32_t ANumeroEtablissementBase) {
  TableDeBase<TXiEtablissementBase>(Base()).VerifierArticleExiste(ANumeroEtablissementBase, false);
  ModifierChampService(*this, ProfesseursGEP(Base()), ANumeroProfesseurGEP,
                       [&](TypeProfesseurGEP& AProfesseur) {
                         AProfesseur.NumeroEtablissementBase = ANumeroEtablissementBase;
                       });
}

void TServiceProfesseurGEP::TransfererDEtablissementsVersEtablissement(
    uint32_t ANumeroEtablissementDest, const std::vector<uint32_t>& ATableauEtablissements) {
  TBaseXi& base = Base();
  TXiProfesseurGEP& professeurs = ProfesseursGEP(base);
  std::set<uint32_t> concernes;
  for (const uint32_t source : ATableauEtablissements)
    for (const uint32_t professeur :
         LignesTellesQue<TXiProfesseurGEP>(base, [&](const TypeProfesseurGEP& AProfesseur) {
           return AProfesseur.NumeroEtablissementBase == source;
         }))
      concernes.insert(professeur);
  std::vector<uint32_t> aSupprimer;
  for (const uint32_t professeur : concernes) {
    if (!professeurs.ArticleExiste(professeur)) continue;
    try {
      ModifierEtablissementBase(professeur, ANumeroEtablissementDest);
      continue;
    } catch (const std::exception&) {
      aSupprimer.push_back(professeur);
    }
    // The destination's row of the same individual takes his classes and services.
    const uint32_t meme = professeurs.ProfesseurGEPDeNumeroIndividu(
        ANumeroEtablissementDest, professeurs.Donnees(professeur).NumeroIndividu);
    if (meme == 0 || !professeurs.ArticleExiste(meme)) continue;
    const auto rediriger = [](const auto& AAppel, const char* AMessage) {
      TRef<IResultat> resultat;
      try {
        resultat = AAppel();
      } catch (const std::exception&) {
        throw EEtapeRefusee(AMessage);
      }
      if (resultat && resultat->EstErreur()) throw EEtapeRefusee(AMessage);
    };
    if (const std::vector<uint32_t> divisions = DivisionsDuProfesseurGEP(base, professeur);
        !divisions.empty())
      rediriger(
          [&] {
            return ServiceDe<IServiceDivisionGEP>(*this)->ModifierProfesseurGEPTableau(
                divisions, meme, OOT_ContinuerSiErreur);
          },
          "DivisionGEP non modifiée après echec de transfert prof GEP vers un autre "
          "établissement");
    if (const std::vector<uint32_t> services = ServicesDuProfesseurGEP(base, professeur);
        !services.empty())
      rediriger(
          [&] {
            return ServiceDe<IServiceServiceGEP>(*this)->ModifierProfesseurGEPTableau(
                services, meme, OOT_ContinuerSiErreur);
          },
          "ServiceGEP non modifiée après echec de transfert prof GEP vers un autre "
          "établissement");
  }
  if (aSupprimer.empty()) return;
  const TRef<IResultat> resultat = SupprimerTableau(aSupprimer, true, OOT_ContinuerSiErreur);
  if (resultat && resultat->EstErreur())
    throw EEtapeRefusee(
        "Professeur GEP non supprimé après echec de transfert vers un autre établissement");
}

void TServiceProfesseurGEP::Supprimer(uint32_t ANumeroProfesseurGEP, bool ADeleteRelationsGEP) {
  TBaseXi& base = Base();
  ProfesseursGEP(base).VerifierArticleExiste(ANumeroProfesseurGEP, false);
  EnTransaction([&]() -> TRef<IResultat> {
    if (const std::vector<uint32_t> divisions =
            DivisionsDuProfesseurGEP(base, ANumeroProfesseurGEP);
        !divisions.empty())
      ServiceDe<IServiceDivisionGEP>(*this)->ModifierProfesseurGEPTableau(divisions, 0,
                                                                          OOT_AnnulerSiErreur);
    if (const std::vector<uint32_t> liens = LignesTellesQue<TXiRelationProfesseurProfesseurGEP>(
            base,
            [&](const TypeRelationProfesseurProfesseurGEP& ALien) {
              return ALien.NumeroProfesseurGEP == ANumeroProfesseurGEP;
            });
        !liens.empty()) {
      const TRef<IServiceRelationProfesseurProfesseurGEP> service =
          ServiceDe<IServiceRelationProfesseurProfesseurGEP>(*this);
      if (ADeleteRelationsGEP)
        service->SupprimerTableau(liens, OOT_AnnulerSiErreur);
      else
        service->DeferencerGEPTableau(liens, OOT_AnnulerSiErreur);
    }
    if (const std::vector<uint32_t> apports =
            LignesTellesQue<TXiRelationProfesseurGEPDisciplineGEP>(
                base,
                [&](const TypeRelationProfesseurGEPDisciplineGEP& AApport) {
                  return AApport.NumeroProfesseurGEP == ANumeroProfesseurGEP;
                });
        !apports.empty())
      ServiceDe<IServiceRelationProfesseurGEPDisciplineGEP>(*this)->SupprimerTableau(
          apports, OOT_AnnulerSiErreur);
    if (const std::vector<uint32_t> services = ServicesDuProfesseurGEP(base, ANumeroProfesseurGEP);
        !services.empty())
      ServiceDe<IServiceServiceGEP>(*this)->SupprimerTableau(services, OOT_AnnulerSiErreur);
    ProfesseursGEP(base).Supprimer(ANumeroProfesseurGEP);
    return {};
  });
}

TRef<IResultat> TServiceProfesseurGEP::SupprimerTableau(
    const std::vector<uint32_t>& ATableauProfesseursGEP, bool ADeleteRelationsGEP,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauProfesseursGEP, AOption, ProfesseursGEP(Base()),
      [&](uint32_t ANumero) { Supprimer(ANumero, ADeleteRelationsGEP); });
}

void TServiceProfesseurGEP::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceProfesseurGEP>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  TRuzBase& image = RuzBase();
  const TXiClientServeur_* professeurs = &ProfesseursGEP(base);
  const TXiClientServeur_* etablissements = TableDeBaseSiPresente<TXiEtablissementBase>(base);
  DeclarerArticleService(description, "CreerSurModele", "AProfesseurGEP", image, professeurs);
  DeclarerNumeroArticleService(description, "CreerSurModele", "ANumeroCree", image, professeurs);
  for (const char* methode : {"ModifierNom", "ModifierPrenom", "ModifierTraite",
                              "ModifierEtablissementBase", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroProfesseurGEP", image, professeurs);
  for (const char* methode : {"ModifierTraiteTableau", "SupprimerTableau"})
    DeclarerNumeroArticleService(description, methode, "ATableauProfesseursGEP.Elements", image,
                                 professeurs);
  DeclarerNumeroArticleService(description, "ModifierEtablissementBase", "ANumeroEtablissementBase",
                               image, etablissements);
  DeclarerNumeroArticleService(description, "TransfererDEtablissementsVersEtablissement",
                               "ANumeroEtablissementDest", image, etablissements);
  DeclarerNumeroArticleService(description, "TransfererDEtablissementsVersEtablissement",
                               "ATableauEtablissements.Elements", image, etablissements);
}

}  // namespace calvane
