/*
 * Changes and deletes rows of the sent-SMS table through the shared helpers of the paired
 * services. The single-row operations do the work, and the array operations hand them to a helper
 * as a callback together with the caller's error option. Deleting everything goes through the
 * array deletion, so each way of deleting ends in Supprimer.
 */
#include "services/messages/ImplServiceCP_SMSEnvoye.h"

#include <vector>

#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

TRef<IResultat> TServiceSMSEnvoyeCP::ModifierSMSType(uint32_t ANumeroSMSEnvoye,
                                                     uint32_t ANumeroSMSType) {
  // Only the template number changes: the label copied into the row at its creation stays as it
  // was. The number 0 means no template.
  ModifierChampService(*this, FSMSEnvoyes, ANumeroSMSEnvoye,
                       [&](TypeSMSEnvoyeCP& ASMS) { ASMS.NumeroSMSType = ANumeroSMSType; });
  return {};
}

TRef<IResultat> TServiceSMSEnvoyeCP::ModifierSMSTypeTableau(
    std::span<const uint32_t> ATableauSMSEnvoyes, uint32_t ANumeroSMSType,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauCP(ATableauSMSEnvoyes, AOption, FSMSEnvoyes,
                           [&](uint32_t ASMS) { return ModifierSMSType(ASMS, ANumeroSMSType); });
}

TRef<IResultat> TServiceSMSEnvoyeCP::ModifierEtat(uint32_t ANumeroSMSEnvoye, int32_t ACodeStatut,
                                                  const std::string& AErreur, double ACout) {
  ModifierChampService(
      *this, FSMSEnvoyes, ANumeroSMSEnvoye,
      [&](TypeSMSEnvoyeCP& ASMS) {
        // Status, error text and cost are set in one modification, so an empty AErreur also clears
        // an earlier error.
        ASMS.CodeStatut = ACodeStatut;
        ASMS.Erreur = AErreur;
        ASMS.Cout = ACout;
      },
      true);
  return {};
}

TRef<IResultat> TServiceSMSEnvoyeCP::Supprimer(uint32_t ANumeroSMSEnvoye) {
  return SupprimerArticlePaire(FSMSEnvoyes, ANumeroSMSEnvoye);
}

TRef<IResultat> TServiceSMSEnvoyeCP::SupprimerTableau(std::span<const uint32_t> ATableauSMSEnvoyes,
                                                      TypeOptionOperationTableau AOption) {
  return SupprimerTableauCP(ATableauSMSEnvoyes, AOption, FSMSEnvoyes,
                            [&](uint32_t ASMS) { return Supprimer(ASMS); });
}

TRef<IResultat> TServiceSMSEnvoyeCP::SupprimerTous(TypeOptionOperationTableau AOption) {
  const TypeListeCardinal numeros = FSMSEnvoyes.ListeNumeros();
  // The numbers are copied into a vector of their own before the first deletion. It also gives the
  // contiguous storage that the span parameter needs, and lives until the call returns.
  const std::vector<uint32_t> tableau(numeros.begin(), numeros.end());
  return SupprimerTableau(tableau, AOption);
}

void TServiceSMSEnvoyeCP::DeclarerParametresCP(IInfoServiceInvocable& ADescription) {
  // Without a number base there is nothing to declare against, and the dereference below needs
  // one.
  if (!RuzBaseNumeros()) return;
  // Each row ties an operation's parameter to a table key listed in the call below. These names
  // are plain strings that the compiler does not check against the signatures, so a renamed
  // parameter must be changed here too.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"ModifierSMSType", "ANumeroSMSEnvoye", "SMSEnvoye"},
      {"ModifierSMSType", "ANumeroSMSType", "SMSType"},
      {"ModifierSMSTypeTableau", "ATableauSMSEnvoyes.Elements", "SMSEnvoye"},
      {"ModifierSMSTypeTableau", "ANumeroSMSType", "SMSType"},
      {"ModifierEtat", "ANumeroSMSEnvoye", "SMSEnvoye"},
      {"Supprimer", "ANumeroSMSEnvoye", "SMSEnvoye"},
      {"SupprimerTableau", "ATableauSMSEnvoyes.Elements", "SMSEnvoye"},
  };
  DeclarerNumerosArticles(ADescription, numeros, *RuzBaseNumeros(),
                          {{"SMSEnvoye", &FSMSEnvoyes}, {"SMSType", &FSMSTypes}});
}

}  // namespace calvane
