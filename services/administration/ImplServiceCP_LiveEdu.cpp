#include "services/administration/ImplServiceCP_LiveEdu.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/utilisateurs/XiServeurs.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceLiveEdu, CALVANE_METHODES_IServiceLiveEdu)

void EnregistrerServiceLiveEdu() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceLiveEdu::Table());
}

TServiceLiveEdu::TServiceLiveEdu(TListeProxiesServicesInvocables& AListe, TXiLiveEdu& ATable,
                                 TBaseXi& ABase)
    : TServiceBaseTransactionnel(AListe, ABase), FTable(ATable) {}

void TServiceLiveEdu::Creer(const std::string& AEmail, const TypeMotDePasseChiffre& AMotDePasse,
                            uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeLiveEdu compte{};
    compte.Email = AEmail;
    compte.MotDePasse = AMotDePasse;
    compte.Etat = ELE_DemandeCreation;
    ANumeroCree = FTable.Creer(compte);
    return nullptr;
  });
}

void TServiceLiveEdu::Modifier(uint32_t ANumero,
                               const std::function<void(TypeLiveEdu&)>& AChangement) {
  FTable.VerifierArticleExiste(ANumero, false);
  VerifierModificationArticle(FTable, ANumero);
  EnTransaction([&]() -> TRef<IResultat> {
    TypeLiveEdu compte = FTable.Donnees(ANumero);
    AChangement(compte);
    FTable.Modifier(ANumero, compte);
    return nullptr;
  });
}

TRef<IResultat> TServiceLiveEdu::ModifierSurSuccesCreation(uint32_t ANumeroLiveEdu,
                                                           const std::string& AGuid) {
  Modifier(ANumeroLiveEdu, [&](TypeLiveEdu& ACompte) {
    ACompte.Guid = AGuid;
    ACompte.Etat = ELE_Normal;
  });
  return nullptr;
}

TRef<IResultat> TServiceLiveEdu::ModifierSurEchecCreation(uint32_t ANumeroLiveEdu,
                                                          const std::string& AErreur) {
  Modifier(ANumeroLiveEdu, [&](TypeLiveEdu& ACompte) {
    ACompte.Details = AErreur;
    ACompte.Etat = ELE_EchecCreation;
  });
  return nullptr;
}

TRef<IResultat> TServiceLiveEdu::ModifierEmail(uint32_t ANumeroLiveEdu, const std::string& AEmail) {
  Modifier(ANumeroLiveEdu, [&](TypeLiveEdu& ACompte) { ACompte.Email = AEmail; });
  return nullptr;
}

TRef<IResultat> TServiceLiveEdu::ModifierMotDePasse(uint32_t ANumeroLiveEdu,
                                                    const TypeMotDePasseChiffre& AMotDePasse) {
  Modifier(ANumeroLiveEdu, [&](TypeLiveEdu& ACompte) { ACompte.MotDePasse = AMotDePasse; });
  return nullptr;
}

}  // namespace calvane
