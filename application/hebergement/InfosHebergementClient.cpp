/*
 * Holds a copy of the hosting information that is filled in two ways: fetched through the service
 * on reading, or replaced by a network order that finds the registered IInfosHebergement. A
 * disconnection event empties the copy, so the next reading fetches again.
 */
#include "application/hebergement/InfosHebergementClient.h"

#include "foundation/objet/DictionnaireExtensions.h"

namespace calvane {

TInfosHebergementClient::TInfosHebergementClient(
    TGestionnaireInvocateursMultiples& AInvocateursClient,
    std::function<TRef<IServiceGestionHebergement>()> AService)
    : FInvocateursClient(AInvocateursClient), FService(std::move(AService)) {
  // The data server may push its change order from now on.
  EnregistrerInfosHebergementClient();
  FInvocateursClient.InvocateurDeMethode<void(TEvenementDeconnexionServeur&)>()->Abonner(
      TGestionnaireEvenement<TEvenementDeconnexionServeur>::De<
          &TInfosHebergementClient::SurDeconnexion>(this));
}

TInfosHebergementClient::~TInfosHebergementClient() {
  // Must name the same method and object as the subscription in the constructor; otherwise the
  // invoker would keep a handler on a destroyed object.
  FInvocateursClient.InvocateurDeMethode<void(TEvenementDeconnexionServeur&)>()->Desabonner(
      TGestionnaireEvenement<TEvenementDeconnexionServeur>::De<
          &TInfosHebergementClient::SurDeconnexion>(this));
}

// FRecuperees is set after the call has returned, so a null service or an exception leaves it
// false and the next reading tries again. A pushed change does not set it: the first reading after
// such a push still fetches.
TypeInfosHebergement TInfosHebergementClient::GetInfosHebergement() {
  if (!FRecuperees) {
    try {
      if (TRef<IServiceGestionHebergement> service = FService ? FService() : nullptr) {
        FInfos = service->GetInfosHebergement();
        FRecuperees = true;
      }
    } catch (const std::exception&) {
      // The stored information stands; the next reading asks again.
    }
  }
  return FInfos;
}

void TInfosHebergementClient::SurDeconnexion(TEvenementDeconnexionServeur&) {
  // Emptying the copy matters as well as the flag: a reading that cannot fetch returns FInfos as
  // it stands.
  FInfos = {};
  FRecuperees = false;
}

TRef<IResultat> TCommandeChangementsInfosHebergement::Traiter() {
  // With no registered copy the change is dropped.
  if (TRef<IInfosHebergement> infos =
          TSingletonDictionnaireExtensions::Extension<IInfosHebergement>())
    infos->SetInfosHebergement(FInfos);
  return {};
}

// This order of fields is the wire format; LireRequete must read them in the same order.
void TCommandeChangementsInfosHebergement::EcrireRequete(IFormatter& AFormateur) {
  AFormateur.EcrireDateTime(FInfos.DateEcheanceHebergement);
  AFormateur.EcrireDateTime(FInfos.DateEcheanceCertificat);
  AFormateur.EcrireInteger(static_cast<int32_t>(FInfos.MessagesHTML.size()));
  for (const TypeMessageHebergement& message : FInfos.MessagesHTML) {
    AFormateur.EcrireString(message.Identifiant);
    AFormateur.EcrireString(message.StrMessage);
    AFormateur.EcrireDateTime(message.DateFinValidite);
    AFormateur.EcrireString(message.UsersDejaLus.EnChaine());
  }
}

void TCommandeChangementsInfosHebergement::LireRequete(IFormatter& AFormateur) {
  FInfos = {};
  AFormateur.LireDateTime(FInfos.DateEcheanceHebergement);
  AFormateur.LireDateTime(FInfos.DateEcheanceCertificat);
  int32_t nombre = 0;
  AFormateur.LireInteger(nombre);
  // Tested before the resize, since a negative count would become a huge size_t. 10000 passes,
  // 10001 raises.
  if (nombre < 0 || nombre > KNombreMaxMessagesHebergement)
    throw Exception("Nombre de messages d'hébergement invalide : " + std::to_string(nombre));
  FInfos.MessagesHTML.resize(static_cast<size_t>(nombre));
  for (TypeMessageHebergement& message : FInfos.MessagesHTML) {
    AFormateur.LireString(message.Identifiant);
    AFormateur.LireString(message.StrMessage);
    AFormateur.LireDateTime(message.DateFinValidite);
    std::string lus;
    AFormateur.LireString(lus);
    if (!lus.empty()) message.UsersDejaLus.DepuisChaine(lus);
  }
}

void EnregistrerInfosHebergementClient() {
  TObjetSerialisable::DeclarerMetaInfo<TCommandeChangementsInfosHebergement>();
}

}  // namespace calvane
