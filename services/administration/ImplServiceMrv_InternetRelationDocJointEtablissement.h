#pragma once

#include "services/administration/ServiceMrv_InternetRelationDocJointEtablissement.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// One service per kind of link: the link table, its row and the field of the other end.
template <class I, class Table, class Ligne, uint32_t Ligne::*Autre>
class TServiceInternetRelationDocJointEtablissement : public TServiceBaseTransactionnel,
                                                      public virtual I {
  CALVANE_CLASSE(TServiceInternetRelationDocJointEtablissement, TServiceBaseTransactionnel)
  CALVANE_INTERFACES(TServiceBaseTransactionnel, I)

 public:
  TServiceInternetRelationDocJointEtablissement(TListeProxiesServicesInvocables& AListe,
                                                Table& ATable, TBaseXi& ABase)
      : TServiceBaseTransactionnel(AListe, ABase), FTable(ATable) {}

  void CreerSurModele(Ligne& ARelation, uint32_t& ANumeroCree) override {
    EnTransaction([&]() -> TRef<IResultat> {
      ANumeroCree = FTable.Creer(ARelation);
      return nullptr;
    });
  }
  void Creer(uint32_t ANumeroDocJointEtablissement, uint32_t ANumeroAutre,
             uint32_t& ANumeroCree) override {
    Ligne relation = FTable.NouvelArticle();
    relation.NumeroDocJointEtablissement = ANumeroDocJointEtablissement;
    relation.*Autre = ANumeroAutre;
    CreerSurModele(relation, ANumeroCree);
  }
  void Modifier(uint32_t ANumeroRelation, Ligne& ARelation) override {
    FTable.VerifierArticleExiste(ANumeroRelation, false);
    EnTransaction([&]() -> TRef<IResultat> {
      ARelation.Ident = FTable.Donnees(ANumeroRelation).Ident;
      FTable.Modifier(ANumeroRelation, ARelation);
      return nullptr;
    });
  }
  void Supprimer(uint32_t ANumeroRelation) override {
    FTable.VerifierArticleExiste(ANumeroRelation, false);
    VerifierSuppressionArticle(FTable, ANumeroRelation);
    EnTransaction([&]() -> TRef<IResultat> {
      FTable.Supprimer(ANumeroRelation);
      return nullptr;
    });
  }
  TRef<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  // Its interface is listed by the base's creation table.
  void DeclarerProxies() override {}

 private:
  Table& FTable;
};

using TServiceInternetRelationActualiteDocJointEtablissement =
    TServiceInternetRelationDocJointEtablissement<
        IServiceInternetRelationActualiteDocJointEtablissement,
        TXiInternetRelationActualiteDocJointEtablissement,
        TypeInternetRelationActualiteDocJointEtablissement,
        &TypeInternetRelationActualiteDocJointEtablissement::NumeroInternetActualite>;
using TServiceInternetRelationEvenementDocJointEtablissement =
    TServiceInternetRelationDocJointEtablissement<
        IServiceInternetRelationEvenementDocJointEtablissement,
        TXiInternetRelationEvenementDocJointEtablissement,
        TypeInternetRelationEvenementDocJointEtablissement,
        &TypeInternetRelationEvenementDocJointEtablissement::NumeroInternetEvenement>;

}  // namespace calvane
