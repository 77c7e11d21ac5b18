/*
 * Turns each parameter change into a serialised command packet and queues it for the clients. A
 * change made inside a transaction goes to that transaction, and its packet reaches the list
 * through the notifier; a change made outside one goes straight to the list. Both paths fill the
 * same FCommandes, which the caller empties by taking it.
 */
#include "tools/serveurdonnees/RuzBaseDemoEssai.h"

#include <utility>

#include "foundation/serialisation/FSTout.h"
#include "foundation/basestockee/CommandeModificationParametreBase.h"
#include "foundation/basestockee/RuzDonneeParametresBase.h"

namespace calvane {

// Keeps the packets of the committed commands meant for the clients.
class TRuzBaseDemo::TNotificateur : public TObjetInterfacable,
                                    public virtual INotificateurCommandes {
  CALVANE_CLASSE(TNotificateur, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, INotificateurCommandes)

 public:
  // Holds a reference to the base's own list, so the notifier must not be used once that base is
  // gone.
  explicit TNotificateur(std::vector<std::vector<uint8_t>>& ACommandes) : FCommandes(ACommandes) {}
  void DiffuserCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes) override {
    for (const TypeCommandeSerialisee& commande : ACommandes)
      if (commande.Actions.Contient(TypeActionCommandeSerialisee::ACS_DiffusionClient))
        FCommandes.push_back(commande.Flux);
  }

 private:
  std::vector<std::vector<uint8_t>>& FCommandes;
};

void TRuzBaseDemo::EnregistrerModificationsParametres() {
  // A second call changes nothing, so packets already waiting are kept.
  if (GetEcritureCommandes()) return;
  SetNotificateur(Creer<TNotificateur>(FCommandes));
  SetEcritureCommandes(true);
  FCommandes.clear();
}

std::vector<std::vector<uint8_t>> TRuzBaseDemo::PrendreCommandesParametres() {
  // Leaves an empty list behind, so no packet is handed out twice.
  return std::exchange(FCommandes, {});
}

void TRuzBaseDemo::ModifierParametre(const std::string& ANom, int32_t AIndice,
                                     const TypeTableauParametres& AValeur) {
  TCommandeModificationParametreBase commande(GetRuzDonneeParNom(TRuzDonneeParametresBase::kNom),
                                              ANom, AIndice, AValeur);
  TMemoryStream paquet;
  TFormateurCommandes ecrivain(paquet);
  ecrivain.EcrireInstance(&commande, TFSTout::Format());
  const std::string_view octets = paquet.Octets();
  TypeCommandeSerialisee serialisee;
  serialisee.Flux.assign(octets.begin(), octets.end());
  // TNotificateur keeps only commands bearing this action; without it, a change made in a
  // transaction would never reach the list.
  serialisee.Actions.Inclure(TypeActionCommandeSerialisee::ACS_DiffusionClient);
  TRef<ITransactionBase> courante;
  GetTransactionCourante(courante);
  // With no transaction there is no commit to wait for, so the packet is queued at once.
  if (const TRef<ITransactionRuzBase> transaction = Interroger<ITransactionRuzBase>(courante))
    transaction->AjouterCommandes({std::move(serialisee)});
  else
    FCommandes.push_back(std::move(serialisee.Flux));
}

}  // namespace calvane
