#pragma once

#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/administration/ServiceMrv_InternetRelationDocJointEtablissement.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// One service per kind of link: the link table, its row, the field of the other end and the
// table that field numbers. Across a link, every row number travels as the Ident of its row.
template <class I, class Table, class Ligne, uint32_t Ligne::*Autre, class Elements>
class TServiceInternetRelationDocJointEtablissement : public TServiceMorvex, public virtual I {
  CALVANE_CLASSE(TServiceInternetRelationDocJointEtablissement, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, I)

 public:
  TServiceInternetRelationDocJointEtablissement(TListeProxiesServicesInvocables& AListe,
                                                TRuzBase& ARuzBase, TBaseXi& ABase)
      : TServiceMorvex(AListe, ARuzBase, ABase), FTable(TableDeBase<Table>(ABase)) {}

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
  void DeclarerProxies() override;

 private:
  Table& FTable;
};

using TServiceInternetRelationActualiteDocJointEtablissement =
    TServiceInternetRelationDocJointEtablissement<
        IServiceInternetRelationActualiteDocJointEtablissement,
        TXiInternetRelationActualiteDocJointEtablissement,
        TypeInternetRelationActualiteDocJointEtablissement,
        &TypeInternetRelationActualiteDocJointEtablissement::NumeroInternetActualite,
        TXiInternetInfosDiverses>;
using TServiceInternetRelationEvenementDocJointEtablissement =
    TServiceInternetRelationDocJointEtablissement<
        IServiceInternetRelationEvenementDocJointEtablissement,
        TXiInternetRelationEvenementDocJointEtablissement,
        TypeInternetRelationEvenementDocJointEtablissement,
        &TypeInternetRelationEvenementDocJointEtablissement::NumeroInternetEvenement,
        TXiInternetEvenement>;

}  // namespace calvane
