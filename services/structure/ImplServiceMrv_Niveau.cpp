#include "services/structure/ImplServiceMrv_Niveau.h"

#include "foundation/erreurs/Resultat.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiNiveau& Niveaux(TBaseXi& ABase) {
  return TableDeBase<TXiNiveau>(ABase);
}

// What points to a level is detached in this order before the level goes: the rows of one
// table, then the operation that takes them off the level.
struct TEtapeSuppressionNiveau {
  std::vector<uint32_t> (*Lignes)(TBaseXi& ABase, uint32_t ANiveau);
  void (*Detacher)(TServiceNiveau& AService, const std::vector<uint32_t>& ALignes);
};
const TEtapeSuppressionNiveau kEtapesSuppressionNiveau[] = {
    {[](TBaseXi& ABase, uint32_t ANiveau) {
       return TableDeBase<TXiClasse>(ABase).ClassesDeNiveau(ANiveau);
     },
     [](TServiceNiveau& AService, const std::vector<uint32_t>& ALignes) {
       ServiceDe<IServiceClasse>(AService)->ModifierNiveauTableau(ALignes, 0, false,
                                                                  OOT_AnnulerSiErreur);
     }},
    {[](TBaseXi& ABase, uint32_t ANiveau) {
       return TableDeBase<TXiGroupe>(ABase).GroupesDeNiveau(ANiveau);
     },
     [](TServiceNiveau& AService, const std::vector<uint32_t>& ALignes) {
       ServiceDe<IServiceGroupe>(AService)->ModifierNiveauTableau(ALignes, 0, OOT_AnnulerSiErreur);
     }},
};

}  // namespace

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceNiveau() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Niveau"},
      {"Creer", "ANumeroCree", "Niveau"},
      {"Modifier", "ANumeroNiveau", "Niveau"},
      {"ModifierLibelle", "ANumeroNiveau", "Niveau"},
      {"ModifierTexteInformatif", "ANumeroNiveau", "Niveau"},
      {"ModifierPublierTexteInformatif", "ANumeroNiveau", "Niveau"},
      {"Supprimer", "ANumeroNiveau", "Niveau"},
      {"SupprimerTableau", "ATableauNiveaux.Elements", "Niveau"},
  };
  return numeros;
}

void TServiceNiveau::CreerSurModele(TypeNiveau& ANiveau, uint32_t& ANumeroCree) {
  ANumeroCree = Niveaux(Base()).Creer(ANiveau);
}

void TServiceNiveau::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  TypeNiveau niveau = Niveaux(Base()).NouvelArticle();
  niveau.Libelle = ALibelle;
  ANumeroCree = Niveaux(Base()).Creer(niveau);
}

void TServiceNiveau::Modifier(uint32_t ANumeroNiveau, TypeNiveau& ANiveau) {
  TXiNiveau& niveaux = Niveaux(Base());
  if (ANumeroNiveau != 0) {
    TypeNiveau stocke;
    niveaux.LireArticle(ANumeroNiveau, stocke);
    ANiveau.Ident = stocke.Ident;
  }
  niveaux.Modifier(ANumeroNiveau, ANiveau);
}

void TServiceNiveau::ModifierLibelle(uint32_t ANumeroNiveau, const std::string& ALibelle) {
  ModifierChampService(
      *this, Niveaux(Base()), ANumeroNiveau,
      [&](TypeNiveau& ANiveau) { ANiveau.Libelle = ALibelle; }, true);
}

void TServiceNiveau::ModifierTexteInformatif(uint32_t ANumeroNiveau,
                                             const std::string& ATexteInformatif) {
  ModifierChampService(*this, Niveaux(Base()), ANumeroNiveau,
                       [&](TypeNiveau& ANiveau) { ANiveau.TexteInformatif = ATexteInformatif; });
}

void TServiceNiveau::ModifierPublierTexteInformatif(uint32_t ANumeroNiveau,
                                                    bool APublierTexteInformatif) {
  ModifierChampService(*this, Niveaux(Base()), ANumeroNiveau, [&](TypeNiveau& ANiveau) {
    ANiveau.PublierTexteInformatif = APublierTexteInformatif;
  });
}

void TServiceNiveau::Supprimer(uint32_t ANumeroNiveau) {
  SupprimerArticleService(*this, Niveaux(Base()), ANumeroNiveau, [&] {
    for (const TEtapeSuppressionNiveau& etape : kEtapesSuppressionNiveau)
      if (const std::vector<uint32_t> lignes = etape.Lignes(Base(), ANumeroNiveau); !lignes.empty())
        etape.Detacher(*this, lignes);
  });
}

TRef<IResultat> TServiceNiveau::SupprimerTableau(const std::vector<uint32_t>& ATableauNiveaux,
                                                 TypeOptionOperationTableau AOption) {
  // Only refusals that carry a result are gathered; any other failure ends the call at once.
  return EnTransactionSiAnnulation(*this, AOption, [&]() -> TRef<IResultat> {
    const TRef<TResultatBaseSuppressionTableauPartielle> resultat =
        calvane::Creer<TResultatBaseSuppressionTableauPartielle>();
    resultat->FixerTable(&Niveaux(Base()));
    for (const uint32_t niveau : ATableauNiveaux) {
      try {
        Supprimer(niveau);
      } catch (const EResultat& e) {
        resultat->AjouterExceptionArticle(e, niveau, AOption);
        continue;
      }
      resultat->AjouterSucces();
    }
    return resultat->ResultatFinal(AOption);
  });
}

void TServiceNiveau::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<IServiceNiveau>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, NumerosArticlesServiceNiveau(), RuzBase(),
                          {{"Niveau", &Niveaux(Base())}});
  for (const char* methode : {"CreerSurModele", "Modifier"})
    DeclarerArticleService(description, methode, "ANiveau", RuzBase(), &Niveaux(Base()));
}

}  // namespace calvane
