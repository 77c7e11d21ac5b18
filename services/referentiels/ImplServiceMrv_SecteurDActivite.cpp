#include "services/referentiels/ImplServiceMrv_SecteurDActivite.h"

#include "schooldata/orientation/TableMrv_Specialite.h"
#include "services/referentiels/SuppressionReferentiel.h"
#include "services/relations/FormesStandardLien.h"
#include "services/relations/ServiceMrv_Specialite.h"

namespace calvane {

namespace {

using TFormesSecteurDActivite = TFormesStandardLien<TXiSecteurDActivite>;
using F = TypeFormeStandard;

const TEtapeSuppression<TServiceSecteurDActivite> kEtapesSuppressionSecteurDActivite[] = {
    {[](TBaseXi& ABase, uint32_t ASecteur) {
       return LignesDeTable<TXiSpecialite>(
           ABase, [&](TXiSpecialite& AT) { return AT.SpecialitesDeSecteur(ASecteur); });
     },
     [](const TServiceSecteurDActivite& AService, const std::vector<uint32_t>& ALignes) {
       auto& specialites = TableDeBase<TXiSpecialite>(AService.Base());
       const TRef<IServiceSpecialite> service = ServiceDe<IServiceSpecialite>(AService);
       for (uint32_t numero : ALignes) {
         TypeSpecialite specialite = specialites.Donnees(numero);
         specialite.NumeroSecteurDActivite = 0;
         service->Modifier(numero, specialite);
       }
     }},
};

}  // namespace

const TDescripteurServiceLien& TServiceSecteurDActivite::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceSecteurDActivite",
      &IServiceSecteurDActivite::Table,
      &TableLien<TXiSecteurDActivite>,
      {{"CreerSurModele", F::CreationSurModele, "ASecteurDActivite"},
       {"Creer", F::Creation, "", {}, TypeTestArticle::Aucun, {"Libelle"}},
       {"Modifier",
        F::ModificationArticle,
        "ANumeroSecteurDActivite",
        {{"ASecteurDActivite", "", &TableLien<TXiSecteurDActivite>, false, false, {}, true}}},
       {"Supprimer", F::Propre, "ANumeroSecteurDActivite", {}, TypeTestArticle::Existence}}};
  return descripteur;
}

void TServiceSecteurDActivite::CreerSurModele(TypeSecteurDActivite& ASecteurDActivite,
                                              uint32_t& ANumeroCree) {
  ANumeroCree = TFormesSecteurDActivite(*this, Descripteur()).CreerSurModele(ASecteurDActivite);
}

void TServiceSecteurDActivite::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesSecteurDActivite(*this, Descripteur()).Creer("Creer", ALibelle);
}

void TServiceSecteurDActivite::Modifier(uint32_t ANumeroSecteurDActivite,
                                        TypeSecteurDActivite& ASecteurDActivite) {
  TFormesSecteurDActivite(*this, Descripteur())
      .Modifier("Modifier", ANumeroSecteurDActivite, ASecteurDActivite);
}

void TServiceSecteurDActivite::Supprimer(uint32_t ANumeroSecteurDActivite) {
  SupprimerReferentiel<TServiceSecteurDActivite>(
      *this, TFormesSecteurDActivite(*this, Descripteur()).Table(), ANumeroSecteurDActivite, false,
      kEtapesSuppressionSecteurDActivite);
}

}  // namespace calvane
