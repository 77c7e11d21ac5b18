#pragma once

// The links of one individual (a teacher, a staff member) to a level's competence item for a
// class: made without check, deleted when deletable. The teachers' and the staff members'
// services differ only in their interface, their tables and the names of their parameters.
// Main thread only.

#include <cstdint>
#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_RelationItemNiveau.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// I: the service's interface; TLiens: the links' table; TIndividus: the table of the
// individuals that AChampIndividu of a link names.
template <class I, class TLiens, class TIndividus, auto AChampIndividu>
class TServiceLiensItemNiveauIndividu : public TServiceMorvex, public virtual I {
 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t AIndividu, uint32_t ANumeroRelationItemNiveau, uint32_t ANumeroClasse,
             uint32_t& ANumeroCree) override {
    auto lien = Liens().NouvelArticle();
    lien.*AChampIndividu = AIndividu;
    lien.NumeroRelationItemNiveau = ANumeroRelationItemNiveau;
    lien.NumeroClasse = ANumeroClasse;
    ANumeroCree = Liens().Creer(lien);
  }

  // The failed elements are individuals: the result names them in their own table.
  TRef<IResultat> CreerTableau(uint32_t ANumeroRelationItemNiveau, uint32_t ANumeroClasse,
                               const std::vector<uint32_t>& AIndividus,
                               TypeOptionOperationTableau AOption) override {
    return CreerTableauService(AIndividus, AOption, TableDeBase<TIndividus>(Base()),
                               [&](uint32_t AIndividu) {
                                 uint32_t cree = 0;
                                 Creer(AIndividu, ANumeroRelationItemNiveau, ANumeroClasse, cree);
                               });
  }

  void Supprimer(uint32_t ALien) override {
    VerifierArticleSupprimable(*this, Liens(), ALien);
    Liens().Supprimer(ALien);
  }

  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauArticles,
                                   TypeOptionOperationTableau AOption) override {
    return SupprimerTableauService(ATableauArticles, AOption, Liens(),
                                   [&](uint32_t ALien) { Supprimer(ALien); });
  }

 protected:
  TLiens& Liens() { return TableDeBase<TLiens>(Base()); }

  // The rows that the parameters number travel as their Idents; the individual's and the
  // link's parameters are named as the interface names them.
  void DeclarerNumerosLiens(std::string_view ANumeroIndividu, std::string_view ATableauIndividus,
                            std::string_view ANumeroLien) {
    const std::vector<TNumeroArticleParametre> numeros = {
        {"Creer", ANumeroIndividu, "Individu"},
        {"Creer", "ANumeroRelationItemNiveau", "ItemNiveau"},
        {"Creer", "ANumeroClasse", "Classe"},
        {"Creer", "ANumeroCree", "Lien"},
        {"CreerTableau", "ANumeroRelationItemNiveau", "ItemNiveau"},
        {"CreerTableau", "ANumeroClasse", "Classe"},
        {"CreerTableau", ATableauIndividus, "Individu"},
        {"Supprimer", ANumeroLien, "Lien"},
        {"SupprimerTableau", "ATableauArticles.Elements", "Lien"},
    };
    const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<I>(false, 10);
    TBaseXi& base = Base();
    DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), numeros, RuzBase(),
                            {{"Lien", &TableDeBase<TLiens>(base)},
                             {"Individu", &TableDeBase<TIndividus>(base)},
                             {"Classe", &TableDeBase<TXiClasse>(base)},
                             {"ItemNiveau", &TableDeBase<TXiRelationItemNiveau>(base)}});
  }
};

}  // namespace calvane
