#pragma once

// The fields of the letterheads of a header table: one-field setters behind the modifiability
// test, line and font setters that ignore a position outside their numbering, and a plain
// deletion in one transaction. Main thread only.

#include "schooldata/etablissements/ServiceEntete.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TRuzBase;

class TServiceEnteteCP : public TServiceBaseTransactionnel, public virtual IServiceEnteteCP {
  CALVANE_CLASSE(TServiceEnteteCP, TServiceBaseTransactionnel)
  CALVANE_INTERFACES(TServiceBaseTransactionnel, IServiceEnteteCP)

 public:
  // Keeps the table for its whole life; ARuzBase (may be null) stores it, for the serialisers
  // of its rows and numbers.
  TServiceEnteteCP(TListeProxiesServicesInvocables& AListe, TBaseXi& ABase, TXiEnteteCP& AEntetes,
                   TRuzBase* ARuzBase = nullptr);

  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroEntete, const std::string& ALibelle) override;
  void ModifierAfficherLeLogo(uint32_t ANumeroEntete, bool AAfficherLeLogo) override;
  void ModifierTailleR(uint32_t ANumeroEntete, uint32_t ATailleR) override;
  void ModifierTailleB(uint32_t ANumeroEntete, uint32_t ATailleB) override;
  void ModifierAfficherLeTexte(uint32_t ANumeroEntete, bool AAfficherLeTexte) override;
  void ModifierProportions(uint32_t ANumeroEntete, bool AProportions) override;
  void ModifierAffichageADroite(uint32_t ANumeroEntete, bool AAffichageADroite) override;
  void ModifierAffichageCadre(uint32_t ANumeroEntete, bool AAffichageCadre) override;
  void ModifierTexte(uint32_t ANumeroEntete, uint32_t AIndice, const std::string& ATexte) override;
  void ModifierAutorisationTexte(uint32_t ANumeroEntete, uint32_t AIndice,
                                 bool AAutorisationTexte) override;
  void ModifierPolice(uint32_t ANumeroEntete, uint32_t AIndice,
                      const std::string& APolice) override;
  void ModifierHeight(uint32_t ANumeroEntete, uint32_t AIndice, uint16_t AHeight) override;
  void ModifierStyle(uint32_t ANumeroEntete, uint32_t AIndice, uint16_t AStyle) override;
  void ModifierCouleur(uint32_t ANumeroEntete, uint32_t AIndice, int32_t ACouleur) override;
  void ModifierAlignementTexte(uint32_t ANumeroEntete,
                               TypeAlignementTexte AAlignementTexte) override;
  void ModifierLogo(uint32_t ANumeroEntete, const std::vector<uint8_t>& ALogo) override;
  void SupprimerLogo(uint32_t ANumeroEntete) override;
  void _Supprimer(uint32_t ANumeroEntete) override;
  TRef<IResultat> _SupprimerTableau(const std::vector<uint32_t>& ATableauEntetes,
                                    TypeOptionOperationTableau AOption) override;
  void CreerSurModele(TypeEnteteCP& AEntete, uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroEntete, TypeEnteteCP& AEntete) override;

 protected:
  void DeclarerProxies() override;
  // Declares the header numbers and rows of the operations of IServiceEnteteCP on ADescription.
  void DeclarerArticles(IInfoServiceInvocable& ADescription);
  TXiEnteteCP& Entetes() const { return FEntetes; }
  TRuzBase* RuzBaseEntetes() const { return FRuzBase; }

 private:
  template <class F>
  void ModifierChamp(uint32_t ANumeroEntete, F&& AChangement);

  TXiEnteteCP& FEntetes;
  TRuzBase* FRuzBase;
};

}  // namespace calvane
