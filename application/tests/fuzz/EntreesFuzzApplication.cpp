#include "application/tests/fuzz/EntreesFuzzApplication.h"

#include <cstdint>
#include <vector>

#include "application/administration/Type_ParamInstallationHebergee.h"
#include "application/hebergement/InfosHebergementClient.h"
#include "application/messages/ListeMessagesParDestinataire.h"
#include "application/transferts/InfosFlux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "platform/erreurs/Exception.h"
#include "schooldata/messages/MessageAEnvoyer.h"
#include "services/fichiers/OrdreTelechargementFichierExterne.h"
#include "storage/cadre/SqueletteRuzFichier.h"

namespace calvane::fuzz {

namespace {

// The minimal answer, rebuilt over a cache of 100 bytes in two elements of
// 32-byte blocks; a refusal is an Exception.
void FluxMinimal(std::span<const uint8_t> AOctets) {
  std::vector<uint8_t> cache(100);
  for (size_t i = 0; i < cache.size(); ++i) cache[i] = static_cast<uint8_t>(i);
  TRef<TDecoupeurDonneesBrutesStandard> decoupeur = Creer<TDecoupeurDonneesBrutesStandard>(32);
  TSqueletteRuzFichier squelette;
  const std::span<const uint8_t> octets(cache);
  squelette.AjouterElement("PARAMETRES", TypeGenreElementSquelette::GES_ParametresBase, 10,
                           octets.subspan(10, 40), decoupeur.get());
  squelette.AjouterElement("TABLE", TypeGenreElementSquelette::GES_RuzDonnee, 50,
                           octets.subspan(50, 50), decoupeur.get());
  try {
    TUtilitairesSqueletteRuzFichier::ReconstituerFluxComplet(AOctets, cache, squelette);
  } catch (const Exception&) {
  }
}

// A hosted-installation parameter: read, then written back and read again unchanged.
void InstallationHebergee(std::span<const uint8_t> AOctets) {
  const std::string_view texte(reinterpret_cast<const char*>(AOctets.data()), AOctets.size());
  try {
    const TypeParamInstallationHebergee param = TypeParamInstallationHebergee::DepuisChaine(texte);
    if (!(TypeParamInstallationHebergee::DepuisChaine(param.EnChaine()) == param)) __builtin_trap();
  } catch (const Exception&) {
  }
}

// An object of class T as a peer sends it: read, then written back and read again to the same
// bytes. Other objects are ignored; a refusal is an Exception.
template <class T>
void ObjetAllerRetour(std::span<const uint8_t> AOctets) {
  auto ecrire = [](IInterface* AObjet) {
    TMemoryStream flux;
    TBinaryFormatter formateur(flux);
    formateur.EcrireObjet(AObjet, TFSTout::Format());
    return std::string(flux.Octets());
  };
  try {
    TMemoryStream flux(
        std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
    TBinaryFormatter formateur(flux);
    TRef<IInterface> objet = LireObjetCompte(formateur, TFSTout::Format());
    if (!dynamic_cast<T*>(objet.get())) return;
    const std::string ecrit = ecrire(objet.get());
    TMemoryStream relu(ecrit);
    TBinaryFormatter lecteur(relu);
    if (ecrire(LireObjetCompte(lecteur, TFSTout::Format()).get()) != ecrit) __builtin_trap();
  } catch (const Exception&) {
  }
}

// A flux description as a peer sends it.
void InfosFlux(std::span<const uint8_t> AOctets) {
  EnregistrerInfosFlux();
  ObjetAllerRetour<TInfosFlux>(AOctets);
}

// The hosting-information change order as the data server pushes it: read, then written back
// and read again to the same bytes.
void InfosHebergement(std::span<const uint8_t> AOctets) {
  auto ecrire = [](TCommandeChangementsInfosHebergement& ACommande) {
    TMemoryStream flux;
    TBinaryFormatter formateur(flux);
    ACommande.EcrireRequete(formateur);
    return std::string(flux.Octets());
  };
  try {
    TMemoryStream flux(
        std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
    TBinaryFormatter formateur(flux);
    auto commande = Creer<TCommandeChangementsInfosHebergement>();
    commande->LireRequete(formateur);
    const std::string ecrit = ecrire(*commande);
    TMemoryStream relu(ecrit);
    TBinaryFormatter lecteur(relu);
    auto relue = Creer<TCommandeChangementsInfosHebergement>();
    relue->LireRequete(lecteur);
    if (ecrire(*relue) != ecrit) __builtin_trap();
  } catch (const Exception&) {
  }
}

// The messages the data server leaves for this server.
void MessagesALire(std::span<const uint8_t> AOctets) {
  EnregistrerClassesResultat();
  EnregistrerMessagesAEnvoyer();
  EnregistrerListeMessagesParDestinataire();
  ObjetAllerRetour<TListeMessagesParDestinataire>(AOctets);
}

// A chunk of an external file as the data server answers it (odd first byte), or the request as
// a peer would send it.
void OrdreTelechargement(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  TMemoryStream flux(
      std::string_view(reinterpret_cast<const char*>(AOctets.data()) + 1, AOctets.size() - 1));
  TBinaryFormatter formateur(flux);
  TOrdreTelechargementFichierExterne ordre;
  try {
    if (AOctets[0] & 1)
      ordre.LireReponse(formateur);
    else
      ordre.LireRequete(formateur);
  } catch (const Exception&) {
  }
}

constexpr TEntreeFuzz KEntrees[] = {
    {"application_messages_a_lire", &MessagesALire},
    {"application_infos_hebergement", &InfosHebergement},
    {"application_infos_flux", &InfosFlux},
    {"application_flux_minimal", &FluxMinimal},
    {"application_installation_hebergee", &InstallationHebergee},
    {"application_ordre_telechargement", &OrdreTelechargement},
};

}  // namespace

std::span<const TEntreeFuzz> EntreesFuzzApplication() {
  return KEntrees;
}

const TEntreeFuzz* EntreeFuzzApplication(std::string_view ANom) {
  return TrouverEntreeFuzz(KEntrees, ANom);
}

}  // namespace calvane::fuzz
