/*
 * Keeps the communications with families in one table, with setters for the linked letter, SMS
 * type and staff member. All three deletions pass through Supprimer, which takes the communication
 * out of the school-life files before removing its row. DeclarerProxies publishes the interface
 * and ties each number parameter to the table it refers to.
 */
#include "services/viescolaire/ImplServiceMrv_Communication.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/viescolaire/ArticleOuZero.h"
#include "services/viescolaire/SuppressionEvenementVS.h"

namespace calvane::viescolaire {

namespace {

TXiCommunication& Communications(const TServiceBase& AService) {
  return TableDeBase<TXiCommunication>(AService.Base());
}

}  // namespace

void TServiceCommunication::Creer(TypeCommunication& ACommunication, uint32_t& ANumeroCree) {
  ANumeroCree = Communications(*this).Creer(ACommunication);
}

void TServiceCommunication::Modifier(uint32_t ANumeroCommunication,
                                     TypeCommunication& ACommunication) {
  // The caller's record is handed on as it is, not as a copy, so the helper works on the caller's
  // own object.
  ModifierArticleService(*this, Communications(*this), ANumeroCommunication, ACommunication, false);
}

void TServiceCommunication::ModifierLettreEnvoyee(uint32_t ANumeroCommunication,
                                                  uint32_t ANumeroLettreEnvoyee) {
  // The letter is checked before the communication is touched, so a wrong letter number changes
  // nothing. 0 is accepted and stands for no letter.
  VerifierArticleOuZero<TXiLettreEnvoyee>(*this, ANumeroLettreEnvoyee);
  ModifierChampService(
      *this, Communications(*this), ANumeroCommunication,
      [&](TypeCommunication& ALigne) { ALigne.NumeroLettreEnvoyee = ANumeroLettreEnvoyee; });
}

void TServiceCommunication::ModifierSMSType(uint32_t ANumeroCommunication,
                                            uint32_t ANumeroSMSType) {
  // Same order as for the letter: the SMS type is checked first, and 0 unlinks it.
  VerifierArticleOuZero<TXiSMSType>(*this, ANumeroSMSType);
  ModifierChampService(*this, Communications(*this), ANumeroCommunication,
                       [&](TypeCommunication& ALigne) { ALigne.NumeroSMSType = ANumeroSMSType; });
}

void TServiceCommunication::ModifierPersonnel(uint32_t ANumeroCommunication,
                                              uint32_t ANumeroPersonnel) {
  ModifierChampService(
      *this, Communications(*this), ANumeroCommunication,
      [&](TypeCommunication& ALigne) { ALigne.NumeroPersonnel = ANumeroPersonnel; }, true);
}

void TServiceCommunication::Supprimer(uint32_t ANumeroCommunication) {
  // The check, the removal from the files and the deletion share one transaction: a failure in the
  // last step also puts back the file elements.
  EnTransaction([&]() -> TRef<IResultat> {
    Communications(*this).VerifierArticleExiste(ANumeroCommunication, false);
    // The kind goes with the number because files hold several kinds of events, each numbered in
    // its own table: communication 12 and convocation 12 are different events. Without
    // GE_Communication the number alone would not tell which one to remove.
    SupprimerElementsDossierDEvenement(*this, GE_Communication, ANumeroCommunication);
    Communications(*this).Supprimer(ANumeroCommunication);
    return {};
  });
}

TRef<IResultat> TServiceCommunication::SupprimerTableau(
    const std::vector<uint32_t>& ATableauCommunications, TypeOptionOperationTableau AOption) {
  // Each number goes through Supprimer, so the files are emptied of it as in a single deletion;
  // AOption is left to the helper.
  return SupprimerTableauService(ATableauCommunications, AOption, Communications(*this),
                                 [&](uint32_t ACommunication) { Supprimer(ACommunication); });
}

TRef<IResultat> TServiceCommunication::SupprimerToutes(TypeOptionOperationTableau AOption) {
  // No numbers are given: the helper takes them from the table, and each row still goes through
  // Supprimer so that the files follow.
  return SupprimerTousService(AOption, Communications(*this),
                              [&](uint32_t ACommunication) { Supprimer(ACommunication); });
}

void TServiceCommunication::DeclarerProxies() {
  // Built once, by a lambda called on the spot. Five rows are written out and the loop adds five
  // more for the methods sharing ANumeroCommunication, ten in all. The three link setters appear
  // twice, since each takes two numbers of different kinds. A new method that takes a
  // communication number belongs in the loop's list.
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    std::vector<TNumeroArticleParametre> liste = {
        {"Creer", "ANumeroCree", "Communication"},
        {"ModifierLettreEnvoyee", "ANumeroLettreEnvoyee", "LettreEnvoyee"},
        {"ModifierSMSType", "ANumeroSMSType", "SMSType"},
        {"ModifierPersonnel", "ANumeroPersonnel", "Personnel"},
        {"SupprimerTableau", "ATableauCommunications.Elements", "Communication"}};
    for (const char* methode :
         {"Modifier", "ModifierLettreEnvoyee", "ModifierSMSType", "ModifierPersonnel", "Supprimer"})
      liste.push_back({methode, "ANumeroCommunication", "Communication"});
    return liste;
  }();
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceCommunication>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The communications table is required, but the three others may be missing from the base and
  // are then passed as null pointers. The names used as keys must match the third text of the rows
  // above.
  DeclarerNumerosArticles(description, numeros, RuzBase(),
                          {{"Communication", &Communications(*this)},
                           {"LettreEnvoyee", TableDeBaseSiPresente<TXiLettreEnvoyee>(Base())},
                           {"SMSType", TableDeBaseSiPresente<TXiSMSType>(Base())},
                           {"Personnel", TableDeBaseSiPresente<TXiPersonnel>(Base())}});
  DeclarerArticleService(description, "Creer", "ACommunication", RuzBase(), &Communications(*this));
  DeclarerArticleService(description, "Modifier", "ACommunication", RuzBase(),
                         &Communications(*this));
}

}  // namespace calvane::viescolaire
