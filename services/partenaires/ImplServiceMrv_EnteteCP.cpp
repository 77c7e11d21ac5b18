#include "services/partenaires/ImplServiceMrv_EnteteCP.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TServiceEnteteCP::TServiceEnteteCP(TListeProxiesServicesInvocables& AListe, TBaseXi& ABase,
                                   TXiEnteteCP& AEntetes, TRuzBase* ARuzBase)
    : TServiceBaseTransactionnel(AListe, ABase), FEntetes(AEntetes), FRuzBase(ARuzBase) {}

template <class F>
void TServiceEnteteCP::ModifierChamp(uint32_t ANumeroEntete, F&& AChangement) {
  ModifierChampService(*this, FEntetes, ANumeroEntete, std::forward<F>(AChangement), true);
}

// A position's setter: nothing at all outside 1..N.
#define CALVANE_CHAMP_POSITION_ENTETE(Operation, Type, Parametre, Champ, Nombre)               \
  void TServiceEnteteCP::Operation(uint32_t ANumeroEntete, uint32_t AIndice, Type Parametre) { \
    if (AIndice < 1 || AIndice > (Nombre)) return;                                             \
    ModifierChamp(ANumeroEntete,                                                               \
                  [&](TypeEnteteCP& AEntete) { AEntete.Champ[AIndice - 1] = Parametre; });     \
  }

CALVANE_CHAMP_POSITION_ENTETE(ModifierTexte, const std::string&, ATexte, Texte, kNombreLignesLogo)
CALVANE_CHAMP_POSITION_ENTETE(ModifierAutorisationTexte, bool, AAutorisationTexte,
                              AutorisationTexte, kNombreLignesLogo)
CALVANE_CHAMP_POSITION_ENTETE(ModifierPolice, const std::string&, APolice, Police, 2u)
CALVANE_CHAMP_POSITION_ENTETE(ModifierHeight, uint16_t, AHeight, Height, kNombreLignesLogo)
CALVANE_CHAMP_POSITION_ENTETE(ModifierStyle, uint16_t, AStyle, Style, kNombreLignesLogo)
CALVANE_CHAMP_POSITION_ENTETE(ModifierCouleur, int32_t, ACouleur, Couleur, kNombreLignesLogo)

#undef CALVANE_CHAMP_POSITION_ENTETE

// A one-field setter.
#define CALVANE_CHAMP_ENTETE(Operation, Type, Parametre, Champ)                              \
  void TServiceEnteteCP::Operation(uint32_t ANumeroEntete, Type Parametre) {                 \
    ModifierChamp(ANumeroEntete, [&](TypeEnteteCP& AEntete) { AEntete.Champ = Parametre; }); \
  }

CALVANE_CHAMP_ENTETE(ModifierLibelle, const std::string&, ALibelle, Libelle)
CALVANE_CHAMP_ENTETE(ModifierAfficherLeLogo, bool, AAfficherLeLogo, AfficherLeLogo)
CALVANE_CHAMP_ENTETE(ModifierTailleR, uint32_t, ATailleR, TailleR)
CALVANE_CHAMP_ENTETE(ModifierTailleB, uint32_t, ATailleB, TailleB)
CALVANE_CHAMP_ENTETE(ModifierAfficherLeTexte, bool, AAfficherLeTexte, AfficherLeTexte)
CALVANE_CHAMP_ENTETE(ModifierProportions, bool, AProportions, Proportions)
CALVANE_CHAMP_ENTETE(ModifierAffichageADroite, bool, AAffichageADroite, AffichageADroite)
CALVANE_CHAMP_ENTETE(ModifierAffichageCadre, bool, AAffichageCadre, AffichageCadre)
CALVANE_CHAMP_ENTETE(ModifierAlignementTexte, TypeAlignementTexte, AAlignementTexte,
                     AlignementTexte)
CALVANE_CHAMP_ENTETE(ModifierLogo, const std::vector<uint8_t>&, ALogo, Logo)

#undef CALVANE_CHAMP_ENTETE

void TServiceEnteteCP::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  TypeEnteteCP entete = FEntetes.NouvelArticle();
  entete.Libelle = ALibelle;
  ANumeroCree = FEntetes.Creer(entete);
}

void TServiceEnteteCP::SupprimerLogo(uint32_t ANumeroEntete) {
  ModifierChamp(ANumeroEntete, [](TypeEnteteCP& AEntete) { AEntete.Logo.clear(); });
}

void TServiceEnteteCP::_Supprimer(uint32_t ANumeroEntete) {
  SupprimerArticleService(*this, FEntetes, ANumeroEntete);
}

TRef<IResultat> TServiceEnteteCP::_SupprimerTableau(const std::vector<uint32_t>& ATableauEntetes,
                                                    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauEntetes, AOption, FEntetes,
                                 [&](uint32_t ANumero) { _Supprimer(ANumero); });
}

void TServiceEnteteCP::CreerSurModele(TypeEnteteCP& AEntete, uint32_t& ANumeroCree) {
  ANumeroCree = FEntetes.Creer(AEntete);
}

void TServiceEnteteCP::ModifierSurModele(uint32_t ANumeroEntete, TypeEnteteCP& AEntete) {
  ModifierArticleService(*this, FEntetes, ANumeroEntete, AEntete, false);
}

void TServiceEnteteCP::DeclarerArticles(IInfoServiceInvocable& ADescription) {
  if (!FRuzBase) return;
  for (const char* methode : {"CreerSurModele", "ModifierSurModele"})
    DeclarerArticleService(ADescription, methode, "AEntete", *FRuzBase, &FEntetes);
  for (const char* methode : {"Creer", "CreerSurModele"})
    DeclarerNumeroArticleService(ADescription, methode, "ANumeroCree", *FRuzBase, &FEntetes);
  for (const TMethodeTable& methode : IServiceEnteteCP::Table().Methodes)
    for (const TParametreTable& parametre : methode.Parametres)
      if (parametre.Nom == "ANumeroEntete")
        DeclarerNumeroArticleService(ADescription, methode.Nom, parametre.Nom, *FRuzBase,
                                     &FEntetes);
  DeclarerNumeroArticleService(ADescription, "_SupprimerTableau", "ATableauEntetes.Elements",
                               *FRuzBase, &FEntetes);
}

void TServiceEnteteCP::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceEnteteCP>(false, 10);
  DeclarerArticles(*proxy->GetInfoServiceInvocable());
}

}  // namespace calvane
