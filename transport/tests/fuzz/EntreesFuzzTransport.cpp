#include "transport/tests/fuzz/EntreesFuzzTransport.h"

#include <cstdint>
#include <vector>

#include "foundation/invocation/SerialisateursParametres.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Flux.h"
#include "shared/communication/GestionnaireInterlocuteurs.h"
#include "transport/client/InterlocuteurReseau.h"
#include "transport/client/QsClient.h"
#include "transport/ordres/OrdresBaseUtilisateurs.h"
#include "transport/services/SerialisateurArticle.h"
#include "transport/services/SerialisateurNumeroArticle.h"
#include "transport/services/SerialisateurNumeroEtGenreArticle.h"

namespace calvane::fuzz {

namespace {

void Enregistrer() {
  static const bool fait = [] {
    EnregistrerClassesOrdresBaseUtilisateurs();
    // The parameter serialisers that service descriptions from a peer hold.
    EnregistrerSerialisateursParametres();
    EnregistrerSerialisateursNumeroArticle();
    EnregistrerSerialisateursNumeroEtGenreArticle();
    EnregistrerSerialisateursArticle();
    return true;
  }();
  static_cast<void>(fait);
}

// The first byte chooses the reception format (plain, or enciphered under a
// fixed key text); the rest is a receive buffer, decoded frame after frame.
void Trames(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  TypeInfosFluxDonnees flux;
  if (AOctets[0] & 1) flux.Chiffrer("cle");
  TBufferDynamique buffer;
  buffer.Put(AOctets.data() + 1, AOctets.size() - 1);
  TraiterReception(
      buffer, flux, [] { return true; }, [](const TypeOrdreRecu&) { return true; },
      [](const std::string&) {});
}

// The first byte chooses the message of the data server, the rest is its
// payload, dispatched by a client that is not connected: host descriptions,
// login answers, order envelopes and the orders they carry.
void Messages(std::span<const uint8_t> AOctets) {
  static const uint32_t messages[] = {
      CM_ENVOYER_HOST,
      CM_ENVOYER_IDENT_CONNEXION,
      CM_REPONDRE_IDENTIFICATION,
      CM_REPONDRE_AUTHENTIFICATION,
      CM_REPONDRE_LOGIN,
      CM_ENVOYER_OrdreReseau,
      CM_REPONDRE_OrdreReseau,
      CM_RECONNEXION,
      CM_DECONNEXION,
      CM_DEBUT_REQUETE,
      CM_TRAITEMENT_LONG_MODIFIE,
  };
  if (AOctets.empty()) return;
  Enregistrer();
  TRef<TQsClient> client = Creer<TQsClient>();
  TRef<TInterlocuteurServeur> interlocuteur =
      Creer<TInterlocuteurServeur>(1, std::vector<TQsClientServeur*>{client.get()}, 0);
  TRef<TGestionnaireInterlocuteurs> gestionnaire = Creer<TGestionnaireInterlocuteurs>();
  const int32_t genres[] = {1};
  gestionnaire->RecenserInterlocuteur(genres, TRef<IInterlocuteur>(interlocuteur.get()));
  TSingletonDictionnaireExtensions::Ajouter<IGestionnaireInterlocuteurs>(
      TRef<IGestionnaireInterlocuteurs>(gestionnaire.get()));
  struct TFin {
    TGestionnaireInterlocuteurs& FGestionnaire;
    ~TFin() {
      TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
      FGestionnaire.Vider();
    }
  } fin{*gestionnaire};
  const uint32_t message = messages[AOctets[0] % std::size(messages)];
  const std::vector<uint8_t> charge(AOctets.begin() + 1, AOctets.end());
  try {
    client->Tcp().TraiterOrdreReseau("10.0.0.2:49200", {0, TypeGenreEchange::GE_Unique}, message,
                                     charge);
  } catch (const Exception&) {
  }
}

// An order object as the receiving side reads it (request part) or as the
// sender reads a reply (reply part); the first byte chooses.
void Ordres(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  Enregistrer();
  TMemoryStream flux(
      std::string_view(reinterpret_cast<const char*>(AOctets.data()) + 1, AOctets.size() - 1));
  TBinaryFormatter formateur(flux);
  try {
    if (AOctets[0] & 1) {
      LireObjetCompte(formateur, TFSModeReponse::Format());
    } else {
      uint8_t reponse = 0;
      formateur.LireBoolean(reponse);
      LireObjetCompte(formateur, TFSModeRequete::Format());
    }
  } catch (const Exception&) {
  }
}

constexpr TEntreeFuzz KEntrees[] = {
    {"transport_trames", &Trames},
    {"transport_messages", &Messages},
    {"transport_ordres", &Ordres},
};

}  // namespace

std::span<const TEntreeFuzz> EntreesFuzzTransport() {
  return KEntrees;
}

const TEntreeFuzz* EntreeFuzzTransport(std::string_view ANom) {
  return TrouverEntreeFuzz(KEntrees, ANom);
}

}  // namespace calvane::fuzz
