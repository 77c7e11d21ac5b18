#include "foundation/basestockee/CommandeNotification.h"

#include "foundation/invocation/InvocateurMultipleCS.h"

namespace calvane {

void TCommandeNotification::Serialiser(IFormatter& AFormateur,
                                       const TCustomFormatSerialisation& AFormat) {
  TCommandeModification::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireGUID(IIDInterface);
  AFormateur.EcrireLongInt(NumeroMethode);
  AFormateur.EcrireLongInt(static_cast<int32_t>(Parametres.size()));
  if (!Parametres.empty())
    AFormateur.EcrireOctets(Parametres.data(), static_cast<int32_t>(Parametres.size()));
}

void TCommandeNotification::Deserialiser(IFormatter& AFormateur,
                                         const TCustomFormatSerialisation& AFormat) {
  TCommandeModification::Deserialiser(AFormateur, AFormat);
  AFormateur.LireGUID(IIDInterface);
  AFormateur.LireLongInt(NumeroMethode);
  int32_t longueur = 0;
  AFormateur.LireLongInt(longueur);
  TStream* flux = AFormateur.GetFlux();
  if (longueur < 0 || (flux && longueur > flux->Restant()))
    throw EReadError("Longueur de paramètres de notification invalide : " +
                     std::to_string(longueur));
  Parametres.assign(static_cast<size_t>(longueur), 0);
  if (longueur > 0) AFormateur.LireOctets(Parametres.data(), longueur);
}

void TCommandeNotification::Invoquer(TGestionnaireInvocateursMultiplesCS& AInvocateurs) {
  AInvocateurs.InvoquerViaProxy(IIDInterface, NumeroMethode, nullptr,
                                TOctets(Parametres.begin(), Parametres.end()), TOctets());
}

void TRuzDonneeNotification::TraiterCommande(TCommandeModification& ACommande,
                                             TRef<IErreur>& AErreur) {
  AErreur.Reset();
  auto* notification = dynamic_cast<TCommandeNotification*>(&ACommande);
  if (!notification) throw EInvalidCast("Commande de notification attendue");
  if (!Invocateurs) throw Exception("Base sans invocateurs");
  notification->Invoquer(*Invocateurs);
}

TRef<IMetaInfo> TCommandeNotification::GetMetaInfoAlias() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{5F6D5B7A-1ABB-449E-8317-69ADDCC5DD77}"),
                                         "NO");
}

void EnregistrerCommandeNotification() {
  TCommandeModification::DeclarerMetaInfo<TCommandeNotification>();
}

}  // namespace calvane
